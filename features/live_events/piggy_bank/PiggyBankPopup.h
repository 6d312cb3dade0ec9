#pragma once
// The popup "Popup_PiggyBank": the current piggy large with its bar, the coins in it, the minimum
// mark of a paid step and the full amount, and the button that breaks it: the free claim, the buy
// button with the store's price, or the grey version of either while the piggy cannot be broken.
//
// 1. Each time the popup becomes the visible top (also when the store's processing popup above it
//    closes) it sets its claim button and the step's look, then plays what the player has not
//    seen: a purchase just paid out breaks the bought piggy; coins collected since the popup last
//    showed the step fill the bar and count up in 0.8 s (the model's shown progress is brought up
//    at the start), and the claim buttons appear after the fill.
// 2. Breaking: the piggy cracks, its coins fly to the coin counter while the bar and the count
//    drain to 0 in 1.5 s; then the cracked piggy leaves and the next one slides in (1 s each),
//    unless the week's last step was broken, whose broken piggy stays.
// 3. The buy button sends the click analytics and registers ("popup_source", "step") for the next
//    purchase event; without a ready store it opens "Popup_NoConnection" and buys nothing. The
//    grey buttons answer with one floating text at a time.
// The Close button is not taken while an animation plays, so the break is always seen to its end.
// The break itself is started by PiggyBankAnimationController (PiggyBankVisuals.h), which the
// popup registers with each time it shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/piggy_bank/PiggyBankCells.h"
#include "features/live_events/piggy_bank/PiggyBankVisuals.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "store/IAPStore.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Tween;
class Button;
}  // namespace platform

namespace ombrix::economy::flights {
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::texts {
class FloatingTextProvider;
}

namespace ombrix::features::liveevents {

class PiggyBankController;
class PiggyBankDataModel;

struct PiggyBankPopupServices {
    std::shared_ptr<PiggyBankController> controller;
    std::shared_ptr<PiggyBankDataModel> model;
    // Optional: without a store the buy button opens the no-connection popup.
    std::shared_ptr<store::IAPStore> store;
    std::shared_ptr<audio::AudioController> audio;
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<ui::texts::FloatingTextProvider> texts;
    // The flight of the paid-out coins to the counter; without one the interface's copy of the
    // inventory takes them at once.
    std::shared_ptr<economy::flights::InOutController> coinFlight;
    std::shared_ptr<economy::flights::InOutControllerReferences> flightReferences;
    std::shared_ptr<data::PlayerData> uiPlayerData;
};

struct PiggyBankPopupNamesOfParts {
    static constexpr const char* Close = "Close";
    static constexpr const char* FreeClaim = "FreeClaim";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* FreeGrey = "FreeGrey";
    static constexpr const char* PaidGrey = "PaidGrey";
    static constexpr const char* Info = "Info";
    static constexpr const char* Progress = "PiggyProgress";
    static constexpr const char* Bar = "PiggyBar";
    static constexpr const char* Piggy = "Piggy";
    static constexpr const char* Glow = "PiggyGlow";
    static constexpr const char* Popover = "PiggyPopover";
    static constexpr const char* Cracked = "CrackedPiggy";
    static constexpr const char* BreakEffect = "PiggyBreakEffect";
    static constexpr const char* FullEffect = "PiggyFullEffect";
    static constexpr const char* MidReward = "PiggyMidReward";
    static constexpr const char* MidText = "PiggyMidText";
    static constexpr const char* MidTick = "PiggyMidTick";
    static constexpr const char* FinalText = "PiggyFinalText";
    static constexpr const char* StepText = "PiggyStepText";
};

class PiggyBankPopupUI final : public platform::Cloneable<PiggyBankPopupUI> {
public:
    static constexpr const char* SoundBank = "PiggyBankSounds";
    static constexpr const char* GreyKey = "Description_Popup_InOut_3_PiggyBank";
    static constexpr float FillSeconds = 0.8f;
    static constexpr float DrainSeconds = 1.5f;
    static constexpr float SlideSeconds = 1.0f;
    static constexpr float SlideDistance = 400.0f;
    static constexpr float PopoverShrinkSeconds = 0.4f;
    static constexpr float PopoverGrowSeconds = 0.5f;

    PiggyBankPopupUI() = default;
    PiggyBankPopupUI(const PiggyBankPopupUI& other);

    void Construct(PiggyBankPopupServices services);
    // Algorithms of a showing: claim button, the step's look, the purchase break or the fill.
    void Show();
    void SetUI(int32_t step);
    void CompletedUI();
    void SetUpClaimButton();
    void CheckAnimations();
    // The break of a step whose coins the model has already let go (PiggyBankAnimationController).
    void PiggyClaimAnimationCor(int32_t coinAmount);
    void OnFreeClaim();
    void OnBuy();
    void OnGrey();
    bool Animating() const { return animating_ > 0; }
    // The buy buttons' price text: the store's when it is ready, else "$" and the default price,
    // "BUY" without a catalog price.
    std::string PriceText() const;

    platform::Ref<platform::UIText> _progressText;
    platform::Ref<platform::Image> _progressBar;
    platform::Ref<platform::GameObject> _midReward;
    platform::Ref<platform::UIText> _midRewardText;
    platform::Ref<platform::GameObject> _midRewardGameObject;
    platform::Ref<platform::UIText> _finalRewardText;
    platform::Ref<platform::UIText> _stepText;
    platform::Ref<platform::Image> _piggy;
    platform::Ref<platform::Image> _mainCrackedPiggyImage;
    platform::Ref<platform::Image> _breakEffect;
    platform::Ref<platform::GameObject> _progressBarFullParticle;
    platform::Ref<platform::GameObject> _freeClaimButton;
    platform::Ref<platform::GameObject> _paidClaimButton;
    platform::Ref<platform::GameObject> _freeGreyButton;
    platform::Ref<platform::GameObject> _paidGreyButton;
    platform::Ref<platform::Button> _piggyBankInfoButton;
    platform::Ref<platform::Button> _closeButton;
    std::vector<platform::Ref<platform::UIText>> _priceTexts;
    platform::Ref<PiggyBankAnimationController> _piggyBankAnimationController;
    platform::Ref<PiggyBankScrollerController> _piggyBankScrollerController;
    // The bubble beside the piggy: it shrinks away while a broken piggy leaves and grows back once
    // the next one has slid in.
    platform::Ref<platform::GameObject> _piggyBankPopover;
    // The broken piggy by piggy kind.
    std::vector<std::string> _crackedPiggyImages{"PiggyBank_Cracked_Free", "PiggyBank_Cracked_Paid",
                                                 "PiggyBank_Cracked_Big"};

protected:
    void onDestroy() override;

private:
    void ProgressBarAnimationCor(int32_t from, int32_t to, int32_t first, int32_t last);
    void ScalePopover(float to, float seconds, platform::Ease ease);
    void BreakPiggy();
    void UpdateUICoin(int32_t coinAmount, std::function<void()> done);
    void SwitchPiggyImageCor();
    void SetPiggyCrackedImage();
    void HidePiggy();
    void SetCounter(float value);
    void Busy(bool busy);
    void PlaySound(const char* name) const;
    std::shared_ptr<platform::Tween> Keep(std::shared_ptr<platform::Tween> tween);

    PiggyBankPopupServices services_;
    std::vector<int32_t> _uiCheckPoints;
    int32_t shownFirst_ = 0;
    int animating_ = 0;
    std::vector<std::shared_ptr<platform::Tween>> tweens_;
};

// The popup in the map's catalog and the wiring that builds its parts into each window as it
// opens and shows it again whenever it becomes the visible top.
void AddPiggyBankPopup(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                       const PiggyBankPopupServices& services);

}  // namespace ombrix::features::liveevents
