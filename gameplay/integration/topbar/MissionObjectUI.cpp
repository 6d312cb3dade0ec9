/*
 * Drives one goal widget from three class-wide events, each filtered by the goal's type. SetUI
 * binds the widget to a goal, shows its full amount and connects the handlers. One event counts
 * down and decides between number and tick, one overwrites the number, and one only records how
 * many items are still announced. StopListening is the common way out, used on rebinding, on
 * removal and on destruction.
 */
#include "gameplay/integration/topbar/MissionObjectUI.h"

#include <utility>

#include "platform/routine/Waits.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Transform.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::gameplay::integration {

MissionObjectUI::MissionObjectUI(const MissionObjectUI& other)
    : platform::RoutineBehaviour(other),
      missionIcon(other.missionIcon),
      missionTargetText(other.missionTargetText),
      tick(other.tick),
      initialAnimationDuration(other.initialAnimationDuration),
      destroyAnimationDuration(other.destroyAnimationDuration) {}

void MissionObjectUI::onCloned(const platform::CloneMap& map) {
    missionIcon = map.map(missionIcon);
    missionTargetText = map.map(missionTargetText);
    tick = map.map(tick);
}

void MissionObjectUI::SetUI(std::shared_ptr<match3::IMissionEntry> missionData) {
    // Old connections go first, so a widget given a second goal does not handle events twice. A
    // null goal leaves it deaf, with the earlier icon and number still in place.
    StopListening();
    _missionEntry = std::move(missionData);
    if (!_missionEntry) return;
    if (missionIcon) {
        // A goal without a sprite keeps the icon the widget already has.
        if (const auto sprite = _missionEntry->GetSprite()) missionIcon->sprite = *sprite;
    }
    _currentCount = _missionEntry->GetMaxAmount();
    if (missionTargetText) missionTargetText->text = std::to_string(_currentCount);
    _remaining = match3::IMissionEntry::OnRemainingCountChanged.connect(
        [this](const std::string& type, int32_t value) { CheckMissionComplete(type, value); });
    _dynamic = match3::IMissionEntry::OnDynamicObjectCountChanged.connect(
        [this](const std::string& type, int32_t value) { SetDynamicObjectCount(type, value); });
    _collect = match3::IMissionEntry::OnCollectCountChanged.connect(
        [this](const std::string& type, int32_t value) { CheckOnCollectCountChanged(type, value); });
}

bool MissionObjectUI::IsOwnType(const std::string& missionType) const {
    return _missionEntry && _missionEntry->MissionTypeCache() == missionType;
}

void MissionObjectUI::ShowCount() {
    if (missionTargetText) missionTargetText->text = std::to_string(_currentCount);
}

void MissionObjectUI::CheckMissionComplete(const std::string& missionType, int32_t currentProgress) {
    (void)currentProgress;
    if (!IsOwnType(missionType)) return;
    // One item arrived, whatever count the event carries.
    --_currentCount;
    // With 1 left and 2 items announced, an arrival gives 0 and the number stays. Once none are
    // announced, the next arrival gives -1 and brings the tick, hence a test for zero or less.
    if (_currentCount <= 0 && _dynamicObjectCount <= 0) {
        if (tick) tick->setActive(true);
        if (missionTargetText) missionTargetText->gameObject().setActive(false);
        return;
    }
    if (tick) tick->setActive(false);
    ShowCount();
}

void MissionObjectUI::CheckOnCollectCountChanged(const std::string& missionType, int32_t currentProgress) {
    if (!IsOwnType(missionType)) return;
    // Takes the event's value as it is, unlike CheckMissionComplete, and never touches the tick.
    _currentCount = currentProgress;
    ShowCount();
}

void MissionObjectUI::SetDynamicObjectCount(const std::string& missionType, int32_t value) {
    if (!IsOwnType(missionType)) return;
    // Only stored; the next arrival in CheckMissionComplete is what weighs it.
    _dynamicObjectCount = value;
}

void MissionObjectUI::onEnable() { StartAnimation(); }

void MissionObjectUI::StartAnimation() {
    // Set to zero before the tween starts, so that a widget enabled again grows from nothing and
    // not from its present size.
    transform().setLocalScale(platform::Vector3{});
    ui::tweens::Play(ui::tweens::Scale(transform(), platform::Vector3::one(), initialAnimationDuration));
}

platform::Routine MissionObjectUI::DestroyMissionObject() {
    StopListening();
    const auto shrink = ui::tweens::Play(ui::tweens::Scale(transform(), platform::Vector3{}, destroyAnimationDuration));
    // A killed tween never completes, so waiting for completion alone could leave the widget on
    // the bar forever.
    const auto shrunk = platform::waitUntil([shrink] { return shrink->isComplete() || shrink->isKilled(); });
    co_yield shrunk;
    gameObject().destroy();
}

void MissionObjectUI::StopListening() {
    _remaining.disconnect();
    _collect.disconnect();
    _dynamic.disconnect();
}

void MissionObjectUI::onDestroy() {
    // The handlers capture this widget and the events outlive it, so a connection left open would
    // call into a destroyed object.
    StopListening();
    platform::RoutineBehaviour::onDestroy();
}

}  // namespace ombrix::gameplay::integration
