#pragma once
// The preview button of a finished room in the room list: a click opens that room's preview, the
// room's bundles downloaded behind the processing screen first when they are not on the device.
// Opening puts the room number into the "ConceptPreviewIndex" carrier and loads the scene
// "ConceptPreview" over the map. A failed or dismissed download closes the processing screen and
// opens "Popup_NoConnection".
#include <memory>

#include "decoration/unlock/ConceptDownloadButtonListener.h"
#include "foundation/data/DataCarrier.h"
#include "platform/task/Task.h"

namespace ombrix::decoration {

class IConceptScenes;

class ConceptRoomsPreviewListener final
    : public platform::Cloneable<ConceptRoomsPreviewListener, ConceptDownloadButtonListener> {
public:
    using IndexCarrier = data::DataCarrier<int>;
    static constexpr const char* PreviewSceneName = "ConceptPreview";

    ConceptRoomsPreviewListener() = default;
    ConceptRoomsPreviewListener(const ConceptRoomsPreviewListener& other)
        : Cloneable(other),
          _conceptPreviewIndex(other._conceptPreviewIndex),
          _scenes(other._scenes),
          _conceptIndex(other._conceptIndex) {}

    void Construct(std::shared_ptr<IndexCarrier> conceptPreviewIndex,
                   std::shared_ptr<ConceptAssetLoader> conceptAssetLoader,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<IConceptScenes> scenes,
                   platform::FrameTasks* tasks);
    void OnClickListener() override;
    platform::Task<> OpenPreviewAsync();
    void SetConceptIndex(int conceptIndex) { _conceptIndex = conceptIndex; }
    int ConceptIndex() const { return _conceptIndex; }
    void LoadPreviewScene();

protected:
    void OnDownloadSucceeded() override;
    void OnDownloadFailed() override;

private:
    std::shared_ptr<IndexCarrier> _conceptPreviewIndex;
    std::shared_ptr<IConceptScenes> _scenes;
    int _conceptIndex = 0;
};

}  // namespace ombrix::decoration
