#pragma once
// The welcome pack for the whole run: its saved schedule ("welpdm", read at once) and its
// controller over the window of WelcomePackHelper, which also answers the store screen's question
// whether the pack's banner may show, and the pack's buy button on that banner. After the store's
// installer, whose stand-in answer it replaces, and its catalog and the player's progress.
//
// The map scene's part (WelcomePackMapRow): the pack's button under `welcomePackMapButtonParent`,
// shown by WelcomePackMapButtonController, whose click opens "Popup_WelcomePack" from the map's
// catalog (source "map").
#include "platform/di/Installer.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace ombrix::offers {

class WelcomePackProjectInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

struct WelcomePackMapRow {
    static constexpr const char* ParentName = "welcomePackMapButtonParent";
    static constexpr const char* ButtonName = "WelcomePackMapButton";
    static constexpr const char* ButtonSprite = "WelcomePack_MapButton";
    static constexpr const char* ControllerName = "WelcomePackMapButtonController";
    // The popup's four gift rows.
    static constexpr const char* FirstContent = "FirstContent";
    static constexpr const char* SecondContent = "SecondContent";
    static constexpr const char* ThirdContent = "ThirdContent";
    static constexpr const char* FourthContent = "FourthContent";
    // Without the welcome pack in the project it adds nothing.
    static void Build(platform::GameObject& mapCanvas, platform::DiContainer& project,
                      platform::DiContainer& sceneContainer);
};

}  // namespace ombrix::offers
