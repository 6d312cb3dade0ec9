/*
 * Decides the remote content path and rewrites load paths with it. RefreshRemotePath builds the
 * path through GetUrl, stores it in one process-wide record and starts the check that may swap the
 * test path for the production one. The content system later calls TransformInternalId, which
 * reads that record on each call, replaces the placeholder and then repairs the slashes. The
 * transform can therefore be installed before the path is known.
 */
#include "level_entry/bundles/CustomUrlEvaluator.h"

#include <regex>
#include <stdexcept>

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/utility/AppStateListeners.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/content/ContentSystem.h"
#include "platform/net/HttpClient.h"

namespace ombrix::systems::bundles {

namespace {

// `available` says that the path is decided, not that a server answers: it is also true with an
// empty path, when the game plays from shipped content.
struct RemoteState {
    std::string remotePath;
    bool available = false;
};

// Created on first use and shared by every evaluator, so a new evaluator's refresh replaces the
// path for the whole process.
RemoteState& state() {
    static RemoteState remote;
    return remote;
}

// Group 1 is the placeholder with its dot taken literally, group 2 the rest of the id. The rest
// needs at least one character, so an id that is the placeholder alone does not match and stays as
// it is.
const std::regex& remotePathRegex() {
    static const std::regex pattern("(CustomUrlEvaluator\\.RemotePath)(.+)");
    return pattern;
}

std::string configuredPlatform() { return platform::Settings::getOr(CustomUrlEvaluator::PlatformSetting, "Android"); }

}  // namespace

CustomUrlEvaluator::CustomUrlEvaluator(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                       platform::net::HttpClient& http, int headTimeoutSeconds)
    : HeadTimeoutSeconds(headTimeoutSeconds), _coreDataModel(std::move(coreDataModel)), http_(http) {
    RefreshRemotePath();
}

std::string CustomUrlEvaluator::UrlBase() {
    // Trailing slashes go so that the joined path has single ones: "host//" gives "host/Velmora".
    // A setting of nothing but slashes counts as no server.
    std::string server = platform::Settings::getOr(ServerSetting, "");
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server.empty() ? std::string() : server + "/Velmora";
}

const std::string& CustomUrlEvaluator::RemotePath() { return state().remotePath; }
bool CustomUrlEvaluator::IsRemotePathAvailable() { return state().available; }

// Without a data model the user counts as an ordinary one and gets the production path.
bool CustomUrlEvaluator::IsTestUserOrEditor() const { return _coreDataModel && _coreDataModel->isTestUser(); }

void CustomUrlEvaluator::RefreshRemotePath() {
    // No server: nothing is remote, so there is no path to decide.
    if (UrlBase().empty()) {
        state().available = true;
        return;
    }
    // A platform the content has no folder for is bad configuration, not a reason to stop the
    // game: it is reported once and the game plays from the content it ships.
    std::string path;
    // GetUrl runs before the shared record is touched, so a refused platform cannot leave it half
    // updated.
    try {
        path = GetUrl();
    } catch (const std::out_of_range& refused) {
        platform::Log::error(std::string("CustomUrlEvaluator | the setting ") + PlatformSetting + " is '" +
                             configuredPlatform() +
                             "', which the content has no folder for (\"Android\" or \"IOS\"): " +
                             "the game plays from the shipped content");
        state().remotePath.clear();
        state().available = true;
        return;
    }
    // Stays false until the check has settled on the test or the production path. The path must be
    // stored before the check starts, because the check builds its request from it.
    state().available = false;
    state().remotePath = std::move(path);
    check_ = UseProductionIfTestIsNotAvailable();
    utilities::common::extensions::async::TaskExtensions::FireAndForget(check_);
}

std::string CustomUrlEvaluator::GetUrl() const { return GetUrl(IsTestUserOrEditor()); }

std::string CustomUrlEvaluator::GetUrl(bool isTestUser) { return GetUrl(isTestUser, configuredPlatform()); }

// The names are compared exactly, so "android" is refused. With the server "host", "IOS" and
// version 1.2.0, a test user gets "host/Velmora/IOS/1.2.0_Test".
std::string CustomUrlEvaluator::GetUrl(bool isTestUser, const std::string& platform) {
    if (platform != "Android" && platform != "IOS")
        throw std::out_of_range("platform: the content has no folder for the platform '" + platform + "'");
    return UrlBase() + "/" + platform + "/" + utility::VersionHelper::CurrentVersion() + (isTestUser ? "_Test" : "");
}

platform::Task<> CustomUrlEvaluator::UseProductionIfTestIsNotAvailable() {
    // Ordinary users need no request: their path is already the production one.
    if (!IsTestUserOrEditor()) {
        state().available = true;
        platform::Log::info("Remote path set: " + state().remotePath);
        co_return;
    }
    platform::TaskCompletionSource<bool> answered;
    platform::net::HttpHeadRequest request;
    request.url = state().remotePath + "/" + CatalogName + ".hash";
    request.timeoutSeconds = HeadTimeoutSeconds;
    // The callback holds its own copy of the completion source and does not refer to this
    // coroutine's local. Only a 2xx status counts as an answer: 200 keeps the test path, 404 leads
    // to production.
    http_.head(request, [answered](const platform::net::HttpResult& result) mutable {
        answered.trySetResult(result.status >= 200 && result.status < 300);
    });
    const bool available = co_await answered.task();
    if (!available) {
        platform::Log::info("Test bundle isn't available, use production bundle instead.");
        // After the wait only static functions and the shared record are used, no members of the
        // evaluator.
        state().remotePath = GetUrl(false);
    }
    state().available = true;
    platform::Log::info("Remote path set: " + state().remotePath);
}

// Replaces the path alone; the availability flag keeps its value.
void CustomUrlEvaluator::SetRemotePath(std::string remotePath) { state().remotePath = std::move(remotePath); }

void CustomUrlEvaluator::SetInternalTransform(platform::ContentSystem& content) {
    content.setInternalIdTransform(&CustomUrlEvaluator::TransformInternalId);
    platform::Log::info("Updated InternalIdTransformFunc.");
}

std::string CustomUrlEvaluator::TransformInternalId(const std::string& internalId) {
    // With an empty path the placeholder would be replaced by nothing, leaving an id that starts
    // in the middle of a path.
    if (state().remotePath.empty()) return internalId;
    return TransformText(internalId);
}

// The order matters: the slash repair recognises a path by its server base, which an id has only
// after the placeholder is replaced.
std::string CustomUrlEvaluator::TransformText(const std::string& internalId) {
    return FixRemotePathSlashes(TransformRemotePath(internalId));
}

std::string CustomUrlEvaluator::TransformRemotePath(const std::string& internalId) {
    if (internalId.rfind(Placeholder, 0) != 0) return internalId;
    // The path is text, not a format: a "$" in it stays a "$".
    std::string format;
    // In a replacement format "$$" stands for one "$". Undoubled, a "$1" in the path would insert
    // the placeholder again.
    for (char c : state().remotePath) format += c == '$' ? std::string("$$") : std::string(1, c);
    // Only group 2 is put back, so with the path "host/Velmora/IOS/2.0" the id
    // "CustomUrlEvaluator.RemotePath\a.bundle" becomes "host/Velmora/IOS/2.0\a.bundle"; the slash
    // repair then turns the backslash.
    return std::regex_replace(internalId, remotePathRegex(), format + "$2", std::regex_constants::format_first_only);
}

// Paths outside the server base, such as local files, keep their backslashes.
std::string CustomUrlEvaluator::FixRemotePathSlashes(const std::string& path) {
    const std::string base = UrlBase();
    if (base.empty() || path.rfind(base, 0) != 0) return path;
    std::string fixed = path;
    for (char& c : fixed)
        if (c == '\\') c = '/';
    return fixed;
}

// A transform already installed stays installed and returns ids unchanged while the path is empty.
void CustomUrlEvaluator::Reset() { state() = RemoteState{}; }

}  // namespace ombrix::systems::bundles
