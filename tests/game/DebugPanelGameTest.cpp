// The debug panel in the running game of a development build: made at start-up on the run's own
// scene, it outlives the scene loads up to the level, holds its settings, and lists the game's log
// lines as records, one row per distinct line in the group of its log type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/headless/HeadlessGame.h"
#include "devtools/debug_panel/DebugPanel.h"
#include "devtools/debug_panel/DebugPanelUI.h"
#include "devtools/debug_panel/DebugPanelUnityLogHandler.h"
#include "foundation/common/OmbUtil.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

TEST(DebugPanelGame, ADevelopmentBuildShowsThePanelOverTheLevelWithTheGamesLogLines) {
    setenv("VELMORA_BUILD_DEVELOPMENTBUILD", "true", 1);
    ASSERT_TRUE(ombrix::utilities::common::OmbUtil::IsEditorOrDevBuild());
    StartAsNewPlayer();
    velmora::app::GameOptions options;
    options.level = 1;
    options.seed = 1;
    options.maxFrames = 60;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    velmora::app::HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();

    DebugPanelUI* panel = DebugPanelUI::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().scene(), &game.composition().root->Persistent());
    EXPECT_TRUE(panel->isLocked());
    EXPECT_EQ(DebugPanel::GetEntries(DebugPanelUI::SettingsGroup).size(), 5u);

    platform::Log::warning("a tester's line");
    platform::Log::warning("a tester's line");
    // The records reach the panel on the main thread, at the next frame's queue.
    game.composition().Frame();
    game.composition().Frame();
    const auto record = DebugPanelUnityLogHandler::Find(
        DebugPanelUnityLogHandler::RecordHash("a tester's line", "", ombrix::qa::LogType::Warning));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->count, 2);
    bool listed = false;
    for (const auto& entry : DebugPanel::GetEntries("Warning")) listed = listed || entry->name == record->key();
    EXPECT_TRUE(listed) << "the record is posted under its key";
}

}  // namespace
}  // namespace velmora_test
