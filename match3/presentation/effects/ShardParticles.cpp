/*
 * Runs a burst of shards over a list of scene objects that is built once and replayed. Play builds
 * the list on first use and hands the Playing routine to a scheduler; the routine draws a Particle
 * for each object still there, then steps and prunes them after each yield until none is alive.
 * UpdateParticle is the one place that writes a shard's transform. The liveParticles list is
 * shared state: IsPlaying reads it, and Clear stops a running burst by emptying it.
 */
#include "match3/presentation/effects/ShardParticles.h"

#include <algorithm>

#include "core/random/QRandom.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

namespace {

float Draw(const FloatRange& range) { return brintel::utilities::QRandom::main().Range(range.min, range.max); }

}  // namespace

// The count includes the original: a count of 3 adds the original and then makes copies 1 and 2.
// Entries without an object or with a count of zero or less add nothing, and an original outside a
// scene is used alone.
void ShardParticles::Initialize() {
    if (initialized) DestroyInstances();
    initialized = true;
    for (const auto& info : particleInfos) {
        auto* original = info.transform.get();
        if (!original || info.count <= 0) continue;
        particles.emplace_back(original);
        auto* scene = original->scene();
        for (int32_t copy = 1; copy < info.count && scene; ++copy) {
            auto& made = scene->instantiate(*original, original->parent());
            made.setName(original->name());
            made.transform().setPosition(original->transform().position());
            made.transform().setRotation(original->transform().rotation());
            particles.emplace_back(&made);
        }
    }
}

// Destroys only the copies. An object named in particleInfos belongs to the body and has to
// survive, since the next Initialize copies from it again.
void ShardParticles::DestroyInstances() {
    for (auto& particle : particles) {
        auto* object = particle.get();
        if (!object) continue;
        const bool own = std::any_of(particleInfos.begin(), particleInfos.end(),
                                     [object](const ParticleInfo& info) { return info.transform.get() == object; });
        if (!own) object->destroy();
    }
    particles.clear();
    initialized = false;
}

void ShardParticles::Play(CoroutineCore* core) {
    if (!initialized) Initialize();
    if (particles.empty()) return;
    auto& scheduler = core ? *core : GlobalCoroutine::GetCore();
    scheduler.Run(Playing());
}

void ShardParticles::Clear() {
    // The list must exist before it can be hidden: without this, the originals would stay visible
    // on a body that has not played yet.
    if (!initialized) Initialize();
    liveParticles.clear();
    for (auto& particle : particles)
        if (auto* object = particle.get()) object->setActive(false);
}

float ShardParticles::FrameTime() const {
    if (time) return time->Delta;
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().deltaTime() : 0.0f;
}

// The routine can outlive the behaviour, so it holds a Ref to itself and tests it again after each
// yield before touching members.
platform::Routine ShardParticles::Playing() {
    const platform::Ref<ShardParticles> self = this;
    liveParticles.clear();
    for (auto& particle : particles)
        if (auto* object = particle.get()) liveParticles.push_back(NewParticle(*object));
    while (self && !self->liveParticles.empty()) {
        co_yield nullptr;
        if (!self) co_return;
        const float dt = self->FrameTime();
        for (auto& particle : self->liveParticles) self->UpdateParticle(particle, dt);
        // Pruning waits until the whole pass is done; UpdateParticle has by then already
        // deactivated the objects of the shards dropped here.
        std::erase_if(self->liveParticles, [](const Particle& particle) { return !particle.IsAlive(); });
    }
}

ShardParticles::Particle ShardParticles::NewParticle(platform::GameObject& transform) {
    Particle particle;
    particle.transform = &transform;
    particle.lifetime = Draw(particleLifetime);
    particle.rotation = Draw(initialRotation);
    if (randomRotationAsix) {
        auto& random = brintel::utilities::QRandom::main();
        // Separate named draws fix the order x, y, z; as call arguments their order would be
        // unspecified.
        const float x = random.Range(0.0f, 360.0f), y = random.Range(0.0f, 360.0f), z = random.Range(0.0f, 360.0f);
        particle.asix = platform::Quaternion::Euler(x, y, z) * platform::Vector3(0.0f, 0.0f, 1.0f);
    }
    const float speedX = Draw(initialSpeedX);
    const float speedY = Draw(initialSpeedY);
    // The impulse comes from Callback and is read only here, so it must be set before the shards
    // are drawn; later changes don't reach shards in flight.
    particle.speed = platform::Vector2(speedX, speedY) + impulse;
    particle.rotationSpeed = Draw(rotation);
    particle.scale = Draw(initialScale);
    // A step of zero seconds activates the object and places it at its starting pose without
    // moving or ageing it.
    UpdateParticle(particle, 0.0f);
    return particle;
}

void ShardParticles::UpdateParticle(Particle& particle, float deltaTime) {
    particle.time += deltaTime;
    auto* object = particle.transform.get();
    const bool alive = particle.IsAlive();
    if (object) object->setActive(alive);
    if (!alive || !object) return;
    // Speed changes before position, so a step uses the new speed: from 1 with gravity -1 and a
    // step of 0.5, speed becomes 0.5 and the shard moves 0.25.
    particle.speed += gravity * deltaTime;
    particle.position += particle.speed * deltaTime;
    particle.rotation += particle.rotationSpeed * deltaTime;
    auto& transform = object->transform();
    transform.setLocalPosition(platform::Vector3(particle.position.x, particle.position.y, 0.0f));
    transform.setLocalRotation(platform::Quaternion::AngleAxis(particle.rotation, particle.asix));
    // A lifetime of zero still counts as alive at time zero, so the guard avoids dividing by it
    // and takes the end of the curve.
    const float age = particle.lifetime > 0.0f ? particle.time / particle.lifetime : 1.0f;
    const float scale = particle.scale * scaleOverLivetime.Evaluate(age);
    transform.setLocalScale(platform::Vector3(scale, scale, scale));
}

void ShardParticles::onCloned(const platform::CloneMap& map) {
    BaseBehaviour::onCloned(map);
    // Points the clone at its own objects; otherwise it would move those of the body it was cloned
    // from.
    for (auto& info : particleInfos) info.transform = map.map(info.transform);
    for (auto& particle : particles) particle = map.map(particle);
}

}  // namespace ombrix::gameplay::match3
