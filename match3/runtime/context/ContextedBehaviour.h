#pragma once
// A scene component that lives in a live context like an entity does. The scene owns it, so it
// joins its context through LiveContext::Unowned and leaves it when it is killed or destroyed.
#include <memory>

#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "match3/runtime/context/ILiveContexted.h"

namespace ombrix::gameplay::match3 {

class ContextedBehaviour : public BaseBehaviour, public ILiveContexted {
public:
    ContextedBehaviour() = default;
    // A copy made by cloning starts outside every context and uninitialised.
    ContextedBehaviour(const ContextedBehaviour& other) : BaseBehaviour(other), _original(other._original) {}

    std::shared_ptr<LiveContext> context() const override { return context_.lock(); }
    void SetContext(const std::shared_ptr<LiveContext>& value) override { context_ = value; }
    // Leaves the context, then OnKill (which destroys the scene object).
    void Kill() override;
    bool EqualContent(const ILiveContexted* other) const override;
    void Initialize() override;

    platform::GameObject* original() const { return _original.get(); }
    bool isInitialized = false;

protected:
    virtual void OnKill();
    void onDestroy() override;

    // The scene object this component was copied from; nothing in the engine writes it.
    platform::Ref<platform::GameObject> _original;

private:
    std::weak_ptr<LiveContext> context_;
};

}  // namespace ombrix::gameplay::match3
