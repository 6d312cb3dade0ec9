#pragma once
// The daily event in its two scenes:
//   DailyEventGameplayInstaller  the level's counting component and its "+N" labels, in the
//                                board's scene;
//   DailyEventMapInstaller       the map's step "DailyEvent" (bound as the map's step of that
//                                name, which the map's lists take in place of an empty one), the
//                                three popups in the map's catalogue and the bar with its button on
//                                the map's canvas.
// Both bind nothing in a run without the daily event's manager.
#include "map/scene/MapRows.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/task/FrameTasks.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace ombrix::features::liveevents {

class DailyEventGameplayInstaller final : public platform::Installer {
public:
    explicit DailyEventGameplayInstaller(platform::Scene& scene) : scene_(scene) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::Scene& scene_;
};

class DailyEventMapInstaller final : public platform::Installer {
public:
    static constexpr const char* BarName = map::MapSceneNames::EventBarName;

    DailyEventMapInstaller(platform::DiContainer& project, platform::GameObject* canvas, platform::FrameTasks& tasks)
        : project_(project), canvas_(canvas), tasks_(tasks) {}
    // Binds the step; the bar and the popups come with BuildMapParts, once the map's flights and
    // catalogue are bound.
    void InstallBindings(platform::DiContainer& container) override;
    void BuildMapParts(platform::DiContainer& container);

private:
    platform::DiContainer& project_;
    platform::GameObject* canvas_;
    platform::FrameTasks& tasks_;
};

}  // namespace ombrix::features::liveevents
