/*
 * Keeps a catalog and its bundles from a server on disk and answers asset keys from them, falling
 * back to the shipped content. Requests start or queue HTTP downloads, and a step in the frame
 * loop collects what has arrived, checks and installs it, refills the free slots and then
 * completes the handles callers wait on. Downloads that need the same bundle share one fetch,
 * found by bundle name. A catalog update relies on the check that precedes it, because the check
 * supplies the hash stored beside the new catalog.
 */
#include "platform/content/ContentSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/crypto/Sha256.h"
#include "platform/files/TextFile.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

namespace fs = std::filesystem;

// One bundle on its way into the cache.
struct BundleFetch {
    // A copy, so a fetch under way keeps its size and hash when another catalog comes into force.
    CatalogBundle bundle;
    std::shared_ptr<DownloadOperation> operation;  // none while queued
    // Set once the result has been dealt with, which is later than the operation being done: bytes
    // that have arrived still have to pass the check in install. The ok flag and the error count
    // from then on.
    bool ended = false;
    bool ok = false;
    std::string error;

    // Clamped so that the parts of a download cannot add up to more than its total: a bundle of
    // 100 bytes that reports 120 counts as 100. One that failed falls back to 0.
    int64_t received() const {
        if (ended) return ok ? bundle.size : 0;
        if (!operation) return 0;
        return std::clamp<int64_t>(operation->bytesReceived(), 0, bundle.size);
    }
};

// Ties a text request to the task its caller awaits; update completes that task when the operation
// is done. maxBytes is kept to bound the later read of the file as well.
struct ContentSystem::TextFetch {
    std::shared_ptr<DownloadOperation> operation;
    size_t maxBytes = 0;
    TaskCompletionSource<std::string> done;
};

namespace {

constexpr const char* LogPrefix = "ContentSystem | ";

// Lets a hash that ends in a line break equal the same hash without one. Text of nothing but
// blanks becomes empty.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Takes 1 to 128 ASCII letters and digits, so an HTML page sent in place of the hash is refused
// for its angle brackets.
bool isHashText(const std::string& hash) {
    return !hash.empty() && hash.size() <= ContentSystem::MaxHashBytes &&
           std::all_of(hash.begin(), hash.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

}  // namespace

ContentDownloadStatus ContentDownload::GetDownloadStatus() const {
    ContentDownloadStatus status;
    // Covers the bundles that were missing when the download began; those already cached are in
    // neither number.
    status.TotalBytes = total_;
    for (const auto& part : parts_) status.DownloadedBytes += part->received();
    status.IsDone = done_;
    return status;
}

// The two folders are declared before the downloaders in the class and so exist when the
// downloaders are built from them. The shipped keys are copied here, so a root added to the store
// afterwards does not change them.
ContentSystem::ContentSystem(FrameLoop& loop, fs::path dataFolder, const ContentStore& shipped, std::string catalogName,
                             std::string remoteCatalogPath)
    : catalogName_(std::move(catalogName)),
      remoteCatalogPath_(std::move(remoteCatalogPath)),
      catalogFolder_(dataFolder / CatalogFolderName),
      bundleFolder_(dataFolder / BundleFolderName),
      shippedKeys_(shipped.keys()),
      bundles_(std::make_unique<HttpDownloader>(bundleFolder_, loop.queue())),
      texts_(std::make_unique<HttpDownloader>(catalogFolder_, loop.queue())) {
    // The catalog's texts are small and the boot waits for them: a server that accepts and then
    // says nothing is given up on as soon as one that refuses, and the shipped or cached content
    // plays.
    texts_->setTimeouts(CatalogConnectSeconds, CatalogStallSeconds);
    loadCachedCatalog();
    // Registered last, when the members that update works on are in place.
    step_ = loop.insertStep(LoopPhase::Update, [this] { update(); });
}

ContentSystem::~ContentSystem() {
    // The step captures this object, so it is disconnected before anything it uses is torn down.
    step_.disconnect();
    // The workers stop (their partial files removed) before the fetches they write to go.
    bundles_.reset();
    texts_.reset();
}

void ContentSystem::loadCachedCatalog() {
    const fs::path json = catalogFolder_ / (catalogName_ + ".json");
    std::error_code missing;
    if (!fs::exists(json, missing)) return;
    const auto text = files::readTextFile(json, ContentCatalog::MaxCatalogBytes);
    auto parsed = text.text ? ContentCatalog::parse(*text.text) : CatalogParse{std::nullopt, text.error};
    if (!parsed.catalog) {
        // Without its catalog the cached hash would wrongly say the catalog is up to date.
        Log::error(std::string(LogPrefix) + "the cached catalog " + json.string() + " is not used: " + parsed.error);
        return;
    }
    remote_ = std::move(*parsed.catalog);
    const auto hash = files::readTextFile(catalogFolder_ / (catalogName_ + ".hash"), MaxHashBytes);
    // With no readable hash file cachedHash_ stays empty. No hash accepted from the server is
    // empty, so the next check then reports an update.
    if (hash.text) cachedHash_ = trimmed(*hash.text);
}

void ContentSystem::setInternalIdTransform(std::function<std::string(const std::string&)> transform) {
    transform_ = std::move(transform);
}

std::string ContentSystem::transformInternalId(const std::string& id) const { return transform_ ? transform_(id) : id; }

// The comparison is case-sensitive and looks at the start of the text alone. Callers pass the
// transformed path, since the transform may be what turns a load path into a URL.
bool ContentSystem::isRemote(const std::string& url) const {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

Task<std::string> ContentSystem::fetchText(const std::string& url, const std::string& file, size_t maxBytes) {
    auto fetch = std::make_shared<TextFetch>();
    fetch->maxBytes = maxBytes;
    // The hash and the catalog share this downloader but have different limits, so the limit is
    // set right before each download.
    texts_->setMaxBytes(static_cast<int64_t>(maxBytes));
    // Arrives in the incoming folder, apart from the stored catalog, which stays as it is until
    // UpdateCatalogs has parsed the new text.
    fetch->operation = texts_->download(url, std::string(IncomingFolderName) + "/" + file);
    textFetches_.push_back(fetch);
    // The task is taken before update runs, because update may complete this fetch and drop it
    // from the list at once if its operation is already done.
    auto task = fetch->done.task();
    update();
    return task;
}

Task<std::vector<std::string>> ContentSystem::CheckForCatalogUpdates() {
    const std::string url = transformInternalId(remoteCatalogPath_ + ".hash");
    if (!isRemote(url)) co_return std::vector<std::string>{};
    const std::string hash = trimmed(co_await fetchText(url, catalogName_ + ".hash", MaxHashBytes));
    if (!isHashText(hash)) throw std::runtime_error("the catalog hash from the server is not a hash");
    if (hash == cachedHash_) co_return std::vector<std::string>{};
    // Only noted here. It becomes cachedHash_ when UpdateCatalogs has the matching catalog, so a
    // check without an update reports the same difference again.
    remoteHash_ = hash;
    co_return std::vector<std::string>{catalogName_};
}

Task<> ContentSystem::UpdateCatalogs(std::vector<std::string> catalogs) {
    // This system has one catalog, so a list without its name, an empty one included, ends the
    // task with nothing changed.
    if (std::find(catalogs.begin(), catalogs.end(), catalogName_) == catalogs.end()) co_return;
    const std::string url = transformInternalId(remoteCatalogPath_ + ".json");
    if (!isRemote(url)) throw std::runtime_error("the catalog has no remote location: " + url);
    const std::string text = co_await fetchText(url, catalogName_ + ".json", ContentCatalog::MaxCatalogBytes);
    // Parsed before anything is written or replaced, so a refused catalog touches neither the disk
    // nor the one in force.
    auto parsed = ContentCatalog::parse(text);
    if (!parsed.catalog) throw std::runtime_error("the content catalog from the server was refused: " + parsed.error);
    // The catalog before its hash: a crash between the two leaves the old hash, so the next
    // start fetches the catalog again rather than trusting one it never stored.
    const fs::path folder = catalogFolder_;
    // A failed write is logged and does not fault the task: the new catalog still serves this run.
    // The hash is written only if the catalog was, so the stored hash does not get ahead of the
    // stored catalog.
    if (auto error = files::writeTextFileAtomically(folder / (catalogName_ + ".json"), text); !error.empty())
        Log::error(std::string(LogPrefix) + "the catalog could not be kept: " + error);
    else if (auto hashError = files::writeTextFileAtomically(folder / (catalogName_ + ".hash"), remoteHash_);
             !hashError.empty())
        Log::error(std::string(LogPrefix) + "the catalog's hash could not be kept: " + hashError);
    // Replaces the catalog that bundlesOf and bundle point into, so pointers obtained from them
    // must not be kept past this assignment.
    remote_ = std::move(*parsed.catalog);
    cachedHash_ = remoteHash_;
}

bool ContentSystem::hasKey(const std::string& key) const {
    return remote_.hasKey(key) || std::binary_search(shippedKeys_.begin(), shippedKeys_.end(), key);
}

std::vector<std::vector<std::string>> ContentSystem::ResourceLocatorKeys() const {
    std::vector<std::vector<std::string>> locators;
    // An empty source gets no entry, so the result holds from none to two lists and a position in
    // it does not tell which source it came from.
    if (!shippedKeys_.empty()) locators.push_back(shippedKeys_);
    if (remote_.keys().size() > 0) locators.push_back(remote_.keys());
    return locators;
}

// Compares the size first, which is cheap, and computes the digest once per bundle name and hash.
// The first call for a bundle therefore reads the whole file. The size is compared on each call,
// so a file that was deleted or cut short is noticed even after it was verified.
bool ContentSystem::isBundleCached(const CatalogBundle& bundle) const {
    const fs::path path = bundleFolder_ / bundle.name;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || static_cast<int64_t>(size) != bundle.size) return false;
    // The hash is part of the stamp, so when a new catalog lists the same name with another hash,
    // the earlier check does not count for it.
    const std::string stamp = bundle.name + "/" + bundle.hash;
    if (verified_.count(stamp) != 0) return true;
    const auto text = files::readTextFile(path, static_cast<size_t>(bundle.size));
    if (!text.text || crypto::sha256Hex(*text.text) != bundle.hash) return false;
    verified_.insert(stamp);
    return true;
}

std::shared_ptr<ContentDownload> ContentSystem::DownloadDependenciesAsync(const std::vector<std::string>& keys) {
    std::vector<const CatalogBundle*> bundles;
    bool anyKnown = false;
    for (const auto& key : keys) {
        const auto* names = remote_.bundlesOf(key);
        if (!names) {
            // A shipped key makes the request valid but adds no bundle. If the keys are all of
            // this kind, the download succeeds at once with nothing to fetch.
            anyKnown = anyKnown || std::binary_search(shippedKeys_.begin(), shippedKeys_.end(), key);
            continue;
        }
        anyKnown = true;
        for (const auto& name : *names) {
            const CatalogBundle* bundle = remote_.bundle(name);
            // A bundle shared by several keys is taken once, or it would count twice in the total:
            // keys needing {a, b} and {b, c} give a, b, c.
            if (std::find(bundles.begin(), bundles.end(), bundle) == bundles.end()) bundles.push_back(bundle);
        }
    }
    const std::string name = "DownloadDependencies(" + std::to_string(keys.size()) + " keys)";
    // An empty key list ends here too. The failure is reported through a finished handle, so
    // callers handle it like any other failed download.
    if (!anyKnown) {
        auto failed = std::make_shared<ContentDownload>();
        failed->debugName_ = name;
        failed->finish(DownloadStatus::Failed,
                       "InvalidKeyException: no location for any of the " + std::to_string(keys.size()) + " keys");
        return failed;
    }
    return startDownload(std::move(bundles), name);
}

std::shared_ptr<ContentDownload> ContentSystem::DownloadDependenciesAsync(const std::string& key,
                                                                          bool autoReleaseHandle) {
    // The flag is set after the download was started. That is early enough for one still running,
    // because update reads the flag when it finishes the download.
    auto download = DownloadDependenciesAsync(key);
    download->autoRelease_ = autoReleaseHandle;
    // One that ended inside the call is released on the next update, so that its caller can
    // still subscribe to it and read it first.
    if (autoReleaseHandle && download->isDone()) endedAutoReleases_.push_back(download);
    return download;
}

ContentJson ContentSystem::LoadAssetJson(const std::string& key, const ContentStore& shipped) const {
    const auto* names = remote_.bundlesOf(key);
    // Besides unknown keys, this sends a key the catalog lists without bundles to the shipped
    // content.
    if (!names || names->empty()) return shipped.loadJson(key);
    const CatalogBundle* bundle = remote_.bundle(names->front());
    if (!bundle || !isBundleCached(*bundle)) {
        // A key the game ships as well is read from there until its newer bundle has come.
        if (shipped.locate(key)) return shipped.loadJson(key);
        return {Json(), "the bundle of " + key + " is not on the device"};
    }
    // The bundle file is itself the JSON text, and the key's first bundle is the one read.
    // isBundleCached has already matched its size and digest to the catalog.
    const auto text = files::readTextFile(bundleFolder_ / bundle->name, MaxJsonTextBytes);
    if (!text.text) return {Json(), "the bundle of " + key + " cannot be read: " + text.error};
    auto parsed = parseJsonText(*text.text);
    if (!parsed.ok()) return {Json(), "the bundle of " + key + " " + parsed.error};
    return {std::move(parsed.json), {}};
}

std::shared_ptr<ContentDownload> ContentSystem::DownloadDependenciesAsync(const std::string& key) {
    // Checked here so that the error names the key; the list overload would report just how many
    // keys there were.
    if (!hasKey(key)) {
        auto failed = std::make_shared<ContentDownload>();
        failed->debugName_ = "DownloadDependencies(" + key + ")";
        failed->finish(DownloadStatus::Failed, "InvalidKeyException: no location for the key '" + key + "'");
        return failed;
    }
    return DownloadDependenciesAsync(std::vector<std::string>{key});
}

std::shared_ptr<ContentDownload> ContentSystem::startDownload(std::vector<const CatalogBundle*> bundles,
                                                              std::string name) {
    auto download = std::make_shared<ContentDownload>();
    download->debugName_ = std::move(name);
    for (const CatalogBundle* bundle : bundles) {
        // Cached bundles are left out of both the parts and the total, so progress starts from
        // what is really missing.
        if (isBundleCached(*bundle)) continue;
        download->parts_.push_back(fetchFor(*bundle));
        download->total_ += bundle->size;
    }
    // Finished before it is returned and not entered in downloads_, so update does not finish it
    // again.
    if (download->parts_.empty()) {
        download->finish(DownloadStatus::Succeeded);
        return download;
    }
    downloads_.push_back(download);
    // A fetch refused here for its location is merely marked as ended. The download itself fails
    // in a later update, after the caller has received the handle.
    startQueuedFetches();
    return download;
}

std::shared_ptr<BundleFetch> ContentSystem::fetchFor(const CatalogBundle& bundle) {
    // A bundle already queued or arriving is joined rather than fetched twice, and both downloads
    // then show its progress.
    if (const auto running = fetches_.find(bundle.name); running != fetches_.end()) return running->second;
    auto fetch = std::make_shared<BundleFetch>();
    fetch->bundle = bundle;
    fetches_.emplace(bundle.name, fetch);
    queued_.push_back(fetch);
    return fetch;
}

void ContentSystem::startQueuedFetches() {
    size_t running = 0;
    // Queued fetches have no operation yet and ended ones hold no slot, so neither is counted.
    // With six new bundles four start and two wait until update finds a slot free.
    for (const auto& [name, fetch] : fetches_) running += fetch->operation && !fetch->ended ? 1 : 0;
    while (running < MaxParallelFetches && !queued_.empty()) {
        auto fetch = queued_.front();
        queued_.pop_front();
        const std::string url = transformInternalId(fetch->bundle.loadPath);
        if (!isRemote(url)) {
            fetch->ended = true;
            fetch->error = "the bundle " + fetch->bundle.name + " has no remote location: " + url;
            Log::error(LogPrefix + fetch->error);
            // Goes on without counting it as running, so a bundle that has no URL does not cost
            // the next one its slot.
            continue;
        }
        // The catalog says how large the bundle is: a longer body is refused as it arrives.
        bundles_->setMaxBytes(fetch->bundle.size);
        // Placed below the bundle folder itself, so that install can move the file to its final
        // name with a rename.
        fetch->operation = bundles_->download(url, std::string(IncomingFolderName) + "/" + fetch->bundle.name);
        ++running;
    }
}

void ContentSystem::install(BundleFetch& fetch) {
    // Set before the checks, so each early return below leaves a fetch that update can erase and
    // whose download can end.
    fetch.ended = true;
    const fs::path arrived = fetch.operation->path();
    std::error_code ignored;
    if (fetch.operation->status() != DownloadStatus::Succeeded) {
        fetch.error = "the bundle " + fetch.bundle.name + " could not be downloaded: " + fetch.operation->error();
        return;
    }
    const auto text = files::readTextFile(arrived, static_cast<size_t>(fetch.bundle.size));
    // Size and digest are checked before the rename, so a file that does not match does not reach
    // its final name.
    if (!text.text || static_cast<int64_t>(text.text->size()) != fetch.bundle.size ||
        crypto::sha256Hex(*text.text) != fetch.bundle.hash) {
        fs::remove(arrived, ignored);
        fetch.error = "the bundle " + fetch.bundle.name + " does not match its hash and was deleted";
        Log::error(LogPrefix + fetch.error);
        return;
    }
    std::error_code renameError;
    fs::rename(arrived, bundleFolder_ / fetch.bundle.name, renameError);
    if (renameError) {
        fs::remove(arrived, ignored);
        fetch.error =
            "the bundle " + fetch.bundle.name + " could not be moved into the cache: " + renameError.message();
        Log::error(LogPrefix + fetch.error);
        return;
    }
    // The digest was just computed, so isBundleCached need not read the file again for it.
    verified_.insert(fetch.bundle.name + "/" + fetch.bundle.hash);
    fetch.ok = true;
}

void ContentSystem::update() {
    // Asked every frame, and nearly every frame nothing is under way: with no fetch, download or
    // release waiting, the step below would walk empty lists only.
    if (textFetches_.empty() && fetches_.empty() && queued_.empty() && downloads_.empty() && endedAutoReleases_.empty())
        return;
    for (auto it = textFetches_.begin(); it != textFetches_.end();) {
        // A copy of the pointer, because the list's reference is erased before the task is
        // completed.
        auto fetch = *it;
        if (!fetch->operation->isDone()) {
            ++it;
            continue;
        }
        it = textFetches_.erase(it);
        std::error_code ignored;
        if (fetch->operation->status() != DownloadStatus::Succeeded) {
            fetch->done.trySetError(std::make_exception_ptr(std::runtime_error(fetch->operation->error())));
            continue;
        }
        auto text = files::readTextFile(fetch->operation->path(), fetch->maxBytes);
        // The incoming file has served its purpose once read, and goes whether or not the read
        // succeeded.
        fs::remove(fetch->operation->path(), ignored);
        if (!text.text)
            fetch->done.trySetError(std::make_exception_ptr(std::runtime_error(text.error)));
        else
            fetch->done.trySetResult(std::move(*text.text));
    }
    for (auto it = fetches_.begin(); it != fetches_.end();) {
        BundleFetch& fetch = *it->second;
        if (!fetch.ended && fetch.operation && fetch.operation->isDone()) install(fetch);
        // Downloads keep their own references in parts_, so the result outlives this entry. With
        // the entry gone, a later request for a bundle that failed starts a new fetch.
        it = fetch.ended ? fetches_.erase(it) : std::next(it);
    }
    // Fills the slots just freed. It runs before the downloads are looked at, so one whose last
    // bundle is refused for its location ends in this same update.
    startQueuedFetches();
    // Ended downloads leave the list before they are told: a completion handler may start
    // another download.
    std::vector<std::shared_ptr<ContentDownload>> finished;
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        const auto& parts = (*it)->parts_;
        // One failed part does not end a download early; it waits until the others have ended as
        // well.
        if (std::all_of(parts.begin(), parts.end(), [](const auto& part) { return part->ended; })) {
            finished.push_back(*it);
            it = downloads_.erase(it);
        } else {
            ++it;
        }
    }
    // Moved out first, so that a handle added while these are released waits for the next update
    // and does not disturb the loop.
    auto ended = std::move(endedAutoReleases_);
    endedAutoReleases_.clear();
    for (const auto& download : ended) download->release();
    for (const auto& download : finished) {
        // The error reported is that of the first failed part in the order the bundles were
        // requested, not of the one that failed first in time.
        const auto failed =
            std::find_if(download->parts_.begin(), download->parts_.end(), [](const auto& part) { return !part->ok; });
        if (failed == download->parts_.end())
            download->finish(DownloadStatus::Succeeded);
        else
            download->finish(DownloadStatus::Failed, (*failed)->error);
        if (download->autoRelease_) download->release();
    }
}

std::shared_ptr<ContentSizeQuery> ContentSystem::GetDownloadSizeAsync(const std::string& key) {
    auto query = std::make_shared<ContentSizeQuery>();
    query->debugName_ = "GetDownloadSize(" + key + ")";
    if (const auto* names = remote_.bundlesOf(key)) {
        for (const auto& name : *names) {
            const CatalogBundle* bundle = remote_.bundle(name);
            // A bundle still arriving counts with its full size, since it is not in the cache
            // until install has renamed it.
            if (!isBundleCached(*bundle)) query->size_ += bundle->size;
        }
        query->finish(DownloadStatus::Succeeded);
    } else if (std::binary_search(shippedKeys_.begin(), shippedKeys_.end(), key)) {
        query->finish(DownloadStatus::Succeeded);
    } else {
        query->finish(DownloadStatus::Failed, "InvalidKeyException: no location for the key '" + key + "'");
    }
    return query;
}

bool ContentSystem::ClearCachedCatalog() {
    remote_ = ContentCatalog{};
    // An empty hash differs from whatever hash the server can validly send, so the next check
    // reports the catalog again. The bundles stay in their own folder.
    cachedHash_.clear();
    std::error_code error;
    // A folder that does not exist is no error for remove_all, so clearing twice also answers
    // true.
    fs::remove_all(catalogFolder_, error);
    return !error;
}

bool ContentSystem::ClearBundleCache() {
    // Forgotten before deleting, so a bundle that could not be removed has its digest computed
    // again before it counts as cached.
    verified_.clear();
    std::error_code error;
    if (!fs::exists(bundleFolder_, error)) return true;
    bool cleared = true;
    for (const auto& entry : fs::directory_iterator(bundleFolder_, error)) {
        // The downloader's workers may be writing in this folder.
        if (entry.path().filename() == IncomingFolderName) continue;
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        // A failure is remembered but does not stop the loop, so the remaining bundles are still
        // deleted.
        cleared = cleared && !removeError;
    }
    return cleared && !error;
}

Task<bool> ContentSystem::ClearDependencyCacheAsync(const std::vector<std::string>& keys) {
    bool cleared = true;
    for (const auto& key : keys) {
        const auto* names = remote_.bundlesOf(key);
        if (!names) continue;
        for (const auto& name : *names) {
            std::error_code error;
            // Removing a file that is not there sets no error, so bundles that were not cached do
            // not turn the result false. A bundle shared with a key outside the list is deleted as
            // well, and that key must then download it again.
            fs::remove(bundleFolder_ / name, error);
            cleared = cleared && !error;
            verified_.erase(name + "/" + remote_.bundle(name)->hash);
        }
    }
    // The work is done by the time the task is returned, so it already carries its result.
    return fromResult(cleared);
}

}  // namespace platform
