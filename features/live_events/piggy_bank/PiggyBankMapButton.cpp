/*
 * Drives the piggy bank's map button: one component paints its state and plays the fill after a
 * won level, the other switches the button on. The painter keeps two views of the progress:
 * _uiBarValues, read when the button is enabled, and the temporary values, which already count
 * newly won coins. SetUI draws the bar from the first, and OnFlownIn moves it to the second once
 * the button has flown in. Changes of the model go through UpdateUI, which jumps straight to the
 * temporary values.
 */
#include "features/live_events/piggy_bank/PiggyBankMapButton.h"

#include <algorithm>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::features::liveevents {

namespace {

// A limit of zero or less counts as full, which also avoids dividing by zero. 250 of 1000 gives
// 0.25, and 1200 of 1000 is held at 1.
float PiggyShare(int32_t progress, int32_t limit) {
    if (limit <= 0) return 1.0f;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(limit), 0.0f, 1.0f);
}

void PiggyShow(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

}  // namespace

// --- the button's look and fly-in ------------------------------------------------------------

PiggyBankMapButtonController::PiggyBankMapButtonController(const PiggyBankMapButtonController& other)
    : Cloneable(other),
      _notifGroup(other._notifGroup),
      _notifText(other._notifText),
      _progressBar(other._progressBar),
      _claimGroup(other._claimGroup),
      _finishedGroup(other._finishedGroup),
      _timerText(other._timerText),
      _piggyBankController(other._piggyBankController),
      _piggyBankDataModel(other._piggyBankDataModel),
      _gameWinPiggyBankReward(other._gameWinPiggyBankReward) {}

void PiggyBankMapButtonController::Construct(std::shared_ptr<PiggyBankController> piggyBankController,
                                             std::shared_ptr<PiggyBankDataModel> piggyBankDataModel,
                                             std::shared_ptr<data::DataCarrier<int32_t>> gameWinPiggyBankReward) {
    _piggyBankController = std::move(piggyBankController);
    _piggyBankDataModel = std::move(piggyBankDataModel);
    _gameWinPiggyBankReward = std::move(gameWinPiggyBankReward);
    // On an active object onEnable may have run before the services came and returned early, so it
    // is run again here. A hidden object gets its turn when it is activated.
    if (gameObject().activeInHierarchy()) onEnable();
}

void PiggyBankMapButtonController::onEnable() {
    if (!_piggyBankController || !_piggyBankDataModel) return;
    // Read again at each enabling and nowhere else, so the old progress stays on the bar until the
    // fill, and OnFlownIn measures against this limit.
    _uiBarValues = _piggyBankController->GetProgressBarValuesWithLimit();
    SetUI();
    // Heard until the button goes, also while it is hidden.
    if (!changed_.connected())
        changed_ = _piggyBankDataModel->OnChanged().connect(
            [this](PiggyBankDataModel&, const PiggyBankDataModel&) { UpdateUI(); });
}

void PiggyBankMapButtonController::onDestroy() {
    // The handler holds a plain this, so it must not outlive the button.
    changed_.disconnect();
    if (tween_) tween_->kill();
}

void PiggyBankMapButtonController::SetFill(int32_t progress, int32_t limit) {
    if (_progressBar) _progressBar->setFillAmount(PiggyShare(progress, limit));
}

void PiggyBankMapButtonController::SetUI() {
    // The badge follows the temporary values, the bar the remembered ones. With 200 of 1000
    // remembered and 1000 collected, the badge shows at once while the bar waits at 0.2 for the
    // fill.
    const auto [temp, last] = _piggyBankController->GetProgressBarTempValuesWithLimit();
    if (temp >= last) {
        PiggyShow(_notifGroup, true);
        if (_notifText) _notifText->text = FullBadge;
    }
    SetFill(_uiBarValues.first, _uiBarValues.second);
}

void PiggyBankMapButtonController::UpdateUI() {
    if (!_piggyBankController) return;
    // Comes first because a finished week has no step to measure: the other groups are hidden and
    // the bar is left as it is.
    if (_piggyBankController->IsPiggyBankCompleted()) {
        PiggyShow(_finishedGroup, true);
        PiggyShow(_timerText, false);
        PiggyShow(_notifGroup, false);
        PiggyShow(_claimGroup, false);
        return;
    }
    const auto [temp, last] = _piggyBankController->GetProgressBarTempValuesWithLimit();
    if (temp < last) {
        PiggyShow(_notifGroup, false);
        PiggyShow(_claimGroup, false);
        PiggyShow(_timerText, true);
    } else {
        // The claim badge is not raised here; OnFlownIn does that after the fly-in.
        PiggyShow(_notifGroup, true);
        if (_notifText) _notifText->text = FullBadge;
    }
    SetFill(temp, last);
}

// False means there is nothing to play and inoutFinished is not called, so the caller has to go on
// by itself. True hands the callback over, to be called when the bar's fill completes.
bool PiggyBankMapButtonController::CheckInOut(std::function<void()> inoutFinished) {
    if (!_gameWinPiggyBankReward || _gameWinPiggyBankReward->Data < 1 || !_piggyBankController) return false;
    // The pop-in runs on the button's object: a hidden button would never call back.
    if (!gameObject().activeInHierarchy()) return false;
    // Mutable, because the callback is moved out of the capture; the lambda is therefore good for
    // a single call.
    auto flownIn = [this, inoutFinished = std::move(inoutFinished)]() mutable { OnFlownIn(std::move(inoutFinished)); };
    if (MapButtonInOut)
        MapButtonInOut->StartInOut(std::move(flownIn));
    else
        flownIn();
    return true;
}

void PiggyBankMapButtonController::OnFlownIn(std::function<void()> inoutFinished) {
    const int32_t temp = _piggyBankDataModel->CurrentStepTempProgress();
    const float filled = PiggyShare(temp, _uiBarValues.second);
    // A fill still running would write to the same bar as the new one.
    if (tween_) tween_->kill();
    // The tween captures the image reference, not this, and checks it on each use.
    platform::Ref<platform::Image> bar = _progressBar;
    tween_ = platform::TweenManager::main().to<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                                      [bar](const float& value) {
                                                          if (bar) bar->setFillAmount(value);
                                                      },
                                                      filled, BarFillSeconds);
    tween_->onComplete([finished = std::move(inoutFinished)] {
        // Calling an empty std::function would throw.
        if (finished) finished();
    });
    // Reached or passed: with a limit of 1000, 1000 coins show the claim badge and 999 leave the
    // timer.
    if (_uiBarValues.second <= temp) {
        PiggyShow(_claimGroup, true);
        PiggyShow(_timerText, false);
    }
    _gameWinPiggyBankReward->ResetData();
}

// --- showing the button ----------------------------------------------------------------------

PiggyBankMapButtonActiveController::PiggyBankMapButtonActiveController(const PiggyBankMapButtonActiveController& other)
    : Cloneable(other), buttonParent(other.buttonParent), _piggyBankController(other._piggyBankController) {}

void PiggyBankMapButtonActiveController::Construct(std::shared_ptr<PiggyBankController> piggyBankController) {
    _piggyBankController = std::move(piggyBankController);
    if (gameObject().activeInHierarchy()) onEnable();
}

void PiggyBankMapButtonActiveController::onEnable() {
    if (!_piggyBankController) return;
    // Enabling can happen repeatedly; the check keeps it to one subscription.
    if (!started_.connected())
        started_ = _piggyBankController->OnPiggyBankStart.connect([this](const std::string&) { CheckAndOpenButton(); });
    // Catches a bank that started before this component was listening.
    CheckAndOpenButton();
}

void PiggyBankMapButtonActiveController::onDestroy() { started_.disconnect(); }

// Safe to repeat, as it only ever switches the button on; an inactive or completed bank changes
// nothing.
void PiggyBankMapButtonActiveController::CheckAndOpenButton() {
    if (!_piggyBankController || !buttonParent) return;
    if (_piggyBankController->IsPiggyBankActive() && !_piggyBankController->IsPiggyBankCompleted())
        buttonParent->setActive(true);
}

}  // namespace ombrix::features::liveevents
