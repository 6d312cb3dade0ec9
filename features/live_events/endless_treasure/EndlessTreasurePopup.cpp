/*
 * Builds the chain popup's row of steps and moves it along when a step is claimed. The wiring at
 * the end waits for a chain window to open, adds the layout's popup component and constructs it,
 * which makes one view per place from the template of the step's type. Each view reads its step
 * from the rules by order number, and its button listener holds whether it can be claimed. When
 * the rules report a claim, the front view plays its claim and goes, a new view joins at the end,
 * and the rest slide up while the next one unlocks. By then the rules must already count the
 * following step as current, because the new view's order is worked out from it.
 */
#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "economy/flights/RewardPopoverTemplate.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/steps/StepViewBase.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;
using TreasurePopupParts = EndlessTreasurePopupNames;
using ui::steps::StepShow;

constexpr platform::Color TreasureLock{0.25f, 0.22f, 0.3f, 0.92f};
constexpr platform::Color TreasureCover{0.45f, 0.3f, 0.2f, 0.95f};
constexpr platform::Color TreasureIcon{0.98f, 0.93f, 0.78f, 1.0f};
constexpr platform::Color TreasureChest{0.7f, 0.45f, 0.2f, 1.0f};
constexpr platform::Color TreasureBuy{0.85f, 0.35f, 0.55f, 1.0f};
constexpr platform::Color TreasureWait{0.55f, 0.55f, 0.6f, 1.0f};
constexpr platform::Color TreasureTick{0.2f, 0.75f, 0.35f, 1.0f};

std::string TreasureText(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

// --- rewards -----------------------------------------------------------------------------------

void EndlessTreasureRewardsContent::Construct(const EndlessTreasureViewServices& services) {
    // Works on a copy of the rewards' services, so the gaps filled in below do not change what the
    // other views are given.
    auto rewards = services.rewards;
    if (!rewards.popups) rewards.popups = services.buttons.popups;
    // The popup's name is asked for when it is needed, not now, and the captured pointer keeps the
    // rules alive until then. A name source already set in the services is kept.
    if (!rewards.closingPopupName && services.buttons.systemController)
        rewards.closingPopupName = [rules = services.buttons.systemController] {
            return rules->GetCurrentEndlessPopupName();
        };
    economy::flights::RewardStepLook look;
    look.iconName = "EndlessTreasureRewardIcon";
    look.chestName = "EndlessTreasureChest";
    look.icon = TreasureIcon;
    look.chest = TreasureChest;
    look.noFlightLog = NoFlightLog;
    RewardStepContent::Construct(std::move(rewards), look);
}

// --- step views --------------------------------------------------------------------------------

void EndlessTreasureStepUIBase::Construct(EndlessTreasureViewServices services) {
    services_ = std::move(services);
    SetSounds(services_.buttons.audio, EndlessTreasureTexts::SoundBank);
}

// Without clips in the services all views share one set of defaults; being static, the set
// outlives the reference returned here.
const EndlessTreasureLockAndCoverClips& EndlessTreasureStepUIBase::Clips() const {
    static const EndlessTreasureLockAndCoverClips defaults;
    return services_.clips ? *services_.clips : defaults;
}

void EndlessTreasureStepUIBase::UnlockAnimation() {
    // The sound comes before the padlock check, so a view without a padlock is still heard
    // unlocking.
    PlaySound(EndlessTreasureTexts::PadlockUnlock);
    auto* lock = lockObjectAnimator.get();
    if (!lock) return;
    PlayAnimation(lock, "Unlock", 1.0f);
    // The padlock opens and fades on its clip, then goes.
    if (!lock->gameObject().activeInHierarchy()) return;
    // The callback runs after the clip, when the view may already be gone, so it holds a reference
    // that can turn empty instead of a plain pointer.
    platform::Ref<platform::GameObject> part(&lock->gameObject());
    tweens_.After(Clips().unlock, [part] { StepShow(part, false); });
}

// A view built without a cover, such as a purchase step, leaves here at once. Otherwise the cover
// is hidden only when its clip has had time to run; hiding it straight away would cut the
// animation off.
void EndlessTreasureStepUIBase::OpenCover() {
    auto* cover = coveredAnimator.get();
    if (!cover) return;
    PlayAnimation(cover, "OpenCoverObject", 1.0f);
    if (!cover->gameObject().activeInHierarchy()) return;
    platform::Ref<platform::GameObject> part(&cover->gameObject());
    tweens_.After(Clips().openCover, [part] { StepShow(part, false); });
}

void EndlessTreasureStepUIBase::PlayCoverObjectOpenSound() const {
    const auto& rules = *services_.buttons.systemController;
    // Three columns get the blind's sound, and every other layout gets the leaves.
    PlaySound(rules.Chain().GetLayoutType() == 3 ? "x3Blind" : "x6LeavesScatter");
}

void EndlessTreasureStepUIBase::StartClaimAnimations(std::function<void()> done) {
    // The end of the claim depends on TickSeconds alone: a view that has no rewards content, or
    // whose rewards do not fly now, still calls done after the same time, so the shift waiting on
    // it goes ahead.
    ShrinkClaimButtonIntoTick();
    // The rewards fly from their places at once, in slot order; the tick's moment closes the claim.
    if (FliesRewardsAtClaim())
        if (auto* content = rewardsContent.get()) content->RewardContentClaimAnimation();
    tweens_.After(TickSeconds, std::move(done));
}

// Sets the view up for one step, either as the current one, with its button on and the padlock
// state to match, or as a later one that waits. It needs the listener and the rewards content in
// place, and runs as the last act of MakeStep.
void EndlessTreasureFreeStepUI::InitPopup(int32_t stepOrder) {
    stepOrder_ = stepOrder;
    const auto& rules = *services_.buttons.systemController;
    const auto& step = rules.Chain().GetStepViaStepsOrder(stepOrder);
    const bool current = stepOrder == rules.Model().CurrentStepProgress();
    if (auto* listener = endlessTreasureButtonListener.get()) {
        listener->SetEndlessTreasureStepDataModel(step);
        listener->SetOnClickListener(current);
    }
    if (auto* content = rewardsContent.get()) content->SetRewardContent(step.ConsumableDataRewards, stepOrder);
    StepLockState(current);
    // The cover is built hidden, so the current step needs no call to stay uncovered.
    if (!current) ShowCover(step.IsItCovered);
    // The button's name tells whether a free claim can be made right now; it is changed again when
    // the step becomes claimable after a shift.
    if (auto* button = claimButtonObject.get())
        button->setName(current ? TreasurePopupParts::FreeClaim : TreasurePopupParts::StepClaim);
}

// Plays the change from waiting to current. The button is not switched on here; that is left to
// SetButtonListenerStateAfterShiftAnimation, so a tap during the animations does not claim.
void EndlessTreasureFreeStepUI::StartUnlockAnimations() {
    // Move checks this flag, so a later move does not start the shake on a cover that is opening.
    unlocked = true;
    UnlockAnimation();
    OpenCover();
    PlayCoverObjectOpenSound();
}

void EndlessTreasureFreeStepUI::SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) {
    if (auto* listener = endlessTreasureButtonListener.get()) listener->SetOnClickListener(availableToClaim);
    if (auto* button = claimButtonObject.get())
        button->setName(availableToClaim ? TreasurePopupParts::FreeClaim : TreasurePopupParts::StepClaim);
}

// A view with no listener counts as not claimable.
bool EndlessTreasureFreeStepUI::AvailableToClaim() const {
    return endlessTreasureButtonListener && endlessTreasureButtonListener->AvailableToClaim();
}

void EndlessTreasureFreeStepUI::Move(platform::Vector2 target, float seconds) {
    EndlessTreasureStepUIBase::Move(target, seconds);
    // A step still waiting shakes its cover as it slides. In the six-step shift the front view
    // moves first and unlocks one wait later, so it shakes once before its cover opens.
    if (!unlocked) PlayAnimation(coveredAnimator.get(), "ShakeCoverObject", 1.0f);
}

// Follows the free step's setup without the cover and the renamed button, since a purchase step is
// built without a cover.
void EndlessTreasureIAPStepUI::InitPopup(int32_t stepOrder) {
    stepOrder_ = stepOrder;
    const auto& rules = *services_.buttons.systemController;
    const auto& step = rules.Chain().GetStepViaStepsOrder(stepOrder);
    const bool current = stepOrder == rules.Model().CurrentStepProgress();
    if (auto* listener = endlessTreasureButtonListener.get()) {
        listener->SetEndlessTreasureStepDataModel(step);
        listener->SetOnClickListener(current);
    }
    if (auto* content = rewardsContent.get()) content->SetRewardContent(step.ConsumableDataRewards, stepOrder);
    StepLockState(current);
}

// Opens the padlock alone, as there is no cover to roll up and no cover sound to go with it.
void EndlessTreasureIAPStepUI::StartUnlockAnimations() { UnlockAnimation(); }

void EndlessTreasureIAPStepUI::SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) {
    if (auto* listener = endlessTreasureButtonListener.get()) listener->SetOnClickListener(availableToClaim);
}

bool EndlessTreasureIAPStepUI::AvailableToClaim() const {
    return endlessTreasureButtonListener && endlessTreasureButtonListener->AvailableToClaim();
}

void EndlessTreasureRewardedStepUI::onEnable() {
    // Cut first, because InitPopup calls this as well as the scene; two live connections would run
    // OpenWatchPopup twice for one finished timer.
    finished_.disconnect();
    if (!services_.buttons.systemController) return;
    finished_ = services_.buttons.systemController->OnEndlessTreasureRewardedDurationTimerFinishedAction.connect(
        [this] { OpenWatchPopup(); });
}

void EndlessTreasureRewardedStepUI::InitPopup(int32_t stepOrder) {
    stepOrder_ = stepOrder;
    // The view is added to its object before Construct gives it the rules, so an earlier enable
    // could have found none and left without connecting. Calling it again here makes sure the view
    // hears the timer finish.
    onEnable();
    const auto& rules = *services_.buttons.systemController;
    const auto& step = rules.Chain().GetStepViaStepsOrder(stepOrder);
    const bool current = stepOrder == rules.Model().CurrentStepProgress();
    if (auto* listener = endlessTreasureButtonListener.get()) {
        listener->SetEndlessTreasureStepDataModel(step);
        listener->SetOnClickListener(current);
    }
    if (auto* content = rewardsContent.get()) content->SetRewardContent(step.ConsumableDataRewards, stepOrder);
    // Settles which of the ready and waiting looks the button wears; built, both are hidden.
    ControlBeforeItBeginsDuration(step, stepOrder);
    StepLockState(current);
    if (current) {
        ShowCover(false);
        StepLockState(true);
        StepShow(watchIcon, true);
    } else {
        ShowCover(step.IsItCovered);
    }
}

// Chooses between the grey waiting look and the ready look. For the current step the rules'
// remaining wait decides, and the timer runs. For a later step the full wait stands still as text:
// 59 seconds shows as "00:59", 3661 as "01:01:01". A step with no wait, or whose wait has run out,
// falls through to the ready look.
void EndlessTreasureRewardedStepUI::ControlBeforeItBeginsDuration(const EndlessTreasureStepDataModel& currentStep,
                                                                  int32_t stepProgress) {
    auto& rules = *services_.buttons.systemController;
    const bool current = stepProgress == rules.Model().CurrentStepProgress();
    if (current) {
        // The wait is set before it is read, so the check below judges this step's wait and not
        // one left from before.
        rules.ControlAndSetRewardedUnixTime(currentStep.BeforeItBeginsDuration);
        if (rules.GetRewardedEndlessTreasureDuration() >= 1) {
            // The timer sits on the grey button's object, so that object has to be shown for the
            // enabled timer to count.
            StepShow(greyVideoRewardButton, true);
            StepShow(videoRewardButton, false);
            if (auto* timer = rewardedEndlessTreasureTimer.get()) timer->setEnabled(true);
            return;
        }
    } else if (currentStep.BeforeItBeginsDuration >= 1) {
        StepShow(greyVideoRewardButton, true);
        StepShow(videoRewardButton, false);
        if (auto* text = timerText.get())
            text->text = EndlessTreasureExtensions::GetFormattedTimerStringWithDays(currentStep.BeforeItBeginsDuration);
        return;
    }
    // Both looks are set in each branch, since the same view can go from waiting to ready when
    // this runs again at its unlock.
    StepShow(greyVideoRewardButton, false);
    StepShow(videoRewardButton, true);
}

void EndlessTreasureRewardedStepUI::OpenWatchPopup() {
    // A button that already shows its ready look has nothing to change, so a repeated finish event
    // does no more work.
    if (videoRewardButton && videoRewardButton->activeInHierarchy()) return;
    // The count is over, so the timer is stopped as well as hidden; it would otherwise start again
    // if its object were shown later.
    if (auto* timer = rewardedEndlessTreasureTimer.get()) timer->setEnabled(false);
    StepShow(greyVideoRewardButton, false);
    StepShow(videoRewardButton, true);
    StepLockState(true);
    StepShow(watchIcon, true);
}

void EndlessTreasureRewardedStepUI::StartUnlockAnimations() {
    unlocked = true;
    // While the step was waiting its wait was only shown as text. Now that its order equals the
    // current progress, the same call takes the other branch, and the wait starts to run from the
    // unlock.
    ControlBeforeItBeginsDuration(services_.buttons.systemController->Chain().GetStepViaStepsOrder(stepOrder_),
                                  stepOrder_);
    UnlockAnimation();
    OpenCover();
    PlayCoverObjectOpenSound();
    StepShow(watchIcon, true);
}

void EndlessTreasureRewardedStepUI::SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) {
    if (auto* listener = endlessTreasureButtonListener.get()) listener->SetOnClickListener(availableToClaim);
}

bool EndlessTreasureRewardedStepUI::AvailableToClaim() const {
    return endlessTreasureButtonListener && endlessTreasureButtonListener->AvailableToClaim();
}

void EndlessTreasureRewardedStepUI::Move(platform::Vector2 target, float seconds) {
    EndlessTreasureStepUIBase::Move(target, seconds);
    if (!unlocked) PlayAnimation(coveredAnimator.get(), "ShakeCoverObject", 1.0f);
}

// --- the popup ---------------------------------------------------------------------------------

namespace {

struct TreasureStepLook {
    platform::Vector2 size;
    float font;
};

TreasureStepLook TreasureLookOf(int32_t layout) {
    // Six steps share the window's width, so they get smaller cells and type; any layout other
    // than 3 takes that look.
    return layout == 3 ? TreasureStepLook{{150.0f, 230.0f}, 20.0f} : TreasureStepLook{{112.0f, 200.0f}, 16.0f};
}

// How a part looks at `k` (0 to 1) through one of its clips.
using TreasurePose = std::function<void(platform::GameObject&, platform::Image*, float)>;

// One clip of a part: the trigger that starts it, its length in seconds, and the pose that draws
// it.
struct TreasureClipSpec {
    const char* trigger;
    float length;
    TreasurePose pose;
};

// The part's animator: each trigger plays its clip on the part. The clip's sampler holds the
// part's image, so a playing clip looks nothing up.
platform::Animator& TreasureAnimated(platform::GameObject& part, std::initializer_list<TreasureClipSpec> clips) {
    auto& player = part.addComponent<platform::Animation>();
    auto& animator = part.addComponent<platform::Animator>();
    // The part's image must be added before this call to be found. It may also be absent, so a
    // pose has to accept a null image.
    const platform::Ref<platform::Image> image(part.getComponent<platform::Image>());
    for (const auto& spec : clips) {
        // The sampler divides by the length, so a zero or negative one is raised to 0.01.
        const float length = std::max(spec.length, 0.01f);
        auto clip = std::make_shared<platform::AnimationClip>(spec.trigger, length, platform::WrapMode::Once);
        // The pose is copied into the sampler, because the specs live in a temporary list that is
        // gone once the caller's statement ends. Time becomes progress here: 0.15 seconds into a
        // clip of 0.3 gives k = 0.5, and a time past the end stays at 1.
        clip->sampler = [pose = spec.pose, image, length](platform::GameObject* target, float t) {
            if (target) pose(*target, image.get(), std::clamp(t / length, 0.0f, 1.0f));
        };
        player.addClip(clip, clip->name);
        // The trigger's text is also the clip's name, so triggers on one part must differ from
        // each other.
        animator.addTrigger(spec.trigger, clip->name);
    }
    return animator;
}

// Changes the alpha alone and keeps the rest of the colour; a part without an image is passed
// over.
void TreasureAlpha(platform::Image* image, float alpha) {
    if (!image) return;
    auto colour = image->color();
    colour.a = alpha;
    image->setColor(colour);
}

// A wobble about the screen axis that dies away: `degrees` at most, `turns` swings.
void TreasureWobble(platform::GameObject& part, float k, float degrees, float turns) {
    constexpr float Pi = 3.14159265f;
    // With 6 degrees and 3 turns, k = 1/12 is the first peak: the sine is 1 and the fading factor
    // 11/12, so the part leans 5.5 degrees. At k = 1 the factor is 0 and the part stands straight
    // again.
    part.transform().setLocalEulerAngles({0.0f, 0.0f, degrees * std::sin(k * turns * 2.0f * Pi) * (1.0f - k)});
}

// The parts every step view has; the kind's own parts are added by the caller.

template <class View>
View& TreasureStepParts(platform::GameObject& group, int32_t order, platform::Vector2 at, int32_t layout,
                        const EndlessTreasureViewServices& services, const EndlessTreasureChestPopover& popover,
                        platform::GameObject*& buttonObject) {
    // Makes the view, its common parts and its rewards content, but does not fill them; the step's
    // data comes later through InitPopup, when the caller has added the listener.
    const auto look = TreasureLookOf(layout);
    auto& object = ui::ScreenPart(group, "EndlessTreasureStep_" + std::to_string(order), at, look.size);
    auto& view = object.addComponent<View>();
    view.Construct(services);
    const auto parts = ui::steps::MakeStepViewParts(view, TreasurePopupParts::StepClaim, TreasureTick, look.font);
    auto& content = parts.rewards->template addComponent<EndlessTreasureRewardsContent>();
    content.Construct(services);
    // The popover and its two anchors belong to the popup's panel and are shared by all the steps
    // in the row.
    content.chestPopover = popover.chestPopover;
    content.popoverRightTransform = popover.right;
    content.popoverLeftTransform = popover.left;
    view.rewardsContent = &content;
    // Handed back through the reference so that the caller can put the kind's own caption, looks
    // and listener on it.
    buttonObject = parts.button;
    return view;
}

// Adds the padlock and, if asked, the cover, each with an animator whose triggers the view plays
// by name. Without a cover the view's coveredAnimator stays empty.
void TreasureLockAndCover(EndlessTreasureStepUIBase& view, platform::GameObject& object, bool cover,
                          const EndlessTreasureLockAndCoverClips& clips) {
    if (cover) {
        auto& covering = ui::steps::StepPart(object, "Cover", {0.06f, 0.42f}, {0.94f, 0.92f}, TreasureCover);
        if (auto* image = covering.getComponent<platform::Image>()) {
            image->sprite = platform::Sprite{"EndlessTreasure_Cover"};
            // White lets the sprite show in its own colours in place of the flat colour the part
            // was made with.
            image->setColor(platform::Color::white());
        }
        view.coveredAnimator = &TreasureAnimated(
            covering,
            {{"OpenCoverObject", clips.openCover,
              [](platform::GameObject& part, platform::Image* image, float k) {
                  // The cover rolls up like a blind and fades.
                  part.transform().setLocalScale({1.0f, 1.0f - k, 1.0f});
                  TreasureAlpha(image, 1.0f - k);
              }},
             {"ShakeCoverObject", clips.shakeCover,
              [](platform::GameObject& part, platform::Image*, float k) { TreasureWobble(part, k, 6.0f, 3.0f); }}});
        // Hidden as built; ShowCover brings it out for a later step whose data says it is covered.
        covering.setActive(false);
    }
    auto& lock = ui::steps::StepPart(object, "Padlock", {0.36f, 0.36f}, {0.64f, 0.56f}, TreasureLock);
    if (auto* image = lock.getComponent<platform::Image>()) {
        image->sprite = platform::Sprite{"EndlessTreasure_Padlock"};
        image->setColor(platform::Color::white());
    }
    view.lockObjectAnimator = &TreasureAnimated(
        lock, {{"Unlock", clips.unlock,
                [](platform::GameObject& part, platform::Image* image, float k) {
                    // The padlock springs open: it swells and fades.
                    const float grow = 1.0f + 0.35f * k;
                    // Halfway through, the padlock stands at 1.175 times its size and half faded;
                    // at the end it is 1.35 times as large and invisible, which is when
                    // UnlockAnimation hides it.
                    part.transform().setLocalScale({grow, grow, 1.0f});
                    TreasureAlpha(image, 1.0f - k);
                }},
               {EndlessTreasureTexts::LockShake, clips.lockShake,
                [](platform::GameObject& part, platform::Image*, float k) { TreasureWobble(part, k, 15.0f, 2.0f); }}});
}

// Tells the listener where the view and its padlock are. It copies the view's padlock animator, so
// TreasureLockAndCover has to run first.
template <class Listener>
void TreasureListenerParts(Listener& listener, EndlessTreasureStepUIBase& view) {
    listener.state.animationTextPosition = &view.gameObject().transform();
    listener.state.lockObjectAnimator = view.lockObjectAnimator;
    if (auto* lock = view.lockObjectAnimator.get()) listener.state.lockObjectAnimationParent = &lock->gameObject();
}

}  // namespace

void EndlessTreasurePopupUIBase::Construct(EndlessTreasureViewServices services) {
    services_ = std::move(services);
    // Templates that were set before Construct are kept; the three built-in kinds fill in only an
    // empty list.
    if (treasurePopupModelList.empty()) {
        using Type = EndlessTreasureStepType;
        // Wraps a maker method as a template. It captures this popup, so the templates must not be
        // used after the popup is gone.
        const auto kind = [this](EndlessTreasureStepUIBase& (EndlessTreasurePopupUIBase::*make)(
                              platform::GameObject&, int32_t, platform::Vector2)) -> StepTemplate {
            return [this, make](platform::GameObject& group, int32_t order,
                                platform::Vector2 at) -> EndlessTreasureStepUIBase& {
                return (this->*make)(group, order, at);
            };
        };
        treasurePopupModelList = {{Type::Free, kind(&EndlessTreasurePopupUIBase::MakeFreeStep)},
                                  {Type::Rewarded, kind(&EndlessTreasurePopupUIBase::MakeRewardedStep)},
                                  {Type::IAP, kind(&EndlessTreasurePopupUIBase::MakeIAPStep)}};
    }
    // The order matters: the dictionary has to be filled before the row is made from it.
    InitTreasurePopupModelDictionary();
    InitEndlessTreasurePopupUI();
    ControlCloseButtonState();
    // An enable before this point found no rules and left early, so it is repeated now to connect
    // the claim event and set the texts. A popup that is not active yet does this when it is
    // enabled.
    if (isActiveAndEnabled()) onEnable();
}

void EndlessTreasurePopupUIBase::InitTreasurePopupModelDictionary() {
    _treasurePopupModelDictionary.clear();
    // Entries without a template are skipped, and of two entries for one type the first wins,
    // since emplace does not replace.
    for (const auto& model : treasurePopupModelList)
        if (model.PopupObject) _treasurePopupModelDictionary.emplace(model.EndlessTreasureStepType, model.PopupObject);
}

const EndlessTreasurePopupUIBase::StepTemplate* EndlessTreasurePopupUIBase::GetCorrectPopup(
    EndlessTreasureStepType type) const {
    // Any type other than free or rewarded uses the purchase template. The pointer returned leads
    // into the dictionary and holds until the dictionary is next rebuilt.
    const auto kind = type == EndlessTreasureStepType::Free || type == EndlessTreasureStepType::Rewarded
                          ? type
                          : EndlessTreasureStepType::IAP;
    const auto found = _treasurePopupModelDictionary.find(kind);
    return found == _treasurePopupModelDictionary.end() ? nullptr : &found->second;
}

const EndlessTreasureShiftAnimationDurationHelper& EndlessTreasurePopupUIBase::Durations() const {
    // Like the clips, the defaults are one static set shared by all the popups whose services
    // bring no durations.
    static const EndlessTreasureShiftAnimationDurationHelper defaults;
    return services_.durations ? *services_.durations : defaults;
}

const EndlessTreasureLockAndCoverClips& EndlessTreasurePopupUIBase::Clips() const {
    static const EndlessTreasureLockAndCoverClips defaults;
    return services_.clips ? *services_.clips : defaults;
}

std::vector<platform::Color> EndlessTreasurePopupUIBase::BgColorsList() const {
    return services_.buttons.systemController->Chain().GetActiveEndlessTreasureStepBgColorsList();
}

void EndlessTreasurePopupUIBase::onEnable() {
    // Construct may call this after the scene already has; dropping the old connection keeps one
    // claim from starting two shifts.
    claimed_.disconnect();
    if (!services_.buttons.systemController) return;
    claimed_ =
        services_.buttons.systemController->AfterEndlessTreasureStepClaimedAction.connect([this] { ShiftTreasure(); });
    SetHeaderAndSloganLocalization();
}

void EndlessTreasurePopupUIBase::SetHeaderAndSloganLocalization() {
    const auto& chain = services_.buttons.systemController->Chain();
    if (auto* header = headerText.get()) header->text = TreasureText(chain.GetHeaderLocalizationKey());
    if (auto* slogan = sloganText.get()) slogan->text = TreasureText(chain.GetSloganLocalizationKey());
}

void EndlessTreasurePopupUIBase::ControlCloseButtonState() {
    // The chain decides per step, so this is asked for the step that is current now: once when the
    // popup is built and again at the start of each shift.
    const auto& rules = *services_.buttons.systemController;
    StepShow(endlessTreasurePopupCloseButtonObject,
             !rules.Chain().DontShowTheCloseButton(rules.Model().CurrentStepProgress()));
}

EndlessTreasureStepUIBase& EndlessTreasurePopupUIBase::MakeFreeStep(platform::GameObject& group, int32_t order,
                                                                    platform::Vector2 at) {
    const int32_t layout = services_.buttons.systemController->Chain().GetLayoutType();
    platform::GameObject* button = nullptr;
    auto& view =
        TreasureStepParts<EndlessTreasureFreeStepUI>(group, order, at, layout, services_, chestPopover, button);
    // Has to come before TreasureListenerParts, which hands this padlock to the listener.
    TreasureLockAndCover(view, view.gameObject(), true, Clips());
    ui::steps::StepCaption(*button, "Claim", TreasureLookOf(layout).font);
    auto& listener = button->addComponent<FreeTreasureButtonListener>();
    // Two different setups: the qualified call gives the common button base its audio, and the
    // plain one below gives the listener the treasure's services.
    listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audio);
    listener.Construct(services_.buttons);
    TreasureListenerParts(listener, view);
    view.endlessTreasureButtonListener = &listener;
    return view;
}

EndlessTreasureStepUIBase& EndlessTreasurePopupUIBase::MakeRewardedStep(platform::GameObject& group, int32_t order,
                                                                        platform::Vector2 at) {
    const int32_t layout = services_.buttons.systemController->Chain().GetLayoutType();
    platform::GameObject* button = nullptr;
    auto& view =
        TreasureStepParts<EndlessTreasureRewardedStepUI>(group, order, at, layout, services_, chestPopover, button);
    TreasureLockAndCover(view, view.gameObject(), true, Clips());
    const float font = TreasureLookOf(layout).font;
    // Under the ready and waiting looks, which cover it once the ad's state is known.
    ui::steps::StepCaption(*button, "Watch", font);
    auto& ready = ui::steps::StepPart(*button, "WatchReady", {0.0f, 0.0f}, {1.0f, 1.0f}, palette::Action);
    ui::steps::StepCaption(ready, "Watch", font);
    ready.setActive(false);
    auto& grey = ui::steps::StepPart(*button, "WatchWaiting", {0.0f, 0.0f}, {1.0f, 1.0f}, TreasureWait);
    auto& greyText = ui::steps::StepCaption(grey, "", font);
    grey.setActive(false);
    auto& timer = grey.addComponent<RewardedEndlessTreasureTimer>();
    // The timer and the view write to the same text: the view puts a later step's fixed wait
    // there, and the timer overwrites it with the running count once the step is current.
    timer._timerText = &greyText;
    timer.Construct(services_.buttons.systemController);
    // Kept off until ControlBeforeItBeginsDuration finds a wait of at least one second on the
    // current step.
    timer.setEnabled(false);
    auto& icon = ui::steps::StepPart(view.gameObject(), "WatchIcon", {0.78f, 0.82f}, {0.98f, 0.98f}, palette::Action);
    icon.setActive(false);
    view.videoRewardButton = &ready;
    view.greyVideoRewardButton = &grey;
    view.timerText = &greyText;
    view.rewardedEndlessTreasureTimer = &timer;
    view.watchIcon = &icon;
    // Unlike the other two kinds, this listener sits on the view's own object and not on the
    // button, so it is told which buttons to use before its Construct.
    auto& listener = view.gameObject().addComponent<RewardedTreasureButtonListener>();
    listener.claimButton = view.claimButton;
    listener.readyButton = &ready;
    listener.Construct(services_.buttons);
    TreasureListenerParts(listener, view);
    view.endlessTreasureButtonListener = &listener;
    return view;
}

EndlessTreasureStepUIBase& EndlessTreasurePopupUIBase::MakeIAPStep(platform::GameObject& group, int32_t order,
                                                                   platform::Vector2 at) {
    const int32_t layout = services_.buttons.systemController->Chain().GetLayoutType();
    platform::GameObject* button = nullptr;
    auto& view = TreasureStepParts<EndlessTreasureIAPStepUI>(group, order, at, layout, services_, chestPopover, button);
    // No cover is made for a purchase step, so its contents can be seen while it waits.
    TreasureLockAndCover(view, view.gameObject(), false, Clips());
    if (auto* image = button->getComponent<platform::Image>()) image->setColor(TreasureBuy);
    // The caption starts empty and is handed to the listener before Construct, as the price is the
    // listener's to fill in.
    auto& price = ui::steps::StepCaption(*button, "", TreasureLookOf(layout).font);
    auto& listener = button->addComponent<IAPTreasureButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audio);
    listener.priceText = &price;
    listener.Construct(services_.buttons);
    TreasureListenerParts(listener, view);
    view.endlessTreasureButtonListener = &listener;
    return view;
}

// Makes the view for step number order. Place is an index into the row's positions and colour one
// into the chain's backgrounds; they differ for a new step, which starts one place beyond the row.
// A null return means that the type has no template or the row has no group to sit in.
EndlessTreasureStepUIBase* EndlessTreasurePopupUIBase::MakeStep(int32_t order, size_t place, size_t colour,
                                                                bool grown) {
    const auto& rules = *services_.buttons.systemController;
    const auto* make = GetCorrectPopup(rules.Chain().GetEndlessTreasureStepType(order));
    if (!make || !StepGroupTransform) {
        platform::Log::warning("EndlessTreasurePopupUI | no template for step " + std::to_string(order));
        return nullptr;
    }
    // A place past the end of the list falls back to the zero position instead of reading out of
    // range.
    const platform::Vector2 at = place < StepTransformList.size() ? StepTransformList[place] : platform::Vector2{};
    auto& made = (*make)(*StepGroupTransform, order, at);
    const auto colours = BgColorsList();
    // A chain with fewer colours than steps leaves the remaining backgrounds as they were built.
    if (colour < colours.size()) made.SetBgColor(colours[colour]);
    // A step that joins during a shift starts at no size, so that the shift can scale it up into
    // view.
    if (grown) made.gameObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
    made.InitPopup(order);
    return &made;
}

void EndlessTreasurePopupUIBase::InitEndlessTreasurePopupUI() {
    // With the current step at 4 and a layout of 3, the row holds steps 4, 5 and 6 at places 0, 1
    // and 2, each with the colour of its place. Claimed steps are not shown.
    const int32_t p = services_.buttons.systemController->Model().CurrentStepProgress();
    const int32_t count = services_.buttons.systemController->Chain().GetLayoutType();
    stepUIBaseList.clear();
    for (int32_t i = 0; i < count; ++i)
        if (auto* step = MakeStep(p + i, static_cast<size_t>(i), static_cast<size_t>(i), false))
            stepUIBaseList.emplace_back(step);
}

void EndlessTreasurePopupUIBase::ShiftTreasure() {
    // Without a step in the row there is nothing to claim or move, and the routines below rely on
    // a front element.
    if (stepUIBaseList.empty()) return;
    ControlCloseButtonState();
    // Set before the routine starts, because the routine can reach EndShift before it returns.
    shifting_ = true;
    ShiftTreasureRoutine();
}

EndlessTreasureStepUIBase* EndlessTreasureSixLayoutPopupUI::InstantiateNewStep() {
    // If the row held steps 3 to 8 and step 3 was claimed, the progress is now 4 and the new step
    // is 9. It starts at index 6, past the sixth place, and takes the last colour.
    return MakeStep(services_.buttons.systemController->Model().CurrentStepProgress() + 5, 6, 5, true);
}

void EndlessTreasureSixLayoutPopupUI::ShiftTreasureRoutine() {
    // The reference is copied into the callbacks, which outlive this call and run after the view
    // has left the list. It turns empty if the view is destroyed first.
    platform::Ref<EndlessTreasureStepUIBase> claimed = stepUIBaseList.front();
    if (!claimed) {
        EndShift();
        return;
    }
    claimed->StartClaimAnimations([this, claimed] {
        if (auto* view = claimed.get()) view->StartScaleDownAndDelete(Durations().ScaleDownAndDeleteAnimationDuration);
        // This has no wait of its own, so the row begins to close up while the claimed view is
        // still shrinking.
        tweens_.After(0.0f, [this] {
            // The front goes before the new view is added, so that every view's index in the list
            // is also the place it has to slide to.
            stepUIBaseList.erase(stepUIBaseList.begin());
            if (auto* grown = InstantiateNewStep()) stepUIBaseList.emplace_back(grown);
            SlideFrom(0);
        });
    });
}

// Starts one view's slide, then calls itself for the next after WaitBeforeMoveDuration. With a
// wait of 0.1 seconds and a full row, the slides begin at 0, 0.1, 0.2, 0.3 and 0.4, and EndShift
// comes at 0.5. The moves overlap whenever one lasts longer than the wait.
void EndlessTreasureSixLayoutPopupUI::SlideFrom(size_t index) {
    const auto& durations = Durations();
    if (index >= stepUIBaseList.size() || index >= 5) {
        EndShift();
        return;
    }
    // The new front view unlocks one wait after its own slide began, together with the start of
    // the second view's slide.
    if (index == 1)
        if (auto* first = stepUIBaseList.front().get()) first->StartUnlockAnimations();
    if (auto* view = stepUIBaseList[index].get()) view->Move(StepTransformList[index], durations.MoveAnimationDuration);
    // The sixth view is the new one and has no turn of its own: it grows and moves in along with
    // the fifth. If no new view could be made, the row has five and this is skipped.
    if (index == 4 && stepUIBaseList.size() > 5)
        if (auto* last = stepUIBaseList[5].get()) {
            last->ScaleUp(durations.ScaleUpAnimationDuration);
            last->Move(StepTransformList[5], durations.MoveAnimationDuration);
        }
    tweens_.After(durations.WaitBeforeMoveDuration, [this, index] { SlideFrom(index + 1); });
}

EndlessTreasureStepUIBase* EndlessTreasureThreeLayoutPopupUI::InstantiateNewStep() {
    // The same sum for three places: a row of steps 3 to 5 with step 3 claimed has progress 4, so
    // the new step is 6, started at index 3 with the third colour.
    return MakeStep(services_.buttons.systemController->Model().CurrentStepProgress() + 2, 3, 2, true);
}

void EndlessTreasureThreeLayoutPopupUI::ShiftTreasureRoutine() {
    // The shared three-step shift does the timing. It gets the colours as they are now and two
    // callbacks, one to make the new view and one to finish, through which it works with this
    // popup's steps.
    ThreeStepShift(
        Durations(), BgColorsList(), [this] { return InstantiateNewStep(); }, [this] { EndShift(); });
}

// --- the catalog and the wiring --------------------------------------------------------------------

namespace {

// Builds the row into each window of the chain popup as it opens, and hooks the treasure's
// button into the purchase-complete popup.
class EndlessTreasurePopupWiring final : public platform::Cloneable<EndlessTreasurePopupWiring> {
public:
    EndlessTreasurePopupWiring() = default;
    // A copy takes neither the services nor the connection, so it hears no popup until its own
    // Construct is called.
    EndlessTreasurePopupWiring(const EndlessTreasurePopupWiring& other) : Cloneable(other) {}

    void Construct(EndlessTreasureViewServices services) {
        services_ = std::move(services);
        opened_ =
            services_.buttons.popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
                auto* window = popup ? popup->ObjectInScene.get() : nullptr;
                // A popup without an object in the scene has no window to build into.
                if (!window) return;
                if (popup->name() == TreasurePopupParts::Three || popup->name() == TreasurePopupParts::Six)
                    Opened(*window, popup->name() == TreasurePopupParts::Six);
                if (popup->name() == EndlessTreasureEventHandlerPopup()) HookPurchaseComplete(*window);
            });
    }

protected:
    // The handler holds a bare pointer to this component, so the connection must not outlast it.
    void onDestroy() override { opened_.disconnect(); }

private:
    static const char* EndlessTreasureEventHandlerPopup() {
        // Has to stay the same text as EndlessTreasureEventHandler::PurchaseCompletePopup: this
        // side puts the listener on the popup's button, the other looks the popup up by name to
        // close it.
        return "Popup_EndlessTreasurePurchaseCompleteMultiple_Simple";
    }

    void HookPurchaseComplete(platform::GameObject& window) {
        auto* claim = ui::steps::StepChildNamed(window, "Claim");
        // A window that is opened again still has its listener; a second one would answer the same
        // tap twice.
        if (!claim || claim->getComponent<PurchaseEndlessTreasureCompleteSimpleButtonListener>()) return;
        auto& listener = claim->addComponent<PurchaseEndlessTreasureCompleteSimpleButtonListener>();
        listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audio);
        listener._endlessTreasureSystemController = services_.buttons.systemController;
    }

    void Opened(platform::GameObject& window, bool six) {
        // A window that already holds a row is left alone, so opening it again does not build a
        // second row over the first.
        if (window.getComponentInChildren<EndlessTreasurePopupUIBase>(true)) return;
        const ui::steps::StepRowLayout layout = six ? ui::steps::StepRowLayout{6, 120.0f, 720.0f, 680.0f}
                                                    : ui::steps::StepRowLayout{3, 170.0f, 520.0f, 500.0f};
        const auto parts = ui::steps::BuildStepRowWindow(
            window, TreasurePopupParts::Close, TreasurePopupParts::StepGroup, layout, services_.buttons.popups,
            six ? TreasurePopupParts::Six : TreasurePopupParts::Three);
        auto& panel = *parts.panel;
        EndlessTreasurePopupUIBase* ui = nullptr;
        if (six)
            ui = &panel.addComponent<EndlessTreasureSixLayoutPopupUI>();
        else
            ui = &panel.addComponent<EndlessTreasureThreeLayoutPopupUI>();
        // All the references and places are set before Construct at the end, because Construct
        // builds the row at once: MakeStep needs the group and the places, and each step copies
        // the popover and its anchors as it is made.
        ui->headerText = parts.header;
        ui->sloganText = parts.slogan;
        ui->endlessTreasurePopupCloseButtonObject = parts.close;
        ui->StepGroupTransform = parts.group;
        ui->StepTransformList = parts.places;
        // A chest's contents open above the row, on the side away from the chest.
        auto& popover = economy::flights::MakeRewardPopoverTemplate(
            panel, services_.rewards.visuals, static_cast<int>(EndlessTreasureRewardsContent::ChestCapacity));
        ui->chestPopover.chestPopover = &popover;
        ui->chestPopover.right =
            &ui::ScreenPart(panel, "PopoverRight", {six ? 170.0f : 120.0f, 150.0f}, {1.0f, 1.0f}).transform();
        ui->chestPopover.left =
            &ui::ScreenPart(panel, "PopoverLeft", {six ? -170.0f : -120.0f, 150.0f}, {1.0f, 1.0f}).transform();
        ui->Construct(services_);
    }

    EndlessTreasureViewServices services_;
    platform::Connection opened_;
};

}  // namespace

// Each call builds a new helper, which is const once returned, so the views that share it cannot
// change it for each other.
std::shared_ptr<const EndlessTreasureChestHelper> ShippedEndlessTreasureChests() {
    auto chests = std::make_shared<EndlessTreasureChestHelper>();
    for (const char* name : {"EndlessTreasure_Chest_1", "EndlessTreasure_Chest_2", "EndlessTreasure_Chest_3"})
        chests->defaultEndlessTreasureChestList.push_back(platform::Sprite{name});
    chests->endlessTreasureChestStep = 5;
    return chests;
}

void AddEndlessTreasurePopups(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                              const EndlessTreasureViewServices& services) {
    // The templates hold just the windows; the row is put in by the wiring when one opens.
    catalog.Add(ui::steps::MakeStepRowPopupTemplate(TreasurePopupParts::Three, TreasurePopupParts::Close, 560.0f));
    catalog.Add(ui::steps::MakeStepRowPopupTemplate(TreasurePopupParts::Six, TreasurePopupParts::Close, 760.0f));
    // The wiring connects to the popup stack, and the steps it builds read the rules, both without
    // a check, so it is added only when the two are present.
    if (services.buttons.popups && services.buttons.systemController)
        host.addComponent<EndlessTreasurePopupWiring>().Construct(services);
}

}  // namespace ombrix::features::liveevents
