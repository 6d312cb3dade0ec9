// The developer's inventory hand: a removal of more coins than held is refused and still copies
// the unchanged inventory into the interface's copy when asked; an addition commits.
#include <gtest/gtest.h>

#include <memory>

#include "devtools/helpers/PlayerDataEditorOnly.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/Inventory.h"

namespace {

// Runs a refused removal and then a committed addition through the editor helper, with two
// separate inventories whose amounts differ, so that a copy from one to the other shows. Removing
// 150 from the player's 100 fails and leaves 100, yet the true argument still carries that 100
// over the 40 in shown. Adding 5 then brings the player to 105, while false leaves shown at the
// 100 from the first step. The second half therefore depends on the state the first half left
// behind.
TEST(PlayerDataEditorOnlyTest, ARefusedRemovalStillCopiesTheInventoryIntoTheInterfacesCopy) {
    platform::Scene scene;
    auto player = velmora_test::PlayerWithItems({{"VirtualCurrency", 100}});
    auto shown = velmora_test::PlayerWithItems({{"VirtualCurrency", 40}});
    auto& editor = scene.createGameObject("Editor").addComponent<ombrix::devtools::PlayerDataEditorOnly>();
    editor.Construct(player, shown, std::make_shared<ombrix::data::PlayerDataSynchronizer>());
    platform::LogCapture log;

    editor.CreateTransactionAndRemove(velmora_test::Inventory({{"VirtualCurrency", 150}}), true);
    EXPECT_EQ(log.countAny("PlayerDataEditorOnly | Transaction failed."), 1u);
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 100);
    EXPECT_EQ((*shown->consumableData())["VirtualCurrency"]->amount(), 100);

    editor.CreateTransactionAndAdd(velmora_test::Inventory({{"VirtualCurrency", 5}}), false);
    EXPECT_EQ(log.countAny("PlayerDataEditorOnly | Transaction successful."), 1u);
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 105);
    EXPECT_EQ((*shown->consumableData())["VirtualCurrency"]->amount(), 100) << "no copy unless asked";
}

}  // namespace
