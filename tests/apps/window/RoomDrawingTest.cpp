// A decoration room drawn off-screen from the shipped room 1: the placed items in their chosen
// variations over the room's background and nothing of an unplaced one, and halfway through a
// cross-fade both variations showing. Pixel regions are read back from SDL's software renderer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/object/ConceptObjectFactory.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "platform/content/ContentStore.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextPainter.h"
#include "platform/tween/TweenManager.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;
using platform::sdl::Rgba;

// 400 x 300 pixels over a camera 6 units high: 50 pixels a unit, the origin in the middle.
constexpr int roomScreenWidth = 400;
constexpr int roomScreenHeight = 300;

bool RoomPixelNear(Rgba a, int r, int g, int b) {
    return std::abs(a.r - r) <= 14 && std::abs(a.g - g) <= 14 && std::abs(a.b - b) <= 14;
}

class RoomDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session_.ok()) << session_.error();
        std::string reason;
        display_ = platform::sdl::Display::OffScreen(roomScreenWidth, roomScreenHeight, reason);
        ASSERT_TRUE(display_) << reason;
        atlas_ = std::make_unique<platform::sdl::SpriteAtlas>(display_->renderer(),
                                                              fs::path(VELMORA_SOURCE_DIR) / "assets" / "sprites");
        labels_ = std::make_unique<platform::sdl::TextPainter>(display_->renderer(), 10);
        drawer_ = std::make_unique<platform::sdl::SceneDrawer>(display_->renderer(), *atlas_, *labels_);
        scene_.attach(loop_);
        auto& eye = scene_.createGameObject("Camera");
        eye.transform().setPosition({0.0f, 0.0f, -10.0f});
        camera_ = &eye.addComponent<platform::Camera>();
        camera_->setOrthographicSize(3.0f);

        const auto json = platform::ContentStore::shipped()->loadJson("Room_1");
        ASSERT_TRUE(json.ok()) << json.error;
        std::string error;
        room_ = ombrix::decoration::Concept::FromJson(json.json, &error);
        ASSERT_TRUE(room_) << error;
        // Sofa on variation 2, the lamp not placed, the plant on 1, the rug not placed, the table on 3.
        model_->FillQuestList(5, 0);
        model_->ChangeCurrentConceptVariationQuest(1, 2);
        model_->ChangeCurrentConceptVariationQuest(3, 1);
        model_->ChangeCurrentConceptVariationQuest(5, 3);
        controller_ = &ombrix::decoration::ConceptObjectFactory::Create(
            scene_, nullptr, room_, 1, {model_, &bus_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
        controller_->EnableQuestProgress();
    }
    void TearDown() override { platform::TweenManager::main().killAll(); }

    // The colour at a world point of the last drawing.
    Rgba At(float x, float y) const {
        return frame_.at(static_cast<int>(roomScreenWidth / 2 + 50.0f * x),
                         static_cast<int>(roomScreenHeight / 2 - 50.0f * y));
    }
    void Draw() {
        SDL_SetRenderDrawColor(display_->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(display_->renderer());
        drawer_->Draw(scene_, {camera_, roomScreenWidth, roomScreenHeight, platform::Vector2::zero()});
        frame_ = display_->ReadBack();
    }
    ombrix::decoration::QuestVariationsController& Item(int questIndex) {
        return *controller_->QuestObjects()[static_cast<size_t>(questIndex - 1)].second;
    }

    platform::ScopedScreen screen_{platform::ScreenInfo{roomScreenWidth, roomScreenHeight}};
    platform::sdl::SdlSession session_{false};
    std::unique_ptr<platform::sdl::Display> display_;
    std::unique_ptr<platform::sdl::SpriteAtlas> atlas_;
    std::unique_ptr<platform::sdl::TextPainter> labels_;
    std::unique_ptr<platform::sdl::SceneDrawer> drawer_;
    platform::FrameLoop loop_;
    platform::ScopedMainLoop main_{loop_};
    platform::Scene scene_{"Room"};
    platform::Camera* camera_ = nullptr;
    platform::sdl::Frame frame_;
    platform::SignalBus bus_;
    std::shared_ptr<ombrix::decoration::ConceptDataModel> model_ =
        std::make_shared<ombrix::decoration::ConceptDataModel>(1);
    std::shared_ptr<const ombrix::decoration::Concept> room_;
    ombrix::decoration::ConceptController* controller_ = nullptr;
};

TEST_F(RoomDrawingTest, PlacedItemsShowTheirVariationAndAnUnplacedOneNothing) {
    Draw();
    // The variation colours of the room's art: 1 brown, 2 blue, 3 green; the wall behind.
    EXPECT_TRUE(RoomPixelNear(At(-2.5f, -1.0f), 84, 140, 196)) << "the sofa in variation 2";
    EXPECT_TRUE(RoomPixelNear(At(-3.0f, 1.5f), 196, 120, 72)) << "the plant in variation 1";
    EXPECT_TRUE(RoomPixelNear(At(1.0f, -0.5f), 140, 180, 92)) << "the table in variation 3";
    EXPECT_TRUE(RoomPixelNear(At(2.5f, 1.0f), 238, 222, 196)) << "the unplaced lamp leaves the wall";
}

TEST_F(RoomDrawingTest, HalfwayThroughACrossFadeBothVariationsShow) {
    Item(1).ChangeEnableVariationWithAnimation(1);
    for (int frame = 0; frame < 6; ++frame) loop_.step(1.0f / 60.0f);  // 0.1 s of the 0.2 s fade
    Draw();
    const Rgba mid = At(-2.5f, -1.0f);
    // Variation 1 (brown) under variation 2 (blue) at about half: neither colour alone.
    EXPECT_FALSE(RoomPixelNear(mid, 84, 140, 196));
    EXPECT_FALSE(RoomPixelNear(mid, 196, 120, 72));
    EXPECT_GT(mid.r, 84 + 20);
    EXPECT_LT(mid.r, 196 - 20);
    EXPECT_GT(mid.b, 72 + 20);
    EXPECT_LT(mid.b, 196 - 20);
    for (int frame = 0; frame < 12; ++frame) loop_.step(1.0f / 60.0f);
    Draw();
    EXPECT_TRUE(RoomPixelNear(At(-2.5f, -1.0f), 196, 120, 72)) << "the sofa ends in variation 1";
}

}  // namespace
}  // namespace velmora_test
