#pragma once
// The goals on the level's top bar: one widget per goal type, made under the bar's layout when
// the level starts, in the order of the level's goals. A collected item flies to the widget of
// its type; a type without a widget gets none and the goal flies nothing.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/topbar/MissionObjectUI.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::integration {

class GameTopBarMissionController final : public match3::GameTopBarMissionController {
public:
    // `missionObject` is the widget template; `instantiateParent` the bar's layout.
    GameTopBarMissionController(std::shared_ptr<ILevelDataProvider> levelDataProvider,
                                std::shared_ptr<const platform::GameObject> missionObject,
                                platform::Ref<platform::Transform> instantiateParent);

    void PrepareMissionObjects();
    std::shared_ptr<match3::MissionObjectUI> GetMissionObjectUI(const std::string& missionType) override;
    // The widget itself, or null.
    MissionObjectUI* GetMissionObjectWidget(const std::string& missionType) const;

private:
    struct Cached {
        std::string type;
        platform::Ref<MissionObjectUI> widget;
        std::shared_ptr<match3::MissionObjectUI> target;
    };

    std::shared_ptr<ILevelDataProvider> _levelDataProvider;
    std::shared_ptr<const platform::GameObject> missionObject;
    platform::Ref<platform::Transform> instantiateParent;
    // In the order of the goals.
    std::vector<Cached> _missionObjectsCacheList;
};

}  // namespace ombrix::gameplay::integration
