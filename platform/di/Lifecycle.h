#pragma once
// What a container calls on the objects it made: Tick once per frame while the container is
// attached to a loop, Dispose when the container ends (in reverse order of creation).
#include <functional>
#include <utility>

namespace platform {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Runs one action when the container that made it ends (once, however often it is disposed): a
// scene's own way to let go of what its visit made, bound as an eager single of that scene.
class DisposeAction : public IDisposable {
public:
    explicit DisposeAction(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }

private:
    std::function<void()> action_;
};

}  // namespace platform
