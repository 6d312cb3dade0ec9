/*
 * Keeps a registry of weakly held clickable items without duplicates and converts points between
 * world space and the registry's own coordinates, which are world space itself while no transform
 * is set.
 */
#include "match3/runtime/touch/Clickables.h"

#include <algorithm>

namespace ombrix::gameplay::match3 {

namespace {

bool same(const Clickables::Held& held, const std::shared_ptr<ICastable>& item) {
    // Ownership is compared first, so the weak hold is locked only for an entry that shares the
    // item's control block; the lock then compares the addresses.
    return !held.weak.owner_before(item) && !item.owner_before(held.weak) && held.weak.lock() == item;
}

}  // namespace

void Clickables::Set(const std::shared_ptr<ICastable>& item) {
    if (!item) return;
    if (std::any_of(all.begin(), all.end(), [&](const auto& held) { return same(held, item); })) return;
    // Appending keeps the order of registration, which settles ties in Cast.
    all.push_back({item, item.get()});
}

void Clickables::Remove(const std::shared_ptr<ICastable>& item) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& held) { return same(held, item); });
    if (found != all.end()) all.erase(found);
}

void Clickables::Vacuum() {
    std::erase_if(all, [](const auto& held) { return held.weak.expired(); });
}

platform::Vector2 Clickables::GetPoint(platform::Vector2 worldPoint) const {
    if (!transform) return worldPoint;
    return platform::Vector2(transform->InverseTransformPoint(platform::Vector3(worldPoint)));
}

platform::Vector2 Clickables::GetWorldPoint(platform::Vector2 localPoint) const {
    if (!transform) return localPoint;
    return platform::Vector2(transform->TransformPoint(platform::Vector3(localPoint)));
}

}  // namespace ombrix::gameplay::match3
