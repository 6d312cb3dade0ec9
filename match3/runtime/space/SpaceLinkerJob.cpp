#include "match3/runtime/space/SpaceLinkerJob.h"

#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

void SpaceLinkerJob::ToWork() {
    const uint64_t placeWrites = platform::Transform::placeWrites();
    const uint64_t deaths = platform::Object::deaths();
    if (still_ && stillPlaceWrites_ == placeWrites && stillLinkChanges_ == SpacePhysicalItem::linkChanges() &&
        stillDeaths_ == deaths)
        return;
    const float dt = space_ && space_->time ? space_->time->Delta : 0.0f;
    // After a still work the counts tell what may have happened to the bodies since: while no
    // object died every body then alive lives, and while no place was written every body holds
    // what its item's link wrote. A link that moved its item may have called out to code that
    // kills or moves any body, so from there on every body is asked.
    bool noDeaths = still_ && stillDeaths_ == deaths;
    bool noPlaces = still_ && stillPlaceWrites_ == placeWrites;
    bool sawBodiless = false;
    bool settled = true;
    for (const auto& item : subscribers) {
        platform::Transform* transform = item->bodyTransform();
        const bool held = item->linkHeld();
        if (!transform || ((!held || !noDeaths) && !item->body())) {
            sawBodiless = true;
            continue;
        }
        // A link now would write what the body holds already.
        if (held && (noPlaces || item->BodyHoldsLink(*transform))) continue;
        if (item->LinkTo(*transform, dt)) continue;
        settled = false;
        noDeaths = false;
        noPlaces = false;
    }
    if (sawBodiless) std::erase_if(subscribers, [](const auto& item) { return item->body() == nullptr; });
    // What this work set itself is counted in: the same work again would set the same values.
    still_ = settled;
    stillPlaceWrites_ = platform::Transform::placeWrites();
    stillLinkChanges_ = SpacePhysicalItem::linkChanges();
    stillDeaths_ = platform::Object::deaths();
}

}  // namespace ombrix::gameplay::match3
