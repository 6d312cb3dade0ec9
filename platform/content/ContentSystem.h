#pragma once
// The content system the game's downloadable content goes through: the catalog in force (the
// shipped content, overlaid by a catalog from the content server once one was fetched), the
// catalog check and update against the server, dependency downloads of asset keys into the
// bundle cache, download-size queries, the keys of its locators, the transform of load paths,
// and the clearing of its caches.
//
// Files, all under the data folder: "ContentCatalogs/" keeps the last catalog fetched and its
// hash, "BundleCache/" the bundles. A bundle enters the cache only whole and only when its
// SHA-256 digest matches the catalog's: it arrives under "BundleCache/incoming/", is checked,
// and is renamed into place; one that does not match is deleted and its download fails.
//
// Downloads run on the HTTP downloader's workers, at most MaxParallelFetches at a time; the
// system's own step in the frame loop's update checks what has arrived, so every handle changes
// on the main thread.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentOperation.h"
#include "platform/content/ContentStore.h"
#include "platform/net/HttpDownloader.h"
#include "platform/task/Task.h"

namespace platform {

class ContentStore;
class FrameLoop;

class ContentSystem {
public:
    static constexpr const char* CatalogFolderName = "ContentCatalogs";
    static constexpr const char* BundleFolderName = "BundleCache";
    static constexpr const char* IncomingFolderName = "incoming";
    // A phone's few connections serve four bundles at a time well; more only share them.
    static constexpr size_t MaxParallelFetches = 4;
    // A catalog hash is a short digest text; anything longer is not one.
    static constexpr size_t MaxHashBytes = 128;
    // Bounds of the catalog's fetches, well inside the boot's wait for the content.
    static constexpr long CatalogConnectSeconds = 5;
    static constexpr long CatalogStallSeconds = 3;

    // `remoteCatalogPath` is the catalog's load path without extension (its ".hash" and ".json"
    // are asked for); the shipped store's keys are the content on the device from the start.
    ContentSystem(FrameLoop& loop, std::filesystem::path dataFolder, const ContentStore& shipped,
                  std::string catalogName, std::string remoteCatalogPath);
    ~ContentSystem();
    ContentSystem(const ContentSystem&) = delete;
    ContentSystem& operator=(const ContentSystem&) = delete;

    // The transform every load path goes through before it is fetched; none leaves them as they are.
    void setInternalIdTransform(std::function<std::string(const std::string&)> transform);
    std::string transformInternalId(const std::string& id) const;

    // The catalogs whose remote hash differs from the one last fetched (the catalog's name, or
    // nothing). With no remote location nothing is asked. A failed request or a reply that is
    // no hash faults the task.
    Task<std::vector<std::string>> CheckForCatalogUpdates();
    // Fetches the named catalogs and puts them in force. A failed request or a catalog that is
    // refused faults the task and leaves the catalog in force as it was.
    Task<> UpdateCatalogs(std::vector<std::string> catalogs);

    // The bundles of every key the catalog knows, as one download (keys it does not know are
    // left out; when it knows none the download fails).
    std::shared_ptr<ContentDownload> DownloadDependenciesAsync(const std::vector<std::string>& keys);
    // The bundles of one key; an unknown key fails the download. With auto-release the handle
    // turns invalid by itself once the download has ended and its completion handlers have run.
    std::shared_ptr<ContentDownload> DownloadDependenciesAsync(const std::string& key);
    std::shared_ptr<ContentDownload> DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle);
    // The asset of a key as JSON, read now: from its bundle in the cache when the catalog in
    // force has one for it and it is there, else from the shipped content given. A key whose
    // bundle is not on the device yet and that the game does not ship, or that neither knows,
    // answers an error.
    ContentJson LoadAssetJson(const std::string& key, const ContentStore& shipped) const;
    // Bytes still to download for the key; answered at once. An unknown key fails the query.
    std::shared_ptr<ContentSizeQuery> GetDownloadSizeAsync(const std::string& key);

    // Whether a locator in force knows the key (the shipped content or the fetched catalog).
    bool hasKey(const std::string& key) const;
    // The keys of each locator in force: the shipped content's, then the fetched catalog's.
    std::vector<std::vector<std::string>> ResourceLocatorKeys() const;
    // The catalog fetched from the server (empty until one was).
    const ContentCatalog& remoteCatalog() const { return remote_; }

    // Deletes the folder of the fetched catalog and forgets that catalog, so the next check
    // fetches it again; false when the folder could not go.
    bool ClearCachedCatalog();
    // Deletes every cached bundle (not those still arriving); false when one could not go.
    bool ClearBundleCache();
    // Deletes the cached bundles of the keys; true when none is left behind.
    Task<bool> ClearDependencyCacheAsync(const std::vector<std::string>& keys);
    bool isBundleCached(const CatalogBundle& bundle) const;

    const std::filesystem::path& catalogFolder() const { return catalogFolder_; }
    const std::filesystem::path& bundleFolder() const { return bundleFolder_; }
    // Downloads not ended yet (tests, the progress views).
    size_t runningDownloads() const { return downloads_.size(); }
    // Whether anything still waits on the network: a download or a catalog request.
    bool busy() const { return !downloads_.empty() || !textFetches_.empty(); }

private:
    struct TextFetch;

    bool isRemote(const std::string& url) const;
    void loadCachedCatalog();
    std::shared_ptr<ContentDownload> startDownload(std::vector<const CatalogBundle*> bundles, std::string name);
    std::shared_ptr<BundleFetch> fetchFor(const CatalogBundle& bundle);
    Task<std::string> fetchText(const std::string& url, const std::string& file, size_t maxBytes);
    void update();
    void startQueuedFetches();
    void install(BundleFetch& fetch);

    std::string catalogName_;
    std::string remoteCatalogPath_;
    std::filesystem::path catalogFolder_;
    std::filesystem::path bundleFolder_;
    std::vector<std::string> shippedKeys_;
    ContentCatalog remote_;
    std::string cachedHash_;
    std::string remoteHash_;
    std::function<std::string(const std::string&)> transform_;
    std::unique_ptr<HttpDownloader> bundles_;
    std::unique_ptr<HttpDownloader> texts_;
    std::map<std::string, std::shared_ptr<BundleFetch>, std::less<>> fetches_;
    std::deque<std::shared_ptr<BundleFetch>> queued_;
    std::vector<std::shared_ptr<ContentDownload>> downloads_;
    // Auto-released handles that ended inside the call that made them: released next update.
    std::vector<std::shared_ptr<ContentDownload>> endedAutoReleases_;
    std::vector<std::shared_ptr<TextFetch>> textFetches_;
    mutable std::set<std::string> verified_;
    Connection step_;
};

}  // namespace platform
