/*
 * Flies one pooled coin through a burst, a pause and a final flight, using two coroutines that run
 * side by side. StartFlight fixes the scatter point and the target, then starts one routine that
 * swaps sprites and one that runs the movement leg by leg. Each leg goes through MoveAndScale,
 * which replaces the tweens held in _tweens and hands back the one to wait for. The object itself
 * moves in the world, while its two children carry the scaling and the shadow's local slide.
 */
#include "gameplay/integration/win/GameWinCoinInOut.h"

#include <string>
#include <utility>

#include "foundation/common/WaitFor.h"
#include "platform/base/Random.h"
#include "platform/routine/Waits.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::gameplay::integration {

namespace {

using platform::Ref;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// The shadow's place under the hanging coin, in the coin's own space.
constexpr Vector3 coinShadowScatterOffset{0.5f, -0.5f, 0.0f};

// Blends from x to y by a random share: for (0.5, 2.5) a draw of 0.25 gives 1.0.
float CoinRange(Vector2 minMax) { return minMax.x + (minMax.y - minMax.x) * platform::Random::value(); }

// A point inside the unit circle, drawn on the engine's seeded stream. Rejection ends almost
// surely within a few draws; the bound keeps a broken stream from hanging a frame.
Vector2 CoinInsideUnitCircle() {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Vector2 point{2.0f * platform::Random::value() - 1.0f, 2.0f * platform::Random::value() - 1.0f};
        if (point.x * point.x + point.y * point.y <= 1.0f) return point;
    }
    // With no point accepted the jitter is zero, and the burst follows the scatter ranges alone.
    return {};
}

template <class T>
std::shared_ptr<platform::Tween> CoinEased(std::shared_ptr<T> tween, platform::Ease ease) {
    // The ease is set before the tween is played, so the curve holds from its first step.
    tween->setEase(ease);
    return ui::tweens::Play(std::move(tween));
}

}  // namespace

// The clone starts as a plain copy, so its references still point at the source's children and
// have to be mapped to its own. The copied routines, tweens and pool belong to the source's
// flight; dropping them keeps the clone from stopping that flight.
void GameWinCoinInOut::onCloned(const platform::CloneMap& map) {
    coinParent = map.map(coinParent);
    shadowParent = map.map(shadowParent);
    mainSpriteRenderer = map.map(mainSpriteRenderer);
    shadowSpriteRenderer = map.map(shadowSpriteRenderer);
    _targetCoinTransform = {};
    _turnAnimationCor.reset();
    _moveAndScaleAnimationCor.reset();
    _tweens.clear();
    _parentPool.reset();
    _isInPool = false;
}

GameWinCoinInOut& GameWinCoinInOut::Assemble(platform::GameObject& coin, int frames) {
    auto& flight = coin.addComponent<GameWinCoinInOut>();
    auto& shadow = coin.createChild("Shadow");
    auto& face = coin.createChild("Coin");
    flight.coinParent = Ref<Transform>(&face.transform());
    flight.shadowParent = Ref<Transform>(&shadow.transform());
    flight.mainSpriteRenderer = Ref<platform::SpriteRenderer>(&face.addComponent<platform::SpriteRenderer>());
    flight.shadowSpriteRenderer = Ref<platform::SpriteRenderer>(&shadow.addComponent<platform::SpriteRenderer>());
    // Eight frames give the names ending in 0 to 7. A count of zero leaves both lists empty, and
    // the turn routine then ends at once.
    for (int i = 0; i < frames; ++i) {
        flight.mainImgAnimationFrames.push_back(platform::Sprite{"GameWinCoin_" + std::to_string(i)});
        flight.shadowImgAnimationFrames.push_back(platform::Sprite{"GameWinCoinShadow_" + std::to_string(i)});
    }
    return flight;
}

void GameWinCoinInOut::StartFlight(Vector3 startPosition, bool onLeftOfScreen, Ref<Transform> targetCoinTransform,
                                   std::function<void()> onComplete) {
    // The coin must have no flight running here, because the two routine handles below are
    // replaced and the old ones could no longer be stopped.
    transform().setPosition(startPosition);
    _startPosition = startPosition;
    _onLeftOfScreen = onLeftOfScreen;

    // Toward the middle of the screen: right from the left half, left from the right half.
    const Vector2 jitter = CoinInsideUnitCircle();
    const float sideways = CoinRange(minMaxScatterPowerX);
    const float down = CoinRange(minMaxScatterPowerY);
    const float dx = onLeftOfScreen ? sideways : -sideways;
    // From (-2, 3) on the left half, with jitter (0, 0.5), sideways 1.5 and down 2, the coin
    // bursts to (-0.5, 1.5). With the default ranges jitter can outweigh the smallest sideways
    // reach, so a coin may drift outward by up to 0.5.
    _targetScatterPosition = {startPosition.x + jitter.x + dx, startPosition.y + jitter.y - down, startPosition.z};

    _targetCoinTransform = std::move(targetCoinTransform);
    _turnAnimationCor = StartCoroutine(TurnAnimation());
    _moveAndScaleAnimationCor = StartCoroutine(MoveAndScaleAnimation(std::move(onComplete)));
}

platform::Routine GameWinCoinInOut::TurnAnimation() {
    // An empty list would make the frame time a division by zero and the index a modulo by zero.
    if (mainImgAnimationFrames.empty()) co_return;
    const float frameWait = coinTurnAnimationDuration / static_cast<float>(mainImgAnimationFrames.size());
    // The loop has no end of its own; cancelling stops it through _turnAnimationCor. With the
    // defaults, eight frames change every 0.125 s.
    for (size_t i = 0;; i = (i + 1) % mainImgAnimationFrames.size()) {
        if (mainSpriteRenderer) mainSpriteRenderer->sprite = mainImgAnimationFrames[i];
        if (shadowSpriteRenderer && i < shadowImgAnimationFrames.size())
            shadowSpriteRenderer->sprite = shadowImgAnimationFrames[i];
        const auto wait = utilities::common::WaitFor::Seconds(frameWait);
        co_yield wait;
    }
}

std::shared_ptr<platform::Tween> GameWinCoinInOut::MoveAndScale(Vector3 coinTo, Vector3 shadowTo, float scale,
                                                                float duration, platform::Ease ease) {
    // The previous leg's tweens go first, or two legs could pull the same transforms at once.
    KillTweens();
    auto lead = CoinEased(ui::tweens::WorldMove(transform(), coinTo, duration), ease);
    _tweens.push_back(lead);
    if (shadowParent) _tweens.push_back(CoinEased(ui::tweens::LocalMove(*shadowParent, shadowTo, duration), ease));
    // All tweens of a leg share one duration, so any of them can mark its end; without a coin
    // child the world move does.
    if (coinParent) {
        lead = CoinEased(ui::tweens::Scale(*coinParent, Vector3{scale, scale, scale}, duration), ease);
        _tweens.push_back(lead);
    }
    return lead;
}

platform::Routine GameWinCoinInOut::MoveAndScaleAnimation(std::function<void()> onComplete) {
    const auto burst = MoveAndScale(_targetScatterPosition, coinShadowScatterOffset, scatteredScale,
                                    flyToScatterPositionDuration, platform::Ease::OutCubic);
    // A killed tween also ends the wait, since it would never complete and the routine would hang.
    const auto burstDone = platform::waitUntil([burst] { return burst->isComplete() || burst->isKilled(); });
    co_yield burstDone;

    const auto hang = utilities::common::WaitFor::Seconds(waitAtScatterPositionDuration);
    co_yield hang;

    // The counter's position is read once, after the pause, so a counter that moved during the
    // burst is still met. Without a target the coin stays where it hangs while its scale and
    // shadow return.
    const Vector3 counter = _targetCoinTransform ? _targetCoinTransform->position() : transform().position();
    const auto fly = MoveAndScale(counter, Vector3{}, 1.0f, flyToTargetDuration, platform::Ease::InSine);
    const auto flyDone = platform::waitUntil([fly] { return fly->isComplete() || fly->isKilled(); });
    co_yield flyDone;

    _tweens.clear();
    // The callback runs while the coin is still out of the pool, so the coin cannot be handed to a
    // new flight before it.
    if (onComplete) onComplete();
    ReturnToPool();
}

void GameWinCoinInOut::KillTweens() {
    for (const auto& tween : _tweens)
        if (tween) tween->kill(false);
    _tweens.clear();
}

void GameWinCoinInOut::ReturnToPool() {
    if (_isInPool) return;
    // The pool is held weakly; once it is gone there is nothing to return to and the coin is left
    // as it is.
    if (const auto pool = ParentPool()) pool->Release(Ref<GameWinCoinInOut>(this));
}

void GameWinCoinInOut::CancelAnimationAndReturnToPool() {
    // Both routines stop before the tweens are killed, because a killed tween satisfies the
    // flight's wait and would let it go on to the next leg.
    if (_turnAnimationCor) StopCoroutine(_turnAnimationCor);
    if (_moveAndScaleAnimationCor) StopCoroutine(_moveAndScaleAnimationCor);
    _turnAnimationCor.reset();
    _moveAndScaleAnimationCor.reset();
    KillTweens();
    ReturnToPool();
}

}  // namespace ombrix::gameplay::integration
