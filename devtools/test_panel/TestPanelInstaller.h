#pragma once
// Puts the testers' panel on its own object of a scene, with the scene's services injected. The
// map and the level scenes hold one; it stays hidden and locked for an ordinary player.
namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace ombrix::devtools {

class TestPopupManager;

TestPopupManager& InstallTestPanel(platform::Scene& scene, platform::DiContainer& sceneContainer);

}  // namespace ombrix::devtools
