#pragma once
// The game side of a paid play-on. Each of the three success signals sets the remaining moves
// and closes every popup; once the stack is empty the level resumes: the game state becomes
// Resume and the board's LevelFailed flag is cleared so that it plays on.
//   SignalPlayOnSuccess               moves by the fail count, game sounds restarted, and the
//                                     booster table's entry for the scene's fail count dropped
//                                     on the board before the level resumes;
//   SignalPlayOnSuccessWithRewarded   the signal's moves, nothing else;
//   SignalPlayOnBannerPurchaseSuccess moves by the fail count, game sounds restarted.
// Each waiter is on the all-closed event at most once, so two signals before the close resume
// (and drop boosters) once.
#include <memory>

#include "foundation/audio/AudioController.h"
#include "foundation/data/ConsumableData.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnRecords.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::integration {

using SignalPlayOnSuccess = match3::SignalPlayOnSuccess;
using SignalPlayOnSuccessWithRewarded = match3::SignalPlayOnSuccessWithRewarded;
using SignalPlayOnBannerPurchaseSuccess = match3::SignalPlayOnBannerPurchaseSuccess;

class PlayOnControllerBase {
public:
    // Subscribes the three handlers.
    explicit PlayOnControllerBase(std::shared_ptr<platform::SignalBus> signalBus);
    virtual ~PlayOnControllerBase();
    PlayOnControllerBase(const PlayOnControllerBase&) = delete;
    PlayOnControllerBase& operator=(const PlayOnControllerBase&) = delete;

    virtual void OnPlayOnSuccess(const SignalPlayOnSuccess& signal) = 0;
    virtual void OnPlayOnSuccessWithRewarded(const SignalPlayOnSuccessWithRewarded& signal) = 0;
    virtual void OnPlayOnBannerPurchaseSuccess(const SignalPlayOnBannerPurchaseSuccess& signal) = 0;
    // Ends the three subscriptions.
    virtual void Dispose();

protected:
    std::shared_ptr<platform::SignalBus> signalBus;

private:
    platform::SignalSubscription success_;
    platform::SignalSubscription rewarded_;
    platform::SignalSubscription banner_;
};

class Match3PlayOnController final : public PlayOnControllerBase {
public:
    Match3PlayOnController(std::shared_ptr<Match3GameplayDataController> match3GameplayDataController,
                           std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController,
                           std::shared_ptr<GameStateManager> gameStateManager,
                           std::shared_ptr<platform::SignalBus> signalBus,
                           std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                           std::shared_ptr<PlayOnConfigInitializer> playOnConfigInitializer,
                           std::shared_ptr<audio::AudioController> audioController,
                           std::shared_ptr<ui::popups::PopupManager> popupManager);
    ~Match3PlayOnController() override;

    void OnPlayOnSuccess(const SignalPlayOnSuccess& signal) override;
    void OnPlayOnSuccessWithRewarded(const SignalPlayOnSuccessWithRewarded& signal) override;
    void OnPlayOnBannerPurchaseSuccess(const SignalPlayOnBannerPurchaseSuccess& signal) override;
    void OnAllPopupsClosed();
    // The booster table's entry for min(scene fail count, highest looked-up count); a table
    // without that entry drops nothing and says so.
    void TrySpawnBoosters();
    void ResumeGame();
    void Dispose() override;

    // The coin play-on button reports a spend and a store opened for lack of coins.
    virtual void OnSendMatch3PlayOnSpendVirtualCurrencyEvent(const data::ConsumableData& obj);
    virtual void OnSendMatch3PlayOnStoreOpenEvent();

    platform::Event<const data::ConsumableData&> SendMatch3PlayOnSpendVirtualCurrencyEvent;
    platform::Event<> SendMatch3PlayOnStoreOpenEvent;

private:
    void SetMovesByFailCount();
    // Puts `handler` on the all-closed event (dropping an earlier one of its kind) and closes
    // every popup.
    void CloseAllThen(platform::Connection& slot, void (Match3PlayOnController::*handler)());

    std::shared_ptr<Match3GameplayDataController> _match3GameplayDataController;
    std::shared_ptr<Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
    std::shared_ptr<GameStateManager> _gameStateManager;
    std::shared_ptr<match3::PowerUpSpawner> _powerUpSpawner;
    PlayOnConfig _playOnConfig;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Connection allClosed_;
    platform::Connection resume_;
};

}  // namespace ombrix::gameplay::integration
