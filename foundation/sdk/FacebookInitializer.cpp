/*
 * Starts the social SDK and completes a pending task when the SDK calls back. The callback then
 * activates the app and moves the event-system objects of the loaded scenes under new parents. If
 * the SDK is already initialized, the task completes without a call to Init.
 */
#include "foundation/sdk/FacebookInitializer.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/services/SocialSdk.h"

namespace ombrix::services {

namespace {

void collectEventSystems(platform::GameObject& object, std::vector<platform::GameObject*>& found) {
    if (object.name() == FacebookInitializer::EventSystemName) found.push_back(&object);
    for (size_t i = 0; i < object.childCount(); ++i) collectEventSystems(object.child(i), found);
}

}  // namespace

FacebookInitializer::FacebookInitializer(std::shared_ptr<platform::services::SocialSdk> sdk, LoadedScenes loadedScenes,
                                         platform::FrameTasks& timers)
    : InitializeSystemAsync(timers), sdk_(std::move(sdk)), loadedScenes_(std::move(loadedScenes)) {}

platform::Task<> FacebookInitializer::InitializeInternalAsync() {
    if (sdk_->IsInitialized()) {
        pending_.trySetResult();
        return pending_.task();
    }
    sdk_->Init(
        [this, alive = alive_] {
            // The SDK may call back after this object is gone, so the shared flag is tested before
            // a member is touched.
            if (*alive) OnInitComplete();
        },
        [](bool) {});
    return pending_.task();
}

void FacebookInitializer::OnInitComplete() {
    platform::Log::info("Facebook SDK initialized");
    sdk_->ActivateApp();
    // Set before the task completes, so code resumed by it finds the flag true.
    _isInitialized = true;
    pending_.trySetResult();
    ReparentEventSystems();
}

void FacebookInitializer::ReparentEventSystems() const {
    if (!loadedScenes_) return;
    for (platform::Scene* scene : loadedScenes_()) {
        if (!scene) continue;
        // Matches are gathered before the first is moved, because new holders and parents change
        // the very lists being walked.
        std::vector<platform::GameObject*> found;
        for (size_t i = 0; i < scene->rootCount(); ++i) collectEventSystems(scene->root(i), found);
        for (platform::GameObject* eventSystem : found) {
            // Each match gets a holder of its own in its scene: two matches make two holders.
            auto& holder = scene->createGameObject("GameObject");
            eventSystem->transform().setParent(&holder.transform());
        }
    }
}

}  // namespace ombrix::services
