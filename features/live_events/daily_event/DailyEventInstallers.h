#pragma once
// The daily event's application-wide bindings, for the whole run:
//   DailyEventEventInstaller    the schedule's loader ("de" cache, "DailyEvent" key and shipped
//                               resource), its load started when the container is made; the
//                               player's state "det" through its provider;
//   DailyEventManagerInstaller  the type table, and the manager (made at its first request) with
//                               the controller inside, under its own class and the ports of the
//                               level's end, the analytics, the notification and the play-on bar.
// The board's counting and the map's step are bound by their scenes (DailyEventSceneInstallers).
#include "foundation/config/ConfigRecordRecipe.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace ombrix::features::liveevents {

class DailyEventEventInstaller final : public platform::Installer {
public:
    static constexpr config::ConfigRecordRow DailyEventRow{"de", "DailyEvent", "DailyEvent"};
    void InstallBindings(platform::DiContainer& container) override;
};

class DailyEventManagerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::liveevents
