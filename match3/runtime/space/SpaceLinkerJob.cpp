#include "match3/runtime/space/SpaceLinkerJob.h"

#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

void SpaceLinkerJob::ToWork() {
    if (still_ && stillPlaceWrites_ == platform::Transform::placeWrites() &&
        stillLinkChanges_ == SpacePhysicalItem::linkChanges() && stillDeaths_ == platform::Object::deaths())
        return;
    const float dt = space_ && space_->time ? space_->time->Delta : 0.0f;
    bool sawBodiless = false;
    bool settled = true;
    for (const auto& item : subscribers) {
        if (!item->body()) {
            sawBodiless = true;
            continue;
        }
        settled &= item->LinkTo(*item->bodyTransform(), dt);
    }
    if (sawBodiless) std::erase_if(subscribers, [](const auto& item) { return item->body() == nullptr; });
    // What this work set itself is counted in: the same work again would set the same values.
    still_ = settled;
    stillPlaceWrites_ = platform::Transform::placeWrites();
    stillLinkChanges_ = SpacePhysicalItem::linkChanges();
    stillDeaths_ = platform::Object::deaths();
}

}  // namespace ombrix::gameplay::match3
