#pragma once
// The scene changes of the room preview: the preview scene loaded over the map (which stays
// loaded beneath it), the scene made active again at its close, and the preview's unload. The
// composition answers it.
#include <string>

namespace ombrix::decoration {

class IConceptScenes {
public:
    virtual ~IConceptScenes() = default;
    virtual void LoadSceneAdditive(const std::string& sceneName) = 0;
    virtual void SetActiveScene(const std::string& sceneName) = 0;
    // Starts the unload; the scene's objects go at the end of the frame.
    virtual void UnloadSceneAsync(const std::string& sceneName) = 0;
};

}  // namespace ombrix::decoration
