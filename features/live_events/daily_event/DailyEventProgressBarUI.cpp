/*
 * Drives the map's daily event bar: it counts the number and slides the fill towards the stored
 * progress, pulses the reward when a step is passed, grants the passed steps' gifts and writes the
 * time left. The controller keeps two copies of the player's state, the stored PlayerData and the
 * shown TempPlayerData, and a shown step behind the stored one is how a fill knows that a step was
 * passed. Controller signals start the fills as coroutines. Each coroutine carries the token of
 * the enable that began it and stops after a wait once onDisable has cleared that token.
 */
#include "features/live_events/daily_event/DailyEventProgressBarUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutTargets.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/data/Transaction.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::utilities::common::extensions::async::TaskExtensions;

std::string DailyWord(const char* key) { return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key); }

// Pads to two digits, so 7 becomes "07". The buffer holds a 32-bit int with its sign and the
// closing zero.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

// The three cases both bars share, after the map's own first one.
std::string DailyTimeTextFrom(platform::TimeSpan remaining) {
    // Each case writes the two largest units that matter, with the first day count unpadded: 2
    // days and 5 hours give "2", the word for "d", then "05" and the word for "h".
    if (remaining.days() >= 1)
        return std::to_string(remaining.days()) + DailyWord("d") + " " + TwoDigits(remaining.hours()) + DailyWord("h");
    if (remaining.hours() >= 1)
        return TwoDigits(remaining.hours()) + DailyWord("h") + " " + TwoDigits(remaining.minutes()) + DailyWord("m");
    // Below an hour the seconds carry no unit word: 7 minutes and 9 seconds end in "09".
    return TwoDigits(remaining.minutes()) + DailyWord("m") + " " + TwoDigits(remaining.seconds());
}

// The number before the first "/" of a progress text, blanks allowed; 0 when there is none.
int32_t CountBeforeSlash(const std::string& text) {
    // Reads both forms SetText writes, "12/40" and "12 / 40", as 12. Without a slash the whole
    // text is taken as the number.
    const auto slash = text.find('/');
    std::string_view number(text.data(), slash == std::string::npos ? text.size() : slash);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    int32_t value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number has to use up all of the trimmed text, so "12a/40" gives 0 rather than 12, and so
    // does an empty text.
    return read.ec == std::errc() && read.ptr == number.data() + number.size() ? value : 0;
}

}  // namespace

std::string DailyEventMapTimeText(platform::TimeSpan remaining) {
    // Within the first hour above one full day the map counts in hours and minutes: 1 day and 15
    // minutes reads 24 hours and 15 minutes, where the shared cases would write 1 day and 00
    // hours.
    if (remaining.days() == 1 && remaining.hours() == 0)
        return "24" + DailyWord("h") + " " + TwoDigits(remaining.minutes()) + DailyWord("m");
    return DailyTimeTextFrom(remaining);
}

std::string DailyEventPopupTimeText(platform::TimeSpan remaining) { return DailyTimeTextFrom(remaining); }

// Copies the scene references only. The services, the connections, the alive token and the running
// counts are left out, so a copy needs its own Construct before it listens to anything.
DailyEventProgressBarUI::DailyEventProgressBarUI(const DailyEventProgressBarUI& other)
    : Cloneable(other),
      IDailyEventUIEvents(other),
      progressBar(other.progressBar),
      progressText(other.progressText),
      remainingTimeText(other.remainingTimeText),
      targetImage(other.targetImage),
      rewardImage(other.rewardImage),
      rewardAmount(other.rewardAmount),
      chest(other.chest),
      rewardPopoverSpawn(other.rewardPopoverSpawn),
      _rewardChangeParticle(other._rewardChangeParticle),
      bar(other.bar),
      dailyEventMapInOutController(other.dailyEventMapInOutController) {}

void DailyEventProgressBarUI::Construct(Services services) {
    services_ = std::move(services);
    ShowBar();
    // Enabled before its services came, it starts listening now.
    if (isActiveAndEnabled() && !alive_) onEnable();
}

// Shown exactly while the event is open and not complete.
void DailyEventProgressBarUI::ShowBar() {
    // Before the services have come the bar object keeps the state it has.
    if (!bar || !services_.manager) return;
    const auto& controller = services_.manager->DailyEventController();
    bar->setActive(controller.IsEventAvailable() && !controller.IsCurrentEventCompleted());
}

void DailyEventProgressBarUI::onEnable() {
    // Leaves alive_ empty when there is no manager, which is how Construct later knows that
    // listening has not begun.
    if (!services_.manager) return;
    // A new token for every enable. A coroutine from an earlier enable still holds the old one,
    // set to false, so enabling again cannot revive it beside the new time loop.
    alive_ = std::make_shared<bool>(true);
    auto& controller = services_.manager->DailyEventController();
    heard_ += controller.OnValuesChange.connect([this] { SetUI(); });
    heard_ += controller.ProgressChange.connect([this] { UpdateFillBarWithoutGift(); });
    heard_ += controller.TestPopupDataChanged.connect([this] { SetUIWithTempData(); });
    heard_ += controller.OnDailyEventFinish.connect([this] { ShowBar(); });
    heard_ += services_.manager->OnPlayerDataReset.connect([this] {
        ShowBar();
        SetUIWithTempData();
    });
    if (services_.step) {
        heard_ += services_.step->EngageFlightCollect.connect([this](int32_t amount) { FlightCollectImages(amount); });
        heard_ += services_.step->OnKillInOut.connect([this] { OnKillInOut(); });
    }
    if (services_.tasks) TaskExtensions::FireAndForget(RemainingTimeLoop(alive_));
    SetUIWithTempData();
}

// Dropping the connections first stops new fills from starting. The token is set to false before
// it is released because running coroutines hold it too; releasing it alone would leave them
// reading true.
void DailyEventProgressBarUI::onDisable() {
    heard_.clear();
    PopoverParentShouldReset.raise();
    if (alive_) *alive_ = false;
    alive_.reset();
}

int32_t DailyEventProgressBarUI::TargetOf(int32_t step) const {
    const auto& steps = services_.manager->DailyEventController().CurrentEvent().eventSteps;
    // A step outside the list has target 0. The fill code takes a capacity of 0 as an empty bar
    // and does not divide by it.
    if (step < 0 || step >= static_cast<int32_t>(steps.size())) return 0;
    return steps[static_cast<size_t>(step)].targetAmount;
}

void DailyEventProgressBarUI::SetText(int32_t value, int32_t capacity, const char* separator) {
    if (progressText) progressText->text = std::to_string(value) + separator + std::to_string(capacity);
}

void DailyEventProgressBarUI::SetUIWithTempData() {
    auto& controller = services_.manager->DailyEventController();
    // A completed event has no step to show, so the last contents stay as they are.
    if (controller.IsCurrentEventCompleted()) return;
    const auto& shown = controller.TempPlayerData;
    UpdateRewardImage(shown.currentStep);
    if (targetImage) {
        if (const auto type = controller.CurrentEventType()) targetImage->sprite = platform::Sprite{type->EventIcon};
    }
    // _capacity keeps the shown step's target; the next fill runs the bar up to it if that step
    // has been passed.
    _capacity = TargetOf(shown.currentStep);
    // Progress beyond the target is cut, so 12 of 10 shows as 10/10.
    const int32_t value = std::min(shown.currentProgress, _capacity);
    if (progressBar) progressBar->setValue(_capacity > 0 ? static_cast<float>(value) / _capacity : 0.0f);
    SetText(value, _capacity, "/");
}

void DailyEventProgressBarUI::UpdateRewardImage(int32_t step) {
    DailyEventShowStepReward(services_.manager->DailyEventController().CurrentEvent(), step,
                             {rewardImage, rewardAmount, chest});
}

void DailyEventProgressBarUI::SetUI() {
    if (alive_) TaskExtensions::FireAndForget(FillProgressGiveRewards(alive_));
}

void DailyEventProgressBarUI::UpdateFillBarWithoutGift() {
    if (alive_) TaskExtensions::FireAndForget(FillProgressBar(alive_));
}

void DailyEventProgressBarUI::FlightCollectImages(int32_t amount) {
    if (!alive_ || !dailyEventMapInOutController) return;
    // The items fly to the event's picture, or to the bar itself when it has no picture.
    const platform::Vector3 target = targetImage ? targetImage->transform().position() : transform().position();
    TaskExtensions::FireAndForget(dailyEventMapInOutController->CenterToTargetInOut(
        target, services_.manager->DailyEventController().CurrentEventType(), amount));
}

void DailyEventProgressBarUI::OnKillInOut() {
    if (dailyEventMapInOutController) dailyEventMapInOutController->PlayParticleAndDestroyInOut();
    UpdateFillBarWithoutGift();
}

platform::Task<> DailyEventProgressBarUI::AnimateRewardImage(Alive alive) {
    // A pulse still running ends first, at its rest scale and with its reward shown: the next one
    // pulses that reward from there.
    platform::TweenManager::main().kill(&pulseId_, true);
    // Pulses the reward's picture if it is on display, else the chest.
    platform::GameObject* pulsed =
        rewardImage && rewardImage->gameObject().activeSelf() ? &rewardImage->gameObject() : chest.get();
    auto& controller = services_.manager->DailyEventController();
    if (!pulsed) {
        // With nothing to pulse the new reward appears at once. It is taken from the stored step,
        // as the shown copy may still be on the old one.
        UpdateRewardImage(controller.PlayerData.currentStep);
        co_return;
    }
    // The tween's callbacks hold this reference and test it at each use, as the sequence can
    // outlast the object.
    const platform::Ref<platform::GameObject> held(pulsed);
    // Read after the earlier pulse was ended. Read in the middle of one, it would take a passing
    // size as the rest scale and the reward would change size for good.
    const float scale = pulsed->transform().localScale().x;
    if (_rewardChangeParticle) _rewardChangeParticle->setActive(true);
    const auto scaleTo = [held](float to, float duration) {
        auto tween = std::make_shared<platform::ValueTween<float>>(
            [held] { return held ? held->transform().localScale().x : 0.0f; },
            [held](const float& value) {
                if (held) held->transform().setLocalScale({value, value, 1.0f});
            },
            to, duration);
        tween->setEase(platform::Ease::InOutSine);
        return tween;
    };
    const platform::Ref<DailyEventProgressBarUI> self(this);
    auto pulse = platform::TweenManager::main().sequence();
    pulse->setId(&pulseId_);
    // From a rest scale of 1 the reward grows to PulseScale, shrinks to 0, changes while it has no
    // size, and returns to 1.
    pulse->append(scaleTo(PulseScale * scale, PulseGrowDuration));
    pulse->append(scaleTo(0.0f, PulseShrinkDuration));
    pulse->appendCallback([self] {
        if (!self) return;
        if (self->_rewardChangeParticle) self->_rewardChangeParticle->setActive(false);
        // The fill has moved the shown copy on to the new step by now.
        self->UpdateRewardImage(self->services_.manager->DailyEventController().TempPlayerData.currentStep);
    });
    pulse->append(scaleTo(scale, PulseShrinkDuration));
    // Waits for the growth alone while the sequence runs on. That gives FillProgressGiveRewards
    // time to reset the shown copy during the shrink, before the callback reads it.
    if (services_.tasks) co_await services_.tasks->delay(PulseGrowDuration);
    (void)alive;
}

void DailyEventProgressBarUI::ToggleChest(bool toggle) {
    DailyEventToggleChest(*this, transform(), services_.manager->DailyEventController(), rewardPopoverSpawn, toggle);
}

platform::Task<> DailyEventProgressBarUI::FillProgressGiveRewards(Alive alive) {
    co_await FillProgressBar(alive);
    // Disabled during the fill, it neither resets the shown copy nor moves the step on.
    if (!*alive) co_return;
    auto& controller = services_.manager->DailyEventController();
    // Has to follow the fill, which recognises a passed step by the shown copy lagging behind the
    // stored one.
    controller.ResetTempData();
    controller.StepUp();
}

platform::Task<> DailyEventProgressBarUI::FillProgressBar(Alive alive) {
    auto& controller = services_.manager->DailyEventController();
    _progress = controller.PlayerData.currentProgress;
    // One call handles one passed step: the bar fills up, the step is counted in _passedSteps, and
    // the gifts wait. They are granted once the event is complete or a later fill finds both
    // copies on the same step.
    if (controller.TempPlayerData.currentStep < controller.PlayerData.currentStep) {
        // _capacity is still the old step's target here, so a bar at 8/10 runs to 10/10 whatever
        // progress the new step holds.
        co_await SetProgress(_capacity, _capacity, FillDuration, alive);
        if (!*alive) co_return;
        ++_passedSteps;
        if (controller.IsCurrentEventCompleted()) {
            GiveRewards(true);
            if (services_.step) services_.step->ChangeSequencePopup(DailyEventPopupNames::Finished);
            co_return;
        }
        // The reward's pulse, then the new step from an empty bar.
        co_await AnimateRewardImage(alive);
        if (!*alive) co_return;
        _capacity = TargetOf(controller.PlayerData.currentStep);
        if (progressBar) progressBar->setValue(0.0f);
        SetText(std::min(_progress, _capacity), _capacity, " / ");
        co_return;
    }
    _capacity = TargetOf(controller.PlayerData.currentStep);
    co_await SetProgress(_progress, _capacity, FillDuration, alive);
    if (!*alive) co_return;
    if (_passedSteps > 0) {
        // GiveRewards saves and ends the task itself, so the lines below are for a fill that
        // passed no step.
        GiveRewards(false);
        co_return;
    }
    controller.ResetTempData();
    controller.SaveData();
    if (services_.step) services_.step->FinishTask();
    SetText(std::min(_progress, _capacity), _capacity, " / ");
}

platform::Task<> DailyEventProgressBarUI::SetProgress(int32_t target, int32_t capacity, float duration, Alive alive) {
    // Counts on from the number on display, so a fill that begins before another has finished does
    // not jump back.
    const int32_t start = progressText ? CountBeforeSlash(progressText->text) : 0;
    target = std::min(target, capacity);
    // The pause between two writes of the number. Equal ends get a fixed eighth of the duration,
    // which avoids a division by zero; otherwise, counting from 2 to 10 in one second gives a
    // pause of 0.5.
    const float step =
        target == start ? duration * 0.125f : 4.0f * duration / static_cast<float>(std::abs(target - start));
    if (progressBar && capacity > 0) {
        // The tween runs apart from this coroutine, so it keeps its own reference and tests it at
        // each use.
        platform::Ref<platform::Slider> slider = progressBar;
        platform::TweenManager::main().to<float>([slider] { return slider ? slider->value() : 0.0f; },
                                                 [slider](const float& value) {
                                                     if (slider) slider->setValue(value);
                                                 },
                                                 static_cast<float>(target) / capacity, duration);
    }
    for (float timer = 0.0f; timer < duration; timer += step) {
        // The number arrives at half the duration while the slider takes all of it. For 2 to 18 in
        // one second the writes come every 0.25 seconds: 2, 10, 18 and 18.
        const float share = std::clamp(timer / (0.5f * duration), 0.0f, 1.0f);
        SetText(static_cast<int32_t>(share * static_cast<float>(target - start) + static_cast<float>(start)), capacity,
                "/");
        // Without the task service there is no waiting, and the final text follows at once.
        if (!services_.tasks) break;
        co_await services_.tasks->delay(step);
        // The token belongs to the coroutine, so it can be read even when the bar is gone; members
        // may be touched only after this test.
        if (!*alive) co_return;
    }
    // Writes the exact end value, which the truncated steps above need not have reached.
    SetText(target, capacity, "/");
}

void DailyEventProgressBarUI::GiveRewards(bool openFinishedAfter) {
    auto& controller = services_.manager->DailyEventController();
    if (controller.CheckEventFinished() && services_.step)
        services_.step->ChangeSequencePopup(DailyEventPopupNames::Finished);
    const auto gifts = controller.PassedStepsGifts(_passedSteps);
    // The gifts go into the player's data before any flight starts. Without player data nothing is
    // granted, and the failure branch runs.
    const bool granted =
        services_.playerData && services_.playerData->consumableData() &&
        data::Transaction<data::ConsumableData>(*services_.playerData->consumableData()).AddThenCommit(*gifts);
    if (!granted) {
        platform::Log::error(GiveRewardsFailedLine);
        // Ends the task even though the grant failed, so whatever waits on it can go on.
        // _passedSteps keeps its count for a later call.
        if (services_.step) services_.step->FinishTask();
        return;
    }
    if (services_.signalBus) {
        namespace ev = systems::analytics::analyticsevent;
        auto texts = std::make_shared<ev::EventListsData::TextList>();
        texts->emplace_back("DailyEventName", controller.CurrentEvent().eventTypeString);
        texts->emplace_back("item_name", "daily_event");
        auto integers = std::make_shared<ev::EventListsData::LongList>();
        integers->emplace_back("RewardStep", controller.PlayerData.currentStep);
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = "dailyEvent";
        earned.ConsumableData = gifts;
        earned.EventListsData = std::make_shared<ev::EventListsData>(
            std::move(texts), std::move(integers), std::make_shared<ev::EventListsData::DoubleList>());
        services_.signalBus->TryFire(earned);
    }
    // Cleared after the grant and before the save; left standing, the next fill would grant the
    // same steps again.
    _passedSteps = 0;
    controller.SaveData();
    const auto popups = services_.popups;
    const auto step = services_.step;
    // Holds copies of the popups and the step instead of this bar, because the flight may end
    // after the bar is gone. Either the finished popup opens or the task is finished, not both.
    economy::flights::InOutController::EndAction onEnded = [openFinishedAfter, popups, step] {
        if (openFinishedAfter && popups && popups->GetPopupWithGiveName(DailyEventPopupNames::Finished)) {
            popups->OpenPopup(DailyEventPopupNames::Finished, true);
            return;
        }
        if (step) step->FinishTask();
    };
    // Without a flight the ending runs directly, so the sequence does not stall.
    if (!services_.flight || !services_.flightReferences) {
        onEnded();
        return;
    }
    const platform::Vector3 start =
        services_.mapTargets ? services_.mapTargets->transform().position() : transform().position();
    // The gifts are already granted and the save requested, so the flight is for show and its
    // outcome does not change what the player owns.
    services_.flight->StartInoutSequence(*gifts, start, onEnded, services_.flightReferences, "", -1);
}

platform::Task<> DailyEventProgressBarUI::RemainingTimeLoop(Alive alive) {
    // Tests the token before touching the bar again after each wait. onEnable starts this loop
    // only when the task service is there, which the delay relies on.
    while (*alive) {
        SetRemainingTimeText();
        co_await services_.tasks->delay(1.0);
    }
}

void DailyEventProgressBarUI::SetRemainingTimeText() {
    if (remainingTimeText && services_.manager)
        remainingTimeText->text = DailyEventMapTimeText(services_.manager->DailyEventController().RemainingTime());
}

void DailyEventProgressBarButtonListener::OnClickListener() {
    if (!_popupManager || !_dailyEventManager) return;
    // The choice follows the stored step: the target popup opens until the first step is done, the
    // steps popup from then on.
    const bool first = _dailyEventManager->DailyEventController().PlayerData.currentStep == 0;
    const char* name = first ? DailyEventPopupNames::Target : DailyEventPopupNames::Steps;
    platform::Log::info(std::string("DailyEvent || the bar opens ") + name);
    _popupManager->OpenPopup(name, true);
}

}  // namespace ombrix::features::liveevents
