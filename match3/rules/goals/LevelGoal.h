#pragma once
// The base of a board's goals: an extension of one field that says whether it is reached or
// failed, names the reason a lost level gives, and shows itself in the top bar as a mission.
// The board asks its goals after every settled turn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "match3/model/gameplay/LevelExtension.h"
#include "match3/model/ports/ILevelGoal.h"
#include "match3/rules/ports/IMissionEntry.h"
#include "match3/runtime/ui/IUIRefresh.h"
#include "platform/base/Event.h"
#include "platform/render/Sprite.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class LevelGoalData;
}

class LevelGoal : public LevelExtension, public IUIRefresh, public virtual ILevelGoal, public IMissionEntry {
public:
    ~LevelGoal() override;

    std::shared_ptr<const dataholders::LevelGoalData> _levelGoalData;
    bool isCounterComplete = false;
    std::string failReason;
    // Raised by Refresh with the goal's key and counter value.
    static inline platform::Event<const std::string&, int32_t> OnRemainingCountChanged;

    std::type_index GetContentBaseType() const override { return typeid(LevelGoal); }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    bool visible() const override { return LevelExtension::visible(); }
    // Latches the counter once the goal is reached; the last count is announced once more.
    void Refresh() override;
    // The record's reason while the goal is not reached; none once it is.
    std::string GetFailReason() override;
    void EmitCounters() {}

    const std::string& MissionTypeCache() const override { return missionTypeCache_; }
    void SetMissionTypeCache(std::string value) override { missionTypeCache_ = std::move(value); }

    virtual std::optional<platform::Sprite> GetIcon() = 0;
    virtual int32_t GetCounterValue() = 0;

    std::string ClassName() const override { return "LevelGoal"; }

protected:
    LevelGoal() = default;

private:
    std::string missionTypeCache_;
    bool refreshing_ = false;
};

}  // namespace ombrix::gameplay::match3
