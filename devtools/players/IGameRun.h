#pragma once
// What a player of a run (the headless player, a test's) sees of the running game: the
// application's container and bus, the scenes and the active one's container, and the
// application's trips to the background.
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/SceneManager.h"

namespace velmora::devtools {

class IGameRun {
public:
    virtual ~IGameRun() = default;
    virtual platform::DiContainer& Project() = 0;
    virtual platform::SignalBus& Bus() = 0;
    virtual platform::SceneManager& Scenes() = 0;
    // The active scene's container; null between scenes.
    virtual platform::DiContainer* SceneContainer() const = 0;
    virtual bool InMapScene() const = 0;
    virtual bool InGameScene() const = 0;
    // The application goes to the background (true) or comes back (false).
    virtual void ApplicationPause(bool paused) = 0;
};

}  // namespace velmora::devtools
