#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/TitledPopup.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;
using TreasurePopupParts = EndlessTreasurePopupNames;

constexpr platform::Color TreasureLock{0.25f, 0.22f, 0.3f, 0.92f};
constexpr platform::Color TreasureCover{0.45f, 0.3f, 0.2f, 0.95f};
constexpr platform::Color TreasureIcon{0.98f, 0.93f, 0.78f, 1.0f};
constexpr platform::Color TreasureChest{0.7f, 0.45f, 0.2f, 1.0f};
constexpr platform::Color TreasureBuy{0.85f, 0.35f, 0.55f, 1.0f};
constexpr platform::Color TreasureWait{0.55f, 0.55f, 0.6f, 1.0f};
constexpr platform::Color TreasureTick{0.2f, 0.75f, 0.35f, 1.0f};
constexpr float TreasureGrownScale = 0.9f;
constexpr float TreasureTickSeconds = 0.25f;

void TreasureShow(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

platform::RectTransform* TreasureRect(platform::GameObject& object) {
    return object.getComponent<platform::RectTransform>();
}

std::string TreasureText(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

platform::Color TreasureLerp(platform::Color from, platform::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

platform::GameObject& TreasurePart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                                   platform::Vector2 max, platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

}  // namespace

// --- tweens ------------------------------------------------------------------------------------

std::shared_ptr<platform::Tween> EndlessTreasureTweens::Keep(std::shared_ptr<platform::Tween> tween) {
    std::erase_if(tweens_, [](const std::shared_ptr<platform::Tween>& kept) { return !kept || kept->isKilled(); });
    tweens_.push_back(tween);
    return tween;
}

void EndlessTreasureTweens::After(float seconds, std::function<void()> then) {
    auto clock = std::make_shared<float>(0.0f);
    auto tween = platform::TweenManager::main().to<float>(
        [clock] { return *clock; }, [clock](const float& value) { *clock = value; }, 1.0f, std::max(seconds, 0.0f));
    tween->onComplete(std::move(then));
    Keep(tween);
}

void EndlessTreasureTweens::KillAll() {
    const auto tweens = std::move(tweens_);
    tweens_.clear();
    for (const auto& tween : tweens)
        if (tween) tween->kill();
}

// --- rewards -----------------------------------------------------------------------------------

std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> EndlessTreasureRewardsContent::DistributeItems(
    const data::ConsumableData& consumableData) {
    std::vector<std::shared_ptr<data::ConsumableItem>> items;
    for (const auto& item : consumableData.ConsumableItems)
        if (item) items.push_back(item);
    std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> slots(MaxSlots);
    const size_t n = items.size();
    size_t next = 0;
    const auto take = [&](size_t slot, size_t count) {
        for (size_t k = 0; k < count && next < n; ++k) slots[slot].push_back(items[next++]);
    };
    if (n <= 3) {
        for (size_t k = 0; k < n; ++k) take(k, 1);
    } else if (n <= 6) {
        take(0, 1);
        take(1, 1);
        take(2, n - 2);
    } else {
        const size_t first = (n == 7 || n == 8) ? 1 : (n % ChestCapacity == 0 ? ChestCapacity : n % ChestCapacity);
        take(0, first);
        take(1, ChestCapacity);
        take(2, ChestCapacity);
    }
    return slots;
}

float EndlessTreasureRewardsContent::GetScaleMultiplier(int slotCount) const {
    if (!shouldAdjustScale) return 1.0f;
    if (slotCount == 2) return 0.8f;
    if (slotCount == 3) return 0.6f;
    return 1.0f;
}

void EndlessTreasureRewardsContent::SetRewardContent(const data::ConsumableData& consumableData, int) {
    const auto slots = DistributeItems(consumableData);
    const auto used =
        static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot.empty(); }));
    const float m = GetScaleMultiplier(static_cast<int>(used));
    size_t place = 0;
    for (const auto& slot : slots) {
        if (slot.empty()) continue;
        if (slot.size() == 1) {
            InstantiateDefaultConsumableLayout(*slot.front(), m, place, used);
        } else {
            data::ConsumableData chest;
            chest.ConsumableItems = slot;
            InstantiateAndSetChestConsumableLayout(chest, m, place, used);
        }
        ++place;
    }
}

void EndlessTreasureRewardsContent::InstantiateDefaultConsumableLayout(const data::ConsumableItem& item,
                                                                       float scaleMultiplier, size_t slot,
                                                                       size_t slots) {
    const float width = 1.0f / static_cast<float>(std::max<size_t>(slots, 1));
    auto& icon = TreasurePart(gameObject(), "EndlessTreasureRewardIcon", {width * static_cast<float>(slot), 0.0f},
                              {width * static_cast<float>(slot + 1), 1.0f}, TreasureIcon);
    auto& amount = ui::AnchoredScreenPart(icon, "Amount", {0.0f, 0.0f}, {1.0f, 0.4f});
    ui::ScreenLabel(amount, "+" + std::to_string(item.amount()), 18.0f, palette::Ink);
    auto& name = ui::AnchoredScreenPart(icon, "Item", {0.0f, 0.4f}, {1.0f, 1.0f});
    ui::ScreenLabel(name, item.name(), 12.0f, palette::TitleInk);
    if (shouldAdjustScale && std::abs(scaleMultiplier - 1.0f) > 1e-4f)
        icon.transform().setLocalScale({scaleMultiplier, scaleMultiplier, 0.0f});
    claimList_.emplace_back(&icon);
}

void EndlessTreasureRewardsContent::InstantiateAndSetChestConsumableLayout(const data::ConsumableData& chest,
                                                                           float scaleMultiplier, size_t slot,
                                                                           size_t slots) {
    const float width = 1.0f / static_cast<float>(std::max<size_t>(slots, 1));
    auto& box = TreasurePart(gameObject(), "EndlessTreasureChest", {width * static_cast<float>(slot), 0.0f},
                             {width * static_cast<float>(slot + 1), 1.0f}, TreasureChest);
    auto& count = ui::AnchoredScreenPart(box, "Count", {0.0f, 0.0f}, {1.0f, 1.0f});
    ui::ScreenLabel(count, "x" + std::to_string(chest.ConsumableItems.size()), 18.0f, palette::Label);
    if (shouldAdjustScale && std::abs(scaleMultiplier - 1.0f) > 1e-4f)
        box.transform().setLocalScale({scaleMultiplier, scaleMultiplier, 0.0f});
    claimList_.emplace_back(&box);
}

// --- step views --------------------------------------------------------------------------------

void EndlessTreasureStepUIBase::PlaySound(const char* name) const {
    if (services_.buttons.audio) services_.buttons.audio->PlayOneShot(EndlessTreasureTexts::SoundBank, name);
}

void EndlessTreasureStepUIBase::PlayAnimation(platform::Animator* animator, const char* trigger, float waitFor) {
    if (!animator) return;
    animator->SetTrigger(trigger);
    platform::Ref<platform::Animator> held(animator);
    const std::string name = trigger;
    tweens_.After(waitFor, [held, name] {
        if (auto* kept = held.get()) kept->ResetTrigger(name);
    });
}

void EndlessTreasureStepUIBase::StepLockState(bool lockState) {
    if (auto* lock = lockObjectAnimator.get()) lock->gameObject().setActive(!lockState);
}

void EndlessTreasureStepUIBase::ShowCover(bool shown) {
    if (auto* cover = coveredAnimator.get()) cover->gameObject().setActive(shown);
}

void EndlessTreasureStepUIBase::UnlockAnimation() {
    PlaySound(EndlessTreasureTexts::PadlockUnlock);
    PlayAnimation(lockObjectAnimator.get(), "Unlock", 1.0f);
    StepLockState(true);
}

void EndlessTreasureStepUIBase::PlayCoverObjectOpenSound() const {
    const auto& rules = *services_.buttons.systemController;
    PlaySound(rules.Chain().GetLayoutType() == 3 ? "x3Blind" : "x6LeavesScatter");
}

void EndlessTreasureStepUIBase::SetStepClaimButtonInteractable(bool interactable) {
    if (auto* button = claimButton.get()) button->interactable = interactable;
}

void EndlessTreasureStepUIBase::SetBgColor(platform::Color colour) {
    if (auto* bg = stepBg.get()) bg->setColor(colour);
}

void EndlessTreasureStepUIBase::ShiftBgColor(platform::Color colour, float seconds) {
    platform::Ref<platform::Image> bg = stepBg;
    if (!bg) return;
    const platform::Color from = bg->color();
    auto share = std::make_shared<float>(0.0f);
    tweens_.Keep(platform::TweenManager::main().to<float>([share] { return *share; },
                                                          [bg, share, from, colour](const float& value) {
                                                              *share = value;
                                                              if (auto* image = bg.get())
                                                                  image->setColor(TreasureLerp(from, colour, value));
                                                          },
                                                          1.0f, seconds));
}

void EndlessTreasureStepUIBase::Move(platform::Vector2 target, float seconds) {
    SetStepClaimButtonInteractable(false);
    auto* rect = TreasureRect(gameObject());
    if (!rect) return;
    const platform::Vector2 from = rect->anchoredPosition;
    platform::Ref<platform::RectTransform> held(rect);
    auto share = std::make_shared<float>(0.0f);
    tweens_.Keep(platform::TweenManager::main().to<float>(
        [share] { return *share; },
        [held, share, from, target](const float& value) {
            *share = value;
            if (auto* place = held.get())
                place->anchoredPosition = {from.x + (target.x - from.x) * value, from.y + (target.y - from.y) * value};
        },
        1.0f, seconds));
}

void EndlessTreasureStepUIBase::ScaleUp(float seconds) {
    platform::Ref<platform::GameObject> self(&gameObject());
    tweens_.Keep(
        platform::TweenManager::main().to<float>([self] { return self ? self->transform().localScale().x : 0.0f; },
                                                 [self](const float& value) {
                                                     if (self) self->transform().setLocalScale({value, value, value});
                                                 },
                                                 TreasureGrownScale, seconds));
}

void EndlessTreasureStepUIBase::StartScaleDownAndDelete(float seconds) {
    platform::Ref<platform::GameObject> self(&gameObject());
    auto tween =
        platform::TweenManager::main().to<float>([self] { return self ? self->transform().localScale().x : 0.0f; },
                                                 [self](const float& value) {
                                                     if (self) self->transform().setLocalScale({value, value, value});
                                                 },
                                                 0.0f, seconds);
    tween->onComplete([self] {
        if (self) self->destroy();
    });
    tweens_.Keep(tween);
}

void EndlessTreasureStepUIBase::StartClaimAnimations(std::function<void()> done) {
    SetStepClaimButtonInteractable(false);
    platform::Ref<platform::GameObject> button = claimButtonObject;
    platform::Ref<platform::GameObject> tick = tickObject;
    const auto audio = services_.buttons.audio;
    if (button) {
        auto shrink = platform::TweenManager::main().to<float>(
            [button] { return button ? button->transform().localScale().x : 0.0f; },
            [button](const float& value) {
                if (button) button->transform().setLocalScale({value, value, value});
            },
            0.0f, TreasureTickSeconds);
        shrink->onComplete([button, tick, audio] {
            TreasureShow(button, false);
            TreasureShow(tick, true);
            if (audio) audio->PlayOneShot(EndlessTreasureTexts::SoundBank, "InOutAndTick");
        });
        tweens_.Keep(shrink);
    }
    // The rewards' own flight starts at once; the tick's moment closes the claim.
    tweens_.After(TreasureTickSeconds, std::move(done));
}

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
    if (!current) ShowCover(step.IsItCovered);
    if (auto* button = claimButtonObject.get())
        button->setName(current ? TreasurePopupParts::FreeClaim : TreasurePopupParts::StepClaim);
}

void EndlessTreasureFreeStepUI::StartUnlockAnimations() {
    unlocked = true;
    UnlockAnimation();
    PlayAnimation(coveredAnimator.get(), "OpenCoverObject", 1.0f);
    ShowCover(false);
    PlayCoverObjectOpenSound();
}

void EndlessTreasureFreeStepUI::SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) {
    if (auto* listener = endlessTreasureButtonListener.get()) listener->SetOnClickListener(availableToClaim);
    if (auto* button = claimButtonObject.get())
        button->setName(availableToClaim ? TreasurePopupParts::FreeClaim : TreasurePopupParts::StepClaim);
}

bool EndlessTreasureFreeStepUI::AvailableToClaim() const {
    return endlessTreasureButtonListener && endlessTreasureButtonListener->AvailableToClaim();
}

void EndlessTreasureFreeStepUI::Move(platform::Vector2 target, float seconds) {
    EndlessTreasureStepUIBase::Move(target, seconds);
    if (!unlocked) PlayAnimation(coveredAnimator.get(), "ShakeCoverObject", 1.0f);
}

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

void EndlessTreasureIAPStepUI::StartUnlockAnimations() { UnlockAnimation(); }

void EndlessTreasureIAPStepUI::SetButtonListenerStateAfterShiftAnimation(bool availableToClaim) {
    if (auto* listener = endlessTreasureButtonListener.get()) listener->SetOnClickListener(availableToClaim);
}

bool EndlessTreasureIAPStepUI::AvailableToClaim() const {
    return endlessTreasureButtonListener && endlessTreasureButtonListener->AvailableToClaim();
}

void EndlessTreasureRewardedStepUI::onEnable() {
    finished_.disconnect();
    if (!services_.buttons.systemController) return;
    finished_ = services_.buttons.systemController->OnEndlessTreasureRewardedDurationTimerFinishedAction.connect(
        [this] { OpenWatchPopup(); });
}

void EndlessTreasureRewardedStepUI::InitPopup(int32_t stepOrder) {
    stepOrder_ = stepOrder;
    onEnable();
    const auto& rules = *services_.buttons.systemController;
    const auto& step = rules.Chain().GetStepViaStepsOrder(stepOrder);
    const bool current = stepOrder == rules.Model().CurrentStepProgress();
    if (auto* listener = endlessTreasureButtonListener.get()) {
        listener->SetEndlessTreasureStepDataModel(step);
        listener->SetOnClickListener(current);
    }
    if (auto* content = rewardsContent.get()) content->SetRewardContent(step.ConsumableDataRewards, stepOrder);
    ControlBeforeItBeginsDuration(step, stepOrder);
    StepLockState(current);
    if (current) {
        ShowCover(false);
        StepLockState(true);
        TreasureShow(watchIcon, true);
    } else {
        ShowCover(step.IsItCovered);
    }
}

void EndlessTreasureRewardedStepUI::ControlBeforeItBeginsDuration(const EndlessTreasureStepDataModel& currentStep,
                                                                  int32_t stepProgress) {
    auto& rules = *services_.buttons.systemController;
    const bool current = stepProgress == rules.Model().CurrentStepProgress();
    if (current) {
        rules.ControlAndSetRewardedUnixTime(currentStep.BeforeItBeginsDuration);
        if (rules.GetRewardedEndlessTreasureDuration() >= 1) {
            TreasureShow(greyVideoRewardButton, true);
            TreasureShow(videoRewardButton, false);
            if (auto* timer = rewardedEndlessTreasureTimer.get()) timer->setEnabled(true);
            return;
        }
    } else if (currentStep.BeforeItBeginsDuration >= 1) {
        TreasureShow(greyVideoRewardButton, true);
        TreasureShow(videoRewardButton, false);
        if (auto* text = timerText.get())
            text->text = EndlessTreasureExtensions::GetFormattedTimerStringWithDays(currentStep.BeforeItBeginsDuration);
        return;
    }
    TreasureShow(greyVideoRewardButton, false);
    TreasureShow(videoRewardButton, true);
}

void EndlessTreasureRewardedStepUI::OpenWatchPopup() {
    if (videoRewardButton && videoRewardButton->activeInHierarchy()) return;
    if (auto* timer = rewardedEndlessTreasureTimer.get()) timer->setEnabled(false);
    TreasureShow(greyVideoRewardButton, false);
    TreasureShow(videoRewardButton, true);
    StepLockState(true);
    TreasureShow(watchIcon, true);
}

void EndlessTreasureRewardedStepUI::StartUnlockAnimations() {
    unlocked = true;
    ControlBeforeItBeginsDuration(services_.buttons.systemController->Chain().GetStepViaStepsOrder(stepOrder_),
                                  stepOrder_);
    UnlockAnimation();
    PlayAnimation(coveredAnimator.get(), "OpenCoverObject", 1.0f);
    ShowCover(false);
    PlayCoverObjectOpenSound();
    TreasureShow(watchIcon, true);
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
    return layout == 3 ? TreasureStepLook{{150.0f, 230.0f}, 20.0f} : TreasureStepLook{{112.0f, 200.0f}, 16.0f};
}

platform::Animator& TreasureAnimated(platform::GameObject& part, std::initializer_list<const char*> triggers) {
    auto& animator = part.addComponent<platform::Animator>();
    for (const char* trigger : triggers) animator.addTrigger(trigger);
    return animator;
}

// The parts every step view has; the kind's own parts are added by the caller.
template <class View>
View& TreasureStepParts(platform::GameObject& group, int32_t order, platform::Vector2 at, int32_t layout,
                        const EndlessTreasureViewServices& services, platform::GameObject*& buttonObject) {
    const auto look = TreasureLookOf(layout);
    auto& object = ui::ScreenPart(group, "EndlessTreasureStep_" + std::to_string(order), at, look.size);
    auto& view = object.addComponent<View>();
    view.Construct(services);
    view.stepBg = &object.addComponent<platform::Image>();
    auto& rewards = ui::AnchoredScreenPart(object, "Rewards", {0.06f, 0.42f}, {0.94f, 0.92f});
    view.rewardsContent = &rewards.addComponent<EndlessTreasureRewardsContent>();
    auto& button = TreasurePart(object, TreasurePopupParts::StepClaim, {0.08f, 0.05f}, {0.92f, 0.33f}, palette::Go);
    view.claimButtonObject = &button;
    view.claimButton = &button.addComponent<platform::Button>();
    auto& tick = TreasurePart(object, "Tick", {0.3f, 0.05f}, {0.7f, 0.33f}, TreasureTick);
    ui::ScreenLabel(tick, "OK", look.font, palette::Label);
    tick.setActive(false);
    view.tickObject = &tick;
    buttonObject = &button;
    return view;
}

void TreasureLockAndCover(EndlessTreasureStepUIBase& view, platform::GameObject& object, bool cover) {
    if (cover) {
        auto& covering = TreasurePart(object, "Cover", {0.06f, 0.42f}, {0.94f, 0.92f}, TreasureCover);
        ui::ScreenLabel(covering, "?", 40.0f, palette::Label);
        view.coveredAnimator = &TreasureAnimated(covering, {"OpenCoverObject", "ShakeCoverObject"});
        covering.setActive(false);
    }
    auto& lock = TreasurePart(object, "Padlock", {0.36f, 0.36f}, {0.64f, 0.56f}, TreasureLock);
    ui::ScreenLabel(lock, "lock", 14.0f, palette::Label);
    view.lockObjectAnimator = &TreasureAnimated(lock, {"Unlock", EndlessTreasureTexts::LockShake});
}

template <class Listener>
void TreasureListenerParts(Listener& listener, EndlessTreasureStepUIBase& view) {
    listener.state.animationTextPosition = &view.gameObject().transform();
    listener.state.lockObjectAnimator = view.lockObjectAnimator;
    if (auto* lock = view.lockObjectAnimator.get()) listener.state.lockObjectAnimationParent = &lock->gameObject();
}

}  // namespace

void EndlessTreasurePopupUIBase::Construct(EndlessTreasureViewServices services) {
    services_ = std::move(services);
    InitEndlessTreasurePopupUI();
    ControlCloseButtonState();
    if (isActiveAndEnabled()) onEnable();
}

const EndlessTreasureShiftAnimationDurationHelper& EndlessTreasurePopupUIBase::Durations() const {
    static const EndlessTreasureShiftAnimationDurationHelper defaults;
    return services_.durations ? *services_.durations : defaults;
}

std::vector<platform::Color> EndlessTreasurePopupUIBase::BgColorsList() const {
    return services_.buttons.systemController->Chain().GetActiveEndlessTreasureStepBgColorsList();
}

void EndlessTreasurePopupUIBase::onEnable() {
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
    const auto& rules = *services_.buttons.systemController;
    TreasureShow(endlessTreasurePopupCloseButtonObject,
                 !rules.Chain().DontShowTheCloseButton(rules.Model().CurrentStepProgress()));
}

EndlessTreasureStepUIBase& EndlessTreasurePopupUIBase::MakeStep(int32_t order, size_t place, size_t colour,
                                                                bool grown) {
    const auto& rules = *services_.buttons.systemController;
    const int32_t layout = rules.Chain().GetLayoutType();
    const auto type = rules.Chain().GetEndlessTreasureStepType(order);
    const platform::Vector2 at = place < StepTransformList.size() ? StepTransformList[place] : platform::Vector2{};
    platform::GameObject* button = nullptr;
    EndlessTreasureStepUIBase* made = nullptr;
    if (type == EndlessTreasureStepType::Free) {
        auto& view =
            TreasureStepParts<EndlessTreasureFreeStepUI>(*StepGroupTransform, order, at, layout, services_, button);
        TreasureLockAndCover(view, view.gameObject(), true);
        ui::ScreenLabel(*button, "Claim", TreasureLookOf(layout).font, palette::Label);
        auto& listener = button->addComponent<FreeTreasureButtonListener>();
        listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audio);
        listener.Construct(services_.buttons);
        TreasureListenerParts(listener, view);
        view.endlessTreasureButtonListener = &listener;
        made = &view;
    } else if (type == EndlessTreasureStepType::Rewarded) {
        auto& view =
            TreasureStepParts<EndlessTreasureRewardedStepUI>(*StepGroupTransform, order, at, layout, services_, button);
        TreasureLockAndCover(view, view.gameObject(), true);
        const float font = TreasureLookOf(layout).font;
        auto& ready = TreasurePart(*button, "WatchReady", {0.0f, 0.0f}, {1.0f, 1.0f}, palette::Action);
        ui::ScreenLabel(ready, "Watch", font, palette::Label);
        ready.setActive(false);
        auto& grey = TreasurePart(*button, "WatchWaiting", {0.0f, 0.0f}, {1.0f, 1.0f}, TreasureWait);
        auto& greyText = ui::ScreenLabel(grey, "", font, palette::Label);
        grey.setActive(false);
        auto& timer = grey.addComponent<RewardedEndlessTreasureTimer>();
        timer._timerText = &greyText;
        timer.Construct(services_.buttons.systemController);
        timer.setEnabled(false);
        auto& icon = TreasurePart(view.gameObject(), "WatchIcon", {0.78f, 0.82f}, {0.98f, 0.98f}, palette::Action);
        icon.setActive(false);
        view.videoRewardButton = &ready;
        view.greyVideoRewardButton = &grey;
        view.timerText = &greyText;
        view.rewardedEndlessTreasureTimer = &timer;
        view.watchIcon = &icon;
        auto& listener = view.gameObject().addComponent<RewardedTreasureButtonListener>();
        listener.claimButton = view.claimButton;
        listener.readyButton = &ready;
        listener.Construct(services_.buttons);
        TreasureListenerParts(listener, view);
        view.endlessTreasureButtonListener = &listener;
        made = &view;
    } else {
        auto& view =
            TreasureStepParts<EndlessTreasureIAPStepUI>(*StepGroupTransform, order, at, layout, services_, button);
        TreasureLockAndCover(view, view.gameObject(), false);
        if (auto* image = button->getComponent<platform::Image>()) image->setColor(TreasureBuy);
        auto& price = ui::ScreenLabel(*button, "", TreasureLookOf(layout).font, palette::Label);
        auto& listener = button->addComponent<IAPTreasureButtonListener>();
        listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audio);
        listener.priceText = &price;
        listener.Construct(services_.buttons);
        TreasureListenerParts(listener, view);
        view.endlessTreasureButtonListener = &listener;
        made = &view;
    }
    const auto colours = BgColorsList();
    if (colour < colours.size()) made->SetBgColor(colours[colour]);
    if (grown) made->gameObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
    made->InitPopup(order);
    return *made;
}

void EndlessTreasurePopupUIBase::InitEndlessTreasurePopupUI() {
    const int32_t p = services_.buttons.systemController->Model().CurrentStepProgress();
    const int32_t count = services_.buttons.systemController->Chain().GetLayoutType();
    stepUIBaseList.clear();
    for (int32_t i = 0; i < count; ++i)
        stepUIBaseList.emplace_back(&MakeStep(p + i, static_cast<size_t>(i), static_cast<size_t>(i), false));
}

void EndlessTreasurePopupUIBase::ShiftTreasure() {
    if (stepUIBaseList.empty()) return;
    ControlCloseButtonState();
    shifting_ = true;
    ShiftTreasureRoutine();
}

void EndlessTreasurePopupUIBase::EndShift() {
    if (!stepUIBaseList.empty())
        if (auto* first = stepUIBaseList.front().get()) first->SetButtonListenerStateAfterShiftAnimation(true);
    for (const auto& view : stepUIBaseList)
        if (auto* shown = view.get()) shown->SetStepClaimButtonInteractable(true);
    shifting_ = false;
}

void EndlessTreasureSixLayoutPopupUI::InstantiateNewStep() {
    const int32_t p = services_.buttons.systemController->Model().CurrentStepProgress();
    stepUIBaseList.emplace_back(&MakeStep(p + 5, 6, 5, true));
}

void EndlessTreasureSixLayoutPopupUI::ShiftTreasureRoutine() {
    platform::Ref<EndlessTreasureStepUIBase> claimed = stepUIBaseList.front();
    if (!claimed) return;
    claimed->StartClaimAnimations([this, claimed] {
        if (auto* view = claimed.get()) view->StartScaleDownAndDelete(Durations().ScaleDownAndDeleteAnimationDuration);
        tweens_.After(0.0f, [this] {
            stepUIBaseList.erase(stepUIBaseList.begin());
            InstantiateNewStep();
            SlideFrom(0);
        });
    });
}

void EndlessTreasureSixLayoutPopupUI::SlideFrom(size_t index) {
    const auto& durations = Durations();
    if (index >= stepUIBaseList.size() || index >= 5) {
        EndShift();
        return;
    }
    if (index == 1)
        if (auto* first = stepUIBaseList.front().get()) first->StartUnlockAnimations();
    if (auto* view = stepUIBaseList[index].get()) view->Move(StepTransformList[index], durations.MoveAnimationDuration);
    if (index == 4 && stepUIBaseList.size() > 5)
        if (auto* last = stepUIBaseList[5].get()) {
            last->ScaleUp(durations.ScaleUpAnimationDuration);
            last->Move(StepTransformList[5], durations.MoveAnimationDuration);
        }
    tweens_.After(durations.WaitBeforeMoveDuration, [this, index] { SlideFrom(index + 1); });
}

void EndlessTreasureThreeLayoutPopupUI::InstantiateNewStep() {
    const int32_t p = services_.buttons.systemController->Model().CurrentStepProgress();
    stepUIBaseList.emplace_back(&MakeStep(p + 2, 3, 2, true));
}

void EndlessTreasureThreeLayoutPopupUI::ShiftTreasureRoutine() {
    platform::Ref<EndlessTreasureStepUIBase> claimed = stepUIBaseList.front();
    if (!claimed) return;
    claimed->StartClaimAnimations([this, claimed] {
        const auto& durations = Durations();
        if (auto* view = claimed.get()) view->StartScaleDownAndDelete(durations.ScaleDownAndDeleteAnimationDuration);
        tweens_.After(0.0f, [this] {
            const auto& durations = Durations();
            const auto colours = BgColorsList();
            if (stepUIBaseList.size() > 1)
                if (auto* second = stepUIBaseList[1].get()) {
                    second->StartUnlockAnimations();
                    if (!colours.empty()) second->ShiftBgColor(colours[0], durations.ShiftBgColorAnimationDuration);
                }
            if (stepUIBaseList.size() > 2 && colours.size() > 1)
                if (auto* third = stepUIBaseList[2].get())
                    third->ShiftBgColor(colours[1], durations.ShiftBgColorAnimationDuration);
            tweens_.After(durations.WaitBeforeMoveDuration, [this] {
                const auto& durations = Durations();
                stepUIBaseList.erase(stepUIBaseList.begin());
                InstantiateNewStep();
                if (auto* grown = stepUIBaseList.back().get()) grown->ScaleUp(durations.ScaleUpAnimationDuration);
                for (size_t i = 0; i < stepUIBaseList.size() && i < 3; ++i)
                    if (auto* view = stepUIBaseList[i].get())
                        view->Move(StepTransformList[i], durations.MoveAnimationDuration);
                tweens_.After(durations.WaitBeforeMoveDuration, [this] { EndShift(); });
            });
        });
    });
}

// --- the catalog and the wiring --------------------------------------------------------------------

namespace {

std::shared_ptr<ui::popups::Popup> TreasurePopupTemplate(const char* name, bool six) {
    ui::popups::TitledPopupSpec spec;
    spec.name = name;
    spec.contentName = std::string("Content_") + name;
    spec.title = "";
    spec.panelSize = six ? platform::Vector2{760.0f, 520.0f} : platform::Vector2{560.0f, 520.0f};
    spec.titleAt = {0.0f, 215.0f};
    spec.titleSize = {480.0f, 50.0f};
    spec.titleFont = 32.0f;
    spec.titleColour = palette::TitleInk;
    spec.buttonName = TreasurePopupParts::Close;
    spec.buttonLabel = "X";
    spec.buttonAt = six ? platform::Vector2{345.0f, 225.0f} : platform::Vector2{245.0f, 225.0f};
    spec.buttonSize = {52.0f, 52.0f};
    spec.buttonColour = palette::Muted;
    return ui::popups::MakeTitledPopup(spec);
}

platform::GameObject* TreasureChildNamed(platform::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (auto* found = TreasureChildNamed(root.child(i), name)) return found;
    return nullptr;
}

// Builds the row into each window of the chain popup as it opens, and hooks the treasure's
// button into the purchase-complete popup.
class EndlessTreasurePopupWiring final : public platform::Cloneable<EndlessTreasurePopupWiring> {
public:
    EndlessTreasurePopupWiring() = default;
    EndlessTreasurePopupWiring(const EndlessTreasurePopupWiring& other) : Cloneable(other) {}

    void Construct(EndlessTreasureViewServices services) {
        services_ = std::move(services);
        opened_ =
            services_.buttons.popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
                auto* window = popup ? popup->ObjectInScene.get() : nullptr;
                if (!window) return;
                if (popup->name() == TreasurePopupParts::Three || popup->name() == TreasurePopupParts::Six)
                    Opened(*window, popup->name() == TreasurePopupParts::Six);
                if (popup->name() == EndlessTreasureEventHandlerPopup()) HookPurchaseComplete(*window);
            });
    }

protected:
    void onDestroy() override { opened_.disconnect(); }

private:
    static const char* EndlessTreasureEventHandlerPopup() {
        return "Popup_EndlessTreasurePurchaseCompleteMultiple_Simple";
    }

    void HookPurchaseComplete(platform::GameObject& window) {
        auto* claim = TreasureChildNamed(window, "Claim");
        if (!claim || claim->getComponent<PurchaseEndlessTreasureCompleteSimpleButtonListener>()) return;
        auto& listener = claim->addComponent<PurchaseEndlessTreasureCompleteSimpleButtonListener>();
        listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audio);
        listener._endlessTreasureSystemController = services_.buttons.systemController;
    }

    void Opened(platform::GameObject& window, bool six) {
        if (window.getComponentInChildren<EndlessTreasurePopupUIBase>(true)) return;
        auto* close = TreasureChildNamed(window, TreasurePopupParts::Close);
        auto& panel = close && close->transform().parent() ? close->transform().parent()->gameObject() : window;
        EndlessTreasurePopupUIBase* ui = nullptr;
        if (six)
            ui = &panel.addComponent<EndlessTreasureSixLayoutPopupUI>();
        else
            ui = &panel.addComponent<EndlessTreasureThreeLayoutPopupUI>();
        if (auto* title = TreasureChildNamed(panel, "Title")) ui->headerText = title->getComponent<platform::UIText>();
        auto& slogan = ui::ScreenPart(panel, "Slogan", {0.0f, 170.0f}, {six ? 680.0f : 500.0f, 40.0f});
        ui->sloganText = &ui::ScreenLabel(slogan, "", 20.0f, palette::Ink);
        if (close) {
            ui->endlessTreasurePopupCloseButtonObject = close;
            const std::weak_ptr<ui::popups::PopupManager> popups = services_.buttons.popups;
            const std::string name = six ? TreasurePopupParts::Six : TreasurePopupParts::Three;
            if (auto* button = close->getComponent<platform::Button>())
                button->onClick.AddListener([popups, name] {
                    if (const auto held = popups.lock()) held->ClosePopup(name);
                });
        }
        auto& group =
            ui::ScreenPart(panel, TreasurePopupParts::StepGroup, {0.0f, -30.0f}, {six ? 720.0f : 520.0f, 300.0f});
        ui->StepGroupTransform = &group;
        const int places = six ? 6 : 3;
        const float gap = six ? 120.0f : 170.0f;
        const float first = -gap * static_cast<float>(places - 1) / 2.0f;
        for (int i = 0; i <= places; ++i) ui->StepTransformList.push_back({first + gap * static_cast<float>(i), 0.0f});
        ui->Construct(services_);
    }

    EndlessTreasureViewServices services_;
    platform::Connection opened_;
};

}  // namespace

void AddEndlessTreasurePopups(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                              const EndlessTreasureViewServices& services) {
    catalog.Add(TreasurePopupTemplate(TreasurePopupParts::Three, false));
    catalog.Add(TreasurePopupTemplate(TreasurePopupParts::Six, true));
    if (services.buttons.popups && services.buttons.systemController)
        host.addComponent<EndlessTreasurePopupWiring>().Construct(services);
}

}  // namespace ombrix::features::liveevents
