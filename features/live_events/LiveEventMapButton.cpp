/*
 * Runs the countdown text of a map button. The seconds left come from the subclass at start and at
 * each pause signal, and each slow update shows them and takes one off. A negative count means
 * stopped, until a refresh reads a new one.
 */
#include "features/live_events/LiveEventMapButton.h"

#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/utility/SignalApplicationPause.h"

namespace ombrix::features::liveevents {

namespace {

std::string TwoDigits(int64_t value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string Word(const char* key) { return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key); }

}  // namespace

void LiveEventMapTimer::ListenToPauses(std::shared_ptr<platform::SignalBus> signalBus) {
    bus_ = std::move(signalBus);
    if (bus_ && bus_->IsSignalDeclared<utility::SignalApplicationPause>())
        paused_ = bus_->Subscribe<utility::SignalApplicationPause>([this] { RefreshRemainingTime(); });
}

// The subscription's callback captures this timer, so it is given up here.
void LiveEventMapTimer::onDestroy() { paused_ = platform::SignalSubscription(); }

void LiveEventMapTimer::RefreshRemainingTime() {
    // Without a reading the old count stays, and the countdown goes on from it.
    if (const auto remaining = ReadRemainingTime()) _remainingTime = *remaining;
}

// 7384 gives "02:03:04"; 93784 is one day and 7384 seconds, so it gives 1 and 02 with their units,
// minutes dropped.
std::string LiveEventMapTimer::GetFormattedTimerString(int64_t seconds) {
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds % 86400 / 3600;
    if (days >= 1) return std::to_string(days) + Word("d") + " " + TwoDigits(hours) + Word("h");
    return TwoDigits(hours) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

void LiveEventMapTimer::SetText(const std::string& text) {
    if (_timerText) _timerText->text = text;
}

void LiveEventMapTimer::start() {
    RefreshRemainingTime();
    UpdateTextInit(_remainingTime);
}

void LiveEventMapTimer::UpdateTextInit(int64_t remaining) {
    if (remaining < 0) return;
    // At 0 the count is not yet -1; the next slow update writes the text again and stops.
    SetText(remaining == 0 ? Word(FinishedKey) : GetFormattedTimerString(remaining));
}

void LiveEventMapTimer::SlowLateUpdate() {
    if (_remainingTime < 0) return;
    // From 2, Clock shows 2, then 1, then "Finished" on a third tick. Finished shows 2, then on
    // the second tick writes 1 and replaces it at once.
    if (lastSecond_ == LastSecond::Clock) {
        if (_remainingTime != 0) {
            SetText(GetFormattedTimerString(_remainingTime));
            --_remainingTime;
            return;
        }
    } else {
        SetText(GetFormattedTimerString(_remainingTime));
        if (_remainingTime > 0) --_remainingTime;
        if (_remainingTime != 0) return;
    }
    SetText(Word(FinishedKey));
    _remainingTime = -1;
}

}  // namespace ombrix::features::liveevents
