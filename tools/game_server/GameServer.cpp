/*
 * Serves a game backend over HTTP from one SQLite database, with controls that make it fail on
 * demand for tests. Requests pass through handle, which logs them, applies any scripted reply and
 * otherwise calls dispatch. dispatch holds dbMutex_ for one transaction, checks the session token
 * where the route needs one, and commits only an answer below status 300, so a route method may
 * return an error after writing. mutex_ guards the scripted behaviour and is taken while dbMutex_
 * is held, so code holding mutex_ must not go on to take dbMutex_. The accessors used directly by
 * tests lock dbMutex_ themselves.
 */
#include "tools/game_server/GameServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <limits>
#include <random>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <openssl/hmac.h>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "tools/game_server/SqlStatement.h"
#include "tools/loopback/ConnectionWorkers.h"
#include "tools/loopback/HttpServerThread.h"

namespace velmora::tools {

namespace {

using GameJson = nlohmann::json;

// The span borrows the characters and owns nothing, so the text has to outlive every use of the
// result.
std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Changes standard base64 into the URL alphabet and drops the padding, so the result can stand
// between the dots of a token. The single byte 0xFF encodes as "/w==" and leaves here as "_w".
std::string base64Url(std::string_view bytes) {
    std::string text = platform::crypto::base64Encode(bytesOf(bytes));
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

// Undoes base64Url: the alphabet is mapped back and the padding is restored to a multiple of four,
// so "_w" becomes "/w==" again. The text is taken by value because it is edited in place. Text the
// decoder refuses gives nullopt.
std::optional<std::string> fromBase64Url(std::string text) {
    for (char& c : text) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
    while (text.size() % 4 != 0) text.push_back('=');
    auto bytes = platform::crypto::base64Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Returns the 32 raw digest bytes, not hex. They may include zero bytes, so the string is built
// with the explicit length and must not be treated as a C string.
std::string hmacSha256(const std::string& key, const std::string& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), out, &length);
    return std::string(reinterpret_cast<const char*>(out), length);
}

// The argument counts bytes, so the text is twice as long: randomHex(4) gives 8 characters. The
// generator is static and shared by every server in the process, which is why it has its own lock
// instead of relying on a member mutex.
std::string randomHex(size_t bytes) {
    static std::mutex randomMutex;
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char Hex[] = "0123456789abcdef";
    std::lock_guard lock(randomMutex);
    std::string out;
    for (size_t i = 0; i < bytes; ++i) {
        const auto b = static_cast<uint8_t>(random());
        out.push_back(Hex[b >> 4]);
        out.push_back(Hex[b & 15]);
    }
    return out;
}

// Gives 32 lowercase hex digits. writeStorage uses them as an object's version, so equal values
// have equal versions.
std::string md5Hex(const std::string& text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : platform::crypto::md5(bytesOf(text))) {
        out.push_back(Hex[b >> 4]);
        out.push_back(Hex[b & 15]);
    }
    return out;
}

// Parses with exceptions switched off, so malformed or empty text comes back as a discarded value.
// That case and valid JSON that is not an object, such as an array or a number, both give nullopt.
std::optional<GameJson> bodyObject(const std::string& body) {
    GameJson json = GameJson::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// A missing field and a field of another type both read as the empty string. A caller that has to
// tell them apart must look at the object itself, as updateAccount does before it calls this.
std::string textField(const GameJson& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An absent field counts as 0, while nullopt means the field is there but unusable, so callers
// need only test for nullopt. Numeric text is accepted too: "12" gives 12, but 1.5, null and "12x"
// are refused.
std::optional<int64_t> numberField(const GameJson& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) return 0;
    // A JSON integer past int64 is refused, as the same number given as text is: read as int64 it
    // would wrap to a negative score.
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(value);
    }
    // is_number_integer is also true for unsigned values, so the unsigned range check has to come
    // before this line.
    if (found->is_number_integer()) return found->get<int64_t>();
    if (found->is_string()) {
        try {
            size_t used = 0;
            const auto& text = found->get_ref<const std::string&>();
            // stoll stops at the first character it cannot use, and comparing the used length with
            // the whole text catches a tail: "12x" uses 2 of 3 characters. Empty or out-of-range
            // text throws and ends in nullopt as well.
            const int64_t value = std::stoll(text, &used);
            if (used == text.size()) return value;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

// The server's error shape: {"error":...,"code":...,"message":...}.
std::string errorBody(int code, const std::string& message) {
    return GameJson{{"error", message}, {"code", code}, {"message", message}}.dump();
}

// Runs at each opening, hence IF NOT EXISTS throughout. The primary keys carry rules the methods
// rely on: one external id belongs to one account, and a user has one row per storage key and one
// per leaderboard, which lets INSERT OR REPLACE overwrite it. Username uniqueness is not in the
// schema; updateAccount checks it.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS users(id TEXT PRIMARY KEY, username TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL, avatar_url TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS links(kind TEXT NOT NULL, external_id TEXT NOT NULL, user_id TEXT NOT NULL,
  PRIMARY KEY(kind, external_id));
CREATE TABLE IF NOT EXISTS objects(user_id TEXT NOT NULL, collection TEXT NOT NULL, key TEXT NOT NULL,
  value TEXT NOT NULL, version TEXT NOT NULL, permission_read INTEGER NOT NULL, permission_write INTEGER NOT NULL,
  PRIMARY KEY(user_id, collection, key));
CREATE TABLE IF NOT EXISTS records(leaderboard TEXT NOT NULL, owner_id TEXT NOT NULL, username TEXT NOT NULL,
  score INTEGER NOT NULL, subscore INTEGER NOT NULL, metadata TEXT NOT NULL, PRIMARY KEY(leaderboard, owner_id));
CREATE TABLE IF NOT EXISTS revoked(token_id TEXT PRIMARY KEY);
)";

// 4 MiB, or 4194304 bytes. The constructor hands it to httplib, which turns a longer body away
// before handle runs.
constexpr size_t MaxRequestBytes = 4 * 1024 * 1024;
// The users read answers at most this many ids at once, as the real server bounds its reads.
constexpr size_t MaxUsersPerRead = 100;

}  // namespace

// A database that cannot be opened or prepared does not throw: the server is still built and can
// listen, and dispatch answers 500 while db_ is null.
GameServer::GameServer(GameServerOptions options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    // With no path given the data lives in memory and is gone once the connection is closed.
    const std::string file = options_.database.empty() ? ":memory:" : options_.database.string();
    if (options_.tournaments)
        tournaments_ = std::make_unique<TournamentProcedures>(*options_.tournaments, options_.tournamentSeed);
    // The order matters and the conditions short-circuit: the tables must exist before the avatar
    // column is looked for, and the tournament tables are made only after both have succeeded.
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK || !exec(Schema) || !addAvatarColumn() ||
        (tournaments_ && !tournaments_->createTables(db_))) {
        std::fprintf(stderr, "game_server: cannot open the database %s: %s\n", file.c_str(),
                     db_ ? sqlite3_errmsg(db_) : "out of memory");
        // sqlite3_open can hand back a handle even when it fails, so the handle is closed here
        // too. The message above has to be read from it first.
        sqlite3_close(db_);
        db_ = nullptr;
    }
    server_->set_payload_max_length(MaxRequestBytes);
    UseConnectionWorkers(*server_);
    route();
}

// The background thread is joined before the database is closed, since a handler still running
// there could be using db_.
GameServer::~GameServer() {
    stop();
    sqlite3_close(db_);
}

// A database made before the accounts had avatars keeps its old users table (CREATE TABLE IF NOT
// EXISTS leaves it as it was): the column is added to it once.
bool GameServer::addAvatarColumn() {
    // ALTER TABLE fails when the column is already there, so it is looked up first. A new database
    // already has it from the schema and stops at the count of 1.
    SqlStatement columns(db_, "SELECT COUNT(*) FROM pragma_table_info('users') WHERE name = 'avatar_url'");
    if (!columns.step()) return false;
    if (columns.number(0) == 1) return true;
    // SQLite adds a NOT NULL column only if it has a non-null default. Existing rows then read as
    // the empty string, which the replies treat as having no avatar.
    return exec("ALTER TABLE users ADD COLUMN avatar_url TEXT NOT NULL DEFAULT ''");
}

// Accepts several statements in one string, as the schema needs, and returns false if one fails or
// there is no database. The reason stays with the connection for sqlite3_errmsg.
bool GameServer::exec(const std::string& sql) {
    return db_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Whole seconds since the Unix epoch. An injected clock governs token expiry, account creation
// times and tournament calls alike, so moving it moves all of them together.
int64_t GameServer::now() const {
    if (options_.now) return options_.now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Serves on thread_ and returns the port that was obtained, which is also kept in port_. stop
// joins that thread.
int GameServer::start(const std::string& host, int port) {
    port_ = StartHttpServerThread(*server_, thread_, host, port);
    return port_;
}

// Runs on the caller's side without using thread_. port_ is set before the callback is called, so
// the callback can already rely on it.
bool GameServer::serve(const std::string& host, int port, const std::function<void(int)>& bound) {
    return ServeHttp(*server_, host, port, [&](int chosen) {
        port_ = chosen;
        if (bound) bound(chosen);
    });
}

// The gate is stopped first because a handler waiting in it for a release could keep the server
// thread from ending, and the join would then hang. The joinable test allows a second call, which
// the destructor makes after an explicit stop.
void GameServer::stop() {
    gate_.stop();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

// The route is a prefix of "METHOD /path", or "*" for whatever no prefix matches. Setting the same
// route again replaces its rule. The status and body matter only to Refuse, where the body is the
// error message, and to Body, where it is sent as given.
void GameServer::setReply(const std::string& route, GameServerReply mode, int status, std::string body) {
    std::lock_guard lock(mutex_);
    rules_[route] = Rule{mode, status, std::move(body)};
}

// Removes the reply rules alone; the request countdown, the failing reads and the refused objects
// stay in force.
void GameServer::clearReplies() {
    std::lock_guard lock(mutex_);
    rules_.clear();
}

void GameServer::release() { gate_.release(); }

// Counts the requests that are still answered. With 2, the counter goes 2, 1, 0 over two requests
// and each later one is cut off; with 0 the very next one is.
void GameServer::stopAfter(size_t requests) {
    std::lock_guard lock(mutex_);
    answersLeft_ = requests;
}

void GameServer::setFailReads(bool fail) {
    std::lock_guard lock(mutex_);
    failReads_ = fail;
}

std::vector<GameServerRequest> GameServer::requests() const { return requests_.entries(); }

// Matches by prefix, so "POST /v2/account" also counts "POST /v2/account/link/google", and "GET"
// alone counts all GET requests. The logged path has no query string.
size_t GameServer::countRequests(const std::string& route) const {
    return requests_.count([&route](const GameServerRequest& request) {
        return (request.method + " " + request.path).rfind(route, 0) == 0;
    });
}

void GameServer::clearRequests() { requests_.clear(); }

// Applies to writes of this collection and key by whichever user makes them; reads are not
// affected. Entries add up over calls.
void GameServer::refuseObject(const std::string& collection, const std::string& key) {
    std::lock_guard lock(mutex_);
    refusedObjects_.emplace_back(collection, key);
}

// Picks the longest matching prefix: with rules for "POST /v2" and "POST /v2/storage", a storage
// read gets the second. The caller must hold mutex_. The rule is returned as a copy so it can be
// used after the lock is gone.
GameServer::Rule GameServer::ruleFor(const std::string& line) const {
    const Rule* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [route, rule] : rules_) {
        // "*" is taken only while nothing else has matched, and a matching prefix replaces it, so
        // the order of iteration does not change the result.
        if (route == "*" && !best) best = &rule;
        if (route != "*" && line.rfind(route, 0) == 0 && route.size() >= bestLength) {
            best = &rule;
            bestLength = route.size();
        }
    }
    return best ? *best : Rule{};
}

// One catch-all handler serves the four methods, so unknown paths are also logged and subject to
// the rules. Choosing the route is left to dispatch.
void GameServer::route() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
}

// Settles the answer first and the way it is delivered second. The answer comes from a failing
// read, a refusal, a fixed body or dispatch, in that order of precedence; holding, cutting and
// garbling are applied to it afterwards.
void GameServer::handle(const httplib::Request& req, httplib::Response& res) {
    // Every answer is one JSON document: a Range header is ignored, as a server may.
    const_cast<httplib::Request&>(req).ranges.clear();
    const std::string line = req.method + " " + req.path;
    Rule rule;
    bool drop = false;
    bool failRead = false;
    // A release frees every request that arrived before it, whether or not it is waiting yet.
    const uint64_t ticket = gate_.arrive();
    // Logged before a rule is looked up, so refused, held and dropped requests are counted too.
    requests_.add({req.method, req.path, req.body});
    {
        // The lock covers only this snapshot of the controls. writeStorage takes mutex_ again
        // inside dispatch, and a held request may wait a long time, so keeping it any longer would
        // block both.
        std::lock_guard lock(mutex_);
        rule = ruleFor(line);
        if (answersLeft_) {
            if (*answersLeft_ == 0)
                drop = true;
            else
                --*answersLeft_;
        }
        // Storage is read with POST and written with PUT on the same path, so the method is what
        // keeps writes working while reads fail.
        failRead = failReads_ && req.method == "POST" && req.path == "/v2/storage";
    }
    if (drop) {
        rule.mode = GameServerReply::Drop;
    }
    Answer answer;
    if (failRead) {
        answer = {500, errorBody(13, "Storage reads fail on this test server.")};
    } else if (rule.mode == GameServerReply::Refuse) {
        answer = {rule.status, errorBody(13, rule.body.empty() ? "Refused by the test server." : rule.body)};
    } else if (rule.mode == GameServerReply::Body) {
        answer = {rule.status, rule.body};
    } else if (!drop) {
        // A Drop rule does reach this point: the request is carried out and committed, and the
        // client loses only the answer. A request cut by the stopAfter countdown skips it and
        // leaves the database unchanged.
        std::string query;
        // httplib has already split and decoded the parameters, so they are joined again for
        // dispatch. "ids=a&ids=b" becomes "ids=a&ids=b&", and users skips the empty piece after
        // the last separator.
        for (const auto& [name, value] : req.params) query += name + "=" + value + "&";
        const std::string path = req.path + (query.empty() ? "" : "?" + query);
        answer = dispatch(req.method, path, req.body, req.get_header_value("Authorization"));
    }
    // The wait comes after dispatch, so a held request has already taken effect in the database
    // and no longer holds its lock. When the wait ends without a release, the handler returns
    // without filling in the answer.
    if (rule.mode == GameServerReply::Hold && !gate_.waitRelease(ticket)) return;
    res.status = answer.status;
    if (rule.mode == GameServerReply::Drop) {
        // Half of the answer, and then the connection closes.
        std::string body = answer.body.empty() ? std::string(64, ' ') : answer.body;
        // Taken before the body is moved into the call below. A request that never reached
        // dispatch has no answer, so 64 spaces take its place and the cut falls at 32.
        const size_t half = body.size() / 2;
        ServeBody(res, std::move(body), "application/json", BodyFault::Cut, half, gate_);
        return;
    }
    const BodyFault fault = rule.mode == GameServerReply::Garble ? BodyFault::Garble : BodyFault::None;
    ServeBody(res, std::move(answer.body), "application/json", fault, 0, gate_);
}

// Runs one request as one transaction, reads included. Route methods therefore never begin or
// commit anything themselves: the status they return decides whether their writes stay.
GameServer::Answer GameServer::dispatch(const std::string& method, const std::string& pathAndQuery,
                                        const std::string& body, const std::string& authorization) {
    if (!db_) return {500, errorBody(13, "The database is not open.")};
    const size_t mark = pathAndQuery.find('?');
    // Without a question mark, mark is npos and this takes the whole string as the path.
    const std::string path = pathAndQuery.substr(0, mark);
    const std::string query = mark == std::string::npos ? "" : pathAndQuery.substr(mark + 1);
    // All requests share one SQLite connection, so the lock has to last from BEGIN to the end of
    // the transaction. Otherwise one request's statements would fall into another's transaction
    // and be committed or rolled back with it.
    std::lock_guard dbLock(dbMutex_);
    // IMMEDIATE takes the write lock at once, so a database file locked by another connection is
    // noticed here and not halfway through a route's writes.
    if (!exec("BEGIN IMMEDIATE")) return {500, errorBody(13, "The database is busy.")};
    Answer answer;
    static const std::string AuthenticatePrefix = "/v2/account/authenticate/";
    if (method == "POST" && path.rfind(AuthenticatePrefix, 0) == 0) {
        const std::string kind = path.substr(AuthenticatePrefix.size());
        // Accounts are created by default; only a query containing "create=false" limits the call
        // to existing ones.
        const bool create = query.find("create=false") == std::string::npos;
        answer = authenticate(kind, body, query, create, authorization);
    } else if (method == "POST" && path == "/v2/account/session/refresh") {
        answer = refresh(body, authorization);
    } else if (method == "POST" && path == "/v2/session/logout") {
        std::string why;
        // Logging out takes a valid access token in the header, but the tokens that get revoked
        // are the ones named in the body.
        answer = bearer(authorization, &why) ? logout(body) : Answer{401, errorBody(16, why)};
    } else {
        std::string why;
        // The token is checked once for all the routes below, so without a valid one even an
        // unknown path answers 401 and not 404.
        const auto caller = bearer(authorization, &why);
        if (!caller) {
            answer = {401, errorBody(16, why)};
        } else if (method == "GET" && path == "/v2/account") {
            answer = account(*caller);
        } else if (method == "PUT" && path == "/v2/account") {
            answer = updateAccount(*caller, body);
        } else if (method == "GET" && path == "/v2/user") {
            answer = users(query);
        } else if (method == "DELETE" && path == "/v2/account") {
            answer = deleteAccount(*caller);
        } else if (method == "POST" && path == "/v2/account/link/google") {
            answer = link(*caller, "google", body);
        } else if (method == "POST" && path == "/v2/account/link/apple") {
            answer = link(*caller, "apple", body);
        } else if (method == "POST" && path == "/v2/account/link/device") {
            answer = link(*caller, "device", body);
        } else if (method == "POST" && path == "/v2/account/unlink/device") {
            answer = unlinkDevice(*caller, body);
        } else if (method == "POST" && path == "/v2/storage") {
            answer = readStorage(*caller, body);
        } else if (method == "PUT" && path == "/v2/storage") {
            answer = writeStorage(*caller, body);
        } else if (method == "POST" && path.rfind("/v2/leaderboard/", 0) == 0) {
            answer = writeRecord(*caller, path.substr(std::string("/v2/leaderboard/").size()), body);
        } else if (method == "POST" && path.rfind("/v2/rpc/", 0) == 0) {
            answer = rpc(*caller, path.substr(std::string("/v2/rpc/").size()), body);
        } else {
            answer = {404, errorBody(5, "Not found.")};
        }
    }
    // A 4xx or 5xx answer undoes everything the route wrote. If the third object of a storage
    // write is refused, for example, the first two are not kept.
    exec(answer.status < 300 ? "COMMIT" : "ROLLBACK");
    return answer;
}

GameServer::Answer GameServer::rpc(const Caller& caller, const std::string& id, const std::string& body) {
    // The HTTP layer has decoded the path once ("tournament%3Ajoin" arrives as "tournament:join");
    // a second decoding here would take "tournament%253Ajoin" for the same procedure.
    if (!tournaments_ || !TournamentProcedures::knows(id)) return {404, errorBody(5, "RPC function not found")};
    // The body is a JSON string whose content is the procedure's own text: "\"{}\"" passes {} on.
    // The envelope goes back the same way, as a string inside the reply.
    const GameJson payload = GameJson::parse(body, nullptr, false);
    if (payload.is_discarded() || !payload.is_string()) return {400, errorBody(3, "The payload is not a JSON string.")};
    // A procedure's refusal is still sent with status 200, which dispatch commits. The savepoint
    // lets this method undo the procedure's writes alone, without failing the request.
    if (!exec("SAVEPOINT rpc")) return {500, errorBody(13, "The database is busy.")};
    bool wrote = false;
    std::string envelope = tournaments_->call(db_, now(), caller.userId, id, payload.get<std::string>(), &wrote);
    // A refusal writes nothing, whatever it touched on its way.
    if (!wrote) exec("ROLLBACK TO rpc");
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so the release is needed on
    // both paths.
    exec("RELEASE rpc");
    return {200, GameJson{{"id", id}, {"payload", std::move(envelope)}}.dump()};
}

// Builds header.claims.signature, with the signature computed over the first two encoded parts.
// The type is "a" for access or "r" for refresh, and verify compares it, so neither can be used in
// place of the other. The random tid is what logout records to revoke a single token.
std::string GameServer::token(const std::string& userId, const std::string& username, const char* type,
                              int64_t lifetime) {
    const std::string header = base64Url(R"({"alg":"HS256","typ":"JWT"})");
    const GameJson claims{
        {"tid", randomHex(16)}, {"typ", type}, {"uid", userId}, {"usn", username}, {"exp", now() + lifetime}};
    const std::string signedPart = header + "." + base64Url(claims.dump());
    return signedPart + "." + base64Url(hmacSha256(options_.signingKey, signedPart));
}

// Returns the claims only if the signature, type, expiry, revocation list and account all hold. It
// queries the database, so it must run under dbMutex_, as it does when reached through dispatch.
std::optional<std::map<std::string, std::string>> GameServer::verify(const std::string& token, const char* type) {
    const size_t first = token.find('.');
    const size_t last = token.rfind('.');
    // Equal positions mean there is only one dot, and so no room for three parts.
    if (first == std::string::npos || last == first) return std::nullopt;
    const std::string signedPart = token.substr(0, last);
    // The signature is checked over the text as received, before the claims are decoded or any of
    // them is used.
    if (base64Url(hmacSha256(options_.signingKey, signedPart)) != token.substr(last + 1)) return std::nullopt;
    const auto text = fromBase64Url(token.substr(first + 1, last - first - 1));
    if (!text) return std::nullopt;
    const auto claims = bodyObject(*text);
    if (!claims || textField(*claims, "typ") != type) return std::nullopt;
    const auto expiry = numberField(*claims, "exp");
    // The expiry second itself no longer counts: a token issued at 1000 for 60 seconds works
    // through 1059 and is refused at 1060. A missing exp reads as 0 and is refused as long past.
    if (!expiry || *expiry <= now()) return std::nullopt;
    const std::string tokenId = textField(*claims, "tid");
    SqlStatement revoked(db_, "SELECT 1 FROM revoked WHERE token_id = ?");
    if (revoked.bind(1, tokenId).step()) return std::nullopt;
    const std::string userId = textField(*claims, "uid");
    // The username comes from the table and not from the token, so a rename shows at once in
    // sessions already open. A deleted account has no row, which ends its tokens without revoking
    // them one by one.
    SqlStatement user(db_, "SELECT username FROM users WHERE id = ?");
    if (!user.bind(1, userId).step()) return std::nullopt;
    return std::map<std::string, std::string>{{"uid", userId}, {"usn", user.text(0)}, {"tid", tokenId}};
}

// The reason is written only when nullopt is returned; dispatch puts it in the 401 answer.
std::optional<GameServer::Caller> GameServer::bearer(const std::string& authorization, std::string* why) {
    static const std::string Prefix = "Bearer ";
    if (authorization.rfind(Prefix, 0) != 0) {
        *why = "Auth token required.";
        return std::nullopt;
    }
    const auto claims = verify(authorization.substr(Prefix.size()), "a");
    if (!claims) {
        *why = "Auth token invalid or expired.";
        return std::nullopt;
    }
    return Caller{claims->at("uid"), claims->at("usn")};
}

// Makes a new access and refresh token on each call and leaves earlier ones valid until they
// expire or are logged out. "created" is present only for a new account, so clients must read its
// absence as false.
std::string GameServer::sessionReply(const std::string& userId, bool created) {
    SqlStatement user(db_, "SELECT username FROM users WHERE id = ?");
    const std::string username = user.bind(1, userId).step() ? user.text(0) : "";
    GameJson reply = GameJson::object();
    if (created) reply["created"] = true;
    reply["token"] = token(userId, username, "a", options_.tokenLifetimeSeconds);
    reply["refresh_token"] = token(userId, username, "r", options_.refreshTokenLifetimeSeconds);
    return reply.dump();
}

GameServer::Answer GameServer::authenticate(const std::string& kind, const std::string& body, const std::string&,
                                            bool create, const std::string& authorization) {
    // Basic credentials are "user:password" in base64; here the server key is the user and the
    // password is left empty, hence the trailing colon.
    const std::string expected = "Basic " + platform::crypto::base64Encode(bytesOf(options_.serverKey + ":"));
    if (authorization != expected) return {401, errorBody(16, "Server key invalid.")};
    if (kind != "device" && kind != "google" && kind != "apple") return {404, errorBody(5, "Not found.")};
    const auto request = bodyObject(body);
    if (!request) return {400, errorBody(3, "Body is not a JSON object.")};
    // For the other kinds the token text itself serves as the external id, so the same text finds
    // the same account again.
    const std::string id = textField(*request, kind == "device" ? "id" : "token");
    if (kind == "device" && (id.size() < 10 || id.size() > 128))
        return {400, errorBody(3, "Device ID invalid, must be 10-128 bytes.")};
    if (id.empty() || id.size() > 4096) return {400, errorBody(3, "Token invalid.")};
    SqlStatement found(db_, "SELECT user_id FROM links WHERE kind = ? AND external_id = ?");
    if (found.bind(1, kind).bind(2, id).step()) return {200, sessionReply(found.text(0), false)};
    if (!create) return {404, errorBody(5, "User account not found.")};
    // 16 random bytes laid out as 8-4-4-4-12 hex digits, 36 characters with the dashes. An id
    // starting with "1a2b3c4d" gets the username "user1a2b3c4d".
    const std::string userId =
        randomHex(4) + "-" + randomHex(2) + "-" + randomHex(2) + "-" + randomHex(2) + "-" + randomHex(6);
    SqlStatement user(db_, "INSERT INTO users(id, username, created) VALUES(?, ?, ?)");
    SqlStatement linked(db_, "INSERT INTO links(kind, external_id, user_id) VALUES(?, ?, ?)");
    // The account and its link are made together: if the second insert fails, the 500 makes
    // dispatch roll back the first, so no account is left that nobody can sign in to.
    if (!user.bind(1, userId).bind(2, "user" + userId.substr(0, 8)).bind(3, now()).run() ||
        !linked.bind(1, kind).bind(2, id).bind(3, userId).run())
        return {500, errorBody(13, "The account could not be made.")};
    return {200, sessionReply(userId, true)};
}

// Authorized by the server key, as authenticate is, because the access token may have expired by
// now. The refresh token travels in the body.
GameServer::Answer GameServer::refresh(const std::string& body, const std::string& authorization) {
    const std::string expected = "Basic " + platform::crypto::base64Encode(bytesOf(options_.serverKey + ":"));
    if (authorization != expected) return {401, errorBody(16, "Server key invalid.")};
    const auto request = bodyObject(body);
    // A bad body or a missing token follows the same path as an invalid one: an empty string has
    // no dots, verify refuses it, and the answer is 401.
    const auto claims = request ? verify(textField(*request, "token"), "r") : std::nullopt;
    if (!claims) return {401, errorBody(16, "Refresh token invalid or expired.")};
    return {200, sessionReply(claims->at("uid"), false)};
}

GameServer::Answer GameServer::account(const Caller& caller) {
    SqlStatement user(db_, "SELECT username, display_name, avatar_url FROM users WHERE id = ?");
    if (!user.bind(1, caller.userId).step()) return {404, errorBody(5, "Account not found.")};
    GameJson userJson{{"id", caller.userId}, {"username", user.text(0)}};
    // An empty column means the field was not set, and it is left out of the reply instead of
    // being sent as "".
    if (!user.text(1).empty()) userJson["display_name"] = user.text(1);
    if (!user.text(2).empty()) userJson["avatar_url"] = user.text(2);
    GameJson devices = GameJson::array();
    SqlStatement links(db_, "SELECT kind, external_id FROM links WHERE user_id = ? ORDER BY kind, external_id");
    links.bind(1, caller.userId);
    // An account can have many devices, which go into a list, but at most one link of each other
    // kind, which becomes a single field such as "google_id". link keeps that limit.
    while (links.step()) {
        const std::string kind = links.text(0);
        if (kind == "device")
            devices.push_back(GameJson{{"id", links.text(1)}});
        else
            userJson[kind + "_id"] = links.text(1);
    }
    GameJson reply{{"user", userJson}};
    if (!devices.empty()) reply["devices"] = devices;
    return {200, reply.dump()};
}

// Changes only the fields that are present. An empty display name or avatar clears the stored one,
// while an empty username is refused.
GameServer::Answer GameServer::updateAccount(const Caller& caller, const std::string& body) {
    const auto request = bodyObject(body);
    if (!request) return {400, errorBody(3, "Body is not a JSON object.")};
    // The type and length of all three fields are checked before the first write. A JSON null is
    // not a string and is refused too; the limit of 512 is in bytes, so non-ASCII text reaches it
    // with fewer characters.
    for (const char* name : {"username", "display_name", "avatar_url"}) {
        const auto found = request->find(name);
        if (found != request->end() && (!found->is_string() || found->get_ref<const std::string&>().size() > 512))
            return {400, errorBody(3, std::string("Field ") + name + " invalid.")};
    }
    if (request->contains("display_name") && isForbiddenName(textField(*request, "display_name")))
        return {400, errorBody(3, "Display name is a forbidden name.")};
    if (request->contains("username")) {
        const std::string username = textField(*request, "username");
        if (username.empty()) return {400, errorBody(3, "Username invalid.")};
        // Excluding the caller's own row lets a client send its current username again without a
        // conflict. The comparison is case-sensitive, so "Sam" and "sam" are different names here.
        SqlStatement taken(db_, "SELECT 1 FROM users WHERE username = ? AND id != ?");
        if (taken.bind(1, username).bind(2, caller.userId).step())
            return {409, errorBody(6, "Username is already in use.")};
        SqlStatement rename(db_, "UPDATE users SET username = ? WHERE id = ?");
        if (!rename.bind(1, username).bind(2, caller.userId).run())
            return {500, errorBody(13, "The account could not be updated.")};
    }
    if (request->contains("display_name") &&
        !writeProfileField(caller.userId, "display_name", textField(*request, "display_name")))
        return {500, errorBody(13, "The account could not be updated.")};
    if (request->contains("avatar_url") &&
        !writeProfileField(caller.userId, "avatar_url", textField(*request, "avatar_url")))
        return {500, errorBody(13, "The account could not be updated.")};
    return {200, "{}"};
}

GameServer::Answer GameServer::users(const std::string& query) {
    GameJson list = GameJson::array();
    size_t start = 0;
    size_t asked = 0;
    // The bound includes the end of the string, where the last pass sees an empty pair and skips
    // it. For "ids=a&" the starts are 0 and 6, then 7 ends the loop.
    while (start <= query.size()) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        start = end + 1;
        if (pair.rfind("ids=", 0) != 0) continue;
        // Counts the ids asked for, not those found, so unknown and repeated ids use up the limit
        // as well. The 101st refuses the whole request.
        if (++asked > MaxUsersPerRead) return {400, errorBody(3, "Too many ids.")};
        const std::string id = pair.substr(4);
        SqlStatement user(db_, "SELECT username, display_name, avatar_url FROM users WHERE id = ?");
        // An unknown id is left out without an error, so the list can be shorter than the request
        // and must be matched by id, not by position.
        if (!user.bind(1, id).step()) continue;
        GameJson entry{{"id", id}, {"username", user.text(0)}};
        if (!user.text(1).empty()) entry["display_name"] = user.text(1);
        if (!user.text(2).empty()) entry["avatar_url"] = user.text(2);
        list.push_back(std::move(entry));
    }
    return {200, list.empty() ? "{}" : GameJson{{"users", list}}.dump()};
}

// Compares whole names without regard to case: with "admin" forbidden, "Admin" is refused but
// "admin1" is allowed.
bool GameServer::isForbiddenName(const std::string& name) const {
    const auto lower = [](std::string text) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative, hence the cast to unsigned char.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string wanted = lower(name);
    return std::any_of(options_.forbiddenNames.begin(), options_.forbiddenNames.end(),
                       [&](const std::string& forbidden) { return lower(forbidden) == wanted; });
}

// One of the two profile columns; the column's name is one of the two constants, never input.
bool GameServer::writeProfileField(const std::string& userId, const char* column, const std::string& value) {
    // A bound parameter can stand for a value but not for a column name, so the column has to be
    // joined into the text while the value and id are bound.
    const std::string sql = std::string("UPDATE users SET ") + column + " = ? WHERE id = ?";
    SqlStatement update(db_, sql.c_str());
    // An UPDATE that matches no row still succeeds, so the change count is what reports an unknown
    // user as a failure. Writing the value already stored counts as one change.
    return update.bind(1, value).bind(2, userId).run() && sqlite3_changes(db_) == 1;
}

GameServer::Answer GameServer::deleteAccount(const Caller& caller) {
    // No foreign keys tie these tables together, so each one holding the user's rows needs its own
    // statement here. A new table with user data has to be added to the list.
    for (const char* sql : {"DELETE FROM objects WHERE user_id = ?", "DELETE FROM records WHERE owner_id = ?",
                            "DELETE FROM links WHERE user_id = ?", "DELETE FROM users WHERE id = ?"}) {
        SqlStatement statement(db_, sql);
        if (!statement.bind(1, caller.userId).run()) return {500, errorBody(13, "The account could not be deleted.")};
    }
    // Its seats in the tournaments' groups go with it: the other members no longer list it, and
    // a group it filled takes a new joiner.
    if (tournaments_ && !tournaments_->forget(db_, caller.userId))
        return {500, errorBody(13, "The account could not be deleted.")};
    return {200, "{}"};
}

// A missing or malformed body leaves the id empty and is refused with the other invalid ids.
// Linking an identifier the caller already has succeeds without a change; one that belongs to
// another account is a conflict and is never moved.
GameServer::Answer GameServer::link(const Caller& caller, const std::string& kind, const std::string& body) {
    const auto request = bodyObject(body);
    const std::string id = request ? textField(*request, kind == "device" ? "id" : "token") : "";
    if (id.empty() || id.size() > 4096 || (kind == "device" && (id.size() < 10 || id.size() > 128)))
        return {400, errorBody(3, "Identifier invalid.")};
    SqlStatement found(db_, "SELECT user_id FROM links WHERE kind = ? AND external_id = ?");
    if (found.bind(1, kind).bind(2, id).step()) {
        if (found.text(0) == caller.userId) return {200, "{}"};
        const std::string name = kind == "device" ? "Device" : kind == "google" ? "Google" : "Apple";
        return {409, errorBody(6, name + " ID is already in use.")};
    }
    // An account keeps one Google and one Apple link, so a new one replaces the old, while devices
    // add up.
    if (kind != "device") {
        SqlStatement replace(db_, "DELETE FROM links WHERE kind = ? AND user_id = ?");
        replace.bind(1, kind).bind(2, caller.userId).run();
    }
    SqlStatement linked(db_, "INSERT INTO links(kind, external_id, user_id) VALUES(?, ?, ?)");
    if (!linked.bind(1, kind).bind(2, id).bind(3, caller.userId).run())
        return {500, errorBody(13, "The link could not be made.")};
    return {200, "{}"};
}

GameServer::Answer GameServer::unlinkDevice(const Caller& caller, const std::string& body) {
    const auto request = bodyObject(body);
    const std::string id = request ? textField(*request, "id") : "";
    // Links of all kinds are counted, so an account with one device and a Google link may drop the
    // device, but one with the device alone may not: nothing would be left to sign in with.
    SqlStatement count(db_, "SELECT COUNT(*) FROM links WHERE user_id = ?");
    if (count.bind(1, caller.userId).step() && count.number(0) <= 1)
        return {400, errorBody(3, "Cannot unlink last account identifier.")};
    // Matching the user id as well keeps a caller from removing another account's device. An id
    // that matches nothing deletes nothing and still answers 200.
    SqlStatement unlink(db_, "DELETE FROM links WHERE kind = 'device' AND external_id = ? AND user_id = ?");
    if (!unlink.bind(1, id).bind(2, caller.userId).run()) return {500, errorBody(13, "The link could not be removed.")};
    return {200, "{}"};
}

GameServer::Answer GameServer::logout(const std::string& body) {
    const auto request = bodyObject(body);
    if (!request) return {400, errorBody(3, "Body is not a JSON object.")};
    // Each field is checked against its own token type. One that is missing, expired or already
    // revoked is passed over, so logging out succeeds with only one of the two.
    for (const auto& [field, type] : {std::pair{"token", "a"}, std::pair{"refresh_token", "r"}}) {
        if (const auto claims = verify(textField(*request, field), type)) {
            SqlStatement revoke(db_, "INSERT OR IGNORE INTO revoked(token_id) VALUES(?)");
            revoke.bind(1, claims->at("tid")).run();
        }
    }
    return {200, "{}"};
}

GameServer::Answer GameServer::readStorage(const Caller& caller, const std::string& body) {
    const auto request = bodyObject(body);
    if (!request || !request->contains("object_ids") || !(*request)["object_ids"].is_array())
        return {400, errorBody(3, "Object ids are required.")};
    GameJson objects = GameJson::array();
    // One malformed id refuses the whole read, while an object that does not exist is simply left
    // out of the reply.
    for (const auto& id : (*request)["object_ids"]) {
        if (!id.is_object()) return {400, errorBody(3, "Object id invalid.")};
        std::string owner = textField(id, "user_id");
        // Leaving out user_id means the caller's own objects.
        if (owner.empty()) owner = caller.userId;
        SqlStatement found(db_,
                           "SELECT value, version, permission_read, permission_write FROM objects WHERE user_id = ? "
                           "AND collection = ? AND key = ?");
        if (!found.bind(1, owner).bind(2, textField(id, "collection")).bind(3, textField(id, "key")).step()) continue;
        // Read permission 2 opens an object to other users; the owner can read it at any setting.
        // An object closed to the caller is skipped just as a missing one is, so the reply does
        // not tell the two apart.
        if (owner != caller.userId && found.number(2) != 2) continue;
        GameJson object{{"collection", textField(id, "collection")},
                        {"key", textField(id, "key")},
                        {"user_id", owner},
                        {"value", found.text(0)},
                        {"version", found.text(1)}};
        // A permission of 0 is left out, so clients must read a missing field as 0.
        if (found.number(2) != 0) object["permission_read"] = found.number(2);
        if (found.number(3) != 0) object["permission_write"] = found.number(3);
        objects.push_back(std::move(object));
    }
    return {200, objects.empty() ? "{}" : GameJson{{"objects", objects}}.dump()};
}

// Objects are written in order but kept all or none, since an error answer rolls back the earlier
// ones. A later object with the same key sees the version the earlier one has just stored.
GameServer::Answer GameServer::writeStorage(const Caller& caller, const std::string& body) {
    const auto request = bodyObject(body);
    if (!request || !request->contains("objects") || !(*request)["objects"].is_array())
        return {400, errorBody(3, "Objects are required.")};
    GameJson acks = GameJson::array();
    for (const auto& object : (*request)["objects"]) {
        if (!object.is_object()) return {400, errorBody(3, "Object invalid.")};
        const std::string collection = textField(object, "collection");
        const std::string key = textField(object, "key");
        const std::string value = textField(object, "value");
        const std::string version = textField(object, "version");
        // An omitted permission reads as 0 here. Reading allows 0 to 2 and writing 0 to 1; the
        // value has to be text that itself holds a JSON object.
        const auto read = numberField(object, "permission_read");
        const auto write = numberField(object, "permission_write");
        if (collection.empty() || key.empty() || !bodyObject(value) || !read || !write || *read < 0 || *read > 2 ||
            *write < 0 || *write > 1)
            return {400, errorBody(3, "Object invalid.")};
        {
            std::lock_guard lock(mutex_);
            for (const auto& [refusedCollection, refusedKey] : refusedObjects_)
                if (refusedCollection == collection && refusedKey == key)
                    return {400, errorBody(3, "Object refused by the test control.")};
        }
        SqlStatement found(db_, "SELECT version FROM objects WHERE user_id = ? AND collection = ? AND key = ?");
        const bool exists = found.bind(1, caller.userId).bind(2, collection).bind(3, key).step();
        // An empty version writes unconditionally, "*" writes only if there is no object yet, and
        // anything else must equal the stored version. A client holding an outdated version is
        // thus refused instead of overwriting a newer value.
        const bool allowed = version.empty() || (version == "*" ? !exists : exists && found.text(0) == version);
        // The dispatch rolls the whole request back on this answer.
        if (!allowed) return {400, errorBody(3, "Storage write rejected - version check failed.")};
        // Derived from the value alone, so a write that changes only the permissions keeps the
        // version.
        const std::string newVersion = md5Hex(value);
        // REPLACE rewrites the whole row, so the permissions of an existing object are set by this
        // request too and fall to 0 when omitted.
        SqlStatement store(db_,
                           "INSERT OR REPLACE INTO objects(user_id, collection, key, value, version, permission_read, "
                           "permission_write) VALUES(?, ?, ?, ?, ?, ?, ?)");
        if (!store.bind(1, caller.userId)
                 .bind(2, collection)
                 .bind(3, key)
                 .bind(4, value)
                 .bind(5, newVersion)
                 .bind(6, *read)
                 .bind(7, *write)
                 .run())
            return {500, errorBody(13, "The object could not be stored.")};
        acks.push_back(
            GameJson{{"collection", collection}, {"key", key}, {"version", newVersion}, {"user_id", caller.userId}});
    }
    return {200, GameJson{{"acks", acks}}.dump()};
}

// Works only on leaderboards named in the options, each with a default rule. The request's
// operator may override that rule for this one write.
GameServer::Answer GameServer::writeRecord(const Caller& caller, const std::string& leaderboard,
                                           const std::string& body) {
    const auto board = options_.leaderboards.find(leaderboard);
    if (board == options_.leaderboards.end()) return {404, errorBody(5, "Leaderboard not found.")};
    const auto request = bodyObject(body);
    if (!request) return {400, errorBody(3, "Body is not a JSON object.")};
    const auto score = numberField(*request, "score");
    const auto subscore = numberField(*request, "subscore");
    const std::string metadata = textField(*request, "metadata");
    if (!score || !subscore || (!metadata.empty() && !bodyObject(metadata)))
        return {400, errorBody(3, "Record invalid.")};
    std::string rule = board->second;
    const std::string requested = textField(*request, "operator");
    if (requested == "BEST")
        rule = "best";
    else if (requested == "SET")
        rule = "set";
    else if (requested == "INCREMENT")
        rule = "incr";
    else if (requested == "DECREMENT")
        rule = "decr";
    else if (!requested.empty() && requested != "NO_OVERRIDE")
        return {400, errorBody(3, "Operator invalid.")};
    SqlStatement found(db_, "SELECT score, subscore FROM records WHERE leaderboard = ? AND owner_id = ?");
    int64_t newScore = *score;
    int64_t newSubscore = *subscore;
    // Without an earlier record the submitted numbers are stored as they are, whatever the rule.
    // The same happens for "set", which none of the branches below handles.
    if (found.bind(1, leaderboard).bind(2, caller.userId).step()) {
        const int64_t oldScore = found.number(0);
        const int64_t oldSubscore = found.number(1);
        // The subscore decides only between equal scores: an old 100 with subscore 5 stays ahead
        // of a new 100 with subscore 3, but loses to 101 with subscore 0.
        if (rule == "best" && (oldScore > newScore || (oldScore == newScore && oldSubscore > newSubscore))) {
            newScore = oldScore;
            newSubscore = oldSubscore;
        } else if (rule == "incr" || rule == "decr") {
            // A sum that leaves int64 is refused and the record stays as it was: wrapped, one
            // caller's increment would turn the best score into the worst.
            const bool overflowed = rule == "incr" ? __builtin_add_overflow(oldScore, newScore, &newScore) ||
                                                         __builtin_add_overflow(oldSubscore, newSubscore, &newSubscore)
                                                   : __builtin_sub_overflow(oldScore, newScore, &newScore) ||
                                                         __builtin_sub_overflow(oldSubscore, newSubscore, &newSubscore);
            // The builtins report overflow and leave the wrapped result in newScore or
            // newSubscore, so the return has to come before the store. Otherwise they hold old
            // plus or minus new: 10 decremented by 3 gives 7.
            if (overflowed) return {400, errorBody(3, "Record score out of range.")};
        }
    }
    SqlStatement store(db_,
                       "INSERT OR REPLACE INTO records(leaderboard, owner_id, username, score, subscore, metadata) "
                       "VALUES(?, ?, ?, ?, ?, ?)");
    // The username is copied into the record, so after a rename the record shows the old name
    // until its owner next writes to this leaderboard.
    if (!store.bind(1, leaderboard)
             .bind(2, caller.userId)
             .bind(3, caller.username)
             .bind(4, newScore)
             .bind(5, newSubscore)
             .bind(6, metadata.empty() ? "{}" : metadata)
             .run())
        return {500, errorBody(13, "The record could not be stored.")};
    // Scores are sent as text because many JSON readers keep numbers as doubles, which are exact
    // only up to 2^53. numberField accepts the same form back. A subscore of 0 is left out.
    GameJson reply{{"leaderboard_id", leaderboard},
                   {"owner_id", caller.userId},
                   {"username", caller.username},
                   {"score", std::to_string(newScore)},
                   {"metadata", metadata.empty() ? "{}" : metadata}};
    if (newSubscore != 0) reply["subscore"] = std::to_string(newSubscore);
    return {200, reply.dump()};
}

// Skips the length and forbidden-name checks of updateAccount and returns false for an unknown
// user. The lock keeps the write out of a request's open transaction; dispatch already holds it,
// so route methods must call writeProfileField directly.
bool GameServer::setDisplayName(const std::string& userId, const std::string& name) {
    std::lock_guard lock(dbMutex_);
    return writeProfileField(userId, "display_name", name);
}

// nullopt means there is no such user; an account without an avatar gives an empty string.
std::optional<std::string> GameServer::avatarUrl(const std::string& userId) const {
    std::lock_guard lock(dbMutex_);
    SqlStatement found(db_, "SELECT avatar_url FROM users WHERE id = ?");
    if (!found.bind(1, userId).step()) return std::nullopt;
    return found.text(0);
}

std::optional<std::string> GameServer::displayName(const std::string& userId) const {
    std::lock_guard lock(dbMutex_);
    SqlStatement found(db_, "SELECT display_name FROM users WHERE id = ?");
    if (!found.bind(1, userId).step()) return std::nullopt;
    return found.text(0);
}

size_t GameServer::accountCount() const {
    std::lock_guard lock(dbMutex_);
    SqlStatement count(db_, "SELECT COUNT(*) FROM users");
    // A query that cannot run also counts as 0.
    return count.step() ? static_cast<size_t>(count.number(0)) : 0;
}

std::optional<std::string> GameServer::userOf(const std::string& kind, const std::string& externalId) const {
    std::lock_guard lock(dbMutex_);
    SqlStatement found(db_, "SELECT user_id FROM links WHERE kind = ? AND external_id = ?");
    if (!found.bind(1, kind).bind(2, externalId).step()) return std::nullopt;
    return found.text(0);
}

// Looks straight into the table and ignores the read permission, so a test can inspect objects
// that the HTTP read would leave out.
std::optional<GameServerObject> GameServer::object(const std::string& userId, const std::string& collection,
                                                   const std::string& key) const {
    std::lock_guard lock(dbMutex_);
    SqlStatement found(db_,
                       "SELECT value, version, permission_read, permission_write FROM objects WHERE user_id = ? AND "
                       "collection = ? AND key = ?");
    if (!found.bind(1, userId).bind(2, collection).bind(3, key).step()) return std::nullopt;
    return GameServerObject{found.text(0), found.text(1), static_cast<int>(found.number(2)),
                            static_cast<int>(found.number(3))};
}

// Gives the score as stored after the operator was applied, with the username from the last write
// and not the account's current one.
std::optional<GameServerRecord> GameServer::record(const std::string& leaderboard, const std::string& ownerId) const {
    std::lock_guard lock(dbMutex_);
    SqlStatement found(
        db_, "SELECT score, subscore, metadata, username FROM records WHERE leaderboard = ? AND owner_id = ?");
    if (!found.bind(1, leaderboard).bind(2, ownerId).step()) return std::nullopt;
    return GameServerRecord{found.number(0), found.number(1), found.text(2), found.text(3)};
}

}  // namespace velmora::tools
