#pragma once
// The game server's JSON: the request bodies the client sends and the readings of its replies.
// Replies are outside input: each is bounded (the client limits its size, the parse its depth
// and members, every text and list here), and a reply that breaks a rule or holds a field of the
// wrong kind is refused whole with an ApiResponseException naming the fault, never its values.
// Zero fields are left out of the bodies, and 64-bit numbers travel as texts, as the server's
// REST mapping does; either form of a number is read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/services/GameServerClient.h"

namespace nakama::replies {

// Bounds far above what the game stores: a token is a few hundred bytes, an id under 128.
inline constexpr size_t MaxTokenBytes = 8 * 1024;
inline constexpr size_t MaxTextBytes = 256 * 1024;
inline constexpr size_t MaxListEntries = 1000;

// The claims of a token (its middle part, Base64url of a JSON object); none when it is not one.
std::optional<platform::Json> TokenClaims(std::string_view token);

// The status's reply as a failure: the server's "message" when it gives one, else the status.
ApiResponseException ErrorOf(long status, std::string_view body);

// The readings; each raises ApiResponseException(status 200, ...) for a reply it refuses.
SessionPtr ReadSession(std::string_view body);
ApiAccountPtr ReadAccount(std::string_view body);
// {"users":[...]}: no "users" or an empty list is no users.
std::vector<ApiUser> ReadUsers(std::string_view body);
std::vector<ApiStorageObject> ReadStorageObjects(std::string_view body);
std::vector<ApiStorageObjectAck> ReadStorageAcks(std::string_view body);
ApiLeaderboardRecord ReadLeaderboardRecord(std::string_view body);
// {"id", "payload"}: the payload is a text (none is the empty text).
ApiRpc ReadRpc(std::string_view body);

std::string WriteStorageObjectsBody(const std::vector<ApiWriteStorageObject>& objects);
std::string ReadStorageObjectsBody(const std::vector<ApiReadStorageObjectId>& ids);
// {"username", "display_name", "avatar_url"}, each left out when empty, the avatar also when none.
std::string UpdateAccountBody(const std::string& username, const std::string& displayName,
                              const std::optional<std::string>& avatarUrl);
std::string LeaderboardRecordBody(int64_t score, int64_t subScore, const std::string& metadata, ApiOperator op);
// The operator's name in a body ("BEST"...), and back (none for an unknown name).
std::string OperatorName(ApiOperator op);
std::optional<ApiOperator> OperatorNamed(std::string_view name);

}  // namespace nakama::replies
