#pragma once
// Turns a tap on the room into the inspection of the item under the finger: every collider under
// the pointer's world point is a hit, the hit whose object (or a child) draws with the highest
// sorting order wins (of equal orders the earlier hit, and the first hit while none is above 0),
// and the item component on it or its nearest parent opens its inspection, or its preview
// inspection in the room preview. A tap on nothing, or on what belongs to no item, does nothing.
#include "platform/base/Vector.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ref.h"

namespace ombrix::decoration {

class QuestVariationsController;

class ConceptPlayerInputListener {
public:
    explicit ConceptPlayerInputListener(platform::Camera* mainCamera = nullptr) : _mainCamera(mainCamera) {}
    void SetMainCamera(platform::Camera* mainCamera) { _mainCamera = mainCamera; }

    // At the pointer's screen position.
    void DecorationRaycastCall(bool isPreview);
    // At a given screen point; answers the item it opened, or null.
    QuestVariationsController* DecorationRaycastAt(platform::Vector3 screenPoint, bool isPreview);

    // The item a tap at the world point would pick, or null.
    static QuestVariationsController* PickAt(platform::Vector2 worldPoint);

private:
    platform::Ref<platform::Camera> _mainCamera;
};

}  // namespace ombrix::decoration
