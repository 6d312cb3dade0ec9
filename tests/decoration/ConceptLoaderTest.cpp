// The map scene's room over a real content server: the first load with its list fill, a missed
// reward paid once (and again after a refusal), the one-time star repair, room 1 standing in for
// a room not on the device, a room that cannot be loaded, the room switch with its milestone and
// prefetch, and two switches during one load leaving one room.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/metaui/ConceptMetaUI.h"
#include "decoration/object/ConceptController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "tests/decoration/RoomTestSupport.h"
#include "tests/support/ContentServerFixture.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAnalyticsEvent.h"

namespace velmora_test {
namespace {

using ombrix::decoration::AddressableConcept;
using ombrix::decoration::ConceptAssetLoader;
using ombrix::decoration::ConceptDataModel;
using ombrix::decoration::ConceptLoader;
using ombrix::decoration::ConceptReferenceHolder;
namespace events = ombrix::signals;

constexpr int kLoaderTestRooms = 6;

// Without coins the inventory has no such item at all, which is different from an item with amount
// 0, and the coins argument is then ignored. The reward test needs the missing item to make its
// transaction fail.
std::shared_ptr<ombrix::data::PlayerData> LoaderInventory(int stars, int coins, bool withCoins = true) {
    if (!withCoins) return PlayerWithItems({{"MetaCurrency", stars}});
    return PlayerWithItems({{"MetaCurrency", stars}, {"VirtualCurrency", coins}});
}

// Gives -1 for an item that is not there, so that a missing item and an amount of 0 stay apart in
// the checks.
int64_t AmountOf(const std::shared_ptr<ombrix::data::PlayerData>& player, const char* name) {
    const auto item = (*player->consumableData())[name];
    return item ? item->amount() : -1;
}

// Holds everything the room loader is given, but does not make the loader itself. A test first
// changes the members it cares about (model, inventories, assets, core) and then calls
// StartLoader, which hands over whatever they hold at that moment.
class ConceptLoaderTest : public ::testing::Test, public ContentServerFixture {
protected:
    ConceptLoaderTest() : ContentServerFixture(0) {
        for (int room = 1; room <= kLoaderTestRooms; ++room)
            server->setAsset("Room_" + std::to_string(room), TestRoomBody(room, 3, 5));
        // Downloads whole, but is no room.
        server->setAsset("Room_Broken", "{\"Quests\": 7");
        // Only room 1 is shipped, so it loads without a download and can stand in for another
        // room.
        std::ofstream(shippedFolder() / "Room_1.json") << TestRoomBody(1, 3, 5);
        makeSystem();
        // The flag marks the star repair as done and lives in the preferences, outside the
        // fixture. Left set by another test it would switch the repair off here, so it is removed
        // before and after.
        platform::PlayerPrefs::DeleteKey(ConceptLoader::ValidateMetaCurrencyDataKey);
    }
    ~ConceptLoaderTest() override { platform::PlayerPrefs::DeleteKey(ConceptLoader::ValidateMetaCurrencyDataKey); }

    void SetUp() override {
        ASSERT_TRUE(updateCatalog());
        // Needs the system from makeSystem. It keeps the catalogue it gets here, so a test that
        // replaces the rooms must also make this object again.
        assets = std::make_shared<ConceptAssetLoader>(model, rooms, *system, shipped, tasks);
        DeclareRoomTestSignals(bus);
        // Counts room starts. The tests read it to tell a load that ended with a room from one
        // that ended without.
        subscriptions.push_back(bus.Subscribe<events::IConceptEvents::ConceptStarted>([this] { ++started; }));
        subscriptions.push_back(bus.Subscribe<events::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const events::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& e) { earned.push_back(e); }));
        // Ties the scene to the loop, so that a step of the loop also runs the frames of the
        // scene's objects.
        scene.attach(loop);
        // The star repair reckons from this level; the first test works the sum out with 25.
        core->SetCurrentLevel(25);
    }

    // The model moved on to room `room`, each room before it finished.
    void ReachRoom(int room) {
        // Each room left behind gets two entries of 1, and the room arrived at has an empty list.
        // From room 1, a call with 3 fills rooms 1 and 2. When the model is already there the loop
        // does not run.
        for (int r = model->CurrentConcept(); r < room; ++r) {
            model->FillQuestList(2, 1);
            model->SetCurrentConcept(r + 1);
        }
    }
    void Download(int room) {
        // Taken without auto-release, so the handle stays valid while it is being polled; this
        // function then releases it itself.
        const auto handle = assets->DownloadAddressable(room, false);
        // A failed assertion in a helper leaves only the helper. The test goes on, marked as
        // failed, and its later checks may fail as a result.
        ASSERT_TRUE(realWaitUntil([&] { return handle->isDone(); }));
        handle->release();
    }
    // The loader made and its first load run to its end.
    void StartLoader() {
        // Rooms are made as children of this object, which is where RoomObjects looks for them.
        auto& object = scene.createGameObject("ConceptLoader");
        loader = &object.addComponent<ConceptLoader>();
        // The pointers are copied at this point. Replacing a member such as player or core after
        // the loader has started would not reach it.
        ombrix::decoration::ConceptLoaderServices services;
        services.conceptReferenceHolder = rooms;
        services.playerData = player;
        services.uiPlayerData = shown;
        services.conceptDataModel = model;
        services.coreDataModel = core;
        services.conceptAssetLoader = assets;
        // Handed over as a plain address, so the bus has to outlive the loader.
        services.signalBus = &bus;
        services.appsFlyerAnalytics = attribution;
        loader->Construct(services);
        Settle();
    }
    // Lets the load in progress come to its end and then runs one frame. Without that frame the
    // old room would still be listed beside the new one.
    void Settle() {
        ASSERT_TRUE(realWaitUntil([&] { return !loader->IsLoading(); }));
        loop.step(0.016f);  // the destroyed room leaves at the frame's end
    }
    // Lists the names in child order, so comparing with a list of one name also proves that no
    // second room was left behind.
    std::vector<std::string> RoomObjects() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < loader->gameObject().childCount(); ++i)
            names.push_back(loader->gameObject().child(i).name());
        return names;
    }

    std::shared_ptr<ConceptDataModel> model = std::make_shared<ConceptDataModel>(1);
    // Six rooms of 10 levels each, so room 1 ends at level 10 and room 2 at level 20, as the
    // repair sums use them.
    std::shared_ptr<ConceptReferenceHolder> rooms = TestRoomCatalogue(kLoaderTestRooms, 10);
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ombrix::data::PlayerData> player = LoaderInventory(10, 0);
    // A second inventory with the same start amounts, kept apart from the player's own. The tests
    // can thus see that a payment reaches both, and that a refused one reaches neither.
    std::shared_ptr<ombrix::data::PlayerData> shown = LoaderInventory(10, 0);
    std::shared_ptr<RecordingAnalyticsEvent> attribution = std::make_shared<RecordingAnalyticsEvent>();
    platform::FrameTasks tasks{loop};
    std::shared_ptr<ConceptAssetLoader> assets;
    platform::SignalBus bus;
    // Declared after the bus and so destroyed before it; each subscription goes while the bus it
    // belongs to still exists.
    std::vector<platform::SignalSubscription> subscriptions;
    std::vector<events::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency> earned;
    int started = 0;
    // Declared after the bus and the assets, so the scene and the loader in it are gone before
    // either of them.
    platform::Scene scene{"Map"};
    // Not owned here: the component belongs to its game object in the scene. It is null until
    // StartLoader has run.
    ConceptLoader* loader = nullptr;
};

TEST_F(ConceptLoaderTest, TheFirstLoadFillsTheListShowsThePlacedItemsAndRepairsTheStarsOnce) {
    platform::LogCapture log;
    ReachRoom(2);
    // The room must be on the device before the loader starts, or room 1 would be shown in its
    // place.
    Download(2);
    StartLoader();
    EXPECT_EQ(RoomObjects(), std::vector<std::string>{"Concept_2"});
    ASSERT_NE(loader->GetConceptController(), nullptr);
    // The list was empty on arrival and gets one 0 for each of the room's two items.
    EXPECT_EQ(model->CurrentCompletedQuests().List, (std::vector<int>{0, 0}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "PlayerConceptProgress - Current Concept: 2"), 1u);
    EXPECT_FALSE(loader->ConceptIsComplete());
    EXPECT_EQ(loader->GetConceptProgress(), std::make_pair(0, 2));
    EXPECT_FALSE(loader->IsLastConcept());

    // Level 25, room 2 ends at level 20, items of 3 and 5 stars unplaced: 25 - 20 - 1 + 8 = 12.
    EXPECT_EQ(AmountOf(player, "MetaCurrency"), 12);
    // The repair also gives coins: the player started with none, so all 1000 come from it.
    EXPECT_EQ(AmountOf(player, "VirtualCurrency"), 1000);
    EXPECT_EQ(AmountOf(shown, "MetaCurrency"), 12);
    EXPECT_EQ(AmountOf(shown, "VirtualCurrency"), 1000);
    // Set only after a repair that went through; the tests of a failed and of a refused repair
    // find no flag.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(ConceptLoader::ValidateMetaCurrencyDataKey, 0), 1);
    EXPECT_TRUE(earned.empty()) << "the room is not finished";

    // The number 0 names no room to move to, so the loader loads the current room again.
    bus.Fire(events::IConceptEvents::ConceptFinished{0});
    Settle();
    EXPECT_EQ(AmountOf(player, "MetaCurrency"), 12) << "the repair acts once per device";
    EXPECT_EQ(log.count(platform::LogLevel::Info, "ConceptLoader | ValidateMetaCurrencyData already fixed."), 1u);
    EXPECT_EQ(started, 2);
}

TEST_F(ConceptLoaderTest, AFinishedRoomPaysItsOwedRewardOnceAndRetriesAfterARefusal) {
    // With the repair marked as done, the amounts below change only through the reward.
    platform::PlayerPrefs::SetInt(ConceptLoader::ValidateMetaCurrencyDataKey, 1);
    platform::LogCapture log;
    ReachRoom(2);
    model->FillQuestList(2, 0);
    // Both items get a variation, so the list is {2,1} and the room is finished while its reward
    // is still unclaimed. That is the state in which the loader owes a payment.
    model->CompleteQuest(1, 2);
    model->CompleteQuest(2, 1);
    Download(2);
    // The inventory holds no coins item: the reward's transaction is refused.
    player = LoaderInventory(10, 0, false);
    StartLoader();
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Concept Reward | Transaction failed."), 1u);
    // The flag stays down after a refusal, and that makes the next load try the payment again.
    EXPECT_FALSE(model->RewardClaimed());
    EXPECT_TRUE(earned.empty());
    EXPECT_EQ(started, 1) << "a refused reward does not stop the room";

    // The coins item now exists, with 5 in it, so the same reward can be booked.
    AddItems(*player->consumableData(), {{"VirtualCurrency", 5}});
    bus.Fire(events::IConceptEvents::ConceptFinished{0});
    Settle();
    // 5 held and 200 from the reward.
    EXPECT_EQ(AmountOf(player, "VirtualCurrency"), 205);
    // Started at 0 and shows 200, not 400: the refused attempt was not added to the shown amounts.
    EXPECT_EQ(AmountOf(shown, "VirtualCurrency"), 200);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].Source, "RoomComplete");
    EXPECT_EQ(earned[0].ConsumableData->ConsumableItems.size(), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Concept Reward | Transaction successful."), 1u);
    EXPECT_TRUE(model->RewardClaimed());

    // The room is still finished, but the reward is now marked as claimed, so a further load pays
    // nothing.
    bus.Fire(events::IConceptEvents::ConceptFinished{0});
    Settle();
    EXPECT_EQ(AmountOf(player, "VirtualCurrency"), 205) << "paid once";
    EXPECT_EQ(earned.size(), 1u);
}

TEST_F(ConceptLoaderTest, RoomOneStandsInForARoomNotOnTheDeviceWithoutFillRewardOrRepair) {
    platform::LogCapture log;
    // Nothing is downloaded, so of the six rooms only the shipped room 1 can be shown.
    ReachRoom(6);
    StartLoader();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "ConceptLoader | Concept6 not available on local."), 1u);
    EXPECT_EQ(RoomObjects(), std::vector<std::string>{"Concept_1"});
    // The loader reports the room it shows, while the model below keeps the room the player has
    // reached. Code that needs one of them must not take the other when room 1 stands in.
    EXPECT_EQ(loader->CurrentConceptIndex(), 1);
    EXPECT_EQ(model->CurrentConcept(), 6) << "the model keeps its room";
    EXPECT_TRUE(model->CurrentCompletedQuests().List.empty()) << "no fill from room 1's items";
    // Completeness is read from the model's list for room 6, which has no entries. This is why a
    // complete room alone must not lead to a reward here.
    EXPECT_TRUE(loader->ConceptIsComplete()) << "an empty list counts as complete";
    EXPECT_TRUE(earned.empty()) << "no reward while room 1 stands in";
    EXPECT_FALSE(loader->IsLastConcept()) << "six rooms against room 1";
    EXPECT_EQ(AmountOf(player, "MetaCurrency"), 10) << "no repair from room 1's prices";
    // The repair was skipped and not marked as done, so it is still owed for the time when the
    // real room is shown.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(ConceptLoader::ValidateMetaCurrencyDataKey));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
}

TEST_F(ConceptLoaderTest, AStarRepairThatCannotRunIsLoggedAndTheRoomStillStarts) {
    platform::LogCapture log;
    // Cleared before the loader starts, because the services take over the pointer as it is then.
    core = nullptr;  // no progress to reckon the stars from
    StartLoader();
    // The failure ends in the log. It does not stop the load, so the room and its start signal
    // below still come.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "ConceptLoader | ValidateMetaCurrencyData failed"), 1u);
    EXPECT_EQ(RoomObjects(), std::vector<std::string>{"Concept_1"});
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(ConceptLoader::ValidateMetaCurrencyDataKey)) << "tried again later";
    EXPECT_EQ(AmountOf(player, "MetaCurrency"), 10);
}

TEST_F(ConceptLoaderTest, AStarRepairTheInventoryRefusesStaysOwed) {
    platform::LogCapture log;
    // Level 1 is below room 1's end level 10, which pushes the sum below zero.
    core->SetCurrentLevel(1);
    // With no stars at all, the inventory cannot give up the two that the repair wants to take.
    player = LoaderInventory(0, 0);
    shown = LoaderInventory(0, 0);
    StartLoader();  // 1 - 10 - 1 + 8 = -2 stars: more than the player holds
    EXPECT_EQ(AmountOf(player, "MetaCurrency"), 0);
    EXPECT_EQ(AmountOf(player, "VirtualCurrency"), 0) << "no coins for a repair that did not happen";
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "ConceptLoader | ValidateMetaCurrencyData: the inventory refused"),
              1u);
    // A refusal leaves the flag unset, just like a failure.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(ConceptLoader::ValidateMetaCurrencyDataKey))
        << "tried at the next start";
    EXPECT_EQ(started, 1);
}

TEST_F(ConceptLoaderTest, ARoomThatCannotBeLoadedLeavesNoRoomAndNoStart) {
    platform::LogCapture log;
    // Works on a copy of the entries: the key is changed there and a new catalogue is built from
    // it.
    auto entries = rooms->Entries();
    entries[1].Concept.RuntimeKey = "Room_Broken";
    rooms = std::make_shared<ConceptReferenceHolder>(entries);
    // The loader made in SetUp still has the old catalogue, so it is replaced by one over the
    // changed entries.
    assets = std::make_shared<ConceptAssetLoader>(model, rooms, *system, shipped, tasks);
    ReachRoom(2);
    // The download ends normally, so the room counts as present and the fault shows only when it
    // is read.
    Download(2);
    StartLoader();
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Concept with index (2) not found!"), 1u);
    // Room 1 does not stand in here. It replaces a room that is not on the device, not one that is
    // there and cannot be read.
    EXPECT_TRUE(RoomObjects().empty());
    EXPECT_EQ(loader->GetConceptController(), nullptr);
    EXPECT_EQ(started, 0);
}

TEST_F(ConceptLoaderTest, TheRoomSwitchAdvancesSendsTheMilestonePrefetchesAndReloads) {
    platform::PlayerPrefs::SetInt(ConceptLoader::ValidateMetaCurrencyDataKey, 1);
    platform::LogCapture log;
    ReachRoom(3);
    // Room 3 is needed for the first load. Room 4 is already here for the prefetch check and for
    // the switch that follows.
    for (int room : {3, 4}) Download(room);
    StartLoader();
    ASSERT_EQ(RoomObjects(), std::vector<std::string>{"Concept_3"});

    // A switch without a number reloads room 3 and prefetches room 4, already here.
    bus.Fire(events::IConceptEvents::ConceptFinished{0});
    Settle();
    EXPECT_EQ(model->CurrentConcept(), 3);
    EXPECT_EQ(RoomObjects(), std::vector<std::string>{"Concept_3"});
    EXPECT_EQ(
        log.count(platform::LogLevel::Info, "ConceptLoader -> Download Concept : 4. Concept Locally available : True"),
        1u);
    // The milestone names the room before the current one: the model is in room 3, so room 2 is
    // reported as completed. The first load alone sends none, as the single entry shows.
    ASSERT_EQ(attribution->sent().size(), 1u);
    EXPECT_EQ(attribution->sent()[0].eventName, "VM_Room_2_Completed");

    // Room 3 finished and room 4 unlocked: the model moves on, room 5 is fetched.
    model->FillQuestList(2, 1);
    // Marked as claimed so that no reward is owed for room 3. It also lets the check below see
    // that moving on takes the flag down again.
    model->SetRewardClaimed(true);
    bus.Fire(events::IConceptEvents::ConceptFinished{4});
    Settle();
    // The signal carried 4, the room to move to, and the model followed it.
    EXPECT_EQ(model->CurrentConcept(), 4);
    EXPECT_FALSE(model->RewardClaimed());
    EXPECT_EQ(RoomObjects(), std::vector<std::string>{"Concept_4"});
    EXPECT_EQ(model->CurrentCompletedQuests().List, (std::vector<int>{0, 0}));
    ASSERT_EQ(attribution->sent().size(), 2u);
    EXPECT_EQ(attribution->sent()[1].eventName, "VM_Room_3_Completed");
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(attribution->sent()[1].parameters.has_value());
    EXPECT_EQ(*attribution->sent()[1].parameters,
              (RecordingAnalyticsEvent::EventListsData::TextList{{"DefaultValue", "1"}}));
    EXPECT_FALSE(attribution->sent()[1].longParameters.has_value());
    // The prefetch is not part of the load, so the loader can be settled before the request for
    // room 5 reaches the server. Hence the wait for the request itself.
    ASSERT_TRUE(realWaitUntil([&] { return server->countRequests("room_5_") > 0; }));
    // The first load, the reload of room 3 and the switch to room 4.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(assets->LoadedStack().size(), 1u) << "the rooms before were released";
}

// Moving on to the catalogue's last room fetches nothing ahead: there is no room after it, and
// no error is logged for one.
TEST_F(ConceptLoaderTest, TheSwitchToTheLastRoomFetchesNoRoomPastTheCatalogue) {
    platform::PlayerPrefs::SetInt(ConceptLoader::ValidateMetaCurrencyDataKey, 1);
    platform::LogCapture log;
    ReachRoom(kLoaderTestRooms - 1);
    // Both rooms are made ready, so the switch itself has nothing to fetch and any further request
    // would be a prefetch.
    for (int room : {kLoaderTestRooms - 1, kLoaderTestRooms}) Download(room);
    StartLoader();
    model->FillQuestList(2, 1);
    model->SetRewardClaimed(true);
    bus.Fire(events::IConceptEvents::ConceptFinished{kLoaderTestRooms});
    Settle();
    EXPECT_EQ(model->CurrentConcept(), kLoaderTestRooms);
    EXPECT_EQ(RoomObjects(), std::vector<std::string>{"Concept_" + std::to_string(kLoaderTestRooms)});
    // Room 7 would be the one after the last, and asking whether it is on the device would log
    // this error.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to determine if concept #" +
                                                       std::to_string(kLoaderTestRooms + 1) + " is locally available."),
              0u);
    // Counted from before the start, so it also covers the first load of room 5. That load logs no
    // prefetch of room 6 either: fetching ahead belongs to a switch.
    EXPECT_EQ(log.countAny("ConceptLoader -> Download Concept"), 0u);
}

TEST_F(ConceptLoaderTest, TwoSwitchesDuringOneLoadLeaveOneRoom) {
    platform::PlayerPrefs::SetInt(ConceptLoader::ValidateMetaCurrencyDataKey, 1);
    ReachRoom(2);
    Download(2);
    StartLoader();
    // Two signals without a frame between them, so the second arrives while the load begun by the
    // first is still running.
    bus.Fire(events::IConceptEvents::ConceptFinished{0});
    bus.Fire(events::IConceptEvents::ConceptFinished{0});
    EXPECT_TRUE(loader->IsLoading());
    Settle();
    EXPECT_EQ(RoomObjects(), std::vector<std::string>{"Concept_2"});
    // One start from the first load and one for each signal. The second signal is not dropped, yet
    // only one room is left in the scene.
    EXPECT_EQ(started, 3);
}

// Records where it was sent.
class LoaderSlideChanger final
    : public platform::Cloneable<LoaderSlideChanger,
                                 ombrix::utilities::common::ui::statemodifiers::ChangePositionBase> {
public:
    // The heights asked for, in call order. An empty list means that this changer was not used.
    std::vector<float> moves;

protected:
    // Notes the target and leaves the object where it is, so the test needs no animation and no
    // frames.
    void ChangePosition(platform::Vector3 position) override { moves.push_back(position.y); }
    // With a default height of 0 and an offset of -5, the new height is -5, the value the test
    // expects.
    platform::Vector3 GetNewPosition() override { return defaultPosition + offset; }
    void SubscribeToEvents() override {}
    void UnsubscribeFromEvents() override {}
};

TEST_F(ConceptLoaderTest, ASlideForADialogueMovesTheDialogueListOnlyWhileTheViewIsOpen) {
    platform::PlayerPrefs::SetInt(ConceptLoader::ValidateMetaCurrencyDataKey, 1);
    // Room 1 is the current room and is shipped, so the loader starts without a download.
    StartLoader();
    auto& ui = scene.createGameObject("MetaUI");
    auto& plain = ui.addComponent<LoaderSlideChanger>();
    auto& dialog = ui.addComponent<LoaderSlideChanger>();
    plain.offset = dialog.offset = {0, -5, 0};
    auto& slide = ui.addComponent<ombrix::decoration::ConceptSlideListedItems>();
    // One changer in each list, so the record of moves shows which list a slide went to.
    slide._changePositionsList = {&plain};
    slide._dialogChangePositionsList = {&dialog};
    slide.Construct(loader);

    // Asked for on behalf of a dialogue, but the view is not open yet, so the ordinary list moves.
    slide.ToNewPosition(true);
    EXPECT_EQ(plain.moves, std::vector<float>{-5});
    EXPECT_TRUE(dialog.moves.empty());
    ASSERT_NE(loader->GetConceptController(), nullptr);
    // Opens the view. From here on the same argument picks the dialogue list, for the way there
    // and for the way back.
    loader->GetConceptController()->SetOnInspect(true);
    slide.ToNewPosition(true);
    slide.ToDefaultPosition(true);
    EXPECT_EQ(dialog.moves, (std::vector<float>{-5, 0}));
    // The view is still open, but this slide is not for a dialogue, so it goes to the ordinary
    // list.
    slide.ToDefaultPosition(false);
    // Two entries, from the first slide and the last. The two dialogue slides in between did not
    // touch this list.
    EXPECT_EQ(plain.moves, (std::vector<float>{-5, 0}));
}

}  // namespace
}  // namespace velmora_test
