#pragma once
// The win list's steps that record a won level and pay what it earns beyond its coins: the next
// level becomes current, the fail counts clear, the win joins the recent results, one star and a
// due level-reach chest reach the inventory, the daily event keeps and saves what the level
// collected, the piggy bank, the battle pass and the tournament book the win by its difficulty,
// and the level's reward bundle goes to the application-wide carrier the map reads. Each does its
// whole work in its first step, but the remove-ads offer, which holds the list while its popup is
// open.
//
// The bundle is handed over by reference, not copied: what is paid into it later in the win
// (the rewarded multiplier's coins) shows in the carrier too.
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "gameplay/loop/ports/LevelEndTickServices.h"
#include "gameplay/loop/ports/LevelResultsPort.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::loop {

using LevelReachController = integration::LevelReachController;

// The level's reward bundle: every consumable the win paid, in this scene.
struct GameWinRewards {
    std::shared_ptr<data::ConsumableData> bundle = std::make_shared<data::ConsumableData>();
};
// The application-wide carrier of the last won level's bundle ("GameWinRewards").
using GameWinRewardsCarrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;
// The application-wide carriers of what this win booked: the piggy bank's progress
// ("GameWinPiggyBankReward") and the battle pass's keys ("GameWinBattlePassReward").
struct GameWinPiggyBankReward : data::DataCarrier<int32_t> {};
struct GameWinBattlePassReward : data::DataCarrier<int32_t> {};

// 3 for a hard level, else 5 for a super-hard one, else 1; the won level is the current one
// minus one, once the reached level has been raised.
int32_t WinDifficultyMultiplier(const HardLevelsBaseSO& hardLevels, const data::CoreDataModel& coreDataModel);

class TickSetGameWinRewards final : public TickBase {
public:
    void Construct(std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier,
                   std::shared_ptr<GameWinRewards> gameWinRewards);
    platform::Routine Tick() override;

private:
    std::shared_ptr<GameWinRewardsCarrier> _gameWinRewardsCarrier;
    std::shared_ptr<GameWinRewards> _gameWinRewards;
};

// One "MetaCurrency" (a star) by transaction; a refused one pays and tells nothing.
class TickGiveMetaCurrency final : public TickBase {
public:
    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<GameWinRewards> gameWinRewards,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier);
    platform::Routine Tick() override;

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<GameWinRewards> _gameWinRewards;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<match3::DataCarrier<LevelEndData>> _levelEndDataCarrier;
};

// The level-reach chest, when the level completed a step's range.
class TickLevelReachReward final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelReachController> levelReachController,
                   std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<GameWinRewards> gameWinRewards,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelReachController> _levelReachController;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<GameWinRewards> _gameWinRewards;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<match3::DataCarrier<LevelEndData>> _levelEndDataCarrier;
};

class TickIncreaseReachedLevel final : public TickBase {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

class TickOnGameWinLevelResultSet final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelResultDataModel> levelResultDataModel,
                   std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelResultDataModel> _levelResultDataModel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

// The play-on fail count, once the free play-on has been used.
class TickResetFailCount final : public TickBase {
public:
    void Construct(std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
};

class TickResetLevelFailCount final : public TickBase {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

class TickDailyEventSaveData final : public TickBase {
public:
    void Construct(std::shared_ptr<DailyEventManager> dailyEventManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<DailyEventManager> _dailyEventManager;
};

// Piggy-bank progress from the win's coins, when the bank is open and its step is not full.
class TickPiggyBankReward final : public TickBase {
public:
    void Construct(std::shared_ptr<PiggyBankController> piggyBankController,
                   std::shared_ptr<GameWinPiggyBankReward> gameWinPiggyBankReward,
                   std::shared_ptr<HardLevelsBaseSO> hardLevels, std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier);
    platform::Routine Tick() override;

private:
    std::shared_ptr<PiggyBankController> _piggyBankController;
    std::shared_ptr<GameWinPiggyBankReward> _gameWinPiggyBankReward;
    std::shared_ptr<HardLevelsBaseSO> _hardLevels;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<match3::DataCarrier<LevelEndData>> _levelEndDataCarrier;
};

// Battle-pass keys, while the pass runs and is not completed.
class TickBattlePassReward final : public TickBase {
public:
    void Construct(std::shared_ptr<BattlePassController> battlePassController,
                   std::shared_ptr<BattlePassDataModel> battlePassDataModel,
                   std::shared_ptr<GameWinBattlePassReward> gameWinBattlePassReward,
                   std::shared_ptr<HardLevelsBaseSO> hardLevels, std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<BattlePassController> _battlePassController;
    std::shared_ptr<BattlePassDataModel> _battlePassDataModel;
    std::shared_ptr<GameWinBattlePassReward> _gameWinBattlePassReward;
    std::shared_ptr<HardLevelsBaseSO> _hardLevels;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

// Raises the tournament's state, joining first when the player asked to; nothing is awaited.
class TickTournamentEndless2DWin final : public TickBase {
public:
    void Construct(std::shared_ptr<TournamentEndless2DController> tournamentEndless2DController,
                   std::shared_ptr<HardLevelsBaseSO> hardLevels, std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<TournamentEndless2DController> _tournamentEndless2DController;
    std::shared_ptr<HardLevelsBaseSO> _hardLevels;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

// Counts the won level for the joined fifteen-level tournament while it runs without a winner;
// the server call is not awaited, so the list goes on in the same frame.
class TickTournamentLevelUpRequest final : public TickBase {
public:
    void Construct(std::shared_ptr<Tournament15LevelUnlimitedLevelUp> tournament15LevelUnlimitedController) {
        _tournament15LevelUnlimitedController = std::move(tournament15LevelUnlimitedController);
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<Tournament15LevelUnlimitedLevelUp> _tournament15LevelUnlimitedController;
};

// Scores the won level for the one-day tournament: its points (by the won level's difficulty)
// times the streak's multiplier, then the reward step and the streak move. Not joined, it joins
// first when the player asked to, and scores once the join succeeds; nothing is awaited.
class TE1DWinActions final : public TickBase {
public:
    void Construct(std::shared_ptr<TournamentEndless1DLevelFlow> tournament,
                   std::shared_ptr<HardLevelsBaseSO> hardLevels, std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<TournamentEndless1DLevelFlow> _tournament;
    std::shared_ptr<HardLevelsBaseSO> _hardLevels;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

// A lost level of the joined, unfinished one-day tournament breaks its streak.
class TE1DLoseActions final : public TickBase {
public:
    void Construct(std::shared_ptr<TournamentEndless1DLevelFlow> tournament) { _tournament = std::move(tournament); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<TournamentEndless1DLevelFlow> _tournament;
};

// After enough interstitials, the remove-ads campaign popup, holding the list until it closes.
class TickRemoveAds final : public TickBase {
public:
    static constexpr const char* RemoveAdsPopup = "Popup_RemoveAdsCampaign";

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<RemoveAds> removeAds,
                   std::shared_ptr<RemoveAdsDataModel> removeAdsDataModel,
                   std::shared_ptr<InterstitialShownModel> interstitialShownModel);
    void InitTick() override;
    platform::Routine Tick() override;

    int32_t frequency() const { return _frequency; }

private:
    void CanRemoveAds();
    void RemoveAdsActions();
    void OnPopupClose(const ui::popups::PopupManager::PopupPtr& popup);

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<RemoveAds> _removeAds;
    std::shared_ptr<RemoveAdsDataModel> _removeAdsDataModel;
    std::shared_ptr<InterstitialShownModel> _interstitialShownModel;
    int32_t _frequency = 3;
    bool _canPass = false;
    bool _canRemoveAds = false;
    platform::Connection _popupClosed;
    platform::Connection _interstitialShown;
};

}  // namespace ombrix::gameplay::loop
