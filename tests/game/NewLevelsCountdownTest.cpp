// The coming-soon popup on the map as the player meets it: its window carries the countdown, run
// by the weekly schedule on the map's popup stack. With the shipped schedule every level is open,
// so the popup closes itself as soon as it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/composition/GameComposition.h"
#include "gameplay/integration/unlock/NewLevelsTimer.h"
#include "level_entry/screens/NewLevelsCountdown.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

TEST(NewLevelsCountdown, TheComingSoonWindowCarriesTheCountdownAndClosesWhenEveryLevelIsOpen) {
    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    game.root->StartBoot();
    for (int i = 0; i < 1000 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    ASSERT_TRUE(game.mapPlayer.PassMap([&] { game.Frame(); }, 3000)) << "a new player's opening on the map";
    const auto popups = game.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    const auto soon = popups->GetPopupWithGiveName("Popup_NewLevelsComingSoon");
    ASSERT_TRUE(soon);
    bool opened = false;
    bool counted = false;
    auto watch = popups->PopupOpened.connect([&](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
        if (popup != soon || !popup->ObjectInScene) return;
        opened = true;
        for (auto* timer :
             popup->ObjectInScene->getComponentsInChildren<ombrix::gameplay::integration::NewLevelsTimer>())
            counted = timer->gameObject().name() == ombrix::systems::levels::NewLevelsCountdownParts::Countdown;
    });
    popups->OpenPopup(soon);
    for (int i = 0; i < 60; ++i) game.Frame();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(counted);
    EXPECT_FALSE(popups->IsPopupInStack(soon)) << "every level is open: the popup closes itself";
    EXPECT_EQ(log.countAny("NewLevelsCountdown |"), 0u);
}

}  // namespace
}  // namespace velmora_test
