#pragma once
// The win screen's plain rewarded offer, shown when the segment's rewarded settings choose it
// (win-screen type 1; type 2 is the multiplier bar): a button that pays the level's coins again
// for a watched ad, and a timer bar under it that fills while the offer stands. Each win screen
// gets the button as it opens, beside its coins, for its offer step to show; the coin count shows
// the paid coins once the placement has paid them.
#include <memory>

#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/ads/RewardedPlacements.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::ads {

struct WinCoinOfferNames {
    static constexpr const char* Button = "CoinRewarded";
    static constexpr const char* Timer = "Timer";
    static constexpr float Seconds = 6.0f;
};

class WinCoinOfferWiring final : public platform::Cloneable<WinCoinOfferWiring> {
public:
    WinCoinOfferWiring() = default;
    // A copy hears nothing until constructed.
    WinCoinOfferWiring(const WinCoinOfferWiring&) : Cloneable() {}

    void Construct(const std::shared_ptr<ui::popups::PopupManager>& popups,
                   std::shared_ptr<gameplay::loop::AdsController> ads, std::shared_ptr<RewardedAdGameWinCoin> placement,
                   const std::shared_ptr<platform::SignalBus>& bus);

protected:
    void onDestroy() override;

private:
    std::shared_ptr<gameplay::loop::AdsController> ads_;
    std::shared_ptr<RewardedAdGameWinCoin> placement_;
    platform::Connection opened_;
    platform::SignalSubscription earned_;
    // The coin count of the win screen open now.
    platform::Ref<platform::UIText> coins_;
};

}  // namespace ombrix::store::ads
