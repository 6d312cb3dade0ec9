#include "match3/runtime/space/SpaceLinkerJob.h"

#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

void SpaceLinkerJob::ToWork() {
    const float dt = space_ && space_->time ? space_->time->Delta : 0.0f;
    bool sawBodiless = false;
    for (const auto& item : subscribers) {
        if (!item->body()) {
            sawBodiless = true;
            continue;
        }
        item->LinkTo(*item->bodyTransform(), dt);
    }
    if (sawBodiless) std::erase_if(subscribers, [](const auto& item) { return item->body() == nullptr; });
}

}  // namespace ombrix::gameplay::match3
