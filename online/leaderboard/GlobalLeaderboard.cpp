/*
 * Turns each game-win signal into a leaderboard write: the handler reads the current level, drops
 * it when below the minimum, and starts a send that nothing waits for. The metadata record is
 * shared state: the installer's factory fills in its name from the account later, while the
 * handler turns it into JSON at each send. A score sent before the account has been read therefore
 * carries an empty DisplayName. The handler's own failures end in the log, so a win is not held up
 * by the server.
 */
#include "online/leaderboard/GlobalLeaderboard.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/DeviceTimeZone.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"

namespace ombrix::nakama {

namespace {

using utilities::common::extensions::async::TaskExtensions;

// The zone's id from TZ, else from the zone file /etc/localtime points into.
std::string deviceTimeZoneId() {
    // TZ wins when set. One leading colon is dropped, so ":Europe/Istanbul" gives
    // "Europe/Istanbul"; a lone ":" or an id of 128 characters or more falls through to the link
    // below.
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string id = tz;
        if (id.front() == ':') id.erase(0, 1);
        if (!id.empty() && id.size() < 128) return id;
    }
    std::error_code error;
    // The error_code overload gives an empty path instead of throwing when the link is missing or
    // is a plain file, so the function then ends at "UTC".
    const auto target = std::filesystem::read_symlink("/etc/localtime", error).string();
    const std::string marker = "zoneinfo/";
    // What follows the marker is the id: "/usr/share/zoneinfo/Europe/Istanbul" gives
    // "Europe/Istanbul".
    if (const size_t at = target.find(marker); !error && at != std::string::npos)
        return target.substr(at + marker.size());
    return "UTC";
}

}  // namespace

bool NakamaSystemExtensions::HasDisplayName(const ::nakama::ApiUserPtr& user) {
    if (!user) return false;
    // The characters are read as unsigned because std::isspace is undefined for negative values,
    // which UTF-8 bytes above 127 would be where char is signed.
    for (const unsigned char c : user->DisplayName)
        if (!std::isspace(c)) return true;
    return false;
}

std::string LeaderboardRecordMetadata::ToString() const {
    return platform::dumpJson(platform::Json{{"DisplayName", DisplayName}});
}

LeaderboardRecordMetadataFactory::LeaderboardRecordMetadataFactory(std::shared_ptr<::nakama::IClient> client,
                                                                   std::shared_ptr<NakamaSystem> nakamaSystem)
    : _client(std::move(client)), _nakamaSystem(std::move(nakamaSystem)) {}

// Without a session object the client is called with a null session. A reply without an account or
// user gives a record with an empty name, not a failure.
platform::Task<std::shared_ptr<LeaderboardRecordMetadata>> LeaderboardRecordMetadataFactory::GetAsync() {
    ::nakama::SessionPtr session;
    if (_nakamaSystem) session = _nakamaSystem->Session();
    auto reading = _client->GetAccountAsync(session);
    auto account = co_await reading;
    auto metadata = std::make_shared<LeaderboardRecordMetadata>();
    if (account && account->User) metadata->DisplayName = account->User->DisplayName;
    co_return metadata;
}

// The record is taken by value so that the coroutine keeps it alive during the read. A null record
// still costs the read but receives nothing.
platform::Task<> LeaderboardRecordMetadataFactory::UpdateAsync(std::shared_ptr<LeaderboardRecordMetadata> metadata) {
    auto read = co_await GetAsync();
    if (metadata) read->CopyInto(*metadata);
}

TimeZoneData::TimeZoneData() : Id(deviceTimeZoneId()), Offset(platform::DeviceTimeZone::CurrentUtcOffset()) {}

GlobalLeaderboardGameWinHandler::GlobalLeaderboardGameWinHandler(std::shared_ptr<::nakama::IClient> client,
                                                                 std::shared_ptr<NakamaSystem> nakamaSystem,
                                                                 std::shared_ptr<platform::SignalBus> signalBus,
                                                                 std::shared_ptr<data::CoreDataModel> coreDataModel,
                                                                 std::shared_ptr<LeaderboardRecordMetadata> metadata,
                                                                 int minScore)
    : _client(std::move(client)),
      _nakamaSystem(std::move(nakamaSystem)),
      _signalBus(std::move(signalBus)),
      _coreDataModel(std::move(coreDataModel)),
      _metadata(std::move(metadata)),
      _minScore(minScore) {
    // The callback holds a plain pointer to this handler, so the subscription must end before the
    // handler does; the destructor sees to that.
    if (_signalBus)
        _subscription = _signalBus->Subscribe<signals::IGameplayEvents::OnGameWin>([this] { HandleGameWinEvent(); });
}

// A send may still be waiting here. It holds its own reference to the flag, so it can read it
// after the handler is gone and leave without logging success.
GlobalLeaderboardGameWinHandler::~GlobalLeaderboardGameWinHandler() {
    *_alive = false;
    Dispose();
}

void GlobalLeaderboardGameWinHandler::Dispose() { _subscription.unsubscribe(); }

void GlobalLeaderboardGameWinHandler::HandleGameWinEvent() {
    if (!_coreDataModel) return;
    const int level = _coreDataModel->currentLevel();
    // With a minimum of 20, a win at level 19 sends nothing and one at level 20 sends the score
    // 20.
    if (level < _minScore) return;
    TaskExtensions::FireAndForget(SendScoreAsync(level, 0));
}

platform::Task<> GlobalLeaderboardGameWinHandler::SendScoreAsync(int score, int subScore) {
    auto alive = _alive;
    std::exception_ptr failure;
    try {
        auto session = _nakamaSystem ? _nakamaSystem->Session() : nullptr;
        // A missing session takes the same way out as a failed write: caught below and logged with
        // the score.
        if (!session) throw std::runtime_error("no session");
        const std::string metadata = _metadata ? _metadata->ToString() : std::string();
        auto writing = _client->WriteLeaderboardRecordAsync(session, LeaderboardId, score, subScore, metadata,
                                                            ::nakama::ApiOperator::NoOverride);
        co_await writing;
        if (!*alive) co_return;
        platform::Log::info(fmt::format(fmt::runtime("Sent score ({0})."), score));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    platform::Log::error(fmt::format(fmt::runtime("Caught exception while sending score ({0}): {1}"), score,
                                     platform::describeError(failure)));
}

void SocialFeaturesInstaller::InstallBindings(platform::DiContainer& container) {
    platform::BindOptions eager;
    eager.eager = true;
    // Each after what it asks for: a container already started makes an eager binding at once.
    container.bindFactory<TimeZoneData>([](platform::DiContainer&) { return std::make_shared<TimeZoneData>(); }, eager);
    container.bindFactory<LeaderboardRecordMetadataFactory>(
        [](platform::DiContainer& c) {
            return std::make_shared<LeaderboardRecordMetadataFactory>(c.resolve<::nakama::IClient>(),
                                                                      c.resolve<NakamaSystem>());
        },
        eager);
    container.bindFactory<LeaderboardRecordMetadata>(
        [](platform::DiContainer& c) {
            auto metadata = std::make_shared<LeaderboardRecordMetadata>();
            // The fill is only started here. The record goes to the container at once and is
            // changed in place when the name arrives.
            TaskExtensions::FireAndForget(c.resolve<LeaderboardRecordMetadataFactory>()->UpdateAsync(metadata));
            return metadata;
        },
        eager);
    container.bindFactory<GlobalLeaderboardGameWinHandler>(
        [](platform::DiContainer& c) {
            return std::make_shared<GlobalLeaderboardGameWinHandler>(
                c.resolve<::nakama::IClient>(), c.resolve<NakamaSystem>(), c.resolve<platform::SignalBus>(),
                c.resolve<data::CoreDataModel>(), c.resolve<LeaderboardRecordMetadata>(), MinScore);
        },
        eager);
}

}  // namespace ombrix::nakama
