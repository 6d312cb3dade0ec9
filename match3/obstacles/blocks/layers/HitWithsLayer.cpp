/*
 * Brings an item's layer within 1 to its number of hit masks and tells the caller whether it
 * changed.
 */
#include "match3/obstacles/blocks/layers/HitWithsLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

bool ClampLayerToHitWiths(ILayered& item, const IMultiHitWiths& masks, std::string_view kind) {
    const auto top = static_cast<int32_t>(masks.HitWiths().size());
    const int32_t given = item.layer();
    // With 3 masks, layer 5 becomes 3 and layer 0 becomes 1. Leaving on an empty list also keeps
    // std::clamp from getting an upper bound below its lower one.
    if (top < 1 || (given >= 1 && given <= top)) return false;
    const int32_t kept = std::clamp(given, 1, top);
    platform::Log::warning(fmt::format("{0}: layer {1} is outside its {2} hit masks; it takes hits at layer {3}.", kind,
                                       given, top, kept));
    item.SetLayer(kept);
    return true;
}

}  // namespace ombrix::gameplay::match3
