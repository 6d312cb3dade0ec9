#pragma once
// Fades a whole branch of the UI at once: every element below the group is drawn with its alpha
// multiplied by the group's, and by every group above that one (a group inside a half-faded
// group at one half shows at one quarter). A group that does not block raycasts lets the pointer
// through every element below it, whatever the groups below it say. A group that ignores the
// groups above it starts afresh: its own alpha and blocking only.
#include <algorithm>

#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup final : public Cloneable<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0 .. 1; a value that is no number is taken as 0.
    void setAlpha(float value) { alpha_ = value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1.0f;
};

}  // namespace platform
