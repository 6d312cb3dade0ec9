#pragma once
// The win screen's plain rewarded offer, shown when the segment's rewarded settings choose it
// (win-screen type 1; type 2 is the multiplier bar): a button that pays the level's coins again
// for a watched ad, and a timer bar under it that fills while the offer stands. Each win screen
// gets the button as it opens, beside its coins, for its offer step to show.
#include <memory>

#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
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
                   std::shared_ptr<gameplay::loop::AdsController> ads,
                   std::shared_ptr<RewardedAdGameWinCoin> placement);

protected:
    void onDestroy() override { opened_.disconnect(); }

private:
    std::shared_ptr<gameplay::loop::AdsController> ads_;
    std::shared_ptr<RewardedAdGameWinCoin> placement_;
    platform::Connection opened_;
};

}  // namespace ombrix::store::ads
