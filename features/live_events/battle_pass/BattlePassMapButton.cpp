/*
 * Runs the pass's button on the map. Enabling it takes a snapshot of the bar without the keys just
 * won; CheckInOut then plays the pop-in, and OnPopIn fills the bar from that snapshot and empties
 * the holder, while a change of the model redraws the button at once through UpdateUI. A second
 * component shows and hides the button's object on the controller's start and finish events. Both
 * components can be enabled before their services arrive, so Construct runs onEnable itself when
 * the object is already active.
 */
#include "features/live_events/battle_pass/BattlePassMapButton.h"

#include <algorithm>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::features::liveevents {

namespace {

// The share may pass 1: 3 of 10 gives 0.3 and 12 of 10 gives 1.2, which OnPopIn uses to recognise
// a filled step. A target of zero or less counts as full, which also avoids dividing by zero.
float BattlePassBarShare(int32_t current, int32_t target) {
    if (target <= 0) return 1.0f;
    return static_cast<float>(current) / static_cast<float>(target);
}

}  // namespace

// --- the button's look and pop-in -----------------------------------------------------------

BattlePassMapButtonController::BattlePassMapButtonController(const BattlePassMapButtonController& other)
    : Cloneable(other),
      _notifGroup(other._notifGroup),
      _notifCountText(other._notifCountText),
      _progressBar(other._progressBar),
      _claimGroup(other._claimGroup),
      _timerText(other._timerText),
      _claimText(other._claimText),
      _battlePassController(other._battlePassController),
      _battlePassDataModel(other._battlePassDataModel),
      _battlePassGameWinRewards(other._battlePassGameWinRewards),
      _audioController(other._audioController) {}

void BattlePassMapButtonController::Construct(std::shared_ptr<BattlePassController> battlePassController,
                                              std::shared_ptr<BattlePassDataModel> battlePassDataModel,
                                              std::shared_ptr<data::DataCarrier<int32_t>> battlePassGameWinRewards,
                                              std::shared_ptr<audio::AudioController> audioController) {
    _battlePassController = std::move(battlePassController);
    _battlePassDataModel = std::move(battlePassDataModel);
    _battlePassGameWinRewards = std::move(battlePassGameWinRewards);
    _audioController = std::move(audioController);
    // An onEnable that ran before the services came returned without doing anything, so it is run
    // again here. An inactive object waits for its own onEnable.
    if (gameObject().activeInHierarchy()) onEnable();
}

void BattlePassMapButtonController::onEnable() {
    if (!_battlePassController || !_battlePassDataModel) return;
    // The handler captures this component, so the connection must not outlive it; onDisable and
    // onDestroy both drop it.
    changed_ = _battlePassDataModel->OnChanged().connect(
        [this](BattlePassDataModel&, const BattlePassDataModel&) { UpdateUI(); });
    // The model's count already holds the keys of the last level. With 12 keys and 3 of them just
    // won, the bar is asked for 9, which leaves the 3 for the pop-in to add.
    const int32_t won = _battlePassGameWinRewards ? _battlePassGameWinRewards->Data : 0;
    _uiBarValues = _battlePassController->GetProgressBarValues(_battlePassDataModel->TempKeyCount() - won);
    SetUI();
}

void BattlePassMapButtonController::onDisable() { changed_.disconnect(); }

void BattlePassMapButtonController::onDestroy() {
    changed_.disconnect();
    // Only destruction stops a running fill; onDisable leaves the tween alone.
    if (tween_) tween_->kill();
}

void BattlePassMapButtonController::ShowBadge(int32_t unclaimed) {
    if (_notifGroup) _notifGroup->setActive(unclaimed >= 1);
    // With nothing waiting the old number stays in the text, since its group is hidden by then.
    if (_notifCountText && unclaimed >= 1) _notifCountText->text = std::to_string(unclaimed);
}

void BattlePassMapButtonController::ShowClaim(bool claim) {
    if (_claimGroup) _claimGroup->setActive(claim);
    if (_claimText) _claimText->setActive(claim);
    // The countdown and the claim label share one place on the button, so they are switched in
    // opposite directions.
    if (_timerText) _timerText->setActive(!claim);
}

void BattlePassMapButtonController::SetBar(const std::pair<int32_t, int32_t>& values) {
    if (_progressBar) _progressBar->setFillAmount(BattlePassBarShare(values.first, values.second));
}

// The snapshot of the keys before the last level: the badge only ever appears here, it is hidden
// by a later change of the model.
void BattlePassMapButtonController::SetUI() {
    if (_claimText) _claimText->setActive(false);
    if (_timerText) _timerText->setActive(true);
    const int32_t unclaimed = _battlePassController->UnclaimedRewardCount();
    if (unclaimed > 0) ShowBadge(unclaimed);
    SetBar(_uiBarValues);
}

// Uses the full key count and sets the bar in one step, with no animation. It also puts the
// countdown back in place of a claim label left by a pop-in.
void BattlePassMapButtonController::UpdateUI() {
    if (!_battlePassController || !_battlePassDataModel) return;
    ShowBadge(_battlePassController->UnclaimedRewardCount());
    ShowClaim(false);
    SetBar(_battlePassController->GetProgressBarValues(_battlePassDataModel->TempKeyCount()));
}

// The result tells whether a pop-in began. On false inoutFinished is not called; on true it is
// called when the bar's fill completes.
bool BattlePassMapButtonController::CheckInOut(std::function<void()> inoutFinished) {
    if (!_battlePassGameWinRewards || _battlePassGameWinRewards->Data < 1) return false;
    if (_audioController) _audioController->PlayOneShot(SoundBank, BarLoadSound);
    // The callback is moved out of the lambda when it runs, which is why the lambda is mutable and
    // good for one run only.
    auto popIn = [this, inoutFinished = std::move(inoutFinished)]() mutable { OnPopIn(std::move(inoutFinished)); };
    // Without the in-out component the fill starts at once, so the callback is still reached.
    if (MapButtonInOut)
        MapButtonInOut->StartInOut(std::move(popIn));
    else
        popIn();
    return true;
}

void BattlePassMapButtonController::OnPopIn(std::function<void()> inoutFinished) {
    const int32_t won = _battlePassGameWinRewards ? _battlePassGameWinRewards->Data : 0;
    // The keys won are added to the snapshot and not to a fresh reading of the model. A snapshot
    // of 4 of 5 with 3 keys won gives 7 of 5, or 1.4: the tween stops at 1.0 and the claim label
    // shows.
    const float filled = BattlePassBarShare(_uiBarValues.first + won, _uiBarValues.second);
    if (tween_) tween_->kill();
    // The tween's getter and setter hold their own reference to the image and check it at each
    // use, so they need nothing from this component.
    platform::Ref<platform::Image> bar = _progressBar;
    tween_ = platform::TweenManager::main().to<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                                      [bar](const float& value) {
                                                          if (bar) bar->setFillAmount(value);
                                                      },
                                                      std::min(filled, 1.0f), BarFillSeconds);
    tween_->onComplete([finished = std::move(inoutFinished)] {
        if (finished) finished();
    });
    if (filled >= 1.0f) ShowClaim(true);
    // The holder is emptied only after its value was read above. From here on CheckInOut returns
    // false until another win fills it.
    if (_battlePassGameWinRewards) _battlePassGameWinRewards->ResetData();
}

// --- showing and hiding the button -----------------------------------------------------------

BattlePassMapButtonActiveController::BattlePassMapButtonActiveController(
    const BattlePassMapButtonActiveController& other)
    : Cloneable(other),
      buttonParent(other.buttonParent),
      _battlePassController(other._battlePassController),
      _battlePassDataModel(other._battlePassDataModel) {}

void BattlePassMapButtonActiveController::Construct(std::shared_ptr<BattlePassController> battlePassController,
                                                    std::shared_ptr<BattlePassDataModel> battlePassDataModel) {
    _battlePassController = std::move(battlePassController);
    _battlePassDataModel = std::move(battlePassDataModel);
    if (gameObject().activeInHierarchy()) onEnable();
}

void BattlePassMapButtonActiveController::onEnable() {
    if (!_battlePassController) return;
    // The start stays heard while the component is disabled; showing twice is harmless.
    if (!started_.connected())
        started_ = _battlePassController->OnBattlePassStart.connect([this] { CheckAndOpenButton(); });
    finished_ = _battlePassController->OnBattlePassFinish.connect([this] { CloseButton(); });
    // Catches up with a pass that began before this component was listening.
    CheckAndOpenButton();
}

void BattlePassMapButtonActiveController::onDisable() { finished_.disconnect(); }

void BattlePassMapButtonActiveController::onDestroy() {
    finished_.disconnect();
    started_.disconnect();
}

void BattlePassMapButtonActiveController::CheckAndOpenButton() {
    if (!_battlePassController || !_battlePassDataModel || !buttonParent) return;
    // A finished pass keeps its button until its end popup has been seen. This method only ever
    // shows the button; when the test fails the button stays as it is, and hiding is left to
    // CloseButton.
    const bool running = _battlePassController->IsBattlePassActive() || _battlePassController->IsBattlePassFinished();
    if (running && !_battlePassDataModel->SeeFinishedPopup()) buttonParent->setActive(true);
}

void BattlePassMapButtonActiveController::CloseButton() {
    if (buttonParent) buttonParent->setActive(false);
}

}  // namespace ombrix::features::liveevents
