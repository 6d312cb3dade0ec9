/*
 * Builds the steps of the enchanted path popup and moves the row on after a claim.
 * AddEnchantedPathMapViews gathers the services at scene set-up, and AddEnchantedPathPopup puts
 * the template in the catalog and a wiring component on the host; that component fills the popup's
 * window with a row when it opens. The position lives in the path controller's model, not in the
 * views: rows, button flags and the close button are worked out from it. A claim must therefore
 * move the model before the claimed event reaches the popup. While the popup is enabled that event
 * starts a shift, and a flag with a counter keeps shifts one after another.
 */
#include "offers/views/EnchantedPathPopup.h"

#include <algorithm>
#include <utility>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "foundation/audio/AudioController.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersPopupNames.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "store/IAPStore.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/steps/StepRow.h"
#include "ui/steps/StepViewBase.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::offers {

namespace {

namespace palette = ui::palette;
using PathParts = EnchantedPathPopupNames;
using ui::steps::StepPart;
using ui::steps::StepShow;

constexpr platform::Color PathLock{0.22f, 0.2f, 0.32f, 0.92f};
constexpr platform::Color PathCover{0.3f, 0.5f, 0.35f, 0.95f};
constexpr platform::Color PathIcon{0.96f, 0.94f, 0.82f, 1.0f};
constexpr platform::Color PathChest{0.62f, 0.4f, 0.22f, 1.0f};
constexpr platform::Color PathBuy{0.85f, 0.35f, 0.55f, 1.0f};
constexpr platform::Color PathTick{0.2f, 0.75f, 0.35f, 1.0f};

// The animator knows just the triggers listed here, so the names must match those the step views
// and the button state play on it.
platform::Animator& PathAnimated(platform::GameObject& part, std::initializer_list<const char*> triggers) {
    auto& animator = part.addComponent<platform::Animator>();
    for (const char* trigger : triggers) animator.addTrigger(trigger);
    return animator;
}

}  // namespace

// --- rewards -----------------------------------------------------------------------------------

void EnchantedPathRewardsContent::Construct(const EnchantedPathRewardServices& services) {
    // The copy keeps the base part of the services only. The path controller is not in it, which
    // is why the popup's name has to be taken from the argument below.
    economy::flights::RewardStepServices rewards = services;
    // A name function given by the caller wins. Otherwise the controller's popup name is read
    // once, here, and the lambda holds that name and not the controller.
    if (!rewards.closingPopupName && services.enchantedPathController)
        rewards.closingPopupName = [name = services.enchantedPathController->PopupName()] { return name; };
    economy::flights::RewardStepLook look;
    look.iconName = "EnchantedPathRewardIcon";
    look.chestName = "EnchantedPathChest";
    look.icon = PathIcon;
    look.chest = PathChest;
    look.noFlightLog = "EnchantedPathRewards | no reward flight in this scene";
    RewardStepContent::Construct(std::move(rewards), look);
}

// --- step views --------------------------------------------------------------------------------

void EnchantedPathStepUIBase::Construct(EnchantedPathButtonServices services) {
    // The argument is empty after the move, so the audio controller on the next line has to come
    // from the member.
    services_ = std::move(services);
    SetSounds(services_.audioController, EnchantedPathTexts::SoundBank);
}

// Null without a controller or when the lookup finds no such step, as happens past the end of the
// path. Each caller tests for it.
const EnchantedPathOfferTierModel* EnchantedPathStepUIBase::StepModel(int32_t stepNumber) const {
    const auto& controller = services_.enchantedPathController;
    return controller ? controller->converter()->GetOfferStep(stepNumber) : nullptr;
}

// Compares with the model's position at the time of the call, so the answer for one step changes
// once a claim has moved the path. Without a controller no step is current.
bool EnchantedPathStepUIBase::IsCurrent(int32_t stepNumber) const {
    const auto& controller = services_.enchantedPathController;
    return controller && stepNumber == controller->model()->CurrentStepProgress();
}

// Starts the padlock's sound and animation, then gives the step the same lock state that InitPopup
// gives a current one. It does not arm the button: that waits for
// SetButtonListenerStateAfterShiftAnimation.
void EnchantedPathStepUIBase::UnlockAnimation() {
    PlaySound("PadlockUnlock");
    PlayAnimation(lockObjectAnimator.get(), "Unlock", 1.0f);
    StepLockState(true);
}

void EnchantedPathStepUIBase::PlayRewardCoveredObjectOpenSound() const { PlaySound("x3Blind"); }

void EnchantedPathStepUIBase::StartClaimAnimations(std::function<void()> done) {
    ShrinkClaimButtonIntoTick();
    // The rewards' routines start their flights in slot order and end at once; with no tick
    // particles to wait for, the claim ends with them, on the next frame, while the button is
    // still shrinking into its tick.
    if (auto* content = rewardsContent.get()) content->RewardContentClaimAnimation();
    // Scheduled whether or not the step has a reward area, so a step without one still reports its
    // claim as ended.
    tweens_.After(0.0f, std::move(done));
}

// Sets the step up from the offer and the saved position. With the position at 4, step 4 gets an
// armed button named FreeClaim and no padlock state, while steps 5 and 6 get disarmed buttons
// named StepClaim, the locked state and, if the offer marks them so, a cover.
void EnchantedPathFreeStepUI::InitPopup(int32_t stepNumber) {
    stepNumber_ = stepNumber;
    const auto* step = StepModel(stepNumber);
    const bool current = IsCurrent(stepNumber);
    if (auto* listener = _enchantedPathFreeButton.get()) {
        if (step) listener->SetEndlessTreasureStepDataModel(*step);
        // Both conditions count: a number the offer does not know stays disarmed even when it
        // equals the current position, since its listener was given no bundle.
        listener->SetOnClickListener(current && step);
    }
    if (auto* content = rewardsContent.get(); content && step && step->ConsumableData)
        content->SetRewardContent(*step->ConsumableData, stepNumber);
    StepLockState(current);
    // Skipped for the current step, which stays uncovered because PathLockAndCover makes the cover
    // inactive.
    if (!current) ShowCover(step && step->IsItCovered);
    if (auto* button = claimButtonObject.get()) button->setName(current ? PathParts::FreeClaim : PathParts::StepClaim);
}

void EnchantedPathFreeStepUI::StartUnlockAnimations() {
    // Set before the row moves: Move reads this flag, and without it the cover would be told to
    // shake while it is opening.
    _unlocked = true;
    UnlockAnimation();
    PlayAnimation(coveredAnimator.get(), "OpenCoverObject", 1.0f);
    ShowCover(false);
    PlayRewardCoveredObjectOpenSound();
}

// Changes the flag and the button's name together, so that the name marking the current step
// appears no earlier than the moment its taps are accepted.
void EnchantedPathFreeStepUI::SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) {
    if (auto* listener = _enchantedPathFreeButton.get()) listener->SetOnClickListener(availableToClaim);
    if (auto* button = claimButtonObject.get())
        button->setName(availableToClaim ? PathParts::FreeClaim : PathParts::StepClaim);
}

bool EnchantedPathFreeStepUI::AvailableToClaim() const {
    return _enchantedPathFreeButton && _enchantedPathFreeButton->AvailableToClaim();
}

// Adds the cover's shake to the common movement, for steps that StartUnlockAnimations has not
// reached. After a claim at position 4, step 5 has been unlocked and moves quietly, while steps 6
// and 7 shake.
void EnchantedPathFreeStepUI::Move(platform::Vector2 target, float seconds) {
    EnchantedPathStepUIBase::Move(target, seconds);
    if (!_unlocked) PlayAnimation(coveredAnimator.get(), "ShakeCoverObject", 1.0f);
}

// Follows the free step's set-up with two differences: the listener is bound by the offer's tier
// level, not by the step number, and there is no cover to show.
void EnchantedPathIAPStepUI::InitPopup(int32_t stepNumber) {
    stepNumber_ = stepNumber;
    const auto* step = StepModel(stepNumber);
    const bool current = IsCurrent(stepNumber);
    if (auto* listener = _enchantedPathIAPButtonListener.get()) {
        if (step) listener->SetEnchantedPathStepDataModel(step->TieredOffer.TierLevel);
        listener->SetOnClickListener(current && step);
    }
    if (auto* content = rewardsContent.get(); content && step && step->ConsumableData)
        content->SetRewardContent(*step->ConsumableData, stepNumber);
    StepLockState(current);
    if (auto* button = claimButtonObject.get()) button->setName(current ? PathParts::Buy : PathParts::StepBuy);
}

// Paid steps are made without a cover, so opening the padlock is all there is to do.
void EnchantedPathIAPStepUI::StartUnlockAnimations() { UnlockAnimation(); }

void EnchantedPathIAPStepUI::SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) {
    if (auto* listener = _enchantedPathIAPButtonListener.get()) listener->SetOnClickListener(availableToClaim);
    if (auto* button = claimButtonObject.get()) button->setName(availableToClaim ? PathParts::Buy : PathParts::StepBuy);
}

bool EnchantedPathIAPStepUI::AvailableToClaim() const {
    return _enchantedPathIAPButtonListener && _enchantedPathIAPButtonListener->AvailableToClaim();
}

// --- the popup ---------------------------------------------------------------------------------

namespace {

constexpr platform::Vector2 kStepSize{150.0f, 230.0f};
constexpr float kStepFont = 20.0f;

// Makes what both kinds of step share and hands the button's object back through buttonObject. The
// caller adds the listener of its kind to that object, and MakeStep calls InitPopup only after
// that.
template <class View>
View& PathStepParts(platform::GameObject& group, int32_t stepNumber, platform::Vector2 at,
                    const EnchantedPathButtonServices& services, const EnchantedPathRewardServices& rewardServices,
                    platform::GameObject*& buttonObject) {
    auto& object = ui::ScreenPart(group, "EnchantedPathStep_" + std::to_string(stepNumber), at, kStepSize);
    auto& view = object.addComponent<View>();
    view.Construct(services);
    const auto parts = ui::steps::MakeStepViewParts(view, PathParts::StepClaim, PathTick, kStepFont);
    // The type of parts depends on View, so the word template is needed for this to parse as a
    // call of a member template.
    auto& content = parts.rewards->template addComponent<EnchantedPathRewardsContent>();
    content.Construct(rewardServices);
    view.rewardsContent = &content;
    buttonObject = parts.button;
    return view;
}

// Fills the view's animator references, which PathListenerParts copies afterwards. Without a cover
// coveredAnimator stays unset.
void PathLockAndCover(EnchantedPathStepUIBase& view, platform::GameObject& object, bool cover) {
    if (cover) {
        auto& covering = StepPart(object, "Cover", {0.06f, 0.42f}, {0.94f, 0.92f}, PathCover);
        ui::ScreenLabel(covering, "?", 40.0f, palette::Label);
        view.coveredAnimator = &PathAnimated(covering, {"OpenCoverObject", "ShakeCoverObject"});
        // Starts hidden; InitPopup shows it on covered steps that are not current.
        covering.setActive(false);
    }
    auto& lock = StepPart(object, "Padlock", {0.36f, 0.36f}, {0.64f, 0.56f}, PathLock);
    ui::ScreenLabel(lock, "lock", 14.0f, palette::Label);
    view.lockObjectAnimator = &PathAnimated(lock, {"Unlock", EnchantedPathTexts::LockShake});
}

// Must run after PathLockAndCover: it copies the padlock's animator out of the view, and before
// that call there would be none to shake. The animation parent is the padlock's own object, so the
// shake depends on the padlock showing.
void PathListenerParts(EnchantedPathStepButtonState& state, EnchantedPathStepUIBase& view) {
    state.animationTextPosition = &view.gameObject().transform();
    state.lockObjectAnimator = view.lockObjectAnimator;
    if (auto* lock = view.lockObjectAnimator.get()) state.lockObjectAnimationParent = &lock->gameObject();
}

}  // namespace

void EnchantedPathPopupUI::Construct(EnchantedPathViewServices services) {
    services_ = std::move(services);
    // These makers capture this, so the list must not be copied to another popup. The copy
    // constructor leaves it out, and a clone finds its list empty here and fills in makers of its
    // own.
    if (treasurePopupModelList.empty())
        treasurePopupModelList = {
            {EnchantedPathOfferType::Free,
             [this](platform::GameObject& group, int32_t n, platform::Vector2 at) -> EnchantedPathStepUIBase& {
                 return MakeFreeStep(group, n, at);
             }},
            {EnchantedPathOfferType::IAP,
             [this](platform::GameObject& group, int32_t n, platform::Vector2 at) -> EnchantedPathStepUIBase& {
                 return MakeIAPStep(group, n, at);
             }}};
    // The order matters: the row looks its makers up in the dictionary, so the dictionary has to
    // be filled first.
    InitTreasurePopupModelDictionary();
    InitEndlessTreasurePopupUI();
    ControlCloseButtonState();
    // An onEnable that ran before the services arrived returned without connecting. Calling it
    // again here sets the texts and hears claims; it drops the old connection first, so a claim is
    // not heard twice.
    if (isActiveAndEnabled()) onEnable();
}

// Can be run again after the list has changed. Entries without a maker are left out, and of two
// entries for the same type the first one stays, because emplace does not replace.
void EnchantedPathPopupUI::InitTreasurePopupModelDictionary() {
    _treasurePopupModelDictionary.clear();
    for (const auto& model : treasurePopupModelList)
        if (model.PopupObject) _treasurePopupModelDictionary.emplace(model.EnchantedPathStepType, model.PopupObject);
}

// The pointer leads into the dictionary and holds until InitTreasurePopupModelDictionary next
// clears it.
const EnchantedPathPopupUI::StepTemplate* EnchantedPathPopupUI::GetCorrectPopup(EnchantedPathOfferType type) const {
    const auto kind = type == EnchantedPathOfferType::Free ? EnchantedPathOfferType::Free : EnchantedPathOfferType::IAP;
    const auto found = _treasurePopupModelDictionary.find(kind);
    return found == _treasurePopupModelDictionary.end() ? nullptr : &found->second;
}

// The defaults are a static object, so the returned reference stays valid when no timings were
// supplied.
const EnchantedPathShiftAnimationDurationHelper& EnchantedPathPopupUI::Durations() const {
    static const EnchantedPathShiftAnimationDurationHelper defaults;
    return services_.durations ? *services_.durations : defaults;
}

int32_t EnchantedPathPopupUI::CurrentStepProgress() const {
    const auto& controller = services_.buttons.enchantedPathController;
    return controller ? controller->model()->CurrentStepProgress() : 0;
}

// Turns the offer's colours into the platform's type. The list is empty without a controller and
// may be shorter than the row, so MakeStep checks the index before using it.
std::vector<platform::Color> EnchantedPathPopupUI::BgColorsList() const {
    std::vector<platform::Color> colours;
    if (const auto& controller = services_.buttons.enchantedPathController)
        for (const auto& colour : controller->converter()->GetEnchantedPathStepBgColorsList())
            colours.push_back({colour.r, colour.g, colour.b, colour.a});
    return colours;
}

void EnchantedPathPopupUI::onEnable() {
    claimed_.disconnect();
    if (!services_.buttons.offerSystemController) return;
    SetHeaderAndSloganLocalization();
    claimed_ = services_.buttons.offerSystemController->OnOfferClaimedAction.connect([this] { ShiftTreasure(); });
}

// Needs offerSystemController to be set; onEnable checks that before calling. With no active offer
// the texts stay as they were.
void EnchantedPathPopupUI::SetHeaderAndSloganLocalization() {
    const auto& converter = services_.buttons.offerSystemController->GetActiveOfferDataConverter();
    if (!converter) return;
    using Texts = localization::GetTranslationFromLocalizedTexts;
    if (auto* header = headerText.get())
        header->text = Texts::GetLocalizedText(converter->GetOfferLocalizedHeaderKey());
    if (auto* slogan = sloganText.get())
        slogan->text = Texts::GetLocalizedText(converter->GetOfferLocalizedSloganKey());
}

// Shows the button unless the current step asks for it to be hidden, so a missing step or
// controller leaves the popup closable. It runs again at the start of each shift because the
// current step has changed by then.
void EnchantedPathPopupUI::ControlCloseButtonState() {
    const auto& controller = services_.buttons.enchantedPathController;
    const auto* step = controller ? controller->converter()->GetOfferStep(CurrentStepProgress()) : nullptr;
    StepShow(enchantedPathPopupCloseButtonObject, !(step && step->DontShowTheCloseButton));
}

EnchantedPathStepUIBase& EnchantedPathPopupUI::MakeFreeStep(platform::GameObject& group, int32_t stepNumber,
                                                            platform::Vector2 at) {
    platform::GameObject* button = nullptr;
    auto& view =
        PathStepParts<EnchantedPathFreeStepUI>(group, stepNumber, at, services_.buttons, services_.rewards, button);
    PathLockAndCover(view, view.gameObject(), true);
    // The caption is a child of its own: the button's object already draws the button's face.
    ui::steps::StepCaption(*button, "Claim", kStepFont);
    auto& listener = button->addComponent<EnchantedPathFreeButtonListener>();
    // The full name is needed because the listener's own Construct hides the base one. Both calls
    // are wanted: this one passes the audio controller to the base, the next one the path's
    // services.
    listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audioController);
    listener.Construct(services_.buttons);
    PathListenerParts(listener.state, view);
    view._enchantedPathFreeButton = &listener;
    return view;
}

EnchantedPathStepUIBase& EnchantedPathPopupUI::MakeIAPStep(platform::GameObject& group, int32_t stepNumber,
                                                           platform::Vector2 at) {
    platform::GameObject* button = nullptr;
    auto& view =
        PathStepParts<EnchantedPathIAPStepUI>(group, stepNumber, at, services_.buttons, services_.rewards, button);
    PathLockAndCover(view, view.gameObject(), false);
    if (auto* image = button->getComponent<platform::Image>()) image->setColor(PathBuy);
    // Left empty here: the listener writes the price when InitPopup binds the product. The label
    // must therefore be attached to the listener before MakeStep gets that far.
    auto& price = ui::steps::StepCaption(*button, "", kStepFont);
    auto& listener = button->addComponent<EnchantedPathIAPButtonListener>();
    listener.priceText = &price;
    listener.Construct(services_.buttons);
    PathListenerParts(listener.state, view);
    view._enchantedPathIAPButtonListener = &listener;
    return view;
}

// Makes a step with the maker of its type, or logs a warning and returns null when the offer has
// no such step, which is normal near the end of the path. A true grown means the step is still to
// grow in: it starts at scale zero and the shift enlarges it.
EnchantedPathStepUIBase* EnchantedPathPopupUI::MakeStep(int32_t stepNumber, size_t place, size_t colour, bool grown) {
    const auto& controller = services_.buttons.enchantedPathController;
    const auto* step = controller ? controller->converter()->GetOfferStep(stepNumber) : nullptr;
    const auto* make = step ? GetCorrectPopup(step->EnchantedPathStepType) : nullptr;
    if (!make || !StepGroupTransform) {
        platform::Log::warning("EnchantedPathPopupUI | no step " + std::to_string(stepNumber) + " on the path");
        return nullptr;
    }
    const platform::Vector2 at = place < StepTransformList.size() ? StepTransformList[place] : platform::Vector2{};
    auto& made = (*make)(*StepGroupTransform, stepNumber, at);
    // Set before InitPopup, so the popover and its two places are known by the time the reward
    // area is filled.
    if (auto* content = made.rewardsContent.get()) {
        content->chestPopover = chestPopover;
        content->popoverRightTransform = popoverRightTransform;
        content->popoverLeftTransform = popoverLeftTransform;
    }
    const auto colours = BgColorsList();
    if (colour < colours.size()) made.SetBgColor(colours[colour]);
    if (grown) made.gameObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
    made.InitPopup(stepNumber);
    return &made;
}

// Starts the shift for one claim, or counts the claim when a shift is already running. A popup
// whose row has no steps ignores claims.
void EnchantedPathPopupUI::ShiftTreasure() {
    if (stepUIBaseList.empty()) return;
    if (shifting_) {
        // The list is still moving: this claim's shift follows when the running one ends.
        ++pendingShifts_;
        return;
    }
    ControlCloseButtonState();
    shifting_ = true;
    ShiftTreasureRoutine();
}

// FinishShift has to come first: while shifting_ is still set, ShiftTreasure would only count the
// claim again. With two claims waiting, the counter goes from 2 to 1 for the next shift, then to 0
// for the last one.
void EnchantedPathPopupUI::EndShift() {
    FinishShift();
    if (pendingShifts_ > 0) {
        --pendingShifts_;
        ShiftTreasure();
    }
}

// Builds the row from the current position: at 4 it holds steps 4, 5 and 6. Steps the offer lacks
// are not added, so at the end of the path the list has fewer than three entries.
void EnchantedPathThreeLayoutPopupUI::InitEndlessTreasurePopupUI() {
    const int32_t p = CurrentStepProgress();
    stepUIBaseList.clear();
    for (int32_t i = 0; i < 3; ++i)
        if (auto* step = MakeStep(p + i, static_cast<size_t>(i), static_cast<size_t>(i), false))
            stepUIBaseList.emplace_back(step);
}

// Runs after the claim has moved the position. If the row held 4, 5 and 6 and the position is now
// 5, the new step is 5 + 2 = 7. It is made at place index 3, the entry place beyond the three of
// the row, but in colour 2, that of the third place it will move to.
EnchantedPathStepUIBase* EnchantedPathThreeLayoutPopupUI::InstantiateNewStep() {
    return MakeStep(CurrentStepProgress() + 2, 3, 2, true);
}

// The new step is made when the shift asks for it through the callback, not beforehand. EndShift
// has to be the closing callback, since it is what starts the shifts that are waiting.
void EnchantedPathThreeLayoutPopupUI::ShiftTreasureRoutine() {
    ThreeStepShift(
        Durations(), BgColorsList(), [this] { return InstantiateNewStep(); }, [this] { EndShift(); });
}

// --- the catalog and the wiring --------------------------------------------------------------------

namespace {

// Builds the steps into each window of the path popup as it opens.
class EnchantedPathPopupWiring final : public platform::Cloneable<EnchantedPathPopupWiring> {
public:
    EnchantedPathPopupWiring() = default;
    // Copies the base part only. The connection's callback points at the object that made it, so a
    // clone starts without services or connection and builds nothing until its own Construct.
    EnchantedPathPopupWiring(const EnchantedPathPopupWiring& other) : Cloneable(other) {}

    void Construct(EnchantedPathViewServices services) {
        services_ = std::move(services);
        // The signal reports every popup that opens, hence the test of the name; a popup without
        // an object in the scene is passed over.
        opened_ =
            services_.buttons.popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
                auto* window = popup ? popup->ObjectInScene.get() : nullptr;
                if (window && popup->name() == OffersPopupNames::OffersEnchantedPathPopupName) Opened(*window);
            });
    }

protected:
    // The callback holds this, so it must not stay connected once the component is gone.
    void onDestroy() override { opened_.disconnect(); }

private:
    void Opened(platform::GameObject& window) {
        // A window that already has its path UI keeps it, so opening it again does not add a
        // second row.
        if (window.getComponentInChildren<EnchantedPathPopupUI>(true)) return;
        const auto parts =
            ui::steps::BuildStepRowWindow(window, PathParts::Close, PathParts::StepGroup, {3, 170.0f, 520.0f, 500.0f},
                                          services_.buttons.popups, OffersPopupNames::OffersEnchantedPathPopupName);
        auto& panel = *parts.panel;
        auto& ui = panel.addComponent<EnchantedPathThreeLayoutPopupUI>();
        ui.headerText = parts.header;
        ui.sloganText = parts.slogan;
        ui.enchantedPathPopupCloseButtonObject = parts.close;
        ui.StepGroupTransform = parts.group;
        ui.StepTransformList = parts.places;
        // A chest's contents open above the row, on the side away from the chest.
        auto& popover = economy::flights::MakeRewardPopoverTemplate(
            panel, services_.rewards.visuals, static_cast<int>(EnchantedPathRewardsContent::ChestCapacity));
        ui.chestPopover = &popover;
        // The local variable ui does not get in the way of ui::ScreenPart: a name before the
        // double colon is looked up among namespaces and types only.
        ui.popoverRightTransform = &ui::ScreenPart(panel, "PopoverRight", {120.0f, 150.0f}, {1.0f, 1.0f}).transform();
        ui.popoverLeftTransform = &ui::ScreenPart(panel, "PopoverLeft", {-120.0f, 150.0f}, {1.0f, 1.0f}).transform();
        // Has to come last, because it builds the row at once from the group, places and popover
        // set above.
        ui.Construct(services_);
    }

    EnchantedPathViewServices services_;
    platform::Connection opened_;
};

}  // namespace

// The template goes into the catalog in any case. Without a popup stack or a path controller no
// wiring is added, and the popup then opens without steps.
void AddEnchantedPathPopup(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                           const EnchantedPathViewServices& services) {
    catalog.Add(
        ui::steps::MakeStepRowPopupTemplate(OffersPopupNames::OffersEnchantedPathPopupName, PathParts::Close, 560.0f));
    if (!services.buttons.popups || !services.buttons.enchantedPathController) return;
    EnchantedPathViewServices wired = services;
    // The flights end when this popup closes on this stack.
    wired.rewards.popups = services.buttons.popups;
    // Handed on to each reward area, which takes from it the name of the popup whose closing ends
    // the flights.
    wired.rewards.enchantedPathController = services.buttons.enchantedPathController;
    host.addComponent<EnchantedPathPopupWiring>().Construct(std::move(wired));
}

std::shared_ptr<const EnchantedPathChestHelper> ShippedEnchantedPathChests() {
    auto chests = std::make_shared<EnchantedPathChestHelper>();
    for (const char* name : {"EnchantedPath_Chest_1", "EnchantedPath_Chest_2", "EnchantedPath_Chest_3"})
        chests->defaultEndlessTreasureChestList.push_back(platform::Sprite{name});
    return chests;
}

void AddEnchantedPathMapViews(platform::DiContainer& project, platform::DiContainer& sceneContainer,
                              platform::GameObject& host) {
    const auto controller = project.tryResolve<EnchantedPathController>();
    const auto system = project.tryResolve<OfferSystemController>();
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    // These four are required. The services resolved further down may be null and are passed on as
    // they are.
    if (!controller || !system || !popups || !catalog) return;
    EnchantedPathViewServices services;
    services.buttons.offerSystemController = system;
    services.buttons.enchantedPathController = controller;
    services.buttons.playerData = project.tryResolve<data::PlayerData>();
    services.buttons.audioController = project.tryResolve<audio::AudioController>();
    services.buttons.connection = project.tryResolve<utilities::connectivity::INetworkConnectionChecker>();
    services.buttons.store = project.tryResolve<store::IAPStore>();
    services.buttons.popups = popups;
    // Floating texts are placed on the popup layer, so without one the provider stays unset.
    if (auto* layer = popups->PopupParent()) {
        auto settings = std::make_shared<ui::texts::FloatingTextSettings>();
        std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("EnchantedPathFlyText");
        ui::PlaceScreenPart(*label, {0.0f, -40.0f}, {420.0f, 60.0f});
        ui::ScreenLabel(*label, "", 24.0f, palette::TitleInk);
        label->addComponent<ui::texts::FloatingTextUI>();
        settings->text = label;
        settings->moveDistance = 60.0f;
        services.buttons.floatingTextProvider =
            std::make_shared<ui::texts::FloatingTextProvider>(settings, *layer, project);
    }
    services.durations = std::make_shared<EnchantedPathShiftAnimationDurationHelper>();
    // Without these assets the visuals and the flight controller both stay unset.
    if (const auto flights = project.tryResolve<economy::flights::InOutAssets>()) {
        services.rewards.visuals = flights->Visuals();
        services.rewards.floatInOutController = flights->Float();
    }
    services.rewards.references = sceneContainer.tryResolve<economy::flights::InOutControllerReferences>();
    services.rewards.popovers = sceneContainer.tryResolve<ui::popovers::PopoverProvider>();
    // Resolved by its own id, so it is a separate binding from the PlayerData given to the buttons
    // above.
    services.rewards.uiPlayerData = project.tryResolve<data::PlayerData>(data::PlayerData::UIPlayerDataId);
    services.rewards.chests = ShippedEnchantedPathChests();
    // The reward services' popup stack and path controller are still unset here;
    // AddEnchantedPathPopup fills them in from the button services.
    AddEnchantedPathPopup(*catalog, host, services);
}

}  // namespace ombrix::offers
