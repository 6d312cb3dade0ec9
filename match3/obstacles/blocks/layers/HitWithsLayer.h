#pragma once
// A layered item whose hit reasons are listed per layer takes a hit only on a layer the list
// covers. A level that gives such an item more layers than it has masks (or none at all) would
// put on the board an item nothing can ever hit, and a goal that counts it could never be
// reached: such an item is brought into the list's range as it enters play, with a log line.
#include <string_view>

namespace ombrix::gameplay::match3 {

class ILayered;
class IMultiHitWiths;

// Clamps the item's layer to 1 .. the number of masks; whether it had to. A list without masks
// leaves the layer alone: no layer would help.
bool ClampLayerToHitWiths(ILayered& item, const IMultiHitWiths& masks, std::string_view kind);

}  // namespace ombrix::gameplay::match3
