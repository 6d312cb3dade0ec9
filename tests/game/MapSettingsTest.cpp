// The map's settings as the player reaches them: the button at the map's corner opens
// "Popup_SettingsMap", whose switches write the settings, whose social button pays its coins once
// and whose Rate us leads to "Popup_RateUs", where five stars open the store page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameComposition.h"
#include "decoration/screens/MapSettingsScreens.h"
#include "economy/flights/ConsumableItemInOut.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using velmora::app::GameComposition;
using Parts = ombrix::decoration::MapSettingsParts;

// Boots the whole game to the map scene, works its settings through the controls' own click
// handlers, and reads the outcome from the popup stack, the data models and a recording URL
// opener. The constructor binds the recorder, starts the boot and steps frames until the map is
// reached. Find, Tap, Top and Coins ask the live root again on each call, so they follow whatever
// scene and popup are current. Player preferences outlive a single test, so they are cleared both
// before the boot and after the test.
struct MapSettings : ::testing::Test {
    MapSettings() : game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1) {
        platform::PlayerPrefs::DeleteAll();
        // Bound before StartBoot so that code resolving UrlOpener during the boot already gets the
        // recorder, whose opened() list the tests count.
        game.root->Project().bindInstance<platform::UrlOpener>(browser);
        game.root->StartBoot();
        for (int i = 0; i < 1000 && !game.root->InMapScene(); ++i) game.Frame();
        Frames(2);
    }
    ~MapSettings() override { platform::PlayerPrefs::DeleteAll(); }

    // Only active objects are found, so null means hidden as well as absent; the tests rely on
    // this to check that a button or background has gone.
    platform::GameObject* Find(const std::string& name) {
        return FindActiveNamedObject(*game.root->Scenes().activeScene(), name);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    // The 30 frames after the click let popups open or close before the next check. A failed
    // ASSERT leaves only this helper: the calling test records the failure and runs on.
    void Tap(const std::string& name) {
        auto* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->getComponent<platform::Button>()->onClick.Invoke();
        Frames(30);
    }
    std::string Top() {
        const auto active = game.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>()->ActivePopup();
        return active ? active->name() : std::string();
    }
    // The id chooses which copy of the player's data is read, so the same helper compares the real
    // balance with the interface's copy. A player without the currency item counts as 0.
    int64_t Coins(const char* id) {
        const auto player = game.root->Project().resolve<ombrix::data::PlayerData>(id);
        const auto item = (*player->consumableData())["VirtualCurrency"];
        return item ? item->amount() : 0;
    }

    // Declaration order matters: game comes last, so the folder, the log capture and the recorder
    // exist before it is built and are still there while it is destroyed.
    TempDataFolder data;
    platform::LogCapture log;
    std::shared_ptr<platform::RecordingUrlOpener> browser = std::make_shared<platform::RecordingUrlOpener>();
    GameComposition game;
};

TEST_F(MapSettings, TheCornerButtonOpensTheSettingsWhoseSwitchWritesAtOnce) {
    ASSERT_TRUE(game.root->InMapScene());
    const auto settings = game.root->Project().resolve<ombrix::data::SettingsDataModel>();
    // A known starting point: 100 must show the switch on, and the click below must then take the
    // value to 0.
    settings->SetMusic(100.0f);
    Tap(Parts::Button);
    ASSERT_EQ(Top(), "Popup_SettingsMap");
    EXPECT_NE(Find("Notification"), nullptr) << "the notification row shows on the map";
    auto* music = Find("Music");
    ASSERT_NE(music, nullptr);
    auto* toggle = FindActiveNamedObject(*music, "Switch")->getComponent<platform::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    // No frame is stepped between this click and the check of the value, which proves the setting
    // is written inside the click; the later frames serve only the visuals.
    toggle->OnPointerClick({});
    EXPECT_EQ(settings->music(), 0.0f);
    Frames(30);
    EXPECT_EQ(FindActiveNamedObject(*music, Parts::Background), nullptr) << "the on background hides";
}

TEST_F(MapSettings, ASocialButtonPaysItsCoinsOnceAndHides) {
    Tap(Parts::Button);
    // Read just before the claim, so the check below measures this reward alone: a balance of 500
    // must become 600.
    const int64_t before = Coins("");
    Tap(Parts::Instagram);
    EXPECT_EQ(Coins(""), before + 100);
    EXPECT_EQ(Find(Parts::Instagram), nullptr);
    EXPECT_NE(Find(Parts::Facebook), nullptr);
    // The reward floats up where it was granted.
    bool floated = false;
    // All 240 frames run even after the item has been seen, since the interface's copy of the
    // balance catches up only later. Just the scan of the scene's roots stops at the first find.
    for (int i = 0; i < 240; ++i) {
        game.Frame();
        auto* map = game.root->Scenes().activeScene();
        for (size_t r = 0; map && r < map->rootCount() && !floated; ++r)
            floated = !map->root(r).getComponentsInChildren<ombrix::economy::flights::ConsumableItemInOut>().empty();
    }
    EXPECT_TRUE(floated) << "no reward item was shown";
    EXPECT_EQ(Coins(ombrix::data::PlayerData::UIPlayerDataId), Coins(""))
        << "the reward lands in the interface's copy after its wait";
    // One tap on one social button must open exactly one page.
    ASSERT_EQ(browser->opened().size(), 1u);
}

TEST_F(MapSettings, TheSocialStripStaysWithOneRewardTakenAndIsGoneOnceBothAre) {
    Tap(Parts::Button);
    ASSERT_NE(Find(Parts::SocialBackground), nullptr);
    Tap(Parts::Instagram);
    Tap(Parts::Close);
    // Together with the 30 frames inside Tap this gives the closing popup 60 frames before it is
    // opened again.
    Frames(30);
    Tap(Parts::Button);
    EXPECT_NE(Find(Parts::SocialBackground), nullptr);
    Tap(Parts::Facebook);
    Tap(Parts::Close);
    Frames(30);
    Tap(Parts::Button);
    // Shows that the popup really is open, so that the missing strip below is not simply a missing
    // window.
    EXPECT_EQ(Top(), "Popup_SettingsMap");
    EXPECT_EQ(Find(Parts::SocialBackground), nullptr);
}

TEST_F(MapSettings, RateUsOpensTheStarsAndFiveOpenTheStorePage) {
    Tap(Parts::Button);
    Tap(Parts::RateUs);
    ASSERT_EQ(Top(), "Popup_RateUs");
    Tap(std::string(Parts::Star) + "5");
    EXPECT_EQ(game.root->Project().resolve<ombrix::data::CoreDataModel>()->ratingByUser(), 5);
    // The count covers the whole path: the Rate us tap opens no page of its own, and the fifth
    // star opens one.
    ASSERT_EQ(browser->opened().size(), 1u);
    EXPECT_EQ(Top(), "Popup_SettingsMap") << "the stars close, the settings show again";
}

}  // namespace
}  // namespace velmora_test
