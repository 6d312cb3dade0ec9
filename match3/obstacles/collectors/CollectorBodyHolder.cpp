/*
 * Swaps a collector body's item image and turns the body to a facing.
 */
#include "match3/obstacles/collectors/CollectorBodyHolder.h"

namespace ombrix::gameplay::match3 {

void CollectorBodyHolder::SetCollectorImage(int32_t itemId) {
    const auto found = collectorItemImages.find(itemId);
    if (found == collectorItemImages.end() || !objectSprite) return;
    objectSprite->sprite = found->second;
}

// Positive angles turn counterclockwise from up, so facing right takes -90.
int32_t CollectorBodyHolder::GetRotationValue(Side side) {
    switch (side) {
        case Side::Right: return -90;
        case Side::Left: return 90;
        case Side::Bottom: return 180;
        default: return 0;
    }
}

void CollectorBodyHolder::RotateObject(Side side) {
    // The bodies turn only about the view axis, so the turn is set whole.
    if (bodyObject)
        bodyObject->setLocalEulerAngles(platform::Vector3(0.0f, 0.0f, static_cast<float>(GetRotationValue(side))));
    // Done after the turn: a holder that hangs under the body has just moved, and its new world
    // position is the one wanted.
    if (collectItems && collectItemsPositionHolder) collectItems->setPosition(collectItemsPositionHolder->position());
}

}  // namespace ombrix::gameplay::match3
