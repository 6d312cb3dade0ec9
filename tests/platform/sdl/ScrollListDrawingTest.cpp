// A recycling list drawn off-screen by the canvas drawer: the rows in view in their colours, the
// row that scrolled half out cut at the viewport's edge. Pixel rows are read back from SDL's
// software renderer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/sdl/CanvasDrawer.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextPainter.h"
#include "tests/support/ScrollListScene.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;

// Rows 20 high, red and green in turn.
class StripedRowSource final : public platform::Cloneable<StripedRowSource>,
                               public platform::IRecyclingScrollerDelegate {
public:
    class Row final : public platform::Cloneable<Row, platform::RecyclingCellView> {};

    platform::Ref<Row> rowTemplate;
    int GetNumberOfCells(platform::RecyclingScroller&) override { return 10; }
    float GetCellViewSize(platform::RecyclingScroller&, int) override { return 20.0f; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& list, int dataIndex, int) override {
        platform::RecyclingCellView& row = list.GetCellView(*rowTemplate);
        row.gameObject().getComponent<platform::Image>()->setColor(dataIndex % 2 == 0 ? platform::Color::red()
                                                                                      : platform::Color::green());
        return &row;
    }
};

TEST(ScrollListDrawingTest, RowsInViewAreDrawnAndCutAtTheViewportsEdge) {
    constexpr int width = 200, height = 100;
    platform::ScopedScreen screen{platform::ScreenInfo{width, height}};
    platform::sdl::SdlSession session{false};
    ASSERT_TRUE(session.ok()) << session.error();
    std::string reason;
    auto display = platform::sdl::Display::OffScreen(width, height, reason);
    ASSERT_TRUE(display) << reason;
    platform::sdl::SpriteAtlas atlas(display->renderer(), fs::path(VELMORA_SOURCE_DIR) / "assets" / "sprites");
    platform::sdl::TextPainter labels(display->renderer(), 10);
    platform::sdl::SceneDrawer quads(display->renderer(), atlas, labels);
    platform::sdl::CanvasDrawer drawer(display->renderer(), quads, height);

    platform::Scene scene{"List"};
    // A 100 x 50 viewport in the middle of the screen: screen rows 25 to 75.
    ScrollListScene shown(scene, {100, 50});
    platform::ScrollRect& scroll = *shown.scroll;
    platform::RecyclingScroller& list = *shown.list;

    auto row = platform::GameObject::createDetached("Row");
    row->addComponent<platform::RectTransform>();
    row->addComponent<platform::Image>();
    auto& source = shown.view->addComponent<StripedRowSource>();
    source.rowTemplate = row->addComponent<StripedRowSource::Row>();
    list.SetDelegate(source);
    platform::CanvasSystem::Layout(scene);
    list.ReloadData();
    scroll.setNormalizedPosition({0.0f, 1.0f - 10.0f / 150.0f});  // half a row down

    SDL_SetRenderDrawColor(display->renderer(), 0, 0, 255, 255);
    SDL_RenderClear(display->renderer());
    drawer.Draw(platform::CanvasSystem::BuildDrawList(scene));
    const platform::sdl::Frame frame = display->ReadBack();
    // Renderer rows run down from the top: screen row y is renderer row 100 - y.
    const auto at = [&](int screenRow) { return frame.at(100, height - screenRow); };
    EXPECT_EQ(at(80), (platform::sdl::Rgba{0, 0, 255, 255})) << "the cut-off half of the first row";
    EXPECT_EQ(at(70), (platform::sdl::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(55), (platform::sdl::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(30), (platform::sdl::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(20), (platform::sdl::Rgba{0, 0, 255, 255})) << "nothing below the viewport";
    EXPECT_EQ(list.ActiveCellViews().size(), 3u);
}

}  // namespace
}  // namespace velmora_test
