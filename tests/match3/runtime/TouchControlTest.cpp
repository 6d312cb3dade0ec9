/*
 * Plays scripted mouse and finger input through a frame loop and checks which touch events are
 * raised, what the control provider is told and when the control routine ends. A fixture wires
 * loop, input, scheduler, camera and control together, and journals the events by name so that a
 * test can compare their exact order. The later tests search a list of clickable items by
 * position, radius and class without running a loop. One last test calls the desktop reader
 * directly with fed positions in place of the mouse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/touch/Clickables.h"
#include "match3/runtime/touch/MonkeyControlProvider.h"
#include "match3/runtime/touch/TouchControl.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using namespace platform;

namespace {

// Stands in for the receiver of the touches. The two flags are public so that a test can pause
// control or declare the controls dead between frames, while the other fields record the calls.
class RecordingProvider : public ITouchControlProvider {
public:
    void Control(const TouchStories& touches) override {
        controls.push_back(touches.size());
        // Adds up over the calls, so a story that is complete in two calls would be counted twice;
        // a test can thus tell a single delivery from a repeated one.
        completeSeen += static_cast<int>(
            std::count_if(touches.begin(), touches.end(), [](const auto& s) { return s->IsComplete(); }));
    }
    void OnReleaseControl() override { ++releases; }
    bool IsAliveControls() override { return alive; }
    bool IsControl() override { return control; }
    void ScrollControl(float scroll) override { scrolls.push_back(scroll); }

    std::vector<size_t> controls;
    int completeSeen = 0;
    int releases = 0;
    std::vector<float> scrolls;
    bool alive = true;
    bool control = true;
};

// One space's worth of touch input: a main loop, scripted input read at the start of every
// frame, a scheduler stepped in the loop's update, a camera and the touch control.
struct TouchFixture {
    // Members are built in the order they are declared, not the order of this list: the loop and
    // the input must stand before the scoped objects that take them.
    explicit TouchFixture(RuntimePlatform platformKind = RuntimePlatform::LinuxPlayer)
        : application(ApplicationInfo{platformKind}),
          screen(ScreenInfo{1920, 1080, 96.0f}),
          mainLoop(loop),
          scoped(input) {
        input.attach(loop);
        schedulerStep = loop.insertStep(LoopPhase::Update, [this] { core.Update(CoroutineCore::Loop::Update); });
        GameObject& rig = scene.createGameObject("camera");
        control = std::make_unique<TouchControl>();
        control->controlCamera = rig.addComponent<Camera>();
        // These four events pass a story and share one handler shape, so a loop can tell them
        // apart by address. The name is captured by value because it goes out of scope after each
        // pass.
        for (auto* event : {&control->onTouchBegin, &control->onTouch, &control->onTouchEnd, &control->onTouchClick}) {
            const std::string name = event == &control->onTouchBegin ? "begin"
                                     : event == &control->onTouch    ? "touch"
                                     : event == &control->onTouchEnd ? "end"
                                                                     : "click";
            connections +=
                event->connect([this, name](const std::shared_ptr<TouchStory>&) { journal.push_back(name); });
        }
        connections += control->onNonTouch.connect([this] { ++nonTouches; });
        // Started last, once the camera is set and the events are connected, so that no event of
        // the routine can be missed by the journal.
        core.Run(control->ControlRoutine(provider));
    }

    int clicks() const { return static_cast<int>(std::count(journal.begin(), journal.end(), "click")); }

    ScopedApplication application;
    ScopedScreen screen;
    FrameLoop loop;
    ScopedMainLoop mainLoop;
    ScriptedInput input;
    ScopedInput scoped;
    CoroutineCore core;
    Connection schedulerStep;
    Scene scene;
    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
    std::unique_ptr<TouchControl> control;
    // Declared after the control, hence destroyed before it, so the connections go while the
    // events they belong to still exist.
    ConnectionList connections;
    std::vector<std::string> journal;
    int nonTouches = 0;
};

}  // namespace

TEST(TouchControl, DesktopPressAndReleaseInOneFrameIsAClick) {
    TouchFixture f;
    f.loop.step(0.02f);
    EXPECT_TRUE(f.journal.empty());
    // Taken as a baseline after an idle frame; the checks below look at the change, not at a fixed
    // number of idle frames.
    const int idleFrames = f.nonTouches;
    f.input.mouseDown({100.0f, 100.0f});
    f.input.mouseUp({100.0f, 100.0f});
    f.loop.step(0.02f);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"begin", "touch", "end", "click"}));
    EXPECT_EQ(f.nonTouches, idleFrames);
    // The complete story went to the provider once more and was removed in the same frame.
    EXPECT_EQ(f.provider->controls, (std::vector<size_t>{1}));
    EXPECT_EQ(f.provider->completeSeen, 1);
    EXPECT_EQ(f.control->TouchCount(), 0);
    // The release is reported on the change from one touch to none, so the idle frame that follows
    // must leave the count at one.
    EXPECT_EQ(f.provider->releases, 1);
    f.loop.step(0.02f);
    EXPECT_EQ(f.provider->releases, 1);
    EXPECT_EQ(f.nonTouches, idleFrames + 1);
}

// Press and release fall in separate frames, so the second frame's movement is exactly the
// distance tested: from 100 to 105 is 5 and clicks, from 100 to 106 is 6 and the journal stops at
// "end".
TEST(TouchControl, ClickLimitIsTheLastFramesMovementInWholePixels) {
    // 1080 / 200 = 5 pixels on a 1920 x 1080 screen; exactly the limit still clicks.
    for (const auto& [move, clicks] : std::vector<std::pair<float, int>>{{5.0f, 1}, {6.0f, 0}}) {
        TouchFixture f;
        f.input.mouseDown({100.0f, 100.0f});
        f.loop.step(0.02f);
        f.input.mouseUp({100.0f + move, 100.0f});
        f.loop.step(0.02f);
        EXPECT_EQ(f.clicks(), clicks) << "moved " << move;
        EXPECT_EQ(f.journal.back(), clicks ? "click" : "end");
    }
}

// The press is read at 0.25 s and the release at 0.54 s or 0.55 s. The pointer does not move, so
// the time held is the one thing that can decide between click and no click.
TEST(TouchControl, HeldTooLongIsNoClick) {
    // Times are chosen so that the game time is exact in float: 0.25 s, then 0.25 + hold.
    for (const auto& [hold, clicks] : std::vector<std::pair<float, int>>{{0.29f, 1}, {0.3f, 0}}) {
        TouchFixture f;
        f.input.mouseDown({100.0f, 100.0f});
        f.loop.step(0.25f);
        f.input.mouseUp({100.0f, 100.0f});
        f.loop.step(hold);
        EXPECT_EQ(f.clicks(), clicks) << "held " << hold;
    }
}

// With game time stopped the frames still run, yet the release is not acted on: the story stays
// listed and incomplete, and not even the idle event is raised.
TEST(TouchControl, TimeScaleZeroRaisesNothingAndKeepsStories) {
    TouchFixture f;
    f.input.mouseDown({100.0f, 100.0f});
    f.loop.step(0.02f);
    EXPECT_EQ(f.control->TouchCount(), 1);
    f.journal.clear();
    f.loop.time().setTimeScale(0.0f);
    const int idle = f.nonTouches;
    f.input.mouseUp({100.0f, 100.0f});
    for (int i = 0; i < 5; ++i) f.loop.step(0.1f);
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(f.nonTouches, idle);
    EXPECT_EQ(f.control->TouchCount(), 1);
    EXPECT_FALSE(f.control->touches.front()->IsComplete());
}

TEST(TouchControl, PausedProviderIdlesAndAGoneOneEndsTheRoutine) {
    TouchFixture f;
    f.provider->control = false;
    // The whole press and release happens during the pause, so it must leave no trace in the
    // journal, neither now nor as a late click.
    f.input.mouseDown({100.0f, 100.0f});
    f.input.mouseUp({100.0f, 100.0f});
    f.loop.step(0.1f);
    EXPECT_TRUE(f.journal.empty());
    const int idle = f.nonTouches;
    f.provider->control = true;
    // Control resumes once the condition held for more than 0.2 s of game time.
    f.loop.step(0.1f);
    // Two frames of 0.1 s add up to 0.2 s, which is not yet more than 0.2 s, so control is still
    // idle. The next check allows up to ten more frames for it to resume.
    f.loop.step(0.1f);
    EXPECT_EQ(f.nonTouches, idle);
    EXPECT_TRUE(f.loop.runUntil([&] { return f.nonTouches > idle; }, 10, 0.1f));
    EXPECT_EQ(f.core.Count(), 1u);
    // Here the provider dies while control is running, and a single frame is enough for the
    // scheduler to drop the routine. The two cases below start from a pause and are given several
    // frames.
    f.provider->alive = false;
    f.loop.step(0.1f);
    EXPECT_EQ(f.core.Count(), 0u);

    // A provider that dies while control is paused ends the routine as well.
    TouchFixture g;
    g.provider->control = false;
    g.loop.step(0.1f);
    // Dropping the fixture's pointer must be enough to end the routine, which means that the
    // running routine may not keep the provider alive itself.
    g.provider.reset();
    EXPECT_TRUE(g.loop.runUntil([&] { return g.core.Count() == 0; }, 10, 0.1f));

    // So does one still held that reports its controls dead while paused.
    TouchFixture h;
    h.provider->control = false;
    h.loop.step(0.1f);
    h.provider->alive = false;
    EXPECT_TRUE(h.loop.runUntil([&] { return h.core.Count() == 0; }, 10, 0.1f));
}

TEST(TouchControl, DesktopWheelAndKeysScroll) {
    TouchFixture f;
    f.input.scroll(2.0f);
    f.input.setKey(KeyCode::Minus, true);
    f.loop.step(0.25f);
    // Both sources report in the same frame, the wheel first. The wheel passes its 2.0 on
    // unchanged, while the held key gives the frame's length with a minus sign, -0.25. That value
    // is exact in float, so plain equality works.
    EXPECT_EQ(f.provider->scrolls, (std::vector<float>{2.0f, -0.25f}));
}

TEST(TouchControl, TouchScreenStoriesPerFingerAndOverUI) {
    TouchFixture f(RuntimePlatform::Android);
    ASSERT_TRUE(f.control->isMobilePlatform);
    // Finger 2 is reported as being over the UI, so of the two fingers set down below only finger
    // 1 gets a story.
    Input::setUIHitTest([](int finger) { return finger == 2; });
    f.input.touchBegin(1, {100.0f, 100.0f});
    f.input.touchBegin(2, {500.0f, 500.0f});  // lands on a button: no story
    f.loop.step(0.05f);
    ASSERT_EQ(f.control->TouchCount(), 1);
    EXPECT_EQ(f.control->touches.front()->fingerId, 1);
    EXPECT_TRUE(f.control->touches.front()->IsBegan(static_cast<float>(f.loop.time().time())));

    // Travels far, rests for one frame, then lifts: a click, for the last frame did not move.
    f.input.touchMove(1, {400.0f, 100.0f});
    f.loop.step(0.05f);
    EXPECT_FALSE(f.control->touches.front()->IsBegan(static_cast<float>(f.loop.time().time())));
    // This frame has no scripted movement, which brings the last movement back to zero. Without it
    // the 300 pixels of the frame before would be the last movement.
    f.loop.step(0.05f);
    f.input.touchEnd(1, {400.0f, 100.0f});
    f.input.touchEnd(2, {500.0f, 500.0f});
    std::shared_ptr<TouchStory> ended;
    // The story leaves the control's list in the frame it ends, so the handler keeps a share of it
    // for the checks after the step.
    Connection keep = f.control->onTouchEnd.connect([&](const std::shared_ptr<TouchStory>& s) { ended = s; });
    f.loop.step(0.05f);
    EXPECT_EQ(f.clicks(), 1);
    ASSERT_TRUE(ended);
    // The total runs from the first position to the last, 400 - 100 = 300, although the last
    // frame's own movement was zero.
    EXPECT_EQ(*ended->completeDeltaScreenPosition, Vector2(300.0f, 0.0f));
    EXPECT_FALSE(ended->IsCanceled);
    EXPECT_EQ(f.control->TouchCount(), 0);
    // The hit test was installed through a static call and is not part of the fixture, so it is
    // cleared here for the tests that follow.
    Input::setUIHitTest({});
}

// The rig stands at (10, 20), so a result in plain world coordinates would show that offset. The
// expected values leave it out.
TEST(TouchControl, WorldPositionsAreRelativeToTheCameraParent) {
    TouchFixture f;
    GameObject& rig = f.scene.createGameObject("rig");
    rig.transform().setLocalPosition({10.0f, 20.0f, 0.0f});
    GameObject& cameraObject = f.scene.createGameObject("camera", &rig);
    Camera& camera = cameraObject.addComponent<Camera>();
    f.control->controlCamera = camera;
    // The screen centre is the camera's position, which sits at the rig's origin.
    EXPECT_EQ(f.control->ScreenToWorldPosition({960.0f, 540.0f}), Vector2(0.0f, 0.0f));
    cameraObject.transform().setLocalPosition({1.0f, 0.0f, -10.0f});
    // The point is 540 pixels above the screen centre, half the screen's height, which this camera
    // maps to 5 units. The camera's own local x of 1 is added, giving (1, 5).
    EXPECT_EQ(f.control->ScreenToWorldPosition({960.0f, 1080.0f}), Vector2(1.0f, 5.0f));
}

namespace {

// Can be clicked in mode 0 alone, and not even then when built closed, so one type covers both
// reasons for being passed over.
struct Cell : ICastable {
    Cell(Vector2 p, bool open = true) : at(p), available(open) {}
    Vector2 position() const override { return at; }
    bool IsAvaliableForClick(int mode) override { return available && mode == 0; }
    Vector2 at;
    bool available;
};

// Sits at the origin and accepts every mode, which makes it the nearest hit for a search that
// forgets to check the class.
struct OtherCastable : ICastable {
    Vector2 position() const override { return {}; }
    bool IsAvaliableForClick(int) override { return true; }
};

}  // namespace

TEST(Clickables, CastFindsTheNearestAvailableOfTheType) {
    Clickables clickables;
    auto left = std::make_shared<Cell>(Vector2(-1.0f, 0.0f));
    auto right = std::make_shared<Cell>(Vector2(1.0f, 0.0f));
    auto closed = std::make_shared<Cell>(Vector2(0.1f, 0.0f), false);
    auto other = std::make_shared<OtherCastable>();
    clickables.Set(left);
    clickables.Set(right);
    // Registering the same item again adds no entry and does not move it: the count below is four
    // after five calls, and left still wins the tie.
    clickables.Set(left);
    clickables.Set(closed);
    clickables.Set(other);
    EXPECT_EQ(clickables.Count(), 4u);

    // Both cells lie exactly 1 away, so the radius is inclusive. The closed cell at 0.1 and the
    // other class at 0 are nearer but must be passed over.
    EXPECT_EQ(clickables.Cast<Cell>({0.0f, 0.0f}, 1.0f), left);  // equal distance: registered first
    EXPECT_EQ(clickables.Cast<Cell>({0.5f, 0.0f}, 1.0f), right);
    EXPECT_EQ(clickables.Cast<Cell>({0.0f, 0.0f}, 0.5f), nullptr);
    // A radius of zero still finds an item at exactly that point, while 0.001 beside it is already
    // a miss.
    EXPECT_EQ(clickables.Cast<Cell>({1.0f, 0.0f}, 0.0f), right);
    EXPECT_EQ(clickables.Cast<Cell>({1.0f, 0.001f}, 0.0f), nullptr);
    clickables.controlMode = 1;
    EXPECT_EQ(clickables.Cast<Cell>({1.0f, 0.0f}, 1.0f), nullptr);
    clickables.controlMode = 0;

    // Board-local positions once a board sets its root as the coordinate system.
    Scene scene;
    GameObject& board = scene.createGameObject("board");
    board.transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    // From here on points are converted into the board's space before the search: world x 11 less
    // the board's 10 is 1, where the right cell stands.
    clickables.SetCoordinateSystem(board.transform());
    EXPECT_EQ(clickables.Cast<Cell>({11.0f, 0.0f}, 0.1f), right);
    EXPECT_EQ(clickables.GetWorldPoint({1.0f, 0.0f}), Vector2(11.0f, 0.0f));
    // Once the board is gone its transform may no longer be used, and points pass through
    // unchanged.
    scene.destroyImmediate(board);
    EXPECT_EQ(clickables.GetPoint({11.0f, 0.0f}), Vector2(11.0f, 0.0f));

    clickables.Remove(right);
    // Right was taken out by hand, whereas left is merely released and remains listed until the
    // vacuum. The closed cell and the other item are left, hence two.
    right.reset();
    left.reset();
    clickables.Vacuum();
    EXPECT_EQ(clickables.Count(), 2u);
}

// An item whose clickable side is not its first base is handed out as the class asked for, and
// each class asked for is answered for itself: items of two classes stand at the same place.
TEST(Clickables, CastHandsOutTheAskedClassOfItemsWhoseClickableSideIsNotTheirFirstBase) {
    struct Named {
        explicit Named(std::string n) : name(std::move(n)) {}
        virtual ~Named() = default;
        std::string name;
    };
    // With Named as the first base, the ICastable part lies at a different address from the Tile
    // itself. A pointer handed out without adjusting it would read a wrong name.
    struct Tile : Named, ICastable {
        Tile(std::string n, Vector2 p) : Named(std::move(n)), at(p) {}
        Vector2 position() const override { return at; }
        bool IsAvaliableForClick(int) override { return true; }
        Vector2 at;
    };
    struct Gem : Named, ICastable {
        explicit Gem(std::string n) : Named(std::move(n)) {}
        Vector2 position() const override { return {}; }
        bool IsAvaliableForClick(int) override { return true; }
    };
    Clickables clickables;
    auto tile = std::make_shared<Tile>("tile", Vector2(0.0f, 0.0f));
    auto gem = std::make_shared<Gem>("gem");
    clickables.Set(gem);
    clickables.Set(tile);
    // The second round repeats both searches after each class has been asked for once, so anything
    // remembered for one class must not answer for the other.
    for (int round = 0; round < 2; ++round) {
        const auto foundTile = clickables.Cast<Tile>({0.0f, 0.0f}, 1.0f);
        const auto foundGem = clickables.Cast<Gem>({0.0f, 0.0f}, 1.0f);
        ASSERT_EQ(foundTile, tile);
        ASSERT_EQ(foundGem, gem);
        EXPECT_EQ(foundTile->name, "tile");
        EXPECT_EQ(foundGem->name, "gem");
        EXPECT_EQ(foundTile.use_count(), tile.use_count());  // a share of the item itself
    }
    // Another item of the class, registered later, is found like the first.
    clickables.Remove(tile);
    // The removed tile is still held by the test and lies nearer, at distance 0 against 0.5, so
    // finding the second one shows that removal took effect.
    auto second = std::make_shared<Tile>("second", Vector2(0.5f, 0.0f));
    clickables.Set(second);
    EXPECT_EQ(clickables.Cast<Tile>({0.0f, 0.0f}, 1.0f), second);
    EXPECT_EQ(clickables.Cast<Gem>({0.0f, 0.0f}, 1.0f), gem);
}

// The search reads an item's class through the answer of the item before it while they share a
// class: a class between two of another, or an item let go without leaving, must not mislead it.
TEST(Clickables, CastReadsEachItemsClassAnewWhenTheClassChangesAndSkipsItemsLetGo) {
    struct Named {
        virtual ~Named() = default;
        int id = 0;
    };
    struct Tile : Named, ICastable {
        Tile(int n, Vector2 p) : at(p) { id = n; }
        Vector2 position() const override { return at; }
        bool IsAvaliableForClick(int) override { return true; }
        Vector2 at;
    };
    Clickables clickables;
    auto far = std::make_shared<Tile>(1, Vector2(0.9f, 0.0f));
    auto gem = std::make_shared<OtherCastable>();
    auto gone = std::make_shared<Tile>(2, Vector2(0.0f, 0.0f));
    auto near = std::make_shared<Tile>(3, Vector2(0.2f, 0.0f));
    auto cell = std::make_shared<Cell>(Vector2(0.1f, 0.0f));
    // The vector holds its own shares of the items but lives only as long as this loop. Afterwards
    // the local pointers are the owners, so resetting one really lets its item go.
    for (const std::shared_ptr<ICastable>& item : std::vector<std::shared_ptr<ICastable>>{far, gem, gone, near, cell})
        clickables.Set(item);
    EXPECT_EQ(clickables.Cast<Tile>({0.0f, 0.0f}, 1.0f), gone);
    gone.reset();
    // The released tile was the nearest. Of the two remaining, at 0.9 and 0.2, the later one must
    // win, which requires the search to go on past the dead entry.
    const auto found = clickables.Cast<Tile>({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(found, near) << "the tile after another class and after a released item is read as a tile";
    EXPECT_EQ(found->id, 3);
    EXPECT_EQ(clickables.Cast<Cell>({0.0f, 0.0f}, 1.0f), cell);
    EXPECT_EQ(clickables.Count(), 5u) << "a released item stays listed until the list is vacuumed";
}

TEST(TouchControl, FedDesktopReaderPlaysTheFeedInPlaceOfTheMouse) {
    TouchFixture f;
    auto monkey = std::make_shared<MonkeyControlProvider>();
    const int idleFrames = f.nonTouches;
    // The reader is called by hand and the loop is never stepped, so each call stands for one
    // frame and the scheduled routine adds nothing to the counts.
    f.control->DesktopReader(monkey);
    EXPECT_EQ(f.nonTouches, idleFrames + 1) << "nothing fed yet";

    monkey->Feed(true, false, {100.0f, 100.0f, 0.0f});
    f.control->DesktopReader(monkey);
    monkey->Feed(false, false, {103.0f, 100.0f, 0.0f});
    f.control->DesktopReader(monkey);
    ASSERT_EQ(f.control->TouchCount(), 1);
    // Holding a share here keeps the story readable after the release below has ended it.
    const auto story = f.control->touches.front();
    EXPECT_EQ(story->deltaScreenPosition, Vector2(3.0f, 0.0f));
    EXPECT_FALSE(story->IsOverUI);

    // The last feed stays until fed again: released off screen, the story ends cancelled.
    monkey->Feed(false, true, {-5.0f, 100.0f, 0.0f});
    f.control->DesktopReader(monkey);
    // Three fed calls give one "begin", a "touch" each and then "end". No "click" follows, because
    // the story was cancelled.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"begin", "touch", "touch", "touch", "end"}));
    EXPECT_TRUE(story->IsCanceled);
    EXPECT_EQ(std::get<2>(monkey->Consume()), Vector3(-5.0f, 100.0f, 0.0f));
}

}  // namespace velmora_test
