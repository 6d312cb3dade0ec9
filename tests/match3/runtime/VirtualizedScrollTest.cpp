#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "match3/runtime/VirtualizedScroll.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {
namespace {

class Entry : public IVirtualizedScrollItem {
public:
    void SetupBody(VirtualizedScrollItemBody&) override { ++setups; }
    std::string GetBodyPrefabName() override { return "Entry"; }
    int setups = 0;
};

struct ScrollFixture : ::testing::Test {
    std::unique_ptr<platform::GameObject> object = platform::GameObject::createDetached("Log");
    VirtualizedScroll& scroll = object->addComponent<VirtualizedScroll>();
    std::vector<std::shared_ptr<Entry>> entries{std::make_shared<Entry>(), std::make_shared<Entry>(),
                                                std::make_shared<Entry>()};

    void Fill(float viewHeight) {
        scroll.rect = {0, 0, 100, viewHeight};
        scroll.SetList({{entries[0], 100.0f}, {entries[1], 50.0f}, {entries[2], 100.0f}});
    }
};

TEST_F(ScrollFixture, ItemsAreLaidOutWithTheirSpacing) {
    Fill(100.0f);
    ASSERT_EQ(scroll.infos.size(), 3u);
    EXPECT_EQ(scroll.infos[0].position, 0.0f);
    EXPECT_EQ(scroll.infos[1].position, 110.0f);
    EXPECT_EQ(scroll.infos[2].position, 170.0f);
    EXPECT_EQ(scroll.totalSize, 270.0f);
}

TEST_F(ScrollFixture, WithoutFrictionADragPastTheEndStopsExactlyThere) {
    Fill(100.0f);
    scroll.friction = 0.0f;
    scroll.OnBeginDrag(0, 0);
    ASSERT_TRUE(scroll.drag);
    scroll.OnDrag({0.0f, 500.0f}, 1.0f / 60.0f);
    EXPECT_EQ(scroll.position, 170.0f);
    scroll.OnDrag({0.0f, -1000.0f}, 1.0f / 60.0f);
    EXPECT_EQ(scroll.position, 0.0f);
    scroll.OnEndDrag(1.0f / 60.0f);
    EXPECT_EQ(scroll.velocity, 0.0f);
}

TEST_F(ScrollFixture, WithFrictionTheListOvershootsAndSpringsBack) {
    Fill(100.0f);
    scroll.OnBeginDrag(0, 0);
    scroll.OnDrag({0.0f, 200.0f}, 0.1f);
    EXPECT_EQ(scroll.position, 200.0f) << "the overshoot stays while dragging";
    scroll.OnEndDrag(0.1f);
    int frames = 0;
    float furthest = scroll.position;
    while (scroll.InertiaStep(1.0f / 60.0f) && frames < 5000) {
        furthest = std::max(furthest, scroll.position);
        ++frames;
    }
    EXPECT_LT(frames, 5000) << "the inertia dies out";
    EXPECT_GT(furthest, 300.0f) << "the throw carries past the end";
    EXPECT_GE(scroll.position, 0.0f);
    EXPECT_LE(scroll.position, 170.0f) << "the edge pulled it back inside";
}

TEST_F(ScrollFixture, AViewLongerThanTheContentIgnoresDragsAndStaysAtZero) {
    Fill(400.0f);
    EXPECT_EQ(scroll.ClampPosition(50.0f), 0.0f);
    scroll.OnBeginDrag(0, 0);
    EXPECT_FALSE(scroll.drag);
}

TEST_F(ScrollFixture, CenteringJumpsToTheItemAndHidesBodiesOutOfView) {
    Fill(100.0f);
    for (auto& info : scroll.infos) info.visible = true;
    scroll.CenterTo(*entries[1]);
    EXPECT_EQ(scroll.position, 85.0f);  // 110 + 25 - 50
    EXPECT_TRUE(scroll.infos[0].visible);
    EXPECT_TRUE(scroll.infos[1].visible);
    EXPECT_TRUE(scroll.infos[2].visible);
    scroll.CenterTo(*entries[2]);
    EXPECT_EQ(scroll.position, 170.0f);
    EXPECT_FALSE(scroll.infos[0].visible);
}

}  // namespace
}  // namespace ombrix::gameplay::match3
