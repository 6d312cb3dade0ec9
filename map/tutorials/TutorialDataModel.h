#pragma once
// The player's shown-tutorial record: the names of finished tutorials and of one-time markers
// (a gift given, a stage reached), in the order they were added, saved enciphered as "tol" on
// every change. Names are compared exactly: "Decoration" and "decoration" are two names.
// Adding does not look for the name first; the save that the change sets off drops the repeat,
// so the file never holds a name twice.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"
#include "ui/statemodifiers/StateModifiers.h"

namespace ombrix::map::tutorials {

class TutorialDataModel final : public data::IHasOnChangedEvent<TutorialDataModel>,
                                public data::IHasVersion,
                                public gameplay::integration::TutorialDataModel,
                                public utilities::common::ui::statemodifiers::ITutorialShownCheck {
public:
    TutorialDataModel() = default;
    TutorialDataModel(const TutorialDataModel& other);
    TutorialDataModel& operator=(const TutorialDataModel&) = delete;

    bool HasShownGivenTutorial(const std::string& tutorialName) const override;
    void ShownTutorialsAdd(const std::string& tutorialName) override;
    void ShownTutorialsClear();
    // Keeps the first of each name, in order. Raises nothing: it runs inside a save.
    void DistinctShownTutorials();
    // Takes the other record's names and version (the cloud save's restored copy).
    void Set(const TutorialDataModel& other);
    std::shared_ptr<TutorialDataModel> Copy() const { return std::make_shared<TutorialDataModel>(*this); }

    std::span<const std::string> ShownTutorials() const { return _shownTutorials; }
    int Version() const { return _version; }
    int version() const override { return _version; }

    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<TutorialDataModel>& jsonFields();

private:
    template <class Edit>
    void Change(Edit&& edit);

    std::vector<std::string> _shownTutorials;
    int _version = 0;
    OnChangeHandler onChanged_;
};

// Saving drops repeated names first, from the model itself, so the in-memory list loses them too.
class TutorialDataHandler final : public data::DefaultingDataHandler<TutorialDataModel> {
public:
    using DefaultingDataHandler<TutorialDataModel>::DefaultingDataHandler;

    void Save(std::shared_ptr<TutorialDataModel> data) override;

protected:
    std::string handlerName() const override { return "TutorialDataHandler"; }
};

class TutorialDataProvider final : public data::DataProvider<TutorialDataModel> {
public:
    static constexpr const char* FILE_NAME = "tol";

    TutorialDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<TutorialDataHandler>(FILE_NAME)); }
};

}  // namespace ombrix::map::tutorials
