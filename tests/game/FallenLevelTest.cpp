// The shipped level whose pieces fall sideways, then upwards: on its first board every slot's
// arrow shows, turned the way its pieces fall, and starts moving after the start delay; the
// levels whose pieces fall down show none.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "match3/model/ports/SlotsBody.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

std::vector<ombrix::gameplay::match3::GravityHintUI*> ShownArrows(platform::Scene& scene) {
    std::vector<ombrix::gameplay::match3::GravityHintUI*> shown;
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* arrow : scene.root(i).getComponentsInChildren<ombrix::gameplay::match3::GravityHintUI>())
            shown.push_back(arrow);
    return shown;
}

TEST(FallenLevel, EachBoardsArrowsTurnTheWayItsPiecesFallAndMoveOnceItPlays) {
    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::HeadlessGame game(ShippedLevelRun(34));
    ASSERT_TRUE(game.Load()) << game.error();
    // Past the start delay of the arrows' waves.
    for (int i = 0; i < 90; ++i) game.composition().Frame();
    // Both boards are built at the start; an arrow is turned, and moves, once its board plays.
    const auto turned = [&](float degrees) {
        size_t count = 0;
        for (auto* arrow : ShownArrows(*game.composition().scene)) {
            const float z = std::fmod(arrow->transform().rotation().eulerAngles().z + 360.0f, 360.0f);
            if (std::fabs(z - degrees) < 0.5f && arrow->animSequence) ++count;
        }
        return count;
    };
    EXPECT_EQ(turned(90.0f), 36u) << "the sideways board: a quarter turn in every slot";
    EXPECT_EQ(turned(180.0f), 0u) << "the upward board does not play yet";
    for (int i = 0; i < 40000 && log.countAny("Starting field gameplay for field index: 1") == 0; ++i) game.Step();
    ASSERT_EQ(log.countAny("Starting field gameplay for field index: 1"), 1u)
        << "the seeded player never cleared board one";
    for (int i = 0; i < 90; ++i) game.composition().Frame();
    EXPECT_EQ(turned(180.0f), 36u) << "the upward board: a half turn in every slot";
    EXPECT_EQ(log.countAny("GravityHintsManager.TryStartGravityHintsAnimation"), 0u);
}

TEST(FallenLevel, ABoardThatFallsDownShowsNoArrow) {
    TempDataFolder data;
    velmora::app::HeadlessGame game(ShippedLevelRun(1));
    ASSERT_TRUE(game.Load()) << game.error();
    for (int i = 0; i < 90; ++i) game.composition().Frame();
    EXPECT_TRUE(ShownArrows(*game.composition().scene).empty());
}

}  // namespace
}  // namespace velmora_test
