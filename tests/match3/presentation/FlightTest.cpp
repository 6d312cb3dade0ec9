/*
 * Flies pooled effects over a three by three board and steps frames until they land, time out or
 * are let go. The fixture prepares a "Propeller" template once, and Fly sets its speed, emits it
 * between two slots and hands back the effect with a flag that its completion callback sets. Tests
 * then advance time with Frame, Frames or FramesUntil and compare frame counts with seconds, a
 * frame being 0.02 s. The curve tests skip the board's effects and call the static functions of
 * FlyEffectLogic directly. The last three tests emit a node and a feed line and drive the tutorial
 * hand, using the same board and clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectBoard.h"
#include "match3/presentation/effects/FlyEffect.h"
#include "match3/presentation/effects/NodeEffect.h"
#include "match3/presentation/tutorial/HelperHand.h"
#include "match3/runtime/mesh/QLine2D.h"
#include "platform/base/Random.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;

struct Flights : EffectBoard {
    Flights() {
        Build("r g b\ng b r\nb r g");
        auto& propeller = pools->Template("Propeller");
        auto& info = propeller.addComponent<FlyEffectInfo>();
        auto& animator = propeller.addComponent<platform::Animator>();
        // The parameter has to exist under this name on the template's animator, because
        // Transition reads the same one from the emitted body.
        animator.addParameter(FlyEffectLogic::TakeOffLandingTransitionFloat,
                              platform::AnimatorControllerParameterType::Float);
        info.Animator = &animator;
        pools->AddUtil<FlyEffectBodyUtil>(propeller).suitables.emplace_back(&info);
    }

    // The flag is shared, so the callback kept by the effect and the copy returned to the test see
    // the same bool after Fly has returned.
    struct Flown {
        std::shared_ptr<Effect> effect;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
    };
    // A rate of 1 covers the whole way in one second, and 0.01 would need a hundred. The rate is
    // written to the shared template before the emit, so each call overwrites what the previous
    // one set there.
    Flown Fly(int2 from, int2 to, float progressPerSecond = 1.0f) {
        // Both keys hold the same value, which keeps the rate constant between 0 and 16.
        pools->templates["Propeller"]->getComponent<FlyEffectInfo>()->moveDuration =
            platform::AnimationCurve{{{0.0f, progressPerSecond}, {16.0f, progressPerSecond}}};
        auto record = std::make_shared<FlyEffectLogicProvider::Callback>();
        const auto target = field->slots->all.at(to);
        // The slot is captured by value and returned on every pull, so this flight's target never
        // changes on the way.
        record->pullTarget = [target] { return target; };
        Flown flown;
        record->onComplete = [done = flown.done] { *done = true; };
        flown.effect = effects.Emit(*field, "Propeller", field->slots->all.at(from)->position(), {record});
        return flown;
    }
    float Transition(const Flown& flown) const {
        return flown.effect->body()->gameObject().getComponent<platform::Animator>()->GetFloat(
            FlyEffectLogic::TakeOffLandingTransitionFloat);
    }
};

TEST_F(Flights, AFlightTakesASecondAndLandsInItsLastHalf) {
    const auto flight = Fly({0, 0}, {0, 2});
    ASSERT_TRUE(Alive(flight.effect));
    const int frames = FramesUntil([&] { return *flight.done; });
    // One second is 50 frames, and the tolerance allows about two frames either way.
    EXPECT_NEAR(frames * dt, 1.0f, 2 * dt);
    // Exact equality: the flight must end on the slot's own position, not merely close to it.
    EXPECT_EQ(flight.effect->position(), field->slots->all.at({0, 2})->position());
}

TEST_F(Flights, TheBlendTakesOffThenLandsWhenHalfASecondIsLeft) {
    const auto flight = Fly({0, 0}, {0, 2});
    for (int frame = 0; frame < 20; ++frame) Frame();
    // 0.4 s in: taking off towards 0.5, not landing yet.
    EXPECT_GT(Transition(flight), 0.0f);
    EXPECT_LE(Transition(flight), 0.5f);
    // 20 + 22 frames make 0.84 s, the first frame past the blend's end at 0.83 s. The flight
    // itself lasts until about frame 50, so the body is still there to be read.
    for (int frame = 0; frame < 22; ++frame) Frame();
    // 0.84 s in: the landing blend of 0.33 s began at 0.5 s and is done.
    EXPECT_NEAR(Transition(flight), 1.0f, 1e-3f);
}

// For a way of 5 units straight up, the control point lies between 1.5 and 3.5 along it and 1 to 3
// units to the left or right.
TEST_F(Flights, TheFirstCurveBendsWithinItsBoundsToEitherSide) {
    int left = 0, right = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        // A fixed seed for each pass makes the thousand samples the same on every run.
        platform::Random::InitState(seed);
        const Vector2 control = FlyEffectLogic::FirstControlPoint({0, 0}, {0, 5});
        ASSERT_GE(control.y, 0.3f * 5 - 1e-4f);
        ASSERT_LE(control.y, 0.7f * 5 + 1e-4f);
        ASSERT_GE(std::fabs(control.x), 1.0f - 1e-4f);
        ASSERT_LE(std::fabs(control.x), 3.0f + 1e-4f);
        (control.x < 0 ? left : right) += 1;
    }
    // An even choice of side gives about 500 each, so 400 leaves wide room while still catching a
    // lopsided choice.
    EXPECT_GT(left, 400);
    EXPECT_GT(right, 400);
}

TEST_F(Flights, ARetargetBehindSwingsOutOnTheHeadingsSideAndQuickensTheFlight) {
    struct Case {
        const char* what;
        Vector2 target;
        Vector2 control;
    };
    // The piece stands at the origin heading up; the new curve runs 2 units straight on first.
    const Case cases[] = {
        // Behind and to the right: 0.7 of the way's length sideways, on the right, which makes
        // the smaller angle with the heading.
        {"behind to one side", {1, -3}, Vector2(0, 2) + Vector2(3, 1) * 0.7f},
        // Exactly behind both sides make 90 degrees with the heading: the first one is taken.
        {"straight behind", {0, -3}, Vector2(0, 2) + Vector2(3, 0) * 0.7f},
        {"ahead", {2, 3}, Vector2(0, 2)},
        {"at a right angle", {3, 0}, Vector2(0, 2)},
    };
    // First row traced: the way (1, -3) has (3, 1) as its right-hand perpendicular of equal
    // length, 0.7 of it is (2.1, 0.7), and adding the 2 units ahead gives (2.1, 2.7). The last two
    // rows get no sideways part, since a target at exactly 90 degrees does not count as behind.
    for (const auto& c : cases) {
        // The heading is only 0.1 long, yet the expected points lie 2 units ahead: its direction
        // counts, not its length.
        const Vector2 control = FlyEffectLogic::RetargetControlPoint({0, 0}, {0, 0.1f}, c.target, 0.7f);
        EXPECT_NEAR(control.x, c.control.x, 1e-4f) << c.what;
        EXPECT_NEAR(control.y, c.control.y, 1e-4f) << c.what;
    }
    // A flight that has not moved yet has no heading: the curve bends nowhere.
    const Vector2 still = FlyEffectLogic::RetargetControlPoint({1, 1}, {0, 0}, {1, -3}, 0.7f);
    EXPECT_NEAR(still.x, 1.0f, 1e-5f);
    EXPECT_NEAR(still.y, 1.0f, 1e-5f);

    FlyEffectInfo info;
    info.moveDuration = platform::AnimationCurve{{{0.0f, 0.8f}, {16.0f, 0.8f}}};
    EXPECT_NEAR(FlyEffectLogic::RetargetRate(info, 3.0f), 1.2f, 1e-5f) << "1.5 times the curve's rate";
}

// At this speed a flight covers a tenth of its way in ten seconds, so only the watchdog can end
// it. The second one starts 250 frames, or 5 s, after the first, which keeps their deadlines
// apart.
TEST_F(Flights, AWatchdogEndsOnlyItsOwnFlightAfterTenSeconds) {
    // Must exist before the flights run, so that the error logged later is captured.
    platform::LogCapture log;
    // A hundredth of the way a second: a hundred seconds to arrive.
    const auto first = Fly({0, 0}, {2, 2}, 0.01f);
    for (int frame = 0; frame < 250; ++frame) Frame();
    const auto second = Fly({2, 0}, {0, 2}, 0.01f);
    const int frames = FramesUntil([&] { return *first.done; }, 600);
    EXPECT_NEAR((frames + 250) * dt, FlyEffectLogic::WatchDogSeconds, 2 * dt);
    // Counted before the second flight's deadline, hence exactly one message.
    EXPECT_EQ(log.count(platform::LogLevel::Error,
                        "Exception in FlyEffectLogicProvider! Elapsed time of propeller "
                        "exceeded 10 seconds. Destroying it now..."),
              1u);
    EXPECT_FALSE(*second.done) << "the other flight flies on";
    EXPECT_TRUE(Alive(second.effect));
    // The second flight has about 250 frames left here, so 300 are enough.
    FramesUntil([&] { return *second.done; }, 300);
    EXPECT_TRUE(*second.done);
}

TEST_F(Flights, AFlightWithNoTargetFinishesAtOnce) {
    auto record = std::make_shared<FlyEffectLogicProvider::Callback>();
    bool done = false;
    record->pullTarget = [] { return std::shared_ptr<Slot>(); };
    record->onComplete = [&] { done = true; };
    effects.Emit(*field, "Propeller", {}, {record});
    // No frame has run since the emit, so the completion must come from within it.
    EXPECT_TRUE(done);
}

TEST_F(Flights, ANodeWithoutInterpolatorMovesFiveUnitsASecond) {
    auto& node = pools->Template("Node");
    auto& tag = node.addComponent<NodeEffectTag>();
    pools->AddUtil<NodeEffectBodyUtil>(node).suitables.emplace_back(&tag);
    std::vector<std::string> calls;
    auto target = std::make_shared<EffectVectorProvider>(Vector2(10.0f, 0.0f));
    target->onReachTarget = [&] { calls.push_back("reach"); };
    auto complete = std::make_shared<CompleteCallback>();
    complete->onComplete = [&] { calls.push_back("complete"); };
    const auto effect = effects.Emit(*field, "Node", {}, {target, complete});
    // Stops in the frame of the first callback. The check of both names in order therefore also
    // demands that they fire in the same frame.
    const int frames = FramesUntil([&] { return !calls.empty(); });
    // Both steps inside the emit already move by a frame's time.
    EXPECT_EQ(frames + 2, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"reach", "complete"}));
}

TEST_F(Flights, AHeldFeedLineStaysAtFullLengthUntilLetGo) {
    auto& feed = pools->Template("Feed");
    auto& tag = feed.addComponent<FeedLineEffectTag>();
    auto& line = feed.createChild("Line").addComponent<QLine2D>();
    (void)line;
    pools->AddUtil<FeedLineEffectBodyUtil>(feed).suitables.emplace_back(&tag);
    auto target = std::make_shared<EffectVectorProvider>(Vector2(1.0f, 0.0f));
    auto hold = std::make_shared<FeedLineEffect::Callback>();
    // The effect reads this flag through the shared record, so clearing it later releases the line
    // that is already being drawn.
    hold->hold = true;
    bool complete = false;
    auto done = std::make_shared<CompleteCallback>();
    done->onComplete = [&] { complete = true; };
    const auto effect = effects.Emit(*field, "Feed", {}, {target, hold, done});
    // Completion is reported although the line is still held; holding only delays the end of the
    // effect.
    FramesUntil([&] { return complete; }, 100);
    ASSERT_TRUE(complete);
    auto* drawn = effect->body()->gameObject().getComponentInChildren<QLine2D>(true);
    Frames(20);
    EXPECT_TRUE(Alive(effect)) << "held";
    EXPECT_EQ(effect->position(), Vector2()) << "the effect itself stays put";
    EXPECT_FLOAT_EQ(drawn->tileY, 1.0f);
    hold->hold = false;
    Frames(3);
    EXPECT_FALSE(Alive(effect));
}

TEST_F(Flights, TheHandSlidesBetweenTheMovesSlotsUntilTheNextTurn) {
    auto& object = scene->createGameObject("Hand");
    auto& hand = object.addComponent<HelperHand>();
    const Vector2 a = field->slots->all.at({0, 0})->position(), b = field->slots->all.at({1, 0})->position();
    Move move;
    move.A = {0, 0};
    move.B = {1, 0};
    hand.Animate(move, *field);
    auto at = [&] {
        const auto p = object.transform().localPosition();
        return Vector2(p.x, p.y);
    };
    EXPECT_LT((at() - a).magnitude(), 1e-3f);
    // Three legs a second: at B after 2/3 s, back at A after 4/3 s.
    for (int frame = 0; frame < 34; ++frame) Frame();
    EXPECT_LT((at() - b).magnitude(), 1e-3f);
    for (int frame = 0; frame < 33; ++frame) Frame();
    EXPECT_LT((at() - a).magnitude(), 1e-3f);

    ++field->gameplay->turns;
    // One frame lets the hand notice the changed turn count, so its resting place is recorded only
    // after it.
    Frame();
    const Vector2 stopped = at();
    Frames(10);
    EXPECT_EQ(at(), stopped) << "the next turn hides the hand";
}

}  // namespace
}  // namespace velmora_test
