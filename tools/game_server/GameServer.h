#pragma once
// The project's loopback game server: a test double of the routes of the game server's public
// REST API that the game uses (device, Google and Apple sign-in, session refresh and logout, the
// account and its profile fields, the users read, linking, storage objects with versions,
// leaderboard records, the tournament procedures of TournamentProcedures.h), kept in SQLite so a
// restarted server over the same file still holds its accounts, objects and records. Tokens are
// HS256 tokens signed with a key of the server's options, so they outlive a restart as well.
// Google and Apple "tokens" are the provider's ids themselves: the game's sign-in substitutes
// hand out such tokens.
//
// Choices where the real server leaves room: a storage write whose version condition fails
// writes nothing of the request and answers 400 "Storage write rejected - version check
// failed."; a version is the MD5 of the value as hex.
//
// For tests every reply can misbehave (by route, "*" for all): held until release(), refused
// with a status and message, garbled (not JSON), dropped (cut short), or replaced by a given
// body; the server can answer nothing after k requests and fail storage reads while it accepts
// writes. The newest requests are logged by method, path and body.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/game_server/TournamentProcedures.h"
#include "tools/loopback/ReplyFaults.h"
#include "tools/loopback/RequestLog.h"

struct sqlite3;

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace velmora::tools {

struct GameServerOptions {
    // The database file; empty keeps everything in memory for the server's life.
    std::filesystem::path database;
    std::string serverKey = "defaultkey";
    // The HS256 key tokens are signed with.
    std::string signingKey = "loopback-signing-key";
    int64_t tokenLifetimeSeconds = 3600;
    int64_t refreshTokenLifetimeSeconds = 7 * 24 * 3600;
    // Leaderboards and their rule ("best", "set", "incr", "decr").
    std::map<std::string, std::string> leaderboards{{"GLOBAL", "best"}};
    // Display names the account update refuses (any capitals) with 400 "Display name is a
    // forbidden name.".
    std::vector<std::string> forbiddenNames;
    // Unix seconds (tokens' issue and expiry, every tournament time); the system clock when empty.
    std::function<int64_t()> now;
    // The tournaments' kinds, cycles and tiers; without them every tournament procedure answers
    // 404 as an unknown procedure does. The seed draws the bots' names and targets.
    std::optional<TournamentSchedule> tournaments;
    uint32_t tournamentSeed = 1;
};

enum class GameServerReply { Normal, Hold, Refuse, Garble, Drop, Body };

struct GameServerRequest {
    std::string method;
    std::string path;
    std::string body;
};

struct GameServerObject {
    std::string value;
    std::string version;
    int permissionRead = 0;
    int permissionWrite = 0;
};

struct GameServerRecord {
    int64_t score = 0;
    int64_t subscore = 0;
    std::string metadata;
    std::string username;
};

class GameServer {
public:
    explicit GameServer(GameServerOptions options = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // False (with the reason on stderr) when the database cannot be opened or set up.
    bool ready() const { return db_ != nullptr; }

    // Binds 127.0.0.1 (or the host) on the port (0: a free one) and serves on a thread of its
    // own; returns the port, 0 when it cannot bind.
    int start(const std::string& host = "127.0.0.1", int port = 0);
    // Serves on the calling thread until stop() (the program); `bound` hears the port (0: a free
    // one) once it is bound.
    bool serve(const std::string& host, int port, const std::function<void(int)>& bound = {});
    // Releases held replies, ends every reply and stops listening.
    void stop();
    int port() const { return port_; }

    // How replies of requests whose "METHOD /path" starts with `route` ("*" for all) behave from
    // now on. Refuse answers `status` with `body` as the message; Body answers `status` with
    // `body` as it stands.
    void setReply(const std::string& route, GameServerReply mode, int status = 500, std::string body = {});
    void clearReplies();
    // Lets every held reply of a request that arrived before this call go.
    void release();
    // After this many more requests, every request is dropped unanswered (a server gone away).
    void stopAfter(size_t requests);
    void setFailReads(bool fail);
    // Writes of this one object (of any user) are refused with 400; a request holding it writes
    // nothing.
    void refuseObject(const std::string& collection, const std::string& key);

    std::vector<GameServerRequest> requests() const;
    size_t countRequests(const std::string& route) const;
    void clearRequests();

    // What the database holds, for tests. The display name is set the way the online profile's
    // account update will set it.
    bool setDisplayName(const std::string& userId, const std::string& name);
    // The account's stored avatar reference and display name ("" when unset); none for an unknown user.
    std::optional<std::string> avatarUrl(const std::string& userId) const;
    std::optional<std::string> displayName(const std::string& userId) const;
    size_t accountCount() const;
    std::optional<std::string> userOf(const std::string& kind, const std::string& externalId) const;
    std::optional<GameServerObject> object(const std::string& userId, const std::string& collection,
                                           const std::string& key) const;
    std::optional<GameServerRecord> record(const std::string& leaderboard, const std::string& ownerId) const;

private:
    struct Rule {
        GameServerReply mode = GameServerReply::Normal;
        int status = 500;
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string body;
    };
    struct Caller {
        std::string userId;
        std::string username;
    };

    void route();
    void handle(const httplib::Request& req, httplib::Response& res);
    Answer dispatch(const std::string& method, const std::string& path, const std::string& body,
                    const std::string& authorization);
    Rule ruleFor(const std::string& line) const;

    Answer authenticate(const std::string& kind, const std::string& body, const std::string& query, bool create,
                        const std::string& authorization);
    Answer refresh(const std::string& body, const std::string& authorization);
    Answer account(const Caller& caller);
    // PUT /v2/account: sets only the fields the body holds.
    Answer updateAccount(const Caller& caller, const std::string& body);
    // GET /v2/user: the users of the "ids" the query names; unknown ids are left out.
    Answer users(const std::string& query);
    Answer deleteAccount(const Caller& caller);
    Answer link(const Caller& caller, const std::string& kind, const std::string& body);
    Answer unlinkDevice(const Caller& caller, const std::string& body);
    Answer logout(const std::string& body);
    Answer readStorage(const Caller& caller, const std::string& body);
    Answer writeStorage(const Caller& caller, const std::string& body);
    Answer writeRecord(const Caller& caller, const std::string& leaderboard, const std::string& body);
    // POST /v2/rpc/{id}: the body is the payload as one JSON string; the reply {"id", "payload"}.
    Answer rpc(const Caller& caller, const std::string& id, const std::string& body);

    std::optional<Caller> bearer(const std::string& authorization, std::string* why);
    std::string sessionReply(const std::string& userId, bool created);
    std::string token(const std::string& userId, const std::string& username, const char* type, int64_t lifetime);
    // The claims of a token this server signed, of this type, not expired and not revoked.
    std::optional<std::map<std::string, std::string>> verify(const std::string& token, const char* type);
    int64_t now() const;
    bool exec(const std::string& sql);
    bool addAvatarColumn();
    bool isForbiddenName(const std::string& name) const;
    bool writeProfileField(const std::string& userId, const char* column, const std::string& value);

    GameServerOptions options_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<TournamentProcedures> tournaments_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;    // the rules and the counters
    mutable std::mutex dbMutex_;  // one request's transaction at a time
    ReplyGate gate_{false};
    std::map<std::string, Rule> rules_;
    RequestLog<GameServerRequest> requests_;
    std::optional<size_t> answersLeft_;
    bool failReads_ = false;
    std::vector<std::pair<std::string, std::string>> refusedObjects_;
};

}  // namespace velmora::tools
