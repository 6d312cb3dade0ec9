// The room photo from the window's own renderer: the map's photo port renders the main camera
// off-screen, and the square JPEG shows the room's items where the frame drew them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "apps/window/WindowGame.h"
#include "decoration/photos/RoomPhoto.h"
#include "decoration/progress/ConceptDataModel.h"
#include "map/ports/ICameraToTexture.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/render/ImageDecode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using platform::sdl::Rgba;
namespace deco = ombrix::decoration;

// Compares channel by channel, since JPEG is lossy and an exact match would fail. A red of 100
// against 120 passes and 121 fails; alpha is ignored.
bool RoomPhotoNear(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 20 && std::abs(a.g - b.g) <= 20 && std::abs(a.b - b.b) <= 20;
}

struct RoomPhotoDrawing : OffScreenGameTest {
    // Members are built after the base fixture's constructor but before SetUp and the test body,
    // so both exist by the time either runs.
    TempDataFolder data;
    platform::LogCapture log;
};

TEST_F(RoomPhotoDrawing, ThePhotoIsTheCentredSquareOfTheCamerasViewWithTheRoomsItems) {
    const auto model = Root().Project().resolve<deco::ConceptDataModel>();
    model->FillQuestList(5, 0);
    model->ChangeCurrentConceptVariationQuest(1, 2);
    auto* room = WaitForMap();
    ASSERT_NE(room, nullptr) << "the map shows no room";
    for (int i = 0; i < 120; ++i) Frame();

    const auto photoPort = Root().SceneContainer()->resolve<ombrix::map::ICameraToTexture>();
    photoPort->GetScreenshotFromCamera("Decoration_1_ScreenShot");
    // Binary mode keeps the JPEG bytes untranslated. If the file is absent, the read yields an
    // empty vector and raises no error here.
    std::ifstream in(platform::files::persistentDataPath() / "Decoration_1_ScreenShot.jpg", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto photo = platform::ImageDecode::Decode(bytes);
    ASSERT_NE(photo, nullptr) << "no photo was written";
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    const auto square = deco::RoomPhoto::CaptureSquare(width, height);
    EXPECT_EQ(photo->width, square.side);
    EXPECT_EQ(photo->height, square.side);

    auto& sofa = *room->QuestObjects()[0].second;
    const auto pixel = PixelOfWorld(sofa.transform().position());
    // Moves the window pixel into the photo's own coordinates. With a square at x 0 and top 420,
    // window pixel (500, 900) becomes photo pixel (500, 480).
    const int x = static_cast<int>(pixel.x) - square.x;
    const int y = static_cast<int>(pixel.y) - square.top;
    // Must stop the test on failure, because the pointer below indexes the pixel bytes without a
    // bounds check.
    ASSERT_TRUE(x >= 0 && y >= 0 && x < photo->width && y < photo->height) << "the sofa lies outside the square";
    // Rows are stored one after another, four bytes a pixel: at width 1080, pixel (500, 480)
    // starts at byte (480 * 1080 + 500) * 4 = 2075600.
    const uint8_t* shot = &photo->rgba[(static_cast<size_t>(y) * static_cast<size_t>(photo->width) + x) * 4u];
    // Takes the unshifted window pixel, as it reads the frame and not the photo.
    const Rgba drawn = PixelAt(pixel);
    EXPECT_TRUE(RoomPhotoNear(Rgba{shot[0], shot[1], shot[2], 255}, drawn))
        << "the photo's sofa " << int(shot[0]) << "," << int(shot[1]) << "," << int(shot[2]) << " against the frame's "
        << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
    EXPECT_EQ(log.countAny("no photo written"), 0u);
}

}  // namespace
}  // namespace velmora_test
