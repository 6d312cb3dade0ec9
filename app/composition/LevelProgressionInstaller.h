#pragma once
// The application's dynamic difficulty and weekly level unlock: the level installer's record,
// model and absence easing, the activation that binds the strategy every loaded level passes
// through, and the unlock schedule's record and manager. The activation
// runs in a context under the application's container, as a scene's would, and lives as long as
// the application. Without a remote configuration service the shipped records stay in force.
// The unlock manager answers level entry as its level gate; the difficulty level is the analytics
// service's user property "DifficultyLevel".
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
