/*
 * Turns JSON text from the game server into the client's types and builds the JSON texts it sends.
 * Each reading parses the body into a local Json object, then pulls typed fields through the small
 * helpers below, which throw on the first bad field, so a caller gets either a complete value or
 * an exception. Token claims follow a softer path: their helpers give none or an empty text, and
 * the caller decides what that means. Nothing here keeps state or touches the network, and
 * Session::Restore sits here because it shares the claim helpers.
 */
#include "platform/services/GameServerReplies.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/crypto/Base64.h"

namespace nakama::replies {

namespace {

using platform::Json;

// The single exit for a refused reply. It is marked noreturn so that helpers such as numberOf can
// end in it without returning a value. The client calls the readings after its retry loop has
// finished, so a refusal is not sent again.
[[noreturn]] void refuseReply(const std::string& why) { throw ApiResponseException(200, -1, "bad reply: " + why); }

// Everything after this may call find() on the result, which is why a list, a number or any other
// non-object at the top is refused here. The explicit move is needed because a member of a local
// is not moved by a plain return.
Json parseReply(std::string_view body) {
    auto parsed = platform::parseJsonText(body);
    if (!parsed.ok()) refuseReply("the text " + parsed.error);
    if (!parsed.json.is_object()) refuseReply("the reply is not an object");
    return std::move(parsed.json);
}

// A text member: missing or null is empty; any other kind, or an over-long text, refuses.
std::string textOf(const Json& object, const char* name, size_t limit = MaxTextBytes) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) refuseReply(std::string("\"") + name + "\" is not a text");
    const auto& text = found->get_ref<const std::string&>();
    // The limit counts bytes, not characters, and a text of exactly the limit still passes.
    if (text.size() > limit) refuseReply(std::string("\"") + name + "\" is too long");
    return text;
}

bool flagOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return false;
    if (!found->is_boolean()) refuseReply(std::string("\"") + name + "\" is not a boolean");
    return found->get<bool>();
}

// A 64-bit number given as a text or as a JSON integer.
int64_t numberOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return 0;
    if (found->is_number_integer()) {
        // Positive integers may be held as unsigned, so a value above INT64_MAX has to be caught
        // before the conversion, which would otherwise change it.
        if (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            refuseReply(std::string("\"") + name + "\" is out of range");
        return found->get<int64_t>();
    }
    if (found->is_string()) {
        const auto& text = found->get_ref<const std::string&>();
        int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one number: "1500" and "-5" pass, while "12a", "+5", " 7", the
        // empty text and values beyond 64 bits fall through to the refusal. A JSON fraction such
        // as 1.0 ends there too, being neither an integer nor a text.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    }
    refuseReply(std::string("\"") + name + "\" is not a 64-bit number");
}

// Only 0, 1 and 2 pass. The range check comes before the narrowing to int, so a large number
// cannot wrap into the range. A missing permission reads as 0, through numberOf.
int permissionOf(const Json& object, const char* name) {
    const int64_t value = numberOf(object, name);
    if (value < 0 || value > 2) refuseReply(std::string("\"") + name + "\" is not a permission");
    return static_cast<int>(value);
}

// Gives a pointer into the given object, so that object must outlive its use; the readings keep
// their reply in a local for this. Null stands for a missing or null list, and callers then leave
// their result empty, just as for an empty list. A list of 1000 entries passes and one of 1001
// refuses the reply.
const Json* listOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    if (!found->is_array()) refuseReply(std::string("\"") + name + "\" is not a list");
    if (found->size() > MaxListEntries) refuseReply(std::string("\"") + name + "\" has too many entries");
    return &*found;
}

// Hands back the same entry once it is known to be an object, so it can wrap an argument in place.
// The list's name serves the message alone.
const Json& objectEntry(const Json& entry, const char* list) {
    if (!entry.is_object()) refuseReply(std::string("an entry of \"") + list + "\" is not an object");
    return entry;
}

// Unlike numberOf, this never throws, and it takes no number written as text: an "exp" of "1700"
// gives none, and so does one above INT64_MAX.
std::optional<int64_t> claimNumber(const Json& claims, const char* name) {
    const auto found = claims.find(name);
    if (found == claims.end() || !found->is_number_integer()) return std::nullopt;
    if (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return found->get<int64_t>();
}

// A claim that is missing or of another kind gives the empty text, so a caller that needs the
// claim must test for empty itself.
std::string claimText(const Json& claims, const char* name) {
    const auto found = claims.find(name);
    if (found == claims.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

// One over-long or wrongly typed field refuses the whole reply, even when the user is one of many
// in a list.
ApiUser userOf(const Json& user) {
    ApiUser read;
    read.Id = textOf(user, "id", 128);
    read.Username = textOf(user, "username", 1024);
    read.DisplayName = textOf(user, "display_name", 1024);
    read.AvatarUrl = textOf(user, "avatar_url", 4096);
    read.GoogleId = textOf(user, "google_id", 1024);
    read.AppleId = textOf(user, "apple_id", 1024);
    return read;
}

}  // namespace

std::optional<Json> TokenClaims(std::string_view token) {
    if (token.empty() || token.size() > MaxTokenBytes) return std::nullopt;
    const size_t first = token.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = token.find('.', first + 1);
    // Exactly two dots are required, so "a.b.c" goes on and both "a.b" and "a.b.c.d" give none.
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return std::nullopt;
    std::string middle(token.substr(first + 1, second - first - 1));
    // The decoder is handed the standard alphabet, so '-' and '_' are translated first. Characters
    // of the standard alphabet, padding and white space are turned away in the same pass, before
    // any padding is added below.
    for (char& c : middle) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
        else if (c == '+' || c == '/' || c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return std::nullopt;  // url-safe, unpadded form only
    }
    // Four characters carry three bytes, so a remainder of 1 cannot come from whole bytes. The
    // other lengths are filled up to a multiple of four: 10 characters get two '=' and become 12,
    // and 11 get one.
    if (middle.size() % 4 == 1) return std::nullopt;
    while (middle.size() % 4 != 0) middle.push_back('=');
    const auto bytes = platform::crypto::base64Decode(middle);
    if (!bytes) return std::nullopt;
    auto parsed = platform::parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

// Builds the failure and leaves the throwing to the caller. The body may be anything, such as a
// proxy's HTML page, so text that does not parse or fields of the wrong kind are passed over
// instead of refused, and the HTTP status is kept either way.
ApiResponseException ErrorOf(long status, std::string_view body) {
    std::string message;
    int code = -1;
    if (auto parsed = platform::parseJson(body); parsed && parsed->is_object()) {
        if (auto found = parsed->find("message"); found != parsed->end() && found->is_string())
            message = found->get<std::string>().substr(0, 1024);
        // The code is clamped before it is narrowed to int: 5 stays 5, 70000 becomes 1000, and a
        // missing code stays -1.
        if (auto found = parsed->find("code"); found != parsed->end() && found->is_number_integer())
            code = static_cast<int>(std::clamp<int64_t>(found->get<int64_t>(), -1, 1000));
    }
    // Reached for an unreadable body as well as for an empty "message"; status 503 then reads "the
    // server answered status 503".
    if (message.empty()) message = "the server answered status " + std::to_string(status);
    return ApiResponseException(status, code, message);
}

SessionPtr ReadSession(std::string_view body) {
    const Json reply = parseReply(body);
    const std::string token = textOf(reply, "token", MaxTokenBytes);
    const std::string refresh = textOf(reply, "refresh_token", MaxTokenBytes);
    if (token.empty()) refuseReply("the session has no token");
    // Restore works from the two token texts alone and gives null when the first lacks what a
    // session needs. The reply's "created" flag is unknown to it and is set afterwards.
    auto session = Session::Restore(token, refresh);
    if (!session) refuseReply("the session's token is not readable");
    session->Created = flagOf(reply, "created");
    return session;
}

ApiAccountPtr ReadAccount(std::string_view body) {
    const Json reply = parseReply(body);
    auto account = std::make_shared<ApiAccount>();
    // No "user" leaves the account without one, which its readers take as no account.
    if (auto found = reply.find("user"); found != reply.end() && !found->is_null()) {
        if (!found->is_object()) refuseReply("\"user\" is not an object");
        account->User = std::make_shared<ApiUser>(userOf(*found));
    }
    // The devices are kept as bare ids in the reply's order. An entry without an "id" still adds
    // an empty text, so the count matches the list.
    if (const Json* devices = listOf(reply, "devices"))
        for (const auto& device : *devices)
            account->Devices.push_back(textOf(objectEntry(device, "devices"), "id", 128));
    return account;
}

std::vector<ApiUser> ReadUsers(std::string_view body) {
    const Json reply = parseReply(body);
    std::vector<ApiUser> users;
    if (const Json* list = listOf(reply, "users"))
        for (const auto& entry : *list) users.push_back(userOf(objectEntry(entry, "users")));
    return users;
}

std::vector<ApiStorageObject> ReadStorageObjects(std::string_view body) {
    const Json reply = parseReply(body);
    std::vector<ApiStorageObject> objects;
    if (const Json* list = listOf(reply, "objects")) {
        for (const auto& entry : *list) {
            const Json& item = objectEntry(entry, "objects");
            ApiStorageObject object;
            object.Collection = textOf(item, "collection", 128);
            object.Key = textOf(item, "key", 128);
            object.UserId = textOf(item, "user_id", 128);
            // The value takes the default limit of MaxTextBytes, unlike the short identifying
            // fields around it, and is kept as text without being parsed.
            object.Value = textOf(item, "value");
            object.Version = textOf(item, "version", 128);
            object.PermissionRead = permissionOf(item, "permission_read");
            object.PermissionWrite = permissionOf(item, "permission_write");
            objects.push_back(std::move(object));
        }
    }
    return objects;
}

std::vector<ApiStorageObjectAck> ReadStorageAcks(std::string_view body) {
    const Json reply = parseReply(body);
    std::vector<ApiStorageObjectAck> acks;
    if (const Json* list = listOf(reply, "acks")) {
        for (const auto& entry : *list) {
            const Json& item = objectEntry(entry, "acks");
            // The braces fill the ack by position, so this order must match the order of the
            // struct's members. Swapping two would still compile, as all four are texts.
            acks.push_back({textOf(item, "collection", 128), textOf(item, "key", 128), textOf(item, "version", 128),
                            textOf(item, "user_id", 128)});
        }
    }
    return acks;
}

ApiLeaderboardRecord ReadLeaderboardRecord(std::string_view body) {
    const Json reply = parseReply(body);
    ApiLeaderboardRecord record;
    record.LeaderboardId = textOf(reply, "leaderboard_id", 128);
    record.OwnerId = textOf(reply, "owner_id", 128);
    record.Username = textOf(reply, "username", 1024);
    // Both scores may arrive as "1500" or as 1500, and a missing one reads as 0.
    record.Score = numberOf(reply, "score");
    record.Subscore = numberOf(reply, "subscore");
    record.Metadata = textOf(reply, "metadata");
    return record;
}

ApiRpc ReadRpc(std::string_view body) {
    const Json reply = parseReply(body);
    ApiRpc rpc;
    rpc.Id = textOf(reply, "id", 128);
    // Any JSON inside the payload stays unparsed, for the caller that knows the procedure.
    rpc.Payload = textOf(reply, "payload");
    return rpc;
}

std::string WriteStorageObjectsBody(const std::vector<ApiWriteStorageObject>& objects) {
    Json list = Json::array();
    for (const auto& object : objects) {
        Json item = Json::object();
        item["collection"] = object.Collection;
        item["key"] = object.Key;
        item["value"] = object.Value;
        if (!object.Version.empty()) item["version"] = object.Version;
        if (object.PermissionRead != 0) item["permission_read"] = object.PermissionRead;
        if (object.PermissionWrite != 0) item["permission_write"] = object.PermissionWrite;
        list.push_back(std::move(item));
    }
    // The inner braces make one key and value pair, which the Json library reads as an object. An
    // empty input still gives an "objects" member with an empty list.
    return platform::dumpJson(Json{{"objects", std::move(list)}});
}

std::string ReadStorageObjectsBody(const std::vector<ApiReadStorageObjectId>& ids) {
    Json list = Json::array();
    for (const auto& id : ids) {
        Json item = Json::object();
        item["collection"] = id.Collection;
        item["key"] = id.Key;
        if (!id.UserId.empty()) item["user_id"] = id.UserId;
        list.push_back(std::move(item));
    }
    return platform::dumpJson(Json{{"object_ids", std::move(list)}});
}

// A field left out cannot be told from one meant to be emptied, so this body has no way to ask for
// a field to be cleared.
std::string UpdateAccountBody(const std::string& username, const std::string& displayName,
                              const std::optional<std::string>& avatarUrl) {
    Json body = Json::object();
    if (!username.empty()) body["username"] = username;
    if (!displayName.empty()) body["display_name"] = displayName;
    if (avatarUrl && !avatarUrl->empty()) body["avatar_url"] = *avatarUrl;
    return platform::dumpJson(body);
}

// A score of 1500 with Best and nothing else gives {"score":"1500","operator":"BEST"}. The scores
// become texts because many JSON readers hold numbers as doubles, which are exact only up to 2^53.
std::string LeaderboardRecordBody(int64_t score, int64_t subScore, const std::string& metadata, ApiOperator op) {
    Json body = Json::object();
    if (score != 0) body["score"] = std::to_string(score);
    if (subScore != 0) body["subscore"] = std::to_string(subScore);
    if (!metadata.empty()) body["metadata"] = metadata;
    if (op != ApiOperator::NoOverride) body["operator"] = OperatorName(op);
    return platform::dumpJson(body);
}

std::string OperatorName(ApiOperator op) {
    switch (op) {
        case ApiOperator::NoOverride: return "NO_OVERRIDE";
        case ApiOperator::Best: return "BEST";
        case ApiOperator::Set: return "SET";
        case ApiOperator::Increment: return "INCREMENT";
        case ApiOperator::Decrement: return "DECREMENT";
    }
    // Reached only by a value outside the enumeration, since every named operator returns above.
    return "NO_OVERRIDE";
}

// Searches by comparing with OperatorName, so the two directions cannot disagree on spelling. A
// new operator must be added both to that switch and to this list. The match is exact, so "best"
// gives none.
std::optional<ApiOperator> OperatorNamed(std::string_view name) {
    for (auto op :
         {ApiOperator::NoOverride, ApiOperator::Best, ApiOperator::Set, ApiOperator::Increment, ApiOperator::Decrement})
        if (OperatorName(op) == name) return op;
    return std::nullopt;
}

}  // namespace nakama::replies

namespace nakama {

// Rebuilds a session from its token texts without asking the server. The access token must carry a
// numeric "exp" and a "uid" of 1 to 128 bytes, or the result is null. No clock is consulted, so
// the session may already have expired, and that is left to the caller to check.
std::shared_ptr<Session> Session::Restore(const std::string& authToken, const std::string& refreshToken) {
    const auto claims = replies::TokenClaims(authToken);
    if (!claims) return nullptr;
    const auto expiry = replies::claimNumber(*claims, "exp");
    const std::string userId = replies::claimText(*claims, "uid");
    if (!expiry || userId.empty() || userId.size() > 128) return nullptr;
    auto session = std::make_shared<Session>();
    session->AuthToken = authToken;
    session->RefreshToken = refreshToken;
    session->UserId = userId;
    // An over-long user name is cut, not refused, because the session does not depend on it as it
    // does on the id.
    session->Username = replies::claimText(*claims, "usn").substr(0, 1024);
    session->ExpireTime = *expiry;
    // A missing or unreadable refresh token does not spoil the session: RefreshExpireTime then
    // keeps its default. A readable one without a usable "exp" sets it to 0.
    if (const auto refreshClaims = replies::TokenClaims(refreshToken))
        session->RefreshExpireTime = replies::claimNumber(*refreshClaims, "exp").value_or(0);
    return session;
}

}  // namespace nakama
