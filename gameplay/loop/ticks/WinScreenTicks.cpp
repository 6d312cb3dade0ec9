/*
 * Runs the three presentation steps of a win as routines driven by the tick list. The two screen
 * steps meet in one flag on the gameplay data controller: TickShowTapToSkip clears it, then sets
 * it once a tap has closed its screen, and TickShowPreWinScreen polls it each frame to end its
 * wait early. Both open popups inside a try block that only logs, so a failed screen does not stop
 * the list. Their popup listeners hear every closing popup and pick out their own by name.
 */
#include "gameplay/loop/ticks/WinScreenTicks.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::loop {

namespace {

constexpr const char* preWinScreenName = "Screen_PreGameWin";
constexpr const char* tapToSkipScreenName = "Screen_TapToSkip";
constexpr const char* winScreenErrorPrefix = "PelltideBlastGameplayTicks | ";

// Without a main frame loop this gives 0, so time stands still for the caller and only the tap
// flag can end its wait.
float FrameDuration() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().deltaTime() : 0.0f;
}

}  // namespace

void TickOpenRewardBar::Construct(std::shared_ptr<GameTopBarLevelWinController> gameTopBarLevelWinController) {
    _gameTopBarLevelWinController = std::move(gameTopBarLevelWinController);
}

platform::Routine TickOpenRewardBar::Tick() {
    _gameTopBarLevelWinController->OpenRewardBar();
    co_return;
}

void TickShowPreWinScreen::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                     std::shared_ptr<Match3GameplayDataController> blastGameplayDataController) {
    _popupManager = std::move(popupManager);
    _blastGameplayDataController = std::move(blastGameplayDataController);
}

// Everything after the try block runs even when opening failed: the attempt counter is reset, the
// popup is asked to close and the background goes. Only the wait depends on the screen having been
// found.
platform::Routine TickShowPreWinScreen::Tick() {
    PreWinScreenUI* screen = nullptr;
    try {
        _popupManager->OpenPopupAdditively(preWinScreenName, false);
        auto* window = _popupManager->ActivePopupObjectInScene();
        // Stays null when no popup is active or the active one has no PreWinScreenUI below it; the
        // animation wait is then skipped.
        screen = window ? window->getComponentInChildren<PreWinScreenUI>() : nullptr;
        // Drops the connection of an earlier run, so that one tick holds at most one listener.
        popupClosed_.disconnect();
        popupClosed_ = _popupManager->PopupClosed.connect(
            [this](ui::popups::PopupManager::PopupPtr popup) { OnPopupClosed(popup); });
        // Raised inside the try block, so a listener that throws is logged and the animation still
        // plays, since the screen is already known.
        OnWinScreenOpen.raise();
    } catch (const std::exception& error) {
        platform::Log::error(std::string(winScreenErrorPrefix) + error.what());
    }
    GameplayDataModel::PlayAttempt = 0;

    if (screen) {
        // Frame times are summed up to this length: a length of 1.0 at 0.25 a frame yields four
        // times, then the fifth look finds 1.0 and stops.
        const float length = screen->GetAnimLength();
        float elapsed = 0.0f;
        // The first look is taken in the frame the screen opened: a screen of no length, or a
        // tap already made, closes it at once.
        while (!_blastGameplayDataController->GetTapToSkipActivated() && elapsed < length) {
            co_yield nullptr;
            elapsed += FrameDuration();
        }
    }
    {
        // The close may hand back nothing to wait for. The shared background goes only after the
        // closing has ended.
        auto closing = _popupManager->ClosePopup(preWinScreenName, false);
        if (closing) co_yield closing;
    }
    _popupManager->CloseBackground();
}

void TickShowPreWinScreen::OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup) {
    if (popup && popup == _popupManager->GetPopupWithGiveName(preWinScreenName)) popupClosed_.disconnect();
}

void TickShowTapToSkip::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                  std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                                  std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<audio::AudioController> audioController) {
    _popupManager = std::move(popupManager);
    _gameplayDataController = std::move(gameplayDataController);
    _signalBus = std::move(signalBus);
    _audioController = std::move(audioController);
}

platform::Routine TickShowTapToSkip::Tick() {
    // Cleared before the screen opens, so a tap left over from an earlier win cannot cut this one
    // short.
    _gameplayDataController->SetTapToSkipActivated(false);
    try {
        // The music and scene sounds stop before the win sound starts, so these stops cannot cut
        // it off.
        _audioController->StopLoopedSound("BackgroundSounds", "gamePlayBackgroundMusic");
        _audioController->StopGameSceneSounds();
        _popupManager->OpenPopup(tapToSkipScreenName, false);
        _audioController->PlayOneShot("WinScreenSounds", "Win");
        // Subscribed only after the screen opened; if opening throws, no tap is listened for and
        // the flag stays false.
        tapped_ = _signalBus->Subscribe<signals::OmbSignalTapToSkipActivated>([this] { OnTapToSkip(); });
        popupClosed_.disconnect();
        popupClosed_ = _popupManager->PopupClosed.connect(
            [this](ui::popups::PopupManager::PopupPtr popup) { OnPopupClosed(popup); });
    } catch (const std::exception& error) {
        platform::Log::error(std::string(winScreenErrorPrefix) + error.what());
    }
    co_return;
}

// A signal handler cannot wait, so the closing runs as its own routine on the main scheduler. With
// no scheduler the tap does nothing and the listener stays. The check holds life_ weakly, since a
// strong copy would keep the routine running after the tick is gone.
void TickShowTapToSkip::OnTapToSkip() {
    auto* scheduler = platform::RoutineScheduler::Main();
    if (!scheduler) return;
    closing_ = scheduler->Start(
        CloseAfterTap().share(), [life = std::weak_ptr<int>(life_)] { return !life.expired(); }, this);
}

platform::Routine TickShowTapToSkip::CloseAfterTap() {
    // Unsubscribing comes before the wait, so a second tap during the closing starts no second
    // routine.
    tapped_.unsubscribe();
    platform::Log::info("OnPressedTapToSkipButton Cor started");
    {
        auto closing = _popupManager->ClosePopup(tapToSkipScreenName, false);
        if (closing) co_yield closing;
    }
    platform::Log::info("Screen_TapToSkip closed");
    // Set only after the screen has closed, so whoever polls the flag goes on with that screen
    // already gone.
    _gameplayDataController->SetTapToSkipActivated(true);
    platform::Log::info("OnPressedTapToSkipButton Cor ended");
}

// Also covers a screen closed by something other than a tap: the tap listener goes with it, and
// the flag is left as it was.
void TickShowTapToSkip::OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup) {
    if (!popup || popup != _popupManager->GetPopupWithGiveName(tapToSkipScreenName)) return;
    popupClosed_.disconnect();
    tapped_.unsubscribe();
}

void RegisterWinScreenTicks(TickRegistry& registry) {
    registry.Register<TickOpenRewardBar>("TickOpenRewardBar");
    registry.Register<TickShowPreWinScreen>("TickShowPreWinScreen");
    registry.Register<TickShowTapToSkip>("TickShowTapToSkip");
}

}  // namespace ombrix::gameplay::loop
