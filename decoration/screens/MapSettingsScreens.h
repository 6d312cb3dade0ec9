#pragma once
// The map's settings, built in code the same headless, in tests and in the window: a settings
// button just under the map's top bar asks for "Popup_SettingsMap" (sliding switches for music,
// sound, vibration and notifications, the privacy and terms pages, the two social-page rewards,
// Rate us and Close), and "Popup_RateUs" with its five stars. Both join the map's popup catalogue
// and open on the map's popup stack; their parts receive the map's services when a window opens.
//
// The social rewards land at once in the copy of the inventory the interface shows: the map has
// no reward flight of its own.
#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace ombrix::decoration {

struct MapSettingsParts {
    static constexpr const char* Button = "MapSettingsButton";
    static constexpr const char* Knob = "Knob";
    static constexpr const char* On = "On";
    static constexpr const char* Off = "Off";
    static constexpr const char* Background = "Background";
    static constexpr const char* Privacy = "Privacy";
    static constexpr const char* Terms = "Terms";
    static constexpr const char* Facebook = "Facebook";
    static constexpr const char* Instagram = "Instagram";
    static constexpr const char* SocialBackground = "SocialBackground";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* Close = "Close";
    static constexpr const char* Star = "Star";
    static constexpr const char* Lit = "Lit";
    static constexpr int StarCount = 5;
};

// Adds both popups to the map's catalogue and the button to the map: the map scene's container
// must answer its popup stack and catalogue (logged and left out otherwise).
void InstallMapSettings(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer& sceneContainer);

}  // namespace ombrix::decoration
