#include "match3/runtime/space/SpaceLinkerJob.h"

#include <cmath>

#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

void SpaceLinkerJob::ToWork() {
    const float dt = space_ && space_->time ? space_->time->Delta : 0.0f;
    bool sawBodiless = false;
    for (const auto& item : subscribers) {
        SpaceObject* body = item->body();
        if (!body) {
            sawBodiless = true;
            continue;
        }
        platform::Vector2 position = item->position();
        const platform::Vector2 velocity = item->velocity();
        if (velocity.x != 0.0f || velocity.y != 0.0f) position += velocity * dt;
        if (std::isnan(position.x) || std::isnan(position.y)) position = platform::Vector2::zero();
        item->SetPosition(position);
        platform::Transform& transform = body->transform();
        transform.setLocalPosition({position.x, position.y, 0.0f});
        if (transform.localRotation().zAngle() != item->direction()) {
            transform.setLocalEulerAngles({0.0f, 0.0f, item->direction()});
            item->SetDirection(transform.localRotation().zAngle());
        }
    }
    if (sawBodiless) std::erase_if(subscribers, [](const auto& item) { return item->body() == nullptr; });
}

}  // namespace ombrix::gameplay::match3
