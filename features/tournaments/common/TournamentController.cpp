/*
 * Runs one kind of tournament for the player: it starts up against the game server, joins, raises
 * and syncs the score, fetches the result and pays the rewards. Three layers of state work
 * together: the stored record in the model, which says what the player joined and scored; the
 * announcement and tier list read from the server; and the last replies, kept for the screens.
 * Start-up must fill the announcement and tiers before the system counts as initialized, and a
 * failed start-up is tried again on the map scene, a returning connection or a user change.
 * Coroutines copy the shared alive flag before they wait and test it afterwards, before touching
 * members again. Winner and remaining-time rules differ between the level-based and time-based
 * kinds at the end.
 */
#include "features/tournaments/common/TournamentController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "features/tournaments/common/RandomNameGenerator.h"
#include "features/tournaments/common/TournamentExtensions.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "online/accounts/Authenticator.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/task/Task.h"

namespace ombrix::features::tournaments {

namespace {

using Rpc = NakamaClientTournamentExtensions;
using utilities::common::extensions::async::TaskExtensions;
using Reply = std::optional<NakamaTournamentData>;

}  // namespace

TournamentController::TournamentController(Services services, std::string tournamentId, TournamentClientConfig config,
                                           platform::FrameTasks& timers)
    : InitializeSystemAsync(timers),
      _services(std::move(services)),
      _tournamentId(std::move(tournamentId)),
      _config(std::move(config)) {
    // These six are required and are used later without a null test. The rest (cloud save,
    // profile, connection checker, scene loader, authenticator) may be absent, so their uses are
    // guarded. The test reads the member because the parameter has been moved from, and it throws
    // before a subscription exists.
    if (!_services.client || !_services.nakamaSystem || !_services.model || !_services.coreDataModel ||
        !_services.playerData || !_services.clock)
        throw std::invalid_argument(
            "a tournament controller needs the client, the session, its record, the "
            "progress, the inventory and the clock");
    // The handlers capture this directly, which holds because the destructor drops the
    // subscriptions before the members go.
    if (_services.connectionChecker)
        _subscriptions += _services.connectionChecker->CanConnectChanged().connect(
            [this](bool canConnect) { InternetStateChanged(canConnect); });
    if (_services.sceneLoader)
        _subscriptions += _services.sceneLoader->OnSceneLoading.connect(
            [this](const systems::SceneLoadEventArgs& args) { SceneLoadingActions(args.NewScene); });
    if (_services.authenticator) {
        _subscriptions +=
            _services.authenticator->OnLoginSuccess().connect([this](bool newUser) { OnLoginSuccess(newUser); });
        _subscriptions +=
            _services.authenticator->OnLogout().connect([this](bool anyLoggedIn) { OnLogout(anyLoggedIn); });
    }
}

// A coroutine that is still waiting holds its own copy of the shared flag. Setting it to false
// tells that coroutine, when it resumes, to leave without touching the destroyed controller.
TournamentController::~TournamentController() {
    *_alive = false;
    _subscriptions.clear();
}

// Cuts the controller off from outside signals but leaves the alive flag set, so a request already
// on its way still completes and stores its reply.
void TournamentController::Dispose() { _subscriptions.clear(); }

int64_t TournamentController::Now() const { return _services.clock->utcNowTimestamp(); }

::nakama::SessionPtr TournamentController::Session() const { return _services.nakamaSystem->Session(); }

// ---- state ---------------------------------------------------------------------------------

bool TournamentController::IsJoinedTournament() const { return !Record().CurrentTournamentId.empty(); }

// An end of 0 means that no end is stored, which counts as not finished. The comparison is strict:
// with an end of 1000 the tournament still runs at 1000 and is finished at 1001.
bool TournamentController::IsJoinedTournamentFinished() const {
    const int64_t end = Record().EndActiveTimeStamp;
    return end != 0 && Now() > end;
}

bool TournamentController::IsNextTournamentStarted() const {
    const int64_t next = Record().NextResetTimeStamp;
    return next != 0 && Now() > next;
}

// The test for an empty list matters as much as the one for a missing list, since tiers are looked
// up by number. TournamentDataValid asks the same without needing a session.
bool TournamentController::IsTournamentSystemAvailable() const {
    return _tournamentSummary && _tournamentTiers && !_tournamentTiers->empty() && Session() != nullptr;
}

// The player's level has to reach the announced start level, with equality enough: start level 20
// admits level 20. Without an announcement the answer is no.
bool TournamentController::LevelControl() const {
    return _tournamentSummary && _services.coreDataModel->currentLevel() >= _tournamentSummary->startLevel;
}

bool TournamentController::CanJoinAllowedByServer() const {
    return IsTournamentSystemAvailable() && _tournamentSummary->canJoin;
}

bool TournamentController::CanJoinTournament() const { return CanJoinAllowedByServer() && LevelControl(); }

// The join checks build on one another: server permission, then the player's level, then this
// deadline. The order matters, as the earlier checks prove that the announcement is present before
// it is read here. At the exact deadline second, joining is no longer possible.
bool TournamentController::CanJoinUserInDeadline() const {
    return CanJoinTournament() && _tournamentSummary->joinDeadline - Now() > 0;
}

// A joined player can open the button after the deadline and after the end too, which is how the
// result is reached.
bool TournamentController::MapButtonCanOpen() const { return IsJoinedTournament() || CanJoinUserInDeadline(); }

bool TournamentController::TournamentDataValid() const {
    return _tournamentSummary && _tournamentTiers && !_tournamentTiers->empty();
}

// The live account wins over the id stored in the profile model. An empty string means the id is
// unknown, and callers must test for it before comparing: bot rows made by GetRandomLeaderBoard
// get no user id, so an empty id would match a bot.
std::string TournamentController::OwnPlayerId() const {
    if (const auto& profile = _services.profile) {
        if (const auto& account = profile->ApiAccount(); account && account->User) return account->User->Id;
        if (const auto& id = profile->Model()->UserID()) return *id;
    }
    return {};
}

// Tier numbers start at 1, so tier 3 is index 2; 0 or a number past the list gives null. The
// pointer leads into the held tier list, which a new reply or a user change replaces, so do not
// keep it across a co_await.
const Tier* TournamentController::ServerTierEntry() const {
    const int32_t tier = Record().Tier;
    if (_tournamentTiers && tier >= 1 && static_cast<size_t>(tier) <= _tournamentTiers->size())
        return &(*_tournamentTiers)[static_cast<size_t>(tier - 1)];
    // The warning is written once, since screens may ask repeatedly. A fresh tier list or a new
    // join arms it again.
    if (!_tierMissLogged) {
        _tierMissLogged = true;
        platform::Log::warning(
            Line(" | tier " + std::to_string(tier) + " is not in the tier list: no reward, no requirement, no group"));
    }
    return nullptr;
}

const std::vector<Tier>& TournamentController::RewardTiers() const {
    if (_tournamentSummary && _tournamentTiers && !_tournamentTiers->empty()) return *_tournamentTiers;
    return _config.TierData;
}

const Tier* TournamentController::RewardTierEntry() const {
    const auto& tiers = RewardTiers();
    const int32_t tier = Record().Tier;
    if (tier >= 1 && static_cast<size_t>(tier) <= tiers.size()) return &tiers[static_cast<size_t>(tier - 1)];
    if (!_tierMissLogged) {
        _tierMissLogged = true;
        platform::Log::warning(
            Line(" | tier " + std::to_string(tier) + " is not in the tier list: no reward, no requirement, no group"));
    }
    return nullptr;
}

// ---- start-up and restarts -------------------------------------------------------------------

platform::Task<> TournamentController::InitializeInternalAsync() { return StartUp(++_runs); }

// One start-up attempt, identified by its run number. A restart raises _runs, so an older attempt
// that resumes late finds a different number and ends without marking the system initialized or
// clearing the newer attempt's task.
platform::Task<> TournamentController::StartUp(uint64_t run) {
    const auto alive = _alive;
    // The failure is carried out of the try block and handled after the run check below, so an
    // outdated run neither logs it nor acts on it.
    std::exception_ptr failure;
    bool noCoreData = false;
    try {
        if (const auto& cloudSave = _services.cloudSave; cloudSave && !cloudSave->IsInitialized()) {
            auto saving = cloudSave->InitializeAsync();
            co_await saving;
            // A restart meanwhile has its own run, which reads in place of this one.
            if (!*alive || run != _runs) co_return;
        }
        // An empty record is added only when none exists, so a tournament joined in an earlier
        // session is kept.
        if (!_services.model->HasTournament(_tournamentId))
            _services.model->AddTournamentToDict(_tournamentId, TournamentModel{});
        const auto& record = Record();
        // The state is refreshed only for a joined tournament whose cycle has not yet been reset;
        // a reset time of 0 means it is unknown. The outcome is not tested, so a failed refresh
        // does not stop the start-up.
        if (!record.CurrentTournamentId.empty() && record.NextResetTimeStamp != 0 &&
            Now() < record.NextResetTimeStamp) {
            auto refreshing = GetTournamentStateAsync();
            co_await refreshing;
            if (!*alive) co_return;
        }
        const auto session = Session();
        if (!session) throw std::runtime_error("no game-server session");
        // Only the presence of this storage object matters; its content is not used. An empty
        // answer means that the user has no core data, which stops the start-up before tournaments
        // are asked for.
        auto reading = _services.client->ReadStorageObjectsAsync(
            session, {::nakama::ApiReadStorageObjectId{"player_data", "core", session->UserId}});
        const auto objects = co_await reading;
        if (!*alive) co_return;
        if (objects.empty()) {
            noCoreData = true;
        } else {
            // A reply that arrives but does not list this tournament's id also counts as a
            // failure, because the later steps need its announcement.
            auto announcing = GetTournamentsAsync();
            const bool announced = co_await announcing;
            if (!*alive) co_return;
            if (!announced || !_tournamentSummary)
                throw std::runtime_error("the announcement does not hold " + _tournamentId);
            auto tiering = GetTournamentTiersAsync();
            const bool tiered = co_await tiering;
            if (!*alive) co_return;
            if (!tiered) throw std::runtime_error("no tier list for " + _tournamentId);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Covers both a destroyed controller and a newer run. It has to come before the branches
    // below, which clear the initialize task that may by now belong to that newer run.
    if (!*alive || run != _runs) co_return;
    if (noCoreData) {
        platform::Log::error(Line(" | InitializeInternalAsync : user has no core data on storage. Initialize failed."));
        ClearInitializeTask();
        co_return;
    }
    if (failure) {
        platform::Log::error(Line(" | InitializeInternalAsync : system initialize failed. Exception : " +
                                  platform::describeError(failure)));
        // The system stays uninitialized, so the next map scene or returning connection begins
        // another attempt through Restart.
        ClearInitializeTask();
        co_return;
    }
    SetIsInitialized(true);
    platform::Log::info(std::string(TypeName()) + " Initialized : " + _tournamentId +
                        ", Tier count : " + std::to_string(_tournamentTiers->size()) +
                        "Can Join : " + (_tournamentSummary->canJoin ? "True" : "False"));
    // A score whose level-up failed while the device stayed online goes up now.
    if (CanSync()) TaskExtensions::FireAndForget(SyncLocalProgress());
}

// The syncing flag keeps two score syncs from overlapping, for instance when the map scene loads
// while the one begun at start-up is still waiting. A finished tournament takes no more progress.
bool TournamentController::CanSync() const {
    return IsJoinedTournament() && !IsJoinedTournamentFinished() && !_isSyncingProgress;
}

// The old task is cleared before the new one begins. Nobody waits for the new one: StartUp logs
// its own failures.
void TournamentController::Restart() {
    ClearInitializeTask();
    TaskExtensions::FireAndForget(InitializeAsync());
}

void TournamentController::SceneLoadingActions(const std::string& scene) {
    // Other scenes are ignored. An uninitialized system restarts completely, which reads the
    // announcement anyway; an initialized one only rereads the announcement, whose join permission
    // and deadline may have changed.
    if (scene != MapScene) return;
    if (!IsInitialized()) {
        Restart();
        return;
    }
    const auto alive = _alive;
    auto announcing = GetTournamentsAsync();
    // The continuation holds the alive flag and the task itself, so it can test the first before
    // using this and read the result from the second. A failure is only logged: the system stays
    // initialized, and a failed request leaves the earlier announcement in place.
    announcing.onCompleted([this, alive, announcing] {
        if (!*alive) return;
        if (!announcing.isCompletedSuccessfully() || !announcing.result())
            platform::Log::error(Line(" | SceneLoadingActionsAsync : system initialize failed. Exception : " +
                                      (announcing.isFaulted() ? platform::describeError(announcing.error())
                                                              : std::string("no announcement"))));
    });
    if (CanSync()) TaskExtensions::FireAndForget(SyncLocalProgress());
}

// Losing the connection changes nothing. Its return either retries a start-up that failed or
// pushes a score the server may have missed.
void TournamentController::InternetStateChanged(bool canConnect) {
    if (!canConnect) return;
    if (!IsInitialized()) {
        Restart();
        return;
    }
    if (CanSync()) TaskExtensions::FireAndForget(SyncLocalProgress());
}

void TournamentController::OnLoginSuccess(bool) {
    platform::Log::info(Line(" | OnLoginSuccess"));
    OnUserChange();
}

void TournamentController::OnLogout(bool anyProvidersLoggedIn) {
    // The stored tournament is wiped only when no provider is logged in any more. Logging out of
    // one of several keeps the joined tournament and its score.
    if (!anyProvidersLoggedIn) _services.model->ResetTournament(_tournamentId);
    platform::Log::info(Line(" | OnLogout"));
    OnUserChange();
}

// Drops what the server said for the previous user and starts over. The stored record is not
// touched here; OnLogout decides about that beforehand.
void TournamentController::OnUserChange() {
    platform::Log::info(Line(" | OnUserChange : User change successful system reset."));
    _lastRequestData.reset();
    _tournamentResultData.reset();
    _tournamentTiers.reset();
    _tournamentSummary.reset();
    _lastRPCCallTime = 0;
    SetIsInitialized(false);
    Restart();
}

platform::Task<bool> TournamentController::GetTournamentsAsync() {
    const auto alive = _alive;
    auto calling = Rpc::RpcTournamentGetTournamentsAsync(_services.client, Session());
    const auto reply = co_await calling;
    if (!*alive || !reply) co_return false;
    // The old announcement goes only after a reply has arrived. A failed request therefore keeps
    // it, while a reply that no longer lists this id clears it and returns false.
    _tournamentSummary.reset();
    for (const auto& summary : reply->tournaments)
        if (summary.id == _tournamentId) {
            _tournamentSummary = summary;
            break;
        }
    if (_tournamentSummary) OnTournamentSummaryChangedSuccess.raise(*_tournamentSummary);
    co_return _tournamentSummary.has_value();
}

platform::Task<bool> TournamentController::GetTournamentTiersAsync() {
    const auto alive = _alive;
    auto calling = Rpc::RpcTournamentGetTiersAsync(_services.client, Session(), _tournamentId);
    const auto reply = co_await calling;
    if (!*alive || !reply) co_return false;
    // Pointers obtained earlier from the tier lookups are invalid from here on. The warning flag
    // is cleared because the new list may contain the tier that was missing.
    _tournamentTiers = reply->tier;
    _tierMissLogged = false;
    co_return true;
}

// ---- requests --------------------------------------------------------------------------------

platform::CancellationToken TournamentController::LinkCancellationTokens(const SourcePtr& source) {
    // A request without a source gets an empty token and does not join the chain, so
    // CancelLastRequest has no effect on it.
    if (!source) return {};
    // A held source its caller cancelled (a popup closed after its request) would end every
    // later request before it began: the chain starts again from the new request.
    if (!_cancellationTokenSource || _cancellationTokenSource->isCancellationRequested()) {
        _links.clear();
        _cancellationTokenSource = source;
        return source->token();
    }
    // A new held source, cancelled when the one before it or the request's own source is.
    auto linked = std::make_shared<platform::CancellationTokenSource>();
    // The callbacks hold the new source weakly, so a registration on an older source does not keep
    // it alive.
    const std::weak_ptr<platform::CancellationTokenSource> weak = linked;
    const auto cancelLinked = [weak] {
        if (const auto held = weak.lock()) held->cancel();
    };
    // With A held and a request from B, the new source L is cancelled by either of them. A later
    // request from C is linked to L and C, so cancelling A runs down the chain to the newest
    // request. The reverse does not hold: cancelling L leaves A and B as they were.
    _links.push_back(_cancellationTokenSource->token().registerCallback(cancelLinked));
    _links.push_back(source->token().registerCallback(cancelLinked));
    // Only the newest links matter; older ones end with their sources.
    if (_links.size() > 8) _links.erase(_links.begin(), _links.end() - 8);
    _cancellationTokenSource = linked;
    return linked->token();
}

void TournamentController::CancelLastRequest() {
    if (!_cancellationTokenSource) return;
    // Dropped once cancelled: a request linked to a cancelled source would end before it began.
    const auto held = std::move(_cancellationTokenSource);
    _cancellationTokenSource.reset();
    _links.clear();
    // Cancelling comes last, when the members are already empty. A callback that starts another
    // request from here begins a new chain.
    held->cancel();
}

// Common end of the successful state requests. The reply is stored before the event, so a handler
// that reads the last data sees the new one. The time noted here starts the cooldown that
// GetMapButtonPopup tests, so failed requests do not start it.
void TournamentController::AcceptState(const NakamaTournamentData& reply) {
    _lastRequestData = reply;
    OnRequestDataChangedSuccess.raise(*_lastRequestData);
    _lastRPCCallTime = Now();
}

// A failed or cancelled request clears the last reply, so an old state is not taken for the
// current one. The reply is still returned if the controller is gone; just its members are left
// alone.
platform::Task<Reply> TournamentController::GetTournamentStateAsync(SourcePtr source) {
    const auto alive = _alive;
    const auto token = LinkCancellationTokens(source);
    auto calling = Rpc::RpcTournamentGetStateAsync(_services.client, Session(), _tournamentId, token);
    auto reply = co_await calling;
    if (!*alive) co_return reply;
    if (reply)
        AcceptState(*reply);
    else
        _lastRequestData.reset();
    co_return reply;
}

platform::Task<Reply> TournamentController::JoinTournamentAsync(SourcePtr source, std::function<void()> onSuccess) {
    return JoinLike(Rpc::JoinRpc, std::move(source), std::move(onSuccess));
}

platform::Task<Reply> TournamentController::PromoteTierAsync(SourcePtr source, std::function<void()> onSuccess) {
    return JoinLike(Rpc::PromoteTierRpc, std::move(source), std::move(onSuccess));
}

// Joining and promotion differ in the procedure called and share what follows. On failure the
// stored record stays as it was, and neither the event nor the callback fires.
platform::Task<Reply> TournamentController::JoinLike(const char* rpc, SourcePtr source,
                                                     std::function<void()> onSuccess) {
    const auto alive = _alive;
    const auto token = LinkCancellationTokens(source);
    // Both sides are compared by content through std::string; comparing the two character pointers
    // would depend on their addresses.
    auto calling = std::string(rpc) == Rpc::PromoteTierRpc
                       ? Rpc::RpcTournamentPromoteTierAsync(_services.client, Session(), _tournamentId, token)
                       : Rpc::RpcTournamentJoinAsync(_services.client, Session(), _tournamentId, token);
    auto reply = co_await calling;
    if (!*alive) co_return reply;
    if (!reply) {
        _lastRequestData.reset();
        co_return reply;
    }
    AcceptState(*reply);
    // The record is written before the start event and the callback, so listeners already find the
    // player joined with the new tier and a score of 0.
    AddTournamentToModelDict(*reply);
    OnTournamentStart.raise();
    if (onSuccess) onSuccess();
    co_return reply;
}

void TournamentController::AddTournamentToModelDict(const NakamaTournamentData& reply) {
    // Starts from a fresh record, so nothing of the previous tournament's score or flags is
    // carried over into the new one.
    TournamentModel record;
    const Tournament tournament = reply.tournament.value_or(Tournament{});
    record.CurrentTournamentId = tournament.id;
    record.Tier = tournament.tier;
    const bool tierKnown =
        _tournamentTiers && tournament.tier >= 1 && static_cast<size_t>(tournament.tier) <= _tournamentTiers->size();
    // A known tier without an entry reward is marked as claimed from the start, as there is
    // nothing to give. For a tier that is not in the list the reward stays unclaimed.
    record.EntryRewardClaimed =
        tierKnown && (*_tournamentTiers)[static_cast<size_t>(tournament.tier - 1)].entryReward.empty();
    record.RewardClaimed = false;
    record.EndActiveTimeStamp = tournament.endActiveTimestamp;
    // The reset time comes from the announcement and not from the join reply. Without an
    // announcement it is 0, which the time checks read as unknown.
    record.NextResetTimeStamp = _tournamentSummary ? _tournamentSummary->nextResetTimestamp : 0;
    record.LeaderBoard = TournamentExtensions::ToUserModel(reply.leaderboard);
    record.Score = 0;
    record.StartPopupShown = false;
    _tierMissLogged = false;
    _services.model->AddTournamentToDict(_tournamentId, std::move(record));
}

// Raises the stored score first and tells the server second, so the player sees progress without
// waiting. If the request fails the local score is not taken back; SyncLocalProgress brings the
// server up to it later.
platform::Task<Reply> TournamentController::LevelUpStateAsync(int32_t levelCount) {
    const auto alive = _alive;
    const Tier* entry = ServerTierEntry();
    const int32_t required = entry ? entry->levelsRequired : 0;
    const int32_t score = Record().Score;
    // The stored score stops at the tier's requirement: with 30 required, a score of 28 and 5 new
    // levels, min(5, 2) gives 30. The server is still sent the full 5. At or above the requirement
    // the score stays unchanged.
    if (required - score > 0) _services.model->SetScore(_tournamentId, score + std::min(levelCount, required - score));
    CanInOutPlay = true;
    Reply reply;
    for (int attempt = 0; attempt < 4; ++attempt) {
        try {
            auto calling = Rpc::RpcTournamentLevelUpAsync(_services.client, Session(), _tournamentId, levelCount);
            reply = co_await calling;
            break;
        } catch (const std::exception& error) {
            platform::Log::exception(std::string(TypeName()) +
                                     ".LevelUpStateAsync | Caught exception: " + error.what());
        }
    }
    if (!*alive) co_return reply;
    if (reply)
        AcceptState(*reply);
    else
        _lastRequestData.reset();
    co_return reply;
}

platform::Task<> TournamentController::SyncLocalProgress() {
    const auto alive = _alive;
    // Set before the first wait, so that CanSync refuses a second sync from this moment on.
    _isSyncingProgress = true;
    auto refreshing = GetTournamentStateAsync();
    const auto state = co_await refreshing;
    if (!*alive) co_return;
    if (state) {
        const std::string own = OwnPlayerId();
        const auto row = std::find_if(state->leaderboard.begin(), state->leaderboard.end(),
                                      [&](const User& user) { return !own.empty() && user.userId == own; });
        const int32_t stored = Record().Score;
        // The score is pushed only when the server is behind: with 12 there and 15 stored, 15 is
        // sent. An equal or higher server level changes nothing here, and without an own row there
        // is nothing to compare.
        if (row != state->leaderboard.end() && row->level < stored) {
            auto pushing = SetLevelAsync(stored);
            co_await pushing;
            if (!*alive) co_return;
        }
    }
    // Reached after a push, after finding none needed and after a failed refresh, so the next
    // trigger can try again.
    _isSyncingProgress = false;
}

// Sends the level to be reached and not an increase, so repeating the call with the same number
// does not add to it.
platform::Task<Reply> TournamentController::SetLevelAsync(int32_t level) {
    const auto alive = _alive;
    auto calling = Rpc::RpcTournamentSetLevelAsync(_services.client, Session(), _tournamentId, level);
    auto reply = co_await calling;
    if (!*alive) co_return reply;
    if (reply)
        AcceptState(*reply);
    else
        _lastRequestData.reset();
    co_return reply;
}

platform::Task<Reply> TournamentController::ResetLevelAsync() {
    const auto alive = _alive;
    auto calling = Rpc::RpcTournamentResetLevelAsync(_services.client, Session(), _tournamentId);
    auto reply = co_await calling;
    // Unlike the other requests, a failure here keeps the last reply. The stored score is not
    // changed either way.
    if (*alive && reply) AcceptState(*reply);
    co_return reply;
}

platform::Task<std::optional<ResultResponse>> TournamentController::GetTournamentHistoriesAsync() {
    return Rpc::RpcTournamentGetTournamentHistories(_services.client, Session(), _tournamentId);
}

// The source of the result depends on the time. Before the next reset it is the server's current
// state; from MONTH_IN_SECONDS after the end it is a board made up locally; in between it is the
// server's history.
platform::Task<Reply> TournamentController::GetTournamentResultAsync(SourcePtr source) {
    const auto alive = _alive;
    // A copy, because the stored record can be reset or replaced while the requests below are
    // waiting.
    const TournamentModel record = Record();
    Reply result;
    Tournament finished;
    finished.id = record.CurrentTournamentId;
    finished.tier = record.Tier;
    finished.endActiveTimestamp = record.EndActiveTimeStamp;
    finished.isOpen = false;
    const int64_t now = Now();
    if (now < record.NextResetTimeStamp) {
        auto refreshing = GetTournamentStateAsync(std::move(source));
        result = co_await refreshing;
        if (!*alive) co_return result;
    } else if (now >= record.EndActiveTimeStamp + MONTH_IN_SECONDS) {
        const Tier* entry = ServerTierEntry();
        const int32_t groupSize = entry ? entry->maxPlayers : 0;
        const std::string own = OwnPlayerId();
        // The rank is the place of the player's row in the stored board, counted from 1, so index
        // 4 gives rank 5. It stays 0 when no row matches, and the generated board then has bots
        // only.
        int32_t rank = 0;
        for (size_t i = 0; i < record.LeaderBoard.size(); ++i)
            if (!own.empty() && record.LeaderBoard[i].UserID == own) {
                rank = static_cast<int32_t>(i) + 1;
                break;
            }
        result = NakamaTournamentData{finished, GetRandomLeaderBoard(groupSize, rank, record.Score, false)};
    } else {
        auto reading = GetTournamentHistoriesAsync();
        const auto histories = co_await reading;
        // A failed history request returns before the stores and the event below, so both held
        // replies stay. A failed state refresh does go on: listeners then receive an empty result.
        if (!*alive || !histories) co_return std::nullopt;
        result = NakamaTournamentData{finished, TournamentExtensions::ToUser(histories->result)};
    }
    // Holding a result keeps GetMapButtonPopup from asking again; an empty one lets the next press
    // retry. It is also stored as the last reply, which SyncTournamentData copies into the record.
    _tournamentResultData = result;
    _lastRequestData = result;
    OnTournamentResultReady.raise(result);
    co_return result;
}

// ---- rewards ---------------------------------------------------------------------------------

bool TournamentController::TryGetGivenRankReward(int32_t rank, data::ConsumableData& reward) const {
    const Tier* entry = RewardTierEntry();
    if (!entry) return false;
    // The rank is matched against the reward's own position, not its index, so tiers may skip
    // ranks. When nothing matches, the caller's bundle is left untouched.
    for (const auto& tierReward : entry->tierRewards)
        if (tierReward.position == rank) {
            reward.ConsumableItems = TournamentExtensions::ToConsumableData(tierReward.reward).ConsumableItems;
            return true;
        }
    return false;
}

bool TournamentController::TryGetEntryReward(data::ConsumableData& reward) const {
    const Tier* entry = RewardTierEntry();
    // A tier with an empty entry reward answers false, the same as an unknown tier, and leaves the
    // caller's bundle as it was.
    if (!entry || entry->entryReward.empty()) return false;
    reward.ConsumableItems = TournamentExtensions::ToConsumableData(entry->entryReward).ConsumableItems;
    return true;
}

int32_t TournamentController::GetRankRewardCount() const {
    const int32_t tier = Record().Tier;
    // Once server tiers are loaded and a tier is held, that tier alone decides, and an unknown one
    // gives 0. Before that, or with tier 0, the first configured tier provides the count to show.
    if (_tournamentSummary && _tournamentTiers && !_tournamentTiers->empty() && tier != 0) {
        if (const Tier* entry = ServerTierEntry()) return static_cast<int32_t>(entry->tierRewards.size());
        return 0;
    }
    return _config.TierData.empty() ? 0 : static_cast<int32_t>(_config.TierData.front().tierRewards.size());
}

int32_t TournamentController::GetLevelsRequired() const {
    const int32_t tier = Record().Tier;
    // Same choice of source as in GetRankRewardCount, so the requirement and the number of reward
    // rows on a screen come from the same tier.
    if (_tournamentSummary && _tournamentTiers && !_tournamentTiers->empty() && tier != 0) {
        if (const Tier* entry = ServerTierEntry()) return entry->levelsRequired;
        return 0;
    }
    return _config.TierData.empty() ? 0 : _config.TierData.front().levelsRequired;
}

bool TournamentController::GiveEntryReward() {
    data::ConsumableData credited;
    return GiveEntryReward(credited);
}

bool TournamentController::GiveEntryReward(data::ConsumableData& credited) {
    credited.ConsumableItems.clear();
    // Already claimed counts as success with nothing in credited, so the return value alone does
    // not tell a caller that items were added now.
    if (Record().EntryRewardClaimed) return true;
    const Tier* entry = ServerTierEntry();
    const data::ConsumableData changeSet =
        TournamentExtensions::ToConsumableData(entry ? entry->entryReward : std::vector<TournamentReward>{});
    // The claimed flag is set and credited is filled only after the inventory has accepted the
    // change. A refused change leaves the reward claimable.
    if (!data::Transaction<data::ConsumableData>(*_services.playerData->consumableData()).AddThenCommit(changeSet)) {
        platform::Log::error(data::transactionFailedLine(TypeName(), "GiveEntryReward"));
        return false;
    }
    platform::Log::info(Line(" (GiveEntryReward) | Transaction successful."));
    _services.model->SetEntryRewardClaimed(_tournamentId, true);
    credited.ConsumableItems = changeSet.ConsumableItems;
    return true;
}

platform::Task<std::optional<CollectRewardResponse>> TournamentController::CollectRewardAsync(
    SourcePtr source, std::shared_ptr<int32_t> refusal) {
    const auto token = LinkCancellationTokens(source);
    return Rpc::RpcTournamentCollectRewardAsync(_services.client, Session(), _tournamentId, token, std::move(refusal));
}

platform::Task<bool> TournamentController::GiveReward(SourcePtr source) {
    const auto alive = _alive;
    // Shared because the request writes to it while this coroutine is waiting. It stays 0 for
    // failures that are not a server refusal.
    const auto refusal = std::make_shared<int32_t>(0);
    auto collecting = CollectRewardAsync(std::move(source), refusal);
    const auto reply = co_await collecting;
    if (!*alive) co_return false;
    if (!reply) {
        // Other failures leave the record and the inventory as they are, so the claim can be made
        // again.
        if (*refusal != RewardAlreadyCollectedCode) co_return false;
        // The server paid this instance before and the answer never arrived; a server that does
        // not name the bundle leaves nothing to credit. Either way the instance is over here, or
        // its claim would fail for good and the next cycle never be offered.
        platform::Log::warning(Line(" (GiveReward) | the reward was collected before: the tournament ends"));
        ResetTournamentData();
        co_return true;
    }
    const TournamentModel& record = Record();
    // A repeated answer is skipped only if this instance was noted as credited here. With current
    // id "b" and noted id "a" the earlier answer was lost on the way, so the reward is still
    // credited; with "b" noted it is not. An empty current id cannot be told apart and counts as
    // credited.
    if (reply->repeat &&
        (record.CurrentTournamentId.empty() || record.CurrentTournamentId == record.CollectedTournamentId)) {
        platform::Log::info(Line(" (GiveReward) | the reward of this instance was credited before"));
        ResetTournamentData();
        co_return true;
    }
    // The server has marked the reward paid: an item the inventory cannot hold would make the
    // whole change refused and the reward lost, so such items are dropped (logged) instead.
    data::ConsumableData changeSet;
    const auto& inventory = *_services.playerData->consumableData();
    for (const auto& item : TournamentExtensions::ToConsumableData(reply->rewards).ConsumableItems) {
        if (item->amount() > 0 && inventory[item->name()]) {
            changeSet.ConsumableItems.push_back(item);
            continue;
        }
        platform::Log::warning(Line(" (GiveReward) | reward item dropped: \"" + item->name() + "\" x" +
                                    std::to_string(item->amount()) + " is not a consumable it can credit"));
    }
    // The instance is noted as credited as the change is found valid, before the inventory takes
    // it: a repeated answer for it never credits it again.
    const std::string instance = record.CurrentTournamentId;
    // The id is captured by value, because the record it was read from is reset further down.
    const auto noteCredited = [this, instance] { _services.model->SetCollectedTournamentId(_tournamentId, instance); };
    // On failure the tournament is not reset, so it stays open for another claim.
    if (!data::Transaction<data::ConsumableData>(*_services.playerData->consumableData(), noteCredited)
             .AddThenCommit(changeSet)) {
        platform::Log::error(data::transactionFailedLine(TypeName(), "GiveReward"));
        co_return false;
    }
    // The analytics lists are built only when someone listens. The stage text uses the tier, tier
    // 3 giving "Mission3", so this must run before the reset below empties the record.
    if (!OnGiveReward.empty()) {
        using Lists = systems::analytics::analyticsevent::EventListsData;
        auto texts = std::make_shared<Lists::TextList>(
            Lists::TextList{{"RewardType", "Free"}, {"CompetitionStage", "Mission" + std::to_string(Record().Tier)}});
        const auto lists =
            std::make_shared<Lists>(texts, std::make_shared<Lists::LongList>(), std::make_shared<Lists::DoubleList>());
        OnGiveReward.raise("Competition", changeSet, lists);
    }
    platform::Log::info(Line(" (GiveReward) | Transaction successful."));
    _services.model->SetRewardClaimed(_tournamentId, true);
    ResetTournamentData();
    co_return true;
}

// The record and held replies are cleared before the end event, so listeners find no joined
// tournament. The new announcement is requested last, without waiting, to learn about the next
// cycle.
void TournamentController::ResetTournamentData() {
    _services.model->ResetTournament(_tournamentId);
    _lastRequestData.reset();
    _tournamentResultData.reset();
    _lastRPCCallTime = 0;
    OnTournamentEnded.raise();
    TaskExtensions::FireAndForget(GetTournamentsAsync());
}

// ---- leaderboards and popups -----------------------------------------------------------------

void TournamentController::SyncTournamentData() {
    if (_lastRequestData)
        _services.model->SetLeaderBoard(_tournamentId,
                                        TournamentExtensions::ToUserModel(_lastRequestData->leaderboard));
}

// The player's row takes the stored score, which can be ahead of the server's: a row of 12 with a
// stored 15 is ranked as 15. This works on a copy, so the record keeps its order.
std::vector<User> TournamentController::GetSortedLocalLeaderBoard() const {
    std::vector<User> rows = TournamentExtensions::ToUser(Record().LeaderBoard);
    const std::string own = OwnPlayerId();
    for (auto& row : rows)
        if (!own.empty() && row.userId == own) {
            row.level = Record().Score;
            break;
        }
    // A stable sort keeps equal levels in their stored order, so tied rows do not change places
    // between calls.
    std::stable_sort(rows.begin(), rows.end(), [](const User& a, const User& b) { return a.level > b.level; });
    return rows;
}

std::vector<User> TournamentController::GetRandomLeaderBoard(int32_t playerCount, int32_t userRank, int32_t userLevel,
                                                             bool) const {
    // The pool limits the board to 287 rows even for a larger group. A group size of 0, which an
    // unknown tier gives, ends in an empty board.
    const std::vector<std::string> names = RandomNameGenerator::GetRandomName(playerCount, true);
    const Tier* entry = ServerTierEntry();
    int32_t top = entry ? entry->levelsRequired : 0;
    // A tier without a limit has no requirement to count down from, so the top is set 200 above
    // the player's own level.
    if (top == Tier::NoLimit) top = userLevel + 200;
    int32_t running = top - platform::Random::Range(0, 5);
    std::vector<User> rows;
    if (names.empty()) return rows;
    const auto count = static_cast<int32_t>(names.size());
    ::nakama::ApiUserPtr me;
    if (_services.profile && _services.profile->ApiAccount()) me = _services.profile->ApiAccount()->User;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t rank = i + 1;
        User row;
        // The player's row takes the real level and restarts the running level from it, so the
        // bots below count down from the player. The name drawn for this place goes unused.
        if (rank == userRank) {
            row.level = userLevel;
            running = userLevel;
            if (me) {
                row.displayName = me->DisplayName;
                row.avatarUrl = me->AvatarUrl;
                row.username = me->Username;
                row.userId = me->Id;
            } else {
                row.userId = OwnPlayerId();
            }
            rows.push_back(std::move(row));
            continue;
        }
        if (userRank == 0 || rank > userRank) {
            // Rows below the player, or the whole board when the rank is 0, fall by 0 to 9 per row
            // and are not shown below level 1.
            row.level = std::max(running, 1);
            running -= platform::Random::Range(0, 10);
        } else {
            // Bots ranked above are not shown below the player's level. With top 30, player level
            // 20, rank 2 of 3 and a first draw of 3, rank 1 gets max(20, 27) = 27, the player 20
            // and rank 3 also 20.
            row.level = std::max(userLevel, running);
            running -= platform::Random::Range(0, count - i);
        }
        row.displayName = names[static_cast<size_t>(i)];
        row.username = names[static_cast<size_t>(i)];
        row.avatarUrl = std::to_string(platform::Random::Range(1, 12));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The popup offered without a press: a player who may still join and has not been shown the start
// popup gets it. One without a display name is asked for that first. The shown flag is read here
// but not set.
TournamentController::Popup TournamentController::GetSequencePopup() const {
    if (!IsTournamentSystemAvailable() || !LevelControl() || IsJoinedTournament() || !CanJoinUserInDeadline() ||
        Record().StartPopupShown)
        return std::nullopt;
    if (_services.profile && _services.profile->HasDisplayName()) return _tournamentPopupNames.StartPopup;
    return std::string(SetUsernamePopup);
}

TournamentController::Popup TournamentController::GetMapButtonPopup() {
    Popup choice;
    // The display name comes first even for a joined player, so the other branches can count on a
    // profile.
    if (!_services.profile || !_services.profile->HasDisplayName()) {
        choice = std::string(SetUsernamePopup);
    } else if (IsJoinedTournament()) {
        if (!IsJoinedTournamentFinished()) {
            // The screen opens at once with the held data while the refresh runs. After a reset
            // the last time is 0, so the difference is far above the cooldown and the request goes
            // out.
            if (static_cast<float>(Now() - _lastRPCCallTime) > _rpcCallCooldown)
                TaskExtensions::FireAndForget(
                    GetTournamentStateAsync(std::make_shared<platform::CancellationTokenSource>()));
        } else if (!_tournamentResultData) {
            // The last reply from the running phase is dropped before the result is asked for, so
            // the screen does not show it as the final standing.
            _lastRequestData.reset();
            TaskExtensions::FireAndForget(
                GetTournamentResultAsync(std::make_shared<platform::CancellationTokenSource>()));
        }
        choice = _tournamentPopupNames.MainScreen;
    } else if (CanJoinTournament()) {
        choice = _tournamentPopupNames.StartPopup;
    }
    // Runs for every press, also when no branch chose a popup, so the hook must accept an empty
    // choice.
    MapButtonActions(choice);
    return choice;
}

// ---- the two kinds of ending -----------------------------------------------------------------

bool LevelBasedTournamentController::IsTournamentFinishedWithWinner() const {
    // A winner entry with an empty id counts as no winner.
    return LastRequestData() && LastRequestData()->tournament && LastRequestData()->tournament->winner &&
           !LastRequestData()->tournament->winner->id.empty();
}

// Judged by the player's row in the last server reply, not by the stored score, which may be ahead
// of it. No reply or no matching row means not a winner.
bool LevelBasedTournamentController::IsTournamentWinner() const {
    if (!LastRequestData()) return false;
    // An unknown tier has no requirement to meet: nobody is its winner.
    const Tier* entry = ServerTierEntry();
    if (!entry || entry->levelsRequired <= 0) return false;
    const std::string own = OwnPlayerId();
    for (const auto& row : LastRequestData()->leaderboard)
        if (!own.empty() && row.userId == own) return row.level >= entry->levelsRequired;
    return false;
}

// The local counterpart of IsTournamentWinner: it uses the stored score, so it can turn true
// before the server has confirmed the levels.
bool LevelBasedTournamentController::UserIsReachedMaxScore() const {
    if (!GetTournamentSummary() || !TournamentTiers() || TournamentTiers()->empty()) return false;
    const Tier* entry = ServerTierEntry();
    if (!entry || entry->levelsRequired <= 0) return false;
    return Record().Score >= entry->levelsRequired;
}

// A winner ends this kind early, so the time left is 0 even if the end lies ahead. Otherwise the
// result can be negative once the end has passed, and it is also negative when not joined and
// without an announcement. Callers should treat values of 0 and below alike.
int64_t LevelBasedTournamentController::RemainingTime() const {
    const int64_t now = Now();
    if (IsJoinedTournament()) return IsTournamentFinishedWithWinner() ? 0 : Record().EndActiveTimeStamp - now;
    return (GetTournamentSummary() ? GetTournamentSummary()->endActiveTimestamp : 0) - now;
}

// Here the clock alone ends the tournament: a winner in the last reply does not shorten the time
// left.
int64_t TimeBasedTournamentController::RemainingTime() const {
    const int64_t now = Now();
    if (IsJoinedTournament()) return Record().EndActiveTimeStamp - now;
    return (GetTournamentSummary() ? GetTournamentSummary()->endActiveTimestamp : 0) - now;
}

}  // namespace ombrix::features::tournaments
