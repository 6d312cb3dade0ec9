#pragma once
// The ticks of the win list that present a won level once the win's work is done: they close what
// is still open over the board (the tap-to-skip screen, every popup, the level UI), open the win
// screen with its looped sound, open the piggy bank's win screen, pre-warm the pool of flying win
// coins and show an interstitial tagged "GameWin".
#include <memory>

#include "foundation/audio/AudioController.h"
#include "gameplay/integration/win/GameWinCoinInOut.h"
#include "gameplay/integration/win/WinCoins.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/LevelEndTickServices.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/task/Cancellation.h"
#include "platform/task/FrameTasks.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::loop {

// Kept for templates that still name it: the win sound starts with the win screen.
class TickPlayGameWinSound final : public TickBase {
public:
    void Construct(std::shared_ptr<audio::AudioController> audioController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<audio::AudioController> _audioController;
};

// Closes every popup of the stack and ends when the last one has closed.
class TickCloseAllPopups final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

// Tells the level UI to move out of the way of the win screen.
class TickCloseAllUI final : public TickBase {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus);
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

// Closes "Screen_TapToSkip" with its pop-out, unless the player's tap already closed it.
class TickCloseTapToSkip final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<Match3GameplayDataController> gameplayDataController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<Match3GameplayDataController> _gameplayDataController;
};

// Opens "Screen_GameWin" over the dimmed scene and loops its "WellDoneScreen" sound.
class TickShowGameWinScreen final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<audio::AudioController> audioController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<audio::AudioController> _audioController;
};

// Opens the piggy bank's win screen while the bank is running and holds the list until exactly
// that screen has closed.
class TickShowPiggyPopup final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<PiggyBankController> piggyBankController);
    platform::Routine Tick() override;

private:
    void SetCanContinue(const ui::popups::PopupManager::PopupPtr& popup);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<PiggyBankController> _piggyBankController;
    platform::Connection closed_;
    // Set once; a second run of the same tick in one scene does not wait.
    bool _canContinue = false;
};

// Asks for an interstitial tagged "GameWin" and holds the list until either outcome arrives; a
// request that throws counts as refused.
class TickShowInterstitial final : public TickBase {
public:
    void Construct(std::shared_ptr<AdsController> adsController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<AdsController> _adsController;
    // Reached by the outcomes through a weak handle: an ad dismissed after the scene has gone
    // finds no tick to tell.
    std::shared_ptr<bool> _canContinue = std::make_shared<bool>(false);
};

// The scene's root of object pools as a pre-warm needs it: the frames it steps on and a token
// cancelled when the root goes.
struct WinCoinPoolsRoot {
    platform::FrameTasks* frames = nullptr;
    platform::CancellationToken destroyed;
};

// Fills the pool of flying win coins with one coin for each coin of the win not paid for surplus
// moves, one a frame, before the coin flight asks for them.
class TickCreateRewardCoinInOutPool final : public TickBase {
public:
    using CoinPool = integration::GameWinCoinInOut::Pool;

    void Construct(std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> coinsToGive,
                   std::shared_ptr<integration::GameWinRemainingMovesToPowerUpConvertController> movesConvert,
                   std::shared_ptr<CoinPool> pool, std::shared_ptr<WinCoinPoolsRoot> poolsRoot);
    platform::Routine Tick() override;

    // The count handed to the last pre-warm.
    int lastPreWarmCount() const { return lastCount_; }

private:
    std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> _coinsToGive;
    std::shared_ptr<integration::GameWinRemainingMovesToPowerUpConvertController> _movesConvert;
    std::shared_ptr<CoinPool> _pool;
    std::shared_ptr<WinCoinPoolsRoot> _poolsRoot;
    int lastCount_ = 0;
};

}  // namespace ombrix::gameplay::loop
