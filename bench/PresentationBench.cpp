// The board's drawn meshes: the rounded slot background and the textured frame of a 9 x 9 board
// with holes, rebuilt from its cells, one rebuild per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "match3/presentation/slots/BorderRenderer.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace {

namespace m3 = ombrix::gameplay::match3;

// Every cell of 9 x 9 but a hole in the middle, two bitten corners and a notch on each side,
// so the outline has convex and concave corners of both kinds.
std::vector<m3::int2> BoardWithHoles() {
    std::vector<m3::int2> cells;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool hole = (x >= 3 && x <= 5 && y >= 3 && y <= 5) || (x == 0 && y == 0) || (x == 8 && y == 8) ||
                              (x == 4 && (y == 0 || y == 8)) || (y == 4 && (x == 0 || x == 8));
            if (!hole) cells.emplace_back(x, y);
        }
    return cells;
}

struct Meshes {
    Meshes() {
        scene.attach(loop);
        auto& object = scene.createGameObject("Board");
        slots = &object.createChild("Tiles").addComponent<m3::SlotRenderer>();
        border = &object.createChild("Frame").addComponent<m3::BorderRenderer>();
        border->parts = {{m3::PartType::Side, m3::Side::Top, {0, 0, 0.5f, 0.5f}},
                         {m3::PartType::Outer, m3::Side::Null, {0.5f, 0, 0.25f, 0.25f}},
                         {m3::PartType::Inner, m3::Side::Null, {0.75f, 0, 0.25f, 0.25f}}};
        border->OnValidate();
    }
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
    m3::SlotRenderer* slots = nullptr;
    m3::BorderRenderer* border = nullptr;
};

void SlotMeshRebuild(benchmark::State& state) {
    Meshes meshes;
    const auto cells = BoardWithHoles();
    for (auto _ : state) {
        meshes.slots->RebuildImmediate(cells);
        benchmark::DoNotOptimize(meshes.slots->builder->vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(meshes.slots->builder->vertices.size());
}
BENCHMARK(SlotMeshRebuild)->Unit(benchmark::kMicrosecond);

void BorderMeshRebuild(benchmark::State& state) {
    Meshes meshes;
    const auto cells = BoardWithHoles();
    for (auto _ : state) {
        meshes.border->RebuildImmediate(cells);
        benchmark::DoNotOptimize(meshes.border->builder->vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(meshes.border->builder->vertices.size());
}
BENCHMARK(BorderMeshRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
