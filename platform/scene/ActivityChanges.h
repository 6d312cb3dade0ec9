#pragma once
// A count that moves whenever any scene object's activity in its hierarchy may have changed on
// this thread (an object's own flag set, or an object given another parent). A search that
// passes over inactive objects, and found nothing, finds nothing again while it and the
// searched tree's own count of changes (GameObject::treeChanges) stand.
#include <cstdint>

namespace platform {

uint64_t ActivityChanges();

}  // namespace platform
