/*
 * Places the hint under a parent, then sets its position and its rotation in degrees about the z
 * axis alone.
 */
#include "match3/rules/MoveHintUI.h"

#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

void MoveHintUI::SetData(platform::Transform* parent, platform::Vector3 worldPosition, float rotation) {
    auto& own = transform();
    own.setParent(parent);
    own.setPosition(worldPosition);
    own.setRotation(platform::Quaternion::Euler(0.0f, 0.0f, rotation));
}

}  // namespace ombrix::gameplay::match3
