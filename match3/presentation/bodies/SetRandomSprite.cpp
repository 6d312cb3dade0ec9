/*
 * Looks the renderer up only while the field is unset, then overwrites its sprite; with none
 * found, an enable changes nothing.
 */
#include "match3/presentation/bodies/SetRandomSprite.h"

#include "core/random/QRandomExtensions.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void SetRandomSprite::onEnable() {
    if (!renderer) renderer = gameObject().getComponent<platform::SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite = brintel::utilities::QRandomExtensions::GetRandom(sprites);
}

}  // namespace ombrix::gameplay::match3
