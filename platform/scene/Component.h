#pragma once
// A component is a script attached to a GameObject. The scene calls its hooks in the engine's
// order: awake when its object first becomes active in a scene, onEnable/onDisable as it starts
// and stops taking part, start before its first update, update/fixedUpdate/lateUpdate every
// frame while it takes part, onDestroy when it is destroyed at the end of a frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Ref.h"

namespace platform {

class GameObject;
class Transform;
class CloneMap;

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object yet and has run no hook.
    // It is of the same class, so it lacks the same frame hooks.
    Component(const Component& other) : Object(other), enabled_(other.enabled_), hookless_(other.hookless_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The component takes part in the frame: enabled, its object active in a scene.
    bool isActiveAndEnabled() const { return inEffect_; }
    bool isDestroying() const { return destroying_; }

    // The copy made by cloning its object; a concrete component derives from Cloneable.
    virtual std::unique_ptr<Component> clone() const = 0;
    // Called on a copy once its whole object tree is cloned, so it can point its handles at the
    // copies of objects inside the cloned tree.
    virtual void onCloned(const CloneMap& map) {}

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationQuit() {}

    // For a component whose late hook has nothing to do for a while: while it rests, the late
    // passes begun after it rested leave it out without reading it (a board's screen holds many
    // such, looked at every frame for nothing; a pass under way may still call it once). Waking
    // it puts it back at its place in the tree's order, and a late pass under way calls it when
    // its turn is still to come, as it would have had it never rested.
    void restLateUpdate() { rest(LateUpdateHook); }
    void wakeLateUpdate() {
        if ((resting_ & LateUpdateHook) != 0) wake(LateUpdateHook);
    }

private:
    friend class GameObject;
    friend class Scene;

    // The frame hooks. Most classes override none of them, and the scene's passes would call
    // each one three times a frame for nothing: the base's body, run once, marks its hook as
    // absent and the scene leaves the component out of that pass from then on. They are private
    // so that no override can call the base's body and mark a hook its class does have.
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();

    enum Hook : uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };
    bool lacks(Hook hook) const { return (hookless_ & hook) != 0; }
    void markLacking(Hook hook);
    // Whether the passes of the hook leave the component out: it lacks the hook or rests from it.
    bool skips(Hook hook) const { return ((hookless_ | resting_) & hook) != 0; }
    // The hooks the passes call it for (Hook bits).
    uint8_t hooksCalled() const { return static_cast<uint8_t>(~(hookless_ | resting_) & 7u); }
    void rest(Hook hook);
    void wake(Hook hook);

    // Brings the hooks in line with whether the component should take part now.
    void refresh();
    // Runs a hook; a failure goes to the error log instead of stopping the frame (the engine's
    // rule for scripts). Called for every component in each pass of a frame, so the hook is
    // called in place rather than through a function object.
    template <class Hook>
    void guarded(const char* name, Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            logFailure(name, error);
        }
    }
    void logFailure(const char* name, const std::exception& error) const;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool inEffect_ = false;
    bool destroying_ = false;
    // The frame hooks found absent, and those the component rests from (Hook bits). What it
    // lacks is its class's, and a copy lacks the same; a copy rests from none.
    uint8_t hookless_ = 0;
    uint8_t resting_ = 0;
};

template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
