/*
 * Turns changes of a component's enabled flag, owner and activity into hook calls, and tells the
 * owner and scene when the frame passes must be gathered again. Everything that may change whether
 * it takes part ends in refresh, which compares the wanted state with the one in effect and acts
 * only on a difference.
 */
#include "platform/scene/Component.h"

#include <exception>
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && owner_->scene()) owner_->scene()->hierarchyChanged();
    refresh();
}

void Component::logFailure(const char* name, const std::exception& error) const {
    Log::error(std::string(name) + " of " + owner_->name() + " failed: " + error.what());
}

void Component::fixedUpdate() { markLacking(FixedUpdateHook); }
void Component::update() { markLacking(UpdateHook); }
void Component::lateUpdate() { markLacking(LateUpdateHook); }

// Nothing here clears the bit again, so one call of a base body settles it for the object's life.
void Component::markLacking(Hook hook) {
    hookless_ |= hook;
    if (owner_) owner_->componentsChanged();
}

void Component::rest(Hook hook) {
    if ((resting_ & hook) != 0) return;
    resting_ |= hook;
    if (owner_) owner_->componentsChanged();
}

void Component::wake(Hook hook) {
    resting_ &= static_cast<uint8_t>(~hook);
    if (!owner_) return;
    owner_->componentsChanged();
    // A pass under way walks lists gathered without it.
    if (inEffect_ && started_)
        if (Scene* scene = owner_->scene()) scene->tookPartAgain(hook);
}

void Component::refresh() {
    if (!owner_) return;
    const bool live = !destroying_ && owner_->scene() && owner_->activeInHierarchy();
    if (live && !awoken_) {
        // Set before the hook runs, so a refresh caused from inside awake does not call it twice.
        awoken_ = true;
        guarded("Awake", [this] { awake(); });
    }
    // The enabled flag is read after awake: a component that disables itself there gets no
    // onEnable. A disabled one is still awoken.
    const bool takePart = live && enabled_;
    if (takePart == inEffect_) return;
    // Recorded before the hooks below, so a nested refresh compares against the new state.
    inEffect_ = takePart;
    owner_->componentsChanged();
    if (Scene* scene = owner_->scene()) {
        scene->hierarchyChanged();
        if (takePart && started_) scene->tookPartAgain(hooksCalled());
    }
    if (takePart)
        guarded("OnEnable", [this] { onEnable(); });
    else
        guarded("OnDisable", [this] { onDisable(); });
}

}  // namespace platform
