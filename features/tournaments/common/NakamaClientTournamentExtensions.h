#pragma once
// The ten tournament procedures of the game server, each a remote procedure call with a JSON
// payload whose reply payload is the envelope {"status", "data", "code", "message"}. A failure of
// any kind (a server refusal, a transport error, a cancellation, a reply that does not parse)
// never reaches the caller: it is logged as one exception record, "RPC call failed: " and its
// message, and the answer is nothing. The tournament id in every payload is the kind's fixed id.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "features/tournaments/common/TournamentRecords.h"
#include "platform/services/GameServerClient.h"
#include "platform/task/Cancellation.h"
#include "platform/task/Task.h"

namespace ombrix::features::tournaments {

class NakamaClientTournamentExtensions {
public:
    // A server's refusal ("{code} : {message}") or a failure's own text (code 0).
    class ApiException : public std::runtime_error {
    public:
        explicit ApiException(const std::string& message) : std::runtime_error(message) {}
        ApiException(int32_t code, const std::string& message)
            : std::runtime_error(std::to_string(code) + " : " + message), Code(code) {}
        int32_t Code = 0;
    };

    using ClientPtr = std::shared_ptr<::nakama::IClient>;
    template <class T>
    using Reply = platform::Task<std::optional<T>>;

    static constexpr const char* JoinRpc = "tournament:join";
    static constexpr const char* GetStateRpc = "tournament:get_state";
    static constexpr const char* LevelUpRpc = "tournament:level_up";
    static constexpr const char* SetProgressRpc = "tournament:set_progress";
    static constexpr const char* PromoteTierRpc = "tournament:promote_tier";
    static constexpr const char* ResetLevelRpc = "tournament:reset_level";
    static constexpr const char* HistoriesRpc = "tournament:get_tournament_histories";
    static constexpr const char* TiersRpc = "tournament:get_tiers";
    static constexpr const char* CollectRewardRpc = "tournament:collect_reward";
    static constexpr const char* TournamentsRpc = "tournament:get_tournaments";

    static Reply<NakamaTournamentData> RpcTournamentJoinAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                              const std::string& tournamentId,
                                                              platform::CancellationToken token = {});
    static Reply<NakamaTournamentData> RpcTournamentGetStateAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                                  const std::string& tournamentId,
                                                                  platform::CancellationToken token = {});
    static Reply<NakamaTournamentData> RpcTournamentLevelUpAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                                 const std::string& tournamentId, int32_t levelCount,
                                                                 platform::CancellationToken token = {});
    static Reply<NakamaTournamentData> RpcTournamentSetLevelAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                                  const std::string& tournamentId, int32_t levelCount,
                                                                  platform::CancellationToken token = {});
    static Reply<NakamaTournamentData> RpcTournamentPromoteTierAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                                     const std::string& tournamentId,
                                                                     platform::CancellationToken token = {});
    static Reply<NakamaTournamentData> RpcTournamentResetLevelAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                                    const std::string& tournamentId,
                                                                    platform::CancellationToken token = {});
    static Reply<ResultResponse> RpcTournamentGetTournamentHistories(ClientPtr client, ::nakama::SessionPtr session,
                                                                     const std::string& tournamentId,
                                                                     platform::CancellationToken token = {});
    static Reply<TierListWrapper> RpcTournamentGetTiersAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                             const std::string& tournamentId,
                                                             platform::CancellationToken token = {});
    // `refusal`, when given, receives the code of a server's refusal (0 for any other failure).
    static Reply<CollectRewardResponse> RpcTournamentCollectRewardAsync(ClientPtr client, ::nakama::SessionPtr session,
                                                                        const std::string& tournamentId,
                                                                        platform::CancellationToken token = {},
                                                                        std::shared_ptr<int32_t> refusal = nullptr);
    static Reply<GetTournamentsResponse> RpcTournamentGetTournamentsAsync(ClientPtr client,
                                                                          ::nakama::SessionPtr session,
                                                                          platform::CancellationToken token = {});

    // Calls the procedure and reads its envelope; nothing (logged) on any failure, with the
    // refusal's code in `refusal` when given.
    template <class T>
    static Reply<T> ExecuteTournamentRpcAsync(ClientPtr client, ::nakama::SessionPtr session, std::string rpcId,
                                              std::string payload, platform::CancellationToken token,
                                              std::shared_ptr<int32_t> refusal = nullptr);

    // The reply's data from the envelope text; raises ApiException for a text that is not JSON, not
    // an object or not "ok". Made for the five reply records.
    template <class T>
    static T ReadEnvelope(const std::string& payload);

    // The payload of a procedure that names only the tournament, and of one that adds a count.
    static std::string IdPayload(const std::string& tournamentId);
    static std::string CountPayload(const std::string& tournamentId, const char* countKey, int32_t count);
};

}  // namespace ombrix::features::tournaments
