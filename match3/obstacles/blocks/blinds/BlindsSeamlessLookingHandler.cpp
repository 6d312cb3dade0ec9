/*
 * Chooses a part's base and tail sprites by its side flags, turns its moving object and lowers its
 * drawing order. SetLooking and SetLayerOrder both work from the present state, so a repeated call
 * adds its turn or distance again.
 */
#include "match3/obstacles/blocks/blinds/BlindsSeamlessLookingHandler.h"

#include "platform/base/Vector.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3::obstacles {

std::optional<platform::Sprite> BlindsSeamlessSpriteHolder::Find(const SideBools& sides) const {
    for (const auto& [key, sprite] : SpriteContainer)
        if (key.SideBools == sides) return sprite;
    return std::nullopt;
}

void BlindsSeamlessLookingHandler::SetLooking(const SideBools& sides, bool isFixedPart, float zRotation) {
    const auto& holder = isFixedPart ? blindsSeamlessFixedSpriteHolder : blindsSeamlessMovingSpriteHolder;
    const auto sprite = holder ? holder->Find(sides) : std::nullopt;
    if (!sprite) return;
    if (imageBaseRenderer) imageBaseRenderer->sprite = *sprite;
    if (MoveObject) {
        auto& turned = MoveObject->transform();
        // The turn is added to the present rotation: two calls with 90 leave the object at 180.
        turned.setLocalRotation(turned.localRotation() * platform::Quaternion::Euler(0.0f, 0.0f, zRotation));
    }
    // A neighbour below takes the tail's place, so the tail is hidden.
    if (sides.Down) {
        if (tailSpriteRenderer) tailSpriteRenderer->gameObject().setActive(false);
        return;
    }
    if (!tailSpriteRenderer || !blindsSeamlessTailSpriteHolder) return;
    const auto tail = blindsSeamlessTailSpriteHolder->Find(sides);
    if (!tail) return;
    tailSpriteRenderer->sprite = *tail;
    tailSpriteRenderer->gameObject().setActive(true);
}

void BlindsSeamlessLookingHandler::SetLayerOrder(int32_t distance) {
    // An order of 10 with distance 3 becomes 7.
    if (imageBaseRenderer) imageBaseRenderer->sortingOrder -= distance;
}

void BlindsSeamlessLookingHandler::onCloned(const platform::CloneMap& map) {
    // The clone must drive its own object and renderers; the sprite holders are read-only and stay
    // shared.
    MoveObject = map.map(MoveObject);
    imageBaseRenderer = map.map(imageBaseRenderer);
    tailSpriteRenderer = map.map(tailSpriteRenderer);
}

}  // namespace ombrix::gameplay::match3::obstacles
