// What listing the UI canvas's drawing costs a frame: a canvas of a few hundred elements (panels
// of images and labels, one of them masked), listed through the kept registry as the window does
// every frame (also with every panel a faded canvas group laid out by a grid), and read afresh
// from the tree as a one-off caller does. Each is reported against
// a plain kernel measured in the same run: the same number of flat records copied from one vector
// into another, the least any draw list of that size can cost. The ratio reads the same on a fast
// machine and a slow one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace {

using namespace platform;

// A screen of the game's lists (a shop, the level map's panels) holds a few hundred elements.
constexpr int panels = 40;
// Each panel: its background, an icon, a label and a price, plus four plain images.
constexpr int elementsPerPanel = 8;
constexpr int elements = panels * elementsPerPanel;
// The kernel is timed in batches and the fastest batch is kept, so a stray interruption does
// not make it look slower than it is.
constexpr int kernelBatches = 200;
constexpr int kernelRunsPerBatch = 20;

GameObject& AddRect(Scene& scene, GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject& object = scene.createGameObject(name, &parent);
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return object;
}

// The canvas of the benchmark: panels in a grid, the first one masked. Laid out, each panel also
// fades as a canvas group and places its elements with a grid layout, every frame.
struct CanvasScreen {
    explicit CanvasScreen(bool laidOut = false) : screen(ScreenInfo{1080, 1920}) {
        GameObject& root = scene.createGameObject("Canvas");
        root.addComponent<RectTransform>();
        root.addComponent<UICanvas>();
        for (int p = 0; p < panels; ++p) {
            const Vector2 at{100.0f + 200.0f * static_cast<float>(p % 5), 100.0f + 220.0f * static_cast<float>(p / 5)};
            GameObject& panel = AddRect(scene, root, "panel" + std::to_string(p), at, {180, 200});
            panel.addComponent<Image>();
            if (p == 0) panel.addComponent<RectMask>();
            if (laidOut) {
                panel.addComponent<CanvasGroup>().setAlpha(0.5f);
                auto& grid = panel.addComponent<GridLayoutGroup>();
                grid.cellSize = {40, 40};
                grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                grid.constraintCount = 4;
            }
            AddRect(scene, panel, "icon", {90, 140}, {64, 64}).addComponent<Image>().sprite.name = "icon";
            AddRect(scene, panel, "label", {90, 80}, {160, 30}).addComponent<UIText>().text = "Booster";
            AddRect(scene, panel, "price", {90, 40}, {160, 30}).addComponent<UIText>().text = "900";
            for (int i = 0; i < elementsPerPanel - 4; ++i)
                AddRect(scene, panel, "pip" + std::to_string(i), {20.0f + 30.0f * static_cast<float>(i), 10}, {16, 16})
                    .addComponent<Image>();
        }
    }
    ScopedScreen screen;
    Scene scene{"Shop"};
};

// The kernel's record: what a draw item holds that changes from frame to frame.
struct FlatItem {
    std::array<Vector2, 4> corners{};
    Color color = Color::white();
    int sortingOrder = 0;
};

void FlatWalk(const std::vector<FlatItem>& from, std::vector<FlatItem>& to) {
    for (size_t i = 0; i < from.size(); ++i) to[i] = from[i];
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
}

// Nanoseconds of one flat walk over as many records as the canvas has elements, this run.
double FlatWalkNanos() {
    static const double nanos = [] {
        std::vector<FlatItem> from(elements), to(elements);
        for (size_t i = 0; i < from.size(); ++i) from[i].sortingOrder = static_cast<int>(i);
        double best = 1e300;
        for (int batch = 0; batch < kernelBatches; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int run = 0; run < kernelRunsPerBatch; ++run) FlatWalk(from, to);
            const double took =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            best = std::min(best, took / kernelRunsPerBatch);
        }
        return best;
    }();
    return nanos;
}

template <class List>
void Measure(benchmark::State& state, List list) {
    const double reference = FlatWalkNanos();
    double nanos = 0.0;
    size_t listed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        listed = list();
        nanos += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    if (listed != static_cast<size_t>(elements)) {
        state.SkipWithError("the draw list does not hold every element");
        return;
    }
    const double perList = nanos / static_cast<double>(state.iterations());
    state.counters["flat_walk_ns"] = reference;
    state.counters["x_flat_walk"] = perList / reference;
}

void BM_CanvasKeptDrawList(benchmark::State& state) {
    CanvasScreen canvas;
    CanvasRegistry registry(canvas.scene);
    registry.BuildDrawList();
    Measure(state, [&] { return registry.BuildDrawList().size(); });
    state.counters["collections"] = static_cast<double>(registry.collections());
}
BENCHMARK(BM_CanvasKeptDrawList);

void BM_CanvasKeptDrawListLaidOut(benchmark::State& state) {
    CanvasScreen canvas(true);
    CanvasRegistry registry(canvas.scene);
    registry.BuildDrawList();
    Measure(state, [&] { return registry.BuildDrawList().size(); });
}
BENCHMARK(BM_CanvasKeptDrawListLaidOut);

void BM_CanvasFreshDrawList(benchmark::State& state) {
    CanvasScreen canvas;
    Measure(state, [&] { return CanvasSystem::BuildDrawList(canvas.scene).size(); });
}
BENCHMARK(BM_CanvasFreshDrawList);

}  // namespace
