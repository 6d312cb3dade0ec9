// The booster box as the player reaches it: the map's play button opens "Popup_LevelPlay" with the
// level's goal and the three power-up buttons. A power-up the player lacks opens its buy popup,
// whose buy button sends a player short of coins to the store (every popup closes on the map); one
// the player owns is chosen by a tap and enters "MenuPlayPowerUps"; at level 1 all three are locked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameComposition.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/power_up_buttons/PowerUpUIStateContext.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/Inventory.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using velmora::app::GameComposition;

struct BoosterBoxRoad : ::testing::Test {
    BoosterBoxRoad() : game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1) {}

    platform::Scene& Map() { return *game.root->Scenes().activeScene(); }
    platform::GameObject* Find(const std::string& name) { return FindActiveNamedObject(Map(), name); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    void BootToMap(int level) {
        game.root->Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(level);
        game.root->StartBoot();
        for (int i = 0; i < 1000 && !game.root->InMapScene(); ++i) game.Frame();
        ASSERT_TRUE(game.root->InMapScene());
        Frames(2);
    }
    void Tap(platform::GameObject& object) {
        object.getComponent<platform::Button>()->onClick.Invoke();
        Frames(30);
    }
    // Taps the map's play button and waits for the level-play popup.
    void OpenLevelPlay() {
        for (size_t i = 0; i < Map().rootCount(); ++i)
            for (auto* listener :
                 Map().root(i).getComponentsInChildren<ombrix::systems::levels::OpenLevelPlayPopupButtonListener>())
                Tap(listener->gameObject());
        for (int i = 0; i < 200 && !Find("BoosterBox"); ++i) game.Frame();
        Frames(30);
    }
    void Give(const std::string& item, int64_t amount) {
        for (const char* id : {"", ombrix::data::PlayerData::UIPlayerDataId}) {
            auto change = Inventory({{item, amount}});
            game.root->Project().resolve<ombrix::data::PlayerData>(id)->consumableData()->Set(change);
        }
    }
    static bool Shown(platform::GameObject& button, const std::string& part) {
        for (size_t i = 0; i < button.childCount(); ++i)
            if (button.child(i).name() == part) return button.child(i).activeSelf();
        return false;
    }

    TempDataFolder data;
    platform::LogCapture log;
    GameComposition game;
};

TEST_F(BoosterBoxRoad, TheLevelPlayPopupShowsTheGoalAndTheThreePowerUpsAndALackingOneOpensItsBuyPopup) {
    ASSERT_NO_FATAL_FAILURE(BootToMap(7));
    // A new player started at level 7 is first paid the star repair's 1000 coins; this one holds
    // only the catalogue's 100, short of the power-up's price.
    Give("VirtualCurrency", 100);
    OpenLevelPlay();
    auto* goals = Find("Goals");
    ASSERT_NE(goals, nullptr) << "no level-play popup with goals";
    ASSERT_EQ(goals->childCount(), 1u) << "level 7 has one goal";
    auto* target = FindActiveNamedObject(goals->child(0), "Target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getComponent<platform::UIText>()->text, "10");
    for (const char* name : {"PowerUp_Rocket", "PowerUp_CrossRocket", "PowerUp_Bomb"}) {
        auto* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(Shown(*button, "PlusBadge")) << name << ": a new player owns none";
        EXPECT_TRUE(button->getComponent<platform::Button>()->interactable);
    }
    Tap(*Find("PowerUp_Rocket"));
    auto* buy = Find("Buy");
    ASSERT_NE(buy, nullptr) << "no buy popup";
    EXPECT_EQ(buy->getComponentInChildren<platform::UIText>()->text, "800");
    Tap(*buy);
    EXPECT_EQ(Find("BoosterBox"), nullptr) << "short of coins on the map, every popup closes";
    EXPECT_EQ(log.countAny("store_open"), 1u);
}

// The header is the text table's "Level {0}" with the level the player is on when the popup
// opens, not the one the map was built at.
TEST_F(BoosterBoxRoad, TheLevelPlayHeaderIsTheTablesTextWithTheCurrentLevel) {
    ombrix::localization::LocalizationEditorClasses::Unload();
    ASSERT_NO_FATAL_FAILURE(BootToMap(7));
    game.root->Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(9);
    OpenLevelPlay();
    auto* box = Find("BoosterBox");
    ASSERT_NE(box, nullptr) << "no level-play popup";
    auto* title = FindActiveNamedObject(*box->parent(), "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<platform::UIText>()->text, "Level 9");
    EXPECT_EQ(log.countAny("Key :Level {0} not found"), 0u);
}

TEST_F(BoosterBoxRoad, AnOwnedPowerUpIsChosenByATap) {
    ASSERT_NO_FATAL_FAILURE(BootToMap(7));
    Give("MPPowerUp2", 2);
    OpenLevelPlay();
    auto* cross = Find("PowerUp_CrossRocket");
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(Shown(*cross, "CountBadge"));
    Tap(*cross);
    EXPECT_TRUE(Shown(*cross, "TickBadge"));
    const auto chosen = game.root->Project().resolve<ombrix::gameplay::integration::MenuPlayPowerUpsCarrier>(
        ombrix::signals::DataCarrierIds::MenuPlayPowerUpsId);
    ASSERT_TRUE(chosen->Data);
    ASSERT_EQ(chosen->Data->size(), 1u);
    EXPECT_EQ(chosen->Data->front().ballType.first, "Bomb");
}

TEST_F(BoosterBoxRoad, RunningUnlimitedTimeShowsItsCountdownOnTheButton) {
    ASSERT_NO_FATAL_FAILURE(BootToMap(7));
    const int64_t end = ombrix::data::ConsumableItemExtensions::DeviceNowSeconds() + 2 * 3600 + 5 * 60 + 30;
    for (const char* id : {"", ombrix::data::PlayerData::UIPlayerDataId}) {
        ombrix::data::ConsumableData change;
        auto item = std::make_shared<ombrix::data::ConsumableItem>("MPPowerUpUnlimited1", end);
        item->SetIsUnlimited(true);
        change.ConsumableItems.push_back(item);
        game.root->Project().resolve<ombrix::data::PlayerData>(id)->consumableData()->Set(change);
    }
    OpenLevelPlay();
    auto* rocket = Find("PowerUp_Rocket");
    ASSERT_NE(rocket, nullptr);
    EXPECT_TRUE(Shown(*rocket, "UnlimitedBadge"));
    auto* timer = FindActiveNamedObject(*rocket, "UnlimitedTimer");
    ASSERT_NE(timer, nullptr);
    const std::string shown = timer->getComponent<platform::UIText>()->text;
    EXPECT_TRUE(shown.rfind("02:05", 0) == 0 || shown.rfind("02:06", 0) == 0) << shown;
    EXPECT_FALSE(FindActiveNamedObject(*Find("PowerUp_Bomb"), "UnlimitedTimer")) << "no unlimited bomb: no countdown";
}

TEST_F(BoosterBoxRoad, AtLevelOneTheThreePowerUpsAreLockedAndShowTheirOpenLevel) {
    ASSERT_NO_FATAL_FAILURE(BootToMap(1));
    Give("MPPowerUp1", 3);
    OpenLevelPlay();
    for (const char* name : {"PowerUp_Rocket", "PowerUp_CrossRocket", "PowerUp_Bomb"}) {
        auto* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(Shown(*button, "LockBadge")) << name;
        EXPECT_FALSE(Shown(*button, "Picture")) << name;
        EXPECT_FALSE(button->getComponent<platform::Button>()->interactable) << name;
        auto* level = FindActiveNamedObject(*button, "OpenLevel");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getComponent<platform::UIText>()->text, "2");
    }
}

TEST_F(BoosterBoxRoad, BackOnTheMapAfterALevelThePopupOpensAgainWithItsBoosterBox) {
    ASSERT_NO_FATAL_FAILURE(BootToMap(7));
    ASSERT_TRUE(game.mapPlayer.EnterLevel([&] { game.Frame(); }, 1000));
    game.root->Bus().Fire(ombrix::signals::OmbSignalLoadScene{"Map"});
    for (int i = 0; i < 1000 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    Frames(60);
    EXPECT_EQ(log.count(platform::LogLevel::Exception), 0u);
    // A player at level 7 who never bought meets the welcome pack in the map's run on the way
    // back: the run is played to its end, its popups answered, before the player taps Play.
    ASSERT_TRUE(game.mapPlayer.PassMap([&] { game.Frame(); }, 3000));
    OpenLevelPlay();
    EXPECT_NE(Find("BoosterBox"), nullptr);
    EXPECT_NE(Find("PowerUp_Rocket"), nullptr);
}

}  // namespace
}  // namespace velmora_test
