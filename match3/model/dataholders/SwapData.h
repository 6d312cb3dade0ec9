#pragma once
// The swap animations: a swap (and the swap back after no match) moves both chips along
// MoveCurve; a refused swap moves the dragged chip MovePercent of the way out and back.
#include "platform/content/AnimationCurve.h"

namespace ombrix::gameplay::match3::dataholders {

class SwapData {
public:
    SwapData();
    SwapData(const SwapData&) = default;
    SwapData& operator=(const SwapData&) = default;
    virtual ~SwapData() = default;

    float SwapDuration = 0.0f;
    platform::AnimationCurve MoveCurve;
    float Brightness = 0.0f;

    // Flat ease-in-out from (0, 0) to (1, 1).
    static platform::AnimationCurve DefaultMoveCurve();

    static const platform::JsonFields<SwapData>& jsonFields();
};

class SwapNotPossibleData : public SwapData {
public:
    SwapNotPossibleData();

    float MovePercent = 0.0f;
    platform::AnimationCurve MoveOutCurve;

    static const platform::JsonFields<SwapNotPossibleData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3::dataholders
