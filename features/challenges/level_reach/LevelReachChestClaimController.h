#pragma once
// The level-reach chest screen of the game scene, shown in place of the win screen's content
// when the win has paid a level-reach chest. Each time it is enabled:
// 1. the topmost popup's first part is hidden, so that only the chest screen shows;
// 2. the dimming shows and the chest is made under the chest place; when it has fallen, "Tap to
//    Open" (in the player's language) shows and a tap on the background opens it (a tap before
//    the fall does nothing);
// 3. when it is open the invitation hides and the chest's items (the reward the win list paid)
//    come out together, each moving to its grid place and growing, in one sequence;
// 4. then the chest closes and leaves, and the game returns to the map.
// The screen grants nothing itself: the win list has paid the reward already. A reward with more
// items than grid places shows only as many items as there are places.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class GameObject;
class SignalBus;
}  // namespace platform
namespace ombrix::data {
class ConsumableData;
}
namespace ombrix::economy::flights {
class ChestAnimationEventTriggering;
class ChestScreenReferenceHolder;
}  // namespace ombrix::economy::flights
namespace ombrix::gameplay::integration {
class LevelReachController;
}
namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::features::challenges {

class LevelReachChestClaimController final
    : public platform::Cloneable<LevelReachChestClaimController, platform::RoutineBehaviour> {
public:
    static constexpr const char* TapToOpenKey = "Tap to Open";

    LevelReachChestClaimController() = default;
    // A copy is the template's scene data: it has shown no chest yet and listens to none.
    LevelReachChestClaimController(const LevelReachChestClaimController& other);

    void Construct(std::shared_ptr<gameplay::integration::LevelReachController> levelReachController,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::popups::PopupManager> popupManager);

    // The chest's template, outside the scene.
    std::shared_ptr<const platform::GameObject> chestObjectPrefab;
    float exitChestAnimationDuration = 1.0f;
    std::shared_ptr<const economy::flights::ConsumableItemDataHelper> _consumableItemUIHelper;
    platform::Ref<economy::flights::ChestScreenReferenceHolder> chestScreenReferenceHolder;

    void StartChestSequence(const platform::GameObject& chest, const data::ConsumableData& chestRewards);
    void ExitChest(const data::ConsumableData& rewards);
    void SetTargets(size_t rewardCount);
    void LoadMapScene();

    const platform::Ref<platform::GameObject>& chestClone() const { return _chestClone; }
    const economy::flights::VisualAmounts& rewards() const { return _rewards; }

    void onCloned(const platform::CloneMap& map) override;

protected:
    void onEnable() override;

private:
    platform::Routine ExitFromChestAnimation(platform::Vector3 startPos, economy::flights::VisualAmounts rewards);
    void CloseStep();

    platform::Ref<platform::GameObject> _chestClone;
    economy::flights::VisualAmounts _rewards;
    std::shared_ptr<gameplay::integration::LevelReachController> _levelReachController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Connection opened_;
    platform::Connection left_;
};

}  // namespace ombrix::features::challenges
