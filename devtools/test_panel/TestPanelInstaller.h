#pragma once
// Puts the testers' panel on its own object of a scene, with the scene's services injected. The
// map and the level scenes hold one; it stays hidden and locked for an ordinary player. Given the
// map's top bar, the two hidden buttons of the press sequence go on its ends: 1 on the left, 2 on
// the right, drawn with nothing.
namespace platform {
class DiContainer;
class GameObject;
class Scene;
}  // namespace platform

namespace ombrix::devtools {

class TestPopupManager;

TestPopupManager& InstallTestPanel(platform::Scene& scene, platform::DiContainer& sceneContainer,
                                   platform::GameObject* topBar = nullptr);

// The names of the hidden buttons' objects.
inline constexpr const char* LeftTestButtonName = "TestButton1";
inline constexpr const char* RightTestButtonName = "TestButton2";

}  // namespace ombrix::devtools
