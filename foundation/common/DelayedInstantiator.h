#pragma once
// Creates a template object, with no parent, a while after its own object starts; then, when
// `_destroyLater` is set, destroys its own object (also when it has no template). A delay of
// zero or less still waits one frame.
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ombrix::utilities::common {

class DelayedInstantiator final : public platform::Cloneable<DelayedInstantiator> {
public:
    // Seconds; the editor offers 0 to 9999.
    float _delay = 0.0f;
    platform::Ref<platform::GameObject> _template;
    bool _destroyLater = false;

protected:
    void start() override;

private:
    static platform::Routine Run(platform::Ref<DelayedInstantiator> self);
};

}  // namespace ombrix::utilities::common
