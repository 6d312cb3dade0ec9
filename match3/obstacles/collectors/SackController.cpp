#include "match3/obstacles/collectors/SackController.h"

#include <algorithm>
#include <typeinfo>

#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

bool Same(const std::weak_ptr<ISack>& a, const std::weak_ptr<ISack>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void SackController::DestroyAll(const ISack& sack) {
    // A sack that goes may set off the removal of its kind again while this one runs: the list
    // walked is the one as it stood, and the second call finds every sack already told.
    const auto registered = Sacks;
    for (const auto& entry : registered) {
        const auto candidate = entry.lock();
        if (!candidate) continue;
        if (const auto& other = *candidate; typeid(other) != typeid(sack)) continue;
        candidate->Destroy();
        destroyedSacks.push_back(entry);
    }
    std::erase_if(Sacks, [this](const std::weak_ptr<ISack>& entry) {
        return std::any_of(destroyedSacks.begin(), destroyedSacks.end(),
                           [&](const std::weak_ptr<ISack>& gone) { return Same(entry, gone); });
    });
}

void SackController::ResetList() {
    Sacks.clear();
    platform::Log::info("SackController Sack list reset");
}

}  // namespace ombrix::gameplay::match3
