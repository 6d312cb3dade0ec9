// A won level's coin: it bursts toward the middle of the screen, hangs, flies to the counter and
// lands back in its pool after 0.25 + 1 + 1 s, turning through its frames on the way; a cancelled
// coin goes back without its callback, and one already back is not released twice. Frames of
// 1/64 s keep every duration on a whole frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/pools/ObjectPoolContainers.h"
#include "foundation/pools/PoolData.h"
#include "gameplay/integration/win/GameWinCoinInOut.h"
#include "platform/base/Random.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "platform/tween/TweenManager.h"

namespace velmora_test {
namespace {

using ombrix::gameplay::integration::GameWinCoinInOut;
using platform::Vector3;

// 1/64 is a power of two, so adding it up in floating point stays exact: 16 frames are 0.25 s and
// 64 frames are 1 s, with no rounding to push an end into the next frame.
constexpr float coinFlightFrame = 1.0f / 64.0f;

// The template is assembled and hidden before the pool is built on it, so the pool copies a
// finished coin and the template takes no part in the scene itself.
struct CoinFlight : ::testing::Test {
    CoinFlight() {
        scene.attach(loop);
        // The scatter is random; a fixed seed makes a failing run repeatable.
        platform::Random::InitState(5);
        GameWinCoinInOut::Assemble(coinTemplate);
        coinTemplate.setActive(false);
        counter.transform().setPosition({6.0f, 9.0f, 0.0f});
        ombrix::utilities::pooling::PoolData data;
        data.pooledObjectPrefab = &coinTemplate;
        pools = std::make_unique<Container>(data, poolParent, frames);
        pool = pools->CreatePool();
    }
    // The tween manager is shared by the whole process and outlives the fixture. This body runs
    // before the members are destroyed, so no tween is left holding a coin whose scene is gone.
    ~CoinFlight() override { platform::TweenManager::main().killAll(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.step(coinFlightFrame);
    }
    // Frames until the callback ran, at most `bound`.
    int FramesUntilLanded(const int& landed, int bound) {
        // The callback is checked before each step, so the count stops at the frame in which the
        // coin landed. A result equal to `bound` can mean that it never did.
        int frame = 0;
        for (; frame < bound && landed == 0; ++frame) loop.step(coinFlightFrame);
        return frame;
    }

    using Container = ombrix::utilities::pooling::GenericMonoObjectPoolContainerBase<GameWinCoinInOut>;
    // The loop comes first because the scene, the frame tasks and the pool work on it. Destruction
    // runs backwards, so the pool goes before the scene and the loop last.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Game"};
    platform::FrameTasks frames{loop};
    platform::GameObject& coinTemplate = scene.createGameObject("GameWinCoin");
    platform::GameObject& poolParent = scene.createGameObject("Pool");
    platform::GameObject& counter = scene.createGameObject("RewardObjectCoin");
    std::unique_ptr<Container> pools;
    std::shared_ptr<GameWinCoinInOut::Pool> pool;
};

TEST_F(CoinFlight, ACoinBurstsTowardTheMiddleHangsAndLandsOnTheCounterAfterTwoAndAQuarterSeconds) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left half" : "right half");
        // One coin could fall inside the limits by luck, so 40 are drawn for each side.
        for (int i = 0; i < 40; ++i) {
            auto coin = pool->Get();
            ASSERT_TRUE(coin);
            coin->StartFlight({1.0f, 2.0f, 3.0f}, left, platform::Ref<platform::Transform>(&counter.transform()), {});
            const Vector3 scatter = coin->TargetScatterPosition();
            // The coin starts at x 1, y 2. With a reach of 0.5 to 2.5 and a jitter of up to 1, a
            // coin from the left half ends between x 0.5 and 4.5, one from the right half between
            // -2.5 and 1.5. Both drop, so `dy` is measured downward.
            const float dx = scatter.x - 1.0f;
            const float dy = 2.0f - scatter.y;
            // The burst's reach plus the unit circle's jitter.
            if (left) {
                EXPECT_GE(dx, 0.5f - 1.0f);
                EXPECT_LE(dx, 2.5f + 1.0f);
            } else {
                EXPECT_LE(dx, -0.5f + 1.0f);
                EXPECT_GE(dx, -2.5f - 1.0f);
            }
            EXPECT_GE(dy, 0.5f - 1.0f);
            EXPECT_LE(dy, 2.5f + 1.0f);
            EXPECT_EQ(scatter.z, 3.0f) << "the start's depth is kept";
            // Returning the coin before the next Get lets one object serve all 80 flights, which
            // is why a single coin is in the pool at the end.
            coin->CancelAnimationAndReturnToPool();
        }
    }

    auto coin = pool->Get();
    int landed = 0;
    coin->StartFlight({-4.0f, 0.0f, 0.0f}, true, platform::Ref<platform::Transform>(&counter.transform()),
                      [&landed] { ++landed; });
    const Vector3 scatter = coin->TargetScatterPosition();
    // 16 frames of 1/64 s are the 0.25 s of the burst.
    Frames(16);
    EXPECT_NEAR(coin->transform().position().x, scatter.x, 1e-4f) << "the burst takes 0.25 s";
    EXPECT_NEAR(coin->coinParent->localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(coin->shadowParent->localPosition().x, 0.5f, 1e-4f);
    // 64 more frames cover the hang of 1 s. The coin has not moved from its scatter point and must
    // not have called back yet.
    Frames(64);
    EXPECT_NEAR(coin->transform().position().x, scatter.x, 1e-4f) << "it hangs for 1 s";
    EXPECT_EQ(landed, 0);
    EXPECT_FALSE(coin->IsInPool());

    // About 64 frames of flight remain; the bound of 200 only keeps a coin that never lands from
    // looping forever.
    const int rest = FramesUntilLanded(landed, 200);
    // 0.25 + 1 + 1 s are 144 frames of 1/64 s; a routine sees a tween's end in the frame after.
    EXPECT_GE(16 + 64 + rest, 144);
    EXPECT_LE(16 + 64 + rest, 146);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(coin->IsInPool());
    EXPECT_NEAR(coin->transform().position().y, 9.0f, 1e-4f) << "on the counter";
    // The burst grew the coin to 1.2; it is back at its plain size when it lands.
    EXPECT_NEAR(coin->coinParent->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(pool->CountInactive(), 1);
}

TEST_F(CoinFlight, EightFramesOverATurnOfOneSecondShowAnEighthOfASecondEach) {
    auto coin = pool->Get();
    coin->StartFlight({}, true, platform::Ref<platform::Transform>(&counter.transform()), {});
    std::string shown;
    std::vector<int> framesShown;
    // 96 frames are 1.5 s, well short of the 144 of the whole flight, so the coin is in the air
    // throughout while its pictures turn one and a half times.
    for (int frame = 0; frame < 96; ++frame) {
        const std::string now = coin->mainSpriteRenderer->sprite.name;
        if (now != shown) {
            framesShown.push_back(frame);
            shown = now;
            // The shadow must change in the same frame as the coin and show the same number:
            // "GameWinCoin_3" goes with "GameWinCoinShadow_3".
            EXPECT_EQ(coin->shadowSpriteRenderer->sprite.name, "GameWinCoinShadow_" + now.substr(now.find('_') + 1));
        }
        loop.step(coinFlightFrame);
    }
    // A new frame every 8 steps of 1/64 s, the first again after the eighth.
    ASSERT_GE(framesShown.size(), 12u);
    // The changes are noted at frames 0, 8, 16 and so on up to 88, twelve in all, and the even gap
    // has to hold across the wrap as well.
    for (size_t i = 1; i < framesShown.size(); ++i) EXPECT_EQ(framesShown[i] - framesShown[i - 1], 8);
    // 96 steps at 8 a picture make 12 changes; counted from 0 around eight pictures, 12 leaves 4.
    EXPECT_EQ(coin->mainSpriteRenderer->sprite.name, "GameWinCoin_4");
}

TEST_F(CoinFlight, ACancelledCoinGoesBackWithoutItsCallbackAndALandedOneIsNotReleasedTwice) {
    auto coin = pool->Get();
    int landed = 0;
    coin->StartFlight({}, false, platform::Ref<platform::Transform>(&counter.transform()), [&landed] { ++landed; });
    // 40 frames are 0.625 s, so the cancel hits the coin in the middle of its hang.
    Frames(40);
    coin->CancelAnimationAndReturnToPool();
    EXPECT_TRUE(coin->IsInPool());
    EXPECT_EQ(pool->CountInactive(), 1);
    // Longer than the whole flight of 144 frames, so a routine that had survived the cancel would
    // have landed by now.
    Frames(200);
    EXPECT_EQ(landed, 0) << "a cancelled coin never lands";

    auto again = pool->Get();
    // As the same object is used again, anything left over from the cancelled flight would disturb
    // the next one.
    EXPECT_EQ(again.get(), coin.get()) << "the pool hands the same coin out again";
    again->StartFlight({}, false, platform::Ref<platform::Transform>(&counter.transform()), [&landed] { ++landed; });
    FramesUntilLanded(landed, 200);
    EXPECT_EQ(landed, 1);
    // The coin put itself back on landing. The extra release must neither throw nor add it a
    // second time, so the pool still counts one.
    EXPECT_NO_THROW(again->CancelAnimationAndReturnToPool()) << "the pool refuses a second release";
    EXPECT_EQ(pool->CountInactive(), 1);
}

}  // namespace
}  // namespace velmora_test
