// The play-on bar as the game scene builds it: its services from their installer, its texts from
// the shipped table, the power-ups the play-on grants with their icons, the level's goals, and the
// scene's store screen for a player short of coins. The bar is opened on the entered level as the
// lose step opens it, without playing the level out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "features/challenges/challenge/C7L1DData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/playon/Match3PlayOnController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "offers/playon/LevelEndServices.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "offers/playon/PlayOnBarUI.h"
#include "offers/playon/PlayOnContinue.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AnalyticsSdk.h"
#include "tests/game/ShippedLevelGame.h"
#include "tests/support/Inventory.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popups/Popup.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;
using velmora::app::GameComposition;

platform::GameObject* PlayOnSceneFind(platform::GameObject& root, const std::string& path) {
    platform::GameObject* at = &root;
    size_t from = 0;
    while (at && from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        platform::GameObject* next = nullptr;
        for (size_t i = 0; i < at->childCount() && !next; ++i)
            if (at->child(i).name() == name) next = &at->child(i);
        if (!next)
            for (size_t i = 0; i < at->childCount() && !next; ++i) next = PlayOnSceneFind(at->child(i), name);
        at = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

std::string PlayOnSceneText(platform::GameObject& root, const std::string& path) {
    platform::GameObject* object = PlayOnSceneFind(root, path);
    const auto* text = object ? object->getComponent<platform::UIText>() : nullptr;
    return text ? text->text : "<none>";
}

struct PlayOnBarScene : ::testing::Test {
    platform::LogCapture log;
    std::unique_ptr<velmora::app::HeadlessGame> headless;
    GameComposition* game = nullptr;

    // The level is entered and its boards made, so that its goals are known; no move is played.
    void SetUp() override {
        // The texts are read once a process: a table an earlier test installed is let go, so the
        // game's own is read.
        ombrix::localization::LocalizationEditorClasses::Unload();
        headless = ShippedLevelGame(1, 1);
        ASSERT_TRUE(headless->Load()) << headless->error();
        game = &headless->composition();
        const auto goals = game->instantiator->resolve<integration::ILevelDataProvider>();
        for (int i = 0; i < 500 && goals->GetMissionsCount() <= 0; ++i) game->Frame();
        ASSERT_GT(goals->GetMissionsCount(), 0);
    }

    std::shared_ptr<integration::PlayOnCommonDataModel> Counts() {
        return game->root->Project().resolve<integration::PlayOnCommonDataModel>();
    }
    // Opens the normal bar over the level and lets its first item show.
    platform::GameObject& OpenBar() {
        game->popups->OpenPopup("Bar_PlayOn");
        for (int i = 0; i < 5; ++i) game->Frame();
        const auto bar = game->popups->ActivePopup();
        EXPECT_TRUE(bar && bar->name() == "Bar_PlayOn");
        return *bar->ObjectInScene;
    }
};

// A new player's first bar is the free play-on: the offer's text and the character's speech are
// the table's, not their keys. With one paid play-on behind it in this level, the offer shows the
// entry the play-on grants: one rocket power-up, drawn with its own icon.
TEST_F(PlayOnBarScene, TheBarShowsTheTablesTextsTheGrantedPowerUpsAndTheLevelsGoals) {
    game->levelEnd->playOnMoves().TryIncreaseGameFailCountForLevel();
    platform::GameObject& bar = OpenBar();

    EXPECT_EQ(PlayOnSceneText(bar, ombrix::playon::PlayOnBarNames::Description), "Power-ups come with the moves!");
    EXPECT_EQ(PlayOnSceneText(bar, "Free/Section1/Speech"), "Free this time: tap Continue!");

    platform::GameObject* icons = PlayOnSceneFind(bar, "ItemMove/Icons");
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->childCount(), 1u) << "the entry of level fail count 1 brings one power-up";
    platform::GameObject* pictureObject = PlayOnSceneFind(icons->child(0), "Picture");
    ASSERT_NE(pictureObject, nullptr);
    const auto* picture = pictureObject->getComponent<platform::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite.name, "MPPowerUp1");
    EXPECT_EQ(PlayOnSceneText(icons->child(0), "Amount"), "+1");

    const auto goals = game->instantiator->resolve<integration::ILevelDataProvider>();
    const auto entries = goals->GetMissionEntries();
    ASSERT_FALSE(entries.empty());
    platform::GameObject* row = PlayOnSceneFind(bar, "ItemMove/Goals");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->childCount(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto* goal = row->child(i).getComponent<platform::Image>();
        ASSERT_NE(goal, nullptr);
        const auto sprite = entries[i]->GetSprite();
        ASSERT_TRUE(sprite.has_value());
        EXPECT_EQ(goal->sprite.name, sprite->name) << "entry " << i;
    }
}

// The bar's own words (its title, the free play-on's Next and the popover's three messages)
// are the table's English texts, each written when its part first shows.
TEST_F(PlayOnBarScene, TheBarsOwnWordsAreTheTablesEnglishTexts) {
    platform::GameObject& bar = OpenBar();
    EXPECT_EQ(PlayOnSceneText(bar, "Title"), "Out of moves!");
    // Close is the cross, with no words of its own.
    platform::GameObject* close = PlayOnSceneFind(bar, "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getComponent<platform::Image>()->sprite.name, ombrix::ui::palette::CloseCrossSprite);
    EXPECT_FALSE(PlayOnSceneFind(bar, "Close/Label")->activeSelf());
    platform::GameObject* next = PlayOnSceneFind(bar, "Free/Section1/Next");
    ASSERT_NE(next, nullptr);
    next->parent()->setActive(true);
    EXPECT_EQ(PlayOnSceneText(*next, "Label"), "Next");
    const char* const messages[] = {"Just a few more moves!", "So close, keep going!", "Don't give up now!"};
    for (int i = 0; i < 3; ++i) {
        const std::string group =
            std::string(ombrix::playon::PlayOnBarNames::Popover) + "/Group" + std::to_string(i + 1);
        platform::GameObject* object = PlayOnSceneFind(bar, group);
        ASSERT_NE(object, nullptr) << group;
        object->setActive(true);
        EXPECT_EQ(PlayOnSceneText(bar, group), messages[i]) << group;
    }
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

// After the free play-on, a player whose coins fall one short of the price is sent to the scene's
// store screen above the bar; nothing is charged and the bar stays.
TEST_F(PlayOnBarScene, APlayerOneCoinShortOpensTheScenesStoreScreenAboveTheBar) {
    Counts()->SetHasPlayerGetFreePlayOn(true);
    const auto player = game->root->Project().resolve<ombrix::data::PlayerData>();
    const int32_t price = game->instantiator->resolve<integration::IPlayOnPriceProvider>()->GetPlayOnPrice();
    player->consumableData()->ConsumableItems.clear();
    AddItems(*player->consumableData(), {{ombrix::data::ConsumableItemNames::VirtualCurrency, price - 1}});
    OpenBar();
    const auto popup = game->popups->ActivePopup();
    // The play-on's analytics handler, made with the scene, reports the store's opening.
    const auto& sdk = *game->root->Devices().analytics;
    const auto storeOpens = [&sdk] {
        size_t opens = 0;
        for (const auto& call : sdk.record().calls("logEvent"))
            if (call["name"] == "store_open")
                for (const auto& parameter : call["parameters"])
                    if (parameter["name"] == "Source" && parameter["value"] == "PlayOn") ++opens;
        return opens;
    };
    const size_t opensBefore = storeOpens();

    // After the free play-on the bar offers the rewarded road first; declined, it shows the coins.
    auto* bar = popup->ObjectInScene->getComponentInChildren<ombrix::playon::PlayOnStep2BarUI>();
    ASSERT_TRUE(bar && bar->closeButton);
    if (!ombrix::playon::PlayOnContinueButton(*popup)->isActiveAndEnabled()) {
        bar->closeButton->OnPointerClick({});
        for (int i = 0; i < 240 && bar->StepRunning(); ++i) game->Frame();
    }
    ASSERT_TRUE(ombrix::playon::PlayOnContinueButton(*popup)->isActiveAndEnabled());
    ombrix::playon::PlayOnContinueButton(*popup)->OnPointerClick({});
    game->Frame();
    ASSERT_TRUE(game->popups->ActivePopup());
    EXPECT_EQ(game->popups->ActivePopup()->name(), ombrix::playon::PlayOnBarContinueButtonListener::StoreScreen);
    EXPECT_TRUE(game->popups->IsPopupInStack(popup));
    EXPECT_EQ(log.countAny("Popup cant found"), 0u);
    EXPECT_EQ(storeOpens(), opensBefore + 1);
    EXPECT_EQ((*player->consumableData())[ombrix::data::ConsumableItemNames::VirtualCurrency]->amount(), price - 1);
}

// The bar's second item during a seven-level run in stage 3 shows the challenge object with the
// run's stage; outside a run the object stays hidden and holds no stage line.
TEST_F(PlayOnBarScene, TheSecondItemShowsTheChallengesStageOnlyDuringARun) {
    namespace ch = ombrix::features::challenges;
    const auto run = game->root->Project().resolve<ch::C7L1DDataModel>();
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing);
        run->SetCurrentState(playing ? ch::C7L1DState::Playing : ch::C7L1DState::Start);
        run->SetCurrentStage(3);
        platform::GameObject& bar = OpenBar();
        platform::GameObject* second = PlayOnSceneFind(bar, "ItemSecond");
        ASSERT_NE(second, nullptr);
        second->setActive(true);
        game->Frame();
        platform::GameObject* challenge = PlayOnSceneFind(*second, "Challenge");
        ASSERT_NE(challenge, nullptr);
        EXPECT_EQ(challenge->activeSelf(), playing);
        EXPECT_EQ(PlayOnSceneText(*challenge, "C7L1DStage(Clone)"), playing ? "3/7" : "<none>");
        game->popups->ClosePopup("Bar_PlayOn");
        for (int i = 0; i < 60; ++i) game->Frame();
    }
}

}  // namespace
}  // namespace velmora_test
