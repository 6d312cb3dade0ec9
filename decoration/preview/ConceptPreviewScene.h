#pragma once
// The room preview over the map. The engine substitute keeps one active scene, so the preview's
// scene is built as its own root of the map scene with its own container: the preview's room
// (the map's room is hidden while it shows) and the close button on a canvas above the map's.
// Unloading destroys that root at the end of the frame and shows the map's room again. Only
// "ConceptPreview" loads this way; other names are refused with one line.
#include <memory>
#include <string>

#include "decoration/loader/ConceptLoader.h"
#include "decoration/unlock/IConceptScenes.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace ombrix::decoration {

class MapConceptScenes final : public ombrix::decoration::IConceptScenes,
                               public std::enable_shared_from_this<MapConceptScenes> {
public:
    static constexpr const char* PreviewSceneName = "ConceptPreview";
    static constexpr const char* CloseButtonName = "ConceptPreviewCloseButton";
    static constexpr const char* ShareButtonName = "ConceptPreviewShareButton";
    static constexpr const char* SharePanelName = "ConceptPreviewSharePanel";
    static constexpr const char* TouchName = "ConceptPreviewTouch";
    static constexpr const char* ItemBarName = "ConceptPreviewItemBar";
    static constexpr const char* ConfirmName = "ConceptPreviewConfirmButton";
    static constexpr int CanvasSortingOrder = 700;

    MapConceptScenes(platform::Scene& map, platform::DiContainer& project, platform::DiContainer& sceneContainer,
                     ombrix::decoration::ConceptLoader& mapRoom)
        : map_(map), project_(project), sceneContainer_(sceneContainer), mapRoom_(&mapRoom) {}

    void LoadSceneAdditive(const std::string& sceneName) override;
    void SetActiveScene(const std::string& sceneName) override;
    void UnloadSceneAsync(const std::string& sceneName) override;

    // The preview's root while it is loaded.
    platform::GameObject* Preview() const { return preview_.get(); }

private:
    platform::Scene& map_;
    platform::DiContainer& project_;
    platform::DiContainer& sceneContainer_;
    platform::Ref<ombrix::decoration::ConceptLoader> mapRoom_;
    platform::Ref<platform::GameObject> preview_;
    platform::Ref<platform::GameObject> hiddenRoom_;
    std::unique_ptr<platform::DiContainer> container_;
};

}  // namespace ombrix::decoration
