/*
 * Turns a set of assets into bundles and a catalog, and serves them over HTTP together with a
 * configuration text. Asset changes go into assets_ and then through rebuild(), which renews the
 * catalog and bundles as one step under mutex_. A request handler copies its body and reply mode
 * under that mutex and lets go of it before answer(), so a reply that waits at the gate does not
 * block the setters. Shutting down releases the waiting replies before the serving thread is
 * joined.
 */
#include "tools/content_server/ContentServer.h"

#include <chrono>
#include <fstream>
#include <httplib.h>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/crypto/Sha256.h"
#include "tools/loopback/ByteRanges.h"
#include "tools/loopback/ConnectionWorkers.h"
#include "tools/loopback/HttpServerThread.h"

namespace velmora::tools {

namespace fs = std::filesystem;

namespace {

// Reads bytes unchanged, so digests and sizes match the file on disk; a file that cannot be opened
// gives an empty text.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ContentServer::ContentServer(std::string platform, std::string version)
    : platform_(std::move(platform)), version_(std::move(version)), server_(std::make_unique<httplib::Server>()) {
    UseConnectionWorkers(*server_);
    // Gives even a server without assets a valid catalog text and hash to serve.
    rebuild();
    route();
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined here
// if the owner has not called stop().
ContentServer::~ContentServer() { stop(); }

bool ContentServer::addAssetFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return false;
    // Collected apart from assets_, so a folder that fails part way adds nothing.
    std::map<std::string, std::string> found;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // The key leaves out the subfolder: a/x.json and b/x.json both become "x", and the one
        // visited last stays, in an order the filesystem library does not specify.
        if (it->is_regular_file() && it->path().extension() == ".json")
            found[it->path().stem().string()] = readWhole(it->path());
    }
    if (error) return false;
    {
        // The lock ends with this block because rebuild() takes the same non-recursive mutex;
        // calling it with the lock held would deadlock.
        std::lock_guard lock(mutex_);
        for (auto& [key, body] : found) assets_[key] = std::move(body);
    }
    rebuild();
    return true;
}

void ContentServer::setAsset(const std::string& key, std::string body) {
    {
        std::lock_guard lock(mutex_);
        assets_[key] = std::move(body);
    }
    rebuild();
}

void ContentServer::setCatalogText(std::string text) {
    std::lock_guard lock(mutex_);
    // Nothing resets this flag: later asset changes still renew catalog_ and bundles_, but the
    // served text and hash stay as given here.
    catalogOverridden_ = true;
    catalogHash_ = platform::crypto::sha256Hex(text);
    catalogText_ = std::move(text);
}

void ContentServer::setTestVariant(bool served) {
    std::lock_guard lock(mutex_);
    testVariant_ = served;
}

// A name that can only be a file name, and that changes with the content, so a changed asset
// never meets its old bytes in a device's cache.
std::string ContentServer::bundleNameFor(const std::string& key, const std::string& hash) {
    std::string name;
    for (char c : key) {
        // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. The key
        // "Levels/Pack 1" gives "levels_pack_1_", then twelve hash digits and ".bundle".
        const bool safe =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        name.push_back(safe ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '_');
    }
    // Bounds the full name at 80 + 1 + 12 + 7 = 100 characters.
    if (name.size() > 80) name.resize(80);
    return name + "_" + hash.substr(0, 12) + ".bundle";
}

// Takes the mutex itself, so callers must not hold it.
void ContentServer::rebuild() {
    std::lock_guard lock(mutex_);
    platform::ContentCatalog catalog;
    catalog.catalogVersion = version_;
    std::map<std::string, std::string> bundles;
    for (const auto& [key, body] : assets_) {
        platform::CatalogBundle bundle;
        bundle.hash = platform::crypto::sha256Hex(body);
        bundle.name = bundleNameFor(key, bundle.hash);
        bundle.size = static_cast<int64_t>(body.size());
        // Holds a placeholder instead of this server's address, so the catalog can be built before
        // the port is known.
        bundle.loadPath = PlaceholderPrefix + bundle.name;
        // Copied because the bundle is moved away in the next statement, while the name is still
        // needed. A bundle or asset the catalog refuses gets no body to serve.
        const std::string name = bundle.name;
        if (!catalog.addBundle(std::move(bundle)) || !catalog.addAsset(key, {name})) continue;
        bundles[name] = body;
    }
    catalog_ = std::move(catalog);
    bundles_ = std::move(bundles);
    if (catalogOverridden_) return;
    catalogText_ = catalog_.toJson();
    catalogHash_ = platform::crypto::sha256Hex(catalogText_);
}

void ContentServer::route() {
    // Needs exactly three segments after "/Velmora", so the two-part configuration path never
    // lands here. The library also sends HEAD requests to Get handlers.
    server_->Get(R"(/Velmora/([^/]+)/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string platform = req.matches[1];
        const std::string variant = req.matches[2];
        const std::string file = req.matches[3];
        std::string body;
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            // Logged before the checks, so requests answered with 404 are counted too.
            requests_.add(req.method + " " + req.path);
            const bool test = variant == version_ + "_Test";
            // For version "1.2", "1.2_Test" is answered only while the test variant is on, and
            // with the same files.
            if (platform != platform_ || (variant != version_ && !(test && testVariant_))) {
                res.status = 404;
                return;
            }
            if (file == std::string(CatalogName) + ".json")
                body = catalogText_;
            else if (file == std::string(CatalogName) + ".hash")
                body = catalogHash_;
            else if (const auto found = bundles_.find(file); found != bundles_.end())
                body = found->second;
            else {
                res.status = 404;
                return;
            }
            // Looked up while the mutex is held, since replyFor reads replies_ without locking.
            reply = replyFor(file);
        }
        answer(req, res, std::move(body), reply);
    });
    // The remote configuration: one JSON object from key to value text.
    server_->Get(ConfigPath, [this](const httplib::Request& req, httplib::Response& res) {
        std::string body;
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            requests_.add(req.method + " " + req.path);
            body = configText_;
            reply = replyFor(ConfigFile);
        }
        answer(req, res, std::move(body), reply);
    });
}

void ContentServer::answer(const httplib::Request& req, httplib::Response& res, std::string body, Reply reply) {
    BoundRanges(req, body.size());
    // A HEAD reply has no body to hold back: its answer itself waits.
    if (reply.mode == ReplyMode::Hold && req.method == "HEAD" && !gate_.waitRelease(gate_.arrive())) return;
    if (reply.mode == ReplyMode::NotFound || reply.mode == ReplyMode::ServerError) {
        res.status = reply.mode == ReplyMode::NotFound ? 404 : 500;
        return;
    }
    // The two error modes have already returned, so None is left for Normal alone.
    const BodyFault fault = reply.mode == ReplyMode::Hold      ? BodyFault::Hold
                            : reply.mode == ReplyMode::Drip    ? BodyFault::Drip
                            : reply.mode == ReplyMode::Cut     ? BodyFault::Cut
                            : reply.mode == ReplyMode::Corrupt ? BodyFault::Corrupt
                                                               : BodyFault::None;
    ServeBody(res, std::move(body), "application/octet-stream", fault, reply.sent, gate_);
}

void ContentServer::setConfig(const std::map<std::string, std::string>& values) {
    // Starting from an object makes an empty map come out as "{}" and not "null".
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    setConfigText(object.dump());
}

void ContentServer::setConfigText(std::string text) {
    std::lock_guard lock(mutex_);
    configText_ = std::move(text);
}

std::string ContentServer::configUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + ConfigPath; }

// The caller must hold mutex_. A file's own entry wins over "*", even when it is Normal, so one
// bundle can be exempted while the others are held; "*" does not touch the catalog, hash or
// configuration.
ContentServer::Reply ContentServer::replyFor(const std::string& file) const {
    if (const auto found = replies_.find(file); found != replies_.end()) return found->second;
    const bool isBundle = file.size() > 7 && file.compare(file.size() - 7, 7, ".bundle") == 0;
    if (const auto all = replies_.find("*"); isBundle && all != replies_.end()) return all->second;
    return {};
}

int ContentServer::start(const std::string& host, int port) {
    port_ = StartHttpServerThread(*server_, thread_, host, port);
    return port_;
}

bool ContentServer::serve(const std::string& host, int port, const std::function<void(int)>& bound) {
    return ServeHttp(*server_, host, port, [&](int chosen) {
        // Stored before the callback runs, so URLs built inside it carry the real port.
        port_ = chosen;
        if (bound) bound(chosen);
    });
}

void ContentServer::stop() {
    // The gate goes first: a handler still waiting there could otherwise keep the server from
    // finishing and the join from returning. After serve() there is no thread, hence the joinable
    // check.
    gate_.stop();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string ContentServer::urlBase() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Velmora"; }

std::string ContentServer::folder(bool test) const {
    return "/Velmora/" + platform_ + "/" + version_ + (test ? "_Test" : "");
}

void ContentServer::setReply(const std::string& file, ReplyMode mode, size_t sent) {
    std::lock_guard lock(mutex_);
    replies_[file] = Reply{mode, sent};
    // Closed under the same lock, so a request that picks up the new reply finds the gate already
    // shut.
    gate_.close();
}

void ContentServer::drip() { gate_.drip(); }

void ContentServer::release() { gate_.release(); }

std::vector<std::string> ContentServer::requests() const { return requests_.entries(); }

size_t ContentServer::countRequests(const std::string& fragment) const {
    // Entries are the method, a space and the path, so a fragment such as "HEAD /Velmora" can
    // select by method too.
    return requests_.count(
        [&fragment](const std::string& request) { return request.find(fragment) != std::string::npos; });
}

void ContentServer::clearRequests() { requests_.clear(); }

// Returns the built catalog even when setCatalogText has replaced the served text, which
// catalogText() returns.
platform::ContentCatalog ContentServer::catalog() const {
    std::lock_guard lock(mutex_);
    return catalog_;
}

std::string ContentServer::catalogText() const {
    std::lock_guard lock(mutex_);
    return catalogText_;
}

std::string ContentServer::catalogHash() const {
    std::lock_guard lock(mutex_);
    return catalogHash_;
}

}  // namespace velmora::tools
