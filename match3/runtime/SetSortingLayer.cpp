/*
 * Copies the configured sorting layer and order onto the cached renderer, doing nothing when there
 * is none.
 */
#include "match3/runtime/SetSortingLayer.h"

#include "platform/render/Renderers.h"

namespace ombrix::gameplay::match3 {

void SetSortingLayer::Refresh() {
    auto* renderer = cached<platform::Renderer>();
    if (!renderer) return;
    renderer->sortingLayerID = sorting.layerID;
    renderer->sortingOrder = sorting.order;
}

}  // namespace ombrix::gameplay::match3
