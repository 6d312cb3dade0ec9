/*
 * Sends one event that sets the level record in play beside the record the loader returns for the
 * player's current level. The first-input event starts a coroutine that nobody awaits, so it
 * reports its own failures to the log. It is static and works on shared pointers of its own, which
 * lets a load that is under way finish without this object.
 */
#include "analytics/middlemen/MiddleOfLevelEventMiddleMan.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/analytics/EventData.h"
#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

namespace {

namespace ev = ombrix::systems::analytics::analyticsevent;

constexpr const char* MiddleOfLevelNoLoader = "Level loader is null!!!";

int64_t MovesOf(const ombrix::gameplay::match3::ScriptableLevel& level) {
    const auto moves = level.GetMoves();
    // A level without a move limit throws, and the catch in SendMiddleOfLevelEvent then drops the
    // whole event rather than send an invented number.
    if (!moves) throw std::runtime_error("level " + std::to_string(level.LevelNumber) + " has no move limit");
    return *moves;
}

}  // namespace

MiddleOfLevelEventMiddleMan::MiddleOfLevelEventMiddleMan(
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel, std::shared_ptr<ev::IAnalyticsEvent> analytics,
    std::shared_ptr<ombrix::systems::levels::LevelLoader> levelLoader, std::shared_ptr<platform::SignalBus>,
    std::shared_ptr<const LevelCarrier> scriptableLevel,
    std::shared_ptr<ombrix::gameplay::integration::GameInputManager> gameInputManager)
    : _coreDataModel(std::move(coreDataModel)),
      _analytics(std::move(analytics)),
      _levelLoader(std::move(levelLoader)),
      _scriptableLevel(std::move(scriptableLevel)),
      _gameInputManager(std::move(gameInputManager)) {
    // The core data model is not among the required ones; its absence is handled when the first
    // input arrives.
    if (!_analytics || !_scriptableLevel || !_gameInputManager)
        throw std::invalid_argument("MiddleOfLevelEventMiddleMan needs the analytics, the level carrier and the input");
    firstInput_ = _gameInputManager->OnFirstInput.connect([this] { OnFirstInput(); });
}

// Stops further inputs only; a load already started runs on.
void MiddleOfLevelEventMiddleMan::Dispose() { firstInput_.disconnect(); }

void MiddleOfLevelEventMiddleMan::OnFirstInput() {
    if (!_levelLoader) {
        // Level and revision are logged as 0 when there is no data model either.
        const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
        const int revision = _coreDataModel ? _coreDataModel->currentLevelRevision() : 0;
        platform::Log::error(std::string(MiddleOfLevelNoLoader) +
                             fmt::format(" Core Data level Info Level : {0} Revision No: {1}", level, revision));
        return;
    }
    // The pointers are passed by value, so the coroutine's frame owns them while it is suspended.
    // References to the members could dangle after the await.
    ombrix::utilities::common::extensions::async::TaskExtensions::FireAndForget(
        SendMiddleOfLevelEvent(_coreDataModel, _analytics, _levelLoader, _scriptableLevel));
}

platform::Task<> MiddleOfLevelEventMiddleMan::SendMiddleOfLevelEvent(
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel, std::shared_ptr<ev::IAnalyticsEvent> analytics,
    std::shared_ptr<ombrix::systems::levels::LevelLoader> levelLoader, std::shared_ptr<const LevelCarrier> carrier) {
    if (!levelLoader) {
        platform::Log::error(MiddleOfLevelNoLoader);
        co_return;
    }
    if (!coreDataModel) {
        platform::Log::error("Player data is null");
        co_return;
    }
    try {
        platform::Task<ombrix::systems::levels::LevelLoader::LevelPtr> load =
            levelLoader->LoadSilentForMiddleOfLevelAsync(coreDataModel->currentLevel());
        const ombrix::systems::levels::LevelLoader::LevelPtr loaded = co_await load;
        // Ends without a log line, unlike the other early exits.
        if (!loaded) co_return;
        // Looked at only after the load, since the carrier's content is read here and not before
        // the wait. The throw leads to the catch below, so an empty carrier ends in the log.
        if (!carrier->Data) throw std::runtime_error("the level carrier holds no level");
        const ombrix::gameplay::match3::ScriptableLevel& inPlay = *carrier->Data;
        // The "_SLC" pairs come from the record in play, "Level_No" to "Level_Moves" from the
        // loaded one. The first two pairs are read from the model after the load has finished.
        auto integers = std::make_shared<ev::EventListsData::LongList>(ev::EventListsData::LongList{
            {platform::services::AnalyticsSdk::ParameterLevel, coreDataModel->currentLevel()},
            {"RevisionNumber", coreDataModel->currentLevelRevision()},
            {"TotalMoves_SLC", MovesOf(inPlay)},
            {"RevisionNumber_SLC", inPlay.VersionNumber},
            {"Level_SLC", inPlay.LevelNumber},
            {"Level_No", loaded->LevelNumber},
            {"Level_Revision_No", loaded->VersionNumber},
            {"Level_Moves", MovesOf(*loaded)},
        });
        analytics->SendEvent(ev::EventData(MiddleOfLevelData, nullptr, std::move(integers), nullptr));
    } catch (const std::exception& error) {
        // Nothing awaits this task, so an error has to be dealt with here; a missing move limit
        // also arrives under this text.
        platform::Log::error(std::string("Probably LevelData data is null exception: ") + error.what());
    }
}

}  // namespace ombanalytics
