/*
 * Fills the dependency containers of the map scene and of the room preview, and answers progress
 * questions for the level session. MetaInstaller first makes sure the application container holds
 * the asset loader, then binds the scene's own objects into the container it is given.
 * ConceptLoaderProgress keeps no progress itself: it asks the scene's loader at each call and
 * falls back to zeros once that loader is gone.
 */
#include "decoration/loader/MetaInstaller.h"

#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::decoration {

namespace {

// A scene component bound without ownership: the scene owns it.
template <class T>
std::shared_ptr<T> SceneOwned(T* component) {
    // The aliasing constructor with an empty owner gives a pointer with no control block, so
    // dropping the last copy deletes nothing. For the same reason a weak_ptr made from it is
    // expired at once, and holders must not outlive the scene.
    return std::shared_ptr<T>(std::shared_ptr<void>{}, component);
}

}  // namespace

std::pair<int, int> ConceptLoaderProgress::GetConceptProgress() {
    const auto* loader = _loader.get();
    return loader ? loader->GetConceptProgress() : std::pair<int, int>{0, 0};
}

int ConceptLoaderProgress::ConceptIndex() const {
    const auto* loader = _loader.get();
    const auto* room = loader ? loader->GetConceptController() : nullptr;
    // The loaded room's own number wins; with no room the loader's current index is used, and with
    // no loader the answer is 0.
    return room ? room->ConceptIndex() : (loader ? loader->CurrentConceptIndex() : 0);
}

int ConceptLoaderProgress::LastCompletedQuestIndex() const {
    const auto* loader = _loader.get();
    const auto* room = loader ? loader->GetConceptController() : nullptr;
    return room ? room->LastCompletedQuestIndex() : 0;
}

std::shared_ptr<ConceptAssetLoader> MetaInstaller::AssetLoaderOf(platform::DiContainer& project,
                                                                 platform::FrameTasks& tasks) {
    if (auto bound = project.tryResolve<ConceptAssetLoader>()) return bound;
    const auto model = project.tryResolve<ConceptDataModel>();
    const auto catalogue = project.tryResolve<ConceptReferenceHolder>();
    const auto content = project.tryResolve<platform::ContentSystem>();
    if (!model || !catalogue || !content) return nullptr;
    auto shipped = project.tryResolve<platform::ContentStore>();
    if (!shipped) shipped = platform::ContentStore::shipped();
    // The loader keeps the content system by reference: it is bound for the whole run.
    auto loader = std::make_shared<ConceptAssetLoader>(model, catalogue, *content, shipped, tasks);
    // Binding here is what makes the next call return early with the same loader.
    project.bindInstance(loader);
    return loader;
}

void MetaInstaller::InstallBindings(platform::DiContainer& container) {
    // The result is dropped on purpose of the side effect: the loader ends up bound in the
    // application container, not in `container`.
    AssetLoaderOf(project_, tasks_);
    container.bindInstance(SceneOwned(conceptLoader_));
    container.bindInstance<gameplay::integration::ConceptLoader>(
        std::make_shared<ConceptLoaderProgress>(*conceptLoader_));
    if (targetProvider_) {
        container.bindInstance(targetProvider_);
        container.bindInstance<ITargetProvider>(targetProvider_);
    }
    container.bindInstance(std::make_shared<ConceptPlayerInputListener>(mainCamera_));
}

void ConceptPreviewInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstance(SceneOwned(controller_));
    container.bindInstance(std::make_shared<ConceptPlayerInputListener>(mainCamera_));
}

}  // namespace ombrix::decoration
