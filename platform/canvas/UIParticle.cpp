/*
 * Runs a burst from one clock, elapsed_, which is negative while idle. Play sets it to zero,
 * update advances it by the frame's delta time, and OnPopulateMesh derives position and alpha from
 * it, so no state is kept per spark.
 */
#include "platform/canvas/UIParticle.h"

#include <cmath>
#include <numbers>

#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform {

void UIParticle::Play() {
    ++playCount_;
    elapsed_ = 0.0f;
    setVerticesDirty();
}

void UIParticle::update() {
    if (!isPlaying()) return;
    const FrameLoop* loop = FrameLoop::main();
    elapsed_ += loop ? loop->time().deltaTime() : 0.0f;
    // Back to idle. The dirty mark still follows, so that the next mesh pass clears the last
    // sparks.
    if (elapsed_ >= duration) elapsed_ = -1.0f;
    setVerticesDirty();
}

void UIParticle::OnPopulateMesh(VertexHelper& vh) {
    vh.clear();
    if (!isPlaying()) return;
    const auto* layout = gameObject().getComponent<RectTransform>();
    if (!layout) return;
    const Rect r = layout->rect();
    // At 0.1 of a 0.4 duration progress is 0.25: with radius 40 the sparks sit 10 units out at 75%
    // of the alpha. A duration of 0 counts as complete, which avoids a division by zero.
    const float progress = duration > 0.0f ? elapsed_ / duration : 1.0f;
    Color faded = color();
    faded.a *= 1.0f - progress;
    const Color32 c = Color32::FromColor(faded);
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float distance = radius * progress;
    const float half = sparkSize * 0.5f;
    for (int spark = 0; spark < kSparks; ++spark) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(spark) / kSparks;
        const Vector2 at{centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)};
        const int first = vh.currentVertCount();
        const Vector2 corners[4] = {{at.x - half, at.y - half},
                                    {at.x - half, at.y + half},
                                    {at.x + half, at.y + half},
                                    {at.x + half, at.y - half}};
        for (const Vector2& corner : corners) {
            UIVertex v;
            v.position = {corner.x, corner.y, 0.0f};
            v.color = c;
            vh.addVert(v);
        }
        // The two triangles share the diagonal from corner 0 to corner 2.
        vh.addTriangle(first, first + 1, first + 2);
        vh.addTriangle(first + 2, first + 3, first);
    }
}

}  // namespace platform
