#pragma once
// The body component that names the particle object of a body whose particles sit on some other
// object of the tree; obstacles and chips that burst look here instead of searching the body.
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

class ParticleObjectHolder final : public platform::Cloneable<ParticleObjectHolder> {
public:
    platform::Ref<platform::GameObject> particleObject;

    platform::GameObject* GetParticleObject() const { return particleObject.get(); }

    // A cloned body names its own copy of the particle object, not the template's.
    void onCloned(const platform::CloneMap& map) override { particleObject = map.map(particleObject); }
};

}  // namespace ombrix::gameplay::match3
