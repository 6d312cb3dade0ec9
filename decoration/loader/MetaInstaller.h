#pragma once
// The decoration rows of the map scene's container: the scene's room loader, the target the
// items' first-placement particle flies to (as ITargetProvider and as itself), and one input
// listener for taps on the room. The room asset loader lives in the application container, made
// at the first map scene only, so a later map scene keeps the downloads and loaded rooms of the
// first. The room's progress is also bound for the level session's screens. The preview's container gets its own
// controller and input listener.
#include <memory>

#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "gameplay/integration/ports/RoomProgressPort.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace platform {
class Camera;
class ContentStore;
class ContentSystem;
class FrameTasks;
}  // namespace platform

namespace ombrix::decoration {

// The scene object the first-placement particle flies to (the star counter).
class ConceptQuestParticleTargetProvider final : public ITargetProvider {
public:
    explicit ConceptQuestParticleTargetProvider(platform::Transform* target = nullptr) : _target(target) {}
    platform::Transform* Target() const override { return _target.get(); }
    void SetTarget(platform::Transform* target) { _target = target; }

private:
    platform::Ref<platform::Transform> _target;
};

// The loaded room as the level session's screens read it (its progress, number and last placed
// item), answered by the scene's room loader.
class ConceptLoaderProgress final : public gameplay::integration::ConceptLoader {
public:
    explicit ConceptLoaderProgress(decoration::ConceptLoader& loader) : _loader(&loader) {}
    std::pair<int, int> GetConceptProgress() override;
    int ConceptIndex() const override;
    int LastCompletedQuestIndex() const override;

private:
    platform::Ref<decoration::ConceptLoader> _loader;
};

class MetaInstaller final : public platform::Installer {
public:
    // `project` is the application container (the asset loader's home); the content system and
    // the shipped store come from it when bound, else from the arguments.
    MetaInstaller(platform::DiContainer& project, ConceptLoader& conceptLoader,
                  std::shared_ptr<ConceptQuestParticleTargetProvider> targetProvider, platform::Camera* mainCamera,
                  platform::FrameTasks& tasks)
        : project_(project),
          conceptLoader_(&conceptLoader),
          targetProvider_(std::move(targetProvider)),
          mainCamera_(mainCamera),
          tasks_(tasks) {}

    void InstallBindings(platform::DiContainer& container) override;

    // The run's room asset loader: the bound one, else one made and bound now (null when the
    // decoration's models or the content system are missing).
    static std::shared_ptr<ConceptAssetLoader> AssetLoaderOf(platform::DiContainer& project,
                                                             platform::FrameTasks& tasks);

private:
    platform::DiContainer& project_;
    ConceptLoader* conceptLoader_;
    std::shared_ptr<ConceptQuestParticleTargetProvider> targetProvider_;
    platform::Camera* mainCamera_;
    platform::FrameTasks& tasks_;
};

class ConceptPreviewInstaller final : public platform::Installer {
public:
    ConceptPreviewInstaller(ConceptPreviewController& controller, platform::Camera* mainCamera)
        : controller_(&controller), mainCamera_(mainCamera) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    ConceptPreviewController* controller_;
    platform::Camera* mainCamera_;
};

}  // namespace ombrix::decoration
