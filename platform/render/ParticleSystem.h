#pragma once
// A particle system as data: what colour its particles start with. The SDL backend draws
// nothing for it yet; recolouring and tests read the setting.
#include "platform/base/Color.h"
#include "platform/base/Gradient.h"
#include "platform/scene/Component.h"

namespace platform {

// A colour setting that is either one colour or a gradient to pick from.
struct MinMaxGradient {
    enum class Mode { Color = 0, Gradient = 1 };

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : mode(Mode::Color), color(c) {}  // NOLINT: a colour is a constant setting
    MinMaxGradient(Gradient g) : mode(Mode::Gradient), gradient(std::move(g)) {}  // NOLINT

    Mode mode = Mode::Color;
    Color color = Color::white();
    Gradient gradient;
};

class ParticleSystem final : public Cloneable<ParticleSystem> {
public:
    MinMaxGradient startColor;
};

}  // namespace platform
