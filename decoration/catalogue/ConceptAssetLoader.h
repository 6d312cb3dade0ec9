#pragma once
// The one service that asks whether a room's bundles are on the device, downloads them, loads the
// room asset and releases it again. One per run, so its state outlives scene changes.
//
// Downloads: one running download per room, shared by every caller; a finished one is dropped
// when the room is asked for again or a wait sees its handle released (an auto-released handle
// releases itself once it has ended; the starter of one without auto-release releases it).
// Loads: a room is loaded once while it is held; a held room whose asset is missing is loaded
// afresh once. Rooms are released all together (a room change) or the last loaded (a preview).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/progress/ConceptDataModel.h"
#include "platform/base/Event.h"
#include "platform/content/AssetLoad.h"
#include "platform/content/ContentOperation.h"
#include "platform/task/Task.h"

namespace platform {
class ContentStore;
class ContentSystem;
class FrameTasks;
}  // namespace platform

namespace ombrix::decoration {

class ConceptAssetLoader {
public:
    using ConceptLoad = platform::AssetLoad<Concept>;

    ConceptAssetLoader(std::shared_ptr<ConceptDataModel> conceptDataModel,
                       std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder,
                       platform::ContentSystem& content, std::shared_ptr<const platform::ContentStore> shipped,
                       platform::FrameTasks& tasks);
    ~ConceptAssetLoader();
    ConceptAssetLoader(const ConceptAssetLoader&) = delete;
    ConceptAssetLoader& operator=(const ConceptAssetLoader&) = delete;

    // The room's asset, or null; `depth` 0 from outside (1 is the one fresh retry).
    std::shared_ptr<const Concept> Load(const AddressableConcept& entry, int depth = 0);
    platform::Task<std::shared_ptr<const Concept>> LoadAsync(AddressableConcept entry, int depth = 0);
    void UnloadAll();
    void UnloadLastAsset();

    // Whether nothing of the room is left to download. The form by reference lets a failed
    // query reach the caller; the form by room number logs it and answers false.
    platform::Task<bool> IsConceptLocallyAvailableAsync(AssetReferenceConcept reference);
    platform::Task<bool> IsConceptLocallyAvailableAsync(int conceptIndex);
    platform::Task<bool> IsNextConceptLocallyAvailableAsync();

    std::shared_ptr<platform::ContentDownload> DownloadAddressable(const AssetReferenceConcept& reference,
                                                                   bool autoReleaseHandle);
    // Room numbers are clamped to the catalogue's rooms.
    std::shared_ptr<platform::ContentDownload> DownloadAddressable(int conceptIndex, bool autoReleaseHandle);
    std::shared_ptr<platform::ContentDownload> DownloadNextConcept(bool autoReleaseHandle);
    // Ends once no download of the room is pending, checking each frame.
    platform::Task<> WaitPendingDownloadAsync(AssetReferenceConcept reference);

    // For tests and the test panel: the rooms held, in load order (one may stand twice after a
    // retried load), and the downloads not yet dropped.
    const std::vector<AddressableConcept>& LoadedStack() const { return _stack; }
    size_t PendingDownloads() const { return _downloadHandles.size(); }

private:
    std::shared_ptr<ConceptLoad> StartLoad(const AddressableConcept& entry);
    // Step 1 of both loads: what a held handle answers, or nothing when there is none.
    bool HeldResult(const AddressableConcept& entry, int depth, bool& retry, std::shared_ptr<const Concept>& result);
    void ReportStatus(const std::shared_ptr<platform::ContentDownload>& handle);

    std::map<std::string, std::shared_ptr<ConceptLoad>> _conceptAssetsDict;  // by the room's asset key
    std::map<std::string, std::shared_ptr<platform::ContentDownload>> _downloadHandles;
    std::vector<AddressableConcept> _stack;
    std::shared_ptr<ConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
    platform::ContentSystem& content_;
    std::shared_ptr<const platform::ContentStore> shipped_;
    platform::FrameTasks& tasks_;
    std::map<const platform::ContentDownload*, platform::Connection> reports_;
    // Waits and loads that are still running hold this to learn that the loader has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::decoration
