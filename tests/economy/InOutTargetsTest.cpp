// The top bar's counters and the flight targets on the fake clock: the coin count-up over a
// second (overlapping counts end on the last), the star jump, a counter enabled after a change,
// the coin target's refresh during a count-up, the lives target's refusal, and the two landing
// pulses' scales over time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "economy/flights/InOutTargets.h"
#include "foundation/data/Transaction.h"
#include "tests/economy/FlightScene.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

using ombrix::economy::flights::CoinTopBarUI;
using ombrix::economy::flights::StarTopBarUI;

// Puts two top bar counters next to the scene's flight targets. Both read the same interface copy,
// which lets a test compare a counter in mid-count with a target that refreshes at once.
class InOutTargetsTest : public ::testing::Test {
protected:
    InOutTargetsTest() {
        coins = &Counter<CoinTopBarUI>("CoinTopBar");
        coins->plusButton = &ui().Rect("CoinPlus", &coins->gameObject(), {20, 20}, false);
        stars = &Counter<StarTopBarUI>("StarTopBar");
    }
    template <class T>
    T& Counter(const std::string& name) {
        platform::GameObject& object = ui().Rect(name, nullptr, {120, 40}, false);
        // A counter writes its text when it is enabled. It therefore stays inactive until it has
        // the copy and a text to write to, and shows the starting amount as soon as it is switched
        // on.
        object.setActive(false);
        T& counter = object.addComponent<T>();
        counter.Construct(scene.uiCopy);
        counter.countText = &ui().Rect(name + "Text", &object, {100, 30}, false).addComponent<platform::UIText>();
        object.setActive(true);
        return counter;
    }
    // Adds to the copy through a committed transaction, the change the counters react to. The
    // amount is an addition, not the new total.
    void Grant(const char* name, int64_t amount) {
        ombrix::data::Transaction<ombrix::data::ConsumableData> transaction(
            *scene.uiCopy->playerData->consumableData());
        ASSERT_TRUE(transaction.AddThenCommit(*SharedInventory({{name, amount}})));
    }
    UiScene& ui() { return scene.ui; }
    const std::string& CoinText() const { return coins->countText->text; }

    FlightScene scene;
    CoinTopBarUI* coins = nullptr;
    StarTopBarUI* stars = nullptr;
};

// The count runs evenly from the old amount to the new one: 100 plus half of 60 is 130 at 0.5 s,
// and 160 at 1 s. Directly after the grant the text is still the old one.
TEST_F(InOutTargetsTest, TheCoinCounterCountsUpOverASecondFromTheNextFrame) {
    EXPECT_EQ(CoinText(), "100");
    EXPECT_TRUE(coins->plusButton->activeSelf());
    const double start = ui().Now();
    Grant("VirtualCurrency", 60);
    EXPECT_EQ(CoinText(), "100");
    scene.Until(start, 0.5);
    EXPECT_EQ(CoinText(), "130");
    scene.Until(start, 1.0);
    EXPECT_EQ(CoinText(), "160");
    ui().Seconds(0.5f);
    EXPECT_EQ(CoinText(), "160");
}

// The first count ends at 1.0 s and the second, begun at 0.3 s, at 1.3 s. The total of 160 may not
// show until the later one is done, and the earlier one must not leave 130 behind.
TEST_F(InOutTargetsTest, OverlappingCountsEndOnTheLastOnesAmount) {
    const double start = ui().Now();
    Grant("VirtualCurrency", 30);
    scene.Until(start, 0.3);
    Grant("VirtualCurrency", 30);
    scene.Until(start, 1.0);
    EXPECT_NE(CoinText(), "160");
    scene.Until(start, 1.3);
    EXPECT_EQ(CoinText(), "160");
}

TEST_F(InOutTargetsTest, TheStarCounterJumpsAndACounterEnabledLaterShowsTheCopyAtOnce) {
    EXPECT_EQ(stars->countText->text, "12");
    Grant("MetaCurrency", 3);
    EXPECT_EQ(stars->countText->text, "15");

    // A disabled counter misses the change and still reads 100 after 1.5 s. Enabling it reads the
    // copy directly, with no count-up.
    coins->gameObject().setActive(false);
    Grant("VirtualCurrency", 40);
    ui().Seconds(1.5f);
    EXPECT_EQ(CoinText(), "100");
    coins->gameObject().setActive(true);
    EXPECT_EQ(CoinText(), "140");
}

TEST_F(InOutTargetsTest, TheCoinTargetShowsTheCopyEvenDuringACountUp) {
    Grant("VirtualCurrency", 60);
    // Five frames in, the counter is still on its way from 100 to 160, while the target writes the
    // final amount at once.
    ui().Step(5);
    scene.coinTarget->CompleteActions();
    EXPECT_EQ(scene.coinTarget->coinCountText->text, "160");
    EXPECT_NE(CoinText(), "160");
    // The lives target has no such refresh and throws, so a caller must not ask every target for
    // it.
    EXPECT_THROW(scene.lifeTarget->CompleteActions(), std::logic_error);
}

TEST_F(InOutTargetsTest, PulseAGoesTo1Point2AndEndsWhereItStarted) {
    platform::Transform& pulsed = scene.coinTarget->transform();
    const double start = ui().Now();
    scene.coinTarget->InOutActions();
    float widest = 0.0f;
    while (ui().Now() - start < 0.7) {
        ui().Step();
        // The scale is sampled once a frame, so the true peak may fall between two frames; the
        // check below allows 0.02 for that.
        widest = std::max(widest, pulsed.localScale().x);
    }
    EXPECT_NEAR(widest, 1.2f, 0.02f);
    EXPECT_FLOAT_EQ(pulsed.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(pulsed.localScale().y, 1.0f);
}

TEST_F(InOutTargetsTest, PulseBGrowsForATenthThenGoesBackToOne) {
    platform::Transform& pulsed = scene.boosterTarget->transform();
    // Starts at 0.8 and not at 1 to tell two endings apart: a pulse that returned to its starting
    // scale would finish at 0.8, while this one must finish at 1.
    pulsed.setLocalScale(platform::Vector3::one() * 0.8f);
    const double start = ui().Now();
    scene.boosterTarget->InOutActions();
    float widest = 0.0f;
    double widestAt = 0.0;
    while (ui().Now() - start < 0.5) {
        ui().Step();
        // The strict comparison keeps the time of the first frame that reached the peak, which is
        // what the 0.1 s check needs.
        if (pulsed.localScale().x > widest) {
            widest = pulsed.localScale().x;
            widestAt = ui().Now() - start;
        }
    }
    EXPECT_NEAR(widest, 1.2f, 0.02f);
    EXPECT_NEAR(widestAt, 0.1, 0.04);
    EXPECT_FLOAT_EQ(pulsed.localScale().x, 1.0f);
}

}  // namespace
}  // namespace velmora_test
