#pragma once
// The window's preview of the reward flights, played by its developer key: a top bar with the
// coin counter in the upper right and the star counter in the upper left, a booster target at
// the bottom, and on the shipped flight assets either a default flight of 40 coins and 1 star
// from the middle of the screen into the counters (the key alone), the claim screen of 40 coins,
// 1 star and 2 boosters (with Shift), or the chest of the same that opens on a click (with Ctrl).
// The counters follow their own copy of the inventory (made from the catalogue's start amounts),
// so they count up as the icons land. It stands in for the map scene, which lends flights their
// references, until the map has them. Its canvas is made in the game's scene at the first press
// and drawn above the game's screens; a press while a flight runs does nothing.
#include <memory>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutFlightScene.h"
#include "economy/flights/InOutScreenAssets.h"
#include "economy/flights/InOutTargets.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "platform/scene/Ref.h"
#include "ui/timers/TimerPorts.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace velmora::window {

class RewardFlightPreview final : public ombrix::economy::flights::IInOutFlightScene {
public:
    enum class Style { Default, Claim, Chest };
    // The style a press of the key with Shift or Ctrl held plays.
    static Style StyleFor(bool shift, bool ctrl);

    // Above the game's screens and the map-button preview, below the developer popup.
    static constexpr int sortingOrder = 910;
    static constexpr int64_t coins = 40;
    static constexpr int64_t stars = 1;
    static constexpr int64_t boosters = 2;

    explicit RewardFlightPreview(platform::Scene& scene) : scene_(&scene) {}
    RewardFlightPreview(const RewardFlightPreview&) = delete;
    RewardFlightPreview& operator=(const RewardFlightPreview&) = delete;

    void Play(Style style = Style::Default);
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> FlightReferences() override {
        return references_;
    }
    const ombrix::economy::flights::InOutScreenAssets* screens() const { return screens_.get(); }
    bool IsFlying() const { return references_ && references_->HasAnyInOutActive(); }
    // How many flights ran to their end.
    int finished() const { return finished_; }

    ombrix::economy::flights::CoinTopBarUI* coinCounter() const { return coinCounter_.get(); }
    ombrix::economy::flights::StarTopBarUI* starCounter() const { return starCounter_.get(); }
    const std::shared_ptr<ombrix::ui::timers::UIPlayerData>& uiCopy() const { return uiCopy_; }
    platform::GameObject* holder() const;

private:
    void Build();

    platform::Scene* scene_;
    std::unique_ptr<ombrix::economy::flights::InOutAssets> assets_;
    std::unique_ptr<ombrix::economy::flights::InOutScreenAssets> screens_;
    platform::Ref<ombrix::economy::flights::BossterInOutTarget> boosterTarget_;
    std::shared_ptr<ombrix::audio::AudioController> sounds_;
    std::shared_ptr<ombrix::ui::timers::UIPlayerData> uiCopy_;
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references_;
    platform::Ref<ombrix::economy::flights::InOutMapTargetReferenceHolder> holder_;
    platform::Ref<ombrix::economy::flights::CoinTopBarUI> coinCounter_;
    platform::Ref<ombrix::economy::flights::StarTopBarUI> starCounter_;
    ombrix::economy::flights::InOutController::EndAction ended_;
    int finished_ = 0;
};

}  // namespace velmora::window
