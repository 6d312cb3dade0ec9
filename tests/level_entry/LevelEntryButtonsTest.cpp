// The map's play button and its arrow, the level-play popup's play button, and the handlers of
// the new-levels, no-connection and update popups.
#include <gtest/gtest.h>

#include <climits>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "level_entry/popups/LevelEntryPopups.h"
#include "level_entry/ports/IConceptRooms.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"
#include "tests/level_entry/LevelEntryFakes.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace signals = ombrix::signals;
using ombrix::systems::levels::LevelPlayButtonListener;
using ombrix::systems::levels::OpenLevelPlayPopupButtonListener;

// Only counts how often it is asked, so the tests see that the opener was reached and when,
// without opening a popup.
class CountingOpener final : public ombrix::systems::levels::ILevelPlayOpener {
public:
    void TryOpenLevelPlay() override { ++calls; }
    int calls = 0;
};

// Room data the tests set directly. It starts in room 1, the one in which the tutorial arrow may
// show.
class SetRooms final : public ombrix::systems::bundles::IConceptRooms {
public:
    std::vector<ombrix::systems::bundles::ConceptRoom> Concepts() const override { return rooms; }
    int CurrentConcept() const override { return current; }
    std::vector<ombrix::systems::bundles::ConceptRoom> rooms;
    int current = 1;
};

struct MapButtonFixture : ::testing::Test {
    MapButtonFixture() {
        // The signals are declared before the button is handed the bus, so they are known by the
        // time it listens or a test fires one.
        bus->DeclareSignal<signals::IConceptEvents::DecorationInspectStarted>();
        bus->DeclareSignal<signals::IConceptEvents::DecorationTutorialFinished>();
        bus->DeclareSignal<signals::ILevelPlayOpenerEvents::OnCloseTutorialArrow>();
        // Arrow and button both start inactive. Each test first sets the level and the room and
        // then activates the button, which is the moment the arrow's delay counts from.
        arrow.setActive(false);
        buttonObject.setActive(false);
        button = &buttonObject.addComponent<OpenLevelPlayPopupButtonListener>();
        button->tutorialArrowObject = platform::Ref<platform::GameObject>(&arrow);
        button->Construct(core, rooms, bus, opener);
    }
    bool ArrowShown() const { return arrow.activeSelf(); }

    // The scene has to come first, as the two object references below are bound to objects made in
    // it.
    UiScene ui;
    platform::GameObject& buttonObject = ui.Rect("PlayButton");
    platform::GameObject& arrow = ui.Rect("Arrow");
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<SetRooms> rooms = std::make_shared<SetRooms>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<CountingOpener> opener = std::make_shared<CountingOpener>();
    OpenLevelPlayPopupButtonListener* button = nullptr;
};

TEST_F(MapButtonFixture, TheClickAsksTheOpener) {
    buttonObject.setActive(true);
    button->OnClickListener();
    EXPECT_EQ(opener->calls, 1);
}

TEST_F(MapButtonFixture, OnLevelTwoInTheFirstRoomTheArrowShowsTwoSecondsAfterTheButtonIsActive) {
    core->SetCurrentLevel(2);
    buttonObject.setActive(true);
    // The two waits bracket the delay: after 1.9 s the arrow is still away, and after 2.1 s in all
    // it is there.
    ui.Seconds(1.9f);
    EXPECT_FALSE(ArrowShown());
    ui.Seconds(0.2f);
    EXPECT_TRUE(ArrowShown());
}

TEST_F(MapButtonFixture, TheArrowStaysAwayElsewhere) {
    // Each pair differs from the case that shows the arrow, level 2 in room 1, in just one value,
    // so either condition alone is enough to keep it away.
    for (const auto& [level, room] : {std::pair{3, 1}, std::pair{2, 2}}) {
        core->SetCurrentLevel(level);
        rooms->current = room;
        buttonObject.setActive(true);
        // Longer than the two seconds the arrow would take, so a late arrow would be caught.
        ui.Seconds(2.5f);
        EXPECT_FALSE(ArrowShown()) << level << " " << room;
        // Switched off so that the next pass activates the button afresh with its own level and
        // room.
        buttonObject.setActive(false);
    }
}

TEST_F(MapButtonFixture, TheDecorationTutorialsEndAtLevelThreeHidesTheArrowTwoSecondsLater) {
    core->SetCurrentLevel(3);
    buttonObject.setActive(true);
    // Level 3 does not bring up the arrow by itself, so it is put up by hand for the signal to
    // hide. The two seconds count from the signal and not from the activation.
    arrow.setActive(true);
    bus->Fire(signals::IConceptEvents::DecorationTutorialFinished{});
    ui.Seconds(1.9f);
    EXPECT_TRUE(ArrowShown());
    ui.Seconds(0.2f);
    EXPECT_FALSE(ArrowShown());
}

TEST_F(MapButtonFixture, TheInspectViewOrALevelPlayPopupHidesTheArrowAtOnceWhileActive) {
    buttonObject.setActive(true);
    arrow.setActive(true);
    bus->Fire(signals::IConceptEvents::DecorationInspectStarted{});
    // No loop step lies between the signal and the check, so the arrow has to go within the signal
    // call itself.
    EXPECT_FALSE(ArrowShown());
    arrow.setActive(true);
    bus->Fire(signals::ILevelPlayOpenerEvents::OnCloseTutorialArrow{});
    EXPECT_FALSE(ArrowShown());
    // An inactive button has let go of the signals.
    buttonObject.setActive(false);
    arrow.setActive(true);
    bus->Fire(signals::ILevelPlayOpenerEvents::OnCloseTutorialArrow{});
    EXPECT_TRUE(ArrowShown());
}

// Puts the popup's play button between a real scene loader and loading screen on one side and a
// signal bus on the other. Every signal it may send is written into one list, so the tests check
// the order across kinds and not just the counts.
struct PlayButtonFixture : ::testing::Test {
    PlayButtonFixture() {
        // The popup has to be known to the stack before the button can ask the manager to open it.
        popups.Add(LevelPlayButtonListener::LifeShopPopup);
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnStartGame>();
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnRetryGame>();
        bus->DeclareSignal<signals::OmbSignalLoadScene>();
        bus->DeclareSignal<signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed>();
        subscriptions.push_back(
            bus->Subscribe<signals::ILoadingEffectEvent::OnStartGame>([this] { events.push_back("start"); }));
        subscriptions.push_back(
            bus->Subscribe<signals::ILoadingEffectEvent::OnRetryGame>([this] { events.push_back("retry"); }));
        subscriptions.push_back(bus->Subscribe<signals::OmbSignalLoadScene>(
            [this](const signals::OmbSignalLoadScene& signal) { events.push_back("load " + signal.sceneName); }));
        subscriptions.push_back(bus->Subscribe<signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed>(
            [this](const auto& signal) { events.push_back("used " + signal.powerUpType); }));
        scenes.registerScene("Map");
        scenes.registerScene("Game");
        // The player has five lives and an unlimited-lives item that is not running. A test
        // changes these two amounts to get the other cases.
        auto items = std::make_shared<ombrix::data::ConsumableData>();
        items->ConsumableItems.push_back(energy);
        items->ConsumableItems.push_back(unlimited);
        unlimited->SetIsUnlimited(true);
        player->SetConsumableData(items);
        auto& controllerObject = popups.ui.scene.createGameObject("LoadingScreen");
        controller = &controllerObject.addComponent<ombrix::systems::levels::LoadingScreenController>();
        // The length of the close animation is what the new scene has to wait for, so it is fixed
        // here at half a second.
        controller->closeAnimationClip = std::make_shared<platform::AnimationClip>("Close", 0.5f);
        controller->Construct(loader, tasks);
        button = &popups.ui.Rect("Play").addComponent<LevelPlayButtonListener>();
        button->Construct(player, popups.manager, controller, powerUps, bus);
        button->InjectSceneLoader(loader);
    }
    // Loads through the loader directly, past the button, so no signal is recorded. An ASSERT that
    // fails in here leaves only this helper.
    void EnterScene(const std::string& name) {
        loader->LoadScene(name);
        popups.ui.Step(10);
        ASSERT_EQ(scenes.activeSceneName(), name);
    }

    // The popup stack comes first because its loop drives the tasks and the scene manager declared
    // after it.
    PopupStack popups;
    platform::FrameTasks tasks{popups.ui.loop};
    platform::SceneManager scenes{popups.ui.loop};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, tasks);
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::ConsumableItem> energy =
        std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::Energy, 5);
    std::shared_ptr<ombrix::data::ConsumableItem> unlimited =
        std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::UnlimitedEnergy, 0);
    std::shared_ptr<ombrix::gameplay::integration::MenuPlayPowerUpsCarrier> powerUps =
        std::make_shared<ombrix::gameplay::integration::MenuPlayPowerUpsCarrier>();
    ombrix::systems::levels::LoadingScreenController* controller = nullptr;
    LevelPlayButtonListener* button = nullptr;
    std::vector<platform::SignalSubscription> subscriptions;
    std::vector<std::string> events;
};

TEST_F(PlayButtonFixture, WithoutALifeOnlyTheLifeShopOpens) {
    // One power-up waits to be used, so the empty event list further down shows that a refused
    // click does not report it as used.
    powerUps->Data = std::make_shared<std::vector<ombrix::gameplay::integration::MPPowerUpData>>();
    powerUps->Data->emplace_back(std::pair<std::string, std::string>{"Bomb", "Normal"}, false);
    energy->SetAmount(0);
    EnterScene("Map");
    button->OnClickListener();
    popups.ui.Step(5);
    EXPECT_EQ(popups.Names(), LevelPlayButtonListener::LifeShopPopup);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(button->IsLoading());
    // Running unlimited lives start the level without a life.
    unlimited->SetAmount(LLONG_MAX / 2);
    button->OnClickListener();
    // The events are there without a loop step, as the click sends them itself, with the power-ups
    // before the start.
    EXPECT_EQ(events, (std::vector<std::string>{"used Bomb", "start"}));
}

TEST_F(PlayButtonFixture, FromTheMapTheCloseAnimationRunsBeforeTheGameSceneActivates) {
    powerUps->Data = std::make_shared<std::vector<ombrix::gameplay::integration::MPPowerUpData>>();
    // The flag after the name pair decides whether a power-up is reported: the two with false
    // appear in the events, in list order, and the Bomb with true is left out.
    powerUps->Data->emplace_back(std::pair<std::string, std::string>{"LinedBomb", "Normal"}, false);
    powerUps->Data->emplace_back(std::pair<std::string, std::string>{"Bomb", "Normal"}, true);
    powerUps->Data->emplace_back(std::pair<std::string, std::string>{"NodeBomb", "Normal"}, false);
    EnterScene("Map");
    button->OnClickListener();
    // A second click before the load begins reports the power-ups once more but does not send a
    // second start.
    button->OnClickListener();
    EXPECT_EQ(events, (std::vector<std::string>{"used LinedBomb", "used NodeBomb", "start", "used LinedBomb",
                                                "used NodeBomb"}));
    // The load begins between 0.2 and 0.3 s after the click. With the 0.5 s of the close animation
    // the scene can change at about 0.7 to 0.8 s, so the map is still active at 0.6 s and the game
    // at 1.1 s.
    popups.ui.Seconds(0.2f);
    EXPECT_FALSE(loader->IsLoading());
    popups.ui.Seconds(0.1f);
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_EQ(loader->SceneToLoad(), "Game");
    popups.ui.Seconds(0.3f);
    EXPECT_EQ(scenes.activeSceneName(), "Map") << "the close animation has 0.5 s to play";
    popups.ui.Seconds(0.5f);
    EXPECT_EQ(scenes.activeSceneName(), "Game");
}

TEST_F(PlayButtonFixture, InsideTheGameSceneItNamesTheClickRetries) {
    // The scene the button would load is already the active one, and that alone turns the start
    // into a retry.
    EnterScene("Game");
    button->OnClickListener();
    EXPECT_EQ(events, std::vector<std::string>{"retry"});
    popups.ui.Seconds(0.3f);
    // On a retry the load goes out as a signal carrying the full scene path, after the same short
    // delay. The button leaves its own loader idle, and as nothing on this bus answers the signal,
    // no load begins.
    EXPECT_EQ(events, (std::vector<std::string>{"retry", "load Assets/Scenes/Game.unity"}));
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(PlayButtonFixture, TheLightGamesButtonOnlyLoadsItsScene) {
    // With no life left the ordinary play button would open the life shop. This one does not look
    // at lives and sends its load within the click.
    energy->SetAmount(0);
    auto& lite = popups.ui.Rect("Lite").addComponent<ombrix::systems::levels::GameLiteLevelPlayButtonListener>();
    lite.Construct(bus);
    lite.OnClickListener();
    EXPECT_EQ(events, std::vector<std::string>{"load Assets/Scenes/GameLite.unity"});
    EXPECT_EQ(popups.Names(), "");
}

// Both kinds of slash separate the segments, and a bare name comes back as it is. This lets a
// scene path be compared with the name of the active scene.
TEST(LevelPlaySceneName, IsTheLastPathSegmentWithoutItsExtension) {
    EXPECT_EQ(LevelPlayButtonListener::SceneNameOf("Assets/Scenes/Game.unity"), "Game");
    EXPECT_EQ(LevelPlayButtonListener::SceneNameOf("Assets\\Scenes\\GameLite.unity"), "GameLite");
    EXPECT_EQ(LevelPlayButtonListener::SceneNameOf("Game"), "Game");
}

// A config whose fetch counts as finished and successful from the start, so a popup can read it at
// once. It serves only whole numbers and flags; the other kinds are answered as missing.
class UpdateRemoteConfig final : public ombrix::config::IRemoteConfig {
public:
    platform::Connection OnFetchCompleted(ombrix::config::FetchCompletedHandler handler) override {
        return fetched.connect(std::move(handler));
    }
    bool IsFetchComplete() const override { return true; }
    bool IsFetchSuccessful() const override { return true; }
    bool HasKey(const std::string& key) const override { return ints.count(key) || bools.count(key); }
    // A missing key returns false and leaves the caller's value untouched, so whatever default the
    // caller put there stands.
    bool TryGetBool(const std::string& key, bool& value) const override {
        if (!bools.count(key)) return false;
        value = bools.at(key);
        return true;
    }
    bool TryGetInt(const std::string& key, int32_t& value) const override {
        if (!ints.count(key)) return false;
        value = ints.at(key);
        return true;
    }
    bool TryGetLong(const std::string&, int64_t&) const override { return false; }
    bool TryGetFloat(const std::string&, float&) const override { return false; }
    bool TryGetDouble(const std::string&, double&) const override { return false; }
    bool TryGetString(const std::string&, std::string&) const override { return false; }

    std::map<std::string, int32_t> ints;
    std::map<std::string, bool> bools;
    // Handlers can connect to this event, but no test here fires it, as the fetch is reported as
    // done from the beginning.
    platform::Event<bool> fetched;
};

// An empty optional means that the key is left out of the config altogether, which is not the same
// as a key set to zero or false.
struct UpdateCase {
    std::optional<int32_t> updateType;
    std::optional<bool> force;
    const char* header;
    const char* description;
    bool closeShown;
};

TEST(UpdatePopup, ShowsTheTextsOfItsKindAndTheCloseButtonOnlyWhenTheUpdateMayBeDeclined) {
    using ombrix::systems::levels::UpdatePopupUI;
    using Texts = ombrix::localization::GetTranslationFromLocalizedTexts;
    // The last row leaves both keys out and expects the same as type 1 without force: when the
    // config is silent, the popup announces new levels and can be closed.
    const UpdateCase cases[] = {
        {2, true, "Title_Popup_Update", "Description_Popup_Update", false},
        {1, false, "Title_Popup_Update_NewLevels", "Description_Popup_Update_NewLevels", true},
        {std::nullopt, std::nullopt, "Title_Popup_Update_NewLevels", "Description_Popup_Update_NewLevels", true},
    };
    for (const auto& c : cases) {
        // Each row gets its own scene and log, so the single creation line counted at the end
        // belongs to that row's popup.
        UiScene ui;
        platform::LogCapture log;
        auto config = std::make_shared<UpdateRemoteConfig>();
        if (c.updateType) config->ints["IsUpdateAvailable"] = *c.updateType;
        if (c.force) config->bools["ForceUpdate"] = *c.force;
        auto& header = ui.Rect("Header").addComponent<platform::UIText>();
        auto& description = ui.Rect("Description").addComponent<platform::UIText>();
        auto& close = ui.Rect("Close");
        auto& popup = ui.Rect("Popup_Update");
        // The popup stays inactive until its references and its config are set, because it fills
        // in its texts when it becomes active.
        popup.setActive(false);
        auto& view = popup.addComponent<UpdatePopupUI>();
        view.headerText = platform::Ref<platform::UIText>(&header);
        view.updateContentText = platform::Ref<platform::UIText>(&description);
        view.closeButton = platform::Ref<platform::GameObject>(&close);
        view.Construct(config);
        popup.setActive(true);
        ui.Step();
        // The expected text goes through the same lookup as the popup's, so the check is about
        // which key was chosen and does not depend on the wording.
        EXPECT_EQ(header.text, Texts::GetLocalizedText(c.header)) << c.header;
        EXPECT_EQ(description.text, Texts::GetLocalizedText(c.description)) << c.description;
        EXPECT_EQ(close.activeSelf(), c.closeShown) << c.header;
        EXPECT_EQ(log.count(platform::LogLevel::Info, "Update Popup Created"), 1u);
    }
}

// The gate is open for unlocking from level 10 to level 20, so when a test finds nothing unlocked,
// that is down to the button or to the unlocking switch and not to a closed gate.
struct NewLevelsFixture : ::testing::Test {
    NewLevelsFixture() {
        popups.Add("Popup_NewLevels");
        popups.Add("Popup_NoConnection");
        gate->unlocked = 10;
        gate->unlockTo = 20;
        gate->canUnlock = true;
    }
    PopupStack popups;
    std::shared_ptr<SetUnlockGate> gate = std::make_shared<SetUnlockGate>();
    std::shared_ptr<CountingOpener> opener = std::make_shared<CountingOpener>();
};

TEST_F(NewLevelsFixture, TheNewLevelsButtonUnlocksClosesItsPopupAndRunsTheOpenerAgain) {
    // With unlocking switched off the gate stays at 10, but the popup must still close and the
    // opener must still be asked once.
    for (const bool unlockingOn : {true, false}) {
        // The first pass moves the gate to 20 and counts a call, so both are put back before the
        // second.
        gate->unlocked = 10;
        gate->unlockingOn = unlockingOn;
        opener->calls = 0;
        popups.manager->OpenPopup("Popup_NewLevels");
        // Lets the popup finish opening, so the click meets a popup that is fully on the stack.
        popups.ui.Step(30);
        auto& button = popups.ui.Rect("Button").addComponent<ombrix::systems::levels::NewLevelsReadyButton>();
        button.Construct(gate, popups.manager, opener,
                         popups.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>());
        button.OnClickListener();
        // The unlock happens within the click. The opener is asked only after the popup has left
        // the stack, which takes the steps below; asked earlier, it would run with the old popup
        // still there.
        EXPECT_EQ(gate->unlocked, unlockingOn ? 20 : 10);
        EXPECT_EQ(opener->calls, 0) << "the opener waits for the close";
        popups.ui.Step(30);
        EXPECT_FALSE(popups.InStack("Popup_NewLevels"));
        EXPECT_EQ(opener->calls, 1);
    }
}

TEST_F(NewLevelsFixture, TheNoConnectionButtonOnlyCloses) {
    popups.manager->OpenPopup("Popup_NoConnection");
    popups.ui.Step(30);
    auto& button = popups.ui.Rect("Button").addComponent<ombrix::systems::levels::NoConnectionPopupButtonListener>();
    button.Construct(popups.manager);
    button.OnClickListener();
    popups.ui.Step(30);
    // An empty list of names means that the stack holds nothing: the popup is gone and no other
    // has taken its place.
    EXPECT_EQ(popups.Names(), "");
    EXPECT_EQ(opener->calls, 0);
    // The gate would allow an unlock here, so a count of zero shows that the button does not try.
    EXPECT_EQ(gate->unlockCalls, 0);
}

}  // namespace
}  // namespace velmora_test
