#pragma once
// The body components that switch a layered obstacle's visuals as its layers go. Each stands for
// one layer (`layer`) and is told the item's current layer by the board (LayerTriggerFinder):
//
//   SetActiveLayerTrigger    its object is shown or hidden by whether its layer is below, equal
//                            to or above the current one (`less`, `equal`, `greater`).
//   SpriteLayerTrigger       puts its sprite on its object's renderer when its layer is current.
//   ChildObjectLayerTrigger  makes the visual of its layer from `layerPrefab` one layer ahead
//                            (hidden), shows it and plays its particle and animation when the
//                            layer becomes current, and destroys it once the item has gone below.
//                            It reacts only to the layer just above and just below its own.
//   ...WithSound             also plays a sound when its layer becomes current.
//   JarChildObjectLayerTrigger   keeps a particle copy that follows the visual.
//   OvenChildObjectLayerTrigger  works on its existing `layerPrefab` object (hidden, not
//                            destroyed) and hides itself at the oven's closed and full layers.
#include <memory>
#include <string>

#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/LayerTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class SetActiveLayerTrigger : public platform::Cloneable<SetActiveLayerTrigger, LayerTrigger> {
public:
    // With these values the object shows while its layer is still there and hides once the
    // item has gone below it.
    bool less = true;
    bool equal = true;
    bool greater = false;

    void OnLayerBelow() override { gameObject().setActive(less); }
    void OnLayer() override { gameObject().setActive(equal); }
    void OnLayerAbove() override { gameObject().setActive(greater); }
};

class SpriteLayerTrigger : public platform::Cloneable<SpriteLayerTrigger, LayerTrigger> {
public:
    platform::Sprite sprite;

    void OnLayer() override;
};

class ChildObjectLayerTrigger : public platform::Cloneable<ChildObjectLayerTrigger, LayerTrigger> {
public:
    std::string AnimationTriggerName;
    // The template of the layer's visual.
    platform::Ref<platform::GameObject> layerPrefab;
    platform::Ref<platform::Animator> Animator;
    // The visual made from the template.
    platform::Ref<platform::GameObject> LayerGO;
    platform::Ref<platform::GameObject> layerParticle;

    void SetLayer(int32_t current, bool firstTime) override;
    void onCloned(const platform::CloneMap& map) override;

    // The visual's animator: the remembered one, the visual's AnimatorHolder, or the first
    // animator below the trigger.
    platform::Animator* FindAnimator();
    // The visual's particle object; none on the first-time call, which plays nothing.
    platform::GameObject* FindParticle();

protected:
    // The item has just gone below this layer.
    virtual void OnPassedLayer();
    // This layer is the next to show: its visual is made ready, hidden.
    virtual void OnNextLayer();
    // This layer is the current one.
    void OnLayer() override;

    // The visual, made under the trigger when there is none yet.
    virtual platform::GameObject* EnsureVisual();
    virtual void DropVisual();
    void PlayLayer();
};

class ChildObjectLayerTriggerWithSound
    : public platform::Cloneable<ChildObjectLayerTriggerWithSound, ChildObjectLayerTrigger> {
public:
    std::string soundName;

    void Construct(std::shared_ptr<AudioController> audio) { audioController = std::move(audio); }

protected:
    void OnLayer() override;

private:
    std::shared_ptr<AudioController> audioController;
};

class JarChildObjectLayerTrigger : public platform::Cloneable<JarChildObjectLayerTrigger, ChildObjectLayerTrigger> {
public:
    platform::Ref<platform::GameObject> particlePrefab;
    platform::Ref<platform::GameObject> particlePrefabGO;

    void onCloned(const platform::CloneMap& map) override;

protected:
    void OnPassedLayer() override;
    void OnNextLayer() override;
    void OnLayer() override;

private:
    platform::GameObject* EnsureParticleCopy();
};

class OvenChildObjectLayerTrigger : public platform::Cloneable<OvenChildObjectLayerTrigger, ChildObjectLayerTrigger> {
public:
    static constexpr int32_t OvenMaxLayerIndex = 3;
    // The layer an oven passes when it closes.
    static constexpr int32_t OvenMinLayerIndex = -1;

    void SetLayer(int32_t current, bool firstTime) override;

protected:
    platform::GameObject* EnsureVisual() override;
    void DropVisual() override;
};

}  // namespace ombrix::gameplay::match3
