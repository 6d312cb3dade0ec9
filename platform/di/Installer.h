#pragma once
// A group of bindings that belongs together (a feature's services, a scene's objects), installed
// into a container in one call.
namespace platform {

class DiContainer;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace platform
