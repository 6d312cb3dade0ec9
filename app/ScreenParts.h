#pragma once
// The two ways the code-built screens place a part: a rectangle at a point of its parent (canvas
// units from the parent's centre) with a size, or one spanning a share of its parent between two
// anchors.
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

inline platform::RectTransform& AnchorScreenPart(platform::GameObject& object, platform::Vector2 anchorMin,
                                                 platform::Vector2 anchorMax) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

}  // namespace velmora::app
