/*
 * Turns a current layer number into visuals for triggers that each stand for one layer. SetLayer
 * compares the two numbers and calls the passed, next or current handler; at any other distance no
 * handler runs. The child-object trigger clones its visual on first need, keeps it hidden while
 * its layer is next, shows it when reached and destroys it once passed. The jar variant runs a
 * second copy through the same cycle, while the oven variant switches an existing object on and
 * off instead of cloning.
 */
#include "match3/obstacles/framework/LayerTriggers.h"

#include "match3/obstacles/framework/ParticleObjectHolder.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

namespace {

// A copy of the template under `parent`; none when the parent is in no scene or there is no
// template.
platform::GameObject* CloneUnder(const platform::Ref<platform::GameObject>& original, platform::GameObject& parent) {
    if (!original || parent.scene() == nullptr) return nullptr;
    return &parent.scene()->instantiate(*original, &parent);
}

// Clearing the reference lets the Ensure methods clone afresh if the layer comes up again.
void Destroy(platform::Ref<platform::GameObject>& object) {
    if (object) object->destroy();
    object = nullptr;
}

}  // namespace

void SpriteLayerTrigger::OnLayer() {
    if (auto* renderer = gameObject().getComponent<platform::SpriteRenderer>()) renderer->sprite = sprite;
}

// For a trigger with layer 2, current 3 prepares the hidden visual, current 2 shows it and current
// 1 drops it. The flag is stored first because the handlers read it.
void ChildObjectLayerTrigger::SetLayer(int32_t current, bool firstTime) {
    firstTimeSetLayer = firstTime;
    if (layer == current + 1) {
        OnPassedLayer();
    } else if (layer == current - 1) {
        OnNextLayer();
    } else if (layer == current) {
        OnLayer();
    }
}

void ChildObjectLayerTrigger::onCloned(const platform::CloneMap& map) {
    layerPrefab = map.map(layerPrefab);
    Animator = map.map(Animator);
    LayerGO = map.map(LayerGO);
    layerParticle = map.map(layerParticle);
}

// Reuses an existing copy, so the visual prepared as next is the one shown later.
platform::GameObject* ChildObjectLayerTrigger::EnsureVisual() {
    if (!LayerGO) LayerGO = CloneUnder(layerPrefab, gameObject());
    return LayerGO.get();
}

void ChildObjectLayerTrigger::DropVisual() { Destroy(LayerGO); }

void ChildObjectLayerTrigger::OnPassedLayer() { DropVisual(); }

void ChildObjectLayerTrigger::OnNextLayer() {
    platform::GameObject* visual = EnsureVisual();
    FindAnimator();
    FindParticle();
    if (visual != nullptr) visual->setActive(false);
}

void ChildObjectLayerTrigger::OnLayer() {
    if (platform::GameObject* visual = EnsureVisual()) visual->setActive(true);
    PlayLayer();
}

// The particle appears only on a later layer change and only when an animator was found; the
// animation trigger fires on the first set too.
void ChildObjectLayerTrigger::PlayLayer() {
    platform::Animator* animator = FindAnimator();
    if (!firstTimeSetLayer && animator != nullptr)
        if (platform::GameObject* particle = FindParticle()) particle->setActive(true);
    if (!AnimationTriggerName.empty() && animator != nullptr) animator->SetTrigger(AnimationTriggerName);
}

// A holder on the visual takes precedence over a search through the children, and the result is
// cached.
platform::Animator* ChildObjectLayerTrigger::FindAnimator() {
    if (Animator) return Animator.get();
    platform::Animator* found = nullptr;
    if (LayerGO)
        if (const auto* holder = LayerGO->getComponent<AnimatorHolder>()) found = holder->GetAnimator();
    if (found == nullptr) found = gameObject().getComponentInChildren<platform::Animator>();
    Animator = found;
    return found;
}

platform::GameObject* ChildObjectLayerTrigger::FindParticle() {
    // Comes before the cache check, so even a known particle is withheld on the first set.
    if (firstTimeSetLayer) return nullptr;
    if (layerParticle) return layerParticle.get();
    platform::GameObject* found = nullptr;
    if (LayerGO)
        if (const auto* holder = LayerGO->getComponent<ParticleObjectHolder>()) found = holder->GetParticleObject();
    if (found == nullptr)
        if (auto* particles = gameObject().getComponentInChildren<platform::ParticleSystem>())
            found = &particles->gameObject();
    layerParticle = found;
    return found;
}

void ChildObjectLayerTriggerWithSound::OnLayer() {
    ChildObjectLayerTrigger::OnLayer();
    if (soundName.find_first_not_of(" \t\r\n") == std::string::npos || !audioController) return;
    audioController->PlayOneShot("GamePlaySounds", soundName);
}

void JarChildObjectLayerTrigger::onCloned(const platform::CloneMap& map) {
    ChildObjectLayerTrigger::onCloned(map);
    particlePrefab = map.map(particlePrefab);
    particlePrefabGO = map.map(particlePrefabGO);
}

platform::GameObject* JarChildObjectLayerTrigger::EnsureParticleCopy() {
    if (!particlePrefabGO) particlePrefabGO = CloneUnder(particlePrefab, gameObject());
    return particlePrefabGO.get();
}

void JarChildObjectLayerTrigger::OnPassedLayer() {
    ChildObjectLayerTrigger::OnPassedLayer();
    Destroy(particlePrefabGO);
}

void JarChildObjectLayerTrigger::OnNextLayer() {
    ChildObjectLayerTrigger::OnNextLayer();
    if (platform::GameObject* copy = EnsureParticleCopy()) copy->setActive(false);
}

void JarChildObjectLayerTrigger::OnLayer() {
    ChildObjectLayerTrigger::OnLayer();
    // Unlike the base particle, this copy is shown on the first set as well.
    if (platform::GameObject* copy = EnsureParticleCopy()) copy->setActive(true);
}

void OvenChildObjectLayerTrigger::SetLayer(int32_t current, bool) {
    // Passing false lets the particle play even on the first set.
    ChildObjectLayerTrigger::SetLayer(current, false);
    // At either end of the range, triggers of all other layers switch off their whole object, not
    // just the visual.
    if (current == OvenMinLayerIndex && layer != OvenMinLayerIndex) gameObject().setActive(false);
    if (current == OvenMaxLayerIndex && layer != OvenMaxLayerIndex) gameObject().setActive(false);
}

platform::GameObject* OvenChildObjectLayerTrigger::EnsureVisual() {
    LayerGO = layerPrefab;
    return LayerGO.get();
}

// The visual is the layerPrefab object itself, so it must be hidden; the base version would
// destroy it.
void OvenChildObjectLayerTrigger::DropVisual() {
    if (platform::GameObject* visual = EnsureVisual()) visual->setActive(false);
}

}  // namespace ombrix::gameplay::match3
