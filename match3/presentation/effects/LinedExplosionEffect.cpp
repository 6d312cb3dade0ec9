/*
 * Plays one animated wave per line of a blast by sliding a texture over a strip of cells. Logic
 * waits until the line list is filled, takes a wave per line from LinedExplosionEffect, which
 * grows its pool by cloning a template, then places, turns and starts each one. The running waves
 * then step once per frame until sweep and clip are over, and the pool is hidden for reuse. Losing
 * the effect or its component during a yield ends the routine at once.
 */
#include "match3/presentation/effects/LinedExplosionEffect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/geometry/Side.h"
#include "match3/pieces/hits/LinedBombHit.h"
#include "match3/presentation/effects/BoardEffect.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr const char* MainTex = "_MainTex";

// One wave under way: its look, how far it has gone, and how far it goes.
struct WaveRun {
    platform::Ref<ContentAnimator> animator;
    platform::Ref<SlotRenderer> renderer;
    std::shared_ptr<platform::Material> material;
    float width = 1.0f;
    int32_t size = 1;
    float t = 0.0f;
    bool swept = false;
    bool done = false;
};

// The wave moves in real time, as the hit's steps do at the normal time scale.
float RealDelta() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledDeltaTime() : 0.0f;
}

void SetOffset(WaveRun& wave, float x) {
    if (!wave.material) return;
    auto offset = wave.material->getTextureOffset(MainTex);
    offset.x = x;
    wave.material->setTextureOffset(MainTex, offset);
}

WaveRun StartWave(ContentAnimator& wave, SlotRenderer& renderer, int32_t size) {
    WaveRun run;
    run.animator = &wave;
    run.renderer = &renderer;
    renderer.gameObject().setActive(true);
    wave.gameObject().setActive(true);
    run.material = renderer.InstanceMaterial();
    const float scale = run.material ? run.material->getTextureScale(MainTex).x : 1.0f;
    // The texture scale is the inverse of the wave's width in cells: 0.25 means 4 cells. The floor
    // of 0.01 avoids a division by zero and caps the width at 100.
    run.width = 1.0f / std::max(scale, 0.01f);
    run.size = size;
    if (wave.HasClip("Awake")) wave.Play("Awake");
    std::vector<int2> cells;
    // The strip includes both ends, so size 3 draws the four cells x = 0 to 3.
    for (int32_t x = 0; x <= size; ++x) cells.emplace_back(x, 0);
    renderer.RebuildImmediate(cells);
    SetOffset(run, 1.0f);
    return run;
}

// One frame of a wave: the sweep, then the wait for its clip, then the mesh is gone.
void StepWave(WaveRun& wave, float delta) {
    if (wave.done) return;
    if (!wave.swept) {
        wave.t += delta / LinedExplosionLogicProvider::CellTime;
        // The sweep covers the line's size plus the wave's own width. With width 4 and size 3 the
        // offset falls from 1 towards -0.75 over 7 cell times, which is 0.35 s.
        if (wave.t < wave.width + static_cast<float>(wave.size)) {
            SetOffset(wave, 1.0f - wave.t / wave.width);
            return;
        }
        wave.swept = true;
    }
    // The clip is first checked in the very frame the sweep ends. A destroyed animator counts as
    // finished, so it cannot hold up the routine.
    if (wave.animator && wave.animator->IsPlaying()) return;
    // No cells left to draw.
    if (wave.renderer) wave.renderer->RebuildImmediate(std::vector<int2>{});
    SetOffset(wave, LinedExplosionLogicProvider::PassedOffset);
    wave.done = true;
}

}  // namespace

ContentAnimator* LinedExplosionEffect::GetWave(int32_t index) {
    if (!rightWave || index < 0) return nullptr;
    if (waves.empty()) waves.push_back(rightWave);
    // Entry 0 is the template, so asking for index 2 first makes two copies. If no copy can be
    // made, the caller gets null and skips that line.
    while (static_cast<int32_t>(waves.size()) <= index) {
        auto& original = rightWave->gameObject();
        auto* parent = original.transform().parent();
        auto* scene = original.scene();
        if (!scene) return nullptr;
        auto& copy = scene->instantiate(original, parent ? &parent->gameObject() : nullptr);
        auto* animator = copy.getComponent<ContentAnimator>();
        if (!animator) return nullptr;
        waves.emplace_back(animator);
    }
    auto* wave = waves[static_cast<size_t>(index)].get();
    if (!wave) return nullptr;
    // Logic has already placed wave 0 when it asks for wave 1, so a copy can inherit that
    // placement, and a reused wave still has the one from its last blast.
    auto& placed = wave->transform();
    placed.setLocalPosition(platform::Vector3());
    placed.setLocalRotation(platform::Quaternion::identity());
    placed.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    wave->gameObject().setActive(false);
    return wave;
}

void LinedExplosionEffect::Clear() {
    for (const auto& wave : waves)
        if (wave) wave->gameObject().setActive(false);
}

// Without the mapping a cloned body would go on driving the waves of the body it was made from.
void LinedExplosionEffect::onCloned(const platform::CloneMap& map) {
    rightWave = map.map(rightWave);
    for (auto& wave : waves) wave = map.map(wave);
}

platform::Routine LinedExplosionLogicProvider::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                                                     std::weak_ptr<BoardEffect> effect) {
    platform::Ref<LinedExplosionEffect> waves;
    if (const auto held = effect.lock(); held && held->effectBody())
        waves = held->effectBody()->gameObject().getComponent<LinedExplosionEffect>();
    if (!waves || !waves->rightWave) co_return;
    const auto record = CastOne<LinedExplosionCallback>(callbacks);
    if (!record || !record->lines) co_return;
    // The hit fills its lines as it prepares; the effect may start before.
    while (record->lines->empty()) {
        if (!effect.lock() || !waves) co_return;
        co_yield nullptr;
    }

    waves->Clear();
    std::vector<WaveRun> running;
    platform::Ref<ContentAnimator> lastWave;
    const auto lines = *record->lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineInfo& line = lines[i];
        auto* wave = waves->GetWave(static_cast<int32_t>(i));
        if (!wave) continue;
        // Set before the renderer check, so a last wave that is placed but never stepped is still
        // covered by the clip wait at the end.
        lastWave = wave;
        auto& placed = wave->transform();
        placed.setLocalPosition(platform::Vector3(static_cast<float>(line.offset.X()) * SlotPitch,
                                                  static_cast<float>(line.offset.Y()) * SlotPitch, 0.0f));
        placed.setLocalEulerAngles(platform::Vector3(0.0f, 0.0f, static_cast<float>(Sides::ToAngle(line.side))));
        // Diagonal neighbours lie about 1.41 times as far apart as straight ones, so a slanted
        // strip is stretched along its own x axis to match.
        const float stretch = Sides::IsSlanted(line.side) ? 1.0f / Sides::halfOfSqrtOf2 : 1.0f;
        placed.setLocalScale(platform::Vector3(stretch, 1.0f, 1.0f));
        // A wave without a renderer is placed but not animated.
        auto* renderer = wave->gameObject().getComponentInChildren<SlotRenderer>(true);
        if (!renderer) continue;
        running.push_back(StartWave(*wave, *renderer, std::clamp(line.size, 1, MostCells)));
    }
    // With no running wave this is true at once and the loop is skipped.
    const auto allDone = [&running] {
        return std::all_of(running.begin(), running.end(), [](const WaveRun& wave) { return wave.done; });
    };
    while (!allDone()) {
        co_yield nullptr;
        if (!effect.lock() || !waves) co_return;
        const float delta = RealDelta();
        for (auto& wave : running) StepWave(wave, delta);
    }
    while (lastWave && lastWave->IsPlaying()) {
        co_yield nullptr;
        if (!effect.lock() || !waves) co_return;
    }
    waves->Clear();
}

}  // namespace ombrix::gameplay::match3
