#pragma once
// The enchanted path popup ("Popup_LiveOpsOffers_EnchantedPath"): three steps side by side from
// the current one on, the offer's header and slogan, and a close button that a current step may
// hide (DontShowTheCloseButton). The steps are built from the saved position each time the
// popup's window is made, so a claim made while the popup was closed shows at the next opening.
//
// A step shows its bundle in up to three slots (one item an icon, several a chest), a padlock
// on every step after the current one, a cover over the rewards of covered free steps that are
// not current, its claim (free) or buy (paid) button and, once taken, a tick.
//
// After each claim, while the popup is open (W = WaitBeforeMoveDuration, default 0.9 s):
//   the first step's claim button shrinks to nothing in 0.25 s and the tick replaces it; the
//   step shrinks away; the second unlocks (a free one also opens its cover, "OpenCoverObject"
//   and "x3Blind") and the second and third tween to colours 0 and 1; W; the new third step
//   grows in at the entry place while the three move to their places (a step not yet unlocked
//   shakes its cover, "ShakeCoverObject"); W; only then may the new first step be taken and
//   do the claim buttons take taps again. A claim heard while a shift runs waits for its end.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/RewardStepContent.h"
#include "foundation/data/ConsumableData.h"
#include "offers/views/EnchantedPathButtons.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "ui/popups/PopupAssets.h"
#include "ui/steps/StepRow.h"
#include "ui/steps/StepViewBase.h"

namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::ui::popovers {
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::offers {

// Free 0, IAP 1 (offers/kinds/EnchantedPathOffer.h).
enum class EnchantedPathOfferType : int;

// The shift's timings (designer data).
using EnchantedPathShiftAnimationDurationHelper = ui::steps::StepShiftAnimationDurations;

// The chest pictures of the reward areas (designer data): a chest shows one of the list.
using EnchantedPathChestHelper = economy::flights::RewardChestHelper;

// What the reward areas need: the pictures, the flight that carries a taken step's rewards into
// the counters, the popover of a chest's contents, and the popup stack whose closing of the path
// popup ends the flights (its name the path controller's when left unset). Without a flight the
// rewards go straight onto the counters' copy.
struct EnchantedPathRewardServices : economy::flights::RewardStepServices {
    std::shared_ptr<EnchantedPathController> enchantedPathController;
};

// An icon or a chest of a reward area. Its flight starts from half a unit above it on layer 20
// and outlives the step; the first popup to close after the start ends the flight when it is
// the path popup, and any other only lets the flight be.
using IEnchantedPathTreasureClaimAnimation = economy::flights::ITreasureClaimAnimation;
using EnchantedPathTreasureClaimable = economy::flights::RewardStepClaimable;
using EnchantedPathRewardIcon = economy::flights::RewardStepIcon;
using EnchantedPathChest = economy::flights::RewardStepChest;

// The reward area of a step: at most three slots, one item as an icon, several as a chest.
class EnchantedPathRewardsContent final
    : public platform::Cloneable<EnchantedPathRewardsContent, economy::flights::RewardStepContent> {
public:
    void Construct(const EnchantedPathRewardServices& services);
    // The icons and chests made, in slot order.
    const std::vector<platform::Ref<EnchantedPathTreasureClaimable>>& pathTreasureClaimList() const {
        return claimList();
    }
};

// A step of the path on the popup: the row's look (ui::steps::StepViewBase) and the path's
// reward area, kinds and sounds.
class EnchantedPathStepUIBase : public ui::steps::StepViewBase {
public:
    EnchantedPathStepUIBase() = default;
    EnchantedPathStepUIBase(const EnchantedPathStepUIBase& other) : ui::steps::StepViewBase(other) {}

    void Construct(EnchantedPathButtonServices services);

    platform::Ref<EnchantedPathRewardsContent> rewardsContent;

    virtual void InitPopup(int32_t stepNumber) = 0;
    virtual void StartUnlockAnimations() = 0;
    virtual void SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) = 0;
    virtual bool AvailableToClaim() const = 0;
    // The free step's button; none on a paid step.
    virtual EnchantedPathFreeButtonListener* FreeListener() const { return nullptr; }

    // The claim button shrinks to (0, 0, 0) in 0.25 s, then the tick shows; `done` runs once the
    // rewards' routines have ended, without waiting for the tick.
    void StartClaimAnimations(std::function<void()> done);
    void UnlockAnimation();
    void PlayRewardCoveredObjectOpenSound() const;
    int32_t StepNumber() const { return stepNumber_; }

protected:
    const EnchantedPathOfferTierModel* StepModel(int32_t stepNumber) const;
    bool IsCurrent(int32_t stepNumber) const;

    EnchantedPathButtonServices services_;
    int32_t stepNumber_ = 0;
};

class EnchantedPathFreeStepUI final : public platform::Cloneable<EnchantedPathFreeStepUI, EnchantedPathStepUIBase> {
public:
    void InitPopup(int32_t stepNumber) override;
    void StartUnlockAnimations() override;
    void SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) override;
    bool AvailableToClaim() const override;
    void Move(platform::Vector2 target, float seconds) override;
    EnchantedPathFreeButtonListener* FreeListener() const override { return _enchantedPathFreeButton.get(); }

    platform::Ref<EnchantedPathFreeButtonListener> _enchantedPathFreeButton;
    bool _unlocked = false;
};

class EnchantedPathIAPStepUI final : public platform::Cloneable<EnchantedPathIAPStepUI, EnchantedPathStepUIBase> {
public:
    void InitPopup(int32_t stepNumber) override;
    void StartUnlockAnimations() override;
    void SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) override;
    bool AvailableToClaim() const override;

    platform::Ref<EnchantedPathIAPButtonListener> _enchantedPathIAPButtonListener;
};

struct EnchantedPathViewServices {
    EnchantedPathButtonServices buttons;
    std::shared_ptr<const EnchantedPathShiftAnimationDurationHelper> durations;
    EnchantedPathRewardServices rewards;
};

class EnchantedPathPopupUI : public ui::steps::StepRowUI<EnchantedPathStepUIBase> {
public:
    // The step template of a step type: what the popup makes for a step of that type (a view of
    // the step's number under the group, at the place).
    struct EnchantedPathPopupModel {
        EnchantedPathOfferType EnchantedPathStepType{};
        std::function<EnchantedPathStepUIBase&(platform::GameObject& group, int32_t stepNumber, platform::Vector2 at)>
            PopupObject;
    };
    using StepTemplate = decltype(EnchantedPathPopupModel::PopupObject);

    EnchantedPathPopupUI() = default;
    EnchantedPathPopupUI(const EnchantedPathPopupUI& other) : StepRowUI(other) {}

    // Keeps the services; the shipped step templates when the list has none; then builds the
    // dictionary, the row and the close button's state.
    void Construct(EnchantedPathViewServices services);

    platform::Ref<platform::GameObject> enchantedPathPopupCloseButtonObject;
    // One step template per step type.
    std::vector<EnchantedPathPopupModel> treasurePopupModelList;
    // The popup's popover of a chest's contents and the two places it hangs from.
    platform::Ref<ui::popovers::PopoverUI> chestPopover;
    platform::Ref<platform::Transform> popoverRightTransform;
    platform::Ref<platform::Transform> popoverLeftTransform;

    std::vector<platform::Color> BgColorsList() const;
    virtual void InitEndlessTreasurePopupUI() = 0;
    virtual void ShiftTreasureRoutine() = 0;
    virtual EnchantedPathStepUIBase* InstantiateNewStep() = 0;

    void InitTreasurePopupModelDictionary();
    // The free template for a free step, the paid one for any other type; none when the list
    // has no such template.
    const StepTemplate* GetCorrectPopup(EnchantedPathOfferType type) const;
    void ShiftTreasure();
    void ControlCloseButtonState();
    void SetHeaderAndSloganLocalization();

protected:
    void onEnable() override;
    void onDisable() override { claimed_.disconnect(); }
    // A step view of the kind of step `stepNumber` at the place, in the colour.
    EnchantedPathStepUIBase* MakeStep(int32_t stepNumber, size_t place, size_t colour, bool grown);
    void EndShift();
    const EnchantedPathShiftAnimationDurationHelper& Durations() const;
    int32_t CurrentStepProgress() const;

    EnchantedPathViewServices services_;
    // Claims heard while a shift ran, played one after another.
    int pendingShifts_ = 0;
    platform::Connection claimed_;

private:
    EnchantedPathStepUIBase& MakeFreeStep(platform::GameObject& group, int32_t stepNumber, platform::Vector2 at);
    EnchantedPathStepUIBase& MakeIAPStep(platform::GameObject& group, int32_t stepNumber, platform::Vector2 at);

    std::map<EnchantedPathOfferType, StepTemplate> _treasurePopupModelDictionary;
};

class EnchantedPathThreeLayoutPopupUI final
    : public platform::Cloneable<EnchantedPathThreeLayoutPopupUI, EnchantedPathPopupUI> {
public:
    void InitEndlessTreasurePopupUI() override;
    void ShiftTreasureRoutine() override;
    EnchantedPathStepUIBase* InstantiateNewStep() override;
};

struct EnchantedPathPopupNames {
    static constexpr const char* Close = "Close";
    static constexpr const char* StepGroup = "EnchantedPathSteps";
    // The current step's buttons, the names the headless player presses; the others' names.
    static constexpr const char* FreeClaim = "FreeClaim";
    static constexpr const char* StepClaim = "StepClaim";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* StepBuy = "StepBuy";
};

// The popup in the map's catalog, and the wiring that builds its steps into each window as it
// opens.
void AddEnchantedPathPopup(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                           const EnchantedPathViewServices& services);

// The shipped chest pictures of the path's reward areas.
std::shared_ptr<const EnchantedPathChestHelper> ShippedEnchantedPathChests();

// The popup with the project's services for the map scene, and the after-claim actions of its
// purchase in the scene's container; nothing without the enchanted path offer.
void AddEnchantedPathMapViews(platform::DiContainer& project, platform::DiContainer& sceneContainer,
                              platform::GameObject& host);

}  // namespace ombrix::offers
