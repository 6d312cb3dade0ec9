#pragma once
// The challenge's prize coins flying from the win screen to its coin counter. Played, the coin
// pictures leave one after another, each `moveAnimationInterval` after the one before, and fly
// to the target in a time that shrinks with the distance (moveDuration over the distance, kept
// within [minDuration, maxDuration]). Each landing bursts a copy of the effect where the coin
// arrives and plays "coinSound" of "InOutSounds". The callback runs one interval after the last
// coin left, whether or not it has landed; the coin object goes once its last coin has landed
// and the burst of that landing has played out. While it lives the pictures turn through their
// frames, all of them on the same frame.
#include <functional>
#include <memory>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class Transform;
class UIParticle;
}  // namespace platform
namespace ombrix::audio {
class AudioController;
}

namespace ombrix::features::challenges {

class C7L1DCoinInOut final : public platform::Cloneable<C7L1DCoinInOut> {
public:
    static constexpr const char* SoundBank = "InOutSounds";
    static constexpr const char* LandingSound = "coinSound";

    C7L1DCoinInOut() = default;
    C7L1DCoinInOut(const C7L1DCoinInOut& other);

    void Construct(std::shared_ptr<audio::AudioController> audio) { _audioController = std::move(audio); }
    void PlayDefaultAnimation(std::function<void()> callback, const platform::Transform& target);
    // The flight time of every coin of the last play.
    float flightDuration() const { return flightDuration_; }
    int frameShown() const { return frame_; }

    std::vector<platform::Ref<platform::Image>> coinImages;
    // The burst's template; none bursts nothing.
    std::shared_ptr<const platform::GameObject> UIParticle;
    std::vector<platform::Sprite> mainImgAnimationFrames;
    float coinTurnAnimationDuration = 1.0f;
    economy::flights::InOutAnimationValues animationValues;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void update() override;
    void onDestroy() override;

private:
    void Land(size_t coin);

    std::shared_ptr<audio::AudioController> _audioController;
    float flightDuration_ = 0.0f;
    float turnElapsed_ = 0.0f;
    int frame_ = 0;
    bool turning_ = false;
};

}  // namespace ombrix::features::challenges
