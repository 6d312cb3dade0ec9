// What the renderer draws of a scene, off-screen (no display needed): sprites by name where the
// camera puts them and in their sorting order, meshes with their vertex colours, a sprite with no
// image as a labelled placeholder logged once, and a mesh naming vertices it does not have drawn
// without them. Pixel regions are read back from SDL's software renderer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/Renderers.h"
#include "platform/render/RuntimeTextures.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlCameraCapture.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextPainter.h"

namespace velmora_test {

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::Color32;
using platform::Vector2;
using platform::Vector3;
using platform::sdl::Rgba;

const fs::path shippedSprites = fs::path(VELMORA_SOURCE_DIR) / "assets" / "sprites";

// A 200 x 100 pixel screen on a camera 5 units high: 20 pixels a unit, the origin at the middle.
constexpr int screenWidth = 200;
constexpr int screenHeight = 100;

class SceneDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session_.ok()) << session_.error();
        std::string reason;
        display_ = platform::sdl::Display::OffScreen(screenWidth, screenHeight, reason);
        ASSERT_TRUE(display_) << reason;
        atlas_ = std::make_unique<platform::sdl::SpriteAtlas>(display_->renderer(), shippedSprites);
        labels_ = std::make_unique<platform::sdl::TextPainter>(display_->renderer(), 10);
        drawer_ = std::make_unique<platform::sdl::SceneDrawer>(display_->renderer(), *atlas_, *labels_);
        auto& eye = scene_.createGameObject("Camera");
        eye.transform().setPosition(Vector3(0.0f, 0.0f, -10.0f));
        camera_ = &eye.addComponent<platform::Camera>();
        camera_->setOrthographicSize(2.5f);
    }

    Rgba Draw(int x, int y) {
        SDL_SetRenderDrawColor(display_->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(display_->renderer());
        drawer_->Draw(scene_, {camera_, screenWidth, screenHeight, Vector2::zero()});
        frame_ = display_->ReadBack();
        return frame_.at(x, y);
    }

    platform::SpriteRenderer& Sprite(const std::string& name, Vector3 at, int order) {
        auto& object = scene_.createGameObject(name);
        object.transform().setPosition(at);
        auto& sprite = object.addComponent<platform::SpriteRenderer>();
        sprite.sprite.name = name;
        sprite.sortingOrder = order;
        return sprite;
    }

    platform::ScopedScreen screen_{platform::ScreenInfo{screenWidth, screenHeight}};
    platform::LogCapture log_;
    platform::sdl::SdlSession session_{false};
    std::unique_ptr<platform::sdl::Display> display_;
    std::unique_ptr<platform::sdl::SpriteAtlas> atlas_;
    std::unique_ptr<platform::sdl::TextPainter> labels_;
    std::unique_ptr<platform::sdl::SceneDrawer> drawer_;
    platform::Scene scene_;
    platform::Camera* camera_ = nullptr;
    platform::sdl::Frame frame_;
};

bool Near(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
}

TEST_F(SceneDrawerTest, ASpriteIsDrawnWhereTheCameraPutsItAndTheHigherOrderOnTop) {
    // The slot tile, one unit wide, two units right of the middle: pixels 130..150, 40..60.
    Sprite("Slot", Vector3(2.0f, 0.0f, 0.0f), 0);
    EXPECT_TRUE(Near(Draw(140, 50), Rgba{58, 66, 96, 255}));
    EXPECT_EQ(frame_.at(100, 50), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(frame_.at(125, 50), (Rgba{0, 0, 0, 255}));

    // A red chip over it in a higher order wins, whichever was made first; a lower order loses.
    auto& red = Sprite("ChipRed", Vector3(2.0f, 0.0f, 0.0f), 5);
    EXPECT_TRUE(Near(Draw(140, 50), Rgba{232, 56, 64, 255}));
    red.sortingOrder = -5;
    EXPECT_TRUE(Near(Draw(140, 50), Rgba{58, 66, 96, 255}));
    // A hidden object or a disabled renderer draws nothing.
    red.sortingOrder = 5;
    red.setEnabled(false);
    EXPECT_TRUE(Near(Draw(140, 50), Rgba{58, 66, 96, 255}));
    EXPECT_EQ(drawer_->drawn(), 1u);
}

TEST_F(SceneDrawerTest, AMeshIsDrawnWithItsVertexColoursAndItsMaterialsTint) {
    auto& object = scene_.createGameObject("Mesh");
    auto mesh = std::make_shared<platform::Mesh>("quad");
    // A quad over the left half of the screen, green at every corner.
    mesh->setVertices({{-5.0f, -2.5f, 0.0f}, {0.0f, -2.5f, 0.0f}, {0.0f, 2.5f, 0.0f}, {-5.0f, 2.5f, 0.0f}});
    mesh->setColors(
        {Color32(0, 255, 0, 255), Color32(0, 255, 0, 255), Color32(0, 255, 0, 255), Color32(0, 255, 0, 255)});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    object.addComponent<platform::MeshFilter>().mesh = mesh;
    auto& renderer = object.addComponent<platform::MeshRenderer>();
    EXPECT_TRUE(Near(Draw(50, 50), Rgba{0, 255, 0, 255}));
    EXPECT_EQ(frame_.at(150, 50), (Rgba{0, 0, 0, 255}));

    renderer.sharedMaterial = std::make_shared<platform::Material>("Sprites/Default");
    renderer.sharedMaterial->color = Color(1.0f, 0.5f, 1.0f, 1.0f);
    EXPECT_TRUE(Near(Draw(50, 50), Rgba{0, 128, 0, 255}));

    // A triangle that names a vertex the mesh does not have is left out; the good one is drawn.
    mesh->setTriangles({0, 1, 7, 0, 2, 3});
    EXPECT_TRUE(Near(Draw(10, 20), Rgba{0, 128, 0, 255}));
    EXPECT_EQ(frame_.at(90, 90), (Rgba{0, 0, 0, 255}));
}

TEST_F(SceneDrawerTest, TheCameraCaptureDrawsTheCamerasSceneOffScreenAndLeavesTheFrameAlone) {
    Sprite("ChipRed", Vector3(2.0f, 0.0f, 0.0f), 0);
    // The frame being drawn for the screen: one blue dot.
    SDL_SetRenderDrawColor(display_->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(display_->renderer());
    SDL_SetRenderDrawColor(display_->renderer(), 0, 0, 255, 255);
    SDL_RenderDrawPoint(display_->renderer(), 10, 10);
    platform::sdl::SdlCameraCapture capture(display_->renderer(), *drawer_);
    // Twice the screen's size: the camera's view fills the target, 40 pixels a unit.
    const auto shot = capture.Render(*camera_, 400, 200);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width, 400);
    ASSERT_EQ(shot->height, 200);
    const auto pixel = [&](int x, int y) {
        const uint8_t* at = &shot->rgba[(static_cast<size_t>(y) * 400u + static_cast<size_t>(x)) * 4u];
        return Rgba{at[0], at[1], at[2], at[3]};
    };
    EXPECT_TRUE(Near(pixel(280, 100), Rgba{232, 56, 64, 255}));
    EXPECT_EQ(pixel(200, 100), (Rgba{0, 0, 0, 255}));
    const auto frame = display_->ReadBack();
    EXPECT_EQ(frame.at(10, 10), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(frame.at(140, 50), (Rgba{0, 0, 0, 255})) << "the capture drew nothing into the frame";
    EXPECT_EQ(capture.Render(*camera_, 0, 10), nullptr);
}

TEST_F(SceneDrawerTest, ASpriteWithoutAnImageIsAGreyPlaceholderAndIsLoggedOnce) {
    Sprite("NoSuchArt", Vector3(-2.0f, 0.0f, 0.0f), 0);
    Sprite("NoSuchArt", Vector3(2.0f, 0.0f, 0.0f), 0);
    // A name from a record is never a path out of the sprites folder.
    Sprite("../sprites/ChipRed", Vector3(0.0f, 0.0f, 0.0f), 0);
    EXPECT_TRUE(Near(Draw(61, 42), Rgba{128, 128, 128, 255}));
    EXPECT_TRUE(Near(frame_.at(139, 42), Rgba{128, 128, 128, 255}));
    EXPECT_TRUE(Near(frame_.at(101, 42), Rgba{128, 128, 128, 255}));
    Draw(0, 0);
    EXPECT_EQ(log_.count(platform::LogLevel::Warning, "sprite \"NoSuchArt\" has no image"), 1u);
    EXPECT_EQ(log_.count(platform::LogLevel::Warning, "sprite \"../sprites/ChipRed\" has no image"), 1u);
    EXPECT_EQ(atlas_->missing().size(), 2u);
}

std::shared_ptr<platform::Texture2D> DrawerTestPicture(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    auto picture = std::make_shared<platform::Texture2D>();
    picture->name = name;
    picture->width = picture->height = 4;
    for (int i = 0; i < 16; ++i) picture->rgba.insert(picture->rgba.end(), {r, g, b, 255});
    return picture;
}

TEST_F(SceneDrawerTest, APictureDecodedAtRunTimeIsDrawnByItsNameAndANewerOneReplacesIt) {
    const std::string name = "/data/Decoration_1_ScreenShot.jpg";
    Sprite(name, Vector3(2.0f, 0.0f, 0.0f), 0);
    auto first = DrawerTestPicture(name, 40, 120, 230);
    platform::RuntimeTextures::Register(first);
    EXPECT_TRUE(Near(Draw(140, 50), Rgba{40, 120, 230, 255}));
    auto second = DrawerTestPicture(name, 230, 200, 30);
    platform::RuntimeTextures::Register(second);
    EXPECT_TRUE(Near(Draw(140, 50), Rgba{230, 200, 30, 255})) << "the newer photo";
    first.reset();
    second.reset();
    EXPECT_TRUE(Near(Draw(140, 50), Rgba{128, 128, 128, 255})) << "a picture let go is a placeholder";
}

}  // namespace

}  // namespace velmora_test
