#pragma once
// The utility scripts' variant of the delayed creation: with a positive `delay` it waits that
// many seconds, else it creates the template in its start frame; it never destroys itself.
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ombrix::utilities::scripts {

class DelayedInstantiator final : public platform::Cloneable<DelayedInstantiator> {
public:
    // Seconds; the editor offers 0 to 9999.
    float delay = 0.0f;
    platform::Ref<platform::GameObject> prefab;

protected:
    void start() override;

private:
    static platform::Routine Run(platform::Ref<DelayedInstantiator> self);
};

}  // namespace ombrix::utilities::scripts
