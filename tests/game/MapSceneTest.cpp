// The map between levels in the game's composition root: after the boot the list "Session"
// lifts the loading screen over the top bar of a new player; after a won level the list "Map"
// flies the star into its counter, then the coins, which count up, and the counters end at the
// persistent inventory.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameRoot.h"
#include "app/headless/HeadlessGame.h"
#include "app/map/MapScene.h"
#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "decoration/progress/ConceptDataModel.h"
#include "devtools/players/MapPlayer.h"
#include "economy/flights/ConsumableItemInOut.h"
#include "economy/store/StoreRoute.h"
#include "foundation/data/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/integration/ports/RoomProgressPort.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "map/dialogue/DialogueController.h"
#include "map/dialogue/DialogueScreen.h"
#include "map/dialogue/DialogueSequenceElement.h"
#include "map/ports/IConceptController.h"
#include "map/ports/IConceptDataModel.h"
#include "map/ports/IConceptLoader.h"
#include "map/ports/IConceptSlideListedItems.h"
#include "map/sequence/MapButtonSteps.h"
#include "map/sequence/MapSequenceController.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Material.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using velmora::app::GameRoot;
using velmora::app::MapScene;
constexpr float MapSceneFrame = 0.02f;

struct MapSceneRoot : ::testing::Test {
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture log;
    GameRoot root{loop};

    bool Boot() {
        root.StartBoot();
        for (int i = 0; i < 1000 && !root.InMapScene(); ++i) loop.step(MapSceneFrame);
        return root.InMapScene();
    }
    std::shared_ptr<ombrix::map::sequence::MapSequenceController> Controller() const {
        auto* scene = root.SceneContainer();
        return scene ? scene->tryResolve<ombrix::map::sequence::MapSequenceController>() : nullptr;
    }
    // The run ends once a player has answered what it shows (a new player's opening dialogue and
    // decoration tutorial among it), as the headless player answers it.
    bool RunEnds(int frames) {
        return player.PassMap([&] { loop.step(MapSceneFrame); }, frames) && Controller() && !Controller()->IsRunning();
    }
    velmora::devtools::MapPlayer player{root};
    std::string Text(const std::string& object) {
        auto* scene = root.Scenes().activeScene();
        for (size_t i = 0; scene && i < scene->rootCount(); ++i)
            for (auto* text : scene->root(i).getComponentsInChildren<platform::UIText>(true))
                if (text->gameObject().name() == object) return text->text;
        return "<none>";
    }
    size_t Flying() {
        auto* scene = root.Scenes().activeScene();
        size_t count = 0;
        for (size_t i = 0; scene && i < scene->rootCount(); ++i)
            count += scene->root(i).getComponentsInChildren<ombrix::economy::flights::ConsumableItemInOut>().size();
        return count;
    }
    size_t Lines(const std::string& text) const { return log.countAny(text); }
    // The errors logged but the sound of the sofa's placement, which has no bank to play from
    // until the sound banks ship.
    size_t Errors() const {
        return log.count(platform::LogLevel::Error) - log.countAny("Audio Manager || Audio dictionary cannot found");
    }
    int64_t Persistent(const char* name) {
        return (*root.Project().resolve<ombrix::data::PlayerData>()->consumableData())[name]->amount();
    }
};

TEST_F(MapSceneRoot, AfterTheBootTheSessionListLiftsTheLoadingScreenOverANewPlayersTopBar) {
    int fades = 0;
    auto fade = root.Bus().Subscribe<ombrix::signals::ILoadingEffectEvent::OnFadeOut>([&] { ++fades; });
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunEnds(1500));
    EXPECT_EQ(Lines("Sequence: Map loaded start session sequence"), 1u);
    EXPECT_EQ(Lines("Sequence load screen closed"), 1u);
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(Text("StarCounterText"), "0");
    EXPECT_EQ(Text("CoinCounterText"), "100");
    EXPECT_EQ(Text("Count"), "5");
    EXPECT_EQ(Text(MapScene::LivesTimerName), "5");
    EXPECT_EQ(Errors(), 0u);
    // The level button carries the run's lock and is free again.
    const auto* playButton = root.Scenes().activeScene()->find("PlayButton");
    ASSERT_NE(playButton, nullptr);
    EXPECT_TRUE(playButton->getComponent<platform::Button>()->interactable);
    EXPECT_NE(playButton->getComponent<ombrix::map::sequence::MapButtonEffectedBySequence>(), nullptr);
}

TEST_F(MapSceneRoot, AWonLevelsStarFliesInThenItsCoinsCountUpAndTheCountersEndAtTheInventory) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunEnds(1500));
    // What a win of one star and 40 coins with 10 level-reach coins leaves: the persistent
    // inventory holds it, the interface's copy does not, the carrier hands the bundle over.
    const auto won = SharedInventory({{"MetaCurrency", 1}, {"VirtualCurrency", 50}});
    root.Project().resolve<ombrix::data::PlayerData>()->consumableData()->Add(*won);
    const auto carrier = root.Project().resolve<ombrix::gameplay::loop::GameWinRewardsCarrier>(
        ombrix::signals::DataCarrierIds::GameWinRewardsId);
    carrier->Data = won;
    const auto loader = root.Project().resolve<ombrix::systems::SceneLoader>();
    loader->LoadScene(GameRoot::GameSceneName);
    for (int i = 0; i < 200 && !root.InGameScene(); ++i) loop.step(MapSceneFrame);
    loader->LoadScene(GameRoot::MapSceneName);
    for (int i = 0; i < 200 && !root.InMapScene(); ++i) loop.step(MapSceneFrame);
    ASSERT_TRUE(root.InMapScene());
    EXPECT_EQ(Lines("Sequence: Map loaded start map sequence"), 1u);

    bool starBeforeCoins = false, coinsCounted = false, flew = false;
    for (int i = 0; i < 1000 && Controller() && Controller()->IsRunning(); ++i) {
        loop.step(MapSceneFrame);
        flew = flew || Flying() > 0;
        const std::string coins = Text("CoinCounterText");
        if (Text("StarCounterText") == "1" && coins == "100") starBeforeCoins = true;
        if (coins != "100" && coins != "150") coinsCounted = true;
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(starBeforeCoins);
    EXPECT_TRUE(coinsCounted);
    for (int i = 0; i < 100; ++i) loop.step(MapSceneFrame);
    EXPECT_EQ(Text("StarCounterText"), std::to_string(Persistent("MetaCurrency")));
    EXPECT_EQ(Text("CoinCounterText"), std::to_string(Persistent("VirtualCurrency")));
    EXPECT_EQ(Text("CoinCounterText"), "150");
    EXPECT_EQ(carrier->Data, nullptr);
}

TEST_F(MapSceneRoot, TheMapShowsTheRoomATapInspectsAnItemAndALaterVisitKeepsTheRoomAssets) {
    namespace deco = ombrix::decoration;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunEnds(1500));
    auto* scene = root.Scenes().activeScene();
    auto* object = scene->find(deco::ConceptLoader::ObjectName);
    ASSERT_NE(object, nullptr);
    auto* loader = object->getComponent<deco::ConceptLoader>();
    ASSERT_NE(loader->GetConceptController(), nullptr);
    auto& room = *loader->GetConceptController();
    EXPECT_EQ(room.gameObject().name(), "Concept_1");
    const auto model = root.Project().resolve<deco::ConceptDataModel>();
    ASSERT_FALSE(room.QuestObjects().empty());
    EXPECT_EQ(model->CurrentCompletedQuests().Count(), static_cast<int>(room.QuestObjects().size()));
    // The level session's screens read the same room.
    const auto progress = root.SceneContainer()->resolve<ombrix::gameplay::integration::ConceptLoader>();
    EXPECT_EQ(progress->ConceptIndex(), 1);
    // The decoration tutorial has placed the sofa.
    EXPECT_EQ(progress->GetConceptProgress(), std::make_pair(1, static_cast<int>(room.QuestObjects().size())));

    // A tap at the screen point of an unplaced item opens it with its faint hint.
    auto* item = room.QuestObjects()[1].second.get();
    ASSERT_EQ(item->CurrentVariationIndex(), 0);
    const auto listener = root.SceneContainer()->resolve<deco::ConceptPlayerInputListener>();
    auto* camera = scene->find("Main Camera")->getComponent<platform::Camera>();
    const auto opened = listener->DecorationRaycastAt(camera->WorldToScreenPoint(item->transform().position()), false);
    EXPECT_EQ(opened, item);
    for (int i = 0; i < 30; ++i) loop.step(MapSceneFrame);
    EXPECT_FLOAT_EQ(item->_spriteRenderer->sharedMaterial->GetFloat(deco::QuestVariationsController::SubTexAlpha),
                    deco::QuestVariationsController::HintAlpha);

    // While it is inspected the map's pages stay put and its buttons take no taps.
    const auto slider = root.SceneContainer()->resolve<ombrix::economy::store::ISliderMenuController>();
    auto* playButton = scene->find("PlayButton")->getComponent<platform::Button>();
    EXPECT_FALSE(slider->canSlide);
    EXPECT_FALSE(playButton->interactable);
    root.Bus().Fire(ombrix::signals::IConceptEvents::QuestInspectCompleted{1, false});
    EXPECT_TRUE(slider->canSlide);
    EXPECT_TRUE(playButton->interactable);

    const auto assets = root.Project().resolve<deco::ConceptAssetLoader>();
    const auto loads = assets->LoadedStack().size();
    const auto sceneLoader = root.Project().resolve<ombrix::systems::SceneLoader>();
    // A game scene loaded with no level handed over starts none, and says so once.
    sceneLoader->LoadScene(GameRoot::GameSceneName);
    for (int i = 0; i < 200 && !root.InGameScene(); ++i) loop.step(MapSceneFrame);
    loop.step(MapSceneFrame);
    EXPECT_EQ(Lines(ombrix::gameplay::integration::Match3LevelInitializer::NoLevelRecordLine), 1u);
    sceneLoader->LoadScene(GameRoot::MapSceneName);
    for (int i = 0; i < 200 && !root.InMapScene(); ++i) loop.step(MapSceneFrame);
    ASSERT_TRUE(root.InMapScene());
    for (int i = 0; i < 20; ++i) loop.step(MapSceneFrame);
    EXPECT_EQ(root.Project().resolve<deco::ConceptAssetLoader>(), assets);
    EXPECT_EQ(assets->LoadedStack().size(), loads) << "the held room serves the second visit";
    auto* again = root.Scenes().activeScene()->find(deco::ConceptLoader::ObjectName);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->getComponent<deco::ConceptLoader>()->GetConceptController(), nullptr);
    EXPECT_EQ(Errors(), 1u) << "only the game scene's missing level";
}

// The map's steps reach the scene's own room loader, saved record, slides and button switches
// through the scene's container.
TEST_F(MapSceneRoot, TheMapsStepsResolveTheScenesRoomObjectsThroughTheirPorts) {
    namespace deco = ombrix::decoration;
    namespace seq = ombrix::map::sequence;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunEnds(1500));
    auto* scene = root.Scenes().activeScene();
    auto& container = *root.SceneContainer();
    auto* loaderObject = scene->find(deco::ConceptLoader::ObjectName);
    ASSERT_NE(loaderObject, nullptr);
    auto* loader = loaderObject->getComponent<deco::ConceptLoader>();
    const auto port = container.resolve<ombrix::map::IConceptLoader>();
    EXPECT_EQ(port.get(), static_cast<ombrix::map::IConceptLoader*>(loader));
    ASSERT_NE(port->ConceptController(), nullptr);
    EXPECT_EQ(port->ConceptController(), static_cast<ombrix::map::IConceptController*>(loader->GetConceptController()));
    EXPECT_EQ(port->ConceptController()->ConceptIndex(), 1);
    EXPECT_EQ(port->ConceptIsComplete(), loader->ConceptIsComplete());
    const auto model = root.Project().resolve<deco::ConceptDataModel>();
    EXPECT_EQ(container.resolve<ombrix::map::IConceptDataModel>().get(),
              static_cast<ombrix::map::IConceptDataModel*>(model.get()));
    EXPECT_EQ(container.resolve<ombrix::map::IConceptSlideListedItems>().get(),
              static_cast<ombrix::map::IConceptSlideListedItems*>(
                  loaderObject->getComponent<deco::ConceptSlideListedItems>()));
    // The three switches are the map UI's scene objects, and the lock holds the map's play button.
    auto* manager = scene->find("MapUIManager");
    ASSERT_NE(manager, nullptr);
    const auto deactivator = container.resolve<seq::MapButtonDeactivator>();
    EXPECT_EQ(deactivator.get(), manager->getComponentInChildren<seq::MapButtonDeactivator>());
    EXPECT_EQ(container.resolve<seq::MapButtonsActivator>().get(),
              manager->getComponentInChildren<seq::MapButtonsActivator>());
    EXPECT_EQ(container.resolve<seq::LevelButtonActivator>().get(),
              manager->getComponentInChildren<seq::LevelButtonActivator>());
    auto* play = scene->find("PlayButton");
    const auto& buttons = deactivator->mapButtons;
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                            [&](const auto& button) { return button && &button->gameObject() == play; }));
}

// The headless game after a won level: back on the map the list has flown the rewards in, so the
// counters' copy of the inventory is the persistent one.
TEST(MapSceneHeadless, AfterAWonLevelTheMapsCountersEqualTheInventory) {
    TempDataFolder data;
    platform::LogCapture quiet;
    velmora::app::HeadlessGame game(ShippedMovesRun(1, 1, 30000));
    ASSERT_TRUE(game.Load()) << game.error();
    const auto before = game.ShownInventory();
    ASSERT_EQ(game.Play().outcome, velmora::app::GameOutcome::Won);
    ASSERT_TRUE(game.ReturnToMap(30000)) << game.error();
    const auto after = game.Inventory();
    EXPECT_EQ(game.ShownInventory(), after);
    EXPECT_EQ(after.stars, before.stars + 1);
    EXPECT_GT(after.coins, before.coins);
}

// A new player's first visit: the older session list opens room 1 with its dialogue (key 1.0,
// the skip off before the first win), the decoration tutorial waits for it, gives the two stars,
// opens the sofa and records itself before the sofa is placed, so the placement plays key 1.1.
TEST_F(MapSceneRoot, ANewPlayersFirstVisitPlaysTheOpeningDialogueThenTheDecorationTutorial) {
    ASSERT_TRUE(Boot());
    // The player follows the map from its start, without a frame of its own yet.
    EXPECT_FALSE(player.PassMap([] {}, 0));
    const auto popups = root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ombrix::map::dialogue::DialogueController* controller = nullptr;
    for (int i = 0; i < 100 && !controller; ++i) {
        loop.step(MapSceneFrame);
        if (auto* window = popups->ActivePopupObjectInScene())
            controller = window->getComponentInChildren<ombrix::map::dialogue::DialogueController>(true);
    }
    ASSERT_NE(controller, nullptr) << "no opening dialogue";
    for (int i = 0; i < 100 && !controller->CurrentLine(); ++i) loop.step(MapSceneFrame);
    ASSERT_TRUE(controller->CurrentLine());
    EXPECT_EQ(controller->CurrentLine()->Text, "DLG_1.0.1");
    EXPECT_EQ(Text("Name"), "Ilsa");
    const auto* skip = root.Scenes().activeScene()->find(ombrix::map::dialogue::DialogueScreenParts::Skip);
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->getComponent<platform::Button>()->interactable);
    EXPECT_EQ(Lines("Tutorial Controller | Current Tutorial Started: Decoration"), 0u)
        << "the tutorial's prompt waits for the dialogue";

    ASSERT_TRUE(RunEnds(3000));
    std::vector<std::string> shown;
    for (const auto& popup : player.popups()) shown.push_back(popup.name);
    const std::vector<std::string> expected{"Screen_Dialogue", "Screen_DecorationTutorial", "Screen_Dialogue"};
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(player.placements().size(), 1u);
    EXPECT_EQ(player.placements()[0].Line(), "room 1: item Sofa placed, stars 0");
    const auto record = root.Project().resolve<ombrix::map::tutorials::TutorialDataModel>();
    EXPECT_TRUE(record->HasShownGivenTutorial("Decoration"));
    EXPECT_TRUE(record->HasShownGivenTutorial("DecorationTutorialGivenLotus"));
    EXPECT_EQ(Lines("Tutorial Controller | Current Tutorial Finished: Decoration"), 1u);
    EXPECT_EQ(Lines("Sequence Start DialogMetaRewardSequence"), 2u) << "key 1.0, then key 1.1";
    EXPECT_EQ(Lines("No dialogue found"), 0u);
    EXPECT_EQ(Persistent("MetaCurrency"), 0) << "the two gifted stars paid the sofa";
}

}  // namespace
}  // namespace velmora_test
