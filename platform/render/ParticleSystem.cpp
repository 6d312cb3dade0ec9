/*
 * Records play, stop and clear calls as counters and a flag, sending each through Each to one
 * system or to its whole subtree.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

template <class Action>
void ParticleSystem::Each(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // This system, then those below its object, depth first (the own object's first).
    for (ParticleSystem* system : gameObject().getComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) {
        // Playing a system that already plays still counts. The flag stays set until Stop reaches
        // this system; Clear leaves it alone.
        ++system.playCount_;
        system.playing_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& system) { ++system.clearCount_; });
}

void ParticleSystem::setRandomSeed(uint32_t seed) {
    // Only this system's own flag counts. Play reaches children by default, so a child started
    // through its parent refuses a seed too.
    if (playing_) {
        Log::error("ParticleSystem | the random seed cannot change while the system plays.");
        return;
    }
    randomSeed_ = seed;
}

}  // namespace platform
