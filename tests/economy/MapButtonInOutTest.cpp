// The map buttons' reward pop-in on the fake clock: its sounds and burst at their moments, the
// icon in the canvas's draw list until it lands, the callback before the time callers wait,
// the pose it ends in, the reported lengths, a button with nothing to show, and an animator
// destroyed mid-way that never calls back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flights/MapButton.h"
#include "economy/flights/MapButtonInOut.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIParticle.h"
#include "platform/render/Graphic.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using namespace ombrix::economy::flights;

// Counts entries equal to the whole line, not those merely containing it.
int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (const auto& entry : log) n += entry == line ? 1 : 0;
    return n;
}

// A feature button without news: the base's answer.
class QuietButton final : public platform::Cloneable<QuietButton, MapButton> {};

constexpr const char* kPop = "sound InOutSounds/MapButtonInoutPop";
constexpr const char* kTouch = "sound InOutSounds/MapButtonInoutTouch";

class MapButtonInOutTest : public ::testing::Test {
protected:
    // The icon starts transparent and away from the button, so ending opaque and on it proves that
    // the pop-in changed both.
    MapButtonInOutTest() {
        inOut = &button.addComponent<MapButtonInOut>();
        inOut->Construct(sounds);
        iconImage = &icon.addComponent<platform::Image>();
        iconImage->setColor({1, 1, 1, 0});
        icon.transform().setPosition({-200, -150, 0});
        inOut->_inOutObjectTransform = &icon.transform();
        inOut->_inOutObjectImage = iconImage;
        burst = &burstObject.addComponent<platform::UIParticle>();
        inOut->_particle = burst;
        quiet = &button.addComponent<QuietButton>();
        // The button answers GetInOutTime through this animator, which the length test relies on.
        quiet->MapButtonInOut = inOut;
    }
    // A mesh item without triangles does not count as drawn, so a burst with nothing left to show
    // reads as hidden even if it is still in the draw list.
    bool Drawn(const platform::GameObject& object) const {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(ui.scene))
            if (item.object == &object && (item.kind != platform::CanvasDrawKind::Mesh || !item.triangles.empty()))
                return true;
        return false;
    }
    // Steps to just past the moment, counted from the start of the pop-in.
    void At(double seconds) {
        while (ui.Now() - started < seconds) ui.Step();
    }

    // Declared first because the objects below are created from it in their initialisers; likewise
    // the log must precede the recorder that writes to it.
    UiScene ui;
    std::vector<std::string> played;
    std::shared_ptr<RecordingGameAudio> sounds = std::make_shared<RecordingGameAudio>(played);
    platform::GameObject& button = ui.Rect("BattlePassButton", nullptr, {100, 100}, false);
    platform::GameObject& icon = ui.Rect("InOutIcon", nullptr, {40, 40}, false);
    platform::GameObject& burstObject = ui.Rect("Burst", &button, {100, 100}, false);
    MapButtonInOut* inOut = nullptr;
    platform::Image* iconImage = nullptr;
    platform::UIParticle* burst = nullptr;
    QuietButton* quiet = nullptr;
    // Each test sets this just before StartInOut, since At measures from it.
    double started = 0.0;
};

TEST_F(MapButtonInOutTest, ThePopInSoundsBurstsAndCallsBackAtItsMoments) {
    int calls = 0;
    started = ui.Now();
    inOut->StartInOut([&] { ++calls; });
    // The pop sound is logged inside StartInOut itself, before any frame has been stepped.
    EXPECT_EQ(played, std::vector<std::string>{kPop});
    EXPECT_TRUE(icon.activeSelf());

    // The checks at 0.93 and 0.97 bracket the landing: in between, the icon goes, the burst plays
    // and the touch sounds.
    At(0.93);
    EXPECT_TRUE(Drawn(icon));
    EXPECT_EQ(burst->playCount(), 0);
    EXPECT_EQ(Count(played, kTouch), 0);

    At(0.97);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FALSE(Drawn(icon));
    EXPECT_EQ(burst->playCount(), 1);
    EXPECT_TRUE(Drawn(burstObject));
    EXPECT_EQ(Count(played, kTouch), 1);

    // The callback is a separate, later moment than the landing, between 1.08 and 1.12.
    At(1.08);
    EXPECT_EQ(calls, 0);
    At(1.12);
    EXPECT_EQ(calls, 1);
    // A caller that waits for the reported length, about 1.37 s, therefore finds the callback
    // already run.
    EXPECT_LT(1.12, inOut->GetInOutTime());

    // Running on well past the end shows that nothing repeats and that the burst has died away.
    At(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Count(played, kPop), 1);
    EXPECT_EQ(Count(played, kTouch), 1);
    EXPECT_FALSE(Drawn(burstObject));
}

TEST_F(MapButtonInOutTest, TheIconEndsHiddenAtTheButtonNarrowedAndOpaque) {
    started = ui.Now();
    // A null callback is allowed: the run to 1.5 s passes the moment at which it would be called.
    inOut->StartInOut(nullptr);
    At(1.5);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FLOAT_EQ(iconImage->color().a, 1.0f);
    EXPECT_FLOAT_EQ(icon.transform().localScale().y, 1.0f);
    // Only the width stays narrowed; the height is back at full size.
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 0.9f);
    const platform::Vector3 landed = icon.transform().position();
    const platform::Vector3 target = button.transform().position();
    EXPECT_NEAR(landed.x, target.x, 1e-3);
    EXPECT_NEAR(landed.y, target.y, 1e-3);
}

TEST_F(MapButtonInOutTest, TheReportedLengthFollowsTheNumbers) {
    // The looser tolerance allows for 1.3667 being a rounded figure.
    EXPECT_NEAR(inOut->GetInOutTime(), 1.3667f, 1e-4);
    EXPECT_NEAR(quiet->GetInOutTime(), 1.3667f, 1e-4);
    // The length is worked out from the current fields on each call, so changing the jump after
    // the first reading still moves it to 1.7.
    inOut->jumpDuration = 0.6f;
    EXPECT_NEAR(inOut->GetInOutTime(), 1.7f, 1e-5);
}

TEST_F(MapButtonInOutTest, AButtonWithNothingToShowAnswersFalseAndPlaysNothing) {
    bool called = false;
    EXPECT_FALSE(quiet->CheckInOut([&] { called = true; }));
    // Two seconds outlast a whole pop-in, so a late start or callback would show up here.
    ui.Seconds(2.0f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(burst->playCount(), 0);
}

TEST_F(MapButtonInOutTest, ADestroyedAnimatorNeverCallsBack) {
    int calls = 0;
    started = ui.Now();
    inOut->StartInOut([&] { ++calls; });
    At(0.5);
    // Deactivating the button that carries the animator at 0.5 s stops the pop-in before its
    // landing and callback; stepping on to 2.0 s passes both moments.
    button.setActive(false);
    At(2.0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace velmora_test
