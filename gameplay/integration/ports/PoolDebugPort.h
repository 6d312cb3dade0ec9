#pragma once
// The object-pool debugger of the game scene, as far as the scene's bridges need it: whether the
// player is a test user, which lets the debugger show its pool counts. The debugger itself comes
// with the developer tools; until then the scene binds the plain holder of the flag.
namespace ombrix::gameplay::integration {

class ObjectPoolingDebugger {
public:
    virtual ~ObjectPoolingDebugger() = default;
    bool IsTestUser = false;
};

}  // namespace ombrix::gameplay::integration
