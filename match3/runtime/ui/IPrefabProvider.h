#pragma once
// Gives a scroll list the bodies of the items that come into view and takes them back when they
// leave it, so that a list keeps bodies only for what it shows and the provider can reuse them.
#include <string>

#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class VirtualizedScrollItemBody;

class IPrefabProvider {
public:
    virtual ~IPrefabProvider() = default;
    // The body template an item names; null when there is none.
    virtual VirtualizedScrollItemBody* GetPrefab(const std::string& name) = 0;
    // A ready body made from (or standing for) the template; null when none can be made.
    virtual VirtualizedScrollItemBody* Emit(VirtualizedScrollItemBody* prefab) = 0;
    // Takes back a body that is no longer shown.
    virtual void Remove(VirtualizedScrollItemBody& body) = 0;
};

}  // namespace ombrix::gameplay::match3
