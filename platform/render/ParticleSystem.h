#pragma once
// A particle system as data: what colour its particles start with, and how often it was played.
// The SDL backend draws nothing for a scene particle system yet; recolouring and tests read the
// settings. The UI's bursts are drawn by platform/canvas's UIParticle.
#include <cstdint>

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

// Playing, stopping and clearing are kept as data too: whether it plays, how often it was cleared,
// and the seed its particles are drawn from. With withChildren the call reaches the particle
// systems on the objects below too, as the engine's does.
class ParticleSystem final : public Cloneable<ParticleSystem> {
public:
    MinMaxGradient startColor;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    int playCount() const { return playCount_; }
    int clearCount() const { return clearCount_; }
    bool isPlaying() const { return playing_; }

    uint32_t randomSeed() const { return randomSeed_; }
    // The seed may only change while the system is stopped: a playing one keeps its seed and the
    // refusal is logged.
    void setRandomSeed(uint32_t seed);
    // On (the default), the engine picks a new seed at every play and randomSeed goes unused.
    bool useAutoRandomSeed = true;

private:
    template <class Action>
    void Each(bool withChildren, Action action);

    int playCount_ = 0;
    int clearCount_ = 0;
    bool playing_ = false;
    uint32_t randomSeed_ = 0;
};

}  // namespace platform
