#pragma once
// The chain popup ("Screen_EndlessTreasure3x", "Screen_EndlessTreasure6x"): a row of three or six
// step views from the current step on, the treasure's header and slogan, and a close button that
// a current step may hide (DontShowTheCloseButton). The row is built anew from the saved
// progress at every opening, so a shift cut short by closing leaves nothing behind.
//
// A step view (free, rewarded or paid) shows its rewards in up to three slots, a padlock on every
// step after the current one, a cover over the rewards of covered later steps, its claim button
// and, after the claim, a tick. A rewarded step shows the grey watch button with its wait: a
// later step's whole wait as fixed text, the current step's running count; the ready button once
// the wait is over.
//
// After every claim the row shifts (W = WaitBeforeMoveDuration):
//   six:   claim animations of the first view; it shrinks away; the list shifts and the next
//          step of the chain is made at the entry place; the views slide one place forward one
//          after another, W apart, the new first unlocking as it slides, the new last growing in;
//          the views keep the colour they were made with (new ones colour 5).
//   three: claim animations; shrink; the second unlocks; the second and third tween to colours
//          0 and 1; W; the list shifts, the new third grows in while the row slides; W.
// Only then does the new first view become claimable and every claim button take taps again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/RewardStepContent.h"
#include "features/live_events/endless_treasure/EndlessTreasureButtons.h"
#include "features/live_events/endless_treasure/EndlessTreasureMapButton.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "ui/popups/PopupAssets.h"
#include "ui/steps/StepRow.h"
#include "ui/steps/StepViewBase.h"

namespace ombrix::ui::popovers {
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::liveevents {

// The shift's timings (designer data).
using EndlessTreasureShiftAnimationDurationHelper = ui::steps::StepShiftAnimationDurations;

// The chest pictures of the reward area (designer data): a chest shows one of the list.
using EndlessTreasureChestHelper = economy::flights::RewardChestHelper;

// What the reward areas need beside the rules: the pictures, the flight that carries a claimed
// step's rewards into the counters, the popover of a chest's contents. Without a flight a claim
// puts the rewards straight on the counters' copy of the inventory. The popup stack and the name
// of the popup whose closing ends the flights come from the buttons' services when left unset.
using EndlessTreasureRewardServices = economy::flights::RewardStepServices;

// The lengths in seconds of the padlock's and the cover's clips (designer data). A trigger of
// the padlock's or the cover's animator plays its clip; the unlocked padlock and the opened cover
// are hidden when their clip ends.
struct EndlessTreasureLockAndCoverClips {
    float unlock = 0.6f;
    float lockShake = 0.5f;
    float openCover = 0.8f;
    float shakeCover = 0.6f;
};

struct EndlessTreasureViewServices {
    EndlessTreasureButtonServices buttons;
    std::shared_ptr<const EndlessTreasureShiftAnimationDurationHelper> durations;
    EndlessTreasureRewardServices rewards;
    std::shared_ptr<const EndlessTreasureLockAndCoverClips> clips;
};

// An icon or a chest of a reward area: at the claim it starts the flight of its items from its
// place. The flight outlives the step; it is stopped only when the chain popup closes before any
// other popup does.
using ITreasureClaimAnimation = economy::flights::ITreasureClaimAnimation;
using EndlessTreasureClaimable = economy::flights::RewardStepClaimable;
using EndlessTreasureRewardIcon = economy::flights::RewardStepIcon;
using EndlessTreasureChest = economy::flights::RewardStepChest;

// The reward area of a step: at most three slots, one item as an icon, several as a chest.
class EndlessTreasureRewardsContent final
    : public platform::Cloneable<EndlessTreasureRewardsContent, economy::flights::RewardStepContent> {
public:
    static constexpr const char* NoFlightLog = "EndlessTreasure | no reward flight in this scene";

    void Construct(const EndlessTreasureViewServices& services);
    // The icons and chests made, in slot order.
    const std::vector<platform::Ref<EndlessTreasureClaimable>>& endlessTreasureClaimList() const { return claimList(); }
};

// The window's popover of a chest's contents and the places it opens at.
struct EndlessTreasureChestPopover {
    platform::Ref<ui::popovers::PopoverUI> chestPopover;
    platform::Ref<platform::Transform> right;
    platform::Ref<platform::Transform> left;
};

// A step of the chain on the popup: the row's look (ui::steps::StepViewBase) and the treasure's
// reward area, kinds and sounds.
class EndlessTreasureStepUIBase : public ui::steps::StepViewBase {
public:
    EndlessTreasureStepUIBase() = default;
    EndlessTreasureStepUIBase(const EndlessTreasureStepUIBase& other) : ui::steps::StepViewBase(other) {}

    void Construct(EndlessTreasureViewServices services);

    platform::Ref<EndlessTreasureRewardsContent> rewardsContent;

    virtual void InitPopup(int32_t stepOrder) = 0;
    virtual void StartUnlockAnimations() = 0;
    virtual void SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) = 0;
    virtual bool AvailableToClaim() const = 0;
    // The handler of a free step; none for the other kinds.
    virtual FreeTreasureButtonListener* FreeListener() const { return nullptr; }
    // Whether the claim flies the step's rewards into the counters. A paid step's package has
    // already reached them through the purchase-complete popup's claim.
    virtual bool FliesRewardsAtClaim() const { return true; }

    void StartClaimAnimations(std::function<void()> done);
    void UnlockAnimation();
    void PlayCoverObjectOpenSound() const;
    int32_t StepOrder() const { return stepOrder_; }

protected:
    float GrownScale() const override { return 0.9f; }
    // Starts "OpenCoverObject" and hides the cover when its clip has played.
    void OpenCover();
    const EndlessTreasureLockAndCoverClips& Clips() const;

    EndlessTreasureViewServices services_;
    int32_t stepOrder_ = 0;
};

class EndlessTreasureFreeStepUI final
    : public platform::Cloneable<EndlessTreasureFreeStepUI, EndlessTreasureStepUIBase> {
public:
    void InitPopup(int32_t stepOrder) override;
    void StartUnlockAnimations() override;
    void SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) override;
    bool AvailableToClaim() const override;
    void Move(platform::Vector2 target, float seconds) override;
    FreeTreasureButtonListener* FreeListener() const override { return endlessTreasureButtonListener.get(); }

    platform::Ref<FreeTreasureButtonListener> endlessTreasureButtonListener;
    bool unlocked = false;
};

class EndlessTreasureIAPStepUI final : public platform::Cloneable<EndlessTreasureIAPStepUI, EndlessTreasureStepUIBase> {
public:
    void InitPopup(int32_t stepOrder) override;
    void StartUnlockAnimations() override;
    void SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) override;
    bool AvailableToClaim() const override;

    bool FliesRewardsAtClaim() const override { return false; }

    platform::Ref<IAPTreasureButtonListener> endlessTreasureButtonListener;
};

class EndlessTreasureRewardedStepUI final
    : public platform::Cloneable<EndlessTreasureRewardedStepUI, EndlessTreasureStepUIBase> {
public:
    EndlessTreasureRewardedStepUI() = default;
    EndlessTreasureRewardedStepUI(const EndlessTreasureRewardedStepUI& other) : Cloneable(other) {}

    void InitPopup(int32_t stepOrder) override;
    void StartUnlockAnimations() override;
    void SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) override;
    bool AvailableToClaim() const override;
    void Move(platform::Vector2 target, float seconds) override;
    void ControlBeforeItBeginsDuration(const EndlessTreasureStepDataModel& currentStep, int32_t stepProgress);
    void OpenWatchPopup();

    platform::Ref<RewardedTreasureButtonListener> endlessTreasureButtonListener;
    platform::Ref<RewardedEndlessTreasureTimer> rewardedEndlessTreasureTimer;
    platform::Ref<platform::GameObject> videoRewardButton;
    platform::Ref<platform::GameObject> greyVideoRewardButton;
    platform::Ref<platform::UIText> timerText;
    platform::Ref<platform::GameObject> watchIcon;
    bool unlocked = false;

protected:
    void onEnable() override;
    void onDisable() override { finished_.disconnect(); }

private:
    platform::Connection finished_;
};

// The step template of a step type (template data): what the popup makes for a step of that
// type, a view of the step's order under the group at the place.
struct EndlessTreasurePopupModel {
    liveevents::EndlessTreasureStepType EndlessTreasureStepType{};
    std::function<EndlessTreasureStepUIBase&(platform::GameObject& group, int32_t order, platform::Vector2 at)>
        PopupObject;
};

class EndlessTreasurePopupUIBase : public ui::steps::StepRowUI<EndlessTreasureStepUIBase> {
public:
    using StepTemplate = decltype(EndlessTreasurePopupModel::PopupObject);

    EndlessTreasurePopupUIBase() = default;
    EndlessTreasurePopupUIBase(const EndlessTreasurePopupUIBase& other) : StepRowUI(other) {}

    // Keeps the services; the shipped step templates when the list has none; then builds the
    // dictionary, the row and the close button's state.
    void Construct(EndlessTreasureViewServices services);

    platform::Ref<platform::GameObject> endlessTreasurePopupCloseButtonObject;
    // One step template per step type.
    std::vector<EndlessTreasurePopupModel> treasurePopupModelList;
    EndlessTreasureChestPopover chestPopover;

    std::vector<platform::Color> BgColorsList() const;
    virtual void InitEndlessTreasurePopupUI();
    virtual void ShiftTreasureRoutine() = 0;
    // The view of the step that enters the row at its end, at the entry place and scale 0.
    virtual EndlessTreasureStepUIBase* InstantiateNewStep() = 0;

    void InitTreasurePopupModelDictionary();
    // The template of `Free` for a free step, of `Rewarded` for a rewarded one and of `IAP` for
    // any other value; none when the list has no such template.
    const StepTemplate* GetCorrectPopup(liveevents::EndlessTreasureStepType type) const;
    void ShiftTreasure();
    void ControlCloseButtonState();
    void SetHeaderAndSloganLocalization();

protected:
    void onEnable() override;
    void onDisable() override { claimed_.disconnect(); }
    // A view of the step's kind at the place, built with its order and colour; none when the
    // list has no template for its kind.
    EndlessTreasureStepUIBase* MakeStep(int32_t order, size_t place, size_t colour, bool grown);
    void EndShift() { FinishShift(); }
    const EndlessTreasureShiftAnimationDurationHelper& Durations() const;
    const EndlessTreasureLockAndCoverClips& Clips() const;

    EndlessTreasureViewServices services_;
    platform::Connection claimed_;

private:
    EndlessTreasureStepUIBase& MakeFreeStep(platform::GameObject& group, int32_t order, platform::Vector2 at);
    EndlessTreasureStepUIBase& MakeRewardedStep(platform::GameObject& group, int32_t order, platform::Vector2 at);
    EndlessTreasureStepUIBase& MakeIAPStep(platform::GameObject& group, int32_t order, platform::Vector2 at);

    std::map<liveevents::EndlessTreasureStepType, StepTemplate> _treasurePopupModelDictionary;
};

class EndlessTreasureSixLayoutPopupUI final
    : public platform::Cloneable<EndlessTreasureSixLayoutPopupUI, EndlessTreasurePopupUIBase> {
public:
    void ShiftTreasureRoutine() override;
    EndlessTreasureStepUIBase* InstantiateNewStep() override;

private:
    void SlideFrom(size_t index);
};

class EndlessTreasureThreeLayoutPopupUI final
    : public platform::Cloneable<EndlessTreasureThreeLayoutPopupUI, EndlessTreasurePopupUIBase> {
public:
    void ShiftTreasureRoutine() override;
    EndlessTreasureStepUIBase* InstantiateNewStep() override;
};

struct EndlessTreasurePopupNames {
    static constexpr const char* Three = "Screen_EndlessTreasure3x";
    static constexpr const char* Six = "Screen_EndlessTreasure6x";
    static constexpr const char* Close = "Close";
    static constexpr const char* StepGroup = "EndlessTreasureSteps";
    // The current free step's claim button: the name the headless player presses.
    static constexpr const char* FreeClaim = "FreeClaim";
    static constexpr const char* StepClaim = "StepClaim";
};

// The shipped chest pictures (designer data): wooden, silver and golden, a picture per five steps.
std::shared_ptr<const EndlessTreasureChestHelper> ShippedEndlessTreasureChests();

// Both popups in the map's catalog, and the wiring that builds their row into each window as it
// opens; the purchase-complete popup's button lets the row shift once that popup has closed.
void AddEndlessTreasurePopups(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                              const EndlessTreasureViewServices& services);

}  // namespace ombrix::features::liveevents
