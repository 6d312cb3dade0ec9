// The battle pass's map button as the window draws it, off-screen: back on the map with the keys
// of a won level, the button pops in and its bar's drawn share grows from the keys before the
// level to the keys after it over a second; its countdown, eight hours before the pass ends,
// shows a new second once a second.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassMapRow.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/DateTimeSerializer.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "tests/apps/window/OffScreenGame.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;

// The window game steps 20 ms frames.
constexpr int BattlePassFramesPerSecond = 50;

struct BattlePassMapDrawing : OffScreenGameTest {
    void SetUp() override {
        ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("Level1");
        OffScreenGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        WaitFor([&] { return !CoverOn(); });
    }

    // The drawn item of the named part of the pass's button, or null.
    const platform::CanvasDrawItem* Drawn(const platform::CanvasDrawList& list, const char* name,
                                          platform::CanvasDrawKind kind) const {
        for (const auto& item : list)
            if (item.kind == kind && item.object && item.object->name() == name) return &item;
        return nullptr;
    }
    platform::CanvasDrawList DrawList() {
        return platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    }
    // The bar's drawn share of its track.
    float BarShare() {
        const auto list = DrawList();
        const auto* bar = Drawn(list, live::BattlePassMapNames::Bar, platform::CanvasDrawKind::Image);
        const auto* track = Drawn(list, "BattlePassBarTrack", platform::CanvasDrawKind::Image);
        if (!bar || !track) return -1.0f;
        return (bar->corners[2].x - bar->corners[0].x) / (track->corners[2].x - track->corners[0].x);
    }
};

TEST_F(BattlePassMapDrawing, TheWonKeysFillTheBarOverASecondAndTheCountdownTicks) {
    auto& project = Root().Project();
    const auto pass = project.resolve<live::BattlePassController>();
    const auto model = project.resolve<live::BattlePassDataModel>();
    // A pass of December, whose end (1 January, 08:00 UTC) is eight hours after the game's start;
    // one key from its start, then a hard level's three.
    project.resolve<ombrix::map::tutorials::TutorialDataModel>()->ShownTutorialsAdd("BattlePass");
    pass->StartBattlePass();
    model->SetPlayerStartingDate(ombrix::utilities::common::DateTimeSerializer::Timestamp::ToUnixTimeSeconds(
        platform::DateTime(2025, 12, 15, 12, 0, 0, platform::DateTimeKind::Utc)));
    model->SetTempKeyCount(4);
    project.resolve<ombrix::data::DataCarrier<int32_t>>(ombrix::signals::DataCarrierIds::GameWinBattlePassRewardId)
        ->SetData(3);
    ASSERT_TRUE(WaitForMap());

    // The bar shows the step's one key of five until the pop-in lands, then fills to four in 1 s.
    std::vector<float> shares;
    std::vector<std::string> countdown;
    for (int frame = 0; frame < 6 * BattlePassFramesPerSecond; ++frame) {
        Frame();
        shares.push_back(BarShare());
        const auto list = DrawList();
        const auto* timer = Drawn(list, live::BattlePassMapNames::Timer, platform::CanvasDrawKind::Text);
        countdown.push_back(timer ? timer->text : "");
    }
    ASSERT_NE(std::find_if(shares.begin(), shares.end(), [](float s) { return s >= 0.0f; }), shares.end())
        << "the button is drawn";
    const auto first = std::find_if(shares.begin(), shares.end(), [](float s) { return s > 0.21f; });
    const auto full = std::find_if(shares.begin(), shares.end(), [](float s) { return s >= 0.799f; });
    ASSERT_NE(first, shares.end()) << "the bar starts filling";
    ASSERT_NE(full, shares.end()) << "the bar reaches the new keys";
    EXPECT_NEAR(*std::find_if(shares.begin(), shares.end(), [](float s) { return s >= 0.0f; }), 0.2f, 0.01f);
    // The eased fill leaves its first and last hundredths of a share to the ends of its second.
    EXPECT_NEAR(static_cast<double>(full - first), BattlePassFramesPerSecond, 5.0) << "a second of frames";
    std::set<float> during(first, full);
    EXPECT_GE(during.size(), 25u) << "drawn at many shares on the way";
    EXPECT_NEAR(shares.back(), 0.8f, 0.01f);

    // Each text of the countdown lasts a second of frames; under a day it is the clock form.
    std::vector<int> lengths;
    for (size_t i = 1, run = 1; i < countdown.size(); ++i, ++run)
        if (countdown[i] != countdown[i - 1]) {
            lengths.push_back(static_cast<int>(run));
            run = 0;
        }
    ASSERT_GE(lengths.size(), 4u);
    for (size_t i = 1; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], BattlePassFramesPerSecond) << i;
    EXPECT_EQ(countdown.back().size(), 8u);
    EXPECT_EQ(countdown.back().substr(0, 3), "07:") << countdown.back();
}

}  // namespace
}  // namespace velmora_test
