#include "match3/model/dataholders/SwapData.h"

namespace ombrix::gameplay::match3::dataholders {

platform::AnimationCurve SwapData::DefaultMoveCurve() {
    constexpr float third = 0.333f;
    return platform::AnimationCurve{{platform::Keyframe{0.0f, 0.0f, 0.0f, 0.0f, third, third},
                                     platform::Keyframe{1.0f, 1.0f, 0.0f, 0.0f, third, third}}};
}

SwapData::SwapData() : MoveCurve(DefaultMoveCurve()) {}

// A refused swap leaves its slot quickly: the outward curve starts steep.
SwapNotPossibleData::SwapNotPossibleData() : MoveOutCurve(DefaultMoveCurve()) {
    MoveCurve = platform::AnimationCurve{{platform::Keyframe{0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f},
                                          platform::Keyframe{1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}}};
}

const platform::JsonFields<SwapData>& SwapData::jsonFields() {
    static const auto table = platform::JsonFields<SwapData>()
                                  .field("SwapDuration", &SwapData::SwapDuration)
                                  .field("MoveCurve", &SwapData::MoveCurve)
                                  .field("Brightness", &SwapData::Brightness);
    return table;
}

const platform::JsonFields<SwapNotPossibleData>& SwapNotPossibleData::jsonFields() {
    static const auto table = platform::JsonFields<SwapNotPossibleData>()
                                  .inherit(SwapData::jsonFields())
                                  .field("MovePercent", &SwapNotPossibleData::MovePercent)
                                  .field("MoveOutCurve", &SwapNotPossibleData::MoveOutCurve);
    return table;
}

}  // namespace ombrix::gameplay::match3::dataholders
