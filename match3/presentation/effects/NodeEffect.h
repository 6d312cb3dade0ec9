#pragma once
// Node effects: a body carried from where it was emitted to a target the emitter names, moved
// each frame by an interpolator, and the feed line, whose body stays put while a two-point line
// grows from it to the target. Targets and interpolators are callback records; an interpolator
// keeps its speed or time between frames, so one record serves one effect at a time.
#include <functional>
#include <memory>

#include "core/ranges/FloatRange.h"
#include "match3/presentation/effects/EffectBody.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class SpacePhysicalItem;

class EffectTargetProvider : public IEffectCallback {
public:
    std::function<void()> onReachTarget;

    virtual platform::Vector2 GetPosition() = 0;
    // A lost target may be replaced here; the replacement stays until it is lost in turn.
    virtual bool HasTarget() = 0;
};

class EffectVectorProvider final : public EffectTargetProvider {
public:
    explicit EffectVectorProvider(platform::Vector2 position = {}) : position(position) {}
    platform::Vector2 GetPosition() override { return position; }
    bool HasTarget() override { return true; }

    platform::Vector2 position;
};

class EffectTransformProvider final : public EffectTargetProvider {
public:
    platform::Vector2 GetPosition() override;
    bool HasTarget() override;

    platform::Ref<platform::GameObject> transform;
    std::function<platform::GameObject*()> getNewTarget;
};

class NodeEffectItemProvider final : public EffectTargetProvider {
public:
    platform::Vector2 GetPosition() override;
    bool HasTarget() override;

    std::weak_ptr<SpacePhysicalItem> item;
    std::function<std::shared_ptr<SpacePhysicalItem>()> getNewTarget;
};

class NodeEffectInterpolator : public IEffectCallback {
public:
    virtual void SetInitialPosition(platform::Vector2 position) = 0;
    virtual void OnFrame() {}
    virtual platform::Vector2 GetNextPosition(platform::Vector2 current, platform::Vector2 target) = 0;
};

// Moves at a speed that grows by the acceleration, within the range.
class NodeEffectLinearInterpolator final : public NodeEffectInterpolator {
public:
    NodeEffectLinearInterpolator(FloatRange range, float acceleration)
        : speedRange(range), speed(range.min), acceleration(acceleration) {}

    void SetInitialPosition(platform::Vector2) override {}
    void OnFrame() override;
    platform::Vector2 GetNextPosition(platform::Vector2 current, platform::Vector2 target) override;

    FloatRange speedRange;
    float speed;
    float acceleration;
};

// Arrives after its duration wherever the target is, bulging sideways by the offset on the way.
class NodeEffectCurveInterpolator final : public NodeEffectInterpolator {
public:
    NodeEffectCurveInterpolator(float duration, float offsetLength, float angle);

    void SetInitialPosition(platform::Vector2 position) override { initialPosition = position; }
    void OnFrame() override;
    platform::Vector2 GetNextPosition(platform::Vector2 current, platform::Vector2 target) override;

    float time = 1.0f;
    float duration;
    platform::Vector2 offset;
    platform::Vector2 initialPosition;
};

class NodeEffect final : public IEffectLogicProvider {
public:
    // The speed used when the emitter names no interpolator.
    static constexpr float DefaultSpeed = 5.0f;

    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                            std::weak_ptr<BoardEffect> effect) override;
};

class FeedLineEffect final : public IEffectLogicProvider {
public:
    // The emitter may hold the line at full length until it lets go.
    struct Callback final : IEffectCallback {
        bool hold = false;
    };

    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                            std::weak_ptr<BoardEffect> effect) override;
};

class NodeEffectTag : public platform::Cloneable<NodeEffectTag> {};
class FeedLineEffectTag : public platform::Cloneable<FeedLineEffectTag> {};

class NodeEffectBodyUtil : public platform::Cloneable<NodeEffectBodyUtil, GenericEffectBodyUtil<NodeEffectTag>> {
public:
    bool IsSuitable() const override { return !suitables.empty(); }
    IEffectLogicProvider* GetLogicProvider() const override;
};

class FeedLineEffectBodyUtil
    : public platform::Cloneable<FeedLineEffectBodyUtil, GenericEffectBodyUtil<FeedLineEffectTag>> {
public:
    bool IsSuitable() const override { return !suitables.empty(); }
    IEffectLogicProvider* GetLogicProvider() const override;
};

}  // namespace ombrix::gameplay::match3
