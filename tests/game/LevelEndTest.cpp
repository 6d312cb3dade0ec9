// A level's end in the game as shipped: both loop templates build in the game's container with
// every tick's services, a lost level offers play-on on its bar, the seeded player declines and
// the run ends at the retry popup, and a taken play-on gives the board its moves and plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "economy/flights/ConsumableItemInOut.h"
#include "economy/flights/InOutController.h"
#include "features/challenges/level_reach/LevelReachChestScreen.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "level_entry/screens/LevelScreens.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/rules/level/LevelMovements.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/services/RewardedAds.h"
#include "platform/task/FrameTasks.h"
#include "store/ads/RewardedAdButtons.h"
#include "store/ads/RewardedAdsRemoteConfigManager.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/MapVisits.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FlyText.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
namespace gl = ombrix::gameplay::loop;
namespace integration = ombrix::gameplay::integration;

// Level 5 on seed 6 runs out of moves with a goal open, and the five moves of a play-on then finish
// it.
GameOptions LostLevel() {
    GameOptions options;
    options.level = 5;
    options.seed = 7;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

// A player who has had the free play-on: the bar's Close is there, and the seeded player gives up.
void HadTheFreePlayOn(HeadlessGame& game) {
    game.composition().root->Project().resolve<integration::PlayOnCommonDataModel>()->SetHasPlayerGetFreePlayOn(true);
}

std::string ActiveName(HeadlessGame& game) {
    const auto active = game.composition().levelEnd->popups().ActivePopup();
    return active ? active->name() : std::string();
}

TEST(LevelEndTemplates, BothShippedTemplatesBuildInTheGamesContainerWithEveryTick) {
    platform::LogCapture log;
    HeadlessGame game(LostLevel());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& manager = *game.gameLoop();
    const auto& store = game.composition().store();
    for (const auto& [type, name] : {std::pair{gl::GameLoopType::Default, "GameLoop_Default"},
                                     std::pair{gl::GameLoopType::GameLite, "GameLoop_GameLite"}}) {
        SCOPED_TRACE(name);
        auto shipped = gl::GameLoopTemplate::Load(store, name);
        ASSERT_TRUE(shipped);
        const auto& builder = shipped->root["GameLoopBuilder"];
        manager.gameLoopPrefabs[type] = *shipped;
        log.clear();
        manager.SetGameLoop(type);
        manager.BuildGameLoop();
        EXPECT_EQ(log.countAny("Error while gettin BaseGameLooper"), 0u);
        ASSERT_TRUE(manager.currentBuilder());
        EXPECT_EQ(manager.loseActionsList().size(), builder["internalLoseActionsParent"].size());
        EXPECT_EQ(manager.winActionsList().size(), builder["internalWinActionsParent"].size());
        EXPECT_EQ(manager.noPossibleMovesActionsList().size(), builder["internalNoPossibleMovesActionsParent"].size());
        EXPECT_EQ(manager.playOnToGameActionsList().size(), builder["internalPlayOnToGameActionsParent"].size());
        EXPECT_EQ(manager.firstOneTimeActionsList().size(), builder["internalFTAsParent"].size());
        for (const auto& entry : builder["internalLoseActionsParent"])
            EXPECT_NE(entry["tick"], "TickSpendLife") << "the first move already spent the life";
    }
}

TEST(LevelEndFlow, TheSeededPlayerDeclinesThePlayOnAndTheRunEndsAtTheRetryPopup) {
    platform::LogCapture log;
    HeadlessGame game(LostLevel());
    ASSERT_TRUE(game.Load()) << game.error();
    HadTheFreePlayOn(game);
    const auto result = game.Play();
    EXPECT_EQ(result.outcome, GameOutcome::Lost);
    EXPECT_EQ(result.endList, "lose");
    EXPECT_TRUE(game.AtRetryPopup());
    EXPECT_EQ(ActiveName(game), "Popup_RetryLevel");
    EXPECT_EQ(log.countAny("PopupManager | Bar_PlayOn added to popup stack."), 1u);
    const auto& heard = game.composition().levelEnd->sounds().heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play PlayOnSounds/PlayOnOpen"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play PlayOnSounds/PlayOnClose"), 1) << "the bar is given up once";
    EXPECT_EQ(log.countAny("Showing fail interstitial ad is done!"), 1u);
    EXPECT_EQ(log.countAny("This method called from: TickQALogs"), 1u);
    const auto core = game.composition().root->Project().resolve<ombrix::data::CoreDataModel>();
    EXPECT_EQ(core->levelFailCount(), 1);
    EXPECT_EQ(core->currentLevel(), 5);
    EXPECT_EQ(game.composition().gameState->GetGameState(), integration::GameState::Lose);

    // Map leaves for the map scene, once the popup is up.
    for (int i = 0; i < 60; ++i) game.composition().Frame();
    const auto retry = game.composition().levelEnd->popups().ActivePopup();
    // One goal item per goal of the level, in the level's order, each with a tick exactly when its
    // goal was reached and a cross otherwise; the level was lost, so at least one shows a cross.
    const auto goals =
        game.composition().root->SceneContainer()->resolve<integration::ILevelDataProvider>()->GetMissionEntries();
    platform::GameObject* row = nullptr;
    for (auto* item : retry->ObjectInScene->getComponentsInChildren<platform::Transform>(true))
        if (item->gameObject().name() == ombrix::systems::levels::LevelScreenButtonNames::Goals)
            row = &item->gameObject();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->childCount(), goals.size());
    ASSERT_FALSE(goals.empty());
    size_t crosses = 0;
    for (size_t i = 0; i < goals.size(); ++i) {
        SCOPED_TRACE(i);
        auto& item = row->child(i);
        EXPECT_EQ(item.child(0).activeSelf(), goals[i]->IsMissionCompleted());
        EXPECT_EQ(item.child(1).activeSelf(), !goals[i]->IsMissionCompleted());
        crosses += item.child(1).activeSelf() ? 1 : 0;
        const auto sprite = goals[i]->GetSprite();
        EXPECT_EQ(item.getComponent<platform::Image>()->sprite.name, sprite ? sprite->name : std::string());
    }
    EXPECT_GE(crosses, 1u);
    EXPECT_EQ(log.countAny("MissionObjectUI sibling index is grater"), 0u);
    auto* map = ombrix::systems::levels::ScreenButton(*retry, ombrix::systems::levels::LevelScreenButtonNames::Map);
    ASSERT_TRUE(map);
    map->OnPointerClick({});
    for (int i = 0; i < 200 && !game.composition().root->InMapScene(); ++i) game.composition().Frame();
    EXPECT_TRUE(game.composition().root->InMapScene());
}

// A loss first shows the out-of-moves notice, which closes itself 3 s later; only then does the
// play-on bar open. The descent from two moves to one flew the table's "Last_Move" words.
TEST(LevelEndFlow, TheOutOfMovesNoticeClosesAfterThreeSecondsBeforeTheBarAndTheLastMoveIsWarned) {
    platform::LogCapture log;
    HeadlessGame game(LostLevel());
    ASSERT_TRUE(game.Load()) << game.error();
    HadTheFreePlayOn(game);
    auto& popups = game.composition().levelEnd->popups();
    const auto now = [] { return platform::FrameLoop::main()->time().time(); };
    double noticeOpened = -1, noticeClosed = -1, barOpened = -1;
    auto opened = popups.PopupOpened.connect([&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
        if (popup && popup->name() == "Screen_OutOfMoves") noticeOpened = now();
        if (popup && popup->name() == "Bar_PlayOn" && barOpened < 0) barOpened = now();
    });
    auto closed = popups.PopupClosed.connect([&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
        if (popup && popup->name() == "Screen_OutOfMoves") noticeClosed = now();
    });
    // The warning is made as the count reaches one, before this later listener hears it.
    std::vector<std::string> warnings;
    auto moves = ombrix::gameplay::match3::LevelMovements::OnMoveChange.connect([&](int32_t left) {
        if (left != 1) return;
        for (size_t i = 0; i < game.composition().scene->rootCount(); ++i)
            for (auto* fly : game.composition().scene->root(i).getComponentsInChildren<ombrix::ui::texts::FlyText>())
                if (const auto* words = fly->gameObject().getComponentInChildren<platform::UIText>())
                    warnings.push_back(words->text);
    });
    EXPECT_EQ(game.Play().outcome, GameOutcome::Lost);
    ASSERT_GE(noticeOpened, 0.0) << "no out-of-moves notice";
    ASSERT_GE(noticeClosed, 0.0) << "the notice did not close";
    EXPECT_NEAR(noticeClosed - noticeOpened, 3.0, 0.1);
    EXPECT_GE(barOpened, noticeClosed) << "the bar opened over the notice";
    EXPECT_EQ(warnings, std::vector<std::string>{"Last move!"});
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

// Level 12 ships in the light game scene: the map's play loads "GameLite", whose initialiser runs
// the light mode's loop (its level popup first); lost on seed 1, the light loss opens the retry
// popup of the level's hard state.
TEST(LevelEndFlow, TheShippedLightLevelPlaysInTheLightSceneAndItsLossOpensTheRetryPopup) {
    platform::LogCapture log;
    GameOptions options = LostLevel();
    options.level = 12;
    options.seed = 1;
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    HadTheFreePlayOn(game);
    EXPECT_EQ(game.composition().root->Scenes().activeSceneName(), "GameLite");
    EXPECT_EQ(log.countAny("PopupManager | Popup_GameLiteLevelPlay added to popup stack."), 1u);
    EXPECT_EQ(game.Play().outcome, GameOutcome::Lost);
    EXPECT_EQ(ActiveName(game), "Popup_RetryLevel");
    EXPECT_EQ(log.countAny("Caught exception in SetGameLooperType"), 0u);
    EXPECT_EQ(log.countAny("Game Looper Prefab is not added"), 0u);
}

// The light mode's popup offers the level before the current one in its field; OK takes what the
// field holds as the level to play and closes the popup.
TEST(LevelEndFlow, ANewPlayersFirstBarIsTheFreePlayOnWhichTheSeededPlayerTakesAndPlaysOn) {
    platform::LogCapture log;
    // A seed that runs out of moves first and wins within the free play-on's five.
    GameOptions options = LostLevel();
    options.seed = 7;
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    const auto player = game.composition().root->Project().resolve<ombrix::data::PlayerData>();
    const int64_t coins = (*player->consumableData())["VirtualCurrency"]->amount();
    const auto result = game.Play();
    EXPECT_EQ(result.outcome, GameOutcome::Won) << "the free play-on's five moves finish the level";
    EXPECT_EQ(log.countAny("PopupManager | Bar_PlayOn added to popup stack."), 1u);
    EXPECT_EQ(log.countAny("game loop: back to the game after a play-on"), 1u);
    EXPECT_TRUE(
        game.composition().root->Project().resolve<integration::PlayOnCommonDataModel>()->HasPlayerGetFreePlayOn());
    EXPECT_GE((*player->consumableData())["VirtualCurrency"]->amount(), coins) << "the free play-on costs nothing";
}

TEST(LevelEndFlow, ASeededPlayerWhoPaysBuysThePlayOnWithCoinsAndPlaysOn) {
    platform::LogCapture log;
    GameOptions options = LostLevel();
    options.payPlayOn = true;
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    HadTheFreePlayOn(game);
    const auto player = game.composition().root->Project().resolve<ombrix::data::PlayerData>();
    (*player->consumableData())["VirtualCurrency"]->SetAmount(5000);
    game.Play();
    EXPECT_GE(log.countAny("game loop: back to the game after a play-on"), 1u);
    const int64_t left = (*player->consumableData())["VirtualCurrency"]->amount();
    EXPECT_LE(left, 5000 - 900) << "the first paid play-on costs the first price";
    EXPECT_FALSE(game.AtRetryPopup()) << "a player who pays never meets the retry popup";
}

TEST(LevelEndFlow, TheLightLevelPlayPopupTakesTheTypedLevel) {
    HeadlessGame game(LostLevel());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& popups = game.composition().levelEnd->popups();
    const auto lite = popups.GetPopupWithGiveName(ombrix::systems::levels::LevelScreenNames::GameLiteLevelPlay);
    ASSERT_TRUE(lite);
    popups.OpenPopup(lite);
    for (int i = 0; i < 60 && !popups.IsPopupActive(lite); ++i) game.composition().Frame();
    for (int i = 0; i < 30; ++i) game.composition().Frame();
    ASSERT_TRUE(popups.IsPopupActive(lite));
    platform::GameObject* field = nullptr;
    for (auto* item : lite->ObjectInScene->getComponentsInChildren<platform::InputField>())
        if (item->gameObject().name() == ombrix::systems::levels::LevelScreenButtonNames::LevelField)
            field = &item->gameObject();
    ASSERT_TRUE(field);
    auto* input = field->getComponent<platform::InputField>();
    EXPECT_EQ(input->text(), "4");
    EXPECT_EQ(input->textComponent->text, "4");
    input->AppendTyped("\b12");
    ombrix::systems::levels::ScreenButton(*lite, ombrix::systems::levels::LevelScreenButtonNames::Ok)
        ->OnPointerClick({});
    for (int i = 0; i < 60 && popups.IsPopupInStack(lite); ++i) game.composition().Frame();
    EXPECT_FALSE(popups.IsPopupInStack(lite));
    EXPECT_EQ(game.composition().root->Project().resolve<ombrix::data::CoreDataModel>()->currentLevel(), 12);
}

TEST(LevelEndFlow, ATakenPlayOnClosesTheBarGrantsTheMovesAndTheBoardPlaysOn) {
    platform::LogCapture log;
    HeadlessGame game(LostLevel());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& popups = game.composition().levelEnd->popups();
    // Play until the bar is up and its buttons work, then take the offer in place of the player.
    std::shared_ptr<ombrix::ui::popups::Popup> bar;
    bool shown = false;
    auto watch = popups.PopupOpened.connect([&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
        if (popup && popup->name() == "Bar_PlayOn") shown = true;
    });
    for (int i = 0; i < 40000 && !shown; ++i) game.Step();
    ASSERT_TRUE(shown);
    bar = popups.ActivePopup();
    EXPECT_EQ(ombrix::systems::levels::ScreenText(*bar, ombrix::systems::levels::LevelScreenButtonNames::Offer), "+5")
        << "a new player's play-on grants 5 moves";
    auto* field = game.board();
    ASSERT_TRUE(field->gameplay->IsLevelFailed());
    const int32_t turns = field->gameplay->Turns();

    ombrix::playon::PlayOnContinueButton(*bar)->OnPointerClick({});
    for (int i = 0; i < 100 && !popups.PopupStack().empty(); ++i) game.composition().Frame();
    EXPECT_TRUE(popups.PopupStack().empty());
    EXPECT_EQ(game.composition().gameState->GetGameState(), integration::GameState::Resume);
    EXPECT_FALSE(field->gameplay->IsLevelFailed());
    EXPECT_EQ(ombrix::gameplay::match3::LevelMovements::GetInstance()->movesLeft, 5);
    EXPECT_EQ(log.countAny("game loop: back to the game after a play-on"), 1u);

    // The next drag counts, and on this seed the five moves finish the level.
    for (int i = 0; i < 40000 && field->gameplay->Turns() == turns; ++i) game.Step();
    EXPECT_EQ(field->gameplay->Turns(), turns + 1);
    for (int i = 0; i < 40000 && !game.Ended(); ++i) game.Step();
    EXPECT_TRUE(game.Won());
    EXPECT_EQ(log.countAny("Game Win!"), 1u);
}

TEST(LevelEndFlow, AWonLevelIsPaidItsCoinsOnceIntoTheInventoryAndTheScenesRewards) {
    // A fresh install's preferences too: the star repair is done once a device.
    platform::PlayerPrefs::DeleteAll();
    HeadlessGame game(LostLevel());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    const auto player = composition.root->Project().resolve<ombrix::data::PlayerData>();
    const auto record = composition.instantiator->tryResolve<ombrix::gameplay::match3::DataCarrier<gl::LevelEndData>>();
    ASSERT_TRUE(player && record);
    record->Data = std::make_shared<gl::LevelEndData>();
    // The headless game starts as a fresh install at level 5: the catalogue's coins are there, and
    // the star repair's, since a new player's balance holds none of the four stars levels 1-4 paid.
    ASSERT_TRUE((*player->consumableData())["VirtualCurrency"]);
    const int64_t before = (*player->consumableData())["VirtualCurrency"]->amount();
    EXPECT_EQ(before, 100 + 1000) << "the catalogue's start amount and the star repair's coins";
    ASSERT_TRUE((*player->consumableData())["MetaCurrency"]);
    EXPECT_EQ((*player->consumableData())["MetaCurrency"]->amount(), 4) << "the stars levels 1-4 paid";
    const int32_t movesLeft = ombrix::gameplay::match3::LevelMovements::GetInstance()->movesLeft;
    ASSERT_GT(movesLeft, 0);

    auto& grant = composition.levelEnd->giveWinCoins();
    grant.TryGiveCoins();
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), before) << "only a won level pays";
    composition.gameState->SetGameState(integration::GameState::Win);
    grant.TryGiveCoins();
    grant.TryGiveCoins();

    const auto plan =
        composition.instantiator->tryResolve<integration::GameWinRemainingMovesToPowerUpConvertController>();
    ASSERT_TRUE(plan && plan->HasPopulatedData());
    EXPECT_EQ(plan->GetData().TotalMovesLeft, movesLeft);
    const int32_t paid =
        composition.instantiator->tryResolve<integration::ICalculateCoinsToGiveOnWin>()->GetCoinsToGive();
    EXPECT_GE(paid, 20 + movesLeft) << "every remaining move pays at least one coin";
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), before + paid);
    EXPECT_EQ(record->Data->coinFromGameWin, paid);
    ASSERT_TRUE(composition.levelEnd->gameWinRewards()["VirtualCurrency"]);
    EXPECT_EQ(composition.levelEnd->gameWinRewards()["VirtualCurrency"]->amount(), paid);
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

TEST(LevelEndFlow, AWonLevelRaisesTheLevelAndHandsTheStarItPaidToTheApplicationsCarrier) {
    platform::LogCapture quiet;
    GameOptions options;
    options.level = 1;
    options.seed = 1;
    options.maxFrames = 30000;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    HeadlessGame game(options);
    ASSERT_TRUE(game.Load()) << game.error();
    auto& project = game.composition().root->Project();
    const auto core = project.resolve<ombrix::data::CoreDataModel>();
    const auto player = project.resolve<ombrix::data::PlayerData>();
    const auto carrier = project.resolve<gl::GameWinRewardsCarrier>(ombrix::signals::DataCarrierIds::GameWinRewardsId);
    ASSERT_EQ(core->currentLevel(), 1);
    ASSERT_TRUE((*player->consumableData())["MetaCurrency"]) << "a fresh install holds the star item";
    const int64_t stars = (*player->consumableData())["MetaCurrency"]->amount();
    ASSERT_TRUE((*player->consumableData())["Energy"]);
    const int64_t lives = (*player->consumableData())["Energy"]->amount();

    // The top bar: a widget per goal with the goal's count, and the level's moves.
    for (int i = 0; i < 5; ++i) game.Step();
    const auto* bar = game.topBar();
    ASSERT_TRUE(bar && bar->moves() && bar->reward());
    const int32_t moves = ombrix::gameplay::match3::LevelMovements::GetInstance()->movesLeft;
    EXPECT_EQ(bar->moves()->text->text, std::to_string(moves));
    const auto goals = game.composition().instantiator->resolve<integration::ILevelDataProvider>()->GetMissionEntries();
    ASSERT_FALSE(goals.empty());
    for (const auto& goal : goals) {
        SCOPED_TRACE(goal->GetMainType());
        const auto* widget = bar->missions()->GetMissionObjectWidget(goal->GetMainType());
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->missionTargetText->text, std::to_string(goal->GetMaxAmount()));
    }
    EXPECT_FALSE(bar->reward()->gameObject().activeSelf());

    for (int64_t frame = 0; frame < options.maxFrames && !game.Ended(); ++frame) game.Step();
    ASSERT_TRUE(game.Won());
    // The win list's steps each end in their first frame.
    for (int i = 0; i < 600 && !carrier->Data; ++i) game.Step();
    EXPECT_EQ(core->currentLevel(), 2);
    EXPECT_EQ(core->levelFailCount(), 0);
    EXPECT_EQ((*player->consumableData())["MetaCurrency"]->amount(), stars + 1);
    EXPECT_EQ((*player->consumableData())["Energy"]->amount(), lives)
        << "the life the first move spent comes back with the win";
    ASSERT_TRUE(carrier->Data);
    EXPECT_EQ(carrier->Data.get(), &game.composition().levelEnd->gameWinRewards()) << "the bundle itself, not a copy";
    ASSERT_TRUE((*carrier->Data)["MetaCurrency"]);
    EXPECT_EQ((*carrier->Data)["MetaCurrency"]->amount(), 1);
    EXPECT_EQ(quiet.countAny("LevelReach Reward Tick"), 0u) << "level 1 completes no level-reach step";
    // The bar has turned to the win's coin counter.
    EXPECT_TRUE(bar->reward()->gameObject().activeInHierarchy());
    EXPECT_EQ(bar->reward()->countText->text, "20");
    EXPECT_FALSE(
        bar->missions()->GetMissionObjectWidget(goals.front()->GetMainType())->gameObject().activeInHierarchy());

    // The scene's coin pool hands out a coin that flies to the counter and comes back.
    const auto pool = game.composition().instantiator->tryResolve<integration::GameWinCoinInOut::Pool>();
    ASSERT_TRUE(pool);
    auto coin = pool->Get();
    ASSERT_TRUE(coin);
    int landed = 0;
    coin->StartFlight({0.0f, 0.0f, 0.0f}, true, platform::Ref<platform::Transform>(bar->coinTransform()),
                      [&landed] { ++landed; });
    for (int i = 0; i < 200 && landed == 0; ++i) game.Step();
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(coin->IsInPool());
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// Level 1 with the seed its win road is known for, from the shipped assets.
GameOptions SeededLevelOne() {
    GameOptions options;
    options.level = 1;
    options.seed = 1;
    options.maxFrames = 30000;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

// The seeded player wins level 1 and plays the win's presentation to its end: the pre-win banner,
// the tap-to-skip screen (tapped), the win screen with the coins the carrier holds, Continue and
// the map.
TEST(LevelEndFlow, AWonLevelShowsThePreWinAndWinScreensAndContinueLoadsTheMap) {
    platform::LogCapture log;
    HeadlessGame game(SeededLevelOne());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    std::vector<std::string> shown;
    std::string coinText;
    auto watch = composition.levelEnd->popups().PopupOpened.connect(
        [&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
            if (!popup) return;
            shown.push_back(popup->name());
            if (popup->name() == ombrix::gameplay::loop::WinScreenNames::GameWin)
                coinText = ombrix::systems::levels::ScreenText(*popup, ombrix::gameplay::loop::WinScreenNames::Coins);
        });
    game.Play();
    ASSERT_TRUE(game.Won());
    // The game scene and its services go when the map loads: what is read afterwards is held.
    const auto sounds = composition.levelEnd->soundsHandle();
    // The boot has passed the map once; Continue loads it once more.
    const size_t mapsBefore = log.countAny(MapSceneLoadedLine);
    ASSERT_TRUE(game.PlayWinToMap(3000));
    // The seeded player presses Continue last; whether it reached the tap-to-skip screen in time
    // to press it differs between the two compilers' builds (the screen is shown either way).
    ASSERT_FALSE(game.winPresses().empty());
    EXPECT_EQ(game.winPresses().back(), "Continue");
    EXPECT_EQ(shown, (std::vector<std::string>{ombrix::gameplay::loop::WinScreenNames::PreGameWin,
                                               ombrix::gameplay::loop::WinScreenNames::TapToSkip,
                                               ombrix::gameplay::loop::WinScreenNames::GameWin}));
    const auto carrier = composition.root->Project().resolve<gl::GameWinRewardsCarrier>(
        ombrix::signals::DataCarrierIds::GameWinRewardsId);
    ASSERT_TRUE(carrier->Data);
    const auto coins = (*carrier->Data)["VirtualCurrency"];
    EXPECT_EQ(coinText, std::to_string(coins ? coins->amount() : 0));
    const auto& heard = sounds->heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "loop WinScreenSounds/WellDoneScreen"), heard.end());
    EXPECT_EQ(log.countAny(MapSceneLoadedLine), mapsBefore + 1);
    EXPECT_EQ(log.countAny("Scene load in progress"), 0u);
}

// A tap beside Continue on the win screen continues as well: the looped win sound stops and the
// level leaves for the map (no level-reach reward is due on level 1).
TEST(LevelEndFlow, ATapBesideContinueStopsTheWinSoundAndLeavesForTheMap) {
    platform::LogCapture log;
    HeadlessGame game(SeededLevelOne());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    std::shared_ptr<ombrix::ui::popups::Popup> win;
    auto watch = composition.levelEnd->popups().PopupOpened.connect(
        [&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
            if (popup && popup->name() == ombrix::gameplay::loop::WinScreenNames::GameWin) win = popup;
        });
    game.Play();
    ASSERT_TRUE(game.Won());
    const auto sounds = composition.levelEnd->soundsHandle();
    ASSERT_TRUE(game.PlayWinShow(3000));
    for (int i = 0; i < 3000 && !win; ++i) composition.Frame();
    ASSERT_TRUE(win) << "no win screen";
    for (int i = 0; i < 120; ++i) composition.Frame();
    auto* tap = ombrix::systems::levels::ScreenButton(*win, ombrix::gameplay::loop::WinScreenNames::TapToContinue);
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(tap->isActiveAndEnabled());
    const size_t mapsBefore = log.countAny(MapSceneLoadedLine);
    tap->OnPointerClick({});
    for (int i = 0; i < 600 && !composition.root->InMapScene(); ++i) composition.Frame();
    EXPECT_TRUE(composition.root->InMapScene());
    // The map's run starts once the load has ended.
    for (int i = 0; i < 600 && log.countAny(MapSceneLoadedLine) == mapsBefore; ++i) composition.Frame();
    EXPECT_EQ(log.countAny(MapSceneLoadedLine), mapsBefore + 1);
    const auto& heard = sounds->heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "stop WinScreenSounds/WellDoneScreen"), heard.end());
}

// Level 9 on seed 2 is won (a new player started there is first given the stars and coins of the
// star repair, which the map's visit plays before the level); the shipped level-reach table starts
// at level 5 with a range of 5, so the win completes the range.
GameOptions LevelReachWin() {
    GameOptions options = SeededLevelOne();
    options.level = 9;
    options.seed = 2;
    return options;
}

platform::GameObject* WinPart(const ombrix::ui::popups::Popup& win, const std::string& name) {
    for (auto* part : win.ObjectInScene->getComponentsInChildren<platform::Transform>(true))
        if (part->gameObject().name() == name) return &part->gameObject();
    return nullptr;
}

// The bar fills its last level and shows 5/5; the tap beside Continue opens the level-reach chest
// screen over the win screen, the chest once fallen opens on a tap, and the game leaves for the map.
TEST(LevelEndFlow, AfterLevelNineTheLevelReachBarIsFullAndTheTapOpensTheChestBeforeTheMap) {
    platform::LogCapture log;
    HeadlessGame game(LevelReachWin());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    std::shared_ptr<ombrix::ui::popups::Popup> win;
    auto watch = composition.levelEnd->popups().PopupOpened.connect(
        [&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
            if (popup && popup->name() == ombrix::gameplay::loop::WinScreenNames::GameWin) win = popup;
        });
    game.Play();
    ASSERT_TRUE(game.Won());
    ASSERT_TRUE(game.PlayWinShow(3000));
    for (int i = 0; i < 3000 && !win; ++i) composition.Frame();
    ASSERT_TRUE(win) << "no win screen";
    platform::Button* next =
        ombrix::systems::levels::ScreenButton(*win, ombrix::gameplay::loop::WinScreenNames::Continue);
    ASSERT_TRUE(next);
    for (int i = 0; i < 600 && !next->isActiveAndEnabled(); ++i) composition.Frame();
    ASSERT_TRUE(next->isActiveAndEnabled()) << "the win screen's steps did not end";
    platform::GameObject* bar = WinPart(*win, ombrix::gameplay::loop::WinScreenNames::LevelReachBar);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->activeInHierarchy());
    // The bar's step waits less than the bar takes to fill its last level (0.8 s).
    for (int i = 0; i < 60; ++i) composition.Frame();
    EXPECT_EQ(ombrix::systems::levels::ScreenText(*win, ombrix::gameplay::loop::WinScreenNames::LevelReachCount),
              "5/5");
    EXPECT_FLOAT_EQ(bar->getComponent<platform::Slider>()->value(), 1.0f);

    // The tap beside Continue opens the chest screen over the win screen, whose content hides.
    platform::GameObject* chestScreen = nullptr;
    auto& layer = composition.levelEnd->popups().PopupParent()->gameObject();
    for (size_t i = 0; i < layer.childCount(); ++i)
        if (layer.child(i).name() == ombrix::features::challenges::LevelReachChestScreenParts::Screen)
            chestScreen = &layer.child(i);
    ASSERT_TRUE(chestScreen);
    EXPECT_FALSE(chestScreen->activeSelf());
    ombrix::systems::levels::ScreenButton(*win, ombrix::gameplay::loop::WinScreenNames::TapToContinue)
        ->OnPointerClick({});
    composition.Frame();
    EXPECT_FALSE(composition.root->InMapScene()) << "a reward due keeps the scene";
    EXPECT_TRUE(chestScreen->activeSelf());
    EXPECT_FALSE(win->ObjectInScene->child(0).activeSelf());
    auto* background = chestScreen->getComponentInChildren<ombrix::economy::flights::InOutBackgroundController>();
    ASSERT_TRUE(background);
    for (int i = 0; i < 600 && !background->actionText->gameObject().activeInHierarchy(); ++i) composition.Frame();
    ASSERT_TRUE(background->actionText->gameObject().activeInHierarchy()) << "the chest never fell";
    background->backgroundButton->OnPointerClick({});
    // The paid items come out of the chest before it leaves for the map.
    size_t itemsShown = 0;
    for (int i = 0; i < 600 && !composition.root->InMapScene(); ++i) {
        if (!composition.root->InMapScene())
            itemsShown =
                std::max(itemsShown,
                         chestScreen->getComponentsInChildren<ombrix::economy::flights::ConsumableItemInOut>().size());
        composition.Frame();
    }
    EXPECT_TRUE(composition.root->InMapScene());
    EXPECT_GE(itemsShown, 1u);
}

// The seeded player takes the same road: the tap once Continue is up, then the tap on the chest.
TEST(LevelEndFlow, TheSeededPlayerSeesTheLevelReachClaimAndClaimsIt) {
    HeadlessGame game(LevelReachWin());
    ASSERT_TRUE(game.Load()) << game.error();
    game.Play();
    ASSERT_TRUE(game.Won());
    ASSERT_TRUE(game.PlayWinToMap(6000));
    ASSERT_GE(game.winPresses().size(), 2u);
    const std::vector<std::string> last(game.winPresses().end() - 2, game.winPresses().end());
    EXPECT_EQ(last, (std::vector<std::string>{"TapToContinue", "TapToOpen"}));
}

int64_t CoinsOf(const ombrix::data::ConsumableData& bundle) {
    const auto item = bundle["VirtualCurrency"];
    return item ? item->amount() : 0;
}

// Level 1 won with the rewarded videos in `mode`, up to its win screen's offer; null when there is
// none (the reason in the game's error when it did not load).
std::shared_ptr<ombrix::ui::popups::Popup> WonLevelsWinScreen(HeadlessGame& game,
                                                              platform::LocalRewardedAds::Mode mode) {
    if (!game.Load()) return nullptr;
    auto& composition = game.composition();
    composition.root->Devices().rewardedAds->SetMode(mode);
    std::shared_ptr<ombrix::ui::popups::Popup> win;
    auto watch = composition.levelEnd->popups().PopupOpened.connect(
        [&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
            if (popup && popup->name() == ombrix::gameplay::loop::WinScreenNames::GameWin) win = popup;
        });
    game.Play();
    if (!game.Won() || !game.PlayWinShow(3000)) return nullptr;
    for (int i = 0; i < 3000 && !win; ++i) composition.Frame();
    if (win)
        for (int i = 0; i < 120; ++i) composition.Frame();
    return win;
}

// The win screen's multiplier bar: its arrow swings from the bar's first frame; a tap on its
// button stops it, and a watched ad pays the coins at the arrow's box beyond what the level paid
// into the inventory and the win's rewards (the coin count shows them); with no ad ready the
// arrow stays stopped, the button disabled and nothing is paid. An ad on screen holds game time
// and pays only once it has been watched to its end.
TEST(LevelEndFlow, TheWinsMultiplierBarPaysAWatchedAdAndStaysStoppedWithoutOne) {
    using Mode = platform::LocalRewardedAds::Mode;
    for (const Mode mode : {Mode::Watch, Mode::None, Mode::Hold}) {
        SCOPED_TRACE(mode == Mode::Watch ? "ad ready" : mode == Mode::None ? "no ad" : "ad held on screen");
        platform::LogCapture log;
        HeadlessGame game(SeededLevelOne());
        const std::shared_ptr<ombrix::ui::popups::Popup> win = WonLevelsWinScreen(game, mode);
        ASSERT_TRUE(win) << game.error();
        auto& composition = game.composition();
        platform::GameObject& window = *win->ObjectInScene.get();
        auto* bar = window.getComponentInChildren<integration::RewardedMultiplierController>();
        auto* offer = window.getComponentInChildren<integration::RewardedAdGameWinMultiplierButton>();
        ASSERT_TRUE(bar && offer) << "the bar is not shown";
        const float before = bar->arrowPosValue();
        composition.Frame();
        EXPECT_NE(bar->arrowPosValue(), before) << "the arrow does not swing";

        const auto player = composition.root->Project().resolve<ombrix::data::PlayerData>();
        const auto carrier = composition.root->Project().resolve<gl::GameWinRewardsCarrier>(
            ombrix::signals::DataCarrierIds::GameWinRewardsId);
        const int64_t owned = CoinsOf(*player->consumableData());
        const int64_t won = CoinsOf(*carrier->Data);
        ASSERT_GT(won, 0);
        const float multiplier = bar->GetCurrentMultiplier();
        const int64_t atArrow = static_cast<int64_t>(std::trunc(static_cast<float>(won) * multiplier));
        EXPECT_EQ(ombrix::systems::levels::ScreenText(*win, ombrix::gameplay::loop::WinScreenNames::Coins),
                  std::to_string(won));

        offer->rewardedButton->OnPointerClick({});
        // The swing makes the step of the tap's frame, then stops.
        composition.Frame();
        if (mode == Mode::None) {
            const auto* notice =
                offer->rewardedButton->gameObject().getComponentInChildren<ombrix::ui::texts::FlyText>();
            ASSERT_TRUE(notice) << "no notice flies over the button";
            const auto* words = notice->gameObject().getComponentInChildren<platform::UIText>();
            ASSERT_TRUE(words);
            EXPECT_EQ(words->text, "No video is ready yet");
        }
        const platform::Time& time = platform::FrameLoop::main()->time();
        if (mode == Mode::Hold) {
            EXPECT_EQ(time.timeScale(), 0.0f) << "the game runs on under the ad";
            EXPECT_EQ(CoinsOf(*carrier->Data), won) << "paid before the ad ended";
            composition.root->Devices().rewardedAds->Complete();
        }
        EXPECT_EQ(time.timeScale(), 1.0f);
        const float stoppedAt = bar->arrowPosValue();
        for (int i = 0; i < 30; ++i) composition.Frame();
        EXPECT_EQ(bar->arrowPosValue(), stoppedAt) << "the arrow goes on after the tap";
        const int64_t extra = mode != Mode::None ? atArrow - won : 0;
        EXPECT_EQ(CoinsOf(*player->consumableData()), owned + extra);
        EXPECT_EQ(CoinsOf(*carrier->Data), won + extra);
        EXPECT_EQ(ombrix::systems::levels::ScreenText(*win, ombrix::gameplay::loop::WinScreenNames::Coins),
                  std::to_string(won + extra));
        if (mode != Mode::None) {
            EXPECT_FALSE(offer->rewardedButton->gameObject().activeSelf()) << "a watched offer stays";
        } else {
            EXPECT_TRUE(offer->rewardedButton->gameObject().activeSelf());
            EXPECT_FALSE(offer->rewardedButton->interactable);
            EXPECT_EQ(log.countAny("no rewarded ad ready for LevelWin"), 1u);
        }
    }
}

// A segment whose settings choose the plain offer (win-screen type 1): the win screen shows the
// coins and, beside them, the button that pays them again for a watched ad (twice what the level
// paid, in the inventory and in the win's rewards the map's flights count); the multiplier bar
// stays hidden. Without a ready ad the button is not shown.
TEST(LevelEndFlow, ThePlainWinOfferPaysTheLevelsCoinsAgainForAWatchedAd) {
    using Mode = platform::LocalRewardedAds::Mode;
    for (const Mode mode : {Mode::Watch, Mode::None}) {
        SCOPED_TRACE(mode == Mode::Watch ? "ad ready" : "no ad");
        platform::LogCapture quiet;
        TempDataFolder data;
        {
            platform::FrameLoop loop;
            platform::FrameTasks tasks{loop};
            auto remote = std::make_shared<FakeRemoteConfig>();
            ASSERT_TRUE(ombrix::store::ads::RewardedAdsDataInitializer(
                            tasks, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::RewardedAds), remote)
                            .SaveToPersistent(R"({"version":9,"RewardedAdsWithDeepLinks":[{"DeepLinkLabel":"Default",
                                "GameWinRewardedType":1,"RewardedMultiplies":[1.5,2,3,2,1.5]}]})"));
        }
        HeadlessGame game(SeededLevelOne());
        const std::shared_ptr<ombrix::ui::popups::Popup> win = WonLevelsWinScreen(game, mode);
        ASSERT_TRUE(win) << game.error();
        auto& composition = game.composition();
        platform::GameObject& window = *win->ObjectInScene.get();
        auto* offer = window.getComponentInChildren<ombrix::store::ads::RewardedAdGameWinCoinButton>(true);
        ASSERT_TRUE(offer);
        auto* bar = window.getComponentInChildren<integration::RewardedMultiplierController>(true);
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->gameObject().activeInHierarchy()) << "the bar shows with the plain offer";
        if (mode == Mode::None) {
            EXPECT_FALSE(offer->gameObject().activeSelf()) << "offered without an ad";
            continue;
        }
        ASSERT_TRUE(offer->gameObject().activeInHierarchy()) << "the offer is not shown";
        const auto player = composition.root->Project().resolve<ombrix::data::PlayerData>();
        const auto carrier = composition.root->Project().resolve<gl::GameWinRewardsCarrier>(
            ombrix::signals::DataCarrierIds::GameWinRewardsId);
        const int64_t owned = CoinsOf(*player->consumableData());
        const int64_t won = CoinsOf(*carrier->Data);
        ASSERT_GT(won, 0);
        offer->gameObject().getComponent<platform::Button>()->OnPointerClick({});
        composition.Frame();
        EXPECT_EQ(composition.root->Devices().rewardedAds->LastPlacement(), "LevelWin");
        EXPECT_EQ(CoinsOf(*player->consumableData()), owned + won);
        EXPECT_EQ(CoinsOf(*carrier->Data), 2 * won);
        EXPECT_EQ(quiet.countAny("GameWin Video Rewarded Coin | Transaction successful"), 1u);
        EXPECT_EQ(ombrix::systems::levels::ScreenText(*win, ombrix::gameplay::loop::WinScreenNames::Coins),
                  std::to_string(2 * won))
            << "the coin count does not show the paid coins";
    }
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

int64_t LivesOf(const ombrix::data::PlayerData& player) {
    const auto item = (*player.consumableData())["Energy"];
    return item ? item->amount() : 0;
}

// The board has no move left after the player's first move: the level's no-moves list gives the
// life that move spent back to the player's inventory, shows its notice, and its OK leads to the
// map.
TEST(LevelEndFlow, ALevelLostWithNoPossibleMovesGivesBackTheLifeItsFirstMoveSpent) {
    platform::LogCapture quiet;
    HeadlessGame game(SeededLevelOne());
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    const auto player = composition.root->Project().resolve<ombrix::data::PlayerData>();
    const int64_t lives = LivesOf(*player);
    ASSERT_GT(lives, 0);
    for (int i = 0; i < 600 && LivesOf(*player) == lives; ++i) game.Step();
    ASSERT_EQ(LivesOf(*player), lives - 1) << "the first move spends a life";
    ASSERT_FALSE(game.Ended());

    game.board()->events->onNoPossibleMoves();
    std::shared_ptr<ombrix::ui::popups::Popup> notice;
    for (int i = 0; i < 300 && !notice; ++i) {
        composition.Frame();
        const auto active = composition.levelEnd->popups().ActivePopup();
        if (active && active->name() == ombrix::systems::levels::LevelScreenNames::NoPossibleMoves) notice = active;
    }
    ASSERT_TRUE(notice) << "the no-moves notice opens";
    EXPECT_EQ(LivesOf(*player), lives) << "the refund comes before the notice";
    ombrix::systems::levels::ScreenButton(*notice, ombrix::systems::levels::LevelScreenButtonNames::Ok)
        ->OnPointerClick({});
    for (int i = 0; i < 600 && !composition.root->InMapScene(); ++i) composition.Frame();
    EXPECT_TRUE(composition.root->InMapScene());
    EXPECT_EQ(LivesOf(*player), lives) << "nothing more is spent on the way to the map";
}

}  // namespace
}  // namespace velmora_test
