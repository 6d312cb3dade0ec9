#pragma once
// The application's dynamic difficulty: the level installer's record, model and absence easing,
// and the activation that binds the strategy every loaded level passes through; the unlock
// schedule's record, which it reads while the shipped records can be read, is bound before it
// (LevelUnlockerInstaller). The activation
// runs in a context under the application's container, as a scene's would, and lives as long as
// the application. Without a remote configuration service the shipped records stay in force.
// The difficulty level is the analytics service's user property "DifficultyLevel".
#include <memory>

#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
}

namespace velmora::app {

class LevelProgressionInstaller final : public platform::Installer {
public:
    explicit LevelProgressionInstaller(platform::FrameTasks& tasks) : tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
};

}  // namespace velmora::app
