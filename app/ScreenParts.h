#pragma once
// The one way the game scene's code-built screens place a part: a rectangle at a point of its
// parent (canvas units from the parent's centre) with a size.
#include "platform/base/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace velmora::app {

inline platform::RectTransform& PlaceScreenPart(platform::GameObject& object, platform::Vector2 at,
                                                platform::Vector2 size) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace velmora::app
