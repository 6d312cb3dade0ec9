/*
 * Carries out what follows a lost level: records the result, changes the fail count and the lives,
 * clears the daily event's temporary progress, shows an interstitial and opens the popup that
 * comes next. The ticks share no state directly; they work through the models and controllers
 * handed to Construct. Only the interstitial tick can hold the list, while the others finish in
 * one step and do not wait for the popups they open. Popup ticks for levels with a hard variant
 * first let the variant service choose the name.
 */
#include "gameplay/loop/ticks/LoseTicks.h"

#include <exception>
#include <utility>

#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

namespace {

constexpr const char* loseAdTag = "GameLose";

}  // namespace

void TickOnGameLoseLevelResultSet::Construct(std::shared_ptr<LevelResultDataModel> levelResultDataModel,
                                             std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _levelResultDataModel = std::move(levelResultDataModel);
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickOnGameLoseLevelResultSet::Tick() {
    // The loss is booked on whatever level is current now, so this must run before any step that
    // changes the current level.
    _levelResultDataModel->AddLevelResult(LevelResult::Lose, _coreDataModel->currentLevel());
    co_return;
}

void TickInreaseLevelFailCount::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickInreaseLevelFailCount::Tick() {
    // TickSendLevelStartEvent reports this count plus one: the first loss raises it from 0 to 1,
    // and the next start of the level is then sent with a StartCount of 2.
    _coreDataModel->SetLevelFailCount(_coreDataModel->levelFailCount() + 1);
    co_return;
}

void TickSpendLife::Construct(std::shared_ptr<LifeController> lifeController) {
    _lifeController = std::move(lifeController);
}

platform::Routine TickSpendLife::Tick() {
    // No result is looked at, so the list goes on the same way when no life could be spent.
    _lifeController->TrySpendLife(true);
    co_return;
}

void TickIncreaseLife::Construct(std::shared_ptr<LifeController> lifeController) {
    _lifeController = std::move(lifeController);
}

platform::Routine TickIncreaseLife::Tick() {
    _lifeController->AddLife(1, false, "", false);
    co_return;
}

void TickDailyEventResetTempProgress::Construct(std::shared_ptr<DailyEventManager> dailyEventManager) {
    _dailyEventManager = std::move(dailyEventManager);
}

platform::Routine TickDailyEventResetTempProgress::Tick() {
    // Bound by reference, so the reset acts on the manager's own controller and not on a copy.
    // Outside an available event the temporary progress is left as it is.
    auto& controller = _dailyEventManager->GetDailyEventController();
    if (controller.IsEventAvailable()) controller.ResetTempProgress();
    co_return;
}

void TickShowFailInterstitial::Construct(std::shared_ptr<AdsController> adsController) {
    _adsController = std::move(adsController);
}

platform::Routine TickShowFailInterstitial::Tick() {
    platform::Log::info("Trying to show fail interstitial ad.");
    // The callbacks capture this handle by value instead of the tick, so one that arrives late
    // sets the flag without going through the tick object.
    const auto canContinue = _canContinue;
    try {
        // The same callback fills both callback slots, so whichever of them the controller calls
        // releases the list.
        const auto done = [canContinue] { *canContinue = true; };
        _adsController->ShowInterstitialAds(done, done, "", loseAdTag);
    } catch (const std::exception&) {
        // After an exception no callback can be counted on, so the flag is set here or the lose
        // list would hang. The wait itself stands behind the handler because a coroutine cannot
        // yield inside a catch block.
        platform::Log::info("Showing  interstitial ad is failed!");
        *canContinue = true;
    }
    while (!*canContinue) co_yield nullptr;
    platform::Log::info("Showing fail interstitial ad is done!");
}

void TickShowRetryLevelPopup::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                        std::shared_ptr<HardLevelRetryVariant> hardLevelRetryVariant,
                                        std::shared_ptr<RemoveAds> removeAds,
                                        std::shared_ptr<InterstitialShownModel> interstitialShownModel) {
    _popupManager = std::move(popupManager);
    _hardLevelRetryVariant = std::move(hardLevelRetryVariant);
    _removeAds = std::move(removeAds);
    _interstitialShownModel = std::move(interstitialShownModel);
    // Connected here and not in Tick, so that ads shown before this step's turn are noticed.
    // Without the model this subscription is left out and the flag is not raised.
    if (_interstitialShownModel)
        _interstitialShown = _interstitialShownModel->OnChanged.connect([this](int32_t updated, int32_t old) {
            // Only a rise counts as a shown ad: 2 to 3 sets the flag, while a drop from 3 to 0
            // leaves it as it was.
            if (old < updated) _shownDuringLevel = true;
        });
}

platform::Routine TickShowRetryLevelPopup::Tick() {
    // Kept to tell afterwards whether the variant service changed the name; an unchanged name
    // means the normal popup.
    const std::string normal = popupName;
    popupName = _hardLevelRetryVariant->SetLevelString(popupName);
    // The prompt's buttons lead to the normal retry popup only.
    if (popupName == normal && _shownDuringLevel && _removeAds && _removeAds->CanShowRemoveAdsPopup()) {
        // Opens in place of the retry popup, and the return keeps both from opening. With the
        // normal name, a count that rose from 0 to 1 and a prompt that may be shown, the player
        // gets the prompt; if one of these fails, the retry popup opens below.
        _popupManager->OpenPopup(RemoveAdsPopup, true);
        co_return;
    }
    _popupManager->OpenPopup(popupName, true);
    co_return;
}

void TickOpenGameLiteOpenGamePopup::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _popupManager = std::move(popupManager);
}

platform::Routine TickOpenGameLiteOpenGamePopup::Tick() {
    _popupManager->OpenPopup(popupName, true);
    co_return;
}

void GameLiteTickReturnToMap::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                        std::shared_ptr<HardLevelRetryVariant> retryVariant) {
    _popupManager = std::move(popupManager);
    _retryVariant = std::move(retryVariant);
}

platform::Routine GameLiteTickReturnToMap::Tick() {
    // The chosen name is stored back in the member, so a later run passes this name, not the first
    // one, to the variant service.
    _popupName = _retryVariant->SetLevelString(_popupName);
    _popupManager->OpenPopup(_popupName, true);
    co_return;
}

// A tick is registered under exactly the spelling of its class name, "TickInreaseLevelFailCount"
// included, so any lookup has to use the same letters.
void RegisterLoseTicks(TickRegistry& registry) {
    registry.Register<TickOnGameLoseLevelResultSet>("TickOnGameLoseLevelResultSet");
    registry.Register<TickInreaseLevelFailCount>("TickInreaseLevelFailCount");
    registry.Register<TickSpendLife>("TickSpendLife");
    registry.Register<TickIncreaseLife>("TickIncreaseLife");
    registry.Register<TickDailyEventResetTempProgress>("TickDailyEventResetTempProgress");
    registry.Register<TickShowFailInterstitial>("TickShowFailInterstitial");
    registry.Register<TickShowRetryLevelPopup>("TickShowRetryLevelPopup");
    registry.Register<TickOpenGameLiteOpenGamePopup>("TickOpenGameLiteOpenGamePopup");
    registry.Register<GameLiteTickReturnToMap>("GameLiteTickReturnToMap");
}

}  // namespace ombrix::gameplay::loop
