#pragma once
// The online back end in the running game, off unless the setting "gameserver.enabled" is true
// (the shipped settings say false, so a default run makes no network call). On, it binds into
// the application's container, before the boot: the cloud-save port of the analytics facts and of
// the battle-pass, endless-treasure, piggy-bank and tournament records (the player's files, bound
// by the data installer), the game server with its storage adapters, the cloud save, the account
// service and its cloud-save start (both among the boot's start-up services) and the global
// leaderboard's report of won levels. The map then shows the account area: the Google and Apple
// sign-in and sign-out buttons and the deletion, with their popups on a stack of their own, over
// the scripted sign-in providers of this machine, bound in the application's container (tests
// script them there). The Google one answers on the main thread's next drain, as the package does.
#include <memory>

#include "online/accounts/AccountArea.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/scene/Scene.h"
#include "platform/services/SignInProviders.h"
#include "platform/task/FrameTasks.h"

namespace velmora::app {

class OnlineComposition {
public:
    static constexpr const char* EnabledSetting = "gameserver.enabled";
    // The account area's parts (online/accounts/AccountArea.h).
    static constexpr const char* AccountAreaName = ombrix::nakama::AccountArea::AreaName;
    static constexpr const char* GoogleLoginName = ombrix::nakama::AccountArea::GoogleLoginName;
    static constexpr const char* GoogleLogoutName = ombrix::nakama::AccountArea::GoogleLogoutName;
    static constexpr const char* AppleLoginName = ombrix::nakama::AccountArea::AppleLoginName;
    static constexpr const char* AppleLogoutName = ombrix::nakama::AccountArea::AppleLogoutName;
    static constexpr const char* DeleteAccountName = ombrix::nakama::AccountArea::DeleteAccountName;
    static constexpr const char* ProfileButtonName = ombrix::nakama::AccountArea::ProfileButtonName;
    static constexpr const char* ConfirmButtonName = ombrix::nakama::AccountArea::ConfirmButtonName;

    static bool Enabled();
    // Binds the back end into the application's container when the setting is on, with the
    // run's frame tasks for its requests; answers whether it did.
    static bool Install(platform::DiContainer& project, platform::FrameTasks& tasks);
    // The map's account area, in the map scene, when the account service is bound.
    static void BuildAccountArea(platform::Scene& scene, platform::DiContainer& project,
                                 platform::DiContainer* sceneContainer);
};

// The back end's place in the application's installer list (it binds nothing when it is off).
class OnlineInstaller final : public platform::Installer {
public:
    explicit OnlineInstaller(platform::FrameTasks& tasks) : tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& project) override { OnlineComposition::Install(project, tasks_); }

private:
    platform::FrameTasks& tasks_;
};

}  // namespace velmora::app
