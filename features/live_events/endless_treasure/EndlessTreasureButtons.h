#pragma once
// The handlers of the chain popup's step buttons, the purchase-complete popup's button and the
// map button. Only the current step can be taken:
//   free      pays its rewards at once;
//   rewarded  shows a rewarded ad (tag "EndlessTreasureRewarded") and pays when it was watched;
//   paid      asks the store to buy the step's product with the step's rewards as its package;
//             offline it shows "EndlessTreasure_NoConnection" and sends nothing.
// A pay-out sends the popup's click event first (its "step" the claimed step's), commits the
// rewards through one transaction on the player's inventory (refused: nothing more happens),
// fires the earn signal (source "endless"), advances the progress and lets the popup shift. A
// step that is not the current one shows "EndlessTreasure_CannotBeCollected" and shakes its
// padlock ("LockShake", sound "PadlockWobble"); it sends nothing.
//
// The first accepted claim takes the step's claimable flag away and disables its button at
// once: a second tap before the row has shifted would otherwise pay the step again and skip the
// next one.
#include <memory>
#include <string>

#include "features/live_events/endless_treasure/EndlessTreasureData.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "store/IAPStore.h"
#include "store/InAppBuyButtonListener.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::integration {
class RewardedButtonController;
}
namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}
namespace ombrix::ui::texts {
class FloatingTextProvider;
}

namespace ombrix::features::liveevents {

class EndlessTreasureSystemController;

struct EndlessTreasureButtonServices {
    std::shared_ptr<EndlessTreasureSystemController> systemController;
    std::shared_ptr<data::PlayerData> playerData;
    std::shared_ptr<platform::SignalBus> signalBus;
    // Optional: without one the floating texts are only logged.
    std::shared_ptr<ui::texts::FloatingTextProvider> texts;
    std::shared_ptr<audio::AudioController> audio;
    std::shared_ptr<gameplay::integration::RewardedButtonController> rewardedButton;
    // Optional: without one a paid step counts as online.
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection;
    std::shared_ptr<store::IAPStore> store;
    std::shared_ptr<ui::popups::PopupManager> popups;
};

struct EndlessTreasureTexts {
    static constexpr const char* CannotBeCollected = "EndlessTreasure_CannotBeCollected";
    static constexpr const char* NoConnection = "EndlessTreasure_NoConnection";
    static constexpr const char* SoundBank = "EndlessTreasureSounds";
    static constexpr const char* PadlockWobble = "PadlockWobble";
    static constexpr const char* PadlockUnlock = "PadlockUnlock";
    static constexpr const char* LockShake = "LockShake";
    static constexpr const char* RewardSource = "endless";
    static constexpr const char* RewardedTag = "EndlessTreasureRewarded";
};

// What the three step handlers share: the step shown, whether it is the current one, and the
// reaction to a tap on a step that is not.
struct EndlessTreasureStepButtonState {
    EndlessTreasureStepDataModel step;
    bool availableToClaim = false;
    platform::Ref<platform::Transform> animationTextPosition;
    platform::Ref<platform::Animator> lockObjectAnimator;
    platform::Ref<platform::GameObject> lockObjectAnimationParent;

    void CannotBeCollected(const EndlessTreasureButtonServices& services) const;
    void ShowText(const EndlessTreasureButtonServices& services, const char* key) const;
};

// The free and the rewarded pay-out (the claim list's steps 2 to 5 of either).
class EndlessTreasureClaims {
public:
    // False when the inventory refused the rewards: nothing is paid or advanced.
    static bool Pay(const EndlessTreasureButtonServices& services, const data::ConsumableData& rewards,
                    const char* rewardType, bool watched);
};

class FreeTreasureButtonListener final
    : public platform::Cloneable<FreeTreasureButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(EndlessTreasureButtonServices services) { services_ = std::move(services); }
    void SetEndlessTreasureStepDataModel(const EndlessTreasureStepDataModel& step) { state.step = step; }
    void SetOnClickListener(bool availableToClaim);
    void OnClickListener() override;
    // Pays without looking at the flag.
    void ClaimRewards();
    void SendPopupClickEvent();
    bool AvailableToClaim() const { return state.availableToClaim; }

    EndlessTreasureStepButtonState state;

private:
    void ClaimTreasureRewards();
    EndlessTreasureButtonServices services_;
};

class RewardedTreasureButtonListener final : public platform::Cloneable<RewardedTreasureButtonListener> {
public:
    void Construct(EndlessTreasureButtonServices services);
    void SetEndlessTreasureStepDataModel(const EndlessTreasureStepDataModel& step) { state.step = step; }
    void SetOnClickListener(bool availableToClaim);
    void OnClick();
    void WatchRewarded();
    void OnRewardedSuccess();
    void OnRewardedFail() {}
    bool AvailableToClaim() const { return state.availableToClaim; }

    EndlessTreasureStepButtonState state;
    platform::Ref<platform::Button> claimButton;
    // While a wait runs this ready look is hidden, and a tap shows nothing.
    platform::Ref<platform::GameObject> readyButton;

protected:
    void onDestroy() override;

private:
    EndlessTreasureButtonServices services_;
    uint64_t clickListener_ = 0;
};

class IAPTreasureButtonListener final
    : public platform::Cloneable<IAPTreasureButtonListener, store::InAppBuyButtonListener> {
public:
    void Construct(EndlessTreasureButtonServices services);
    void SetEndlessTreasureStepDataModel(const EndlessTreasureStepDataModel& step);
    void SetOnClickListener(bool availableToClaim);
    void SetPriceTextViaLocalizedPrice() override;
    void OnClickListener() override;
    void BuyInApp();
    bool AvailableToClaim() const { return state.availableToClaim; }

    EndlessTreasureStepButtonState state;

private:
    EndlessTreasureButtonServices services_;
};

class PurchaseEndlessTreasureCompleteSimpleButtonListener final
    : public platform::Cloneable<PurchaseEndlessTreasureCompleteSimpleButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
};

class EndlessTreasureMapButtonListener final
    : public platform::Cloneable<EndlessTreasureMapButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
};

}  // namespace ombrix::features::liveevents
