#pragma once
// The map scene's bindings of its run:
// - SequenceManagerInstaller: the one runner that the controller, the freeze and every step
//   share, made at once;
// - MapSequenceInstaller: the steps (features this game does not have are empty steps of their
//   names), then the flyer group, which hears the scene load before the controller, then the
//   controller. The post-level steps share the scene's flight controller; the decoration step
//   is given the decoration tutorial.
// The campaign answers, the slider and the tutorial controller are the scene's when it binds
// them; without them the campaigns have nothing to show, the lock does not reach the swipes
// and the tutorial steps show nothing.
// - MapSequenceFreezeMiddleManInstaller: the freeze, in any scene; it does nothing where no map
//   controller is bound.
#include <memory>

#include "economy/flights/InOutController.h"
#include "map/tutorials/TutorialAbstract.h"
#include "platform/di/Installer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::map::sequence {

class SequenceManagerInstaller final : public platform::Installer {
public:
    explicit SequenceManagerInstaller(platform::FrameTasks& tasks) : tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
};

class MapSequenceInstaller final : public platform::Installer {
public:
    MapSequenceInstaller(platform::FrameTasks& tasks,
                         std::shared_ptr<economy::flights::InOutController> gameWinDefaultInOutController,
                         std::shared_ptr<tutorials::TutorialAbstract> decorationTutorial)
        : tasks_(tasks),
          _gameWinDefaultInOutController(std::move(gameWinDefaultInOutController)),
          _decorationTutorial(std::move(decorationTutorial)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
    std::shared_ptr<economy::flights::InOutController> _gameWinDefaultInOutController;
    std::shared_ptr<tutorials::TutorialAbstract> _decorationTutorial;
};

class MapSequenceFreezeMiddleManInstaller final : public platform::Installer {
public:
    explicit MapSequenceFreezeMiddleManInstaller(platform::FrameTasks& tasks) : tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
};

}  // namespace ombrix::map::sequence
