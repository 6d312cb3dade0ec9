#pragma once
// One goal on the top bar: the goal's icon and the number still to collect, or a tick once it is
// done. The goal events are class-wide, so every widget hears every goal and keeps only its own
// type. A goal whose count has run out still shows its count (0) while items of its kind are
// announced but not on the board yet; the next collection with none announced shows the tick.
#include <cstdint>
#include <memory>
#include <string>

#include "match3/rules/ports/IMissionEntry.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::gameplay::integration {

class MissionObjectUI final : public platform::RoutineBehaviour {
public:
    MissionObjectUI() = default;
    // The designer's fields only: a copy hears no goal yet.
    MissionObjectUI(const MissionObjectUI& other);
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<MissionObjectUI>(*this); }
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> missionIcon;
    platform::Ref<platform::UIText> missionTargetText;
    platform::Ref<platform::GameObject> tick;
    float initialAnimationDuration = 0.3f;
    float destroyAnimationDuration = 0.3f;

    void SetUI(std::shared_ptr<match3::IMissionEntry> missionData);
    void StartAnimation();
    // Stops hearing the goal, shrinks away and destroys the widget's object.
    platform::Routine DestroyMissionObject();

    void CheckMissionComplete(const std::string& missionType, int32_t currentProgress);
    void CheckOnCollectCountChanged(const std::string& missionType, int32_t currentProgress);
    void SetDynamicObjectCount(const std::string& missionType, int32_t value);

    const std::shared_ptr<match3::IMissionEntry>& MissionEntry() const { return _missionEntry; }
    int32_t currentCount() const { return _currentCount; }
    int32_t dynamicObjectCount() const { return _dynamicObjectCount; }

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    bool IsOwnType(const std::string& missionType) const;
    void ShowCount();
    void StopListening();

    std::shared_ptr<match3::IMissionEntry> _missionEntry;
    int32_t _currentCount = 0;
    int32_t _dynamicObjectCount = 0;
    platform::Connection _remaining;
    platform::Connection _collect;
    platform::Connection _dynamic;
};

}  // namespace ombrix::gameplay::integration
