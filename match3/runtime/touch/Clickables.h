#pragma once
// The clickable items of one space and the search for the one under a point. Items are held
// weakly: the entity that registered itself owns its own life, and a dead one is skipped (and
// dropped by Vacuum).
#include <memory>
#include <vector>

#include "match3/runtime/behaviours/UnityUtils.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/touch/ICastable.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class Clickables {
public:
    void Set(const std::shared_ptr<ICastable>& item);
    void Remove(const std::shared_ptr<ICastable>& item);
    void Vacuum();
    void SetCoordinateSystem(platform::Ref<platform::Transform> transform) { this->transform = transform; }

    platform::Vector2 GetPoint(platform::Vector2 worldPoint) const;
    platform::Vector2 GetWorldPoint(platform::Vector2 localPoint) const;

    // The nearest item of type C that takes clicks and lies within the threshold of the point
    // (in world space); the first registered of equally near ones; null when none qualifies.
    // The search runs over every cell of the board at each touch, so an item is read through the
    // address kept beside its weak hold (good while the hold has not expired), and its class
    // through the answer of the item before it while both share a table: a cast's answer depends
    // on nothing else (see CachedCast).
    template <class C>
    std::shared_ptr<C> Cast(platform::Vector2 position, float threashold) const {
        const platform::Vector2 point = GetPoint(position);
        std::shared_ptr<ICastable> best;
        C* bestTyped = nullptr;
        float bestDistance = 0.0f;
        const void* knownTable = nullptr;
        std::ptrdiff_t knownOffset = 0;
        bool knownConvertible = false;
        for (const Held& held : all) {
            if (held.weak.expired()) continue;
            ICastable* item = held.item;
            const void* table = cached_cast_detail::TableOf(item);
            if (table != knownTable) {
                C* cast = CachedCast<C>(item);
                knownTable = table;
                knownConvertible = cast != nullptr;
                knownOffset =
                    knownConvertible ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(item) : 0;
            }
            if (!knownConvertible) continue;
            C* typed = reinterpret_cast<C*>(reinterpret_cast<char*>(item) + knownOffset);
            if (!typed->IsAvaliableForClick(controlMode)) continue;
            const platform::Vector2 offset = typed->position() - point;
            if (!UnityUtils::MagnitudeIsLessThan(offset, threashold)) continue;
            const float distance = offset.magnitude();
            if (!best || distance < bestDistance) {
                // The best one is held as it is found, so a later item's answer cannot end it.
                auto owner = held.weak.lock();
                if (!owner) continue;
                best = std::move(owner);
                bestTyped = typed;
                bestDistance = distance;
            }
        }
        if (!best) return nullptr;
        return std::shared_ptr<C>(std::move(best), bestTyped);
    }

    size_t Count() const { return all.size(); }

    // A registered item: its weak hold and its address, read only while the hold is good.
    struct Held {
        std::weak_ptr<ICastable> weak;
        ICastable* item = nullptr;
    };
    std::vector<Held> all;
    platform::Ref<platform::Transform> transform;
    int controlMode = 0;
};

}  // namespace ombrix::gameplay::match3
