// The screenshot of the first level shows its board as the scene draws it: the cells' background
// is one sheet with rounded corners and a strip of the rim runs along its outer edge.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "apps/window/GameRunner.h"
#include "apps/window/WindowGame.h"
#include "devtools/players/BoardSketch.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/base/Log.h"
#include "platform/sdl/Frame.h"
#include "platform/sdl/SdlSession.h"
#include "tests/apps/window/OffScreenGame.h"

namespace velmora_test {

namespace {

namespace fs = std::filesystem;
using platform::sdl::Rgba;

const fs::path shotAssets = fs::path(VELMORA_SOURCE_DIR) / "assets";
constexpr int shotFrames = 60;

// The cells' background and the rim, as the body templates colour them.
constexpr Rgba shotCells{41, 56, 102, 255};
constexpr Rgba shotRim{237, 204, 115, 255};
// The window's backdrop behind the board.
constexpr Rgba shotBackdrop{24, 28, 40, 255};

bool ShotNear(Rgba a, Rgba b, int slack) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

struct ShotImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

ShotImage ShotLoad(const fs::path& file) {
    ShotImage image;
    SDL_Surface* read = IMG_Load(file.string().c_str());
    if (!read) return image;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!shot) return image;
    image.width = shot->w;
    image.height = shot->h;
    const auto* bytes = static_cast<const uint8_t*>(shot->pixels);
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) {
            const uint8_t* p = bytes + y * shot->pitch + x * 4;
            image.pixels.push_back({p[0], p[1], p[2], p[3]});
        }
    SDL_FreeSurface(shot);
    return image;
}

}  // namespace

TEST(BoardScreenshot, TheFirstLevelsCellsAreOneRoundedSheetWithARimAlongItsOuterEdge) {
    const platform::sdl::SdlSession session(false);
    if (!session.ok()) GTEST_SKIP() << session.error();
    platform::LogCapture quiet;
    const fs::path file = fs::temp_directory_path() / ("velmora_board_" + std::to_string(::getpid()) + ".png");
    std::ostringstream out, err;
    ASSERT_EQ(velmora::window::RunGame(
                  velmora::app::CommandLine::Parse({"--level", "1", "--screenshot", file.string(), "--frames",
                                                    std::to_string(shotFrames), "--assets", shotAssets.string()}),
                  out, err),
              velmora::app::PlayedToEnd)
        << err.str();
    const ShotImage shot = ShotLoad(file);
    fs::remove(file);
    ASSERT_EQ(shot.width, velmora::window::windowWidth);

    // Where the board lies in the shot: the same game drawn off-screen the same way.
    std::string reason;
    const auto twin = OffScreenGame(velmora::window::WindowGame::Player::Seeded, {}, reason);
    ASSERT_TRUE(twin) << reason;
    twin->Render();
    const auto bounds = velmora::devtools::BoardSketch::Bounds(*twin->game().board());
    const auto view = twin->view();
    const auto topLeft = view.ToPixel({bounds.x, bounds.y + bounds.height, 0.0f});
    const auto bottomRight = view.ToPixel({bounds.x + bounds.width, bounds.y, 0.0f});
    const int left = static_cast<int>(topLeft.x);
    const int top = static_cast<int>(topLeft.y);
    const int right = static_cast<int>(bottomRight.x);
    const int bottom = static_cast<int>(bottomRight.y);
    ASSERT_GT(right - left, 100);
    ASSERT_GT(bottom - top, 100);
    // A cell's side in pixels: the width over the board's columns.
    std::set<int> columns;
    for (const auto& cell : twin->game().board()->slots->GetAllVisible()) columns.insert(cell->coordinate.X());
    ASSERT_FALSE(columns.empty());
    const int slot = (right - left) / static_cast<int>(columns.size());

    // The first pixel of the cells' sheet on the way in from (x, y) by (dx, dy) steps; -1 for none
    // within the reach.
    constexpr int reach = 40;
    const auto firstSheet = [&](int x, int y, int dx, int dy) {
        for (int d = 0; d < reach; ++d)
            if (ShotNear(shot.at(x + d * dx, y + d * dy), shotCells, 12)) return d;
        return -1;
    };
    const auto rimNear = [&](int x, int y, int dx, int dy) {
        for (int d = -reach / 4; d <= reach / 4; ++d)
            if (ShotNear(shot.at(x + d * dx, y + d * dy), shotRim, 30)) return true;
        return false;
    };

    // The rim runs along the whole outer edge: across the edge at every cell of the sides, looked
    // for just past the cell's corner, where no piece reaches.
    const int pastCorner = slot / 20 + 1;
    for (int y = top + pastCorner; y < bottom; y += slot) {
        EXPECT_TRUE(rimNear(left, y, 1, 0)) << "no rim on the left edge at row " << y;
        EXPECT_TRUE(rimNear(right - 1, y, -1, 0)) << "no rim on the right edge at row " << y;
    }
    for (int x = left + pastCorner; x < right; x += slot) {
        EXPECT_TRUE(rimNear(x, top, 0, 1)) << "no rim on the top edge at column " << x;
        EXPECT_TRUE(rimNear(x, bottom - 1, 0, -1)) << "no rim on the bottom edge at column " << x;
    }

    // The sheet's corners are rounded: on the way in from a corner the sheet starts later than on
    // the way in from the middle of a cell's side, and the backdrop shows between the rim and it.
    struct Corner {
        int x, y, dx, dy;
    };
    for (const Corner corner : {Corner{left, top, 1, 1}, Corner{right - 1, top, -1, 1}, Corner{left, bottom - 1, 1, -1},
                                Corner{right - 1, bottom - 1, -1, -1}}) {
        SCOPED_TRACE("corner at (" + std::to_string(corner.x) + ", " + std::to_string(corner.y) + ")");
        const int fromSide = firstSheet(corner.x, corner.y + corner.dy * slot / 2, corner.dx, 0);
        const int fromCorner = firstSheet(corner.x, corner.y, corner.dx, corner.dy);
        ASSERT_GE(fromSide, 0);
        ASSERT_GE(fromCorner, 0);
        EXPECT_GT(fromCorner, fromSide);
        bool backdropInside = false;
        for (int d = 0; d < fromCorner; ++d)
            backdropInside = backdropInside ||
                             ShotNear(shot.at(corner.x + d * corner.dx, corner.y + d * corner.dy), shotBackdrop, 6);
        EXPECT_TRUE(backdropInside) << "the sheet fills its corner square";
    }
}

}  // namespace velmora_test
