/*
 * Flies the coins as one tween sequence keyed by the component's address. PlayDefaultAnimation
 * lays out the whole timeline up front: a reveal and a move for each coin present, then the
 * caller's callback, then the destruction of the object. Each finished move calls Land, while
 * update turns the pictures on its own clock, apart from the sequence. onDestroy kills the
 * sequence by the same key.
 */
#include "features/challenges/challenge/C7L1DCoinInOut.h"

#include <algorithm>

#include "economy/flights/ConsumableItemInOut.h"
#include "foundation/audio/AudioController.h"
#include "platform/canvas/UIParticle.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::challenges {

namespace {

using Tweens = platform::TweenManager;

// How long the burst of one landing plays: its effect's own duration, nothing without one.
float C7L1DCoinBurstTime(const std::shared_ptr<const platform::GameObject>& burst) {
    const auto* effect = burst ? burst->getComponentInChildren<platform::UIParticle>(true) : nullptr;
    return effect ? effect->duration : 0.0f;
}

}  // namespace

// Copies settings only: the turn and flight state keep their defaults, so a copy starts idle on
// frame 0. Its coinImages still refer to the source's pictures until onCloned maps them.
C7L1DCoinInOut::C7L1DCoinInOut(const C7L1DCoinInOut& other)
    : Cloneable(other),
      coinImages(other.coinImages),
      UIParticle(other.UIParticle),
      mainImgAnimationFrames(other.mainImgAnimationFrames),
      coinTurnAnimationDuration(other.coinTurnAnimationDuration),
      animationValues(other.animationValues),
      _audioController(other._audioController) {}

void C7L1DCoinInOut::onCloned(const platform::CloneMap& map) {
    for (auto& image : coinImages) image = map.map(image);
}

void C7L1DCoinInOut::PlayDefaultAnimation(std::function<void()> callback, const platform::Transform& target) {
    const platform::Vector3 destination = target.position();
    gameObject().setActive(true);
    turning_ = !mainImgAnimationFrames.empty();
    // Measured from this object, not from each coin, so all coins share one flight time.
    const float distance = platform::Vector3::Distance(transform().position(), destination) /
                           economy::flights::ConsumableItemInOut::kPixelsPerUnit;
    flightDuration_ = economy::flights::ConsumableItemInOut::FlightTime(animationValues, distance);
    const float interval = animationValues.moveAnimationInterval;
    const platform::Ref<C7L1DCoinInOut> self(this);
    auto flight = Tweens::main().sequence();
    flight->setId(this);
    float lastLanding = 0.0f;
    for (size_t i = 0; i < coinImages.size(); ++i) {
        const auto coin = coinImages[i];
        if (!coin) continue;
        // A null entry is skipped but keeps its slot: at an interval of 0.1, entry 3 leaves at 0.3
        // either way.
        const float leaves = interval * static_cast<float>(i);
        coin->gameObject().setActive(false);
        flight->insertCallback(leaves, [coin] {
            if (coin) coin->gameObject().setActive(true);
        });
        auto move = ombrix::ui::tweens::WorldMove(coin->transform(), destination, flightDuration_);
        if (animationValues.moveType) move->setEase(*animationValues.moveType);
        move->onComplete([self, i] {
            if (self) self->Land(i);
        });
        flight->insert(leaves, move);
        lastLanding = std::max(lastLanding, leaves + flightDuration_);
    }
    // Five coins 0.1 apart leave from 0.0 to 0.4, so the callback comes at 0.5. With a flight of
    // 0.3 the last one lands at 0.7, and the object goes at 0.7 plus the burst time.
    const float sent = interval * static_cast<float>(coinImages.size());
    flight->insertCallback(sent, [callback = std::move(callback)] {
        if (callback) callback();
    });
    // Never before the last coin has landed: a coin still in the air would vanish with its object.
    flight->insertCallback(std::max(sent, lastLanding) + C7L1DCoinBurstTime(UIParticle), [self] {
        if (self) self->gameObject().destroy();
    });
}

// The burst is created under this object, which is why the destruction waits out the burst time.
void C7L1DCoinInOut::Land(size_t coin) {
    const platform::Ref<platform::Image> image = coin < coinImages.size() ? coinImages[coin] : nullptr;
    if (UIParticle && image && gameObject().scene()) {
        auto& burst = gameObject().scene()->instantiate(*UIParticle, &gameObject());
        burst.transform().setPosition(image->transform().position());
        if (auto* effect = burst.getComponentInChildren<platform::UIParticle>(true)) effect->Play();
    }
    if (_audioController) _audioController->PlayOneShot(SoundBank, LandingSound);
    if (image) image->gameObject().setActive(false);
}

void C7L1DCoinInOut::update() {
    if (!turning_ || mainImgAnimationFrames.empty()) return;
    const float frameTime = coinTurnAnimationDuration / static_cast<float>(mainImgAnimationFrames.size());
    const auto* loop = platform::FrameLoop::main();
    turnElapsed_ += loop ? loop->time().deltaTime() : 0.0f;
    if (frameTime <= 0.0f || turnElapsed_ < frameTime) return;
    // Keeps the remainder instead of zeroing it, so the turn does not drift. One update advances
    // one frame at most: with a frame time of 0.1, a delta of 0.25 leaves 0.15 for the next
    // update.
    turnElapsed_ -= frameTime;
    frame_ = (frame_ + 1) % static_cast<int>(mainImgAnimationFrames.size());
    for (const auto& image : coinImages)
        if (image) image->sprite = mainImgAnimationFrames[static_cast<size_t>(frame_)];
}

void C7L1DCoinInOut::onDestroy() { Tweens::main().kill(this); }

}  // namespace ombrix::features::challenges
