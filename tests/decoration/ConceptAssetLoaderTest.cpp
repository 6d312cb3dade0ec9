// The room catalogue, the room asset and the room loader over a real content server: one download
// per room however many ask, room numbers clamped, the status report, availability with a bad room
// number, the pending-download wait with and without auto-release, and loads held, retried once
// and released.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/progress/ConceptDataModel.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/task/FrameTasks.h"
#include "tests/decoration/RoomTestSupport.h"
#include "tests/support/ContentServerFixture.h"

namespace velmora_test {
namespace {

using ombrix::decoration::AddressableConcept;
using ombrix::decoration::Concept;
using ombrix::decoration::ConceptAssetLoader;
using ombrix::decoration::ConceptDataModel;
using ombrix::decoration::ConceptReferenceHolder;

// The constructor prepares the content (server rooms, shipped file, current room) and SetUp then
// builds the loader over it, so a test body starts with a catalogue already updated and nothing
// downloaded.
class RoomLoaderTest : public ::testing::Test, public ContentServerFixture {
protected:
    RoomLoaderTest() : ContentServerFixture(0) {
        // The server holds three rooms, which is why the clamping test expects number 9 to end at
        // room 3 and the availability test takes 4 as its bad number.
        for (int room = 1; room <= 3; ++room)
            server->setAsset("Room_" + std::to_string(room), TestRoomBody(room, 2, 3));
        // Room 2 becomes the current room, so the question about the next room in the availability
        // test is a question about room 3.
        model->SetCurrentConcept(2);
        // Room 1 ships with the game as well.
        std::ofstream(shippedFolder() / "Room_1.json") << TestRoomBody(1, 2, 3);
        makeSystem();
    }
    // A fatal gtest assertion needs a function that returns void, so the catalogue update cannot
    // be asserted in the constructor. When it fails here, gtest skips the test body, and the
    // loader that was never made is not touched.
    void SetUp() override {
        ASSERT_TRUE(updateCatalog());
        loaderOwner = std::make_unique<ConceptAssetLoader>(model, rooms, *system, shipped, tasks);
    }
    // Advances the loop by one frame of 16 ms. Tests call it where a result is due on a later
    // frame, and realWaitUntil where they wait for the server.
    void step() { loop.step(0.016f); }

    std::shared_ptr<ConceptDataModel> model = std::make_shared<ConceptDataModel>(1);
    std::shared_ptr<ConceptReferenceHolder> rooms = TestRoomCatalogue(3, 20);
    // The loop comes from the fixture base, which is constructed before this member, so the
    // reference is valid here.
    platform::FrameTasks tasks{loop};
    // Made late, because it takes the system by reference and that exists only after makeSystem.
    // Being declared after the tasks, it is destroyed before them, so the loader does not outlive
    // the tasks it was given.
    std::unique_ptr<ConceptAssetLoader> loaderOwner;
    // Valid only once SetUp has made the loader; before that it would dereference an empty
    // pointer.
    ConceptAssetLoader& loader() { return *loaderOwner; }
};

TEST_F(RoomLoaderTest, OneDownloadPerRoomWhileItRunsClampedRoomNumbersAndTheStatusReport) {
    platform::LogCapture log;
    // The held reply keeps room 2's download open, so the second call surely meets a download
    // still running. With a normal reply the first could have ended already, and a new handle
    // would be correct.
    server->setReply("*", velmora::tools::ReplyMode::Hold, 10);
    const auto first = loader().DownloadAddressable(2, true);
    const auto second = loader().DownloadAddressable(2, true);
    EXPECT_EQ(first, second);
    // The line is logged for each ask, not for each download: two here, against the single server
    // request counted below.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "ConceptAssetLoader | 2. concept downloading."), 2u);
    // The reply mode goes back to normal before the held request is let go, so the later requests
    // for rooms 1 and 3 are not held in turn.
    server->setReply("*", velmora::tools::ReplyMode::Normal);
    server->release();
    ASSERT_TRUE(realWaitUntil([&] { return first->isDone(); }));
    EXPECT_FALSE(first->isValid()) << "auto-released once ended";
    // Both callers shared the handle, so the server saw room 2 asked for once.
    EXPECT_EQ(server->countRequests("room_2_"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "ConceptAssetLoader -> Report Status | DownloadConceptHandle Status : Succeeded"),
              1u);

    // Room 0 is room 1, a number past the rooms is the last room; without auto-release the
    // handle stays valid for its starter.
    const auto low = loader().DownloadAddressable(0, false);
    // Of three rooms, number 9 becomes 3, just as 0 became 1 on the line before. The log lines and
    // request counts below carry the clamped numbers.
    const auto high = loader().DownloadAddressable(9, false);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "ConceptAssetLoader | 1. concept downloading."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "ConceptAssetLoader | 3. concept downloading."), 1u);
    ASSERT_TRUE(realWaitUntil([&] { return low->isDone() && high->isDone(); }));
    EXPECT_TRUE(low->isValid());
    EXPECT_EQ(server->countRequests("room_1_"), 1u);
    EXPECT_EQ(server->countRequests("room_3_"), 1u);
    // The capture has run since the start of the test: one report for room 2, one for room 1 and
    // one for room 3.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "DownloadConceptHandle Status : Succeeded"), 3u);

    // A finished download of a room is dropped when the room is asked for again.
    const auto again = loader().DownloadAddressable(1, false);
    // The second ask for room 1 released the finished handle although it was started without
    // auto-release. A starter that keeps such a handle must therefore check isValid after anyone
    // asks for that room again.
    EXPECT_FALSE(low->isValid());
    EXPECT_NE(again, low);
    EXPECT_TRUE(again->isDone()) << "its bundle is on the device";
}

TEST_F(RoomLoaderTest, AFailedDownloadIsReportedThroughItsStatus) {
    platform::LogCapture log;
    server->setReply("*", velmora::tools::ReplyMode::NotFound);
    // Without auto-release the handle outlives the end of the download, so its status can still be
    // read below.
    const auto handle = loader().DownloadAddressable(3, false);
    ASSERT_TRUE(realWaitUntil([&] { return handle->isDone(); }));
    EXPECT_EQ(handle->status(), platform::DownloadStatus::Failed);
    // A failure goes through the same Info report as a success; only the status word differs.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "DownloadConceptHandle Status : Failed"), 1u);
}

TEST_F(RoomLoaderTest, AvailabilityAndThePendingDownloadWait) {
    platform::LogCapture log;
    // Room 4 is past the three rooms. Unlike a download, this question does not clamp the number:
    // it answers false at once, with an error in the log.
    auto bad = loader().IsConceptLocallyAvailableAsync(4);
    ASSERT_TRUE(bad.isCompleted());
    EXPECT_FALSE(bad.result());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to determine if concept #4 is locally available."), 1u);
    auto before = loader().IsNextConceptLocallyAvailableAsync();  // room 3
    ASSERT_TRUE(realWaitUntil([&] { return before.isCompleted(); }));
    EXPECT_FALSE(before.result());

    // Auto-released: the wait ends within a frame of the end.
    const auto room3 = loader().DownloadAddressable(3, true);
    // Entries are counted from 0 and rooms from 1, so entry 2 is room 3.
    auto wait = loader().WaitPendingDownloadAsync(rooms->Entries()[2].Concept);
    ASSERT_TRUE(realWaitUntil([&] { return room3->isDone(); }));
    // The handle has ended, but the wait is answered by a frame of the loop, so it is still open
    // until the steps below.
    EXPECT_FALSE(wait.isCompleted());
    step();
    step();
    EXPECT_TRUE(wait.isCompleted());
    // The auto-released download has left the loader's pending ones as well.
    EXPECT_EQ(loader().PendingDownloads(), 0u);
    // The same question about room 3 was answered false before the download.
    auto after = loader().IsConceptLocallyAvailableAsync(3);
    ASSERT_TRUE(realWaitUntil([&] { return after.isCompleted(); }));
    EXPECT_TRUE(after.result());

    // Without auto-release the wait stays open until the starter releases the handle.
    const auto room1 = loader().DownloadAddressable(1, false);
    auto held = loader().WaitPendingDownloadAsync(rooms->Entries()[0].Concept);
    ASSERT_TRUE(realWaitUntil([&] { return room1->isDone(); }));
    // Five frames after the end of the download prove that the wait follows the release of the
    // handle, not its completion.
    for (int frame = 0; frame < 5; ++frame) step();
    EXPECT_FALSE(held.isCompleted());
    room1->release();
    step();
    step();
    EXPECT_TRUE(held.isCompleted());
}

TEST_F(RoomLoaderTest, LoadsAreHeldRetriedOnceWhenEmptyAndReleased) {
    platform::LogCapture log;
    // Entry 1 is room 2, which is on the server but is not shipped, so the first load has nothing
    // to read.
    const auto& room2 = rooms->Entries()[1];
    // Not on the device yet: no asset, and the handle is held.
    EXPECT_EQ(loader().Load(room2), nullptr);
    // A load that found nothing still takes a place on the stack, and that empty place is what the
    // next load of the room finds and retries.
    ASSERT_EQ(loader().LoadedStack().size(), 1u);
    const auto download = loader().DownloadAddressable(2, true);
    ASSERT_TRUE(realWaitUntil([&] { return download->isDone(); }));

    // Now that the bundle is here, the load does not return the empty held result but starts a
    // second one, which is pushed on top of the first.
    const auto loaded = loader().Load(room2);
    ASSERT_NE(loaded, nullptr) << "the empty held load was loaded afresh";
    EXPECT_EQ(loader().LoadedStack().size(), 2u) << "the retried room stands twice";
    EXPECT_EQ(loaded->Quests.size(), 2u);
    EXPECT_EQ(loaded->Quests[1].VariationsTexture.size(), 3u);
    ASSERT_NE((*loaded->Rewards)["VirtualCurrency"], nullptr);
    EXPECT_EQ((*loaded->Rewards)["VirtualCurrency"]->amount(), 200);
    // This third call adds no entry: the stack holds two before it, and three only after room 1 is
    // loaded below.
    EXPECT_EQ(loader().Load(room2), loaded) << "a held room is the same asset";
    // The first load returned null without an error, so a room that is not on the device yet does
    // not count as a fault.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "is null."), 0u);

    // Room 1 ships with the game: it loads before its bundle has come.
    auto async = loader().LoadAsync(rooms->Entries()[0]);
    EXPECT_FALSE(async.isCompleted()) << "an awaited load answers on a later frame";
    step();
    ASSERT_TRUE(async.isCompleted());
    EXPECT_NE(async.result(), nullptr);
    // Two entries for room 2, the empty one and the loaded one, and one for room 1.
    EXPECT_EQ(loader().LoadedStack().size(), 3u);

    // Takes off only the newest entry, here room 1, so both entries of room 2 remain.
    loader().UnloadLastAsset();
    EXPECT_EQ(loader().LoadedStack().size(), 2u);
    loader().UnloadAll();
    EXPECT_TRUE(loader().LoadedStack().empty());
    // On an empty stack the call does nothing, so a caller need not check first.
    loader().UnloadLastAsset();
    EXPECT_TRUE(loader().LoadedStack().empty());
    EXPECT_NE(loader().Load(room2), nullptr) << "released rooms load again";
}

TEST(RoomAssets, TheCatalogueAndARoomAssetRefuseWhatTheirReadersCannotUse) {
    platform::LogCapture log;
    // Room_4 stands third, where room 3 is due, so reading stops there and Room_5 is not taken
    // either. Room_2 has no name, motto or images and is still accepted.
    const auto holder = ConceptReferenceHolder::FromJson(platform::Json::parse(
        R"({"Concepts":[{"Concept":"Room_1","ConceptName":"N1","ConceptMotto":"M1","ConceptIndex":1,"EndLevel":20,
             "EmptyImage":"e1","FullImage":"f1","InProgressImage":"p1"},
            {"Concept":"Room_2","ConceptIndex":2,"EndLevel":40},
            {"Concept":"Room_4","ConceptIndex":4,"EndLevel":80},
            {"Concept":"Room_5","ConceptIndex":5,"EndLevel":90}]})"));
    ASSERT_EQ(holder->Entries().size(), 2u) << "a room out of place ends the list";
    EXPECT_EQ(holder->Entries()[0].FullImage, "f1");
    EXPECT_EQ(holder->Concepts()[1].RuntimeKey, "Room_2");
    EXPECT_EQ(holder->Concepts()[1].EndLevel, 40);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "room 3 has no asset key"), 1u);
    // A value of the wrong type gives an empty catalogue, not a null pointer, so the result can be
    // dereferenced.
    EXPECT_TRUE(ConceptReferenceHolder::FromJson(platform::Json::parse(R"({"Concepts":7})"))->Entries().empty());

    struct Case {
        const char* json;
        const char* why;
    };
    // Each text has a fault for which the room is refused, and the second value is a part of the
    // error it must give. An item list must match the quests in number and order: no items for one
    // quest fails, and so does an item for quest 2 where only quest 1 exists.
    const Case cases[] = {
        {R"([])", "not an object"},
        {R"({"Quests":[{"QuestIndex":1,"VariationsTexture":["a"]}]})", "no scene template"},
        {R"({"ConceptController":{},"Quests":[]})", "no list Quests"},
        {R"({"ConceptController":{},"Quests":[{"QuestIndex":2,"VariationsTexture":["a"]}]})", "out of order"},
        {R"({"ConceptController":{},"Quests":[{"QuestIndex":1,"RequiredStar":-1,"VariationsTexture":["a"]}]})",
         "negative price"},
        {R"({"ConceptController":{},"Quests":[{"QuestIndex":1,"VariationsTexture":[]}]})", "0 variations"},
        {R"({"ConceptController":{},"Quests":[{"QuestIndex":"one","VariationsTexture":["a"]}]})", "unreadable"},
        {R"({"ConceptController":{},"Rewards":{"ConsumableItems":7},"Quests":[{"QuestIndex":1,"VariationsTexture":["a"]}]})",
         "Rewards"},
        {R"({"ConceptController":{"Items":[]},"Quests":[{"QuestIndex":1,"VariationsTexture":["a"]}]})",
         "the scene places 0 items for 1"},
        {R"({"ConceptController":{"Items":[{"QuestIndex":2}]},"Quests":[{"QuestIndex":1,"VariationsTexture":["a"]}]})",
         "item 1 has no place"},
        {R"({"ConceptController":{"Items":[{"QuestIndex":1,"Position":{"x":1e9,"y":0}}]},"Quests":[{"QuestIndex":1,"VariationsTexture":["a"]}]})",
         "stands out of the scene"},
        {R"({"ConceptController":{"Items":"none"},"Quests":[{"QuestIndex":1,"VariationsTexture":["a"]}]})",
         "scene template is unreadable"},
    };
    for (const auto& c : cases) {
        // Adds the room's text to a failure message, since every case fails on the same two lines.
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(Concept::FromJson(platform::Json::parse(c.json), &error), nullptr);
        // Only a part of the error is compared, so its wording may grow around that part.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace velmora_test
