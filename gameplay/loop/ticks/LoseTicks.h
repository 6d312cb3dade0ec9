#pragma once
// The lose list's steps after a declined play-on, and the light mode's two level steps: they
// record the loss, raise the level's fail count, spend or give back a life, drop the daily
// event's progress of the level, ask for the "GameLose" interstitial and open the retry popup of
// the level's hard state. Each does its work in its first step, except the interstitial, which
// holds the list until the ad's outcome (only on its first run: the flag is never cleared).
#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/ports/LifePort.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "gameplay/loop/ports/LevelResultsPort.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::loop {

using LifeController = integration::LifeController;

class TickOnGameLoseLevelResultSet final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelResultDataModel> levelResultDataModel,
                   std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelResultDataModel> _levelResultDataModel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

class TickInreaseLevelFailCount final : public TickBase {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

// One life from both copies; nothing while unlimited lives run or none is left.
class TickSpendLife final : public TickBase {
public:
    void Construct(std::shared_ptr<LifeController> lifeController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LifeController> _lifeController;
};

// One life back, to the persistent inventory only, up to the limit, without the earn event.
class TickIncreaseLife final : public TickBase {
public:
    void Construct(std::shared_ptr<LifeController> lifeController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LifeController> _lifeController;
};

class TickDailyEventResetTempProgress final : public TickBase {
public:
    void Construct(std::shared_ptr<DailyEventManager> dailyEventManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<DailyEventManager> _dailyEventManager;
};

class TickShowFailInterstitial final : public TickBase {
public:
    void Construct(std::shared_ptr<AdsController> adsController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<AdsController> _adsController;
    // Shared with the ad's callbacks, which may come after the tick is gone.
    std::shared_ptr<bool> _canContinue = std::make_shared<bool>(false);
};

// The retry popup of the level's hard state. A normal level lost after an interstitial was shown
// during it offers remove-ads first when the lose road's prompt is due: "Popup_RemoveAds" opens in
// its place, and its buy and close buttons lead on to the retry popup.
class TickShowRetryLevelPopup final : public TickBase {
public:
    static constexpr const char* RemoveAdsPopup = "Popup_RemoveAds";

    // The remove-ads service and the shown count may be null: no prompt is offered then.
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<HardLevelRetryVariant> hardLevelRetryVariant, std::shared_ptr<RemoveAds> removeAds,
                   std::shared_ptr<InterstitialShownModel> interstitialShownModel);
    platform::Routine Tick() override;

    std::string popupName = "Popup_RetryLevel";

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<HardLevelRetryVariant> _hardLevelRetryVariant;
    std::shared_ptr<RemoveAds> _removeAds;
    std::shared_ptr<InterstitialShownModel> _interstitialShownModel;
    platform::Connection _interstitialShown;
    bool _shownDuringLevel = false;
};

// The light mode's level-play popup, opened and left open.
class TickOpenGameLiteOpenGamePopup final : public TickBase {
public:
    static constexpr const char* popupName = "Popup_GameLiteLevelPlay";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

// A lost light level: the retry popup of the level's hard state, opened and left open.
class GameLiteTickReturnToMap final : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<HardLevelRetryVariant> retryVariant);
    platform::Routine Tick() override;

    const std::string& popupName() const { return _popupName; }

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<HardLevelRetryVariant> _retryVariant;
    std::string _popupName = "Popup_GameLiteRetryLevel";
};

}  // namespace ombrix::gameplay::loop
