/*
 * Turns each tournament RPC into an awaitable call that gives a decoded reply or nothing. The
 * wrappers choose the reply type, the RPC id and the JSON request body, and one shared coroutine
 * sends the request, opens the reply's envelope and turns an exception into a log entry and an
 * empty result. Callers therefore test the optional instead of catching. Only the reward
 * collection also takes a holder through which the refusal's code comes back. Nothing about a
 * tournament is remembered between calls, so the order of the RPCs is up to the caller.
 */
#include "features/tournaments/common/NakamaClientTournamentExtensions.h"

#include <exception>
#include <utility>

#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/task/Task.h"

namespace ombrix::features::tournaments {

namespace {

using Extensions = NakamaClientTournamentExtensions;

// The envelope of every reply: `data` is read only when `status` is exactly "ok".
template <class T>
struct ApiResponse {
    std::string status;
    // Optional, so that a reply without data can be told from one whose data could be read;
    // ReadEnvelope turns the missing case into T{}.
    std::optional<T> data;
    std::string message;
    // Travels through ApiException to the caller's refusal holder when the status is not "ok".
    int32_t code = 0;
    static const platform::JsonFields<ApiResponse>& jsonFields() {
        // Static inside a template: each reply type T gets its own table, built on first use.
        static const auto table = platform::JsonFields<ApiResponse>()
                                      .field("status", &ApiResponse::status)
                                      .field("data", &ApiResponse::data)
                                      .field("message", &ApiResponse::message)
                                      .field("code", &ApiResponse::code);
        return table;
    }
};

}  // namespace

// Gives the data or throws ApiException, so the caller has one failure type for bad JSON, a wrong
// shape and a refusal. For example, status "error" with code 5 and message "closed" throws with
// code 5 and that message, even if data is present. An "ok" without data is a success and gives
// T{}, which looks the same as data holding only default values.
template <class T>
T Extensions::ReadEnvelope(const std::string& payload) {
    const auto parsed = platform::parseJsonText(payload);
    if (!parsed.ok()) throw ApiException(parsed.error);
    ApiResponse<T> envelope;
    if (!platform::readJsonValue(parsed.json, envelope)) throw ApiException("the reply is not a JSON object");
    // The comparison is exact: "OK" or an empty status counts as a refusal.
    if (envelope.status != "ok") throw ApiException(envelope.code, envelope.message);
    return envelope.data ? std::move(*envelope.data) : T{};
}

// The template's body lives in this source file, so another file calling ReadEnvelope can link
// only to the types instantiated here. A new reply type used that way needs its own line.
template NakamaTournamentData Extensions::ReadEnvelope<NakamaTournamentData>(const std::string&);
template ResultResponse Extensions::ReadEnvelope<ResultResponse>(const std::string&);
template TierListWrapper Extensions::ReadEnvelope<TierListWrapper>(const std::string&);
template CollectRewardResponse Extensions::ReadEnvelope<CollectRewardResponse>(const std::string&);
template GetTournamentsResponse Extensions::ReadEnvelope<GetTournamentsResponse>(const std::string&);

// Takes its arguments by value because a coroutine can outlive the call that made it; references
// to the caller's strings could dangle after a suspension. An empty result means failure, already
// logged. An "ok" reply without data still gives a filled optional, holding T{}.
template <class T>
Extensions::Reply<T> Extensions::ExecuteTournamentRpcAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                           std::string rpcId, std::string payload,
                                                           platform::CancellationToken token,
                                                           std::shared_ptr<int32_t> refusal) {
    // The handlers only keep the exception; logging and the empty return follow once, after them.
    // C++ forbids co_await inside a handler, so any awaited clean-up belongs there too.
    std::exception_ptr failure;
    std::optional<T> result;
    try {
        // Thrown inside the try, so a missing client ends like any other failure: logged, with an
        // empty result.
        if (!client) throw ApiException("no game-server client");
        // The session is moved into this one attempt and is gone afterwards; a second attempt in
        // here would need its own copy.
        auto calling = client->RpcAsync(std::move(session), rpcId, payload, token);
        const ::nakama::ApiRpc reply = co_await calling;
        result = ReadEnvelope<T>(reply.Payload);
    } catch (const ApiException& refused) {
        // Written for an ApiException alone, which includes a missing client and an unreadable
        // reply. Success and other exceptions leave the holder untouched, so its starting value
        // must be one the caller can tell from a real code, and the optional decides whether the
        // call failed.
        if (refusal) *refusal = refused.Code;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        platform::Log::exception("RPC call failed: " + platform::describeError(failure));
        co_return std::nullopt;
    }
    co_return result;
}

// Built through the JSON type instead of by joining strings, so quotes or backslashes in an id are
// escaped.
std::string Extensions::IdPayload(const std::string& tournamentId) {
    platform::Json payload = platform::Json::object();
    payload["tournamentId"] = tournamentId;
    return platform::dumpJson(payload);
}

// The key is a parameter because the two counting RPCs name the number differently. With
// "levelCount" and 3 the body holds the tournamentId and "levelCount": 3. The count goes out as
// given, zero and negative values included.
std::string Extensions::CountPayload(const std::string& tournamentId, const char* countKey, int32_t count) {
    platform::Json payload = platform::Json::object();
    payload["tournamentId"] = tournamentId;
    payload[countKey] = count;
    return platform::dumpJson(payload);
}

// This wrapper, like the ones below, is a plain function and not a coroutine: the payload is built
// before it returns, so the referenced tournamentId need not outlive the call.
Extensions::Reply<NakamaTournamentData> Extensions::RpcTournamentJoinAsync(ClientPtr client,
                                                                           ::nakama::SessionPtr session,
                                                                           const std::string& tournamentId,
                                                                           platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<NakamaTournamentData>(std::move(client), std::move(session), JoinRpc,
                                                           IdPayload(tournamentId), std::move(token));
}

Extensions::Reply<NakamaTournamentData> Extensions::RpcTournamentGetStateAsync(ClientPtr client,
                                                                               ::nakama::SessionPtr session,
                                                                               const std::string& tournamentId,
                                                                               platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<NakamaTournamentData>(std::move(client), std::move(session), GetStateRpc,
                                                           IdPayload(tournamentId), std::move(token));
}

// Sends the number as "levelCount"; the set-level call below uses "level" although its parameter
// has the same name. Swapping the keys would still compile.
Extensions::Reply<NakamaTournamentData> Extensions::RpcTournamentLevelUpAsync(ClientPtr client,
                                                                              ::nakama::SessionPtr session,
                                                                              const std::string& tournamentId,
                                                                              int32_t levelCount,
                                                                              platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<NakamaTournamentData>(std::move(client), std::move(session), LevelUpRpc,
                                                           CountPayload(tournamentId, "levelCount", levelCount),
                                                           std::move(token));
}

Extensions::Reply<NakamaTournamentData> Extensions::RpcTournamentSetLevelAsync(ClientPtr client,
                                                                               ::nakama::SessionPtr session,
                                                                               const std::string& tournamentId,
                                                                               int32_t levelCount,
                                                                               platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<NakamaTournamentData>(std::move(client), std::move(session), SetProgressRpc,
                                                           CountPayload(tournamentId, "level", levelCount),
                                                           std::move(token));
}

Extensions::Reply<NakamaTournamentData> Extensions::RpcTournamentPromoteTierAsync(ClientPtr client,
                                                                                  ::nakama::SessionPtr session,
                                                                                  const std::string& tournamentId,
                                                                                  platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<NakamaTournamentData>(std::move(client), std::move(session), PromoteTierRpc,
                                                           IdPayload(tournamentId), std::move(token));
}

Extensions::Reply<NakamaTournamentData> Extensions::RpcTournamentResetLevelAsync(ClientPtr client,
                                                                                 ::nakama::SessionPtr session,
                                                                                 const std::string& tournamentId,
                                                                                 platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<NakamaTournamentData>(std::move(client), std::move(session), ResetLevelRpc,
                                                           IdPayload(tournamentId), std::move(token));
}

Extensions::Reply<ResultResponse> Extensions::RpcTournamentGetTournamentHistories(ClientPtr client,
                                                                                  ::nakama::SessionPtr session,
                                                                                  const std::string& tournamentId,
                                                                                  platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<ResultResponse>(std::move(client), std::move(session), HistoriesRpc,
                                                     IdPayload(tournamentId), std::move(token));
}

Extensions::Reply<TierListWrapper> Extensions::RpcTournamentGetTiersAsync(ClientPtr client,
                                                                          ::nakama::SessionPtr session,
                                                                          const std::string& tournamentId,
                                                                          platform::CancellationToken token) {
    return ExecuteTournamentRpcAsync<TierListWrapper>(std::move(client), std::move(session), TiersRpc,
                                                      IdPayload(tournamentId), std::move(token));
}

// The holder is shared because the coroutine may write it after this function has returned. The
// caller keeps its own pointer and reads the code once the awaited result is empty; the optional
// alone cannot tell one refusal from another.
Extensions::Reply<CollectRewardResponse> Extensions::RpcTournamentCollectRewardAsync(ClientPtr client,
                                                                                     ::nakama::SessionPtr session,
                                                                                     const std::string& tournamentId,
                                                                                     platform::CancellationToken token,
                                                                                     std::shared_ptr<int32_t> refusal) {
    return ExecuteTournamentRpcAsync<CollectRewardResponse>(std::move(client), std::move(session), CollectRewardRpc,
                                                            IdPayload(tournamentId), std::move(token),
                                                            std::move(refusal));
}

// Only the request differs from the other calls: the reply still comes in the same envelope and
// has to pass the same status check.
Extensions::Reply<GetTournamentsResponse> Extensions::RpcTournamentGetTournamentsAsync(
    ClientPtr client, ::nakama::SessionPtr session, platform::CancellationToken token) {
    // The announcement takes no arguments: the empty text, not an empty object.
    return ExecuteTournamentRpcAsync<GetTournamentsResponse>(std::move(client), std::move(session), TournamentsRpc,
                                                             std::string(), std::move(token));
}

}  // namespace ombrix::features::tournaments
