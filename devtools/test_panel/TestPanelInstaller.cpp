#include "devtools/test_panel/TestPanelInstaller.h"

#include "devtools/test_panel/TestPopupManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::devtools {

TestPopupManager& InstallTestPanel(platform::Scene& scene, platform::DiContainer& sceneContainer) {
    auto& panel = scene.createGameObject("TestPopupManager").addComponent<TestPopupManager>();
    panel.Construct(sceneContainer);
    return panel;
}

}  // namespace ombrix::devtools
