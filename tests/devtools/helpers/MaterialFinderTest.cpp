// The developer's material search over a scene's sprite renderers: the target itself counts by
// reference, a copy bearing its name by name, inactive objects are searched too, and an object
// is listed once for each matching renderer.
#include <gtest/gtest.h>

#include <memory>

#include "devtools/helpers/SpriteRendererMaterialFinder.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using ombrix::devtools::SpriteRendererMaterialFinder;

TEST(MaterialFinder, CountsTheTargetByReferenceAndItsNamesakesByName) {
    platform::Scene scene;
    const auto glow = std::make_shared<platform::Material>("Sprites/Default", "Glow");
    auto& finder = scene.createGameObject("Finder").addComponent<SpriteRendererMaterialFinder>();
    auto& shared = scene.createGameObject("Shared");
    shared.addComponent<platform::SpriteRenderer>().sharedMaterial = glow;
    auto& hidden = scene.createGameObject("HiddenCopy", &shared);
    hidden.addComponent<platform::SpriteRenderer>().sharedMaterial =
        std::make_shared<platform::Material>("Sprites/Default", "Glow");
    hidden.setActive(false);
    // Its own copy (instantiate renames it) and no material at all do not match.
    scene.createGameObject("Instance").addComponent<platform::SpriteRenderer>().sharedMaterial = glow->instantiate();
    scene.createGameObject("Bare").addComponent<platform::SpriteRenderer>();

    ASSERT_TRUE(finder.TargetMaterialNamed("Glow"));
    EXPECT_EQ(finder.targetMaterial, glow);
    platform::LogCapture log;
    finder.FindInScene();
    EXPECT_EQ(log.countAny("Found 2 (ref:1 + name:1) results."), 1u);
    ASSERT_EQ(finder.searchResult.size(), 2u);
    EXPECT_EQ(finder.searchResult[0].get(), &shared);
    EXPECT_EQ(finder.searchResult[1].get(), &hidden);

    // The same object twice in the given list stands twice.
    auto* renderer = shared.getComponent<platform::SpriteRenderer>();
    finder.FindInSpriteRenderers({renderer, renderer});
    EXPECT_EQ(finder.searchResult.size(), 2u);
    EXPECT_EQ(log.countAny("Found 2 (ref:2 + name:0) results."), 1u);
    EXPECT_FALSE(finder.TargetMaterialNamed("Nothing"));
    EXPECT_EQ(finder.targetMaterial, glow);
}

}  // namespace
