/*
 * Copies the chosen layer and order onto the object's renderer; an object without a renderer is
 * left untouched.
 */
#include "match3/runtime/behaviours/SetSortingLayer.h"

#include "platform/render/Renderers.h"

namespace ombrix::gameplay::match3 {

void SetSortingLayer::Refresh() {
    auto* drawer = renderer();
    if (!drawer) return;
    drawer->sortingLayerID = sorting.layerID;
    drawer->sortingOrder = sorting.order;
}

}  // namespace ombrix::gameplay::match3
