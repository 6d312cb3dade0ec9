#pragma once
// The crown's saved state, "cwd": the stage (0 to 3), the change the last stage write made (new
// minus old; 0 after a write that kept the stage and once the crown bar has shown the change),
// and whether the crown's tutorial has been shown. Every write raises OnChanged, which saves the
// file, even one that keeps both values.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::challenges {

class CrownDataModel final : public data::IHasOnChangedEvent<CrownDataModel> {
public:
    static constexpr const char* FILE_NAME = "cwd";

    CrownDataModel() = default;
    CrownDataModel(const CrownDataModel& other)
        : IHasOnChangedEvent(), Stage(other.Stage), Change(other.Change), _tutorialShown(other._tutorialShown) {}
    CrownDataModel& operator=(const CrownDataModel&) = delete;

    int32_t Stage = 0;
    int32_t Change = 0;

    void UpdateModel(int32_t stage, int32_t change);
    bool TutorialShown() const { return _tutorialShown; }
    void SetTutorialShown(bool shown);
    std::shared_ptr<CrownDataModel> Copy() const { return std::make_shared<CrownDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<CrownDataModel>& jsonFields();

private:
    bool _tutorialShown = false;
    OnChangeHandler onChanged_;
};

class CrownDataProvider final : public data::DataProvider<CrownDataModel> {
public:
    explicit CrownDataProvider(std::string fileName = CrownDataModel::FILE_NAME);

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

}  // namespace ombrix::features::challenges
