/*
 * Drives the big daily reward's widgets: the chest buttons' popover, the streak slider and the
 * chest that flies in on a claim. For a claim, the claim controller collects the reward, asks the
 * track which chest is current, gives the flight its start and end, and starts the sequence.
 * ArriveChest then moves the chest with a single tween and passes on to FallStep when it ends.
 * SetChestData has to come before the start, because the arrival reads the transforms it stored.
 */
#include "features/live_events/daily_reward/DailyRewardBigRewardViews.h"

#include <algorithm>

#include "economy/flights/InOutScreenAssets.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/daily_reward/DailyRewardPopup.h"
#include "features/live_events/daily_reward/DailyRewardRules.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace ombrix::features::liveevents::dailyreward {

// --- The chest buttons' popover ---

void DailyRewardPopover::Construct(std::shared_ptr<ui::popovers::PopoverProvider> popoverProvider,
                                   std::shared_ptr<const DailyRewardConsumableDataHandler> dataHandler) {
    _popoverProvider = std::move(popoverProvider);
    _dataHandler = std::move(dataHandler);
}

void DailyRewardPopover::onCloned(const platform::CloneMap& map) {
    chestButtons = map.map(chestButtons);
    dailyRewardChestPopover = map.map(dailyRewardChestPopover);
    popoverArrowPosition = map.map(popoverArrowPosition);
    popoverRightTransform = map.map(popoverRightTransform);
    popoverLeftTransform = map.map(popoverLeftTransform);
}

void DailyRewardPopover::onEnable() {
    // A listener id of 0 means not hooked up, so enabling twice does not make one tap open two
    // popovers.
    if (auto* button = chestButtons.get(); button && listener_ == 0)
        listener_ = button->onClick.AddListener([this] { OpenPopover(); });
}

void DailyRewardPopover::onDisable() {
    if (auto* button = chestButtons.get()) button->onClick.RemoveListener(listener_);
    // The id is cleared even if the button is gone, so the next onEnable can hook up again.
    listener_ = 0;
}

platform::Transform* DailyRewardPopover::PopoverParent() const {
    const auto* arrow = popoverArrowPosition.get();
    if (!arrow) return popoverRightTransform.get();
    // The game's canvases are laid out in screen pixels: the anchor's world x is its screen x.
    const bool right = static_cast<int>(arrow->position().x) >= platform::Screen::width() / 2;
    // The popover goes to the side with more room. On a screen 1080 wide the middle is 540: an
    // anchor at 700 takes the left transform, one at 300 the right, and exactly 540 counts as the
    // right half.
    return right ? popoverLeftTransform.get() : popoverRightTransform.get();
}

void DailyRewardPopover::OpenPopover() {
    auto* parent = PopoverParent();
    auto* arrow = popoverArrowPosition.get();
    // Any missing piece means no popover at all; the arrow is required here although PopoverParent
    // can do without it.
    if (!_popoverProvider || !_dataHandler || !dailyRewardChestPopover || !parent || !arrow) return;
    const auto& entries = _dataHandler->GetBigRewardConsumableDatas();
    if (_index < 0 || _index >= static_cast<int>(entries.size())) return;
    // A fresh bundle is made for each tap, so merging the parts leaves the handler's own entries
    // unchanged. Null parts are skipped.
    auto bundle = std::make_shared<data::ConsumableData>();
    for (const auto& part : entries[static_cast<size_t>(_index)].ConsumableDataReward)
        if (part) bundle->Add(*part);
    _popoverProvider->CreatePopover(*dailyRewardChestPopover, false, bundle, *parent, arrow->position().x);
}

// --- The streak's own slider ---

void DailyRewardBigRewardSliderController::awake() { _slider = gameObject().getComponent<platform::Slider>(); }

void DailyRewardBigRewardSliderController::onEnable() {
    // The streak is read each time the slider is enabled; a change while it stays enabled is not
    // followed from here.
    if (_slider && _dailyRewardDataModel)
        _slider->setValue(static_cast<float>(_dailyRewardDataModel->DailyRewardStreak()));
}

// --- The chest's flight ---

std::shared_ptr<DailyRewardChestInOutController> DailyRewardChestInOutController::FromScreens(
    const economy::flights::InOutScreenAssets& screens,
    std::shared_ptr<economy::flights::ConsumableItemDataHelper> visuals, int places) {
    auto flight = std::make_shared<DailyRewardChestInOutController>();
    flight->chestClaimScreen = &screens.ChestScreen();
    // At least one entry is made, because front() on an empty vector is undefined. All places
    // share the same landed chest.
    flight->chestObjectPrefabs.assign(static_cast<size_t>(std::max(places, 1)), &screens.LandedChest());
    flight->chestObjectPrefab = flight->chestObjectPrefabs.front();
    flight->_consumableDataItemHelper = std::move(visuals);
    return flight;
}

void DailyRewardChestInOutController::SetChestData(platform::Transform* start, platform::Transform* end,
                                                   economy::flights::ChestScreenReferenceHolder*, int chestIndex) {
    _chestStartTransform = start;
    _chestEndTransform = end;
    _chestIndex = chestIndex;
    // The index is clamped for the prefab only: with 4 prefabs, index 6 takes the last and -1 the
    // first, while _chestIndex keeps the value as given.
    if (!chestObjectPrefabs.empty())
        chestObjectPrefab = chestObjectPrefabs[static_cast<size_t>(
            std::clamp(chestIndex, 0, static_cast<int>(chestObjectPrefabs.size()) - 1))];
}

void DailyRewardChestInOutController::ArriveChest(const std::shared_ptr<ChestRun>& run) {
    if (!run->chest || !run->screen || !run->screen->chestParent) return;
    platform::GameObject& chest = run->chest->gameObject();
    const platform::Vector3 start =
        _chestStartTransform ? _chestStartTransform->position() : chest.transform().position();
    const platform::Transform* endTransform =
        _chestEndTransform ? _chestEndTransform.get() : run->screen->chestParent.get();
    // Start and end are taken once and copied into the tween, so a transform that moves during the
    // flight is not followed. Without an end transform the chest lands at the screen's chest
    // parent.
    const platform::Vector3 end = endTransform->position();
    chest.transform().setPosition(start);
    chest.transform().setLocalScale({ArrivalStartScale, ArrivalStartScale, 1.0f});
    // The longer of the two times is used, so neither growth nor jump is cut short. With 1 s of
    // growth and a 0.5 s jump the tween lasts 1 s, and a quarter of the way in the growth is at
    // 0.25 and the jump at 0.5.
    const float total = std::max(ArrivalScaleSeconds, chestJumpDuration);
    // The floor keeps a jump time of zero from dividing by zero below.
    const float jumpSeconds = std::max(chestJumpDuration, 1e-3f);
    const float power = chestJumpPower;
    platform::Ref<platform::GameObject> held(&chest);
    auto progress = std::make_shared<float>(0.0f);
    // An arrival still running is stopped first, or two tweens would move the chest at once.
    if (arrival_) arrival_->kill();
    // One tween of the whole arrival, eased as one: the growth takes its second and the jump its
    // own time within it.
    arrival_ = platform::TweenManager::main().to<float>(
        [progress] { return *progress; },
        [progress, held, start, end, total, jumpSeconds, power](const float& value) {
            *progress = value;
            // The chest may be destroyed while the tween still runs; the reference then tests
            // false and the tick does nothing.
            if (!held) return;
            const float elapsed = value * total;
            // The eased value may leave the range 0 to 1 if the curve overshoots, so growth and
            // jump are each clamped.
            const float grown = std::clamp(elapsed / ArrivalScaleSeconds, 0.0f, 1.0f);
            const float scale = ArrivalStartScale + (1.0f - ArrivalStartScale) * grown;
            held->transform().setLocalScale({scale, scale, 1.0f});
            const float k = std::clamp(elapsed / jumpSeconds, 0.0f, 1.0f);
            platform::Vector3 at = platform::Vector3::Lerp(start, end, k);
            // The arc is a parabola that is zero at both ends and highest halfway. With a power of
            // 2 it adds 1.5 at k = 0.25, 2 at k = 0.5 and nothing at k = 1, so the chest lands
            // exactly on the end point.
            at.y += power * 4.0f * k * (1.0f - k);
            held->transform().setPosition(at);
        },
        1.0f, total);
    arrival_->setEase(_chestAnimationCurve);
    // The callback holds weak pointers because this object owns the tween; a strong one would make
    // a cycle and keep the flight alive. If the flight or the run is gone by the end, FallStep is
    // not called.
    std::weak_ptr<DailyRewardChestInOutController> weak =
        std::static_pointer_cast<DailyRewardChestInOutController>(shared_from_this());
    std::weak_ptr<ChestRun> weakRun = run;
    arrival_->onComplete([weak, weakRun] {
        auto self = weak.lock();
        auto current = weakRun.lock();
        if (self && current) self->FallStep(current);
    });
}

void DailyRewardChestInOutController::KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) {
    // The arrival tween is started by this class, so it is stopped here before the base ends the
    // rest of the sequence.
    if (arrival_) arrival_->kill();
    arrival_ = nullptr;
    ChestInOutController::KillSequence(coroutineRunner);
}

// --- The claim's chest ---

void DailyRewardBigRewardClaimController::onCloned(const platform::CloneMap& map) {
    _dailyRewardBigRewardUIManager = map.map(_dailyRewardBigRewardUIManager);
    _chestEndPosition = map.map(_chestEndPosition);
}

void DailyRewardBigRewardClaimController::StartChestInOut() {
    // The package, the chest flight and the references are all needed; without one of them nothing
    // starts.
    if (!_dailyRewardBigPackageController || !_chestInOutControllerReferences || !_inOutControllerReferences) return;
    for (const auto& part : _dailyRewardBigPackageController->GetAvailableBigDailyReward())
        if (part) _chestInOutData.Add(*part);
    // This object's own position is the fallback when the track has no widget with a picture at
    // the current index. The start transform then stays null, and ArriveChest begins from where
    // the chest already is.
    platform::Vector3 start = transform().position();
    platform::Transform* startTransform = nullptr;
    int index = 0;
    if (auto* track = _dailyRewardBigRewardUIManager.get()) {
        index = track->GetCurrentBigRewardChestIndex();
        const auto& widgets = track->GetDailyBigRewardList();
        if (index < static_cast<int>(widgets.size()) && widgets[static_cast<size_t>(index)].RewardImage) {
            startTransform = &widgets[static_cast<size_t>(index)].RewardImage->transform();
            start = startTransform->position();
        }
    }
    // Only the daily reward's own flight takes the transforms and the index. Another kind of chest
    // controller still runs, with just the start position passed below.
    if (auto* chest = dynamic_cast<DailyRewardChestInOutController*>(_chestInOutControllerReferences.get()))
        chest->SetChestData(startTransform, _chestEndPosition.get(), nullptr, index);
    economy::flights::InOutController::EndAction none;
    _chestInOutControllerReferences->StartInoutSequence(_chestInOutData, start, none, _inOutControllerReferences, "",
                                                        ChestLayerOrder);
}

}  // namespace ombrix::features::liveevents::dailyreward
