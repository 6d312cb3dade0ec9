#pragma once
// One coin of a won level's pay: it bursts out of a power-up piece toward the middle of the
// screen, hangs there a moment at a larger scale, then flies to the coin counter, turning through
// its frames all the while; its shadow slides out under it during the burst and back on the way
// in. A flight with the defaults lasts 0.25 + 1 + 1 = 2.25 s before its callback runs.
//
// A coin is pooled: the win step takes a fresh one for every coin it flies and the coin goes back
// to its pool by itself when it lands. Cancelling stops both routines and returns a coin that is
// still out, without its callback; a coin already back is not released twice.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/pools/GenericObjectPool.h"
#include "platform/base/Vector.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace ombrix::gameplay::integration {

class GameWinCoinInOut final : public platform::RoutineBehaviour,
                               public utilities::pooling::IPooledObject<GameWinCoinInOut> {
public:
    using Pool = utilities::pooling::GenericObjectPool<GameWinCoinInOut>;

    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<GameWinCoinInOut>(*this); }
    void onCloned(const platform::CloneMap& map) override;

    // The designer's fields.
    platform::Ref<platform::Transform> coinParent;
    platform::Ref<platform::Transform> shadowParent;
    platform::Ref<platform::SpriteRenderer> mainSpriteRenderer;
    platform::Ref<platform::SpriteRenderer> shadowSpriteRenderer;
    // The turning coin; the shadow has at least as many frames.
    std::vector<platform::Sprite> mainImgAnimationFrames;
    std::vector<platform::Sprite> shadowImgAnimationFrames;
    // (min, max) of the burst's reach sideways and down, in world units.
    platform::Vector2 minMaxScatterPowerX{0.5f, 2.5f};
    platform::Vector2 minMaxScatterPowerY{0.5f, 2.5f};
    float scatteredScale = 1.2f;
    float flyToScatterPositionDuration = 0.25f;
    float waitAtScatterPositionDuration = 1.0f;
    float flyToTargetDuration = 1.0f;
    // One turn through every frame.
    float coinTurnAnimationDuration = 1.0f;

    // Makes `coin` a coin template: a turning coin and its shadow under it, with `frames` frames
    // of the named sprites "GameWinCoin_<i>" and "GameWinCoinShadow_<i>".
    static GameWinCoinInOut& Assemble(platform::GameObject& coin, int frames = 8);

    void StartFlight(platform::Vector3 startPosition, bool onLeftOfScreen,
                     platform::Ref<platform::Transform> targetCoinTransform, std::function<void()> onComplete);
    void CancelAnimationAndReturnToPool();

    // Where this flight's burst goes.
    platform::Vector3 TargetScatterPosition() const { return _targetScatterPosition; }

    std::shared_ptr<Pool> ParentPool() const override { return _parentPool.lock(); }
    void SetParentPool(std::shared_ptr<Pool> pool) override { _parentPool = pool; }
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool inPool) override { _isInPool = inPool; }
    void OnReleaseToPool() override { _isInPool = true; }
    void OnGetFromPool() override { _isInPool = false; }

private:
    platform::Routine TurnAnimation();
    platform::Routine MoveAndScaleAnimation(std::function<void()> onComplete);
    // Moves the coin and its shadow and scales the coin, all over `duration`; gives the scale's
    // tween, which the flight waits for.
    std::shared_ptr<platform::Tween> MoveAndScale(platform::Vector3 coinTo, platform::Vector3 shadowTo, float scale,
                                                  float duration, platform::Ease ease);
    void KillTweens();
    void ReturnToPool();

    bool _onLeftOfScreen = false;
    platform::Vector3 _startPosition;
    platform::Vector3 _targetScatterPosition;
    platform::Ref<platform::Transform> _targetCoinTransform;
    std::shared_ptr<platform::Coroutine> _turnAnimationCor;
    std::shared_ptr<platform::Coroutine> _moveAndScaleAnimationCor;
    std::vector<std::shared_ptr<platform::Tween>> _tweens;
    std::weak_ptr<Pool> _parentPool;
    bool _isInPool = false;
};

}  // namespace ombrix::gameplay::integration
