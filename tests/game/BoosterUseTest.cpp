// An in-level booster used in the game as it is composed: the hammer's button on the booster
// bar, a tap on a chip of the shipped board, the unit taken from both copies of the inventory
// through the stock port and the use's signals heard on the scene's bus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "economy/boosters/BoosterBar.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "level_entry/power_up_buttons/BoosterButtonUI.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

namespace m3 = ombrix::gameplay::match3;

constexpr const char* BoosterUseHammer = "GPBooster1";

int64_t BoosterUseOwned(platform::DiContainer& project, const char* copy) {
    const auto item = (*project.resolve<ombrix::data::PlayerData>(copy)->consumableData())[BoosterUseHammer];
    return item ? item->amount() : 0;
}

TEST(BoosterUse, AHammerUsedOnTheBoardTakesOneFromTheInventoryAndItsSignalsReachTheScenesBus) {
    platform::LogCapture quiet;
    // Level 1 opens only its taught cells until the swipe: the hammer plays on level 2.
    velmora::app::HeadlessGame game(ShippedMovesRun(2, 1, 30000));
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    auto& project = composition.root->Project();
    for (const char* copy : {"", "UIPlayerData"}) {
        auto change = Inventory({{BoosterUseHammer, 2}});
        project.resolve<ombrix::data::PlayerData>(copy)->consumableData()->Set(change);
    }

    const auto bus = composition.root->SceneContainer()->resolve<platform::SignalBus>();
    std::vector<std::string> heard;
    std::vector<platform::SignalSubscription> listening;
    listening.push_back(bus->Subscribe<m3::OmbSignalBoosterSelected>([&] { heard.emplace_back("selected"); }));
    listening.push_back(
        bus->Subscribe<m3::OmbSignalBoosterTargetSelected>([&] { heard.emplace_back("target selected"); }));
    listening.push_back(bus->Subscribe<m3::OmbSignalBoosterUsageAborted>([&] { heard.emplace_back("aborted"); }));
    listening.push_back(bus->Subscribe<m3::OmbSignalBoosterUsageCompleted>([&] { heard.emplace_back("completed"); }));

    ASSERT_NE(game.boosterBar(), nullptr);
    auto* hammer = game.boosterBar()->Buttons().at(0);
    hammer->OnBoosterButtonPressed();
    int frames = 0;
    for (; frames < 60 && !hammer->IsActive(); ++frames) composition.Frame();
    ASSERT_TRUE(hammer->IsActive()) << "the press did not select the hammer";
    for (int i = 0; i < 5; ++i) composition.Frame();

    auto* board = game.board();
    ASSERT_NE(board, nullptr);
    std::shared_ptr<m3::Slot> target;
    for (const auto& slot : board->slots->GetAllVisible())
        if (std::dynamic_pointer_cast<m3::Chip>(slot->GetCurrentContent())) target = slot;
    ASSERT_TRUE(target);
    auto* space = game.space();
    const auto control = space->context()->GetArgument<m3::TouchControl>();
    ASSERT_TRUE(control);
    auto tap = std::make_shared<m3::TouchStory>();
    tap->currentWorldPosition = space->clickables.GetWorldPoint(target->position());
    control->onTouchClick.raise(tap);
    for (frames = 0; frames < 600 && !(heard.size() >= 4 && heard.back() == "completed"); ++frames) composition.Frame();

    EXPECT_EQ(heard, (std::vector<std::string>{"selected", "target selected", "aborted", "completed"}));
    EXPECT_EQ(BoosterUseOwned(project, ""), 1);
    EXPECT_EQ(BoosterUseOwned(project, "UIPlayerData"), 1);
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// From a level's third attempt the headless player plays with what it holds: on the level-play
// popup it chooses each held pre-level power-up, and on the board it uses each held booster but
// the shuffle once before its first move. The first two attempts use nothing.
TEST(BoosterUse, TheHeadlessPlayerUsesWhatItHoldsFromALevelsThirdAttempt) {
    platform::LogCapture quiet;
    velmora::app::HeadlessGame game(ShippedMovesRun(5, 1, 30000));
    std::vector<std::string> chosen;
    game.OnPowerUpChosen([&](const std::string& line) { chosen.push_back(line); });
    ASSERT_TRUE(game.Load()) << game.error();
    auto& project = game.composition().root->Project();
    const auto give = [&] {
        for (const char* copy : {"", "UIPlayerData"}) {
            auto change = Inventory({{BoosterUseHammer, 1}, {"MPPowerUp3", 1}});
            project.resolve<ombrix::data::PlayerData>(copy)->consumableData()->Set(change);
        }
    };
    give();
    std::vector<std::vector<std::string>> used;
    used.push_back(game.Play().boosters);
    for (int attempt = 1; attempt < 3; ++attempt) {
        ASSERT_TRUE(game.PlayNextLevel(5, 30000)) << game.error();
        used.push_back(game.Play().boosters);
    }
    EXPECT_TRUE(used[0].empty());
    EXPECT_TRUE(used[1].empty());
    ASSERT_EQ(used[2].size(), 1u);
    EXPECT_EQ(used[2][0].rfind("booster Booster_Hammer used at (", 0), 0u) << used[2][0];
    EXPECT_EQ(chosen, (std::vector<std::string>{"pre-level power-up PowerUp_Bomb chosen"}));
    EXPECT_EQ(BoosterUseOwned(project, ""), 0);
}

}  // namespace
}  // namespace velmora_test
