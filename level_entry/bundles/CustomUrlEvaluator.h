#pragma once
// Where remote content comes from. The catalog writes the load paths of its remote bundles with
// the placeholder "CustomUrlEvaluator.RemotePath" in place of a server; at start-up this decides
// the remote path (server, platform folder, app version, and "_Test" for test users) and every
// load path of the content system is rewritten through it.
//
// The server is the setting "content.serverUrl"; with none set the remote path stays empty, load
// paths are left as they are, and the shipped content is the whole catalog. The platform folder
// is the setting "content.platform": "Android" (the default) or "IOS"; `GetUrl` refuses anything
// else as out of range, and the start-up reports it and keeps the remote path empty. A test user whose test catalog the
// server does not answer for falls back to the production path. The remote path is the process's, since the content
// system calls the transform as a plain function.
#include <memory>
#include <string>

#include "platform/task/Task.h"

namespace platform {
class ContentSystem;
namespace net {
class HttpClient;
}  // namespace net
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::systems::bundles {

class CustomUrlEvaluator {
public:
    static constexpr const char* CatalogName = "catalog_velmora";
    static constexpr const char* Placeholder = "CustomUrlEvaluator.RemotePath";
    static constexpr const char* ServerSetting = "content.serverUrl";
    static constexpr const char* PlatformSetting = "content.platform";
    // How long the test catalog may take to answer before the production path is used.
    static constexpr int DefaultHeadTimeoutSeconds = 3;

    CustomUrlEvaluator(std::shared_ptr<const data::CoreDataModel> coreDataModel, platform::net::HttpClient& http,
                       int headTimeoutSeconds = DefaultHeadTimeoutSeconds);

    // The server's address followed by "/Velmora"; empty when no server is set.
    static std::string UrlBase();
    static const std::string& RemotePath();
    static bool IsRemotePathAvailable();
    bool IsTestUserOrEditor() const;

    // Computes the path and starts the check of the test content without waiting for it.
    void RefreshRemotePath();
    std::string GetUrl() const;
    static std::string GetUrl(bool isTestUser);
    // UrlBase + "/" + platform + "/" + version (+ "_Test"); an unknown platform is out of range.
    static std::string GetUrl(bool isTestUser, const std::string& platform);
    // The check itself: a test user keeps the test path only when its catalog hash answers.
    platform::Task<> UseProductionIfTestIsNotAvailable();

    static void SetRemotePath(std::string remotePath);
    // Installs TransformInternalId as the content system's transform of load paths.
    static void SetInternalTransform(platform::ContentSystem& content);
    // A load path rewritten when a remote path is set; unchanged otherwise.
    static std::string TransformInternalId(const std::string& internalId);
    // The rewriting without the check for an empty remote path.
    static std::string TransformText(const std::string& internalId);
    static std::string TransformRemotePath(const std::string& internalId);
    static std::string FixRemotePathSlashes(const std::string& path);
    // Forgets the process's path (tests).
    static void Reset();

    int HeadTimeoutSeconds;

private:
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    platform::net::HttpClient& http_;
    platform::Task<> check_;
};

}  // namespace ombrix::systems::bundles
