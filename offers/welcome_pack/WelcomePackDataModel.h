#pragma once
// The welcome pack's saved schedule ("welpdm"): how many game runs were counted while the player
// was inside the pack's level window, and whether the map's step showed the popup in the run
// counted last. Every setter saves the file.
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

class WelcomePackDataModel final : public data::IHasOnChangedEvent<WelcomePackDataModel> {
public:
    WelcomePackDataModel() = default;
    WelcomePackDataModel(const WelcomePackDataModel& other);
    WelcomePackDataModel& operator=(const WelcomePackDataModel&) = delete;

    int SessionCount() const { return _sessionCount; }
    void SetSessionCount(int value);
    bool PopupShown() const { return _popupShown; }
    void SetPopupShown(bool value);
    // Both fields, one save.
    void Set(const WelcomePackDataModel& other);

    std::shared_ptr<WelcomePackDataModel> Copy() const { return std::make_shared<WelcomePackDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<WelcomePackDataModel>& jsonFields();

private:
    int _sessionCount = 0;
    bool _popupShown = false;
    OnChangeHandler onChanged_;
};

class WelcomePackDataHandler final : public data::DefaultingDataHandler<WelcomePackDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "WelcomePackDataHandler"; }
};

class WelcomePackDataProvider final : public data::DataProvider<WelcomePackDataModel> {
public:
    static constexpr const char* FileName = "welpdm";
    WelcomePackDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<WelcomePackDataHandler>(FileName)); }
};

}  // namespace ombrix::offers
