/*
 * Moves plain floats with tweens and sequences by stepping time by hand, and checks the values
 * reached, the callbacks fired and what the manager still holds. A tween reads its start through a
 * getter when it begins and writes through a setter, so the values under test live in ordinary
 * locals that must stay put while a manager is stepped. Sequences place child tweens on one time
 * line and are stepped as a single item. The last tests let a frame loop do the stepping, and one
 * of them uses the shared main manager, which it empties before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

namespace velmora_test {
using namespace platform;
namespace {

// Both lambdas capture `this`, so a `Target` must neither move nor go away while its tween can
// still be stepped.
struct Target {
    float value = 0.0f;
    std::shared_ptr<ValueTween<float>> to(TweenManager& manager, float end, float duration) {
        return manager.to<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }
};

// Quarter steps are exact in binary, so the values can be compared with plain equality. The fourth
// step lands on 10; the two after it change nothing and do not call the completion callback again.
TEST(Tween, LinearTweenReachesItsEndCompletesOnceAndLeavesTheManager) {
    TweenManager manager;
    Target target;
    int completed = 0;
    target.to(manager, 10.0f, 1.0f)->setEase(Ease::Linear).onComplete([&] { ++completed; });
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        manager.step(0.25f);
        seen.push_back(target.value);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f, 10.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager.activeCount(), 0u);
}

TEST(Tween, DefaultEaseIsOutQuadAndEveryCurveKeepsItsEnds) {
    TweenManager manager;
    Target target;
    target.to(manager, 1.0f, 1.0f);
    manager.step(0.5f);
    // Out-quad at the halfway point is 1 - (1 - 0.5)^2 = 0.75, where a linear tween would be at
    // 0.5.
    EXPECT_FLOAT_EQ(target.value, 0.75f);
    // Walks the enum by its integer values, so a curve is covered just when it is declared between
    // `Linear` and `InOutBounce`.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
    EXPECT_FLOAT_EQ(evaluateEase(Ease::InCubic, 0.5f), 0.125f);
}

// The two quarter steps use up the delay without moving the value. The start is then read as 6,
// and half the duration later the value is 6 + (10 - 6) * 0.5 = 8. A start read at creation would
// have given 5.
TEST(Tween, StartValueIsReadWhenTheDelayEnds) {
    TweenManager manager;
    Target target;
    target.to(manager, 10.0f, 1.0f)->setEase(Ease::Linear).setDelay(0.5f);
    manager.step(0.25f);
    target.value = 6.0f;  // moved by someone else while the tween waits
    manager.step(0.25f);
    EXPECT_FLOAT_EQ(target.value, 6.0f);
    manager.step(0.5f);
    EXPECT_FLOAT_EQ(target.value, 8.0f);
}

// Two loops of one second make two seconds in all. At 1.5 the second pass is halfway back from 4,
// so the value is 2; at 2.0 it is back at 0 and the manager lets the tween go.
TEST(Tween, YoyoLoopsEndWhereTheyStarted) {
    TweenManager manager;
    Target target;
    target.to(manager, 4.0f, 1.0f)->setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    manager.step(1.5f);
    EXPECT_FLOAT_EQ(target.value, 2.0f);
    manager.step(0.5f);
    EXPECT_FLOAT_EQ(target.value, 0.0f);
    EXPECT_EQ(manager.activeCount(), 0u);
}

TEST(Tween, KeptTweenPlaysBackwardsToItsStart) {
    TweenManager manager;
    Target target;
    int rewound = 0;
    auto tween = target.to(manager, 2.0f, 1.0f);
    // Without `setAutoKill(false)` the manager would drop the tween on completion, and there would
    // be nothing left to play backwards.
    tween->setEase(Ease::Linear).setAutoKill(false).onRewind([&] { ++rewound; });
    // `tween` is captured by reference: a captured copy of the shared pointer would make the tween
    // own itself through its callback.
    tween->onComplete([&] { tween->playBackwards(); });
    manager.step(1.0f);
    EXPECT_FLOAT_EQ(target.value, 2.0f);
    manager.step(0.5f);
    EXPECT_FLOAT_EQ(target.value, 1.0f);
    // Half a second of the way back is left, so this step overshoots. The value stops at 0,
    // `onRewind` runs once, and the tween stays in the manager.
    manager.step(0.75f);
    EXPECT_FLOAT_EQ(target.value, 0.0f);
    EXPECT_EQ(rewound, 1);
    EXPECT_EQ(manager.activeCount(), 1u);
}

TEST(Tween, UnscaledTweenRunsWhileTheGameIsPaused) {
    TweenManager manager;
    Target scaled, unscaled;
    scaled.to(manager, 1.0f, 1.0f)->setEase(Ease::Linear);
    unscaled.to(manager, 1.0f, 1.0f)->setEase(Ease::Linear).setIgnoreTimeScale(true);
    // The first argument is the scaled time and the second the unscaled time, as in a frame while
    // the game is paused.
    manager.step(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

// The targets' addresses serve as ids. Passing true finishes the tween before removing it, so `a`
// jumps to its end value, and the number returned is how many tweens were killed.
TEST(Tween, KillByIdStopsOnlyThatTarget) {
    TweenManager manager;
    Target a, b;
    a.to(manager, 1.0f, 1.0f)->setId(&a);
    b.to(manager, 1.0f, 1.0f)->setId(&b);
    EXPECT_EQ(manager.kill(&a, true), 1u);
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    manager.step(0.5f);
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    EXPECT_GT(b.value, 0.0f);
    EXPECT_EQ(manager.activeCount(), 1u);
}

TEST(Sequence, PlaysChildrenInOrderWithJoinsIntervalsAndCallbacks) {
    TweenManager manager;
    Target a, b, c;
    std::vector<std::string> calls;
    auto sequence = manager.sequence();
    // Builds tweens without handing them to the manager, so that the sequence alone moves them.
    auto makeTween = [](Target& t, float end) {
        return std::make_shared<ValueTween<float>>([&t] { return t.value; }, [&t](const float& v) { t.value = v; }, end,
                                                   1.0f);
    };
    auto ta = makeTween(a, 1.0f);
    ta->setEase(Ease::Linear);
    auto tb = makeTween(b, 2.0f);
    tb->setEase(Ease::Linear);
    auto tc = makeTween(c, 4.0f);
    tc->setEase(Ease::Linear);
    // The time line: `ta` runs from 0 to 1, "middle" sits at 1, `tb` and the joined `tc` both run
    // from 1 to 2, and the interval fills up to 2.5, where "end" is placed. `join` starts with the
    // tween before it and so adds no length here.
    sequence->append(ta).appendCallback([&] { calls.push_back("middle"); }).append(tb).join(tc).appendInterval(0.5f);
    sequence->appendCallback([&] { calls.push_back("end"); });
    sequence->onComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence->duration(), 2.5f);

    manager.step(0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 0.0f);
    // Now at 1.5, in one step across the end of `ta`: `a` stops at exactly 1, "middle" fires on
    // the way, and the next two are halfway to 2 and 4.
    manager.step(1.0f);
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    EXPECT_FLOAT_EQ(c.value, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle"}));
    manager.step(1.0f);
    EXPECT_FLOAT_EQ(b.value, 2.0f);
    EXPECT_FLOAT_EQ(c.value, 4.0f);
    // The last callback and the end of the sequence fall on the same moment, 2.5; the callback
    // placed on the time line comes before the sequence's own completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "end", "complete"}));
    EXPECT_EQ(manager.activeCount(), 0u);
}

// A stagger built from the back: each tween added before a push waits one more interval, and
// every child completes at the end of the time line whatever rounding the pushes left.
TEST(Sequence, PrependingAnIntervalPushesEverythingAlreadyInItLater) {
    TweenManager manager;
    // Sized up front, because the getters and setters keep references to the elements, and growing
    // the vector would leave them dangling.
    std::vector<Target> targets(5);
    std::vector<int> landed;
    auto sequence = manager.sequence();
    for (int i = 0; i < 5; ++i) {
        Target& t = targets[static_cast<size_t>(i)];
        auto tween = std::make_shared<ValueTween<float>>([&t] { return t.value; },
                                                         [&t](const float& v) { t.value = v; }, 1.0f, 0.4f);
        tween->setEase(Ease::Linear);
        tween->onComplete([&landed, i] { landed.push_back(i); });
        sequence->insert(0.0f, tween);
        // Pushes back the tween just inserted and those before it, so tween i is pushed 5 - i
        // times and starts at (5 - i) * 0.15: the last at 0.15, the first at 0.75. The whole
        // length is therefore 0.75 + 0.4.
        sequence->prependInterval(0.15f);
    }
    EXPECT_FLOAT_EQ(sequence->duration(), 0.75f + 0.4f);
    manager.step(0.2f);
    EXPECT_GT(targets[4].value, 0.0f);
    EXPECT_FLOAT_EQ(targets[3].value, 0.0f);
    // Brings the time to about 0.8. Tweens 4 and 3 ended at 0.55 and 0.70, tween 2 runs until
    // 0.85, and tween 0 has just started at 0.75.
    for (int i = 0; i < 12; ++i) manager.step(0.05f);
    EXPECT_GT(targets[0].value, 0.0f);
    EXPECT_EQ(landed, (std::vector<int>{4, 3}));
    for (int i = 0; i < 20; ++i) manager.step(0.05f);
    EXPECT_EQ(landed, (std::vector<int>{4, 3, 2, 1, 0}));
    for (const auto& t : targets) EXPECT_FLOAT_EQ(t.value, 1.0f);
}

TEST(TweenManager, MainManagerRunsOnTheMainLoopInScaledAndUnscaledTime) {
    // The main manager is shared by the whole process, so anything still in it would spoil the
    // counts below.
    TweenManager::main().killAll();
    FrameLoop first;
    ScopedMainLoop firstMain(first);
    first.time().setTimeScale(0.5f);
    Target scaled, unscaled;
    scaled.to(TweenManager::main(), 10.0f, 1.0f)->setEase(Ease::Linear);
    unscaled.to(TweenManager::main(), 10.0f, 1.0f)->setEase(Ease::Linear).setIgnoreTimeScale(true);
    // At half speed a step of 0.2 is 0.1 of game time, so the scaled tween reaches 1 and the
    // unscaled one 2.
    first.step(0.2f);
    EXPECT_FLOAT_EQ(scaled.value, 1.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 2.0f);

    // A new main loop takes the manager over; the old one no longer moves its tweens.
    FrameLoop second;
    ScopedMainLoop secondMain(second);
    EXPECT_EQ(TweenManager::main().activeCount(), 2u);
    first.step(0.2f);
    EXPECT_FLOAT_EQ(unscaled.value, 2.0f);
    // The second loop runs at full speed, so both tweens gain 2 here, from 1 and 2 to 3 and 4.
    second.step(0.2f);
    EXPECT_FLOAT_EQ(scaled.value, 3.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 4.0f);
    // Both tweens are unfinished and point at this test's locals, so they must be gone before
    // those are.
    TweenManager::main().killAll();
}

// The script records the value before the manager moves it: 0 in the first frame, then 5 in the
// second. After `detach` the second step leaves the value at 5, though half the tween is still to
// run.
TEST(TweenManager, AttachedManagerMovesAfterTheFramesScriptsUntilDetached) {
    FrameLoop loop;
    TweenManager manager;
    manager.attach(loop);
    Target target;
    std::vector<float> seenByScript;
    auto script = loop.insertStep(LoopPhase::Update, [&] {
        if (loop.time().frameCount() == 1) target.to(manager, 10.0f, 1.0f)->setEase(Ease::Linear);
        seenByScript.push_back(target.value);
    });
    loop.step(0.5f);
    EXPECT_FLOAT_EQ(target.value, 5.0f) << "a tween started by a script moves in the same frame";
    manager.detach();
    loop.step(0.5f);
    EXPECT_FLOAT_EQ(target.value, 5.0f);
    EXPECT_EQ(seenByScript, (std::vector<float>{0.0f, 5.0f}));
}

}  // namespace
}  // namespace velmora_test
