#pragma once
// The window's preview of the lives on a test map of its own (beside the map scene): its
// key first shows a top bar with the lives widget at 3 of 5 lives in the upper middle - the
// count, the plus button and the refill countdown of its lives timer - over a lives controller
// of its own two inventory copies; each later press grants a rewarded life through the life
// shop's rewarded placement, and the shop (kept hidden) flies the life into the widget's icon.
#include <memory>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutTargets.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeScreens.h"
#include "economy/lives/RewardedAdLifeShop.h"
#include "foundation/audio/AudioController.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/timers/ConsumableTimers.h"

namespace platform {
class Scene;
}  // namespace platform

namespace velmora::window {

class LivesPreview {
public:
    // Above the game's screens, below the reward-flight preview.
    static constexpr int sortingOrder = 905;
    static constexpr int64_t startLives = 3;
    static constexpr int64_t refillStartedAgo = 100;

    explicit LivesPreview(platform::Scene& scene) : scene_(&scene) {}
    LivesPreview(const LivesPreview&) = delete;
    LivesPreview& operator=(const LivesPreview&) = delete;

    void Press();
    bool IsFlying() const { return references_ && references_->HasAnyInOutActive(); }

    ombrix::economy::lives::LifeTopBarUI* widget() const { return widget_.get(); }
    ombrix::ui::timers::EnergyTimer* timer() const { return timer_.get(); }
    const std::shared_ptr<ombrix::data::PlayerData>& uiCopy() const { return uiCopy_; }
    const std::shared_ptr<ombrix::data::PlayerData>& inventory() const { return inventory_; }

private:
    void Build();

    platform::Scene* scene_;
    std::unique_ptr<ombrix::economy::flights::InOutAssets> assets_;
    std::shared_ptr<ombrix::audio::AudioController> sounds_;
    std::shared_ptr<ombrix::data::PlayerData> inventory_;
    std::shared_ptr<ombrix::data::PlayerData> uiCopy_;
    std::shared_ptr<platform::SignalBus> bus_;
    std::shared_ptr<ombrix::economy::lives::LifeController> lives_;
    std::shared_ptr<ombrix::economy::lives::RewardedAdLifeShop> placement_;
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references_;
    platform::Ref<ombrix::economy::lives::LifeTopBarUI> widget_;
    platform::Ref<ombrix::ui::timers::EnergyTimer> timer_;
    platform::Ref<ombrix::economy::lives::LifeShopPopupUI> shop_;
};

}  // namespace velmora::window
