#pragma once
// The map's account area, when the account service is bound: the Google and Apple sign-in and
// sign-out buttons, the deletion and the profile's button, with the confirmations and notices on
// a popup stack of their own above the area, over the scripted sign-in providers bound in the
// application's container. The profile's popups open on the map's own stack (ProfileScreens.h).
namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace ombrix::nakama {

struct AccountArea {
    static constexpr const char* AreaName = "AccountArea";
    static constexpr const char* GoogleLoginName = "GoogleLoginButton";
    static constexpr const char* GoogleLogoutName = "GoogleLogoutButton";
    static constexpr const char* AppleLoginName = "AppleLoginButton";
    static constexpr const char* AppleLogoutName = "AppleLogoutButton";
    static constexpr const char* DeleteAccountName = "DeleteAccountButton";
    static constexpr const char* ProfileButtonName = "ProfileButton";
    // The button of a confirmation popup.
    static constexpr const char* ConfirmButtonName = "ConfirmButton";

    // Builds the area in the map scene; nothing when no account service is bound.
    static void Build(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer* sceneContainer);
};

}  // namespace ombrix::nakama
