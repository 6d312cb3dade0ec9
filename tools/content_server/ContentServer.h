#pragma once
// The content server of the project: from a folder of assets (every JSON file, its key the file
// name without extension) it builds one bundle per key and the catalog that names them, and
// serves both under "/Velmora/<platform>/<version>/" (and "<version>_Test/" when the test
// variant is on): "catalog_velmora.json", "catalog_velmora.hash" and the bundles.
//
// For tests every reply of a file can be made to misbehave: held part way until released,
// dripped one byte per drip(), cut part way, corrupted (same size, one byte changed) or
// answered 404; stop() ends every reply at once, held ones included. The newest requests are
// logged by their path, so a test can count what was asked.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/content/ContentCatalog.h"
#include "tools/loopback/ReplyFaults.h"
#include "tools/loopback/RequestLog.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace velmora::tools {

enum class ReplyMode { Normal, Hold, Drip, Cut, Corrupt, NotFound, ServerError };

class ContentServer {
public:
    static constexpr const char* CatalogName = "catalog_velmora";
    static constexpr const char* PlaceholderPrefix = "CustomUrlEvaluator.RemotePath\\";
    // The remote configuration's route, and its name for setReply.
    static constexpr const char* ConfigPath = "/Velmora/remote_config.json";
    static constexpr const char* ConfigFile = "remote_config.json";

    ContentServer(std::string platform, std::string version);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Adds every JSON file below the folder as an asset; false when the folder cannot be read.
    bool addAssetFolder(const std::filesystem::path& folder);
    // Adds or replaces one asset; the catalog and its hash change with it.
    void setAsset(const std::string& key, std::string body);
    // Serves this text as the catalog (and its digest as the hash) instead of the built one.
    void setCatalogText(std::string text);
    void setTestVariant(bool served);
    // The remote configuration served at ConfigPath: an object from key to value text ("{}" at
    // first). The text form serves any body, for tests of bad replies.
    void setConfig(const std::map<std::string, std::string>& values);
    void setConfigText(std::string text);
    std::string configUrl() const;

    // Binds 127.0.0.1 (or the host) on the port (0: a free one) and serves on a thread of its
    // own; returns the port, 0 when it cannot bind.
    int start(const std::string& host = "127.0.0.1", int port = 0);
    // Serves on the calling thread until stop() (the program); `bound` hears the port (0: a free
    // one) once it is bound.
    bool serve(const std::string& host, int port, const std::function<void(int)>& bound = {});
    // Ends every reply, held ones included, and stops listening.
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/Velmora", the base a client's remote path starts with.
    std::string urlBase() const;
    // "/Velmora/<platform>/<version>" or "..._Test".
    std::string folder(bool test) const;

    // How the file's replies behave from now on ("*" for every bundle); `sent` bytes go out
    // before a hold, a drip or a cut.
    void setReply(const std::string& file, ReplyMode mode, size_t sent = 0);
    void drip();
    void release();

    // The paths of every request so far, in order ("HEAD /Velmora/...").
    std::vector<std::string> requests() const;
    size_t countRequests(const std::string& fragment) const;
    void clearRequests();

    // The catalog as built (its bundles, sizes, digests); a copy.
    platform::ContentCatalog catalog() const;
    std::string catalogText() const;
    std::string catalogHash() const;

private:
    struct Reply {
        ReplyMode mode = ReplyMode::Normal;
        size_t sent = 0;
    };
    void route();
    void answer(const httplib::Request& req, httplib::Response& res, std::string body, Reply reply);
    void rebuild();
    Reply replyFor(const std::string& file) const;
    static std::string bundleNameFor(const std::string& key, const std::string& hash);

    std::string platform_;
    std::string version_;
    bool testVariant_ = false;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    // Open from a release until the next setReply: a misbehaviour set anew is not let go by a
    // release meant for an earlier one.
    ReplyGate gate_{true};
    std::map<std::string, std::string> assets_;
    std::map<std::string, std::string> bundles_;  // bundle name -> body
    platform::ContentCatalog catalog_;
    std::string catalogText_;
    std::string catalogHash_;
    std::string configText_ = "{}";
    bool catalogOverridden_ = false;
    std::map<std::string, Reply> replies_;
    RequestLog<std::string> requests_;
};

}  // namespace velmora::tools
