#pragma once
// The enchanted path's step buttons and what follows its purchase-complete claim. Only the
// current step can be taken:
//   free  sends the popup's click event, adds the step's bundle to the inventory by one
//         transaction (refused: nothing more happens and the step may be tried again), sends
//         the earn event with the bundle, moves the path on by one and lets the open popup
//         shift;
//   paid  offline shows "EndlessTreasureSounds_NoConnection" and sends nothing; else sets the
//         purchase's analytics source, asks the store for the inner tier's package and sends
//         the click event. The path moves when the purchase-complete popup is claimed: that
//         popup closes (the path popup beneath comes back) and 0.1 s later the path shifts.
// A step that is not the current one shows "EndlessTreasure_CannotBeCollected" and shakes its
// padlock ("LockShake", sound "PadlockWobble"); it sends nothing.
//
// A free step is disarmed at its first accepted claim: its button would otherwise stay tappable
// through the 0.25 s its claim button takes to shrink, and a second tap would pay it again and
// move the path past the next step.
#include <memory>
#include <string>

#include "offers/views/OfferClaimActions.h"
#include "offers/views/OfferViews.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::audio {
class AudioController;
}  // namespace ombrix::audio

namespace ombrix::data {
class ConsumableData;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::offers {

class EnchantedPathController;
struct EnchantedPathOfferTierModel;

struct EnchantedPathTexts {
    static constexpr const char* CAN_NOT_COLLECT = "EndlessTreasure_CannotBeCollected";
    static constexpr const char* NO_INTERNET = "EndlessTreasureSounds_NoConnection";
    static constexpr const char* SoundBank = "EndlessTreasureSounds";
    static constexpr const char* PadlockWobble = "PadlockWobble";
    static constexpr const char* LockShake = "LockShake";
};

struct EnchantedPathButtonServices {
    std::shared_ptr<OfferSystemController> offerSystemController;
    std::shared_ptr<EnchantedPathController> enchantedPathController;
    std::shared_ptr<data::PlayerData> playerData;
    // Optional: without one the floating texts are only logged.
    std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider;
    std::shared_ptr<audio::AudioController> audioController;
    // Optional: without one a paid step counts as online.
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection;
    std::shared_ptr<store::IAPStore> store;
    std::shared_ptr<ui::popups::PopupManager> popups;
};

// What both step buttons share: whether the step is the current one, and the answer to a tap on
// a step that is not.
struct EnchantedPathStepButtonState {
    bool _availableToClaim = false;
    platform::Ref<platform::Transform> animationTextPosition;
    platform::Ref<platform::Animator> lockObjectAnimator;
    platform::Ref<platform::GameObject> lockObjectAnimationParent;

    void ShowText(const EnchantedPathButtonServices& services, const char* key) const;
    // The floating message, then the padlock's shake when its parent shows.
    void CannotBeCollectedActions(const EnchantedPathButtonServices& services) const;
};

class EnchantedPathFreeButtonListener final
    : public platform::Cloneable<EnchantedPathFreeButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(EnchantedPathButtonServices services) { services_ = std::move(services); }
    void SetEndlessTreasureStepDataModel(const EnchantedPathOfferTierModel& step);
    void SetOnClickListener(bool availableToClaim) { state._availableToClaim = availableToClaim; }
    void OnClickListener() override;
    // Takes the step without looking at the flag.
    void ClaimRewards();
    void SendPopupClickEvent();
    bool AvailableToClaim() const { return state._availableToClaim; }

    EnchantedPathStepButtonState state;

private:
    void ClaimTreasureRewards();

    std::shared_ptr<const data::ConsumableData> _consumableData;
    EnchantedPathButtonServices services_;
};

class EnchantedPathIAPButtonListener final
    : public platform::Cloneable<EnchantedPathIAPButtonListener, OffersBuyButtonListener> {
public:
    void Construct(EnchantedPathButtonServices services);
    // Binds the button to the product of the paid step of that tier and shows its price.
    void SetEnchantedPathStepDataModel(int tierLevel);
    void SetOnClickListener(bool availableToClaim) { state._availableToClaim = availableToClaim; }
    void OnClickListener() override;
    void BuyInApp();
    // The path's own click event: its popup shows only while it is the active offer.
    void SendPopupClickEvent() override;
    bool AvailableToClaim() const { return state._availableToClaim; }

    EnchantedPathStepButtonState state;

private:
    EnchantedPathButtonServices services_;
};

// Made with the map scene: the claim of the purchase-complete popup closes that popup only, and
// 0.1 s of play later the path popup (active again) hears the claim and shifts. The bought step's
// rewards fly from the path popup, so the scene's flights are held here and not used.
class EnchantedPathAfterPurchaseCompleteClaimActions final : public OffersAfterPurchaseCompletePopupClaimButtonClick {
public:
    static constexpr float ReOpenDelaySeconds = 0.1f;

    EnchantedPathAfterPurchaseCompleteClaimActions(
        std::shared_ptr<ui::popups::PopupManager> popupManager,
        std::shared_ptr<offers::OfferSystemController> offerSystemController,
        std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
        std::shared_ptr<EnchantedPathController> enchantedPathController, OfferClaimFlight flight = {});

    void ClosePopup() override;
    void PlayInOut() override {}
    void OpenPopup() override;
    void WaitForReOpenPopup();

private:
    std::shared_ptr<EnchantedPathController> _enchantedPathController;
    OfferClaimFlight flight_;
};

}  // namespace ombrix::offers
