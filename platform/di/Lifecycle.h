#pragma once
// What a container calls on the objects it made: Tick once per frame while the container is
// attached to a loop, Dispose when the container ends (in reverse order of creation).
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

}  // namespace platform
