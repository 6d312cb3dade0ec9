/*
 * Implements the steps that run around a level's start, from the start analytics to the state,
 * crown and button switches. A tick keeps the services handed to its Construct, takes template
 * values in ReadSettings where it has one, and does its work in the Tick coroutine. Ticks that
 * open a popup, an animation or a soft tutorial yield until a flag, a task or the controller says
 * it has ended; the others run to the end without waiting, except the button ticks, which may wait
 * for power-ups. Waiting ticks connect their handler before they open what they wait for.
 * RegisterLevelStartTicks binds each concrete type to its string key.
 */
#include "gameplay/loop/ticks/LevelStartTicks.h"

#include <ctime>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/analytics/ConsumableEventNameGetter.h"
#include "foundation/analytics/EventData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/ports/PreLevelPowerUps.h"
#include "match3/pieces/spawning/Match3CanSpawnPowerUps.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/YieldInstructions.h"
#include "platform/services/AnalyticsSdk.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameWinScreenUI.h"

namespace ombrix::gameplay::loop {

namespace {

// Starts the error line of both tutorial ticks when the tutorial controller throws, so one search
// text finds either failure.
constexpr const char* LevelStartFailurePrefix = "PelltideBlastGameplayTicks | ";

// The wall clock's time of day, for the tutorial ticks' start line (UTC: the game keeps no zone).
std::string LevelStartTimeOfDay() {
    // The integer division drops the fraction of a second: 3,661,500,000 microseconds become 3661
    // seconds, which prints as 01:01:01.
    const std::time_t seconds = static_cast<std::time_t>(platform::ambientClock().wallMicros() / 1'000'000);
    std::tm parts{};
    // The reentrant call fills the local struct, so no static buffer is shared with other callers
    // of the time functions.
    gmtime_r(&seconds, &parts);
    return fmt::format("{:02}:{:02}:{:02}", parts.tm_hour, parts.tm_min, parts.tm_sec);
}

// Both tutorial ticks call this before their first early return, so a tick that finds no tutorial
// to show still leaves a line in the log.
void LogTutorialTickStart(const std::string& name, const char* kind) {
    platform::Log::info(fmt::format("FTA   |   Started tick ({0}): {1} ({2})", LevelStartTimeOfDay(), name, kind));
}

using LevelStartLongs = systems::analytics::analyticsevent::EventListsData::LongList;

// Takes the pairs by value so that callers can move a finished list in. Only the list of longs is
// filled; the other two list arguments of the event stay null.
void SendLevelStartLongs(systems::analytics::analyticsevent::IAnalyticsEvent& analytics, const char* name,
                         LevelStartLongs pairs) {
    analytics.SendEvent(systems::analytics::analyticsevent::EventData(
        name, nullptr, std::make_shared<LevelStartLongs>(std::move(pairs)), nullptr));
}

}  // namespace

// Tick uses the first four services without a null check, so they must be bound. Only the C7L1D
// controller may be null, which leaves its pair out of "Level_Start".
void TickSendLevelStartEvent::Construct(
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analyticsEvent,
    std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<match3::ICrown> crownDataModel,
    std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<C7L1DSystemController> c7L1DSystemController) {
    _analyticsEvent = std::move(analyticsEvent);
    _playerData = std::move(playerData);
    _crownDataModel = std::move(crownDataModel);
    _coreDataModel = std::move(coreDataModel);
    _c7L1DSystemController = std::move(c7L1DSystemController);
}

platform::Routine TickSendLevelStartEvent::Tick() {
    using Sdk = platform::services::AnalyticsSdk;
    // Read once, ahead of both events, so that "EventAssetBalance" and "Level_Start" carry the
    // same level, revision and sub-level numbers.
    const int64_t level = _coreDataModel->currentLevel();
    const int64_t revision = _coreDataModel->currentLevelRevision();
    const int64_t subLevels = _coreDataModel->currentLevelSubLevels();

    // With no inventory the balance event is still sent, holding just the level's numbers and a
    // FullLives of 0.
    LevelStartLongs balance;
    int64_t fullLives = 0;
    if (const auto& items = _playerData->consumableData()) {
        for (const auto& item : items->ConsumableItems) {
            if (!item) continue;
            // The pair's key is the mapped event name, not the item's own name, and its value is
            // the normalized count instead of the raw one.
            balance.emplace_back(
                systems::analytics::ConsumableEventNameGetter::GetConsumableItemEventName(item->name()),
                data::ConsumableItemExtensions::GetNormalizedCountForEvent(*item));
        }
        // FullLives is the most the "Energy" item can hold, not what the player has now: 3 lives
        // out of 5 report 5. Without such an item it stays 0.
        if (const auto energy = (*items)["Energy"]) fullLives = energy->maxCount();
    }
    // The level parameters follow the items in the same list. The level name parameter is the
    // constant 0 in both events, so the level is told by its number.
    balance.emplace_back(Sdk::ParameterLevel, level);
    balance.emplace_back("RevisionNumber", revision);
    balance.emplace_back(Sdk::ParameterLevelName, 0);
    balance.emplace_back("SubLevel", subLevels);
    balance.emplace_back("FullLives", fullLives);
    // The list is moved away here and must not be read afterwards; the second event builds its
    // own.
    SendLevelStartLongs(*_analyticsEvent, "EventAssetBalance", std::move(balance));

    // StartCount is the number of fails so far plus this attempt: 0 fails give 1, 2 fails give 3.
    // Crown is the stage at this moment, so moving this tick to the other side of
    // TickResetCrownStage can change the reported number.
    LevelStartLongs start{{Sdk::ParameterLevel, level},
                          {"RevisionNumber", revision},
                          {"StartCount", static_cast<int64_t>(_coreDataModel->levelFailCount()) + 1},
                          {"SubLevel", subLevels},
                          {Sdk::ParameterLevelName, 0},
                          {"Crown", _crownDataModel->Stage()}};
    // The challenge pair is added as a seventh entry only when the controller is bound and returns
    // one; otherwise the event goes out with the six pairs above.
    if (_c7L1DSystemController)
        if (auto challenge = _c7L1DSystemController->GetC7L1DEventsLongParameters(true, false, false))
            start.push_back(std::move(*challenge));
    SendLevelStartLongs(*_analyticsEvent, "Level_Start", std::move(start));
    co_return;
}

void TickShowPrePlayBar::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                   std::shared_ptr<RewardedAdPrePlay> rewardedAdPrePlay,
                                   std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _popupManager = std::move(popupManager);
    _rewardedAdPrePlay = std::move(rewardedAdPrePlay);
    _coreDataModel = std::move(coreDataModel);
}

// A key that is missing or not a string keeps the default name. The two names play different
// parts: Tick opens prePlayAdsBar, while the closing of either one ends the wait.
void TickShowPrePlayBar::ReadSettings(const platform::Json& entry) {
    if (const auto found = entry.find("prePlayBar"); found != entry.end() && found->is_string())
        prePlayBar = found->get<std::string>();
    if (const auto found = entry.find("prePlayAdsBar"); found != entry.end() && found->is_string())
        prePlayAdsBar = found->get<std::string>();
}

// The three checks come before anything is connected or opened, so a skipped bar leaves no handler
// behind. The opening level itself is excluded: with an opening level of 10, level 10 starts
// directly and level 11 is the first that can show the bar.
platform::Routine TickShowPrePlayBar::Tick() {
    // The game has no editor mode, so the bar shows above the opening level only.
    if (_coreDataModel->currentLevel() <= _rewardedAdPrePlay->OpeningLevel()) co_return;
    // Without a rewarded ad to play the bar could only count down and close: the level starts.
    if (!_rewardedAdPrePlay->HasAdToOffer()) co_return;
    // A bar this game does not hold would never close: the level must not wait on it.
    if (!_popupManager->GetPopupWithGiveName(prePlayAdsBar)) {
        platform::Log::warning("TickShowPrePlayBar | no popup " + prePlayAdsBar + ": the level starts without it");
        co_return;
    }
    // Drops a handler left from an earlier run, so that one handler at most listens. The new one
    // is connected before the popup opens, because a close signalled during the opening call would
    // otherwise be missed.
    closed_.disconnect();
    closed_ = _popupManager->PopupClosed.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
        // The signal reports other popups too, so a null popup or a foreign name must not end the
        // wait.
        if (!popup || (popup->name() != prePlayBar && popup->name() != prePlayAdsBar)) return;
        _isPrePlayBarClosed = true;
        closed_.disconnect();
    });
    _popupManager->OpenPopup(prePlayAdsBar, true);
    while (!_isPrePlayBarClosed) co_yield nullptr;
}

void TickOpenLeaves::Construct(std::shared_ptr<ui::screens::LoadingScreenController> loadingScreenController,
                               std::shared_ptr<platform::SignalBus> signalBus) {
    _loadingScreenController = std::move(loadingScreenController);
    _signalBus = std::move(signalBus);
}

platform::Routine TickOpenLeaves::Tick() {
    // The task is a local of the coroutine and so lives on across the yields. An invalid or
    // already completed task skips the loop, and the fade-out is then fired in the same step.
    const platform::Task<> opening = _loadingScreenController->OpenAnimationAsync();
    while (opening.valid() && !opening.isCompleted()) co_yield nullptr;
    // Fired after the wait, so listeners don't hear of the fade-out while the opening animation
    // still runs.
    _signalBus->Fire(signals::ILoadingEffectEvent::OnFadeOut{});
}

void TickShowLevelPlayPopup::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                       std::shared_ptr<HardLevelPlayVariant> hardLevelPlayVariant) {
    _popupManager = std::move(popupManager);
    _hardLevelPlayVariant = std::move(hardLevelPlayVariant);
}

platform::Routine TickShowLevelPlayPopup::Tick() {
    if (!_popupManager) co_return;
    // Cleared on each run, so a tick that is run again waits for the new popup instead of passing
    // on the earlier close.
    _canContinue = false;
    closed_.disconnect();
    // The handler compares with _popupName when a popup closes, not when it is connected. The name
    // may therefore still change below, and the popup really opened is the one waited for.
    closed_ = _popupManager->PopupClosed.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
        if (!popup || popup->name() != _popupName) return;
        closed_.disconnect();
        _canContinue = true;
    });
    // The result replaces the stored name, so PopupName() returns the variant that was opened, and
    // a later run hands that name back in. Without a variant service the stored name is used as it
    // is.
    if (_hardLevelPlayVariant) _popupName = _hardLevelPlayVariant->SetLevelString(_popupName);
    _popupManager->OpenPopup(_popupName, true);
    while (!_canContinue) co_yield nullptr;
}

void TickShowTutorial::Construct(std::shared_ptr<LevelTutorials> tutorialControllerBase) {
    _tutorialControllerBase = std::move(tutorialControllerBase);
}

platform::Routine TickShowTutorial::Tick() {
    LogTutorialTickStart(ToString(), "TickShowTutorial");
    // The local copy keeps the controller alive while the coroutine is suspended, even if the
    // member were replaced meanwhile.
    const auto tutorials = _tutorialControllerBase;
    if (!tutorials) co_return;
    // Declared outside the try block because the handler captures it by reference and the last
    // line disconnects it. It lives in the coroutine's frame, which lasts as long as the wait.
    platform::Connection finished;
    try {
        if (!tutorials->WillShowTutorial(LevelTutorialKind::TutorialMultiStepsSoft)) co_return;
        // Connected before the tutorial starts, so that one which finishes inside the starting
        // call is still noticed.
        finished = tutorials->OnTutorialFinished.connect([this, &finished] {
            _isTutorialPopupClosed = true;
            finished.disconnect();
        });
        tutorials->TryShowCurrentLevelTutorial();
    } catch (const std::exception& error) {
        // The error is logged and not passed on; the loop below then decides by IsTutorialRunning
        // whether there is anything left to wait for.
        platform::Log::error(std::string(LevelStartFailurePrefix) + error.what());
    }
    // Only a started tutorial finishes: when none runs (it failed to start, or there was none to
    // start) waiting for its end would keep the level from ever starting.
    while (!_isTutorialPopupClosed && tutorials->IsTutorialRunning()) {
        // The state is checked again at the end of a frame, after that frame's work, with a fresh
        // wait object for each pass.
        auto endOfFrame = std::make_shared<platform::WaitForEndOfFrame>();
        co_yield endOfFrame;
    }
    // Needed when the loop ended because no tutorial runs: the handler has then not disconnected
    // itself, and it refers to a local of this coroutine.
    finished.disconnect();
}

void TickShowHardTutorial::Construct(std::shared_ptr<LevelTutorials> tutorialControllerBase) {
    _tutorialControllerBase = std::move(tutorialControllerBase);
}

platform::Routine TickShowHardTutorial::Tick() {
    LogTutorialTickStart(ToString(), "TickShowHardTutorial");
    if (!_tutorialControllerBase) co_return;
    // An exception from the check or the start is logged and the step still ends normally, so a
    // failing tutorial doesn't stop the ticks behind it. There is no yield here, in keeping with
    // willWait() being false.
    try {
        if (_tutorialControllerBase->WillShowTutorial(LevelTutorialKind::TutorialMultiStepsHard))
            _tutorialControllerBase->TryShowCurrentLevelTutorial();
    } catch (const std::exception& error) {
        platform::Log::error(std::string(LevelStartFailurePrefix) + error.what());
    }
    co_return;
}

void TickEnableButtonsBase::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<LevelTutorials> tutorialControllerBase,
                                      std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps) {
    _signalBus = std::move(signalBus);
    _tutorialControllerBase = std::move(tutorialControllerBase);
    _canSpawnPowerUps = std::move(canSpawnPowerUps);
}

// Only a JSON boolean is taken; a 0, a 1 or a string leaves the default of true.
void TickEnableButtonsBase::ReadSettings(const platform::Json& entry) {
    if (const auto found = entry.find("enable"); found != entry.end() && found->is_boolean())
        enable = found->get<bool>();
}

// Both conditions apply to switching on only, so with enable false the signal goes out at once,
// even while power-ups are being placed. The tutorial check is made once, before the wait, and is
// not repeated after it. A null tutorial or power-up service counts as nothing to wait for.
platform::Routine TickEnableButtonsBase::Tick() {
    if (enable && _tutorialControllerBase &&
        _tutorialControllerBase->WillShowTutorial(LevelTutorialKind::TutorialMultiStepsHard))
        co_return;
    while (enable && _canSpawnPowerUps && _canSpawnPowerUps->IsSpawningPowerUps()) co_yield nullptr;
    // The derived class chooses the signal, so a new kind of button needs just its own FireSignal
    // and a registration.
    FireSignal();
}

// The signal carries the setting itself, so the same tick type serves for switching on and off.
// Without a bus the step does nothing.
void TickEnableBoosterButtons::FireSignal() const {
    if (_signalBus) _signalBus->TryFire(signals::SignalEnableBoosterButton<match3::GPBooster>{enable});
}

void TickEnableSettingsButton::FireSignal() const {
    if (_signalBus) _signalBus->TryFire(signals::SignalEnableSettingsButton{enable});
}

void TickSetGameState::Construct(std::shared_ptr<integration::GameStateManager> gameStateManager) {
    _gameStateManager = std::move(gameStateManager);
}

void TickSetGameState::ReadSettings(const platform::Json& entry) {
    if (const auto found = entry.find("StateToSet"); found != entry.end() && found->is_number_integer()) {
        const auto value = found->get<int64_t>();
        // The range is checked on the 64-bit value before the cast. Narrowed to 32 bits first,
        // 4294967297 would turn into 1 and could pass as a state. Both ends are allowed; a number
        // outside is logged and the former state kept, while a value that is no integer is skipped
        // without a log line.
        if (value >= static_cast<int64_t>(match3::GameState::Blank) &&
            value <= static_cast<int64_t>(match3::GameState::Booster))
            StateToSet = static_cast<match3::GameState>(value);
        else
            platform::Log::error(fmt::format("TickSetGameState: no game state {0}, keeping {1}", value,
                                             static_cast<int32_t>(StateToSet)));
    }
}

platform::Routine TickSetGameState::Tick() {
    if (_gameStateManager) _gameStateManager->SetGameState(StateToSet);
    co_return;
}

void TickResetCrownStage::Construct(std::shared_ptr<match3::ICrown> crownManager,
                                    std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndData) {
    _crownManager = std::move(crownManager);
    _levelEndData = std::move(levelEndData);
}

platform::Routine TickResetCrownStage::Tick() {
    // The cached stage has to be copied into the level end record before the reset below. With no
    // cached stage the record gets 0.
    if (!_crownManager) co_return;
    // Before the first level end of a run the carrier holds no record to write into.
    if (_levelEndData && _levelEndData->Data)
        _levelEndData->Data->previousCrownStage = _crownManager->CachedCrownStage().value_or(0);
    else
        platform::Log::warning("TickResetCrownStage: no level end record yet, the cached crown stage is not kept");
    // Runs whether or not the stage could be recorded, so a missing record costs the remembered
    // stage but not the reset.
    _crownManager->ResetCrownStage();
    co_return;
}

void TickResetMenuPlayPowerUpSpawn::Construct(std::shared_ptr<match3::MPPowerUpsToSpawnProviderBase> provider) {
    _provider = std::move(provider);
}

platform::Routine TickResetMenuPlayPowerUpSpawn::Tick() {
    if (_provider) _provider->ResetData();
    co_return;
}

// The strings are the keys the types are known by in the registry, so renaming a class must not
// change its key unless the users of the key change too. TickEnableButtonsBase is not listed
// because it is abstract; its two derived ticks are.
void RegisterLevelStartTicks(TickRegistry& registry) {
    registry.Register<TickSendLevelStartEvent>("TickSendLevelStartEvent");
    registry.Register<TickShowPrePlayBar>("TickShowPrePlayBar");
    registry.Register<TickOpenLeaves>("TickOpenLeaves");
    registry.Register<TickShowLevelPlayPopup>("TickShowLevelPlayPopup");
    registry.Register<TickShowTutorial>("TickShowTutorial");
    registry.Register<TickShowHardTutorial>("TickShowHardTutorial");
    registry.Register<TickEnableBoosterButtons>("TickEnableBoosterButtons");
    registry.Register<TickEnableSettingsButton>("TickEnableSettingsButton");
    registry.Register<TickSetGameState>("TickSetGameState");
    registry.Register<TickResetCrownStage>("TickResetCrownStage");
    registry.Register<TickResetMenuPlayPowerUpSpawn>("TickResetMenuPlayPowerUpSpawn");
}

}  // namespace ombrix::gameplay::loop
