/*
 * Both entry points run the same path, so a pointer tap and a given screen point pick alike: the
 * camera turns the screen point into a world point, PickAt ranks the hits there, and the item
 * found is inspected. Without a camera nothing is picked. PickAt is static and changes nothing, so
 * it can be asked without opening an item.
 */
#include "decoration/preview/ConceptPlayerInputListener.h"

#include "decoration/object/QuestVariationsController.h"
#include "platform/input/Input.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ombrix::decoration {

void ConceptPlayerInputListener::DecorationRaycastCall(bool isPreview) {
    DecorationRaycastAt(platform::Input::mousePosition(), isPreview);
}

QuestVariationsController* ConceptPlayerInputListener::DecorationRaycastAt(platform::Vector3 screenPoint,
                                                                           bool isPreview) {
    auto* camera = _mainCamera.get();
    if (!camera) return nullptr;
    const platform::Vector3 world = camera->ScreenToWorldPoint(screenPoint);
    auto* item = PickAt({world.x, world.y});
    if (!item) return nullptr;
    if (isPreview)
        item->PreviewInspectQuest();
    else
        item->InspectQuest(0);
    return item;
}

QuestVariationsController* ConceptPlayerInputListener::PickAt(platform::Vector2 worldPoint) {
    const auto hits = platform::Physics2D::RaycastAll(worldPoint);
    if (hits.empty()) return nullptr;
    platform::BoxCollider2D* choice = hits.front();
    // Starting at 0 with a strict comparison, orders -5, 0, 3, 3 pick the third hit.
    int best = 0;
    for (auto* hit : hits) {
        const auto* renderer = hit->gameObject().getComponentInChildren<platform::SpriteRenderer>(true);
        const int score = renderer ? renderer->sortingOrder : 0;
        if (score > best) {
            best = score;
            choice = hit;
        }
    }
    // The climb starts from the winning hit alone, so a winner outside an item gives null even
    // when another hit has one.
    for (auto* object = &choice->gameObject(); object; object = object->parent())
        if (auto* item = object->getComponent<QuestVariationsController>()) return item;
    return nullptr;
}

}  // namespace ombrix::decoration
