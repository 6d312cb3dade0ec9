/*
 * Loads rooms, keeps them by runtime key until they are unloaded, and separately tracks downloads
 * of their content. Load and LoadAsync share HeldResult and StartLoad; a started load goes into
 * both the dictionary and the stack, and UnloadLastAsset follows the stack back in order of
 * starting. Downloads have a table of their own, with a completion report per handle. Room numbers
 * count from 1, while the catalogue is indexed from 0.
 */
#include "decoration/catalogue/ConceptAssetLoader.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/downloads/AssetDownloadUtil.h"
#include "level_entry/bundles/IBundleDownloader.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::decoration {

ConceptAssetLoader::ConceptAssetLoader(std::shared_ptr<ConceptDataModel> conceptDataModel,
                                       std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder,
                                       platform::ContentSystem& content,
                                       std::shared_ptr<const platform::ContentStore> shipped,
                                       platform::FrameTasks& tasks)
    : _conceptDataModel(std::move(conceptDataModel)),
      _conceptReferenceHolder(std::move(conceptReferenceHolder)),
      content_(content),
      shipped_(std::move(shipped)),
      tasks_(tasks) {}

ConceptAssetLoader::~ConceptAssetLoader() {
    *alive_ = false;
    // The callbacks capture this, so they are cut off here; a download may finish after the loader
    // is gone.
    for (auto& [handle, report] : reports_) report.disconnect();
}

std::shared_ptr<ConceptAssetLoader::ConceptLoad> ConceptAssetLoader::StartLoad(const AddressableConcept& entry) {
    const auto& key = entry.Concept.RuntimeKey;
    const auto json = content_.LoadAssetJson(key, *shipped_);
    std::string error = json.error;
    std::shared_ptr<const Concept> room;
    if (json.ok()) room = Concept::FromJson(json.json, &error);
    // A room that cannot be loaded is logged here with its reason; the caller sees no asset.
    if (!room) platform::Log::error("ConceptAssetLoader | " + key + " cannot be loaded: " + error);
    auto handle = std::make_shared<ConceptLoad>(std::move(room), std::move(error));
    // A failed load is stored too, with a null room; the next request finds it in HeldResult,
    // drops it and tries again.
    _conceptAssetsDict[key] = handle;
    _stack.push_back(entry);
    return handle;
}

// True means the caller has its answer or, with retry set, should load once more; false means
// nothing is held. At depth 0 a handle without a room is removed before the retry, so Load's
// second call, at depth 1, finds no entry and starts a new load. At any other depth the failure is
// logged and the result stays null.
bool ConceptAssetLoader::HeldResult(const AddressableConcept& entry, int depth, bool& retry,
                                    std::shared_ptr<const Concept>& result) {
    retry = false;
    const auto held = _conceptAssetsDict.find(entry.Concept.RuntimeKey);
    if (held == _conceptAssetsDict.end()) return false;
    const auto handle = held->second;
    result = handle->WaitForCompletion();
    if (result) return true;
    _conceptAssetsDict.erase(held);
    handle->release();
    if (depth == 0) {
        retry = true;
    } else {
        platform::Log::error("ConceptAssetLoader -> " + entry.ConceptName + " is null.");
    }
    return true;
}

std::shared_ptr<const Concept> ConceptAssetLoader::Load(const AddressableConcept& entry, int depth) {
    bool retry = false;
    std::shared_ptr<const Concept> result;
    if (HeldResult(entry, depth, retry, result)) return retry ? Load(entry, 1) : result;
    return StartLoad(entry)->WaitForCompletion();
}

platform::Task<std::shared_ptr<const Concept>> ConceptAssetLoader::LoadAsync(AddressableConcept entry, int depth) {
    bool retry = false;
    std::shared_ptr<const Concept> result;
    if (HeldResult(entry, depth, retry, result)) {
        if (!retry) co_return result;
        co_return co_await LoadAsync(entry, 1);
    }
    co_return co_await ConceptLoad::Await(StartLoad(entry), tasks_);
}

void ConceptAssetLoader::UnloadAll() {
    for (auto& [key, handle] : _conceptAssetsDict) handle->release();
    _conceptAssetsDict.clear();
    _stack.clear();
}

void ConceptAssetLoader::UnloadLastAsset() {
    if (_stack.empty()) return;
    const AddressableConcept last = _stack.back();
    _stack.pop_back();
    const auto held = _conceptAssetsDict.find(last.Concept.RuntimeKey);
    // The entry may be gone already: a room that failed and was then loaded again is on the stack
    // twice but held once.
    if (held == _conceptAssetsDict.end()) return;
    held->second->release();
    _conceptAssetsDict.erase(held);
}

platform::Task<bool> ConceptAssetLoader::IsConceptLocallyAvailableAsync(AssetReferenceConcept reference) {
    const auto [availability, bytes] = co_await utilities::assets::AssetDownloadUtil::GetAssetAvailabilityWithSizeAsync(
        content_, reference.RuntimeKey);
    co_return availability == utilities::assets::AssetAvailability::LocallyAvailable;
}

platform::Task<bool> ConceptAssetLoader::IsConceptLocallyAvailableAsync(int conceptIndex) {
    std::string failure;
    try {
        const auto& rooms = _conceptReferenceHolder->Entries();
        if (conceptIndex < 1 || conceptIndex > static_cast<int>(rooms.size()))
            throw std::out_of_range(
                fmt::format("room {} is not in the catalogue of {} rooms", conceptIndex, rooms.size()));
        // Awaited inside the try, so an exception from the check itself is also logged and
        // answered with false. With 10 rooms, 1 to 10 are accepted and 10 reads index 9.
        co_return co_await IsConceptLocallyAvailableAsync(rooms[static_cast<size_t>(conceptIndex - 1)].Concept);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    platform::Log::error(fmt::format("Failed to determine if concept #{0} is locally available.", conceptIndex));
    platform::Log::exception(failure);
    co_return false;
}

platform::Task<bool> ConceptAssetLoader::IsNextConceptLocallyAvailableAsync() {
    // In the last room this asks for a number past the catalogue, which is logged and answered
    // with false.
    return IsConceptLocallyAvailableAsync(_conceptDataModel->CurrentConcept() + 1);
}

std::shared_ptr<platform::ContentDownload> ConceptAssetLoader::DownloadAddressable(
    const AssetReferenceConcept& reference, bool autoReleaseHandle) {
    const auto& key = reference.RuntimeKey;
    if (const auto held = _downloadHandles.find(key); held != _downloadHandles.end()) {
        // A running download is shared, and autoReleaseHandle has no effect on it. A finished one
        // is replaced by a new download; release is skipped when its handle is no longer valid.
        if (!held->second->isDone()) return held->second;
        if (held->second->isValid()) held->second->release();
        _downloadHandles.erase(held);
    }
    auto handle = content_.DownloadDependenciesAsync(key, autoReleaseHandle);
    _downloadHandles[key] = handle;
    ReportStatus(handle);
    return handle;
}

std::shared_ptr<platform::ContentDownload> ConceptAssetLoader::DownloadAddressable(int conceptIndex,
                                                                                   bool autoReleaseHandle) {
    const auto& rooms = _conceptReferenceHolder->Entries();
    if (rooms.empty()) throw std::out_of_range("the room catalogue holds no rooms");
    // Numbers out of range move to the nearest room: with 10 rooms, 0 becomes 1 and 12 becomes 10.
    // The empty check has to come first, as clamp is undefined when the upper bound is below the
    // lower.
    const int room = std::clamp(conceptIndex, 1, static_cast<int>(rooms.size()));
    platform::Log::info(fmt::format("ConceptAssetLoader | {0}. concept downloading.", room));
    return DownloadAddressable(rooms[static_cast<size_t>(room - 1)].Concept, autoReleaseHandle);
}

std::shared_ptr<platform::ContentDownload> ConceptAssetLoader::DownloadNextConcept(bool autoReleaseHandle) {
    const auto& rooms = _conceptReferenceHolder->Entries();
    const int place = _conceptDataModel->CurrentConcept();
    if (place < 0 || place >= static_cast<int>(rooms.size()))
        throw std::out_of_range(fmt::format("there is no room after room {}", place));
    // The current number, counted from 1, is already the index of the following room: 3 reads
    // index 3, which is room 4.
    return DownloadAddressable(rooms[static_cast<size_t>(place)].Concept, autoReleaseHandle);
}

void ConceptAssetLoader::ReportStatus(const std::shared_ptr<platform::ContentDownload>& handle) {
    const platform::ContentDownload* key = handle.get();
    // The emplace below does not overwrite, so an old entry under the same address has to go
    // first.
    reports_.erase(key);
    auto connection = handle->onCompleted([this, key](platform::ContentOperation& ended) {
        if (const auto report = reports_.find(key); report != reports_.end()) {
            report->second.disconnect();
            reports_.erase(report);
        }
        if (!ended.isValid()) {
            platform::Log::info("ConceptAssetLoader -> Report Status | Handle is not valid.");
            return;
        }
        platform::Log::info(std::string("ConceptAssetLoader -> Report Status | DownloadConceptHandle Status : ") +
                            systems::bundles::OutcomeName(ended.status()));
    });
    if (connection.connected()) reports_.emplace(key, std::move(connection));
}

platform::Task<> ConceptAssetLoader::WaitPendingDownloadAsync(AssetReferenceConcept reference) {
    // The copied flag outlives the loader. It is tested after each frame before a member is
    // touched, because the loader may have been destroyed in between.
    const auto alive = alive_;
    const std::string key = reference.RuntimeKey;
    while (*alive) {
        const auto held = _downloadHandles.find(key);
        if (held == _downloadHandles.end()) co_return;
        co_await tasks_.nextFrame();
        if (!*alive) co_return;
        const auto again = _downloadHandles.find(key);
        // An invalid handle ends the wait, not a completed download as such. The lookup is
        // repeated because the map can change during the frame.
        if (again != _downloadHandles.end() && !again->second->isValid()) _downloadHandles.erase(again);
    }
}

}  // namespace ombrix::decoration
