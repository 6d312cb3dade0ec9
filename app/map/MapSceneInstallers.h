#pragma once
// Installers of the map scene's own objects:
//   MapSequenceElementInstaller          the scene's daily event step of the older lists, given
//                                        its popup stack and bound as itself;
//   MetaSceneScriptableObjectsInstaller  hands each of its data assets, in list order, to the
//                                        scene's container for their services;
//   MetaSceneEventInterfacesInstaller    binds nothing: the map's signals are declared once on the
//                                        game's bus with all the others;
//   MapSceneOwnRow                       the map scene's row that runs the three: the daily
//                                        event's older step (a scene object no shipped list
//                                        runs, beside the newer step the lists use), the data
//                                        assets that take services (none ship), the interfaces.
#include <memory>
#include <vector>

#include "map/scene/MapRowInstaller.h"
#include "platform/di/Installer.h"

namespace ombrix::features::liveevents {
class DailyEventSequenceController;
}  // namespace ombrix::features::liveevents

namespace velmora::app {

// A scene's data asset whose services come from the scene's container.
class IQueuedForInject {
public:
    virtual ~IQueuedForInject() = default;
    virtual void Inject(platform::DiContainer& container) = 0;
};

class MapSequenceElementInstaller final : public platform::Installer {
public:
    explicit MapSequenceElementInstaller(
        ombrix::features::liveevents::DailyEventSequenceController& dailyEventSequenceController)
        : dailyEventSequenceController(dailyEventSequenceController) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    ombrix::features::liveevents::DailyEventSequenceController& dailyEventSequenceController;
};

class MetaSceneScriptableObjectsInstaller final : public platform::Installer {
public:
    explicit MetaSceneScriptableObjectsInstaller(std::vector<std::shared_ptr<IQueuedForInject>> toQueueForInjects)
        : toQueueForInjects(std::move(toQueueForInjects)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::vector<std::shared_ptr<IQueuedForInject>> toQueueForInjects;
};

class MetaSceneEventInterfacesInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer&) override {}
};

class MapSceneOwnRow final : public ombrix::map::MapRowInstaller {
public:
    void Build(ombrix::map::MapRows& rows) override;
};

}  // namespace velmora::app
