#pragma once
// The ticks of the win list that present a won level: the top bar turns to the reward display,
// the short pre-win screen plays its animation (cut short by a tap), and the tap-to-skip screen
// opens over the board so that one tap can cut the win sequence short. Each is waited for; the
// tap-to-skip tick ends at once and leaves its screen open while the list goes on.
#include <memory>

#include "foundation/audio/AudioController.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/LevelEndTickServices.h"
#include "gameplay/loop/ports/WinScreenServices.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/RoutineScheduler.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::loop {

// Shows the reward group of the top bar in place of the goals.
class TickOpenRewardBar final : public TickBase {
public:
    void Construct(std::shared_ptr<GameTopBarLevelWinController> gameTopBarLevelWinController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<GameTopBarLevelWinController> _gameTopBarLevelWinController;
};

// Opens "Screen_PreGameWin" over the board, lets its animation play (no longer than until the
// tap-to-skip flag is seen set) and closes it again with the shared background.
class TickShowPreWinScreen final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<Match3GameplayDataController> blastGameplayDataController);
    platform::Routine Tick() override;

    // The screen has opened; nothing in the game listens yet.
    platform::Event<> OnWinScreenOpen;

private:
    void OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<Match3GameplayDataController> _blastGameplayDataController;
    platform::Connection popupClosed_;
};

// Opens "Screen_TapToSkip" with the win sound and listens for the tap until the screen closes.
// A tap closes the screen and then sets the tap-to-skip flag.
class TickShowTapToSkip final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<audio::AudioController> audioController);
    platform::Routine Tick() override;

    // The tap handler still listens.
    bool ListensForTap() const { return tapped_.active(); }

private:
    void OnTapToSkip();
    platform::Routine CloseAfterTap();
    void OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<Match3GameplayDataController> _gameplayDataController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<audio::AudioController> _audioController;
    platform::SignalSubscription tapped_;
    platform::Connection popupClosed_;
    std::shared_ptr<platform::Coroutine> closing_;
    // Ends with the tick, so the routine a tap started stops with it instead of outliving it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ombrix::gameplay::loop
