// The colour-clearing disco and its combinations, the rating of targets for seeking pieces, and
// the propeller's flight, on a real board: the disco's colour and timing, the combinations'
// single hits and spacing, the reservations of targets, and the flights' holds given back
// however a flight ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "match3/model/contents/Effect.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/IGenerator.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/chips/B_Match1.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/pieces/powerups/ContentRating.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/rules/ports/JellyPort.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

using m3::int2;
using Cell = std::pair<int, int>;

// Capital letters place power-ups, while small letters in the same drawings place ordinary chips:
// 'B' is a bomb and 'b' a blue chip, 'P' a propeller and 'p' a chip.
const AsciiTable powerUps{{'B', {Id("Bomb")}},
                          {'H', {Id("RocketH")}},
                          {'V', {Id("RocketV")}},
                          {'D', {Id("Disco")}},
                          {'P', {Id("Propeller")}}};

// Effects that exist as long as the test lets them, keeping what they were told.
class HeldEffects final : public m3::EffectCreator {
public:
    // The effect made here has no body and does not end by itself. A test plays the animation's
    // part through the recorded flight: it asks for the target, reports the landing and kills the
    // effect.
    std::shared_ptr<m3::Effect> Emit(m3::Field&, const std::string& name, platform::Vector2,
                                     Callbacks callbacks) override {
        names.push_back(name);
        auto effect = std::make_shared<m3::Effect>();
        // The callbacks are copied rather than moved because the loop below still reads them.
        effect->callbacks = callbacks;
        // A callback that is not a flight's fails the cast and is passed over, so flights grows
        // just for effects that carry a piece to a target, while names grows for each effect
        // emitted.
        for (const auto& callback : callbacks)
            if (auto fly = std::dynamic_pointer_cast<m3::FlyEffectLogicProvider::Callback>(callback))
                flights.push_back({effect, fly});
        return effect;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }

    // Holding the effect by shared pointer keeps a flight in the air for as long as this object
    // lives, whatever the piece that asked for it does with its own share.
    struct Flight {
        std::shared_ptr<m3::Effect> effect;
        std::shared_ptr<m3::FlyEffectLogicProvider::Callback> fly;
    };
    // One entry per emission in order, repeats included, so that four trails count as four.
    std::vector<std::string> names;
    std::vector<Flight> flights;
};

// A plain chip whose cell refuses seeking pieces.
class RefusingChip : public m3::SimpleChip {
public:
    // The refusal is given twice, as a capacity of zero and as the returned false, so it holds
    // whichever of the two a caller goes by.
    bool CanSlotBeTargeted(const m3::Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 0;
        return false;
    }
};

// A block of two layers that one hit takes one layer from.
class TwoLayerBlock : public m3::B_Match1, public m3::ILayered {
public:
    // The number of layers is fixed, and the setter below ignores what it is given, so loading the
    // block from the ordinary chip's record cannot change it.
    int32_t layersCount() const override { return 2; }
    void SetLayersCount(int32_t) override {}
    int32_t layer() const override { return layer_; }
    // The current layer is the one layered property that can change. It starts at 2, and a test
    // reads off it how many hits counted: 1 after one hit, 0 after two.
    void SetLayer(int32_t value) override { layer_ = value; }
    int32_t layerScoreReward() const override { return 0; }
    void SetLayerScoreReward(int32_t) override {}
    std::string layerDownEffect() const override { return {}; }
    void SetLayerDownEffect(std::string) override {}
    void OnChangeLayer(int32_t) override {}
    // Callers get the block's own list by reference, so what they add stays with the block and the
    // reference is good for as long as the block lives.
    std::vector<platform::Ref<m3::LayerTrigger>>& LayerTriggers() override { return triggers; }

private:
    int32_t layer_ = 2;
    std::vector<platform::Ref<m3::LayerTrigger>> triggers;
};

// A coloured blocker as the obstacles make one: a one-hit piece with a colour of its own.
class StandInBlocker : public m3::B_Match1, public m3::IColored {
public:
    // Both bases declare the colour accessors. These overrides lead both to the one colour kept by
    // B_Match1, so a colour set through either interface is read through the other. The qualified
    // call is needed: an unqualified one would call itself without end.
    m3::ItemColorInfo colorInfo() const override { return m3::B_Match1::colorInfo(); }
    void SetColorInfo(m3::ItemColorInfo value) override { m3::B_Match1::SetColorInfo(value); }
    std::string ClassName() const override { return "B_Blocker"; }
};

// The fixture observes a board in two ways. The hit event fills seen with each hit and its cells,
// and Watch looks between frames at what the contents say of themselves and fills reached. Hits
// arrive by SetOff, Swap or StartMix, PlayOut runs them to their end, and TearDownBoard empties
// both records so that one test can build several boards.
struct PowerUps2 : PlayBoard {
    // A chip whose cell refuses seeking pieces, filed into the empty cell at (x, y), and a frame
    // run after it; none when the chip cannot be made.
    std::shared_ptr<RefusingChip> FileRefusingChip(int x, int y) {
        // The piece type is registered before an item of it is asked for. The other tests that
        // bring a piece type of their own keep the same order.
        m3::SlotContent::Register<RefusingChip>(*instantiator);
        auto refusing = creator->CreateItem<RefusingChip>("Chip");
        if (!refusing) return nullptr;
        // The piece joins the field first and its cell second.
        field->AddContent(refusing);
        SlotAt(x, y)->AddContent(refusing, false);
        Frame();
        return refusing;
    }
    // An ASSERT in a helper leaves just that helper, so the calls here are wrapped to stop this
    // one too, and tests wrap BuildBoard for the same reason.
    void BuildBoard(const std::string& drawing) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing, powerUps));
        tracker = instantiator->tryResolve<m3::BombReactionTracker>();
        ASSERT_TRUE(tracker);
        // The handler runs inside the hit itself, so the time noted is the moment of the hit and
        // not the end of the frame.
        hits = field->events->onHit.Add([this](m3::HitContext& hit) {
            Cells cells;
            // A group may hold empty entries. They are skipped, so a noted hit can list fewer
            // cells than its group has entries.
            for (const auto& slot : hit.group)
                if (slot) cells.push_back({slot->coordinate.X(), slot->coordinate.Y()});
            seen.push_back({Now(), hit.mixHitType, hit.IsNodeBombAndBombMix, cells});
        });
    }
    // A board without a clock reads as time zero rather than failing.
    float Now() const { return field->slots->time() ? field->slots->time()->AbsoluteTime : 0.0f; }
    void SetOff(int x, int y) {
        // The context starts on the very cell it hits and gives the player as its reason, so the
        // piece goes off alone, without a swap or a combination.
        SlotAt(x, y)->Hit(std::make_shared<m3::HitContext>(field->fieldContext, SlotAt(x, y), m3::HitReason::Player));
    }
    // Notes the first moment a hit reached the content standing in each cell.
    void Watch() {
        // This is a look at the present state: a content that was hit and gone again between two
        // looks is not noted, and a noted time can be up to a frame later than the hit.
        for (const auto& [coordinate, slot] : field->slots->all) {
            const auto content = slot->GetCurrentContent();
            const Cell cell{coordinate.X(), coordinate.Y()};
            // Empty cells and contents not yet hit are passed over, and a cell already noted keeps
            // its first time even if another content in it is hit later.
            if (!content || !content->hitContext || reached.count(cell)) continue;
            reached[cell] = Now();
        }
    }
    void WatchFrames(int count) {
        // Looking once before the first frame catches hits that SetOff made at once. A count of 30
        // thus means 31 looks.
        Watch();
        for (int i = 0; i < count; ++i) {
            Frame();
            Watch();
        }
    }
    // Just ordinary chips count, so a power-up or a blocker of the same colour is left out. The
    // cells come in the board's own order of slots. The tests use 0 for red and 2 for blue.
    std::vector<Cell> CellsOfColour(int colour) const {
        std::vector<Cell> cells;
        for (const auto& [coordinate, slot] : field->slots->all)
            if (const auto chip = std::dynamic_pointer_cast<m3::SimpleChip>(slot->GetCurrentContent());
                chip && chip->colorInfo() == m3::ItemColorInfo::ByID(colour))
                cells.push_back({coordinate.X(), coordinate.Y()});
        return cells;
    }
    // Both registers must be empty: a piece may still be at work in one when the other has nothing
    // left. A board on which nothing has started yet is quiet as well, which is why PlayOut first
    // waits for it to stop being so.
    bool Quiet() const { return tracker->bombBases.empty() && m3::MatchingPool::Get(field->fieldContext)->IsEmpty(); }
    void Swap(int ax, int ay, int bx, int by) {
        // This just starts the routine. The swap and what follows from it need frames to run, so a
        // test calls PlayOut next.
        field->core().Run(gameplay->SwapByPlayerRoutine(SlotAt(ax, ay), SlotAt(bx, by)));
    }
    // A combination of the pieces in two cells, of the record and with the power-ups given,
    // as the swap makes one: the dragged piece first, the combination on the target.
    void StartMix(const std::string& record, std::vector<std::string> ids, int ax, int ay, int bx, int by) {
        const auto mix = creator->CreateItem<m3::DiscoBoosterMix>(record);
        ASSERT_TRUE(mix);
        // The list replaces whatever the record brought along, which lets a test name ids that the
        // record does not have.
        mix->_discoMixContentInfoIDs = std::move(ids);
        // The cell, the two chips and the position are all set before the combination joins the
        // field, so it is complete by the time the field knows of it.
        mix->slot = SlotAt(bx, by);
        mix->SetChips(std::dynamic_pointer_cast<m3::Chip>(ContentAt(ax, ay)),
                      std::dynamic_pointer_cast<m3::Chip>(ContentAt(bx, by)));
        mix->SetPosition(SlotAt(bx, by)->position());
        field->AddContent(mix);
    }
    // Lets the swap start, then plays until the board is quiet again.
    void PlayOut() {
        // Without this wait the loop below would stop before its first frame, since a board whose
        // swap has not begun yet is also quiet.
        ASSERT_TRUE(RunUntil([&] { return !Quiet(); }, 60)) << "the swap set something off";
        // The limit of 600 frames keeps a combination that does not end from hanging the test; the
        // expectation after the loop then reports it. Watching after each frame is what fills
        // reached for the checks that follow.
        for (int i = 0; i < 600 && !Quiet(); ++i) {
            Frame();
            Watch();
        }
        EXPECT_TRUE(Quiet());
    }
    void TearDownBoard() {
        // The recorder is cut off before the field is killed, so nothing the ending board does can
        // add to the records.
        hits.disconnect();
        field->Kill();
        field.reset();
        // The records are keyed by cell, and the next board uses the same cells. A time left over
        // here would pass for a hit on that board.
        reached.clear();
        seen.clear();
    }

    using Cells = std::vector<Cell>;
    // The cells keep the order of the group and any repeats, since one test checks that no cell is
    // named twice.
    struct Seen {
        float time;
        m3::MixHitType kind;
        bool discoBombMix;
        Cells cells;
    };
    std::shared_ptr<m3::BombReactionTracker> tracker;
    // The board time at which a hit content was first seen in each cell. A cell missing here was
    // not seen with a hit content.
    std::map<Cell, float> reached;
    std::vector<Seen> seen;
    platform::Connection hits;
};

// Order and repeats are dropped, so a check that cares about repeats has to compare sizes too.
std::set<Cell> AsSet(const std::vector<Cell>& cells) { return {cells.begin(), cells.end()}; }

// ---- The disco ----

TEST_F(PowerUps2, TheDiscoClearsTheMostFrequentColourTheFirstInCellOrderOnATieOrTheSwappedChipsColour) {
    // Red and green both count three; blue one.
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng D r\nr g _"));
    const auto disco = ContentAt<m3::Disco>(1, 1);
    ASSERT_TRUE(disco);
    // The expected colour is worked out rather than written down: the tie between red and green
    // goes to whichever comes first in the board's order of slots. Skipping colour 2 leaves out
    // the blue chip, which has no part in the tie.
    int first = -1;
    for (const auto& [coordinate, slot] : field->slots->all)
        if (const auto chip = std::dynamic_pointer_cast<m3::SimpleChip>(slot->GetCurrentContent());
            chip && chip->colorInfo().ID != 2) {
            first = chip->colorInfo().ID;
            break;
        }
    std::vector<Cell> targets;
    for (const auto& content : disco->GetNodeTargets())
        targets.push_back({content->currentSlot()->coordinate.X(), content->currentSlot()->coordinate.Y()});
    // The colour is read after the targets were asked for, and both must agree: the disco names
    // the colour whose cells it returned.
    EXPECT_EQ(disco->targetColor, m3::ItemColorInfo::ByID(first));
    EXPECT_EQ(AsSet(targets), AsSet(CellsOfColour(first)));
    // The second half needs a board of its own, so the first is taken down completely before it.
    TearDownBoard();

    // Swapped with the lone blue chip, the disco clears blue.
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng D r\nr g _"));
    const auto swapped = ContentAt<m3::Disco>(1, 1);
    // Red and green each outnumber blue three to one here, so blue can come just from the chip the
    // disco is prepared with.
    swapped->PrepareMixWith(std::dynamic_pointer_cast<m3::Chip>(ContentAt(2, 2)));
    EXPECT_EQ(swapped->targetColor, m3::ItemColorInfo::ByID(2));
    EXPECT_EQ(swapped->GetNodeTargets().size(), 1u);
}

TEST_F(PowerUps2, TheDiscoHitsAllItsTargetsTogetherATwentiethOfASecondPerTrailAndOneSecondAfterItsLastTrail) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y\ng D r p\nr g b r"));
    const auto disco = ContentAt<m3::Disco>(1, 1);
    auto effects = std::make_shared<HeldEffects>();
    // The disco's hit gets the recording effects and the counting audio in place of its own,
    // before it is set off, so the trails and both sounds can be counted below.
    disco->hit->Construct(effects, nullptr, audio);
    const auto reds = CellsOfColour(0);
    // Red stands at (0, 2), (2, 1), (0, 0) and (3, 0), against three greens. The moment worked out
    // below depends on there being four.
    ASSERT_EQ(reds.size(), 4u);
    ASSERT_NO_FATAL_FAILURE(Play());
    SetOff(1, 1);
    // The trails start with the first sound, a couple of frames after the piece is set off.
    float start = -1.0f;
    Watch();
    for (int i = 0; i < 150; ++i) {
        Frame();
        // The first frame that finds the sound played gives the start. The negative value marks it
        // as not yet found, so later frames do not move it.
        if (start < 0.0f && audio->Count("DiscoBallElectricity") == 1) start = Now();
        Watch();
    }
    // Four trails 0.05 s apart, then the record's full second.
    const float due = start + 0.05f * 4 + 1.0f;
    for (const auto& cell : reds) {
        ASSERT_TRUE(reached.count(cell));
        // With four trails the hit is due 0.2 + 1.0 = 1.2 seconds after the start. The start and
        // the hit are both read at the end of a frame, so each may be a frame late, hence two
        // frames of tolerance.
        EXPECT_NEAR(reached[cell], due, 2 * dt) << cell.first << "," << cell.second;
        // Exact equality of floats is meant: cells seen in the same look get the very same clock
        // reading, and a target hit a frame later would differ.
        EXPECT_EQ(reached[cell], reached[reds.front()]) << "all in one step";
    }
    EXPECT_EQ(effects->Count("DiscoTrail"), 4);
    EXPECT_EQ(audio->Count("DiscoBallElectricity"), 1);
    EXPECT_EQ(audio->Count("DiscoBallExplode"), 1);
    EXPECT_FALSE(reached.count({1, 2})) << "green is left alone";
    // Beyond hitting its targets, the disco must also leave both registers empty.
    EXPECT_TRUE(RunUntil([&] { return Quiet(); }));
}

TEST_F(PowerUps2, ADiscoWithNoTargetEmitsNoTrailYetSoundsWaitsAndHitsOnlyItsOwnCell) {
    // With nothing but empty cells around the disco there is no colour to choose, so its list of
    // targets is empty.
    ASSERT_NO_FATAL_FAILURE(BuildBoard("_ _ _\n_ D _\n_ _ _"));
    const auto disco = ContentAt<m3::Disco>(1, 1);
    auto effects = std::make_shared<HeldEffects>();
    disco->hit->Construct(effects, nullptr, audio);
    ASSERT_NO_FATAL_FAILURE(Play());
    const float start = Now();
    SetOff(1, 1);
    Frames(100);
    EXPECT_EQ(effects->Count("DiscoTrail"), 0);
    EXPECT_EQ(audio->Count("DiscoBallElectricity"), 1);
    EXPECT_EQ(audio->Count("DiscoBallExplode"), 1);
    std::vector<Seen> own;
    // A hit noted at the starting moment itself counts just when it is the disco's kind; later
    // hits count whatever their kind. This keeps the hit that sets the piece off from being taken
    // for its blast.
    for (const auto& hit : seen)
        if (hit.kind == m3::MixHitType::DiscoHit || hit.time > start) own.push_back(hit);
    // Without a hit to look at, the loop below would pass having checked nothing.
    ASSERT_FALSE(own.empty());
    for (const auto& hit : own) {
        EXPECT_EQ(AsSet(hit.cells), (std::set<Cell>{{1, 1}})) << "only the epicentre";
        // One second is the wait that remains when there are no trails to add to it; a frame is
        // allowed for the steps of the clock.
        EXPECT_GE(hit.time, start + 1.0f - dt) << "after the full wait";
    }
    EXPECT_TRUE(Quiet());
}

// ---- The disco's combinations ----

TEST_F(PowerUps2, ADiscoWithABombMakesBombsOfItsColourWhoseBlastsHitEachContentOnceAndTheSwappedBombNeverFires) {
    // Red, the most frequent colour, becomes bombs; the two-layer block stands in two of their
    // blasts, and the green chip only in the swapped bomb's own square.
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r r _ r b
        . y . p .
        . o D B g)"));
    m3::SlotContent::Register<TwoLayerBlock>(*instantiator);
    const auto block = creator->CreateItem<TwoLayerBlock>("Chip");
    ASSERT_TRUE(block);
    field->AddContent(block);
    // The block goes into the empty cell before play starts, so the cell is taken by the time the
    // board falls and settles.
    SlotAt(2, 2)->AddContent(block, false);
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto swappedBomb = ContentAt<m3::Bomb>(3, 0);
    ASSERT_TRUE(swappedBomb);
    // The capture starts before the combination does, so that its log line is caught.
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(StartMix("DiscoBombMix", {"Bomb"}, 2, 0, 3, 0));
    PlayOut();
    // The bombs made at (1, 2) and (3, 2) both reach the block between them at (2, 2). It goes
    // from 2 layers to 1; if each blast counted, it would be at 0.
    EXPECT_EQ(block->layer(), 1) << "two overlapping blasts of one combination take one layer";
    // Neither cell held a red chip, so a hit there shows a blast and not just a change of piece:
    // (1, 1) lies below the bombs on the left and (3, 1) below the one on the right.
    EXPECT_TRUE(reached.count({1, 1}) && reached.count({3, 1})) << "the made bombs went off";
    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "DiscoBoosterMix: the swapped Bomb is spent by the combination and does not go off"),
              1u);
    // The swapped bomb at (3, 0) would reach x 2 to 4 and y 0 to 1. The nearest made bomb, at (3,
    // 2), reaches down to y 1, so a hit on (4, 0) could come just from the swapped one.
    EXPECT_FALSE(reached.count({4, 0})) << "the swapped bomb's own square is never hit";
}

TEST_F(PowerUps2, ADiscoWithARocketSetsOffItsMadeRocketsATwentiethOfASecondApartAndFiresTheSwappedRocket) {
    // Red, the most frequent colour, stands in rows and columns of its own, so no made rocket
    // reaches another; the swapped rocket's row holds no red.
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r . . . .
        . . . . r
        . r . . .
        . . . . .
        g b D H y)"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    // Weak pointers let the rockets die as they would without the test, so watching them does not
    // change how long they live.
    std::vector<std::weak_ptr<m3::SlotContent>> made;
    auto creating = field->events->onCreateBombWithDiscoMerge.Add([&](m3::Chip& chip, m3::Slot&) {
        made.push_back(std::static_pointer_cast<m3::SlotContent>(chip.shared_from_this()));
    });
    ASSERT_NO_FATAL_FAILURE(StartMix("DiscoRocketMix", {"RocketH", "RocketV"}, 2, 0, 3, 0));
    // The address serves as a key and is not followed, so an entry may outlast its rocket.
    std::map<const void*, float> setOff;
    ASSERT_TRUE(RunUntil([&] { return !Quiet(); }, 60));
    // The loop is written out instead of calling PlayOut because each frame also has to look at
    // the made rockets, noting the first frame in which one carries a hit.
    for (int i = 0; i < 600 && !Quiet(); ++i) {
        Frame();
        for (const auto& weak : made)
            if (const auto rocket = weak.lock(); rocket && rocket->hitContext && !setOff.count(rocket.get()))
                setOff[rocket.get()] = Now();
        Watch();
    }
    EXPECT_TRUE(Quiet());
    ASSERT_EQ(made.size(), 3u) << "each red chip became a rocket";
    std::vector<float> times;
    for (const auto& [rocket, time] : setOff) times.push_back(time);
    ASSERT_EQ(times.size(), 3u);
    // The map is ordered by address, which says nothing of time, so the times are sorted before
    // the gaps are measured.
    std::sort(times.begin(), times.end());
    // Three rockets give two gaps of 0.05 seconds. Times are read once per frame, so a gap may be
    // off by one frame, and the small rest covers rounding.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.05f, dt + 1e-4f);
    // Both ends of the bottom row must be in one hit. Upright rockets in the outer columns could
    // reach (0, 0) and (4, 0) too, but in separate hits.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const Seen& hit) {
        const auto cells = AsSet(hit.cells);
        return cells.count({0, 0}) && cells.count({4, 0});
    })) << "the swapped rocket fires its row";
}

TEST_F(PowerUps2, APowerUpIdOfTheCombinationWithoutAStoredPowerUpIsSkippedWithOneLogLine) {
    struct Case {
        std::vector<std::string> ids;
        int made;
    };
    // Three red chips: each becomes the one stored power-up of the list, whatever else it names;
    // a list of nothing stored makes nothing.
    for (const auto& [ids, wanted] :
         {Case{{"Nothing", "RocketH", "Chip", "Missing"}, 3}, Case{{"Nothing", "Chip"}, 0}}) {
        SCOPED_TRACE(ids.size());
        ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
            r . . . .
            . . . . r
            . r . . .
            g b D H y)"));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        platform::LogCapture log;
        int made = 0;
        int rockets = 0;
        // The handler counts each piece made, and separately those that are RocketH, so a wrong
        // piece shows as a difference between the two counts.
        auto creating = field->events->onCreateBombWithDiscoMerge.Add([&](m3::Chip& chip, m3::Slot&) {
            ++made;
            if (const auto* rocket = dynamic_cast<m3::Rocket*>(&chip); rocket && rocket->ID() == "RocketH") ++rockets;
        });
        ASSERT_NO_FATAL_FAILURE(StartMix("DiscoRocketMix", ids, 2, 0, 3, 0));
        PlayOut();
        // "Chip" is the id of a stored record, used elsewhere here to create pieces, yet it is
        // refused like an unknown id because it is no power-up. One line per id is expected, not
        // one per red chip, although three chips are to be changed.
        for (const auto& id : ids) {
            if (id == "RocketH") continue;
            EXPECT_EQ(log.count(platform::LogLevel::Error,
                                "EXCEPTION! DiscoBoosterMix: no stored power-up for id '" + id + "'"),
                      1u)
                << id;
        }
        // The first list must still give three pieces although three of its four ids are unusable:
        // a bad id is skipped and does not cost a chip its change.
        EXPECT_EQ(made, wanted);
        EXPECT_EQ(rockets, wanted) << "every piece made is the stored one";
        // The marks have to go even when the list makes nothing. As another test here shows, a
        // marked cell is left out of a disco's targets.
        for (const auto& [coordinate, slot] : field->slots->all)
            EXPECT_FALSE(slot->IsMarkedForPowerUpOrItemSpawn()) << "no cell stays kept for a placement";
        // The handler refers to this round's counters, so it is disconnected while they still
        // exist and before the board is taken down.
        creating.disconnect();
        TearDownBoard();
    }
}

// The shipped table: which pairs of power-ups mix, through which kind of combination, and what a
// disco's combination makes of each pair.
TEST_F(PowerUps2, TheShippedTableMixesEachPairOfPowerUpsThroughItsOwnRecord) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g\ng r"));
    struct Row {
        const char* first;
        const char* second;
        const char* kind;
        // Compared just where the record turns out to be a disco's, so the empty lists of the
        // other rows check nothing.
        std::vector<std::string> made;  // a disco's list
    };
    // The rows pair different power-ups. Combinations of two alike are played out by other tests.
    const Row rows[] = {
        {"RocketH", "Bomb", "LineExplosionMix", {}},
        {"Bomb", "RocketV", "LineExplosionMix", {}},
        {"Propeller", "Bomb", "PaperPlaneBoosterMix", {}},
        {"RocketH", "Propeller", "PaperPlaneBoosterMix", {}},
        {"Propeller", "RocketV", "PaperPlaneBoosterMix", {}},
        {"Disco", "Bomb", "DiscoBoosterMix", {"Bomb"}},
        {"RocketH", "Disco", "DiscoBoosterMix", {"RocketH", "RocketV"}},
        {"Disco", "RocketV", "DiscoBoosterMix", {"RocketH", "RocketV"}},
        {"Propeller", "Disco", "DiscoBoosterMix", {"Propeller"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " + " + row.second);
        const auto found = std::find_if(gameplay->mixes.begin(), gameplay->mixes.end(),
                                        [&](const auto& recipe) { return recipe.Equals(row.first, row.second); });
        // The search result has to be checked before it is followed, since a pair without a recipe
        // would leave it at the end of the list.
        ASSERT_NE(found, gameplay->mixes.end());
        std::shared_ptr<m3::dataholders::LevelContentData> record;
        ASSERT_TRUE(container->TryGetData(found->Mix, record));
        EXPECT_EQ(record->ReferenceType(), row.kind);
        if (const auto lined = std::dynamic_pointer_cast<m3::dataholders::LineExplosionMixData>(record)) {
            // The comparison is with the whole set of flags, so a missing side fails.
            EXPECT_EQ(lined->Hit->Side, m3::Side::Left | m3::Side::Right | m3::Side::Top | m3::Side::Bottom);
            // An offset of one adds a line on either side of the middle one: 1 + 2 x 1 = 3 lines
            // each way.
            EXPECT_EQ(lined->Hit->WaveOffset, 1) << "three rows and three columns";
        }
        if (const auto disco = std::dynamic_pointer_cast<m3::dataholders::DiscoBoosterMixData>(record)) {
            // The order of the ids counts as well, since the two lists are compared entry by
            // entry.
            EXPECT_EQ(disco->DiscoMixContentInfoIDs, row.made);
        }
    }
}

TEST_F(PowerUps2, TwoSwappedDiscosHitEveryCellThatIsNotHiddenOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r g b y p
        g b . p o
        b y D D r
        y p o r g
        p o r g b)"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    // The swap goes through the gameplay's own routine, so this also covers finding the
    // combination for two discos, which StartMix would pass by.
    Swap(2, 2, 3, 2);
    PlayOut();
    const Seen* whole = nullptr;
    // Setting off the pieces can cause smaller hits too, so the widest one is taken as the
    // combination's. The pointer into seen stays good because no frame runs after this and so
    // nothing is added.
    for (const auto& hit : seen)
        if (!whole || hit.cells.size() > whole->cells.size()) whole = &hit;
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->cells.size(), AsSet(whole->cells).size()) << "each cell once";
    // Together the two checks say that the hit has no repeats and is as large as the visible
    // board.
    EXPECT_EQ(whole->cells.size(), field->slots->GetAllVisible().size());
}

TEST_F(PowerUps2, AColouredBlockerIsATargetOfTheDiscoAloneNotOfItsCombinations) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g r\ng D b\n_ y r"));
    m3::SlotContent::Register<StandInBlocker>(*instantiator);
    const auto blocker = creator->CreateItem<StandInBlocker>("Chip");
    ASSERT_TRUE(blocker);
    field->AddContent(blocker);
    SlotAt(0, 0)->AddContent(blocker, false);
    // The colour is given after the blocker was created and before any targets are asked for. It
    // matches the three red chips, so red is the most frequent colour with or without the blocker.
    blocker->SetColorInfo(m3::ItemColorInfo::ByID(0));
    const auto disco = ContentAt<m3::Disco>(1, 1);
    // The search compares pointers, so it finds this very blocker and not just some piece of its
    // colour.
    const auto holds = [&](const std::vector<std::shared_ptr<m3::SlotContent>>& targets) {
        return std::find(targets.begin(), targets.end(), blocker) != targets.end();
    };
    EXPECT_TRUE(holds(disco->GetNodeTargets()));
    EXPECT_FALSE(holds(disco->GetNodeTargetsForBombMix()));
    EXPECT_EQ(disco->GetNodeTargetsForBombMix().size(), 3u) << "the red chips";
}

TEST_F(PowerUps2, TheDiscoWithAPowerUpLeavesCellsMarkedForAComingPlacementAlone) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g r\ng D b\nb y r"));
    const auto disco = ContentAt<m3::Disco>(1, 1);
    // The red chip stays in the marked cell, so its absence from the targets can come just from
    // the mark. Without the mark there would be three.
    SlotAt(0, 2)->MarkForPowerUpOrItemSpawn();
    std::set<Cell> targets;
    for (const auto& content : disco->GetNodeTargetsForBombMix())
        targets.insert({content->currentSlot()->coordinate.X(), content->currentSlot()->coordinate.Y()});
    EXPECT_EQ(targets, (std::set<Cell>{{2, 2}, {2, 0}}));
}

// ---- Content rating ----

TEST_F(PowerUps2, TheRatingShutsOutRefusedCellsAndReservesACellOfCapacityOneUntilItsOrderGoes) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng _ r\nb y p"));
    const auto refusing = FileRefusingChip(1, 1);
    ASSERT_TRUE(refusing);
    const auto rating = m3::ContentRating::CreateOrFind(field->fieldContext, instantiator);
    // The ratings exist after a refresh, so it comes before the first question about a cell.
    rating->Refresh();
    ASSERT_TRUE(rating->RatingOf(*SlotAt(1, 1)));
    // A refused cell is still rated, with a value that stands for the refusal, and is different
    // from a cell without any rating.
    EXPECT_EQ(rating->RatingOf(*SlotAt(1, 1))->totalRating, m3::ContentRating::RefusedRating);
    EXPECT_FALSE(rating->AllowedByHitOrder(*SlotAt(1, 1)));

    const auto target = SlotAt(0, 0);
    ASSERT_TRUE(rating->AllowedByHitOrder(*target));
    // The order is the reservation. While it lives the cell counts as full, so a second request
    // gives nothing back instead of a second order.
    auto order = rating->CreateHitOrder(target);
    ASSERT_TRUE(order);
    EXPECT_FALSE(rating->AllowedByHitOrder(*target)) << "one flight fills it";
    EXPECT_FALSE(rating->CreateHitOrder(target));
    bool redirected = false;
    // The callback is set before the target is hit, so that the disposal cannot pass unheard.
    order->onDispose = [&] { redirected = true; };
    target->Hit(std::make_shared<m3::HitContext>(field->fieldContext, target, m3::HitReason::BombExplosion));
    Frames(10);
    EXPECT_TRUE(redirected) << "the target's destruction drops the order";
    EXPECT_TRUE(order->disposed());
    EXPECT_EQ(rating->IncomingCount(*target), 0);

    // A refresh at the same board time keeps the ratings as they were.
    rating->Refresh();
    const int32_t before = rating->RatingOf(*SlotAt(2, 2))->totalRating;
    SlotAt(2, 2)->GetCurrentContent()->SetDefaultRating(500);
    // No frame has run since the last refresh, so the board time is the same and the new value of
    // 500 must not show yet. After the frame below the next refresh takes it up.
    rating->Refresh();
    EXPECT_EQ(rating->RatingOf(*SlotAt(2, 2))->totalRating, before);
    Frame();
    rating->Refresh();
    EXPECT_EQ(rating->RatingOf(*SlotAt(2, 2))->totalRating, 500 * 1);
    rating->Kill();
}

// A refresh rates the board as it stands: a cell rated before and holding no target now has no
// rating, a cell refused before that now takes flights is rated anew, and the top cells follow.
TEST_F(PowerUps2, EachRefreshRatesTheCellsAsTheyStandNow) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng _ r\nb y p"));
    const auto refusing = FileRefusingChip(1, 1);
    ASSERT_TRUE(refusing);
    const auto rating = m3::ContentRating::CreateOrFind(field->fieldContext, instantiator);
    rating->Refresh();
    ASSERT_TRUE(rating->RatingOf(*SlotAt(1, 1)));
    ASSERT_TRUE(rating->RatingOf(*SlotAt(2, 2)));

    // The chip is held here because it is taken out of one cell and put into another, and in
    // between no cell has it.
    const auto emptied = SlotAt(2, 2)->GetCurrentContent();
    SlotAt(2, 2)->RemoveContent(emptied, false);
    SlotAt(1, 1)->RemoveContent(refusing, false);
    SlotAt(1, 1)->AddContent(emptied, false);
    // The frame moves the board time on. Without it the refresh would find the same time and leave
    // the old ratings standing.
    Frame();
    rating->Refresh();
    // The rating from the earlier refresh must not linger, or flights could still be sent to an
    // empty cell.
    EXPECT_FALSE(rating->RatingOf(*SlotAt(2, 2))) << "no target in the cell any more";
    ASSERT_TRUE(rating->RatingOf(*SlotAt(1, 1)));
    EXPECT_EQ(rating->RatingOf(*SlotAt(1, 1))->totalRating, emptied->GetRating(false));
    EXPECT_TRUE(rating->AllowedByHitOrder(*SlotAt(1, 1)));
    const auto top = rating->GetTopRated(nullptr, false);
    // Nine cells less the emptied one leave eight, among them the middle cell, which was refused
    // before and now holds the moved chip.
    EXPECT_EQ(top.size(), 8u) << "eight equal cells";
    EXPECT_EQ(std::count(top.begin(), top.end(), SlotAt(2, 2)), 0);
    rating->Kill();
}

TEST_F(PowerUps2, TheFirstRefreshRatesTheBoardEvenAtBoardTimeNaught) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r\nb r g"));
    // The board's clock as it stands when its space starts or is broken back to naught.
    field->slots->time()->SetTime(0.0f);
    // Since a refresh at an unchanged time does nothing, a rating that took naught for the time of
    // its last refresh would skip this first one and leave the cells unrated. No frame is run
    // here, so that the clock stays at naught.
    const auto rating = m3::ContentRating::CreateOrFind(field->fieldContext, instantiator);
    rating->Refresh();
    ASSERT_TRUE(rating->RatingOf(*SlotAt(0, 0)));
    EXPECT_EQ(rating->RatingOf(*SlotAt(0, 0))->totalRating, 10) << "the chip's own rating";
    EXPECT_EQ(rating->GetTopRated(nullptr, false).size(), 9u) << "nine equal cells";
}

// ---- The propeller ----

TEST_F(PowerUps2, APropellerHitsItsSquareThenOneCellElsewhere) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r g b y p o r
        g b y p o r g
        b y p o r g b
        y p o P g b y
        p o r g b y p
        o r g b y p o
        r g b y p o r)"));
    const auto propeller = ContentAt<m3::Propeller>(3, 3);
    ASSERT_TRUE(propeller);
    // One step counted in all eight directions takes in the diagonals: the piece's own cell and
    // its eight neighbours, nine in all. The piece stands in the middle of the board, so none of
    // them falls off the edge.
    propeller->hit->distance = 1;
    propeller->hit->distanceType = int2::DistanceType::Eight;
    SetOff(3, 3);
    WatchFrames(30);
    std::set<Cell> square, elsewhere;
    for (const auto& [cell, time] : reached) {
        // The propeller's own cell belongs to neither group. For the rest, (4, 2) is one step off
        // both ways and counts as near, while (5, 3) is two columns away and counts as elsewhere.
        if (cell == Cell{3, 3}) continue;
        const bool near = std::abs(cell.first - 3) <= 1 && std::abs(cell.second - 3) <= 1;
        (near ? square : elsewhere).insert(cell);
    }
    EXPECT_EQ(square.size(), 8u) << "the eight cells around it";
    EXPECT_EQ(elsewhere.size(), 1u) << "and the one where it landed";
    EXPECT_TRUE(RunUntil([&] { return Quiet(); }));
}

// The square blast is the propeller's own: a rocket its swap created beside it stays, while the
// same blast still takes a rocket that is not its own.
TEST_F(PowerUps2, APropellersSquareSparesTheRocketItsOwnSwapCreated) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r g b y p
        g H P V o
        b y p o r)"));
    const auto propeller = ContentAt<m3::Propeller>(2, 1);
    const auto own = ContentAt<m3::Rocket>(1, 1);
    const auto other = ContentAt<m3::Rocket>(3, 1);
    ASSERT_TRUE(propeller && own && other);
    propeller->hit->distance = 1;
    propeller->hit->distanceType = int2::DistanceType::Eight;
    // This is the tie that a swap would leave: the rocket remembers the propeller as the bomb it
    // last had to do with. The other rocket gets no such tie and serves as the comparison.
    own->SetLastInteractedBombChip(propeller);
    SetOff(2, 1);
    // The flight that follows may land on the spared rocket in the same frame: that one-cell
    // hit is no part of the square.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Watching inside the condition stops the run in the very frame in which the cell
            // above the propeller is seen hit, leaving little time for later hits to blur the
            // picture.
            Watch();
            return reached.count({2, 2}) > 0;
        },
        10));
    // The first hit of more than one cell is the square, since a landing names a single cell.
    const auto square = std::find_if(seen.begin(), seen.end(), [](const Seen& hit) { return hit.cells.size() > 1; });
    ASSERT_NE(square, seen.end());
    // The square still names the spared rocket's cell. The rocket is spared as a piece, not by
    // leaving its cell out of the blast.
    EXPECT_NE(std::find(square->cells.begin(), square->cells.end(), Cell{1, 1}), square->cells.end());
    // The hit that took a piece stays with it; the square's names its nine cells.
    const auto takenBySquare = [](const m3::Rocket& rocket) {
        // Having been hit is not enough to tell, as the flight may have landed on the rocket: the
        // size of the group separates the nine cells of the square from the one cell of a landing.
        return rocket.hitContext && rocket.hitContext->group.size() > 1;
    };
    EXPECT_FALSE(takenBySquare(*own)) << "spared by the blast of the propeller that made it";
    EXPECT_TRUE(takenBySquare(*other)) << "the square takes a rocket that is not its own";
}

TEST_F(PowerUps2, AFlightTurnsToANewTargetWhenItsTargetDiesInTheAir) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y\ng P y p\nb y p o"));
    auto effects = std::make_shared<HeldEffects>();
    const auto propeller = ContentAt<m3::Propeller>(1, 1);
    // With the held effects the flight stays in the air until the test lands it, which leaves time
    // to destroy its target.
    propeller->effectCreator = effects;
    SetOff(1, 1);
    Frames(3);
    ASSERT_EQ(effects->flights.size(), 1u);
    // The reference points into a list that grows with each new flight, so it is good just as long
    // as no other flight is emitted.
    const auto& flight = effects->flights.front();
    const auto first = flight.fly->pullTarget();
    ASSERT_TRUE(first);
    first->Hit(std::make_shared<m3::HitContext>(field->fieldContext, first, m3::HitReason::BombExplosion));
    // The flight is asked again after each frame, since it may take a few to notice. An empty
    // answer also ends the wait, and the check after it rules that out.
    ASSERT_TRUE(RunUntil([&] { return flight.fly->pullTarget() != first; }, 30));
    const auto second = flight.fly->pullTarget();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // A landing is told in this order: the flight is complete first, and the effect goes
    // afterwards. Killing the effect without the first call is a different ending, tried in the
    // next test.
    flight.fly->onComplete();
    flight.effect->Kill();
    WatchFrames(3);
    EXPECT_TRUE(reached.count({second->coordinate.X(), second->coordinate.Y()}));
    EXPECT_TRUE(Quiet());
}

// However a flight ends, its ticket, its reservation and its register entry are given back.
TEST_F(PowerUps2, AFlightGivesBackItsTicketItsReservationAndItsEntryHoweverItEnds) {
    enum class Ending { Lands, EffectKilledEarly, NeverLands, BoardKilled };
    for (const auto ending : {Ending::Lands, Ending::EffectKilledEarly, Ending::NeverLands, Ending::BoardKilled}) {
        SCOPED_TRACE(static_cast<int>(ending));
        ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y\ng P y p\nb y p o"));
        auto effects = std::make_shared<HeldEffects>();
        ContentAt<m3::Propeller>(1, 1)->effectCreator = effects;
        // The pool, the rating and the tracker are held here by the test, so they can still be
        // asked after the board itself was killed.
        const auto pool = m3::MatchingPool::Get(field->fieldContext);
        SetOff(1, 1);
        Frames(3);
        ASSERT_EQ(effects->flights.size(), 1u);
        // This has to find the very rating the flight reserved its target with, which the count of
        // one confirms. A newly made one would have no orders.
        const auto rating = m3::ContentRating::CreateOrFind(field->fieldContext, instantiator);
        EXPECT_EQ(rating->HitOrderCount(), 1u) << "the flight holds its reservation";
        EXPECT_FALSE(pool->IsEmpty());
        EXPECT_FALSE(tracker->bombBases.empty());
        const auto& flight = effects->flights.front();
        // The target is taken while the flight is still in the air, for the check on its cell
        // after the flight has ended.
        const auto target = flight.fly->pullTarget();
        switch (ending) {
            case Ending::Lands:
                flight.fly->onComplete();
                flight.effect->Kill();
                break;
            case Ending::EffectKilledEarly: flight.effect->Kill(); break;
            case Ending::NeverLands: break;
            case Ending::BoardKilled: field->Kill(); break;
        }
        // In the case where nothing is reported, the flight has to give up by itself, so the board
        // runs for 13 seconds of its own time. The other endings are told at once and need a few
        // frames.
        const int frames = ending == Ending::NeverLands ? static_cast<int>(13.0f / dt) : 5;
        Frames(frames);
        EXPECT_EQ(rating->HitOrderCount(), 0u);
        EXPECT_TRUE(tracker->bombBases.empty());
        EXPECT_TRUE(pool->IsEmpty()) << pool->GetDebugLog();
        if (ending != Ending::BoardKilled) {
            // Even a flight that was cut short must have struck its target: either the cell is
            // empty or what stands in it carries a hit. A killed board is left out, as there the
            // flight just has to let go.
            EXPECT_TRUE(target->GetCurrentContent() == nullptr || target->GetCurrentContent()->hitContext);
        }
        TearDownBoard();
    }
}

TEST_F(PowerUps2, APropellerAtTheCentreOfACombinationCarriesAFreshBombToItsTargetAndSetsItOffThere) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r g b y p o
        g b y p o r
        b y P B r g
        y p o r g b
        p o r g b y)"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto bomb = ContentAt<m3::Bomb>(3, 2);
    auto mix = std::make_shared<m3::pieces::ChipMix>();
    mix->slot = SlotAt(3, 2);
    // The propeller is given first and the bomb second, as if the propeller had been dragged onto
    // the bomb, and the combination sits in the bomb's cell.
    mix->SetChips(std::dynamic_pointer_cast<m3::Chip>(ContentAt(2, 2)), bomb);
    field->AddContent(mix);
    PlayOut();
    const bool square = std::any_of(seen.begin(), seen.end(), [](const Seen& hit) { return hit.cells.size() == 9; });
    EXPECT_TRUE(square) << "the carried bomb's blast";
    // The bomb's own hit has no context, so the blast seen above came from another bomb, the one
    // carried to the target.
    EXPECT_FALSE(bomb->hit->HitContext) << "the swapped bomb itself does not go off";
    EXPECT_TRUE(mix->isKilled());
}

TEST_F(PowerUps2, TwoSwappedPropellersSendThreeFlightsAndEndWhenAllHaveLanded) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r g b y p
        g b y p o
        b y P P r
        y p o r g
        p o r g b)"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    // The landings are one-cell hits away from the two pieces' own cells.
    int landings = 0;
    auto counting = field->events->onHit.Add([&](m3::HitContext& hit) {
        // A landing is told from other hits by its reason and its single cell. Wider blasts drop
        // out here, and hits on the cells of the two propellers drop out below.
        if (hit.reason != m3::HitReason::BombExplosion || hit.group.size() != 1) return;
        const int2 cell = hit.group.front()->coordinate;
        if (cell != int2(2, 2) && cell != int2(3, 2)) ++landings;
    });
    Swap(2, 2, 3, 2);
    PlayOut();
    EXPECT_EQ(landings, 3);
}

// The paper plane is the propeller's carrying flight under a look of its own: the pieces' own
// bodies go dark as it starts, and a board that shows no bodies plays it just the same.
TEST_F(PowerUps2, ThePaperPlaneSwitchesBothPiecesBodiesOffAndLendsItsLookToTheFlight) {
    for (const bool bodies : {true, false}) {
        SCOPED_TRACE(bodies ? "with bodies" : "without bodies");
        ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
            r g b y p o
            g b y p o r
            b y P B r g
            y p o r g b
            p o r g b y)"));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        const auto propeller = ContentAt<m3::Propeller>(2, 2);
        const auto bomb = ContentAt<m3::Bomb>(3, 2);
        ASSERT_TRUE(propeller && bomb);
        std::vector<platform::Ref<platform::GameObject>> shown;
        // In the second round no bodies are made and shown stays empty, so the loop over it checks
        // nothing and the rest shows that the combination plays without them.
        if (bodies)
            for (const auto& piece :
                 {std::shared_ptr<m3::SlotContent>(propeller), std::shared_ptr<m3::SlotContent>(bomb)}) {
                auto& body = scene->createGameObject("Body").addComponent<m3::SlotContentBody>();
                piece->OnEmitBody(body);
                ASSERT_EQ(piece->body(), &body);
                shown.emplace_back(&body.gameObject());
            }
        auto record = std::make_shared<m3::dataholders::PaperPlaneBoosterMixData>();
        // Both names are set so that the check after loading can tell which of them won.
        record->EffectPrefabName = "MixFlash";
        record->PaperPlaneBoosterMixEffectPrefabName = "PaperPlane";
        auto mix = std::make_shared<m3::PaperPlaneBoosterMix>();
        mix->LoadData(record);
        EXPECT_EQ(mix->effectName, "PaperPlane") << "the plane's look replaces the combination's own";
        mix->slot = SlotAt(3, 2);
        mix->SetChips(propeller, bomb);
        field->AddContent(mix);
        // No frame has run since the combination joined the field, so the bodies must be dark
        // already. They are switched off, not destroyed: the reference still has to find its
        // object.
        for (const auto& object : shown) {
            ASSERT_TRUE(object);
            EXPECT_FALSE(object->activeSelf());
        }
        EXPECT_EQ(propeller->jumpingEffectName, "PaperPlane") << "the flight wears the plane";
        PlayOut();
        const bool square =
            std::any_of(seen.begin(), seen.end(), [](const Seen& hit) { return hit.cells.size() == 9; });
        EXPECT_TRUE(square) << "the carried bomb's blast";
        EXPECT_TRUE(mix->isKilled());
        TearDownBoard();
    }
}

// ---- Content rating: jelly and generators ----

// The jelly rules as a test sets them: where jelly lies, and where the rules say it could go.
// It answers "could go" for a cell that has jelly too, so the rating's own check is what keeps
// such a cell out.
class FakeJelly final : public m3::InfectionController {
public:
    std::set<Cell> jelly;
    std::set<Cell> spreadable;

    bool HasAnyInfectionInBoard() const override { return !jelly.empty(); }
    bool SlotHasInfectionNoContentCheck(int2 at) const override { return jelly.count({at.X(), at.Y()}) > 0; }
    bool CanSlotGetInfected(int2 at) const override { return spreadable.count({at.X(), at.Y()}) > 0; }
    // Hits spread nothing here, so the two sets stay as the test wrote them.
    void CheckInfect(const m3::InfectionHitContext&) override {}
};

// The jelly modifier's prototype as the storage holds it: only its class name and record count.
class StandInJelly : public m3::SlotModifier {
public:
    // The name is the same one under which the type is registered in JellyRating's set-up.
    std::string ClassName() const override { return "Spread"; }
};

// A generator obstacle reduced to its closing.
class StandInGenerator : public m3::B_Match1, public m3::IGenerator {
public:
    platform::Event<m3::IGenerator&>& OnStopGenerating() override { return stopped; }
    // Raising the event calls its listeners at once, so a test can check the outcome in the next
    // line without running a frame.
    void StopToGenerate() { stopped.raise(*this); }

private:
    platform::Event<m3::IGenerator&> stopped;
};

// Each row of the board is one shape, centred on its leftmost cell.
class RowShapes final : public m3::IRatingShapeProvider {
public:
    std::vector<m3::RatingShape> GetSlotShapes(const m3::Slots& slots) const override {
        std::vector<m3::RatingShape> shapes;
        for (int y = 0; y < 3; ++y) {
            m3::RatingShape row;
            // The centre is also the first of the row's three slots. It stands for the row in the
            // answer: the tests see a favoured row as its leftmost cell.
            row.center = At(slots, 0, y);
            for (int x = 0; x < 3; ++x) row.slots.push_back(At(slots, x, y));
            shapes.push_back(row);
        }
        return shapes;
    }

private:
    static std::shared_ptr<m3::Slot> At(const m3::Slots& slots, int x, int y) {
        const auto* slot = slots.all.tryGet(int2(x, y));
        // A cell the board does not have gives an empty pointer. On the three by three board of
        // these tests each of them exists.
        return slot ? *slot : nullptr;
    }
};

// The set-up gives the rating a jelly record with known numbers and a fake for the jelly rules.
// The nine chips are worth the same, so without a bonus they all tie, and any difference in the
// answers comes from the jelly.
struct JellyRating : PowerUps2 {
    // The jelly prototype's rating and multiplier: a bonus of 1.5 x 5 = 7.5, rounded to even 8.
    static constexpr int32_t jellyRating = 5;
    static constexpr float jellyMultiplier = 1.5f;
    static constexpr int32_t bonus = 8;
    // Every chip of the board is worth its own rating of 10.
    static constexpr int32_t chipRating = 10;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r\nb r g"));
        m3::LevelContentTypes::Register<StandInJelly>("Spread");
        auto record = std::make_shared<m3::dataholders::SpreadData>();
        record->ID = "Jelly";
        record->DefaultRating = jellyRating;
        record->MissionMultiplier = jellyMultiplier;
        const auto shipped = container;
        m3::LevelContent::SetStorage(std::make_shared<m3::LevelContentStorage>(instantiator, [shipped, record] {
            // The container is copied before it is changed, so the shipped one keeps its own
            // records.
            auto held = std::make_shared<m3::GameplayPrefabsContainer>(*shipped);
            // The test's jelly record stands in for any the shipped container holds.
            std::erase_if(held->scriptables, [](const auto& entry) {
                return std::dynamic_pointer_cast<m3::dataholders::SpreadData>(entry.second) != nullptr;
            });
            held->scriptables.emplace_back(record->ID, record);
            return held;
        }));
        // The storage with the test's jelly record is in place before the rating is created.
        rating = m3::ContentRating::CreateOrFind(field->fieldContext, instantiator);
        rating->Construct(jelly);
    }
    // A fresh refresh (the board time moves on) and the best targets, as cells.
    std::set<Cell> Top(const m3::IRatingShapeProvider* shapes, bool carriesJelly) {
        // The frame is needed between two cases: at the same board time the refresh would leave
        // the ratings as they were.
        Frame();
        rating->Refresh();
        std::set<Cell> cells;
        for (const auto& slot : rating->GetTopRated(shapes, carriesJelly))
            cells.insert({slot->coordinate.X(), slot->coordinate.Y()});
        return cells;
    }

    // The rating and the test share this object, so a case steers the rating just by rewriting the
    // two sets.
    std::shared_ptr<FakeJelly> jelly = std::make_shared<FakeJelly>();
    std::shared_ptr<m3::ContentRating> rating;
};

std::set<Cell> AllCells() {
    std::set<Cell> cells;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) cells.insert({x, y});
    return cells;
}

TEST_F(JellyRating, AFlightCarryingJellyFavoursOnlyCellsWithoutJellyThatJellyCouldSpreadTo) {
    struct Case {
        const char* what;
        std::set<Cell> jelly;
        std::set<Cell> spreadable;
        bool carriesJelly;
        std::set<Cell> top;
    };
    // In the second case the fake allows jelly on both (2, 1) and (0, 0), but (0, 0) has it
    // already, so (2, 1) wins alone. Where no bonus applies, the nine cells stay equal at 10 and
    // all come back.
    const std::vector<Case> cases{
        {"a spreadable cell wins", {}, {{2, 1}}, true, {{2, 1}}},
        {"a cell with jelly already gets no bonus", {{0, 0}}, {{2, 1}, {0, 0}}, true, {{2, 1}}},
        {"without jelly aboard the flight no cell is favoured", {{0, 0}}, {{2, 1}}, false, AllCells()},
        {"nowhere to spread: no bonus", {{0, 0}}, {}, true, AllCells()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jelly->jelly = c.jelly;
        jelly->spreadable = c.spreadable;
        EXPECT_EQ(Top(nullptr, c.carriesJelly), c.top);
    }
    jelly->jelly = {};
    jelly->spreadable = {{2, 1}};
    // Called for what it does to the ratings, not for its answer. The refresh is not told what the
    // flight carries, so the bonus enters with the choice of the best targets: 10 + 8 = 18 for (2,
    // 1), while the others stay at 10.
    Top(nullptr, true);
    EXPECT_EQ(rating->RatingOf(*SlotAt(2, 1))->totalRating, chipRating + bonus) << "1.5 x 5 rounded to even";
    EXPECT_EQ(rating->RatingOf(*SlotAt(1, 1))->totalRating, chipRating);

    // A board without jelly rules favours nothing.
    rating->Construct(nullptr);
    // The sets still allow jelly on (2, 1), so the equal result comes from the missing rules
    // alone.
    EXPECT_EQ(Top(nullptr, true), AllCells());
}

TEST_F(JellyRating, ShapesGetTheJellyBonusOnlyWhileTheBoardHasJellyAndTheFlightOrTheShapesCentreCarriesIt) {
    const RowShapes rows;
    // The three rows are worth the same without a bonus, so all three centres come back.
    const std::set<Cell> everyRow{{0, 0}, {0, 1}, {0, 2}};
    struct Case {
        const char* what;
        std::set<Cell> jelly;
        std::set<Cell> spreadable;
        bool carriesJelly;
        std::set<Cell> top;
    };
    // In the third case the flight has no jelly, but the centre (0, 1) has, and (2, 1) in its row
    // can take it, so that row wins. In the fourth the cell that could take it, (2, 0), lies in
    // the bottom row, whose own centre has none, so no row gains.
    const std::vector<Case> cases{
        {"no jelly on the board: no bonus even for a jelly flight", {}, {{2, 1}}, true, everyRow},
        {"jelly on the board and aboard: the row with a spreadable cell", {{0, 2}}, {{2, 1}}, true, {{0, 1}}},
        {"a centre with jelly lends the bonus to its row", {{0, 1}}, {{2, 1}}, false, {{0, 1}}},
        {"a centre without jelly lends nothing", {{0, 1}}, {{2, 0}}, false, everyRow},
        {"a spreadable cell that has jelly counts nothing", {{0, 1}, {2, 0}}, {{2, 0}}, true, everyRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jelly->jelly = c.jelly;
        jelly->spreadable = c.spreadable;
        EXPECT_EQ(Top(&rows, c.carriesJelly), c.top);
    }
}

TEST_F(PowerUps2, AnOrderOnAGeneratorGoesWhenTheGeneratorStopsGenerating) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng _ r\nb y p"));
    m3::SlotContent::Register<StandInGenerator>(*instantiator);
    const auto generator = creator->CreateItem<StandInGenerator>("Chip");
    ASSERT_TRUE(generator);
    field->AddContent(generator);
    SlotAt(1, 1)->AddContent(generator, false);
    Frame();
    const auto rating = m3::ContentRating::CreateOrFind(field->fieldContext, instantiator);
    rating->Refresh();
    auto order = rating->CreateHitOrder(SlotAt(1, 1));
    ASSERT_TRUE(order);
    // The second order, on an ordinary chip, shows that the event reaches just the order tied to
    // the generator.
    auto other = rating->CreateHitOrder(SlotAt(0, 0));
    ASSERT_TRUE(other);
    int redirected = 0;
    order->onDispose = [&] { ++redirected; };
    generator->StopToGenerate();
    // No frame has run since the event, so the order must be disposed of within the raising of it.
    EXPECT_EQ(redirected, 1) << "the flight chooses anew";
    EXPECT_TRUE(order->disposed());
    EXPECT_EQ(rating->IncomingCount(*SlotAt(1, 1)), 0);
    EXPECT_FALSE(other->disposed()) << "an order on a chip does not hear the generator";
    // A second closing must find no listener left. If the order were still subscribed, the count
    // could go to 2.
    generator->StopToGenerate();
    EXPECT_EQ(redirected, 1) << "the order let go of the generator";
    rating->Kill();
}

}  // namespace
}  // namespace velmora_test
