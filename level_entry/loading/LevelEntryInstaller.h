#pragma once
// Level entry for the whole run (application context): the transition animation and the level
// cover on objects that outlive the scenes, the level gate when the weekly schedule is not bound
// (every level the content holds is open), the unchanged difficulty, a crown whose tutorial
// counts as shown, no hard levels, and the level loader, made on first use from the level records
// the game binds (ILevelRecordSource). The game scene's first-time list ends by playing the open
// animation and firing OnFadeOut (TickOpenLeaves); on the map the load-screen step of the map's
// run fires it. The map scene builds its own level entry over it.
#include <memory>

#include "platform/base/Color.h"
#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
class Scene;
}  // namespace platform

namespace ombrix::systems::levels {

class LevelEntryInstaller final : public platform::Installer {
public:
    static constexpr float TransitionClipSeconds = 0.3f;
    // The house background's colour (the game has no pictures of its own).
    static constexpr platform::Color HouseCoverColor{0.16f, 0.12f, 0.2f, 1.0f};

    LevelEntryInstaller(platform::Scene& persistent, platform::FrameTasks& tasks)
        : persistent_(persistent), tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::Scene& persistent_;
    platform::FrameTasks& tasks_;
};

}  // namespace ombrix::systems::levels
