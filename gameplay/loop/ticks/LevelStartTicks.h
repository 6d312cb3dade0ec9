#pragma once
// The ticks that open a level around its first move: report the start and the inventory to
// analytics, show the level-play popup or the rewarded pre-play bar, start the level's tutorials,
// switch the in-level booster and settings buttons once the level-start power-ups are placed, set
// the game state, reset the crown stage and the pre-level power-ups still to place, and open the
// loading screen.
#include <memory>
#include <string>

#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "gameplay/loop/ports/LevelTutorials.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/ICrown.h"

namespace platform {
class SignalBus;
}

namespace ombrix::gameplay::match3 {
class ICrown;
class ICanSpawnPowerUps;
class MPPowerUpsToSpawnProviderBase;
}  // namespace ombrix::gameplay::match3

namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::ui::screens {
class LoadingScreenController;
}

namespace ombrix::data {
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}

namespace ombrix::gameplay::integration {
class GameStateManager;
}

namespace ombrix::gameplay::loop {

// Sends "EventAssetBalance" (each inventory item's count, then the level's numbers and the full
// lives) and then "Level_Start", in one step.
class TickSendLevelStartEvent final : public TickBase {
public:
    void Construct(std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analyticsEvent,
                   std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<match3::ICrown> crownDataModel,
                   std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<C7L1DSystemController> c7L1DSystemController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _analyticsEvent;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<match3::ICrown> _crownDataModel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<C7L1DSystemController> _c7L1DSystemController;
};

// On levels above the rewarded bar's opening level, opens the rewarded pre-play bar and holds the
// list until a pre-play bar closes. Once a bar has closed the tick no longer waits, also in a
// later run of the same template.
class TickShowPrePlayBar final : public TickBase, public ITickSettings {
public:
    std::string prePlayBar = "Popup_PrePlayBar";
    std::string prePlayAdsBar = "Popup_PrePlayAdsBar";
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<RewardedAdPrePlay> rewardedAdPrePlay,
                   std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<RewardedAdPrePlay> _rewardedAdPrePlay;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    bool _isPrePlayBarClosed = false;
    platform::Connection closed_;
};

// Plays the loading screen's opening animation, holds the list until it has ended however it
// ended, then fires the fade-out of the loading effect.
class TickOpenLeaves final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::screens::LoadingScreenController> loadingScreenController,
                   std::shared_ptr<platform::SignalBus> signalBus);
    platform::Routine Tick() override;

private:
    std::shared_ptr<ui::screens::LoadingScreenController> _loadingScreenController;
    std::shared_ptr<platform::SignalBus> _signalBus;
};

// Opens the level-play popup of the level's hard state and holds the list until that popup, not
// another, has closed.
class TickShowLevelPlayPopup final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<HardLevelPlayVariant> hardLevelPlayVariant);
    platform::Routine Tick() override;
    const std::string& PopupName() const { return _popupName; }

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<HardLevelPlayVariant> _hardLevelPlayVariant;
    std::string _popupName = "Popup_LevelPlay";
    bool _canContinue = false;
    platform::Connection closed_;
};

// Starts the level's soft tutorial when one is due and waits until no tutorial runs any more.
class TickShowTutorial final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelTutorials> tutorialControllerBase);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelTutorials> _tutorialControllerBase;
    bool _isTutorialPopupClosed = false;
};

// Starts the level's hard tutorial when one is due, in one step: the tutorial holds the board
// itself.
class TickShowHardTutorial final : public TickBase {
public:
    bool willWait() const override { return false; }
    void Construct(std::shared_ptr<LevelTutorials> tutorialControllerBase);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelTutorials> _tutorialControllerBase;
};

// Switches a kind of in-level button on once no level-start power-up is being placed (never while
// a hard tutorial is due, which switches them itself), or off at once.
class TickEnableButtonsBase : public TickBase, public ITickSettings {
public:
    bool enable = true;
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<LevelTutorials> tutorialControllerBase,
                   std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps);
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;

protected:
    virtual void FireSignal() const = 0;
    std::shared_ptr<platform::SignalBus> _signalBus;

private:
    std::shared_ptr<LevelTutorials> _tutorialControllerBase;
    std::shared_ptr<match3::ICanSpawnPowerUps> _canSpawnPowerUps;
};

// Every booster button hears it (the signal of the booster base kind).
class TickEnableBoosterButtons final : public TickEnableButtonsBase {
protected:
    void FireSignal() const override;
};

class TickEnableSettingsButton final : public TickEnableButtonsBase {
protected:
    void FireSignal() const override;
};

class TickSetGameState final : public TickBase, public ITickSettings {
public:
    match3::GameState StateToSet = match3::GameState::Play;
    void Construct(std::shared_ptr<integration::GameStateManager> gameStateManager);
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;

private:
    std::shared_ptr<integration::GameStateManager> _gameStateManager;
};

// Remembers the stage the level began with for the level's end, then resets it.
class TickResetCrownStage final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::ICrown> crownManager,
                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndData);
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::ICrown> _crownManager;
    std::shared_ptr<match3::DataCarrier<LevelEndData>> _levelEndData;
};

// Empties the carrier of the pre-level power-ups still to place.
class TickResetMenuPlayPowerUpSpawn final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::MPPowerUpsToSpawnProviderBase> provider);
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::MPPowerUpsToSpawnProviderBase> _provider;
};

void RegisterLevelStartTicks(TickRegistry& registry);

}  // namespace ombrix::gameplay::loop
