// Recolouring by sprite, and the holder that names a body's animator.
#include <gtest/gtest.h>

#include <memory>

#include "LoopScene.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using platform::Sprite;
using platform::SpriteRenderer;

using SpriteRepaint = velmora_test::LoopScene;

// Two entries share colour 2, and the lookup has to stop at the earlier one, "Blue", without going
// on to "SecondBlue".
TEST_F(SpriteRepaint, TheFirstSpriteListedForTheColourIsShownAndAnUnlistedColourShowsNone) {
    auto& object = scene.createGameObject("icon");
    auto& renderer = object.addComponent<SpriteRenderer>();
    auto& repaint = object.addComponent<SetSpriteRepaint>();
    repaint.sprites = {{2, Sprite{"Blue"}}, {5, Sprite{"Orange"}}, {2, Sprite{"SecondBlue"}}};
    EXPECT_EQ(repaint.GetSprite(2).name, "Blue");
    repaint.SetSpriteRendererSprite(5);
    EXPECT_EQ(renderer.sprite.name, "Orange");
    // The renderer still shows "Orange" from the step before, so an empty name here proves that
    // the miss was written to the renderer and not skipped.
    repaint.SetSpriteRendererSprite(3);
    EXPECT_EQ(renderer.sprite.name, "") << "an unlisted colour clears the sprite";
}

TEST_F(SpriteRepaint, TheColourShowsOnAUIImageOrOnTheRendererAndItsMask) {
    auto& badge = scene.createGameObject("badge");
    auto& image = badge.addComponent<platform::Image>();
    auto& onImage = badge.addComponent<SetSpriteRepaint>();
    onImage.sprites = {{1, Sprite{"Green"}}, {2, Sprite{"Blue"}}};
    onImage.SetColor(2);
    EXPECT_EQ(image.sprite.name, "Blue") << "an object with only a UI image shows it there";

    // Each pass builds a fresh object, so the mask of the second pass starts without a sprite and
    // cannot inherit "Blue" from the first.
    for (const bool setSpriteMask : {true, false}) {
        auto& masked = scene.createGameObject("masked");
        auto& renderer = masked.addComponent<SpriteRenderer>();
        auto& mask = masked.addComponent<platform::SpriteMask>();
        auto& repaint = masked.addComponent<SetSpriteRepaint>();
        repaint.sprites = {{2, Sprite{"Blue"}}};
        repaint.setSpriteMask = setSpriteMask;
        repaint.SetColor(2);
        EXPECT_EQ(renderer.sprite.name, "Blue");
        EXPECT_EQ(mask.sprite.name, setSpriteMask ? "Blue" : "") << "the mask follows only when asked";
    }
}

// The root carries no repaint component of its own; the colour has to travel down from it to the
// child.
TEST_F(SpriteRepaint, RepaintingATreeReachesInactiveChildrenAndTheSharedTexture) {
    auto& root = scene.createGameObject("body");
    auto& child = root.createChild("icon");
    auto& renderer = child.addComponent<SpriteRenderer>();
    // The material is assigned before repainting because the last check reads the texture name
    // through it.
    renderer.sharedMaterial = std::make_shared<platform::Material>("Sprites/Default");
    child.addComponent<SetSpriteRepaint>().sprites = {{1, Sprite{"Green"}}};
    child.setActive(false);
    SetSpriteRepaint::Repaint(root, 1);
    EXPECT_EQ(renderer.sprite.name, "Green");
    EXPECT_EQ(renderer.sharedMaterial->mainTexture, "Green");
}

TEST_F(SpriteRepaint, ACloneOfABodyHoldsItsOwnAnimator) {
    auto templateBody = platform::GameObject::createDetached("Chip");
    auto& animator = templateBody->createChild("Icon").addComponent<platform::Animator>();
    // The template's holder points at the animator inside the template's own child, so a clone
    // that merely copied the pointer would still name the template's animator.
    templateBody->addComponent<AnimatorHolder>().animator = &animator;
    auto& copy = scene.instantiate(*templateBody);
    auto* copied = copy.child(0).getComponent<platform::Animator>();
    // The test stops here on null, since two null pointers would compare equal and let the next
    // check pass for the wrong reason.
    ASSERT_TRUE(copied);
    EXPECT_EQ(copy.getComponent<AnimatorHolder>()->GetAnimator(), copied);
}

}  // namespace

}  // namespace velmora_test
