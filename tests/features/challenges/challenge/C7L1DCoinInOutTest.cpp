// The challenge prize's coin flight on a fake-timed loop: the flight time by the distance within
// its bounds, the callback one interval after the last coin left, a burst and a sound for each
// landing, the pictures turning frame by frame, and the coin object gone only after its last
// coin has landed and burst.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/challenges/challenge/C7L1DCoinInOut.h"
#include "platform/canvas/UIParticle.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/NamedObject.h"
#include "tests/support/RecordingAudio.h"

namespace velmora_test {
namespace {

namespace ch = ombrix::features::challenges;

constexpr float kCoinFlightFrame = 1.0f / 100.0f;

struct CoinFlightRig {
    CoinFlightRig() { scene.attach(loop); }
    ~CoinFlightRig() { platform::TweenManager::main().killAll(); }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kCoinFlightFrame + 0.5f); ++i) loop.step(kCoinFlightFrame);
    }
    // Two coins at the origin, four frames a turn of one second, a 0.3 s burst.
    ch::C7L1DCoinInOut& Coins() {
        auto made = platform::GameObject::createDetached("Coins");
        auto& coins = made->addComponent<ch::C7L1DCoinInOut>();
        coins.animationValues.moveDuration = 0.6f;
        coins.animationValues.minDuration = 0.4f;
        coins.animationValues.maxDuration = 0.8f;
        coins.animationValues.moveAnimationInterval = 0.1f;
        for (int frame = 0; frame < 4; ++frame)
            coins.mainImgAnimationFrames.push_back({"Frame" + std::to_string(frame)});
        for (int i = 0; i < 2; ++i)
            coins.coinImages.emplace_back(&made->createChild("Coin").addComponent<platform::Image>());
        auto burst = platform::GameObject::createDetached("Burst");
        burst->addComponent<platform::UIParticle>().duration = 0.3f;
        coins.UIParticle = std::shared_ptr<const platform::GameObject>(std::move(burst));
        auto& shown = scene.instantiate(*made);
        auto& view = *shown.getComponent<ch::C7L1DCoinInOut>();
        view.Construct(audio);
        return view;
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
    std::vector<std::string> sounds;
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(sounds);
};

TEST(C7L1DCoinInOutTest, TheFlightTimeIsTheMoveDurationOverTheDistanceWithinItsBounds) {
    struct Case {
        float pixels;
        float seconds;
    };
    // 100 pixels are one unit: 0.6 / 1, 0.6 / 0.5 held to 0.8, 0.6 / 3 held to 0.4.
    for (const Case c : {Case{100.0f, 0.6f}, Case{50.0f, 0.8f}, Case{300.0f, 0.4f}}) {
        SCOPED_TRACE(c.pixels);
        CoinFlightRig rig;
        auto& coins = rig.Coins();
        auto& target = rig.scene.createGameObject("Target");
        target.transform().setPosition({c.pixels, 0.0f, 0.0f});
        coins.PlayDefaultAnimation({}, target.transform());
        EXPECT_FLOAT_EQ(coins.flightDuration(), c.seconds);
    }
}

TEST(C7L1DCoinInOutTest, EachLandingBurstsAndSoundsAndTheObjectGoesAfterTheLastBurst) {
    CoinFlightRig rig;
    auto& coins = rig.Coins();
    const platform::Ref<platform::GameObject> object(&coins.gameObject());
    auto& target = rig.scene.createGameObject("Target");
    target.transform().setPosition({100.0f, 0.0f, 0.0f});  // 0.6 s a coin
    int called = 0;
    coins.PlayDefaultAnimation([&called] { ++called; }, target.transform());

    rig.Seconds(0.15f);
    EXPECT_EQ(called, 0);
    rig.Seconds(0.1f);
    // One interval after the second, last coin left, with both still in the air.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(rig.sounds.empty());
    // A frame every quarter second, all pictures alike.
    EXPECT_EQ(coins.frameShown(), 1);
    EXPECT_EQ(coins.coinImages[0]->sprite.name, "Frame1");
    EXPECT_EQ(coins.coinImages[1]->sprite.name, "Frame1");

    rig.Seconds(0.4f);  // 0.65 s: the first has landed
    EXPECT_EQ(rig.sounds, (std::vector<std::string>{"sound InOutSounds/coinSound"}));
    EXPECT_FALSE(coins.coinImages[0]->gameObject().activeSelf());
    EXPECT_TRUE(coins.coinImages[1]->gameObject().activeSelf());
    rig.Seconds(0.1f);  // 0.75 s: both
    EXPECT_EQ(rig.sounds.size(), 2u);
    ASSERT_TRUE(object);
    int bursts = 0;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (object->child(i).name() == "Burst(Clone)") {
            ++bursts;
            EXPECT_TRUE(object->child(i).getComponent<platform::UIParticle>()->isPlaying());
        }
    EXPECT_EQ(bursts, 2);
    rig.Seconds(0.2f);  // the last burst still plays
    EXPECT_TRUE(object);
    rig.Seconds(0.2f);
    EXPECT_FALSE(object);
    EXPECT_EQ(called, 1);
}

}  // namespace
}  // namespace velmora_test
