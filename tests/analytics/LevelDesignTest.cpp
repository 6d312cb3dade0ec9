// The level-design event of a won and a failed level as the analytics SDK records it, the
// device's win count and "LevelCount", and the per-level counts of a level's boards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/level/LevelDesignEventSender.h"
#include "analytics/level/LevelStatistics.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "platform/base/Clock.h"
#include "tests/analytics/RecordedAnalytics.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

namespace m3 = ombrix::gameplay::match3;
namespace gl = ombrix::gameplay::loop;
namespace signals = ombrix::signals;
using ombanalytics::DailyEventLevelDesignEvent;
using ombanalytics::Match3LevelDesignEventSender;

// A stage of 2 is neither zero nor absent, so the "Crown=2" pair in kCommonPairs can come only
// from this override.
class LevelDesignTestCrown final : public ombrix::gameplay::match3::NoCrown {
public:
    std::optional<int32_t> CachedCrownStage() const override { return 2; }
};

// The seven-level challenge while it allows its pair on every event.
class LevelDesignTestChallenge final : public gl::C7L1DSystemController {
public:
    // The three flags are ignored, so a won and a failed level get the same pair. A test can then
    // look for "Challenge7Level1D_Stage=4" at the end of both events.
    std::optional<LongParameter> GetC7L1DEventsLongParameters(bool, bool, bool) const override {
        return LongParameter{"Challenge7Level1D_Stage", 4};
    }
};

// Passes events on to the real adapter and notes the device's win count as each one goes.
class LevelDesignTestWinCountReader final : public ombrix::systems::analytics::analyticsevent::IAnalyticsEvent {
public:
    // The adapter to wrap has to be handed in before the fixture's analytics pointer is replaced
    // by this reader; the other way round, the reader would forward to itself.
    explicit LevelDesignTestWinCountReader(std::shared_ptr<IAnalyticsEvent> next) : next_(std::move(next)) {}
    std::shared_ptr<const ombrix::systems::analytics::analyticsevent::EventTokenCollection> TokenCollection()
        const override {
        return nullptr;
    }
    void SendEvent(const ombrix::systems::analytics::analyticsevent::EventData& eventData) override {
        // The count is read before the event is forwarded, so the noted value tells whether the
        // sender had already stored the win when it sent the event.
        countsAtSend.push_back(platform::PlayerPrefs::GetInt("Quillet_Int"));
        next_->SendEvent(eventData);
    }
    std::vector<int> countsAtSend;

private:
    std::shared_ptr<IAnalyticsEvent> next_;
};

// A bomb of another kind: a subclass, which the counts leave out.
class LevelDesignTestBigBomb final : public m3::Bomb {};

// The sender is not built here but by MakeSender in each test, because some tests first change
// what it reads or is given: the analytics adapter, the fail count or the play-on count.
struct LevelDesign : RecordedAnalytics {
    LevelDesign() {
        bus->DeclareSignal<signals::ISendLevelDesignEvents::SendLevelDesignWinEvents>();
        bus->DeclareSignal<signals::ISendLevelDesignEvents::SendLevelDesignLoseEvents>();
        // The level-end carrier starts out without a record, so one is put in before its fields
        // can be set. The values 20 and 7 come back as "TotalMoves=20" and "RemainingMoves=7".
        levelEnd->Data = std::make_shared<gl::LevelEndData>();
        levelEnd->Data->totalMoveCount = 20;
        levelEnd->Data->remainingMove = 7;
        (*created->Data)[typeid(m3::Bomb)].breakCount = 3;
        (*created->Data)[typeid(m3::Rocket)].breakCount = 1;
        // The play time runs from the load of the scene named to the counter, "Game", so the load
        // is raised before the clock moves. After 59.9 seconds the event says "LevelPlayTime=59":
        // the fraction is cut off, not rounded up to 60.
        sceneLoaded("Game");
        clock.advanceSeconds(59.9);
    }
    // The sender takes the fixture's members as they are at this call, so a test that swaps the
    // analytics adapter must do so first. The caller has to keep the returned sender alive for as
    // long as it fires signals.
    std::unique_ptr<Match3LevelDesignEventSender> MakeSender(std::shared_ptr<gl::C7L1DSystemController> challenge) {
        return std::make_unique<Match3LevelDesignEventSender>(
            core, timeSpent, levelEnd, analytics, std::make_shared<LevelDesignTestCrown>(), attribution, bus,
            std::make_shared<DailyEventLevelDesignEvent>(created, destroyed), std::move(challenge), playOn);
    }
    // For tests that expect exactly one event so far. With none logged, it records a failure and
    // returns an empty list, so the caller's comparison fails as well instead of reading the back
    // of an empty vector.
    std::vector<std::string> LevelDesignPairs() const {
        const auto lines = Logged();
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::vector<std::string>{} : Pairs(lines.back());
    }

    // The clock and the two scene events stand above the time counter because members are
    // initialised in declaration order and the counter's initialiser takes all three.
    platform::FakeClock clock{0};
    ombrix::utilities::common::GamePlaySessionTimeSpentCounter::SceneEvent sceneLoaded, sceneUnloaded;
    std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> timeSpent =
        std::make_shared<ombrix::utilities::common::GamePlaySessionTimeSpentCounter>(nullptr, "Game", sceneLoaded,
                                                                                     sceneUnloaded, &clock);
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<Match3LevelDesignEventSender::LevelEndCarrier> levelEnd =
        std::make_shared<Match3LevelDesignEventSender::LevelEndCarrier>();
    // The carrier gets an empty map at once, since the constructor body writes the break counts of
    // the bomb and the rocket straight through its Data pointer. The propeller gets no entry,
    // which is why its pair reads 0.
    std::shared_ptr<ombanalytics::PowerUpCreateCarrier> created = [] {
        auto carrier = std::make_shared<ombanalytics::PowerUpCreateCarrier>();
        carrier->Data = std::make_shared<ombanalytics::PowerUpCreateMap>();
        return carrier;
    }();
    // No record is ever put into this carrier by the fixture, so "RedChipCollected=0" also shows
    // that the count is 0 when nothing has been gathered.
    std::shared_ptr<ombanalytics::SlotContentDestroyCarrier> destroyed =
        std::make_shared<ombanalytics::SlotContentDestroyCarrier>();
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnExtraMoveController> playOn =
        std::make_shared<ombrix::gameplay::integration::Match3PlayOnExtraMoveController>();
};

// The thirteen pairs a won and a failed level share, in the order they are sent; whole vectors are
// compared, so a pair that moves fails the tests. The first entry is a placeholder that
// WithOutcome overwrites.
const std::vector<std::string> kCommonPairs = {
    "LevelSuccess=?",   "level_name=0",    "level=12",          "LevelPlayTime=59", "TotalMoves=20",
    "RemainingMoves=7", "SubLevel=2",      "RevisionNumber=5",  "Crown=2",          "RedChipCollected=0",
    "BombCreated=3",    "RocketCreated=1", "PropellerCreated=0"};

// Works on a copy of the common pairs, puts the outcome in entry 0 and adds the pairs that belong
// to that outcome after the thirteen. A win with two of its own has 15, a failure with one has 14.
std::vector<std::string> WithOutcome(const char* outcome, std::vector<std::string> tail) {
    auto pairs = kCommonPairs;
    pairs[0] = std::string("LevelSuccess=") + outcome;
    pairs.insert(pairs.end(), tail.begin(), tail.end());
    return pairs;
}

TEST_F(LevelDesign, AFirstTryWinSendsItsFourteenPairsCountsTheWinAndSendsLevelCount) {
    platform::PlayerPrefs::SetInt("Quillet_Int", 4);
    // The reader wraps the recording adapter and then takes its place before MakeSender runs. The
    // event therefore passes through the reader and still ends up in the record.
    const auto reader = std::make_shared<LevelDesignTestWinCountReader>(analytics);
    analytics = reader;
    const auto sender = MakeSender(std::make_shared<gl::ClosedC7L1DSystemController>());
    bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignWinEvents{});
    // The braces make a vector with the single element 5, not five elements. The comparison thus
    // checks two things: one event passed, and the stored 4 had become 5 by then.
    EXPECT_EQ(reader->countsAtSend, std::vector<int>{5}) << "the win is counted before the event goes";

    // The list names the level context itself, so the adapter adds none of its defaults.
    EXPECT_EQ(LevelDesignPairs(), WithOutcome("Win", {"FirstTryWin=1", "WinPlayonCount=0"}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Quillet_Int"), 5);
    // "LevelCount" goes through the attribution adapter, which has a record separate from the one
    // LevelDesignPairs reads. That is why the design event can be expected to be alone in its own
    // log.
    const auto attributed = Attributed();
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0].at("name"), "LevelCount");
    EXPECT_EQ(Pairs(attributed[0]), std::vector<std::string>{"DefaultValue=1"});
}

TEST_F(LevelDesign, AWinAfterLossesReportsThemAndAFailureSendsOnlyItsEvent) {
    // Two losses and one play-on are set up before any signal. The losses show as "FailCount=2" on
    // a failure and as "FirstTryWin=0" on a win; the play-on shows as "WinPlayonCount=1" on the
    // win.
    core->SetLevelFailCount(2);
    playOn->TryIncreaseGameFailCountForLevel();
    const auto sender = MakeSender(std::make_shared<gl::ClosedC7L1DSystemController>());
    bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignLoseEvents{});
    EXPECT_EQ(LevelDesignPairs(), WithOutcome("Fail", {"FailCount=2"}));
    EXPECT_TRUE(Attributed().empty());
    // A failed level leaves the device's win count alone and sends nothing to the attribution
    // adapter.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Quillet_Int"), 0);

    bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignWinEvents{});
    ASSERT_EQ(Logged().size(), 2u);
    // The second line is read by index because LevelDesignPairs accepts a log of one line only.
    // "FirstTryWin=0" after the failure event shows that sending that event did not clear the
    // losses.
    EXPECT_EQ(Pairs(Logged()[1]), WithOutcome("Win", {"FirstTryWin=0", "WinPlayonCount=1"}));
}

TEST_F(LevelDesign, AnOpenChallengeAppendsItsPairLastOnBothOutcomes) {
    const auto sender = MakeSender(std::make_shared<LevelDesignTestChallenge>());
    bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignWinEvents{});
    bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignLoseEvents{});
    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 2u);
    // The thirteen common pairs, the win's two and the challenge's one make 16. The failure below
    // has one pair of its own instead of two, so it comes to 15.
    EXPECT_EQ(Pairs(lines[0]).size(), 16u) << "the text pair, fourteen integers and the challenge's";
    EXPECT_EQ(Pairs(lines[0]).back(), "Challenge7Level1D_Stage=4");
    EXPECT_EQ(Pairs(lines[1]).size(), 15u);
    EXPECT_EQ(Pairs(lines[1]).back(), "Challenge7Level1D_Stage=4");
}

TEST_F(LevelDesign, ADisposedSenderHearsNoMoreLevels) {
    const auto sender = MakeSender(nullptr);
    // Disposing has to end both effects of a win. The checks below cover the event and the stored
    // count, since a sender that still counted without sending would pass the first of them.
    sender->Dispose();
    bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignWinEvents{});
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Quillet_Int"), 0);
}

// A bus with the board signals the holder hears.
std::shared_ptr<platform::SignalBus> BoardSignalsBus() {
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<signals::OmbSignalOnFieldChanged>();
    bus->DeclareSignal<signals::OmbSignalOnFieldWin>();
    bus->DeclareSignal<signals::IPowerUpSpawnerEvents::OnPowerUpSpawn>();
    return bus;
}

// The holder beside a played board: each shown board's hub counts into the shared carriers.
struct LevelStatistics : PlayBoard {
    // The holder is a member and exists before this body runs, so the field is registered after
    // the holder was built. That works because the holder looks for the field when a board is
    // shown, and so ShowBoard has to come first in a test.
    LevelStatistics() {
        Build("r g b\ng b r\nb r g");
        space->context()->SetArgument<m3::Field>(field);
    }
    // The index decides what happens to the counts: 0 is the first board of a level and starts
    // them again, while board 1 adds to what is there.
    void ShowBoard(int32_t index) { bus->Fire(signals::OmbSignalOnFieldChanged{index}); }
    // Raises the event on whichever hub the field holds at the moment, so after a test replaces
    // field->events the same call reaches the new hub. The slot only completes the arguments.
    void Emit(m3::Chip& piece) { field->events->onEmitBomb(piece, *SlotAt(0, 0)); }
    // Recolours the chip at the corner and reports it destroyed without taking it off the board,
    // so the helper can be called repeatedly. The failed assertion of a missing chip leaves this
    // helper only, not the test that called it.
    void Destroy(int32_t colourId) {
        const auto chip = ContentAt<m3::SimpleChip>(0, 0);
        ASSERT_TRUE(chip);
        chip->SetColorInfo(m3::ItemColorInfo::ByID(colourId));
        field->events->onSlotContentDestroyed(*chip);
    }

    std::shared_ptr<platform::SignalBus> bus = BoardSignalsBus();
    // The carriers start out empty here, unlike in the level-design fixture. The holder writes to
    // them and the counts object reads the same ones, which is the sole link between the two.
    std::shared_ptr<ombanalytics::PowerUpCreateCarrier> created =
        std::make_shared<ombanalytics::PowerUpCreateCarrier>();
    std::shared_ptr<ombanalytics::SlotContentDestroyCarrier> destroyed =
        std::make_shared<ombanalytics::SlotContentDestroyCarrier>();
    std::shared_ptr<ombanalytics::DiscoHitCarrier> discoHits = std::make_shared<ombanalytics::DiscoHitCarrier>();
    ombanalytics::NormalLevelDataHolder holder{created, destroyed, discoHits, bus};
    DailyEventLevelDesignEvent counts{created, destroyed};
    m3::Bomb bomb;
    m3::Rocket rocket;
    m3::Propeller propeller;
    LevelDesignTestBigBomb bigBomb;
};

// Bombs: one on each board makes 2, while the subclass, the bomb after the win and the bomb on the
// old hub add nothing. Red chips: colour 0 once on each board makes 2, and colour 3 is not
// counted.
TEST_F(LevelStatistics, TheBoardsOfALevelAddUpAndAWonBoardIsLetGo) {
    ShowBoard(0);
    EXPECT_EQ(counts.RedChipCollected(), 0) << "no chip of colour 0 destroyed yet";
    Emit(bomb);
    Emit(bigBomb);
    Emit(rocket);
    Destroy(0);
    Destroy(3);
    // The pointer keeps the first hub alive after the field is given another, so that the test can
    // still raise an event on it.
    const auto firstHub = field->events;
    // A win makes the holder stop listening to the hub, so the bomb emitted right after it is not
    // counted even though the field still has the same hub.
    bus->Fire(signals::OmbSignalOnFieldWin{});
    Emit(bomb);

    // The level's second board brings a hub of its own.
    field->events = std::make_shared<m3::LevelEvents>();
    ShowBoard(1);
    firstHub->onEmitBomb(bomb, *SlotAt(0, 0));
    Emit(bomb);
    Emit(propeller);
    Destroy(0);
    field->events->OnDiscoHit(3);

    EXPECT_EQ(counts.BombCreated(), 2) << "one a board; the subclass and the let-go hub not counted";
    EXPECT_EQ(counts.RocketCreated(), 1);
    EXPECT_EQ(counts.PropellerCreated(), 1);
    EXPECT_EQ(counts.RedChipCollected(), 2);
    // The hit was raised with the number 3 and no colour, so it is found under the "no colour"
    // key. The test never fills this carrier itself; the record in it comes from the holder.
    EXPECT_EQ(discoHits->Data->BreakDataDictionary.at(m3::ItemColorInfo::None()), 3);
}

TEST_F(LevelStatistics, ANewLevelsFirstBoardStartsTheCountsAgain) {
    ShowBoard(0);
    Emit(bomb);
    Destroy(0);
    bus->Fire(signals::OmbSignalOnFieldWin{});
    // The field still has the hub that was let go at the win. Showing board 0 clears the bomb and
    // the red chip counted so far and listens to that hub again, as the rocket below proves.
    ShowBoard(0);
    EXPECT_EQ(counts.BombCreated(), 0);
    EXPECT_EQ(counts.RedChipCollected(), 0);
    Emit(rocket);
    EXPECT_EQ(counts.RocketCreated(), 1);
}

// Uses no fixture, because the board fixture would register a field and this case needs there to
// be none when the signal arrives.
TEST(LevelStatisticsWithoutABoard, ABoardChangeIsLoggedAndListensToNoHub) {
    const auto bus = BoardSignalsBus();
    ombanalytics::NormalLevelDataHolder holder{std::make_shared<ombanalytics::PowerUpCreateCarrier>(),
                                               std::make_shared<ombanalytics::SlotContentDestroyCarrier>(),
                                               std::make_shared<ombanalytics::DiscoHitCarrier>(), bus};
    platform::LogCapture log;
    bus->Fire(signals::OmbSignalOnFieldChanged{0});
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Field is null. Level events can not reachable."), 1u);
    EXPECT_FALSE(holder.Events);
}

}  // namespace
}  // namespace velmora_test
