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
    // An item's class is read through the answer kept for its class: the search runs over every
    // cell of the board at each touch.
    template <class C>
    std::shared_ptr<C> Cast(platform::Vector2 position, float threashold) const {
        const platform::Vector2 point = GetPoint(position);
        std::shared_ptr<ICastable> best;
        C* bestTyped = nullptr;
        float bestDistance = 0.0f;
        for (const auto& weak : all) {
            auto item = weak.lock();
            C* typed = CachedCast<C>(item.get());
            if (!typed || !typed->IsAvaliableForClick(controlMode)) continue;
            const platform::Vector2 offset = typed->position() - point;
            if (!UnityUtils::MagnitudeIsLessThan(offset, threashold)) continue;
            const float distance = offset.magnitude();
            if (!best || distance < bestDistance) {
                best = std::move(item);
                bestTyped = typed;
                bestDistance = distance;
            }
        }
        if (!best) return nullptr;
        return std::shared_ptr<C>(std::move(best), bestTyped);
    }

    size_t Count() const { return all.size(); }

    std::vector<std::weak_ptr<ICastable>> all;
    platform::Ref<platform::Transform> transform;
    int controlMode = 0;
};

}  // namespace ombrix::gameplay::match3
