// The body parts that follow an obstacle's layers, and the masks that say which hits a layer
// takes.
#include <gtest/gtest.h>

#include <memory>

#include "match3/model/ports/BoardSoundPort.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"
#include "match3/obstacles/framework/LayerTriggers.h"
#include "match3/obstacles/framework/ParticleObjectHolder.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "platform/anim/Animator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Hands layer numbers to body triggers and checks what they do to objects, sprites and sounds; one
// test checks which hits a layer takes. Masks supplies the mask list for that one. Layers count
// down as an item is hit, so a trigger is ahead while the current number is above its own, on when
// equal and passed when below. The flag beside the number is true when the item enters play and
// false when a hit brought the layer. Removal of objects shows only after a frame has run.
class Masks : public IMultiHitWiths {
public:
    const std::vector<int32_t>& HitWiths() const override { return masks; }
    void SetHitWiths(std::vector<int32_t> value) override { masks = std::move(value); }
    std::vector<int32_t> masks{HitReasonMask::Any, HitReasonMask::PowerUpsAndPlayer};
};

TEST(HitWiths, ALayerTakesTheReasonsOfItsOwnMaskAndALayerOutsideTheListTakesNothing) {
    const Masks item;
    struct Case {
        int32_t layer;
        HitReason reason;
        bool taken;
    };
    // Layers count from 1 while the list starts at 0: layer 1 uses the first mask, Any, and layer
    // 2 the second, PowerUpsAndPlayer. Layers 0 and 3 have no mask and refuse even a bomb, which
    // both real layers' neighbours in the list would not explain by themselves.
    const Case cases[] = {
        {0, HitReason::BombExplosion, false}, {3, HitReason::BombExplosion, false},
        {1, HitReason::Matching, true},       {1, HitReason::Reaction, true},
        {2, HitReason::BombExplosion, true},  {2, HitReason::Player, true},
        {2, HitReason::Matching, false},      {2, HitReason::Reaction, false},
        {2, HitReason::Generator, false},     {2, HitReason::SameColorMatching, false},
    };
    for (const auto& [layer, reason, taken] : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << layer << ", reason " << static_cast<int>(reason));
        EXPECT_EQ(item.CanHitLayer(layer, reason), taken);
    }
}

// The members depend on their order: the body is created in the scene declared just above it.
struct Triggers : ::testing::Test {
    platform::FrameLoop loop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    platform::GameObject& body = scene->createGameObject("Body");

    // Attached so that stepping the loop reaches the scene, which EndFrame relies on.
    Triggers() { scene->attach(loop); }
    void EndFrame() { loop.step(0.02f); }
};

TEST_F(Triggers, ASetActiveTriggerShowsItsObjectWhileItsLayerIsLeft) {
    auto& object = body.createChild("Layer2");
    auto& trigger = object.addComponent<SetActiveLayerTrigger>();
    trigger.layer = 2;
    // The object stays shown while the layer is ahead as well as on its turn, and goes off once
    // the number falls below 2.
    for (const auto& [current, shown] : {std::pair{3, true}, {2, true}, {1, false}}) {
        trigger.SetLayer(current, false);
        EXPECT_EQ(object.activeSelf(), shown) << "current layer " << current;
    }
}

TEST_F(Triggers, ASpriteTriggerPutsItsSpriteOnlyOnItsOwnLayer) {
    auto& renderer = body.addComponent<platform::SpriteRenderer>();
    auto& trigger = body.addComponent<SpriteLayerTrigger>();
    trigger.layer = 2;
    trigger.sprite.name = "Cracked";
    // One layer ahead, the renderer must be left alone, even on entry.
    trigger.SetLayer(3, true);
    EXPECT_EQ(renderer.sprite.name, "");
    trigger.SetLayer(2, false);
    EXPECT_EQ(renderer.sprite.name, "Cracked");
}

// A layer visual with its own animator and particle, named by its holders.
std::unique_ptr<platform::GameObject> LayerTemplate() {
    // The template belongs to the caller and stands in no scene. The test must keep it while a
    // trigger still refers to it as its prefab.
    auto root = platform::GameObject::createDetached("Layer");
    auto& animator = root->addComponent<platform::Animator>();
    animator.addTrigger("_Hit");
    auto& particle = root->createChild("Sparks");
    // Starts off, so finding the sparks active later means the trigger switched them on.
    particle.setActive(false);
    root->addComponent<AnimatorHolder>().animator = animator;
    root->addComponent<ParticleObjectHolder>().particleObject = particle;
    return root;
}

TEST_F(Triggers, AChildObjectTriggerMakesItsVisualHiddenAheadShowsItThenDestroysItOnceGone) {
    const auto templ = LayerTemplate();
    auto& trigger = body.createChild("Layer2").addComponent<ChildObjectLayerTrigger>();
    trigger.layer = 2;
    trigger.layerPrefab = *templ;
    trigger.AnimationTriggerName = "_Hit";

    // The item enters play with three layers: this one is next.
    LayerTriggerFinder::Trigger({trigger}, nullptr, 3, true);
    ASSERT_TRUE(trigger.LayerGO);
    EXPECT_FALSE(trigger.LayerGO->activeSelf());

    // The flag is false here, so the layer came by a hit: besides showing the visual, the trigger
    // sets its animation and starts the particle.
    LayerTriggerFinder::Trigger({trigger}, nullptr, 2, false);
    ASSERT_TRUE(trigger.LayerGO);
    EXPECT_TRUE(trigger.LayerGO->activeSelf());
    ASSERT_TRUE(trigger.Animator);
    EXPECT_TRUE(trigger.Animator->IsTriggerSet("_Hit"));
    ASSERT_TRUE(trigger.layerParticle);
    EXPECT_TRUE(trigger.layerParticle->activeSelf()) << "a layer reached by a hit bursts";

    LayerTriggerFinder::Trigger({trigger}, nullptr, 1, false);
    // The check below needs a finished frame, because the visual is removed from its parent only
    // then.
    EndFrame();
    EXPECT_FALSE(trigger.LayerGO);
    EXPECT_EQ(trigger.gameObject().childCount(), 0u);
}

TEST_F(Triggers, AChildObjectTriggerShownOnEntryPlaysNoParticleAndIgnoresFarLayers) {
    const auto templ = LayerTemplate();
    auto& trigger = body.createChild("Layer2").addComponent<ChildObjectLayerTrigger>();
    trigger.layer = 2;
    trigger.layerPrefab = *templ;
    trigger.SetLayer(5, true);
    EXPECT_FALSE(trigger.LayerGO) << "three layers away nothing is made";
    // The visual was not prepared by the call before, so this one has to make it and show it at
    // once.
    trigger.SetLayer(2, true);
    ASSERT_TRUE(trigger.LayerGO);
    EXPECT_TRUE(trigger.LayerGO->activeSelf());
    EXPECT_FALSE(trigger.layerParticle) << "the first call looks up no particle";
    // Child 0 is the template's particle, still in its starting state.
    EXPECT_FALSE(trigger.LayerGO->child(0).activeSelf());
}

TEST_F(Triggers, TheSoundTriggerPlaysItsSoundWhenItsLayerComes) {
    auto audio = std::make_shared<RecordingAudio>();
    auto& trigger = body.addComponent<ChildObjectLayerTriggerWithSound>();
    // The audio must be in place before the first SetLayer that may play something.
    trigger.Construct(audio);
    trigger.layer = 1;
    trigger.soundName = "Crack";
    // Being next in line is enough to prepare a visual but not to play the sound.
    trigger.SetLayer(2, true);
    EXPECT_TRUE(audio->played.empty());
    trigger.SetLayer(1, false);
    // The trigger is given only the bare name and puts the sound folder in front of it.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"GamePlaySounds/Crack"}));
}

TEST_F(Triggers, TheJarTriggerKeepsAParticleCopyBesideItsVisual) {
    const auto templ = LayerTemplate();
    const auto sparkle = platform::GameObject::createDetached("Sparkle");
    auto& trigger = body.addComponent<JarChildObjectLayerTrigger>();
    trigger.layer = 2;
    trigger.layerPrefab = *templ;
    trigger.particlePrefab = *sparkle;
    // One layer ahead, the separate particle object is made hidden, just like the visual, and both
    // follow the same steps afterwards.
    trigger.SetLayer(3, true);
    ASSERT_TRUE(trigger.particlePrefabGO);
    EXPECT_FALSE(trigger.particlePrefabGO->activeSelf());
    trigger.SetLayer(2, false);
    EXPECT_TRUE(trigger.particlePrefabGO->activeSelf());
    trigger.SetLayer(1, false);
    EndFrame();
    EXPECT_FALSE(trigger.particlePrefabGO);
}

TEST_F(Triggers, TheOvenTriggerHidesItsOwnVisualInsteadOfMakingOne) {
    auto& trigger = body.createChild("Layer2").addComponent<OvenChildObjectLayerTrigger>();
    auto& visual = trigger.gameObject().createChild("Tray");
    trigger.layer = 2;
    // The visual is an object already in the body, not a template to copy, so the trigger has to
    // switch this one.
    trigger.layerPrefab = visual;
    trigger.SetLayer(2, true);
    EXPECT_TRUE(visual.activeSelf());
    trigger.SetLayer(1, false);
    // The frame gives a pending removal time to take effect, so the child count below really shows
    // that the visual was kept.
    EndFrame();
    EXPECT_FALSE(visual.activeSelf()) << "passed: hidden, not destroyed";
    EXPECT_EQ(trigger.gameObject().childCount(), 1u);
    // At this layer the trigger switches off its own object, not just the visual beneath it.
    trigger.SetLayer(OvenChildObjectLayerTrigger::OvenMinLayerIndex, false);
    EXPECT_FALSE(trigger.gameObject().activeSelf()) << "a closed oven hides every other layer";
}

}  // namespace
}  // namespace velmora_test
