/*
 * Clears the board's screens after a win and puts the win presentation in their place. Each step
 * is a coroutine that works through the services its Construct stored, so Construct has to come
 * before Tick. Steps that only start something end without yielding, while those that must wait
 * yield a closing routine, or a frame at a time until a callback raises their flag. The function
 * at the end registers the steps by name.
 */
#include "gameplay/loop/ticks/WinPresentationTicks.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

namespace {

constexpr const char* closedTapToSkipName = "Screen_TapToSkip";
constexpr const char* shownGameWinName = "Screen_GameWin";
// Serves both to open the screen and to recognise it when a popup closes, so the wait ends only
// while both uses share this string.
constexpr const char* piggyWinScreenName = "Screen_PiggyBank_GameWin";
constexpr const char* presentedWinSoundBank = "WinScreenSounds";
constexpr const char* presentedWinLoopSound = "WellDoneScreen";
constexpr const char* winInterstitialTag = "GameWin";

}  // namespace

void TickPlayGameWinSound::Construct(std::shared_ptr<audio::AudioController> audioController) {
    _audioController = std::move(audioController);
}

platform::Routine TickPlayGameWinSound::Tick() { co_return; }

void TickCloseAllPopups::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _popupManager = std::move(popupManager);
}

platform::Routine TickCloseAllPopups::Tick() {
    // The manager may answer an empty routine; then the step ends without spending a frame, unlike
    // TickCloseTapToSkip.
    auto closing = _popupManager->CloseAllPopups();
    if (closing) co_yield closing;
}

void TickCloseAllUI::Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }

platform::Routine TickCloseAllUI::Tick() {
    _signalBus->Fire(signals::ICloseGameplayObjects::CloseUI{});
    co_return;
}

void TickCloseTapToSkip::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                   std::shared_ptr<Match3GameplayDataController> gameplayDataController) {
    _popupManager = std::move(popupManager);
    _gameplayDataController = std::move(gameplayDataController);
}

platform::Routine TickCloseTapToSkip::Tick() {
    if (_gameplayDataController->GetTapToSkipActivated()) co_return;
    auto closing = _popupManager->ClosePopup(closedTapToSkipName, false);
    // A refused close answers no routine: the tick goes on after one frame.
    if (closing)
        co_yield closing;
    else
        co_yield nullptr;
}

void TickShowGameWinScreen::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                      std::shared_ptr<audio::AudioController> audioController) {
    _popupManager = std::move(popupManager);
    _audioController = std::move(audioController);
}

platform::Routine TickShowGameWinScreen::Tick() {
    // The step does not wait for the screen to close, so the list goes on while it is open and its
    // sound loops.
    _popupManager->OpenPopup(shownGameWinName, true);
    _audioController->PlayLoopedSound(presentedWinSoundBank, presentedWinLoopSound);
    co_return;
}

void TickShowPiggyPopup::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                   std::shared_ptr<PiggyBankController> piggyBankController) {
    _popupManager = std::move(popupManager);
    _piggyBankController = std::move(piggyBankController);
}

platform::Routine TickShowPiggyPopup::Tick() {
    if (!_piggyBankController->IsPiggyBankActive() || _piggyBankController->IsPiggyBankCompleted()) co_return;
    _popupManager->OpenPopup(piggyWinScreenName, false);
    // The connection of an earlier run is dropped first, so that no second handler stays attached.
    closed_.disconnect();
    closed_ = _popupManager->PopupClosed.connect(
        [this](const ui::popups::PopupManager::PopupPtr& popup) { SetCanContinue(popup); });
    while (!_canContinue) co_yield nullptr;
}

// PopupClosed reports other popups too, so an empty one or another name is ignored and Tick keeps
// waiting. A match disconnects the handler and lets the loop in Tick end when it next resumes.
void TickShowPiggyPopup::SetCanContinue(const ui::popups::PopupManager::PopupPtr& popup) {
    if (!popup || popup->name() != piggyWinScreenName) return;
    closed_.disconnect();
    _canContinue = true;
}

void TickShowInterstitial::Construct(std::shared_ptr<AdsController> adsController) {
    _adsController = std::move(adsController);
}

platform::Routine TickShowInterstitial::Tick() {
    const std::weak_ptr<bool> flag = _canContinue;
    // One handler serves both outcomes, because the list goes on either way.
    const auto setCanContinue = [flag] {
        if (const auto canContinue = flag.lock()) *canContinue = true;
    };
    // After a throw neither callback can be counted on, so the flag is raised here; otherwise the
    // loop below could hold the list for ever.
    try {
        _adsController->ShowInterstitialAds(setCanContinue, setCanContinue, std::string(), winInterstitialTag);
    } catch (const std::exception&) {
        *_canContinue = true;
    } catch (...) {
        *_canContinue = true;
    }
    // An outcome reported during the request itself has already raised the flag, and then no frame
    // is spent here.
    while (!*_canContinue) {
        const auto endOfFrame = utilities::common::WaitFor::EndOfFrame();
        co_yield endOfFrame;
    }
}

void TickCreateRewardCoinInOutPool::Construct(
    std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> coinsToGive,
    std::shared_ptr<integration::GameWinRemainingMovesToPowerUpConvertController> movesConvert,
    std::shared_ptr<CoinPool> pool, std::shared_ptr<WinCoinPoolsRoot> poolsRoot) {
    _coinsToGive = std::move(coinsToGive);
    _movesConvert = std::move(movesConvert);
    _pool = std::move(pool);
    _poolsRoot = std::move(poolsRoot);
}

platform::Routine TickCreateRewardCoinInOutPool::Tick() {
    const int32_t coins = _coinsToGive->GetCoinsToGive();
    const int32_t surplus = _movesConvert->GetData().SurplusMovesLeft;
    // A win of 50 coins with 12 surplus moves gives 38.
    lastCount_ = coins - surplus;
    // Without a root or its frames there is nothing to step the pre-warm on, so it is skipped and
    // the win goes on. The step does not wait for the pool to fill.
    if (_poolsRoot && _poolsRoot->frames) _pool->PreWarm(lastCount_, _poolsRoot->destroyed, *_poolsRoot->frames);
    co_return;
}

// The strings are the names that templates use, so a renamed type has to keep its string.
void RegisterWinPresentationTicks(TickRegistry& registry) {
    registry.Register<TickPlayGameWinSound>("TickPlayGameWinSound");
    registry.Register<TickCloseAllPopups>("TickCloseAllPopups");
    registry.Register<TickCloseAllUI>("TickCloseAllUI");
    registry.Register<TickCloseTapToSkip>("TickCloseTapToSkip");
    registry.Register<TickShowGameWinScreen>("TickShowGameWinScreen");
    registry.Register<TickShowPiggyPopup>("TickShowPiggyPopup");
    registry.Register<TickShowInterstitial>("TickShowInterstitial");
    registry.Register<TickCreateRewardCoinInOutPool>("TickCreateRewardCoinInOutPool");
}

}  // namespace ombrix::gameplay::loop
