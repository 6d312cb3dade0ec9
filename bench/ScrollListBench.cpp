// What a frame of scrolling costs the recycling list: a list of 10 000 rows, 20 in view, moved a
// few units per frame as a finger does, so most frames only move the rows and some recycle one.
// The plain kernel beside it finds the same rows in view by a binary search over the row tops,
// the least any list must do per frame; the ratio reads the same on any machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "tests/support/ScrollListScene.h"

namespace {

constexpr int benchRows = 10000;
constexpr float benchRowHeight = 50.0f;
constexpr float benchViewHeight = 1000.0f;
constexpr float benchStep = 7.0f;

class BenchRowSource final : public platform::Cloneable<BenchRowSource>, public platform::IRecyclingScrollerDelegate {
public:
    class Row final : public platform::Cloneable<Row, platform::RecyclingCellView> {};
    platform::Ref<Row> rowTemplate;
    int GetNumberOfCells(platform::RecyclingScroller&) override { return benchRows; }
    float GetCellViewSize(platform::RecyclingScroller&, int) override { return benchRowHeight; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& list, int, int) override {
        return &list.GetCellView(*rowTemplate);
    }
};

void BM_RecyclingListScrollFrame(benchmark::State& state) {
    platform::ScopedScreen screen{platform::ScreenInfo{1080, 1920}};
    platform::Scene scene{"ScrollBench"};
    velmora_test::ScrollListScene shown(scene, {600, benchViewHeight});
    platform::ScrollRect& scroll = *shown.scroll;
    platform::RecyclingScroller& list = *shown.list;
    auto row = platform::GameObject::createDetached("Row");
    row->addComponent<platform::RectTransform>();
    auto& source = shown.view->addComponent<BenchRowSource>();
    source.rowTemplate = row->addComponent<BenchRowSource::Row>();
    list.SetDelegate(source);
    platform::CanvasSystem::Layout(scene);
    list.ReloadData();
    const float range = scroll.range().y;
    float offset = 0.0f;
    for (auto _ : state) {
        offset = offset + benchStep > range ? 0.0f : offset + benchStep;
        scroll.setNormalizedPosition({0.0f, 1.0f - offset / range});
        benchmark::DoNotOptimize(list.ActiveCellViews().size());
    }
}
BENCHMARK(BM_RecyclingListScrollFrame);

void BM_PlainVisibleRowsKernel(benchmark::State& state) {
    std::vector<float> tops(benchRows);
    for (int i = 0; i < benchRows; ++i) tops[static_cast<size_t>(i)] = benchRowHeight * static_cast<float>(i);
    const float range = benchRowHeight * benchRows - benchViewHeight;
    float offset = 0.0f;
    for (auto _ : state) {
        offset = offset + benchStep > range ? 0.0f : offset + benchStep;
        const auto first = std::upper_bound(tops.begin(), tops.end(), offset) - 1;
        const auto last = std::lower_bound(first, tops.end(), offset + benchViewHeight);
        benchmark::DoNotOptimize(last - first);
    }
}
BENCHMARK(BM_PlainVisibleRowsKernel);

}  // namespace
