// The tutorial steps that act on the board, on a played board: which slots take touches while a
// step runs and after it, the hint lock, the swap that ends the swipe step and the one that does
// not, the hand's trigger, the mask over every slot but the taught ones, the waits and the
// booster buttons' switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "map/tutorials/TutorialAssets.h"
#include "map/tutorials/steps/BoardTutorialSteps.h"
#include "match3/pieces/BoardCover.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/pieces/boosters/LinedBooster.h"
#include "match3/pieces/boosters/LollipopBooster.h"
#include "match3/pieces/boosters/ShuffleBooster.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

namespace tut = ombrix::map::tutorials;
namespace sig = ombrix::signals;

// Row y = 1 becomes three reds when (1, 1) and (1, 0) swap; (3, 3) and (3, 2) match nothing.
constexpr const char* TutorialBoardDrawing =
    "g b y r\n"
    "y r g b\n"
    "r g r y\n"
    "b r b g";

// Stands in for the maker of board covers. It draws nothing, keeps the arguments of the latest
// request and counts the removals of the covers it handed out.
struct TutorialCoverRecorder final : m3::BoardCoverMaker {
    struct Shown final : m3::BoardCover {
        // The cover keeps a reference to the recorder's counter, not a copy, so the recorder must
        // outlive every cover it returns.
        explicit Shown(int& removed) : removed_(removed) {}
        void Remove() override { ++removed_; }
        int& removed_;
    };
    std::shared_ptr<m3::BoardCover> Cover(const std::string& name, m3::SlotsBody* body,
                                          const std::vector<m3::int2>& cells) override {
        // A plain cover is recorded as one with nothing excluded, so both ways of asking end in
        // the same fields.
        return CoverAround(name, body, cells, {});
    }
    std::shared_ptr<m3::BoardCover> CoverAround(const std::string& name, m3::SlotsBody*,
                                                const std::vector<m3::int2>& cells,
                                                const std::vector<m3::int2>& excluded) override {
        template_ = name;
        covered = cells;
        this->excluded = excluded;
        return std::make_shared<Shown>(removed);
    }
    std::string template_;
    std::vector<m3::int2> covered;
    std::vector<m3::int2> excluded;
    int removed = 0;
};

// Makes the hand as an object with the five triggers, where it is asked to stand.
struct TutorialHandRecorder final : tut::TutorialHandMaker {
    explicit TutorialHandRecorder(platform::Scene& scene) : scene_(scene) {}
    platform::GameObject* CreateHand(const std::string& name, const platform::Vector3& position) override {
        auto& hand = scene_.createGameObject(name);
        auto& animator = hand.addComponent<platform::Animator>();
        for (const char* trigger : {"SwipeUp", "SwipeDown", "SwipeLeft", "SwipeRight", "Tap"})
            animator.addTrigger(trigger);
        hand.transform().setPosition(position);
        made.push_back(&hand);
        return &hand;
    }
    // Only notes the call and leaves the object in the scene. The pointers in made stay valid, so
    // the two lists can be compared afterwards.
    void DestroyHand(platform::GameObject& hand) override { destroyed.push_back(&hand); }
    platform::Scene& scene_;
    std::vector<platform::GameObject*> made;
    std::vector<platform::GameObject*> destroyed;
};

class BoardTutorialSteps : public PlayBoard {
protected:
    BoardTutorialSteps() {
        // The tap step waits for this signal, so it is declared on the bus before any step can
        // subscribe to it or a test fire it.
        bus->DeclareSignal<m3::OmbSignalBoosterTargetSelected>();
        references->signalBus = bus;
        references->instantiator = instantiator.get();
    }
    void Start(bool play = true) {
        Build(TutorialBoardDrawing);
        // Steps are handed only the references, not the board. Putting the field into the space's
        // context gives them a way to reach it, so this has to happen before a step runs.
        space->context()->SetArgument<m3::Field>(field);
        if (play) Play();
    }
    // Runs a step on the main scheduler, as a tutorial does; the routine is stepped by the frames.
    auto Run(tut::TutorialStepAbstract& step) {
        // The scheduler shares the routine, so it lives on after this function returns, and the
        // returned handle tells when it is done. The step itself is only passed by reference, so
        // the caller keeps it alive while the routine runs.
        auto routine = step.ShowTutorialStep(references);
        return platform::RoutineScheduler::Main()->Start(routine.share());
    }
    static std::shared_ptr<tut::TutorialSlotProviderBase> Swipe(std::vector<m3::int2> coordinates) {
        auto provider = std::make_shared<tut::TutorialSlotsToSwipeProvider>();
        provider->slotCoordinates = std::move(coordinates);
        return provider;
    }
    // The cells come in the order of the field's slot container. A test that expects several cells
    // sorts them first; one that expects a single cell need not.
    std::vector<m3::int2> Touchable() const {
        std::vector<m3::int2> cells;
        for (const auto& [coordinate, slot] : field->slots->all)
            if (field->IsInteractable(*slot)) cells.push_back(coordinate);
        return cells;
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<tut::TutorialReferences> references = std::make_shared<tut::TutorialReferences>();
};

TEST(BoardTutorialTriggers, TheHandsTriggerFollowsTheSecondSlotFromTheFirst) {
    const auto at = [](int x, int y) {
        auto slot = std::make_shared<m3::Slot>();
        slot->coordinate = m3::int2(x, y);
        return slot;
    };
    struct Case {
        int x, y;
        const char* trigger;
    };
    // The first slot is (3, 4) in each row and y grows upwards, so (3, 5) is up and (3, 3) is
    // down. The last row is off by 2 on both axes and gives SwipeRight, so the horizontal
    // direction wins there.
    for (const Case c : {Case{3, 5, "SwipeUp"}, Case{3, 3, "SwipeDown"}, Case{2, 4, "SwipeLeft"},
                         Case{4, 4, "SwipeRight"}, Case{5, 6, "SwipeRight"}})
        EXPECT_EQ(tut::TutorialStepSwipeChips::GetAnimationTrigger({at(3, 4), at(c.x, c.y)}), c.trigger)
            << c.x << ", " << c.y;
    // A single slot leaves no direction to swipe in, so the hand taps.
    EXPECT_EQ(tut::TutorialStepSwipeChips::GetAnimationTrigger({at(3, 4)}), "Tap");
}

TEST_F(BoardTutorialSteps, TheSwipeProvidersKeepSwappableChipsInOrderAndLogTheRest) {
    platform::LogCapture log;
    // The top row of the drawing is y = 3, so the underscore is the slot (2, 3), which exists but
    // holds no chip.
    Build("g b _ r\ny r g b\nr g r y\nb r b g");
    // Two of the four coordinates drop out: (9, 9) is off the board and (2, 3) has no chip. What
    // is left keeps the given order, which matters because the first slot is where the hand stands
    // and the second sets its direction.
    const auto slots = Swipe({{1, 1}, {9, 9}, {2, 3}, {1, 0}})->GetTutorialSlots(*field);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->coordinate, m3::int2(1, 1));
    EXPECT_EQ(slots[1]->coordinate, m3::int2(1, 0));
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "EXCEPTION! TutorialSlotsToSwipeProvider: Given slot '((2, 3))' either does not have a chip or "
                        "it is not swapable!"),
              1u);
    EXPECT_EQ(log.countAny("TutorialSlotsToSwipeProvider"), 1u) << "a coordinate off the board is left out silently";
    tut::TutorialSlotsToTapProvider tap;
    // The slot without a chip counts here, so (2, 3) and (0, 0) are kept and only (9, 9) is
    // dropped.
    tap.slotCoordinates = {{2, 3}, {9, 9}, {0, 0}};
    EXPECT_EQ(tap.GetTutorialSlots(*field).size(), 2u) << "the tap provider takes any slot there is";
}

TEST_F(BoardTutorialSteps, OnlyTheTaughtSlotsTakeTouchesUntilACountedSwapAndTheLayerBeforeComesBack) {
    Start();
    tut::TutorialStepBlockFieldInteraction block;
    // This step ends at once but its block stays in force. It is the earlier layer that the swipe
    // step must cover for a while and then bring back.
    const auto blocking = Run(block);
    Frames(1);
    ASSERT_TRUE(blocking->done());
    EXPECT_TRUE(Touchable().empty());

    tut::TutorialStepSwipeChips swipe;
    swipe.provider = Swipe({{1, 1}, {1, 0}});
    const auto swiping = Run(swipe);
    Frames(5);
    std::vector<m3::int2> taught = Touchable();
    // Sorting removes any dependence on the order in which the field holds its slots.
    std::sort(taught.begin(), taught.end());
    EXPECT_EQ(taught, (std::vector<m3::int2>{{1, 0}, {1, 1}}));
    EXPECT_EQ(gameplay->hintLockers.size(), 1u) << "hints are held back during the step";

    // A swap the board undoes is no move.
    gameplay->SwapByPlayer(SlotAt(3, 3), SlotAt(3, 2));
    // The board needs time to undo the swap and come to rest. The frames after that give the step
    // a chance to end wrongly before the check.
    ASSERT_TRUE(FallAndSettle());
    Frames(5);
    EXPECT_FALSE(swiping->done());

    // This swap lines up three reds in row y = 1, so it counts as a move and ends the step.
    gameplay->SwapByPlayer(SlotAt(1, 1), SlotAt(1, 0));
    ASSERT_TRUE(RunUntil([&] { return swiping->done(); }));
    EXPECT_TRUE(Touchable().empty()) << "the block set before the step is back";
    EXPECT_TRUE(gameplay->hintLockers.empty());

    tut::TutorialStepUnBlockFieldInteraction unblock;
    // The handle is not needed, as the scheduler keeps the routine going for the frame that
    // follows.
    Run(unblock);
    Frames(1);
    // The board is 4 by 4, so 16 means that no slot is held back any more.
    EXPECT_EQ(Touchable().size(), 16u);
}

TEST_F(BoardTutorialSteps, TheTapStepEndsWhenTheBoosterHasItsTarget) {
    Start();
    tut::TutorialStepTapToSlot tap;
    auto provider = std::make_shared<tut::TutorialSlotsToTapProvider>();
    provider->slotCoordinates = {{2, 2}};
    tap.provider = provider;
    const auto tapping = Run(tap);
    // Ten frames without the signal show that the step does not end by itself as time passes.
    Frames(10);
    EXPECT_FALSE(tapping->done());
    EXPECT_EQ(Touchable(), (std::vector<m3::int2>{{2, 2}}));
    // The signal alone ends the step. No tap is played and no booster is used, so only the step's
    // reaction is tested.
    bus->Fire(m3::OmbSignalBoosterTargetSelected{});
    Frames(2);
    EXPECT_TRUE(tapping->done());
    EXPECT_EQ(Touchable().size(), 16u) << "no layer was in force before the step";
}

TEST_F(BoardTutorialSteps, TheHandStandsAtTheFirstPieceWithTheSwipesTriggerUntilTheMove) {
    Start();
    auto hands = std::make_shared<TutorialHandRecorder>(*scene);
    // The maker must be bound before the step runs, because the step takes it from the container
    // when it makes its hand.
    sceneContainer.rebindInstance<tut::TutorialHandMaker>(hands);
    tut::TutorialStepSwipeChips swipe;
    swipe.provider = Swipe({{1, 1}, {1, 0}});
    swipe.handPrefab = "TutorialHand";
    const auto swiping = Run(swipe);
    ASSERT_TRUE(RunUntil([&] { return swipe.hand() != nullptr; }, 30));
    const auto* piece = SlotAt(1, 1)->CurrentContent();
    ASSERT_TRUE(piece);
    // The hand stands where the piece's body is, or at the slot's place on the board when the
    // piece has no body.
    EXPECT_EQ(swipe.hand()->transform().position(),
              piece->body() ? piece->body()->transform().position() : SlotAt(1, 1)->WorldPosition());
    // The swipe goes from (1, 1) to (1, 0), where y falls by one, so the downward trigger is
    // expected and the upward one must stay unset.
    EXPECT_TRUE(swipe.hand()->getComponent<platform::Animator>()->IsTriggerSet("SwipeDown"));
    EXPECT_FALSE(swipe.hand()->getComponent<platform::Animator>()->IsTriggerSet("SwipeUp"));
    // The move event is raised by hand, without a swap, so the end of the step does not depend on
    // a match on the board.
    field->events->onMoveSuccess();
    ASSERT_TRUE(RunUntil([&] { return swiping->done(); }, 5));
    // Both lists must hold the same pointers, so each hand made is destroyed exactly once. The
    // step also has to forget its pointer, as the next check shows.
    EXPECT_EQ(hands->destroyed, hands->made);
    EXPECT_EQ(swipe.hand(), nullptr);
}

TEST_F(BoardTutorialSteps, AHandTemplateWithNothingToPointAtShowsNoHand) {
    platform::LogCapture log;
    Start();
    tut::TutorialStepSwipeChips swipe;
    // An empty list leaves no first slot to point at. The step then logs one error and goes on
    // without a hand, and a move still ends it as usual.
    swipe.provider = Swipe({});
    swipe.handPrefab = "TutorialHand";
    const auto swiping = Run(swipe);
    Frames(5);
    EXPECT_EQ(swipe.hand(), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "TutorialStepSwipeChips: no piece in the first tutorial slot"), 1u);
    field->events->onMoveSuccess();
    Frames(2);
    EXPECT_TRUE(swiping->done());
}

TEST_F(BoardTutorialSteps, TheMaskCoversEverySlotButTheHighlightedOnesUntilItIsClosed) {
    Start(false);
    auto covers = std::make_shared<TutorialCoverRecorder>();
    sceneContainer.rebindInstance<m3::BoardCoverMaker>(covers);
    tut::TutorialStepCloseBlackTutorialMask close;
    // Closing is tried before any mask exists and must be harmless, since the same close step is
    // run again later with a mask open.
    Run(close);
    EXPECT_EQ(covers->removed, 0) << "closing without a mask does nothing";

    tut::TutorialStepApplyBlackMaskToNonTutorialSlots mask;
    mask.slotsToHighlightProvider.highlightSlots = {{1, 1}, {1, 0}};
    Run(mask);
    Frames(1);
    EXPECT_EQ(covers->template_, "TutorialBlackMask");
    // The board has 16 slots and two are highlighted, which leaves 14 to cover.
    EXPECT_EQ(covers->covered.size(), 14u);
    for (const auto cell : {m3::int2(1, 1), m3::int2(1, 0)})
        EXPECT_EQ(std::count(covers->covered.begin(), covers->covered.end(), cell), 0);
    // The highlighted slots are also passed on as the excluded ones, in the order the provider
    // lists them.
    EXPECT_EQ(covers->excluded, (std::vector<m3::int2>{{1, 1}, {1, 0}}));
    // The count is static, so an open mask is shared by separate step objects. That is how the
    // close step finds a mask it did not make, and why a test that opens one has to close it
    // before it ends.
    EXPECT_EQ(tut::TutorialStepCloseBlackTutorialMask::OpenMaskCount(), 1u);
    Run(close);
    EXPECT_EQ(covers->removed, 1);
    EXPECT_EQ(tut::TutorialStepCloseBlackTutorialMask::OpenMaskCount(), 0u);
}

TEST_F(BoardTutorialSteps, TheWaitsEndOnAStableBoardAtOnceAndOnTheAwaitedChip) {
    Start();
    ASSERT_TRUE(FallAndSettle());
    tut::TutorialStepWaitGameplayStable stable;
    const auto waiting = Run(stable);
    // No frame is stepped between the start and this check, so the first part of a routine already
    // runs inside Start. The two waits below that end at once rely on the same thing.
    EXPECT_TRUE(waiting->done()) << "a stable board ends the wait in its first frame";

    tut::TutorialStepWaitUntilSlotHasGivenChip outside;
    // There is no such slot on the board. The wait ends at once, because a chip could never arrive
    // there and the tutorial would hang.
    outside.slotCoords = {9, 9};
    outside.chipID = "Chip";
    EXPECT_TRUE(Run(outside)->done());
    tut::TutorialStepWaitUntilSlotHasGivenChip held;
    held.slotCoords = {0, 0};
    held.chipID = "Chip";
    EXPECT_TRUE(Run(held)->done());
    tut::TutorialStepWaitUntilSlotHasGivenChip awaited;
    awaited.slotCoords = {0, 0};
    // Differs from the id above only in the case of its first letter. The slot is the same and its
    // chip does not change, so the wait must still be running after 20 frames.
    awaited.chipID = "chip";
    const auto awaiting = Run(awaited);
    Frames(20);
    EXPECT_FALSE(awaiting->done()) << "the id is compared exactly";
}

TEST(BoardTutorialButtons, EachButtonHearsItsOwnBoosterKindAndTheKindOfEveryBooster) {
    auto bus = std::make_shared<platform::SignalBus>();
    // The handlers below hold pointers and references to these elements, so the vector must not
    // grow after this point.
    std::vector<std::pair<std::string, bool>> buttons{{"lollipop", true}, {"horizontal", true}};
    bus->DeclareSignal<sig::SignalEnableBoosterButton<m3::GPBooster>>();
    bus->DeclareSignal<sig::SignalEnableBoosterButton<m3::LollipopBooster>>();
    bus->DeclareSignal<sig::SignalEnableBoosterButton<m3::LinedBoosterHorizontal>>();
    // Stand-in buttons: each listens to the signal of every booster and to its own kind's.
    std::vector<platform::SignalSubscription> heard;
    for (auto* button : {&buttons[0], &buttons[1]})
        heard.push_back(bus->Subscribe<sig::SignalEnableBoosterButton<m3::GPBooster>>(
            [button](const sig::SignalEnableBoosterButton<m3::GPBooster>& signal) { button->second = signal.enable; }));
    heard.push_back(bus->Subscribe<sig::SignalEnableBoosterButton<m3::LollipopBooster>>(
        [&](const sig::SignalEnableBoosterButton<m3::LollipopBooster>& signal) { buttons[0].second = signal.enable; }));
    heard.push_back(bus->Subscribe<sig::SignalEnableBoosterButton<m3::LinedBoosterHorizontal>>(
        [&](const sig::SignalEnableBoosterButton<m3::LinedBoosterHorizontal>& signal) {
            buttons[1].second = signal.enable;
        }));
    auto references = std::make_shared<tut::TutorialReferences>();
    references->signalBus = bus;

    // The enable flag is left at its default, which switches buttons off. The step fires the
    // signal of every booster, so both buttons hear it.
    tut::TutorialStepEnableAllBoosterButtons allOff;
    auto off = allOff.ShowTutorialStep(references);
    // The routine is advanced by hand without a scheduler. False on the first call means that it
    // has finished, so the signal goes out within a single step.
    EXPECT_FALSE(off.MoveNext());
    EXPECT_FALSE(buttons[0].second);
    EXPECT_FALSE(buttons[1].second);
    // This kind fires the horizontal booster's own signal. Both buttons were off, so only the
    // second comes back on and the first proves that the signal is not heard by all.
    tut::TutorialStepEnableBoosterButtonGPBooster2 horizontalOn;
    horizontalOn.enable = true;
    auto on = horizontalOn.ShowTutorialStep(references);
    EXPECT_FALSE(on.MoveNext());
    EXPECT_FALSE(buttons[0].second);
    EXPECT_TRUE(buttons[1].second);
}

TEST(BoardTutorialRecords, TheStepKindsReadTheirMembersAndRefuseAnUnknownProvider) {
    const auto kinds = tut::BoardTutorialStepKinds();
    platform::JsonReadIssues issues;
    // The two coordinates are written in different forms, a pair and an object with x and y. Both
    // must read as plain cells, here (3, 4) and (3, 5).
    const auto read = kinds->Create(platform::Json::parse(R"({"$type":"TutorialStepSwipeChips","handPrefab":"Hand",
            "provider":{"$type":"TutorialSlotsToSwipeProvider","slotCoordinates":[[3,4],{"x":3,"y":5}]}})"),
                                    &issues);
    const auto swipe = std::dynamic_pointer_cast<tut::TutorialStepSwipeChips>(read);
    ASSERT_TRUE(swipe);
    EXPECT_EQ(swipe->handPrefab, "Hand");
    ASSERT_TRUE(swipe->provider);
    EXPECT_EQ(swipe->provider->slotCoordinates, (std::vector<m3::int2>{{3, 4}, {3, 5}}));
    // The same issues object is used for the next record, so it has to be empty here for the
    // single line counted below to come from that record.
    EXPECT_TRUE(issues.empty());

    const auto refused = std::dynamic_pointer_cast<tut::TutorialStepTapToSlot>(kinds->Create(
        platform::Json::parse(R"({"$type":"TutorialStepTapToSlot","provider":{"$type":"Elsewhere"}})"), &issues));
    ASSERT_TRUE(refused);
    // An unknown provider kind does not cost the whole step: the step is still made, its provider
    // stays null and one issue is noted.
    EXPECT_FALSE(refused->provider);
    EXPECT_EQ(issues.lines().size(), 1u);
    // The kinds are looked up by these exact strings, so renaming one in the registry would leave
    // tutorial records that use the old name unread.
    for (const char* kind : {"TutorialStepBlockFieldInteraction", "TutorialStepUnBlockFieldInteraction",
                             "TutorialStepApplyBlackMaskToNonTutorialSlots", "TutorialStepCloseBlackTutorialMask",
                             "TutorialStepWaitGameplayStable", "TutorialStepWaitUntilSlotHasGivenChip",
                             "TutorialStepEnableBoosterButtonGPBooster1", "TutorialStepEnableBoosterButtonGPBooster2",
                             "TutorialStepEnableBoosterButtonGPBooster3", "TutorialStepEnableBoosterButtonGPBooster4",
                             "TutorialStepEnableAllBoosterButtons"})
        EXPECT_TRUE(kinds->Has(kind)) << kind;
}

}  // namespace
}  // namespace velmora_test
