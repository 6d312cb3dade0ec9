// The rocket's waves: a row rocket in the middle of an open row of nine sends one wave each way,
// turned to its side, drawn over its five cells, swept one cell per 0.05 s of real time by the
// texture offset, and pushed off at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "EffectBoard.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/presentation/effects/BoardEffectCreator.h"
#include "match3/presentation/effects/LinedExplosionEffect.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "platform/render/Material.h"

namespace velmora_test {
namespace {

namespace m3 = ombrix::gameplay::match3;

struct RocketWaves : EffectBoard {
    // The rocket's destroying effect, its template wave with a renderer of its own.
    void MakeWaveTemplate() {
        auto& look = pools->Template("PowerUpExplode");
        auto& waves = look.addComponent<m3::LinedExplosionEffect>();
        auto& wave = look.createChild("Wave");
        waves.rightWave = &wave.addComponent<m3::ContentAnimator>();
        wave.addComponent<m3::SlotRenderer>();
        pools->AddUtil<m3::LinedExplosionEffectBodyUtil>(look).suitables.emplace_back(&waves);
        sceneContainer.rebindInstance<m3::EffectCreator>(std::make_shared<m3::BoardEffectCreator>(instantiator));
    }
    static float Angle(const m3::ContentAnimator& wave) {
        const auto q = wave.transform().localRotation();
        return std::round(2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265f);
    }
    static float Offset(m3::ContentAnimator& wave) {
        auto* renderer = wave.gameObject().getComponent<m3::SlotRenderer>();
        const auto material = renderer ? renderer->InstanceMaterial() : nullptr;
        return material ? material->getTextureOffset("_MainTex").x : -1.0f;
    }
};

TEST_F(RocketWaves, ARowRocketInAnOpenRowOfNineSendsTwoFiveCellWavesThatSweepOneCellPerTwentiethOfASecond) {
    MakeWaveTemplate();
    ASSERT_NO_FATAL_FAILURE(Build("r g b y p o r g b\ng b y p H r g b y\nb y p o r g b y p", {{'H', {Id("RocketH")}}}));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    SlotAt(4, 1)->Hit(std::make_shared<m3::HitContext>(field->fieldContext, SlotAt(4, 1), m3::HitReason::Player));
    ASSERT_TRUE(RunUntil([&] { return pools->pools.count("PowerUpExplode") > 0; }, 20));
    const auto& made = pools->pools["PowerUpExplode"]->made;
    ASSERT_EQ(made.size(), 1u);
    auto* waves = made.front()->getComponent<m3::LinedExplosionEffect>();
    ASSERT_TRUE(waves);
    ASSERT_TRUE(RunUntil([&] { return waves->waves.size() == 2; }, 5));

    std::vector<float> angles;
    for (const auto& wave : waves->waves) {
        ASSERT_TRUE(wave);
        angles.push_back(std::fmod(Angle(*wave) + 360.0f, 360.0f));
        const auto* renderer = wave->gameObject().getComponent<m3::SlotRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->GetSlots(), (std::vector<m3::int2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
        EXPECT_EQ(wave->transform().localPosition(), platform::Vector3(0.0f, 0.0f, 0.0f)) << "no sideways shift";
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{0.0f, 180.0f}));
    EXPECT_NE(waves->waves[0].get(), waves->waves[1].get()) << "the second wave is a copy of the first";

    // Each frame of 0.02 s moves the sweep by 0.02 / 0.05 of a cell; the texture is one cell
    // wide, so the offset falls by 0.4 a frame until the wave has passed its five cells.
    auto& first = *waves->waves[0];
    float before = Offset(first);
    ASSERT_LE(before, 1.0f);
    int swept = 0;
    for (int frame = 0; frame < 40 && Offset(first) > m3::LinedExplosionLogicProvider::PassedOffset; ++frame) {
        Frame();
        const float now = Offset(first);
        if (now == m3::LinedExplosionLogicProvider::PassedOffset) break;
        EXPECT_NEAR(before - now, dt / m3::LinedExplosionLogicProvider::CellTime, 1e-4f) << "frame " << frame;
        before = now;
        ++swept;
    }
    EXPECT_EQ(Offset(first), m3::LinedExplosionLogicProvider::PassedOffset) << "pushed off once it has passed";
    EXPECT_GE(swept, 10);
    EXPECT_GT(before, 1.0f - (1.0f + 5.0f)) << "it ran until t reached W + size";
    EXPECT_TRUE(first.gameObject().getComponent<m3::SlotRenderer>()->GetSlots().empty()) << "its mesh is cleared";
}

}  // namespace
}  // namespace velmora_test
