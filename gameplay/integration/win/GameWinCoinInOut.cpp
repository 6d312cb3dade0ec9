#include "gameplay/integration/win/GameWinCoinInOut.h"

#include <string>
#include <utility>

#include "foundation/common/WaitFor.h"
#include "platform/base/Random.h"
#include "platform/routine/Waits.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::integration {

namespace {

using platform::Ref;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// The shadow's place under the hanging coin, in the coin's own space.
constexpr Vector3 coinShadowScatterOffset{0.5f, -0.5f, 0.0f};

float CoinRange(Vector2 minMax) { return minMax.x + (minMax.y - minMax.x) * platform::Random::value(); }

// A point inside the unit circle, drawn on the engine's seeded stream. Rejection ends almost
// surely within a few draws; the bound keeps a broken stream from hanging a frame.
Vector2 CoinInsideUnitCircle() {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Vector2 point{2.0f * platform::Random::value() - 1.0f, 2.0f * platform::Random::value() - 1.0f};
        if (point.x * point.x + point.y * point.y <= 1.0f) return point;
    }
    return {};
}

// One of the coin's three motions: its world position, its shadow's local position, its scale.
enum class CoinChannel { World, Local, Scale };

Vector3 CoinRead(const Transform& target, CoinChannel channel) {
    switch (channel) {
        case CoinChannel::World: return target.position();
        case CoinChannel::Local: return target.localPosition();
        case CoinChannel::Scale: return target.localScale();
    }
    return {};
}

void CoinWrite(Transform& target, CoinChannel channel, const Vector3& value) {
    switch (channel) {
        case CoinChannel::World: target.setPosition(value); break;
        case CoinChannel::Local: target.setLocalPosition(value); break;
        case CoinChannel::Scale: target.setLocalScale(value); break;
    }
}

std::shared_ptr<platform::Tween> CoinTween(const Ref<Transform>& target, CoinChannel channel, Vector3 to,
                                           float duration, platform::Ease ease) {
    auto tween = platform::TweenManager::main().to<Vector3>(
        [target, channel] { return target ? CoinRead(*target, channel) : Vector3{}; },
        [target, channel](const Vector3& value) {
            if (target) CoinWrite(*target, channel, value);
        },
        to, duration);
    tween->setEase(ease);
    return tween;
}

}  // namespace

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
    auto* scene = coin.scene();
    auto& shadow = scene->createGameObject("Shadow", &coin);
    auto& face = scene->createGameObject("Coin", &coin);
    flight.coinParent = Ref<Transform>(&face.transform());
    flight.shadowParent = Ref<Transform>(&shadow.transform());
    flight.mainSpriteRenderer = Ref<platform::SpriteRenderer>(&face.addComponent<platform::SpriteRenderer>());
    flight.shadowSpriteRenderer = Ref<platform::SpriteRenderer>(&shadow.addComponent<platform::SpriteRenderer>());
    for (int i = 0; i < frames; ++i) {
        flight.mainImgAnimationFrames.push_back(platform::Sprite{"GameWinCoin_" + std::to_string(i)});
        flight.shadowImgAnimationFrames.push_back(platform::Sprite{"GameWinCoinShadow_" + std::to_string(i)});
    }
    return flight;
}

void GameWinCoinInOut::StartFlight(Vector3 startPosition, bool onLeftOfScreen, Ref<Transform> targetCoinTransform,
                                   std::function<void()> onComplete) {
    transform().setPosition(startPosition);
    _startPosition = startPosition;
    _onLeftOfScreen = onLeftOfScreen;

    // Toward the middle of the screen: right from the left half, left from the right half.
    const Vector2 jitter = CoinInsideUnitCircle();
    const float sideways = CoinRange(minMaxScatterPowerX);
    const float down = CoinRange(minMaxScatterPowerY);
    const float dx = onLeftOfScreen ? sideways : -sideways;
    _targetScatterPosition = {startPosition.x + jitter.x + dx, startPosition.y + jitter.y - down, startPosition.z};

    _targetCoinTransform = std::move(targetCoinTransform);
    _turnAnimationCor = StartCoroutine(TurnAnimation());
    _moveAndScaleAnimationCor = StartCoroutine(MoveAndScaleAnimation(std::move(onComplete)));
}

platform::Routine GameWinCoinInOut::TurnAnimation() {
    if (mainImgAnimationFrames.empty()) co_return;
    const float frameWait = coinTurnAnimationDuration / static_cast<float>(mainImgAnimationFrames.size());
    for (size_t i = 0;; i = (i + 1) % mainImgAnimationFrames.size()) {
        if (mainSpriteRenderer) mainSpriteRenderer->sprite = mainImgAnimationFrames[i];
        if (shadowSpriteRenderer && i < shadowImgAnimationFrames.size())
            shadowSpriteRenderer->sprite = shadowImgAnimationFrames[i];
        const auto wait = utilities::common::WaitFor::Seconds(frameWait);
        co_yield wait;
    }
}

platform::Routine GameWinCoinInOut::MoveAndScaleAnimation(std::function<void()> onComplete) {
    const Ref<Transform> self(&transform());
    KillTweens();
    const auto out = platform::Ease::OutCubic;
    _tweens.push_back(CoinTween(self, CoinChannel::World, _targetScatterPosition, flyToScatterPositionDuration, out));
    _tweens.push_back(
        CoinTween(shadowParent, CoinChannel::Local, coinShadowScatterOffset, flyToScatterPositionDuration, out));
    const auto burstScale =
        CoinTween(coinParent, CoinChannel::Scale, Vector3{scatteredScale, scatteredScale, scatteredScale},
                  flyToScatterPositionDuration, out);
    _tweens.push_back(burstScale);
    const auto burst = platform::waitUntil([burstScale] { return burstScale->isComplete() || burstScale->isKilled(); });
    co_yield burst;

    const auto hang = utilities::common::WaitFor::Seconds(waitAtScatterPositionDuration);
    co_yield hang;

    const Vector3 counter = _targetCoinTransform ? _targetCoinTransform->position() : transform().position();
    KillTweens();
    const auto in = platform::Ease::InSine;
    _tweens.push_back(CoinTween(self, CoinChannel::World, counter, flyToTargetDuration, in));
    _tweens.push_back(CoinTween(shadowParent, CoinChannel::Local, Vector3{}, flyToTargetDuration, in));
    const auto flyScale = CoinTween(coinParent, CoinChannel::Scale, Vector3::one(), flyToTargetDuration, in);
    _tweens.push_back(flyScale);
    const auto fly = platform::waitUntil([flyScale] { return flyScale->isComplete() || flyScale->isKilled(); });
    co_yield fly;

    _tweens.clear();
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
    if (const auto pool = ParentPool()) pool->Release(Ref<GameWinCoinInOut>(this));
}

void GameWinCoinInOut::CancelAnimationAndReturnToPool() {
    if (_turnAnimationCor) StopCoroutine(_turnAnimationCor);
    if (_moveAndScaleAnimationCor) StopCoroutine(_moveAndScaleAnimationCor);
    _turnAnimationCor.reset();
    _moveAndScaleAnimationCor.reset();
    KillTweens();
    ReturnToPool();
}

}  // namespace ombrix::gameplay::integration
