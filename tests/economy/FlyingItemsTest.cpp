// The flying items on the fake clock, made from the shipped templates: the flight-time rule,
// the coins' staggered icons with their one callback, text and removal, a coin kill, the float
// flight's fades, the stars' spin before landing, the successive flights' pacing and callbacks
// (a clone removed before its landing still calls back), the booster that never reads as
// moving, the unlimited lives' texts, and the haptic hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/flights/ConsumableItemInOut.h"
#include "tests/economy/FlightScene.h"

namespace velmora_test {
namespace {

using ombrix::economy::flights::ConsumableItemInOut;
using ombrix::economy::flights::CurrencyInOut;
using ombrix::economy::flights::InOutAnimationValues;
using ombrix::economy::flights::InOutKind;
using ombrix::economy::flights::MetaCurrencyInOut;

// Pushed into scene.played by Note(), so the callback sits in one ordered list with the sound
// lines and a test can check which came first.
constexpr const char* kFlightCallback = "callback";

// A test makes an item, hands its routine to Run() and then steps scene.ui by hand. Times are
// seconds since the last Run(). calls and calledAt carry over between runs in one test, since
// Run() doesn't reset them.
class FlyingItemsTest : public ::testing::Test {
protected:
    // A flying item of the kind, placed at the start, holding the amount.
    template <class T = ConsumableItemInOut>
    T& Make(InOutKind kind, int64_t amount, platform::Vector3 at = {}) {
        // The item is created under the scene's holder before its amount is set, so code that
        // needs the amount has to run after Make() returns. T must be a component that the kind's
        // template carries, because the result is dereferenced straight away.
        platform::GameObject* object = scene.references->Instantiator(scene.assets.Template(kind), &scene.holderObject);
        object->transform().setPosition(at);
        auto* item = object->getComponent<T>();
        item->amount = amount;
        return *item;
    }
    // The callback captures the fixture and reads start when it is called, not when it is made. It
    // can therefore be built before Run() sets start and still record the right delay.
    ConsumableItemInOut::Callback Note() {
        return [this]() {
            ++calls;
            calledAt = scene.ui.Now() - start;
            scene.played.push_back(kFlightCallback);
        };
    }
    // Takes the routine by value and moves it into the runner. The ASSERT leaves this helper
    // alone, not the calling test, so after a refused start the test goes on to its own checks.
    template <class R>
    void Run(R routine) {
        // Read before the routine starts, so whatever it does before its first wait counts as time
        // zero.
        start = scene.ui.Now();
        handle = scene.runner->TryStartCoroutine(std::move(routine));
        ASSERT_TRUE(handle);
    }
    // Gives the first position of the line, or the list's size when it was never played.
    // IndexOf(a) < IndexOf(b) thus fails if a is absent but passes if b is, which is why the tests
    // also check the later line by its count or its time.
    size_t IndexOf(const std::string& line) const {
        for (size_t i = 0; i < scene.played.size(); ++i)
            if (scene.played[i] == line) return i;
        return scene.played.size();
    }

    FlightScene scene;
    // Kept so a test can ask when the routine itself is done, which may be well before the item is
    // removed. It is declared after scene and so released before it.
    std::shared_ptr<platform::Coroutine> handle;
    double start = 0.0;
    int calls = 0;
    // Stays at -1 until the callback comes, which no expected time can match.
    double calledAt = -1.0;
};

TEST(FlightTimeTest, TheTimeIsMoveDurationOverTheDistanceClamped) {
    const InOutAnimationValues values;
    // With the rule of duration over distance, the rows at 1 and 2 fix the duration at 0.8.
    // Distance 0.5 would give 1.6 s and is cut to 0.8, while distance 4 would give 0.2 s and is
    // raised to 0.4. Distance 0 must give the longest time too.
    const std::pair<float, float> cases[] = {{0.0f, 0.8f}, {0.5f, 0.8f}, {1.0f, 0.8f}, {2.0f, 0.4f}, {4.0f, 0.4f}};
    for (const auto& [distance, seconds] : cases)
        EXPECT_FLOAT_EQ(ConsumableItemInOut::FlightTime(values, distance), seconds) << distance;
}

// With 0.15 s between icons the last-listed one, index 4, leaves at 0.15 s and index 0 at 0.75 s.
// The first landing is at 0.15 plus the flight time, the last at 0.75 plus it, and the object goes
// one second after that.
TEST_F(FlyingItemsTest, CoinIconsLeaveStaggeredFromTheBackAndCallBackOnceAtTheFirstLanding) {
    auto& coins = Make<CurrencyInOut>(InOutKind::Coins, 250);
    // Asked before the routine starts, while the item is still at its starting place; the expected
    // times below are built on it.
    const float flight = coins.FlightTimeTo(scene.coinTarget->Target());
    ASSERT_EQ(coins.coinImages.size(), 5u);
    std::vector<platform::Vector3> rest;
    for (const auto& icon : coins.coinImages) rest.push_back(icon->transform().position());
    std::vector<double> left(5, -1.0);

    Run(coins.PlayDefaultAnimation(Note(), nullptr));
    // Checked with no step in between: text, spawn sound and the moving state are all set while
    // the routine is being started.
    EXPECT_EQ(coins.inoutText->text, "+250");
    EXPECT_EQ(scene.Count("sound InOutSounds/inoutSpawnSound"), 1);
    EXPECT_TRUE(coins.IsMoving());
    double routineEnded = -1.0;
    // Turns false once the object is destroyed. The loops test it before they reach through coins,
    // whose icons are gone by then.
    const platform::Ref<platform::GameObject> object = &coins.gameObject();
    while (scene.ui.Now() - start < 3.0 && object) {
        scene.ui.Step();
        const double now = scene.ui.Now() - start;
        // An icon counts as departed once it is more than half a unit from its rest position, so
        // the noted time trails the real departure a little; the checks allow two frames. The
        // object is tested again here because the step just made may have removed it.
        for (size_t i = 0; object && i < 5; ++i)
            if (left[i] < 0 && platform::Vector3::Distance(coins.coinImages[i]->transform().position(), rest[i]) > 0.5f)
                left[i] = now;
        if (routineEnded < 0 && handle->done()) routineEnded = now;
    }
    const double frame = kFrame;
    EXPECT_NEAR(left[4], 0.15, 2 * frame);
    EXPECT_NEAR(left[0], 0.75, 2 * frame);
    EXPECT_LT(left[3], left[2]);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.15 + flight, 2 * frame);
    // At the first landing the callback runs ahead of the coin sound. The star test further down
    // expects the reverse order.
    EXPECT_LT(IndexOf(kFlightCallback), IndexOf("sound InOutSounds/coinSound"));
    EXPECT_EQ(scene.Count("sound InOutSounds/coinSound"), 5);
    EXPECT_NEAR(routineEnded, 0.75 + flight, 3 * frame);
    EXPECT_FALSE(object);
    // The loop stopped at the step that removed the object, so the clock now shows the removal
    // time. Had it run to the 3 s limit, the check above would fail first.
    EXPECT_NEAR(scene.ui.Now() - start, 1.75 + flight, 3 * frame);
}

TEST_F(FlyingItemsTest, AnyAmountFliesTheSameIcons) {
    // One coin and ten thousand both give five icons; the amount shows in the text alone.
    for (const int64_t amount : {1, 10000}) {
        auto& coins = Make<CurrencyInOut>(InOutKind::Coins, amount);
        Run(coins.PlayDefaultAnimation(nullptr, nullptr));
        EXPECT_EQ(coins.coinImages.size(), 5u);
        EXPECT_EQ(coins.inoutText->text, "+" + std::to_string(amount));
    }
}

TEST_F(FlyingItemsTest, ACoinKillRefreshesTheCounterAndOnlyLandingsDueWithin999MsStillRun) {
    auto& coins = Make<CurrencyInOut>(InOutKind::Coins, 250);
    const float flight = coins.FlightTimeTo(scene.coinTarget->Target());
    // Changes the amount behind the counter without a landing, so the 175 checked after the kill
    // can only have come from the kill's refresh.
    scene.Set("VirtualCurrency", 175);
    Run(coins.PlayDefaultAnimation(Note(), nullptr));
    // At 0.1 s no icon has left yet, as the first goes at 0.15 s. Every landing and the callback
    // are still to come when the kill arrives.
    scene.Until(start, 0.1);
    const double killedAt = scene.ui.Now() - start;
    coins.KillInOut();
    EXPECT_EQ(scene.coinTarget->coinCountText->text, "175");
    EXPECT_FALSE(coins.IsMoving());
    const platform::Ref<platform::GameObject> object = &coins.gameObject();
    double goneAt = -1.0;
    // Runs the full 3 s and doesn't stop at the removal, so a landing that came too late would
    // still be counted.
    while (scene.ui.Now() - start < 3.0) {
        scene.ui.Step();
        if (goneAt < 0 && !object) goneAt = scene.ui.Now() - start;
    }
    // Landings at 0.15 s a step from 0.15 + T: those before the kill's 999 ms ran.
    int due = 0;
    // With a flight of 0.4 s, landings fall at 0.55, 0.70, 0.85, 1.00 and 1.15 s. A kill at 0.1 s
    // lets those before 1.099 s run, so four are due. The asserts below make sure that some
    // landings fall on each side of the limit.
    for (int i = 1; i <= 5; ++i) due += 0.15 * i + flight < killedAt + 0.999 ? 1 : 0;
    ASSERT_GT(due, 0);
    ASSERT_LT(due, 5);
    EXPECT_EQ(scene.Count("sound InOutSounds/coinSound"), due);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(goneAt, killedAt + 0.999, 2 * kFrame);
}

// The routine covers just the 0.5 s fade-in. The 1 s rise goes on after it is done, which puts the
// callback and the removal at 0.5 + 1.0 = 1.5 s.
TEST_F(FlyingItemsTest, TheFloatFlightFadesInEndsThenRisesAndCallsBackAtOneAndAHalfSeconds) {
    auto& life = Make(InOutKind::Lives, 2);
    life.animationValues->floatFadeDuration = 0.5f;
    life.animationValues->floatMoveDuration = 1.0f;
    auto* icon = life.gameObject().getComponentInChildren<platform::Image>(true);
    const platform::Ref<platform::GameObject> object = &life.gameObject();
    Run(life.PlayFloatAnimation(Note()));
    double routineEnded = -1.0;
    double goneAt = -1.0;
    float brightest = 0.0f;
    float textBrightest = 0.0f;
    while (scene.ui.Now() - start < 2.0) {
        // Colours are read before the step, because the step may destroy the item and with it the
        // icon that the raw pointer refers to.
        if (object) {
            brightest = std::max(brightest, icon->color().a);
            textBrightest = std::max(textBrightest, life.inoutText->color().a);
        }
        scene.ui.Step();
        const double now = scene.ui.Now() - start;
        if (routineEnded < 0 && handle->done()) routineEnded = now;
        if (goneAt < 0 && !object) goneAt = now;
    }
    EXPECT_NEAR(routineEnded, 0.5, 3 * kFrame);
    // The icon stops at 0.9 alpha while the text reaches 1. The lower bound shows that the icon
    // really got there and didn't just stay dim.
    EXPECT_LE(brightest, 0.9f + 1e-4f);
    EXPECT_GT(brightest, 0.85f);
    EXPECT_FLOAT_EQ(textBrightest, 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 1.5, 3 * kFrame);
    EXPECT_NEAR(goneAt, 1.5, 3 * kFrame);
    // A float flight ends without the landing sound of its kind.
    EXPECT_EQ(scene.Count("sound InOutSounds/lifeSound"), 0);
}

// The star reaches the counter at 0.8 s after a 0.4 s flight, so it set off at 0.4 s. A 1 s spin
// from that moment ends at 1.4 s, and the landing waits for the later of the two.
TEST_F(FlyingItemsTest, AStarReachesItsCounterBeforeItsSpinEndsAndLandsWhenBothHaveEnded) {
    auto& star = Make<MetaCurrencyInOut>(InOutKind::Stars, 3);
    star.animationValues->rotateDuration = 1.0f;
    const platform::Vector3 target = scene.starTarget->Target();
    // Asserted first because the arrival time below holds for a flight of 0.4 s and no other.
    ASSERT_NEAR(star.FlightTimeTo(target), 0.4f, 1e-4f);
    Run(star.PlayDefaultAnimation(Note(), nullptr));
    double arrived = -1.0;
    // Stops at 1.6 s, shortly after the landing at 1.4 s, because the particle and the moving
    // state are still read from the star afterwards.
    while (scene.ui.Now() - start < 1.6) {
        scene.ui.Step();
        const double now = scene.ui.Now() - start;
        if (arrived < 0 && platform::Vector3::Distance(star.inoutTexture->transform().position(), target) < 0.5f)
            arrived = now;
    }
    EXPECT_NEAR(arrived, 0.8, 2 * kFrame);
    EXPECT_NEAR(calledAt, 1.4, 3 * kFrame);
    EXPECT_LT(IndexOf("sound InOutSounds/starSound"), IndexOf(kFlightCallback));
    EXPECT_EQ(star.particle->playCount(), 1);
    EXPECT_FALSE(star.IsMoving());
}

TEST_F(FlyingItemsTest, CoinsInSuccessionCallBackAtTheFirstLandingAndGoAfterTheBurstsDuration) {
    auto& coins = Make<CurrencyInOut>(InOutKind::Coins, 250);
    coins.animationValues->successiveMoveDuration = 0.5f;
    coins.animationValues->inoutIntervalTime = 0.1f;
    // Read up front, since the particle goes with the object whose removal time it is needed for.
    const float burst = coins.particle->duration;
    const platform::Ref<platform::GameObject> object = &coins.gameObject();
    // The count passed is 1, yet five icons land: coins fly their fixed icons and not one per
    // unit.
    Run(coins.PlaySuccessiveAnimation(Note(), 1, {200, -200, 0}));
    double goneAt = -1.0;
    while (scene.ui.Now() - start < 3.0 && goneAt < 0) {
        scene.ui.Step();
        if (!object) goneAt = scene.ui.Now() - start;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.5, 2 * kFrame);
    EXPECT_EQ(scene.Count("sound InOutSounds/coinSound"), 5);
    // Five icons 0.1 s apart, then the burst's duration.
    EXPECT_NEAR(goneAt, 0.5 + burst, 3 * kFrame);
    // The haptic hooks belong to the default flight; a successive flight of the same coins plays
    // none.
    EXPECT_TRUE(scene.vibration->played().empty());
}

// Clones leave 0.1 s apart, index 4 at 0.1 s and index 0 at 0.5 s. With a 1 s move the last lands
// at 1.5 s, and the callback waits for that one, unlike the coins', which comes at the first
// landing.
TEST_F(FlyingItemsTest, StarClonesLeaveFromTheBackAndCallBackOnceAfterTheLastLanding) {
    auto& star = Make<MetaCurrencyInOut>(InOutKind::Stars, 5);
    const platform::Vector3 target{200, -200, 0};
    const size_t parts = star.gameObject().childCount();
    Run(star.PlaySuccessiveAnimation(Note(), 5, target));
    std::vector<platform::GameObject*> clones;
    // Clones are appended behind the children the item already had, so those from the old count on
    // are the new ones.
    for (size_t i = parts; i < star.gameObject().childCount(); ++i) clones.push_back(&star.gameObject().child(i));
    ASSERT_EQ(clones.size(), 5u);
    // One rest position serves all five, as the clones start on the same spot.
    const platform::Vector3 rest = clones[0]->transform().position();
    std::vector<double> left(5, -1.0);
    const platform::Ref<platform::GameObject> object = &star.gameObject();
    // Ends at 1.45 s, just short of the last landing, so the check for zero calls below means
    // something. A clone that has left is not read again, because the left[i] test comes first.
    while (scene.ui.Now() - start < 1.45 && object) {
        scene.ui.Step();
        for (size_t i = 0; i < 5; ++i)
            if (left[i] < 0 && platform::Vector3::Distance(clones[i]->transform().position(), rest) > 0.5f)
                left[i] = scene.ui.Now() - start;
    }
    EXPECT_NEAR(left[4], 0.1, 2 * kFrame);
    EXPECT_NEAR(left[0], 0.5, 2 * kFrame);
    EXPECT_EQ(calls, 0);
    scene.Until(start, 1.6);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 1.5, 3 * kFrame);
    EXPECT_EQ(scene.Count("sound InOutSounds/starSound"), 5);
}

// Each clone starts after the one before it has landed, at a cost of one second and a frame. Three
// lives therefore call back at about 3 s plus three frames, and the item goes within the next few
// steps.
TEST_F(FlyingItemsTest, LifeClonesGoASecondAndAFrameApartAndTheLastLandingCallsBack) {
    auto& life = Make(InOutKind::Lives, 3);
    const platform::Ref<platform::GameObject> object = &life.gameObject();
    Run(life.PlaySuccessiveAnimation(Note(), 3, {200, -200, 0}));
    scene.Until(start, 2.9);
    EXPECT_EQ(calls, 0);
    scene.Until(start, 3.1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 3.0 + 3 * kFrame, 2 * kFrame);
    scene.ui.Step(3);
    EXPECT_FALSE(object);
    EXPECT_EQ(calls, 1);
}

TEST_F(FlyingItemsTest, AClonedLifeRemovedBeforeItsLastLandingStillCallsBackOnce) {
    auto& life = Make(InOutKind::Lives, 2);
    // The second life leaves about a second in, so with a 1.6 s move it would land near 2.6 s. The
    // item is already gone at 2.2 s, and the callback must have come by then.
    life.animationValues->successiveMoveDuration = 1.6f;
    const platform::Ref<platform::GameObject> object = &life.gameObject();
    Run(life.PlaySuccessiveAnimation(Note(), 2, {200, -200, 0}));
    scene.Until(start, 2.2);
    EXPECT_FALSE(object);
    EXPECT_EQ(calls, 1);
    // Waits well past 2.6 s, so a second call from the late landing would show up.
    scene.Until(start, 4.0);
    EXPECT_EQ(calls, 1);
}

// The amount of an unlimited kind is a length in seconds, not a number of lives. Cloning per unit
// would make 3600 clones here; one child is added instead. The item also outlasts its callback.
TEST_F(FlyingItemsTest, AnUnlimitedKindFliesOneCloneAndUnlimitedLivesStay) {
    auto& life = Make(InOutKind::UnlimitedLives, 3600);
    const platform::Ref<platform::GameObject> object = &life.gameObject();
    const size_t children = life.gameObject().childCount();
    Run(life.PlaySuccessiveAnimation(Note(), 3600, {200, -200, 0}));
    EXPECT_EQ(life.gameObject().childCount(), children + 1);
    scene.Until(start, 1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(object);
}

// Other code asks IsMoving() to choose what a kill bursts, so a booster reading as still is what
// makes a kill leave it alone.
TEST_F(FlyingItemsTest, ABoosterNeverReadsAsMovingAndCallsBackAfterTheButtonsPulse) {
    auto& booster = Make(InOutKind::Boosters, 2);
    bool everMoving = false;
    size_t pulsesWhenCalled = 0;
    Run(booster.PlayDefaultAnimation(
        [&]() {
            ++calls;
            // Sampled inside the callback, because the pulse may be over by the time the test
            // looks.
            pulsesWhenCalled = scene.boosterTarget->runningCoroutines();
        },
        nullptr));
    const platform::Ref<ConsumableItemInOut> alive = &booster;
    while (scene.ui.Now() - start < 1.5 && alive) {
        // Read before the step, which may remove the booster; alive is tested again before the
        // next read.
        everMoving = everMoving || alive->IsMoving();
        scene.ui.Step();
    }
    EXPECT_FALSE(everMoving);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.Count("sound InOutSounds/boosterSound"), 1);
    // The button's pulse was already running when the callback came.
    EXPECT_EQ(pulsesWhenCalled, 1u);
}

TEST_F(FlyingItemsTest, UnlimitedLivesReadAsDurations) {
    // The amount is shown in a single unit and no part is dropped: 90 stays "+90s" and doesn't
    // become a minute and a half, while 120 divides evenly into "+2m".
    const std::pair<int64_t, const char*> cases[] = {{3600, "+1h"}, {90, "+90s"}, {120, "+2m"}};
    for (const auto& [seconds, text] : cases) {
        auto& life = Make(InOutKind::UnlimitedLives, seconds);
        // The amount was set by Make(), so activating the object now lets the text be written from
        // it without any flight.
        life.gameObject().setActive(true);
        EXPECT_EQ(life.inoutText->text, text);
    }
}

// Six entries are one at the start plus one for each of the five landings. The longest flight is
// 0.8 s, so the last icon lands by 0.75 + 0.8 = 1.55 s and the 2 s wait covers them all.
TEST_F(FlyingItemsTest, HapticHooksPlayTheStartListOnceAndTheFinishListAtEveryLanding) {
    auto& coins = Make<CurrencyInOut>(InOutKind::Coins, 50);
    Run(coins.PlayDefaultAnimation(nullptr, nullptr));
    scene.Until(start, 2.0);
    const auto& played = scene.vibration->played();
    ASSERT_EQ(played.size(), 6u);
    EXPECT_EQ(played[0], (platform::HapticConstant{0.4f, 0.5f, 0.05f}));
    for (size_t i = 1; i < played.size(); ++i) EXPECT_EQ(played[i], (platform::HapticConstant{0.6f, 0.8f, 0.03f}));
}

TEST_F(FlyingItemsTest, HapticHooksPlayNothingWithVibrationOffOrWhileAnotherListPlays) {
    scene.settings->SetVibration(false);
    Run(Make<CurrencyInOut>(InOutKind::Coins, 50).PlayDefaultAnimation(nullptr, nullptr));
    scene.Until(start, 2.0);
    EXPECT_TRUE(scene.vibration->played().empty());

    scene.settings->SetVibration(true);
    // The foreign list has to outlast the whole 2 s flight, so that both the start hook and every
    // landing meet it still playing.
    scene.haptics->StartConstant({{0.2f, 0.2f, 5.0f}});
    Run(Make<CurrencyInOut>(InOutKind::Coins, 50).PlayDefaultAnimation(nullptr, nullptr));
    scene.Until(start, 2.0);
    // The foreign entry is alone in the record, so neither the flight with vibration off nor the
    // one during the other list added anything.
    EXPECT_EQ(scene.vibration->played(), (std::vector<platform::HapticConstant>{{0.2f, 0.2f, 5.0f}}));
}

}  // namespace
}  // namespace velmora_test
