// A body found holding no animator is not searched again while nothing that could give it one
// changed: each case changes one such thing after a search found none, and the next search must
// find the animator it now holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match3/model/contents/ContentAnimatorLookup.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {
namespace {

using platform::Animator;
using platform::GameObject;
using platform::Ref;
using platform::Scene;

struct Bodies {
    Scene scene;
    GameObject& root = scene.createGameObject("body");
    SpaceObject& body = root.addComponent<SpaceObject>();
    GameObject& icon = root.createChild("icon");

    Animator* Look() {
        Ref<Animator> remembered;
        return ContentAnimatorLookup::SimpleKind(remembered, &body);
    }
};

TEST(ContentAnimatorLookup, ABodyFoundWithoutAnAnimatorIsSearchedAgainOnceItCouldHoldOne) {
    struct Case {
        std::string name;
        // Sets the body up before the first search, which finds none, and gives it its animator
        // after it; the second search must find what it gave.
        std::function<void(Bodies&)> before;
        std::function<Animator*(Bodies&)> after;
    };
    const Case cases[] = {
        {"an animator added below", [](Bodies&) {},
         [](Bodies& b) { return &b.icon.createChild("glow").addComponent<Animator>(); }},
        {"an animator added on the body itself", [](Bodies&) {},
         [](Bodies& b) { return &b.root.addComponent<Animator>(); }},
        {"the switched-off child holding one switched on",
         [](Bodies& b) {
             b.icon.addComponent<Animator>();
             b.icon.setActive(false);
         },
         [](Bodies& b) {
             b.icon.setActive(true);
             return b.icon.getComponent<Animator>();
         }},
        {"the switched-off body switched on",
         [](Bodies& b) {
             b.icon.addComponent<Animator>();
             b.root.setActive(false);
         },
         [](Bodies& b) {
             b.root.setActive(true);
             return b.icon.getComponent<Animator>();
         }},
        {"its holder handed an animator from outside its tree",
         [](Bodies& b) {
             b.root.addComponent<AnimatorHolder>();
             b.scene.createGameObject("elsewhere").addComponent<Animator>();
         },
         [](Bodies& b) {
             Animator* held = b.scene.find("elsewhere")->getComponent<Animator>();
             b.root.getComponent<AnimatorHolder>()->animator = held;
             return held;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bodies b;
        c.before(b);
        EXPECT_EQ(b.Look(), nullptr);
        EXPECT_EQ(b.Look(), nullptr) << "asked again with nothing changed";
        Animator* given = c.after(b);
        ASSERT_NE(given, nullptr);
        EXPECT_EQ(b.Look(), given);
    }
}

TEST(ContentAnimatorLookup, AnAnimatorFoundIsRememberedAndLookedUpAgainOnceDestroyed) {
    Bodies b;
    Animator& first = b.icon.addComponent<Animator>();
    Ref<Animator> remembered;
    EXPECT_EQ(ContentAnimatorLookup::SimpleKind(remembered, &b.body), &first);
    EXPECT_EQ(remembered.get(), &first);
    b.scene.destroy(first);
    b.scene.endFrame();
    EXPECT_EQ(ContentAnimatorLookup::SimpleKind(remembered, &b.body), nullptr);
    Animator& second = b.root.addComponent<Animator>();
    EXPECT_EQ(ContentAnimatorLookup::SimpleKind(remembered, &b.body), &second);
}

}  // namespace
}  // namespace ombrix::gameplay::match3
