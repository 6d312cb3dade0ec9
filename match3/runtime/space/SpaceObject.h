#pragma once
// The scene body of a physical item of a space.
#include <memory>

#include "match3/runtime/context/ContextedBehaviour.h"

namespace ombrix::gameplay::match3 {

class SpacePhysicalItemBase;

class SpaceObject : public ContextedBehaviour {
public:
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<SpaceObject>(*this); }

    // Kills the body (its scene object goes at the end of the frame).
    virtual void Destroying() { Kill(); }
    // A copy of the body's scene object with the same name, parent, world position, world
    // rotation and local scale; answers the copy's component of this body's class.
    SpaceObject* Clone() const;

    std::weak_ptr<SpacePhysicalItemBase> item;
};

}  // namespace ombrix::gameplay::match3
