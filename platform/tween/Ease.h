#pragma once
// The curves a tween can run on. The set and the default (OutQuad) follow what the game's
// designers tune their motions with; EaseCurve maps a 0..1 progress onto the curve.
#include <cstdint>

namespace platform {

enum class Ease : int32_t {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for t in 0..1 (0 and 1 map onto themselves for every curve).
float evaluateEase(Ease ease, float t);

}  // namespace platform
