#include "features/live_events/battle_pass/BattlePassMapButton.h"

#include <algorithm>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::features::liveevents {

namespace {

float BattlePassBarShare(int32_t current, int32_t target) {
    if (target <= 0) return 1.0f;
    return static_cast<float>(current) / static_cast<float>(target);
}

std::string BattlePassTwoDigits(int64_t value) {
    std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string BattlePassWord(const char* key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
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
    if (gameObject().activeInHierarchy()) onEnable();
}

void BattlePassMapButtonController::onEnable() {
    if (!_battlePassController || !_battlePassDataModel) return;
    changed_ = _battlePassDataModel->OnChanged().connect(
        [this](BattlePassDataModel&, const BattlePassDataModel&) { UpdateUI(); });
    const int32_t won = _battlePassGameWinRewards ? _battlePassGameWinRewards->Data : 0;
    _uiBarValues = _battlePassController->GetProgressBarValues(_battlePassDataModel->TempKeyCount() - won);
    SetUI();
}

void BattlePassMapButtonController::onDisable() { changed_.disconnect(); }

void BattlePassMapButtonController::onDestroy() {
    changed_.disconnect();
    if (tween_) tween_->kill();
}

void BattlePassMapButtonController::ShowBadge(int32_t unclaimed) {
    if (_notifGroup) _notifGroup->setActive(unclaimed >= 1);
    if (_notifCountText && unclaimed >= 1) _notifCountText->text = std::to_string(unclaimed);
}

void BattlePassMapButtonController::ShowClaim(bool claim) {
    if (_claimGroup) _claimGroup->setActive(claim);
    if (_claimText) _claimText->setActive(claim);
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

void BattlePassMapButtonController::UpdateUI() {
    if (!_battlePassController || !_battlePassDataModel) return;
    ShowBadge(_battlePassController->UnclaimedRewardCount());
    ShowClaim(false);
    SetBar(_battlePassController->GetProgressBarValues(_battlePassDataModel->TempKeyCount()));
}

bool BattlePassMapButtonController::CheckInOut(std::function<void()> inoutFinished) {
    if (!_battlePassGameWinRewards || _battlePassGameWinRewards->Data < 1) return false;
    if (_audioController) _audioController->PlayOneShot(SoundBank, BarLoadSound);
    auto popIn = [this, inoutFinished = std::move(inoutFinished)]() mutable { OnPopIn(std::move(inoutFinished)); };
    if (MapButtonInOut)
        MapButtonInOut->StartInOut(std::move(popIn));
    else
        popIn();
    return true;
}

void BattlePassMapButtonController::OnPopIn(std::function<void()> inoutFinished) {
    const int32_t won = _battlePassGameWinRewards ? _battlePassGameWinRewards->Data : 0;
    const float filled = BattlePassBarShare(_uiBarValues.first + won, _uiBarValues.second);
    if (tween_) tween_->kill();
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
    CheckAndOpenButton();
}

void BattlePassMapButtonActiveController::onDisable() { finished_.disconnect(); }

void BattlePassMapButtonActiveController::onDestroy() {
    finished_.disconnect();
    started_.disconnect();
}

void BattlePassMapButtonActiveController::CheckAndOpenButton() {
    if (!_battlePassController || !_battlePassDataModel || !buttonParent) return;
    const bool running = _battlePassController->IsBattlePassActive() || _battlePassController->IsBattlePassFinished();
    if (running && !_battlePassDataModel->SeeFinishedPopup()) buttonParent->setActive(true);
}

void BattlePassMapButtonActiveController::CloseButton() {
    if (buttonParent) buttonParent->setActive(false);
}

void BattlePassMapButtonListener::OnClickListener() {
    if (!_battlePassController || !_popupManager) return;
    _popupManager->OpenPopup(_battlePassController->GetMapButtonPopup(), true);
}

// --- the countdown -----------------------------------------------------------------------------

BattlePassTimer::BattlePassTimer(const BattlePassTimer& other)
    : Cloneable(other),
      _timerText(other._timerText),
      _battlePassController(other._battlePassController),
      _signalBus(other._signalBus) {}

void BattlePassTimer::Construct(std::shared_ptr<BattlePassController> battlePassController,
                                std::shared_ptr<platform::SignalBus> signalBus) {
    _battlePassController = std::move(battlePassController);
    _signalBus = std::move(signalBus);
    if (_signalBus && _signalBus->IsSignalDeclared<utility::SignalApplicationPause>())
        paused_ = _signalBus->Subscribe<utility::SignalApplicationPause>([this] { RefreshRemainingTime(); });
}

void BattlePassTimer::onDestroy() { paused_ = platform::SignalSubscription(); }

void BattlePassTimer::RefreshRemainingTime() {
    if (_battlePassController) _remainingTime = _battlePassController->RemainingTime();
}

std::string BattlePassTimer::GetFormattedTimerString(int64_t seconds) {
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds % 86400 / 3600;
    if (days >= 1)
        return std::to_string(days) + BattlePassWord("d") + " " + BattlePassTwoDigits(hours) + BattlePassWord("h");
    return BattlePassTwoDigits(hours) + ":" + BattlePassTwoDigits(seconds % 3600 / 60) + ":" +
           BattlePassTwoDigits(seconds % 60);
}

void BattlePassTimer::SetText(const std::string& text) {
    if (_timerText) _timerText->text = text;
}

void BattlePassTimer::start() {
    RefreshRemainingTime();
    UpdateTextInit(_remainingTime);
}

void BattlePassTimer::UpdateTextInit(int64_t remaining) {
    if (remaining < 0) return;
    SetText(remaining == 0 ? BattlePassWord(FinishedKey) : GetFormattedTimerString(remaining));
}

void BattlePassTimer::SlowLateUpdate() {
    if (_remainingTime < 0) return;
    if (_remainingTime != 0) {
        SetText(GetFormattedTimerString(_remainingTime));
        --_remainingTime;
        return;
    }
    SetText(BattlePassWord(FinishedKey));
    _remainingTime = -1;
}

}  // namespace ombrix::features::liveevents
