#pragma once
// Binds a scene's tutorial controller: the references every tutorial and step of the scene is
// handed (one object, made at once from the scene's popups, the persistent inventory, the
// shown-tutorial record, the bus and the container's instantiator), and the controller itself as
// TutorialControllerBase and under each question it answers. The controller is the scene's
// object: the bindings refer to it and do not own it.
#include <memory>

#include "map/tutorials/TutorialControllers.h"
#include "platform/di/Installer.h"

namespace ombrix::map::tutorials {

class TutorialControllerInstaller final : public platform::Installer {
public:
    explicit TutorialControllerInstaller(TutorialControllerBase& tutorialControllerBase)
        : tutorialControllerBase(tutorialControllerBase) {}
    void InstallBindings(platform::DiContainer& container) override;

    // The references from what the container binds (what it lacks stays none): a
    // Match3TutorialReferences.
    static std::shared_ptr<TutorialReferences> MakeReferences(platform::DiContainer& container);
    // The controller as a shared object that does not own it.
    static std::shared_ptr<TutorialControllerBase> Unowned(TutorialControllerBase& controller) {
        return std::shared_ptr<TutorialControllerBase>(std::shared_ptr<void>(), &controller);
    }

    TutorialControllerBase& tutorialControllerBase;
};

}  // namespace ombrix::map::tutorials
