#pragma once
// Shards that fly off a broken piece: a few objects already in the body, copied up to their
// counts, each thrown with a drawn speed and spin, pulled by gravity and scaled over its life.
// Copies are made once per body object and reused by the next effect on the same pooled body.
#include <memory>
#include <vector>

#include "core/ranges/FloatRange.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "match3/runtime/anim/ITimeSensitiveComponent.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/content/AnimationCurve.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

class SpaceTime;

class IShardParticles {
public:
    virtual ~IShardParticles() = default;
    // On that scheduler, the shared one when none.
    virtual void Play(CoroutineCore* core) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Clear() = 0;
    virtual void Callback(const ShardParticelsEffectLogicProvider::Callback& record) = 0;
};

class ShardParticles : public platform::Cloneable<ShardParticles, BaseBehaviour>,
                       public IShardParticles,
                       public ITimeSensitiveComponent {
public:
    struct ParticleInfo {
        platform::Ref<platform::GameObject> transform;
        int32_t count = 0;
    };

    struct Particle {
        platform::Ref<platform::GameObject> transform;
        float lifetime = 0.0f;
        float time = 0.0f;
        platform::Vector2 position;
        float rotation = 0.0f;
        platform::Vector2 speed;
        float rotationSpeed = 0.0f;
        float scale = 1.0f;
        platform::Vector3 asix{0.0f, 0.0f, 1.0f};
        bool IsAlive() const { return lifetime >= time; }
    };

    // Seconds a shard lives (the engine's objects already own the name lifetime).
    FloatRange particleLifetime{1.0f};
    FloatRange initialScale{1.0f};
    platform::AnimationCurve scaleOverLivetime{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    FloatRange initialRotation{0.0f};
    FloatRange rotation{-360.0f, 360.0f};
    bool randomRotationAsix = false;
    FloatRange initialSpeedX{-1.0f, 1.0f};
    FloatRange initialSpeedY{-1.0f, 1.0f};
    platform::Vector2 gravity{0.0f, -1.0f};
    std::vector<ParticleInfo> particleInfos;

    // The shard objects in use; empty until the first play.
    std::vector<platform::Ref<platform::GameObject>> particles;
    bool initialized = false;
    platform::Vector2 impulse;
    std::vector<Particle> liveParticles;
    std::shared_ptr<SpaceTime> time;

    void Play(CoroutineCore* core) override;
    bool IsPlaying() const override { return !liveParticles.empty(); }
    void Clear() override;
    void Callback(const ShardParticelsEffectLogicProvider::Callback& record) override { impulse = record.impulse; }
    void OnChangeTime(std::shared_ptr<SpaceTime> source) override { time = std::move(source); }

    void Initialize();
    void DestroyInstances();
    Particle NewParticle(platform::GameObject& transform);
    void UpdateParticle(Particle& particle, float deltaTime);

    void onCloned(const platform::CloneMap& map) override;

private:
    platform::Routine Playing();
    float FrameTime() const;
};

// A shard kind whose simulation was never written: it plays nothing, so its effect ends at once.
class PhysicParticles : public platform::Cloneable<PhysicParticles, BaseBehaviour>,
                        public IShardParticles,
                        public ITimeSensitiveComponent {
public:
    void Play(CoroutineCore*) override {}
    bool IsPlaying() const override { return false; }
    void Clear() override {}
    void Callback(const ShardParticelsEffectLogicProvider::Callback&) override {}
    void OnChangeTime(std::shared_ptr<SpaceTime>) override {}
};

class ShardParticlesEffectBodyUtil
    : public platform::Cloneable<ShardParticlesEffectBodyUtil,
                                 ListedEffectBodyUtil<ShardParticles, ShardParticelsEffectLogic>> {};

}  // namespace ombrix::gameplay::match3
