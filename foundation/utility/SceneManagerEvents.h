#pragma once
// The engine's scene manager as the app-level listeners hear it: the name of the active scene,
// an event when a scene has finished loading, and one when the active scene changes (old name,
// new name). The scene loader raises them through Loaded and Activated; listeners only read.
// Process-wide, as the engine's scene manager is; main thread only.
#include <string>

#include "platform/base/Event.h"

namespace ombrix::utility {

class SceneManagerEvents {
public:
    static const std::string& ActiveSceneName();
    static platform::Event<const std::string&>& SceneLoaded();
    static platform::Event<const std::string&, const std::string&>& ActiveSceneChanged();

    // The scene `name` has loaded and become the active one: the change first, then the load.
    static void LoadedAndActivated(const std::string& name);
    // Only the name of the active scene, for a run that raises the two events itself.
    static void SetActiveSceneName(const std::string& name);
    // Forgets the active scene (tests).
    static void Reset();
};

}  // namespace ombrix::utility
