/*
 * Holds the record of a touch in screen pixels and in world units side by side. The optional
 * fields stay empty until the touch reaches that point, so an unfinished story is told by its
 * missing endTime, not by a special value.
 */
#pragma once
// One finger's touch from press to release, as touch control records it frame by frame.
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class TouchStory {
public:
    int fingerId = 0;
    std::optional<float> beginTime;
    std::optional<float> endTime;
    bool IsCanceled = false;
    bool IsOverUI = false;
    std::optional<platform::Vector2> beginScreenPosition;
    platform::Vector2 currentScreenPosition;
    std::optional<platform::Vector2> endScreenPosition;
    platform::Vector2 deltaScreenPosition;
    std::optional<platform::Vector2> completeDeltaScreenPosition;
    std::optional<platform::Vector2> beginWorldPosition;
    platform::Vector2 currentWorldPosition;
    std::optional<platform::Vector2> endWorldPosition;
    platform::Vector2 deltaWorldPosition;
    std::optional<platform::Vector2> completeDeltaWorldPosition;

    bool IsComplete() const { return beginTime.has_value() && endTime.has_value(); }
    // Infinity for an unfinished touch makes a test such as DeltaTime() < 0.3 fail until the
    // release is recorded, so callers need no separate check.
    float DeltaTime() const { return IsComplete() ? *endTime - *beginTime : std::numeric_limits<float>::infinity(); }
    // True only in the frame of the press.
    bool IsBegan(float gameTime) const { return beginTime.has_value() && *beginTime == gameTime; }
    // An exact comparison with no dead zone: a shift of one pixel on either axis counts.
    bool IsChanged() const { return deltaScreenPosition.x != 0.0f || deltaScreenPosition.y != 0.0f; }
};

}  // namespace ombrix::gameplay::match3
