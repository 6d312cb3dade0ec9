#pragma once
// A ribbon behind a moving object: world positions are dropped every vertexDistance along its
// way, the oldest are trimmed so the ribbon is never longer than maxDistance, and the object's
// line is rebuilt from them every frame.
#include <vector>

#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "match3/runtime/mesh/QLine2D.h"

namespace ombrix::gameplay::match3 {

class Trail : public platform::Cloneable<Trail, BaseBehaviour> {
public:
    static constexpr float kMinVertexDistance = 0.1f;

    // Oldest first, in world space.
    std::vector<platform::Vector2> points;
    float vertexDistance = 0.1f;
    float maxDistance = 3.0f;
    platform::Ref<QLine2D> line;

    // One frame of the trail with the object at `current` (world space).
    void Step(platform::Vector2 current);

protected:
    void onEnable() override { points.clear(); }
    void update() override;

private:
    void Trim(platform::Vector2 current);
};

}  // namespace ombrix::gameplay::match3
