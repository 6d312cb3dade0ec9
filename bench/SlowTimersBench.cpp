// The per-frame cost of the screen's timers: a frame of a scene holding many slow behaviours,
// most of which only count down, and the cost of asking for a cached wait.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/common/SlowBehaviour.h"
#include "foundation/common/WaitFor.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

class IdleTimer : public platform::Cloneable<IdleTimer, ombrix::utilities::common::SlowBehaviour> {
public:
    int ticks = 0;

protected:
    void SlowUpdate() override { ++ticks; }
};

void BM_FrameWithSlowTimers(benchmark::State& state) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main(loop);
    platform::Scene scene("Map");
    scene.attach(loop);
    for (int64_t i = 0; i < state.range(0); ++i)
        scene.createGameObject("timer" + std::to_string(i)).addComponent<IdleTimer>();
    for (auto _ : state) loop.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSlowTimers)->Arg(10)->Arg(50)->Arg(200);

void BM_CachedWait(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ombrix::utilities::common::WaitFor::Seconds(0.5f));
}
BENCHMARK(BM_CachedWait);

}  // namespace
