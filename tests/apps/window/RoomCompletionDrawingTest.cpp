// The finished room's screens as the window draws them over the map, off-screen: the banner of
// "Screen_AreaCompleted" in the middle of its dimming, and the motto's panel with its text.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "apps/window/WindowGame.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "platform/base/Log.h"
#include "platform/sdl/Display.h"
#include "tests/apps/window/OffScreenGame.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using platform::sdl::Rgba;
namespace deco = ombrix::decoration;

bool RoomEndNear(Rgba a, int r, int g, int b) {
    return std::abs(a.r - r) <= 16 && std::abs(a.g - g) <= 16 && std::abs(a.b - b) <= 16;
}

struct RoomCompletionDrawing : OffScreenGameTest {
    Rgba At(int x, int y) { return game->display().ReadBack().at(x, y); }
    int Width() { return game->display().width(); }
    int Height() { return game->display().height(); }
    // How many pixels of the row through (x0..x1, y) are far from the colour.
    int OtherPixels(int x0, int x1, int y, Rgba colour) {
        const auto frame = game->display().ReadBack();
        int other = 0;
        for (int x = x0; x < x1; ++x)
            if (!RoomEndNear(frame.at(x, y), colour.r, colour.g, colour.b)) ++other;
        return other;
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> ToTheMap() {
        const bool loaded = WaitForMap() != nullptr;
        for (int i = 0; i < 120; ++i) Frame();
        return loaded ? Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>() : nullptr;
    }

    platform::LogCapture log;
};

TEST_F(RoomCompletionDrawing, TheAreaCompletedBannerAndTheMottoPanelAreDrawnOverTheDimmedMap) {
    const auto popups = ToTheMap();
    ASSERT_TRUE(popups) << "the map shows no room";
    popups->OpenPopup(deco::DecorationScreenNames::AreaCompleted, false);
    for (int i = 0; i < 30; ++i) Frame();
    // The banner's gold across the middle, the dimming near the edge.
    const int middle = Height() / 2;
    EXPECT_TRUE(RoomEndNear(At(Width() / 2 - 200, middle), 245, 194, 66));
    const Rgba edge = At(8, Height() - 8);
    EXPECT_LT(edge.r + edge.g + edge.b, 200) << "the map is dimmed";

    popups->ClosePopup(deco::DecorationScreenNames::AreaCompleted);
    for (int i = 0; i < 30; ++i) Frame();
    popups->OpenPopup(deco::DecorationScreenNames::Motto, true);
    for (int i = 0; i < 30; ++i) Frame();
    // The cream panel, and the motto's letters in the rows above its middle.
    const Rgba panel{247, 237, 219, 255};
    EXPECT_TRUE(RoomEndNear(At(Width() / 2 - 290, middle), panel.r, panel.g, panel.b));
    int letters = 0;
    for (int y = middle - 90; y < middle - 30; y += 2)
        letters += OtherPixels(Width() / 2 - 250, Width() / 2 + 250, y, panel);
    EXPECT_GT(letters, 50) << "the motto is written";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Key :ConceptMotto_1"), 0u);
}

}  // namespace
}  // namespace velmora_test
