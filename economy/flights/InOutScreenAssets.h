#pragma once
// The shipped screens of the reward flights and one asset of each screen style over the shipped
// visuals: the claim screen and the tap-to-claim screen (dimming, six grid places, the latter
// with its claim button and invitation), the chest screen with its chest (body, band and lid
// drawn with the atlas's box shape; its clips fall, open and close it and carry the events the
// chest flight waits for), and the successive and reverse successive styles.
#include <memory>

#include "economy/flights/ChestInOutController.h"
#include "economy/flights/ClaimInOutControllers.h"
#include "economy/flights/InOutAssets.h"
#include "economy/flights/SuccessiveInOutController.h"

namespace ombrix::economy::flights {

class InOutScreenAssets {
public:
    static constexpr int kGridPlaces = 6;
    // Seconds of the chest's clips; each event comes at its clip's end.
    static constexpr float kChestFallSeconds = 0.6f;
    static constexpr float kChestOpenSeconds = 0.5f;
    static constexpr float kChestOpenSoundAt = 0.1f;
    static constexpr float kChestCloseSeconds = 0.6f;

    explicit InOutScreenAssets(const InOutAssets& flights);

    const platform::GameObject& ClaimScreen() const { return *claimScreen_; }
    const platform::GameObject& TapToClaimScreen() const { return *tapToClaimScreen_; }
    const platform::GameObject& ChestScreen() const { return *chestScreen_; }
    const platform::GameObject& Chest() const { return *chest_; }
    // The same chest at rest, without its fall: for a flight that brings its chest in itself.
    const platform::GameObject& LandedChest() const { return *landedChest_; }

    const std::shared_ptr<MultipleInOutController>& Claim() const { return claim_; }
    const std::shared_ptr<TapToClaimInOutController>& TapToClaim() const { return tapToClaim_; }
    const std::shared_ptr<SuccessiveInoutController>& Successive() const { return successive_; }
    const std::shared_ptr<ReverseSuccessiveInoutController>& ReverseSuccessive() const { return reverse_; }
    const std::shared_ptr<ChestInOutController>& ChestFlight() const { return chestFlight_; }

private:
    std::unique_ptr<platform::GameObject> claimScreen_;
    std::unique_ptr<platform::GameObject> tapToClaimScreen_;
    std::unique_ptr<platform::GameObject> chestScreen_;
    std::unique_ptr<platform::GameObject> chest_;
    std::unique_ptr<platform::GameObject> landedChest_;
    std::shared_ptr<MultipleInOutController> claim_ = std::make_shared<MultipleInOutController>();
    std::shared_ptr<TapToClaimInOutController> tapToClaim_ = std::make_shared<TapToClaimInOutController>();
    std::shared_ptr<SuccessiveInoutController> successive_ = std::make_shared<SuccessiveInoutController>();
    std::shared_ptr<ReverseSuccessiveInoutController> reverse_ = std::make_shared<ReverseSuccessiveInoutController>();
    std::shared_ptr<ChestInOutController> chestFlight_ = std::make_shared<ChestInOutController>();
};

}  // namespace ombrix::economy::flights
