/*
 * Drives a label that shows either an owned amount or a countdown. GetValues, supplied by the
 * derived class, fills the count and the remaining seconds; CheckAndStartCounter chooses which to
 * show, and the slow tick lowers the seconds. The ShouldValuesUpdate event links them, since start
 * subscribes GetValues to it.
 */
#include "ui/timers/ConsumableTimerBase.h"

#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::ui::timers {

std::shared_ptr<data::ConsumableItem> ConsumableTimerBase::UiItem(const std::string& name) const {
    if (!PlayerData || !PlayerData->playerData || !PlayerData->playerData->consumableData()) return nullptr;
    return (*PlayerData->playerData->consumableData())[name];
}

void ConsumableTimerBase::onCloned(const platform::CloneMap& map) {
    SlowBehaviour::onCloned(map);
    _timerText = map.map(_timerText);
}

void ConsumableTimerBase::UpdateText(const std::string& text) {
    if (platform::UIText* label = _timerText.get()) label->text = text;
}

void ConsumableTimerBase::UpdateText(int64_t seconds) {
    UpdateText(TimerFormatter::GetFormatTimeToHourMinute(seconds));
}

void ConsumableTimerBase::start() {
    GetValues();
    if (PlayerData && PlayerData->playerData)
        inventoryChanged_ = PlayerData->playerData->ListChanged().connect(
            [this](const data::ConsumableData& updated, const data::ConsumableData& old) {
                UpdateValueAndTimerData(updated, old);
            });
    valuesUpdate_ = ShouldValuesUpdate.connect([this] { GetValues(); });
    CheckAndStartCounter();
}

void ConsumableTimerBase::onDestroy() {
    inventoryChanged_.disconnect();
    valuesUpdate_.disconnect();
}

void ConsumableTimerBase::CheckAndStartCounter() {
    if (RemainingTime > 0) {
        UpdateText(RemainingTime);
        return;
    }
    UpdateText(std::to_string(ConsumableCount));
    // Handlers may change the count, so the limit below is tested on fresh values: at a limit of
    // 5, a count of 5 gives way to the word.
    ShouldValuesUpdate.raise();
    if (_canBeFull && FullCount != 0 && ConsumableCount >= FullCount)
        UpdateText(localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Full"));
}

void ConsumableTimerBase::SlowLateUpdate() {
    // At 1 the tick shows 00:01 and leaves 0; the next re-reads the values. A fresh 30 is shown
    // and becomes 29, while another 0 becomes -1 and later ticks stop here.
    if (RemainingTime < 0) return;
    UpdateText(RemainingTime);
    if (RemainingTime == 0) {
        ShouldValuesUpdate.raise();
        CheckAndStartCounter();
    }
    --RemainingTime;
}

void ConsumableTimerBase::onApplicationPause(bool paused) {
    if (paused || !gameObject().activeInHierarchy()) return;
    // The countdown counts ticks, not clock time, so it is read anew on resume.
    GetValues();
    CheckAndStartCounter();
}

}  // namespace ombrix::ui::timers
