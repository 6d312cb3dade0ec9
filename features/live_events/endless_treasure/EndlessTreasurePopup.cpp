#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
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

// --- rewards -----------------------------------------------------------------------------------

std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> EndlessTreasureRewardsContent::DistributeItems(
    const data::ConsumableData& consumableData) {
    return economy::flights::RewardSlots::Distribute(consumableData);
}

float EndlessTreasureRewardsContent::GetScaleMultiplier(int slotCount) const {
    return shouldAdjustScale ? economy::flights::RewardSlots::ScaleMultiplier(slotCount) : 1.0f;
}

void EndlessTreasureRewardsContent::SetRewardContent(const data::ConsumableData& consumableData, int stepProgress) {
    const auto slots = DistributeItems(consumableData);
    size_t shown = 0;
    for (const auto& slot : slots) shown += slot.size();
    // What the slots cannot show is still paid; the claim puts it straight on the counters.
    unshown_.ConsumableItems.clear();
    size_t seen = 0;
    for (const auto& item : consumableData.ConsumableItems) {
        if (!item) continue;
        if (seen++ >= shown) unshown_.ConsumableItems.push_back(item);
    }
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
            InstantiateAndSetChestConsumableLayout(chest, m, place, used, stepProgress);
        }
        ++place;
    }
}

void EndlessTreasureRewardsContent::RewardContentClaimAnimation() {
    for (const auto& entry : claimList_)
        if (auto* claimable = entry.get()) claimable->StartTreasureClaimAnimation();
    if (unshown_.ConsumableItems.empty()) return;
    const auto& copy = services_.rewards.uiPlayerData;
    if (copy && copy->consumableData()) copy->consumableData()->Add(unshown_);
}

void EndlessTreasureRewardsContent::InstantiateDefaultConsumableLayout(const data::ConsumableItem& item,
                                                                       float scaleMultiplier, size_t slot,
                                                                       size_t slots) {
    const float width = 1.0f / static_cast<float>(std::max<size_t>(slots, 1));
    auto& icon =
        ui::AnchoredScreenPart(gameObject(), "EndlessTreasureRewardIcon", {width * static_cast<float>(slot), 0.0f},
                               {width * static_cast<float>(slot + 1), 1.0f});
    auto& view = icon.addComponent<EndlessTreasureRewardIcon>();
    view.Construct(services_);
    auto& picture = ui::AnchoredScreenPart(icon, "Picture", {0.1f, 0.3f}, {0.9f, 1.0f});
    view._image = &picture.addComponent<platform::Image>();
    view._image->setColor(TreasureIcon);
    auto& amount = ui::AnchoredScreenPart(icon, "Amount", {0.0f, 0.0f}, {1.0f, 0.3f});
    view._amountText = &ui::ScreenLabel(amount, "", 18.0f, palette::Ink);
    data::ConsumableData bundle;
    bundle.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(item));
    view.InitEndlessTreasureConsumableData(bundle);
    std::string text = std::to_string(item.amount());
    if (const auto& visuals = services_.rewards.visuals) {
        try {
            const auto entries = visuals->GetConsumableItemByDataString(bundle);
            if (!entries.empty()) {
                if (entries.front().first) view.SetPowerUpIcon(entries.front().first->sprite);
                text = entries.front().second;
            }
        } catch (const std::exception& cause) {
            platform::Log::error("EndlessTreasureRewardIcon | " + item.name() + " has no picture: " + cause.what());
        }
    }
    view.SetAmountText(text);
    if (shouldAdjustScale && std::abs(scaleMultiplier - 1.0f) > 1e-4f)
        icon.transform().setLocalScale({scaleMultiplier, scaleMultiplier, 0.0f});
    claimList_.emplace_back(&view);
}

void EndlessTreasureRewardsContent::InstantiateAndSetChestConsumableLayout(const data::ConsumableData& chest,
                                                                           float scaleMultiplier, size_t slot,
                                                                           size_t slots, int stepProgress) {
    const float width = 1.0f / static_cast<float>(std::max<size_t>(slots, 1));
    auto& box = ui::AnchoredScreenPart(gameObject(), "EndlessTreasureChest", {width * static_cast<float>(slot), 0.0f},
                                       {width * static_cast<float>(slot + 1), 1.0f});
    auto& view = box.addComponent<EndlessTreasureChest>();
    view.Construct(services_);
    auto& picture = ui::AnchoredScreenPart(box, "Picture", {0.05f, 0.2f}, {0.95f, 1.0f});
    view.endlessTreasureChestImage = &picture.addComponent<platform::Image>();
    view.endlessTreasureChestImage->setColor(TreasureChest);
    auto& count = ui::AnchoredScreenPart(box, "Count", {0.0f, 0.0f}, {1.0f, 0.25f});
    ui::ScreenLabel(count, "x" + std::to_string(chest.ConsumableItems.size()), 16.0f, palette::Ink);
    auto& info = ui::AnchoredScreenPart(box, "ChestInfo", {0.68f, 0.72f}, {0.98f, 1.0f});
    info.addComponent<platform::Image>().setColor(palette::Action);
    ui::ScreenLabel(info, "i", 14.0f, palette::Label);
    view.infoButton = &info.addComponent<platform::Button>();
    view.popoverArrowPosition = &info.transform();
    view.chestPopover = chestPopover;
    view.popoverRightTransform = popoverRightTransform;
    view.popoverLeftTransform = popoverLeftTransform;
    // A fresh generator per chest, seeded with the step's order: the picture is the same each time
    // the row is built, and neighbouring steps may differ.
    view.SetChestAndChestData(chest, static_cast<uint32_t>(stepProgress) * 2654435761u + static_cast<uint32_t>(slot));
    if (shouldAdjustScale && std::abs(scaleMultiplier - 1.0f) > 1e-4f)
        box.transform().setLocalScale({scaleMultiplier, scaleMultiplier, 0.0f});
    claimList_.emplace_back(&view);
}

// --- reward icons and chests ------------------------------------------------------------------

platform::Sprite EndlessTreasureChestHelper::GetRandomChestSprite(uint32_t seed) const {
    if (defaultEndlessTreasureChestList.empty()) return {};
    std::mt19937 draw(seed);
    std::uniform_int_distribution<size_t> pick(0, defaultEndlessTreasureChestList.size() - 1);
    return defaultEndlessTreasureChestList[pick(draw)];
}

platform::Sprite EndlessTreasureChestHelper::GetChestObject(int32_t stepProgress) const {
    if (defaultEndlessTreasureChestList.empty()) return {};
    const size_t index =
        endlessTreasureChestStep > 0 ? static_cast<size_t>(std::max(stepProgress, 0) / endlessTreasureChestStep) : 0;
    return defaultEndlessTreasureChestList[std::min(index, defaultEndlessTreasureChestList.size() - 1)];
}

void EndlessTreasureClaimable::Fly(const data::ConsumableData& items) {
    if (items.ConsumableItems.empty()) return;
    const auto& rewards = services_.rewards;
    if (!rewards.floatInOutController || !rewards.references) {
        // Without a flight the counters' copy still has to show what was granted.
        platform::Log::info(NoFlightLog);
        if (rewards.uiPlayerData && rewards.uiPlayerData->consumableData())
            rewards.uiPlayerData->consumableData()->Add(items);
        return;
    }
    // The popup's close stops the flight, but only when it is the first popup to close after the
    // claim; the connection holds itself and ends at that first close whichever popup it is.
    const auto popups = services_.buttons.popups;
    const auto rules = services_.buttons.systemController;
    if (popups && rules) {
        auto connection = std::make_shared<platform::Connection>();
        *connection = popups->PopupClosed.connect(
            [connection, rules, flight = rewards.floatInOutController,
             references = rewards.references](const ui::popups::PopupManager::PopupPtr& popup) {
                if (popup && popup->name() == rules->GetCurrentEndlessPopupName())
                    flight->KillSequence(references ? references->CoroutineRunner.get() : nullptr);
                connection->disconnect();
            });
    }
    economy::flights::InOutController::EndAction none;
    auto from = transform().position();
    from.y += ClaimFlightRaise;
    rewards.floatInOutController->StartInoutSequence(items, from, none, rewards.references, "", FlightLayerOrder);
}

void EndlessTreasureRewardIcon::SetAmountText(const std::string& amount) {
    if (auto* text = _amountText.get()) text->text = "+" + amount;
}

void EndlessTreasureRewardIcon::SetPowerUpIcon(const platform::Sprite& sprite) {
    if (auto* image = _image.get()) {
        image->sprite = sprite;
        image->setColor(platform::Color::white());
    }
}

void EndlessTreasureChest::start() {
    if (auto* button = infoButton.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ShowInfo(); });
    }
}

void EndlessTreasureChest::SetChestAndChestData(const data::ConsumableData& chestConsumableData, uint32_t seed) {
    _chestConsumableData.ConsumableItems = chestConsumableData.ConsumableItems;
    const auto& chests = services_.rewards.chests;
    if (auto* image = endlessTreasureChestImage.get(); image && chests) {
        image->sprite = chests->GetRandomChestSprite(seed);
        image->setColor(platform::Color::white());
    }
}

void EndlessTreasureChest::SetChestAndChestDataForStep(const data::ConsumableData& chestConsumableData,
                                                       int32_t stepProgress) {
    _chestConsumableData.ConsumableItems = chestConsumableData.ConsumableItems;
    const auto& chests = services_.rewards.chests;
    if (auto* image = endlessTreasureChestImage.get(); image && chests) {
        image->sprite = chests->GetChestObject(stepProgress);
        image->setColor(platform::Color::white());
    }
}

bool EndlessTreasureChest::IsThatInfoTransformAtRightOfTheScreen() const {
    const auto* arrow = popoverArrowPosition.get();
    if (!arrow) return false;
    return arrow->position().x >= static_cast<float>(platform::Screen::width() / 2);
}

void EndlessTreasureChest::ShowInfo() {
    const auto& provider = services_.rewards.popovers;
    auto* arrow = popoverArrowPosition.get();
    auto* parent = IsThatInfoTransformAtRightOfTheScreen() ? popoverLeftTransform.get() : popoverRightTransform.get();
    if (!provider || !chestPopover || !arrow || !parent) return;
    provider->CreatePopover(*chestPopover, false, std::make_shared<data::ConsumableData>(_chestConsumableData), *parent,
                            arrow->position().x);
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

const EndlessTreasureLockAndCoverClips& EndlessTreasureStepUIBase::Clips() const {
    static const EndlessTreasureLockAndCoverClips defaults;
    return services_.clips ? *services_.clips : defaults;
}

void EndlessTreasureStepUIBase::UnlockAnimation() {
    PlaySound(EndlessTreasureTexts::PadlockUnlock);
    auto* lock = lockObjectAnimator.get();
    if (!lock) return;
    PlayAnimation(lock, "Unlock", 1.0f);
    // The padlock opens and fades on its clip, then goes.
    if (!lock->gameObject().activeInHierarchy()) return;
    platform::Ref<platform::GameObject> part(&lock->gameObject());
    tweens_.After(Clips().unlock, [part] { TreasureShow(part, false); });
}

void EndlessTreasureStepUIBase::OpenCover() {
    auto* cover = coveredAnimator.get();
    if (!cover) return;
    PlayAnimation(cover, "OpenCoverObject", 1.0f);
    if (!cover->gameObject().activeInHierarchy()) return;
    platform::Ref<platform::GameObject> part(&cover->gameObject());
    tweens_.After(Clips().openCover, [part] { TreasureShow(part, false); });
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
    // The rewards fly from their places at once, in slot order; the tick's moment closes the claim.
    if (FliesRewardsAtClaim())
        if (auto* content = rewardsContent.get()) content->RewardContentClaimAnimation();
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
    OpenCover();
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
    OpenCover();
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

// How a part looks at `k` (0 to 1) through one of its clips.
using TreasurePose = std::function<void(platform::GameObject&, platform::Image*, float)>;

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
    const platform::Ref<platform::Image> image(part.getComponent<platform::Image>());
    for (const auto& spec : clips) {
        const float length = std::max(spec.length, 0.01f);
        auto clip = std::make_shared<platform::AnimationClip>(spec.trigger, length, platform::WrapMode::Once);
        clip->sampler = [pose = spec.pose, image, length](platform::GameObject* target, float t) {
            if (target) pose(*target, image.get(), std::clamp(t / length, 0.0f, 1.0f));
        };
        player.addClip(clip, clip->name);
        animator.addTrigger(spec.trigger, clip->name);
    }
    return animator;
}

void TreasureAlpha(platform::Image* image, float alpha) {
    if (!image) return;
    auto colour = image->color();
    colour.a = alpha;
    image->setColor(colour);
}

// A wobble about the screen axis that dies away: `degrees` at most, `turns` swings.
void TreasureWobble(platform::GameObject& part, float k, float degrees, float turns) {
    constexpr float Pi = 3.14159265f;
    part.transform().setLocalEulerAngles({0.0f, 0.0f, degrees * std::sin(k * turns * 2.0f * Pi) * (1.0f - k)});
}

// The parts every step view has; the kind's own parts are added by the caller.
// A button's caption on a part of its own across it: the button's object draws its picture, and
// an object draws one graphic.
platform::UIText& ButtonCaption(platform::GameObject& button, const std::string& text, float font) {
    return ui::ScreenLabel(ui::AnchoredScreenPart(button, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), text, font,
                           palette::Label);
}

template <class View>
View& TreasureStepParts(platform::GameObject& group, int32_t order, platform::Vector2 at, int32_t layout,
                        const EndlessTreasureViewServices& services, const EndlessTreasureChestPopover& popover,
                        platform::GameObject*& buttonObject) {
    const auto look = TreasureLookOf(layout);
    auto& object = ui::ScreenPart(group, "EndlessTreasureStep_" + std::to_string(order), at, look.size);
    auto& view = object.addComponent<View>();
    view.Construct(services);
    view.stepBg = &object.addComponent<platform::Image>();
    auto& rewards = ui::AnchoredScreenPart(object, "Rewards", {0.06f, 0.42f}, {0.94f, 0.92f});
    auto& content = rewards.addComponent<EndlessTreasureRewardsContent>();
    content.Construct(services);
    content.chestPopover = popover.chestPopover;
    content.popoverRightTransform = popover.right;
    content.popoverLeftTransform = popover.left;
    view.rewardsContent = &content;
    auto& button = TreasurePart(object, TreasurePopupParts::StepClaim, {0.08f, 0.05f}, {0.92f, 0.33f}, palette::Go);
    view.claimButtonObject = &button;
    view.claimButton = &button.addComponent<platform::Button>();
    auto& tick = TreasurePart(object, "Tick", {0.3f, 0.05f}, {0.7f, 0.33f}, TreasureTick);
    ButtonCaption(tick, "OK", look.font);
    tick.setActive(false);
    view.tickObject = &tick;
    buttonObject = &button;
    return view;
}

void TreasureLockAndCover(EndlessTreasureStepUIBase& view, platform::GameObject& object, bool cover,
                          const EndlessTreasureLockAndCoverClips& clips) {
    if (cover) {
        auto& covering = TreasurePart(object, "Cover", {0.06f, 0.42f}, {0.94f, 0.92f}, TreasureCover);
        if (auto* image = covering.getComponent<platform::Image>()) {
            image->sprite = platform::Sprite{"EndlessTreasure_Cover"};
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
        covering.setActive(false);
    }
    auto& lock = TreasurePart(object, "Padlock", {0.36f, 0.36f}, {0.64f, 0.56f}, TreasureLock);
    if (auto* image = lock.getComponent<platform::Image>()) {
        image->sprite = platform::Sprite{"EndlessTreasure_Padlock"};
        image->setColor(platform::Color::white());
    }
    view.lockObjectAnimator = &TreasureAnimated(
        lock, {{"Unlock", clips.unlock,
                [](platform::GameObject& part, platform::Image* image, float k) {
                    // The padlock springs open: it swells and fades.
                    const float grow = 1.0f + 0.35f * k;
                    part.transform().setLocalScale({grow, grow, 1.0f});
                    TreasureAlpha(image, 1.0f - k);
                }},
               {EndlessTreasureTexts::LockShake, clips.lockShake,
                [](platform::GameObject& part, platform::Image*, float k) { TreasureWobble(part, k, 15.0f, 2.0f); }}});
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

const EndlessTreasureLockAndCoverClips& EndlessTreasurePopupUIBase::Clips() const {
    static const EndlessTreasureLockAndCoverClips defaults;
    return services_.clips ? *services_.clips : defaults;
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
        auto& view = TreasureStepParts<EndlessTreasureFreeStepUI>(*StepGroupTransform, order, at, layout, services_,
                                                                  ChestPopover(), button);
        TreasureLockAndCover(view, view.gameObject(), true, Clips());
        ButtonCaption(*button, "Claim", TreasureLookOf(layout).font);
        auto& listener = button->addComponent<FreeTreasureButtonListener>();
        listener.ombrix::ui::AbstractButtonListener::Construct(services_.buttons.audio);
        listener.Construct(services_.buttons);
        TreasureListenerParts(listener, view);
        view.endlessTreasureButtonListener = &listener;
        made = &view;
    } else if (type == EndlessTreasureStepType::Rewarded) {
        auto& view = TreasureStepParts<EndlessTreasureRewardedStepUI>(*StepGroupTransform, order, at, layout, services_,
                                                                      ChestPopover(), button);
        TreasureLockAndCover(view, view.gameObject(), true, Clips());
        const float font = TreasureLookOf(layout).font;
        // Under the ready and waiting looks, which cover it once the ad's state is known.
        ButtonCaption(*button, "Watch", font);
        auto& ready = TreasurePart(*button, "WatchReady", {0.0f, 0.0f}, {1.0f, 1.0f}, palette::Action);
        ButtonCaption(ready, "Watch", font);
        ready.setActive(false);
        auto& grey = TreasurePart(*button, "WatchWaiting", {0.0f, 0.0f}, {1.0f, 1.0f}, TreasureWait);
        auto& greyText = ButtonCaption(grey, "", font);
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
        auto& view = TreasureStepParts<EndlessTreasureIAPStepUI>(*StepGroupTransform, order, at, layout, services_,
                                                                 ChestPopover(), button);
        TreasureLockAndCover(view, view.gameObject(), false, Clips());
        if (auto* image = button->getComponent<platform::Image>()) image->setColor(TreasureBuy);
        auto& price = ButtonCaption(*button, "", TreasureLookOf(layout).font);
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

std::shared_ptr<const EndlessTreasureChestHelper> ShippedEndlessTreasureChests() {
    auto chests = std::make_shared<EndlessTreasureChestHelper>();
    for (const char* name : {"EndlessTreasure_Chest_1", "EndlessTreasure_Chest_2", "EndlessTreasure_Chest_3"})
        chests->defaultEndlessTreasureChestList.push_back(platform::Sprite{name});
    chests->endlessTreasureChestStep = 5;
    return chests;
}

void AddEndlessTreasurePopups(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                              const EndlessTreasureViewServices& services) {
    catalog.Add(TreasurePopupTemplate(TreasurePopupParts::Three, false));
    catalog.Add(TreasurePopupTemplate(TreasurePopupParts::Six, true));
    if (services.buttons.popups && services.buttons.systemController)
        host.addComponent<EndlessTreasurePopupWiring>().Construct(services);
}

}  // namespace ombrix::features::liveevents
