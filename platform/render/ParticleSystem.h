#pragma once
// A particle system as data: what colour its particles start with, and how often it was played.
// The SDL backend draws nothing for a scene particle system yet; recolouring and tests read the
// settings. The UI's bursts are drawn by platform/canvas's UIParticle.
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

    void Play() { ++playCount_; }
    int playCount() const { return playCount_; }

private:
    int playCount_ = 0;
};

}  // namespace platform
