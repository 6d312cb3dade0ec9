// The session count and the foreground play time kept in the preferences: starts counted, time
// at a stopped time scale left out, the count stopped and stored on a loss of focus, and a long
// play's total still counted exactly where a float total would round every frame.
#include <gtest/gtest.h>

#include "foundation/common/GameplayDurationCounter.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using ombrix::utilities::common::GameplayDurationCounter;
using platform::PlayerPrefs;

struct PlayTime : ::testing::Test {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Main"};

    PlayTime() {
        PlayerPrefs::DeleteKey(GameplayDurationCounter::SessionCountKey);
        PlayerPrefs::DeleteKey(GameplayDurationCounter::GamePlayDurationKey);
        scene.attach(loop);
    }
    ~PlayTime() override {
        PlayerPrefs::DeleteKey(GameplayDurationCounter::SessionCountKey);
        PlayerPrefs::DeleteKey(GameplayDurationCounter::GamePlayDurationKey);
    }
    GameplayDurationCounter& start() {
        return scene.createGameObject("Counter").addComponent<GameplayDurationCounter>();
    }
    void play(double seconds, float step) {
        const auto frames = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < frames; ++i) loop.step(step);
    }
};

TEST_F(PlayTime, EveryStartCountsASession) {
    for (int i = 0; i < 3; ++i) start();
    EXPECT_EQ(PlayerPrefs::GetInt(GameplayDurationCounter::SessionCountKey), 3);
}

TEST_F(PlayTime, NinetySecondsWithTwentyAtTimeScaleZeroAddSeventyOnTheLossOfFocus) {
    PlayerPrefs::SetFloat(GameplayDurationCounter::GamePlayDurationKey, 100.0f);
    auto& counter = start();
    play(50.0, 0.5f);
    loop.time().setTimeScale(0.0f);
    play(20.0, 0.5f);
    loop.time().setTimeScale(1.0f);
    play(20.0, 0.5f);
    EXPECT_FLOAT_EQ(GameplayDurationCounter::GameplayDuration(), 100.0f);  // stored only on a loss of focus
    counter.OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(GameplayDurationCounter::GameplayDuration(), 170.0f);
    play(30.0, 0.5f);  // in the background nothing counts
    counter.OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(GameplayDurationCounter::GameplayDuration(), 170.0f);
    counter.OnApplicationFocus(true);
    play(10.0, 0.5f);
    counter.OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(GameplayDurationCounter::GameplayDuration(), 180.0f);
}

// Past 73 hours a float's spacing is 1/32 s: a 1/60 s frame added to a float total would count
// as 1/32 s; past 146 hours it would not count at all.
TEST_F(PlayTime, AMinuteOfFramesAfterEightyAndAfterTwoHundredHoursCountsAMinute) {
    for (const float hours : {80.0f, 200.0f}) {
        SCOPED_TRACE(hours);
        const float before = hours * 3600.0f;
        PlayerPrefs::SetFloat(GameplayDurationCounter::GamePlayDurationKey, before);
        // One counter at a time: every counter adds to the one class-wide total.
        platform::Scene session{"Main"};
        session.attach(loop);
        auto& counter = session.createGameObject("Counter").addComponent<GameplayDurationCounter>();
        play(60.0, 1.0f / 60.0f);
        counter.OnApplicationFocus(false);
        EXPECT_NEAR(GameplayDurationCounter::GameplayDuration() - before, 60.0f, 0.07f);
    }
}

}  // namespace
