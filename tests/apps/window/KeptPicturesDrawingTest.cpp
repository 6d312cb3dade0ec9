// The frames the window draws from kept pictures (a frame's unchanged bottom, unchanged meshes,
// plain quads) against the same frames drawn afresh: for each screen a player spends time on, two
// games played alike, one of them drawing everything every frame, show the same pixels. A copy
// blends a plain translucent quad with other rounding than the renderer's triangle filling, so a
// pixel may differ by a step or two of a channel; none may differ by more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdl/Frame.h"
#include "platform/sdl/SdlSession.h"
#include "tests/apps/window/DrawnScreens.h"

namespace velmora_test {
namespace {

struct Difference {
    int64_t pixels = 0;
    int largest = 0;
};

Difference Compare(const platform::sdl::Frame& a, const platform::sdl::Frame& b) {
    Difference difference;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        const auto& x = a.pixels[i];
        const auto& y = b.pixels[i];
        const int most = std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
        if (most > 0) ++difference.pixels;
        difference.largest = std::max(difference.largest, most);
    }
    return difference;
}

class KeptPicturesDrawing : public ::testing::TestWithParam<DrawnScreen> {
protected:
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
    }
    platform::LogCapture quiet;
    std::unique_ptr<platform::sdl::SdlSession> session;
};

// Every tenth of the first 40 frames, and the drawings taken from kept pictures meanwhile.
struct Played {
    std::vector<platform::sdl::Frame> frames;
    int64_t keptDrawings = 0;
};

// One game at a time: a process runs one game.
Played Play(const DrawnScreen& screen, bool keepPictures, std::string& reason) {
    Played played;
    auto game = screen.Start(reason);
    if (!game) return played;
    game->KeepPictures(keepPictures);
    for (int frame = 1; frame <= 40; ++frame) {
        game->Step();
        game->Render();
        played.keptDrawings += game->drawStats().keptCalls + game->drawStats().keptMeshes;
        if (frame % 10 == 0) played.frames.push_back(game->display().ReadBack());
    }
    return played;
}

TEST_P(KeptPicturesDrawing, DrawsTheFramesAFreshDrawingDraws) {
    const DrawnScreen& screen = GetParam();
    std::string reason;
    const Played kept = Play(screen, true, reason);
    ASSERT_EQ(kept.frames.size(), 4u) << reason;
    const Played fresh = Play(screen, false, reason);
    ASSERT_EQ(fresh.frames.size(), 4u) << reason;
    EXPECT_EQ(fresh.keptDrawings, 0);
    for (size_t i = 0; i < kept.frames.size(); ++i) {
        ASSERT_FALSE(kept.frames[i].empty());
        ASSERT_EQ(kept.frames[i].pixels.size(), fresh.frames[i].pixels.size());
        const Difference difference = Compare(kept.frames[i], fresh.frames[i]);
        EXPECT_LE(difference.largest, 2) << screen.name << " frame " << (i + 1) * 10 << ": " << difference.pixels
                                         << " pixels differ";
    }
    // The board screens draw their settled parts from kept pictures; the map's world is too small
    // to keep, its menus' plain quads are kept copies.
    if (screen.name != "map") {
        EXPECT_GT(kept.keptDrawings, 0) << screen.name << " drew nothing from kept pictures";
    }
}

// The real-time loop presents a step's frame only when it would draw something else than the
// frame shown: two games played alike, one drawing every step, the other only the changed ones,
// show the same picture after every step, and the one at rest (the map's, the dialogue waiting)
// is not drawn again.
TEST_P(KeptPicturesDrawing, AnUnchangedFrameIsNotDrawnAgainAndNothingShownIsStale) {
    const DrawnScreen& screen = GetParam();
    std::string reason;
    constexpr int frames = 120;
    std::vector<platform::sdl::Frame> every;
    {
        auto game = screen.Start(reason);
        ASSERT_TRUE(game) << reason;
        for (int frame = 0; frame < frames; ++frame) {
            game->Step();
            game->Render();
            every.push_back(game->display().ReadBack());
        }
    }
    auto game = screen.Start(reason);
    ASSERT_TRUE(game) << reason;
    int skipped = 0;
    for (int frame = 0; frame < frames; ++frame) {
        game->Step();
        if (!game->PresentIfChanged()) ++skipped;
        const Difference difference = Compare(game->display().ReadBack(), every[static_cast<size_t>(frame)]);
        ASSERT_LE(difference.largest, 2) << screen.name << " step " << frame << ": " << difference.pixels
                                         << " pixels of a stale frame";
    }
    // The seeded player keeps a board moving; the map comes to rest.
    if (screen.name == "map") {
        EXPECT_GT(skipped, frames / 2) << "the map at rest was drawn again";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptPicturesDrawing, ::testing::ValuesIn(AllDrawnScreens()),
                         [](const ::testing::TestParamInfo<DrawnScreen>& screen) {
                             std::string name = screen.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace velmora_test
