/*
 * Checks the scrolling list on three items of 100, 50 and 100 units in a view 100 high. The first
 * fixture has no loop, so its tests call the drag and inertia methods themselves and pass the
 * frame time. The second puts the list under a canvas in a live scene, where loop steps drive the
 * throw and the animated centring. A pooling provider then shows how bodies are handed out as
 * items enter the view and returned as they leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/ui/VirtualizedScroll.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

// An item that counts how often a body is set up for it.
class Entry : public IVirtualizedScrollItem {
public:
    void SetupBody(VirtualizedScrollItemBody&) override { ++setups; }
    std::string GetBodyPrefabName() override { return "Entry"; }
    int setups = 0;
};

struct ScrollFixture : ::testing::Test {
    // The object comes before the scroll, since the reference below is taken from it during
    // construction.
    std::unique_ptr<platform::GameObject> object = platform::GameObject::createDetached("Log");
    VirtualizedScroll& scroll = object->addComponent<VirtualizedScroll>();
    std::vector<std::shared_ptr<Entry>> entries{std::make_shared<Entry>(), std::make_shared<Entry>(),
                                                std::make_shared<Entry>()};

    void Fill(float viewHeight) {
        // The view's height must be known before the list is set. It decides how far the list can
        // scroll: 270 - 100 = 170 for a view of 100.
        object->addComponent<platform::RectTransform>().sizeDelta = {100.0f, viewHeight};
        scroll.SetList({{entries[0], 100.0f}, {entries[1], 50.0f}, {entries[2], 100.0f}});
    }
};

TEST_F(ScrollFixture, ItemsAreLaidOutWithTheirSpacing) {
    Fill(100.0f);
    ASSERT_EQ(scroll.infos.size(), 3u);
    EXPECT_EQ(scroll.infos[0].position, 0.0f);
    // A gap of 10 follows an item: 0 + 100 + 10 = 110, then 110 + 50 + 10 = 170. No gap follows
    // the last one, so the total is 170 + 100 = 270.
    EXPECT_EQ(scroll.infos[1].position, 110.0f);
    EXPECT_EQ(scroll.infos[2].position, 170.0f);
    EXPECT_EQ(scroll.totalSize, 270.0f);
}

TEST_F(ScrollFixture, WithoutFrictionADragPastTheEndStopsExactlyThere) {
    Fill(100.0f);
    scroll.friction = 0.0f;
    scroll.OnBeginDrag();
    ASSERT_TRUE(scroll.drag);
    scroll.OnDrag({0.0f, 500.0f}, 1.0f / 60.0f);
    EXPECT_EQ(scroll.position, 170.0f);
    // From 170 this would lead to -830, and the list stops at its start instead.
    scroll.OnDrag({0.0f, -1000.0f}, 1.0f / 60.0f);
    EXPECT_EQ(scroll.position, 0.0f);
    scroll.OnEndDrag(1.0f / 60.0f);
    EXPECT_EQ(scroll.velocity, 0.0f);
}

TEST_F(ScrollFixture, WithFrictionTheListOvershootsAndSpringsBack) {
    Fill(100.0f);
    scroll.OnBeginDrag();
    scroll.OnDrag({0.0f, 200.0f}, 0.1f);
    // 200 is 30 past the limit of 170. Covering 200 units in 0.1 seconds is a speed of 2000 a
    // second, which the release turns into the throw.
    EXPECT_EQ(scroll.position, 200.0f) << "the overshoot stays while dragging";
    scroll.OnEndDrag(0.1f);
    int frames = 0;
    float furthest = scroll.position;
    // InertiaStep returns false once the list has come to rest. The frame cap keeps the test from
    // hanging if that never happens.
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
    // The content of 270 fits in 400, so zero is the one valid position and a drag does not even
    // begin.
    EXPECT_EQ(scroll.ClampPosition(50.0f), 0.0f);
    scroll.OnBeginDrag();
    EXPECT_FALSE(scroll.drag);
}

TEST_F(ScrollFixture, CenteringJumpsToTheItemAndHidesBodiesOutOfView) {
    Fill(100.0f);
    // There is no provider here to show bodies, so the flags are set by hand to give CenterTo
    // something to hide.
    for (auto& info : scroll.infos) info.visible = true;
    scroll.CenterTo(*entries[1]);
    EXPECT_EQ(scroll.position, 85.0f);  // 110 + 25 - 50
    // The view now covers 85 to 185. The first item (0 to 100) and the last (170 to 270) both
    // reach into it.
    EXPECT_TRUE(scroll.infos[0].visible);
    EXPECT_TRUE(scroll.infos[1].visible);
    EXPECT_TRUE(scroll.infos[2].visible);
    scroll.CenterTo(*entries[2]);
    // 170 + 50 - 50 is exactly the scroll limit. The view starts at 170, well past the first
    // item's end at 100.
    EXPECT_EQ(scroll.position, 170.0f);
    EXPECT_FALSE(scroll.infos[0].visible);
}

// A provider that hands out bodies from a pool it keeps, and records what it was given back.
class Bodies : public IPrefabProvider {
public:
    explicit Bodies(platform::Scene& scene) : scene_(scene) {}
    VirtualizedScrollItemBody* GetPrefab(const std::string& name) override {
        names.push_back(name);
        return &prefab_;
    }
    VirtualizedScrollItemBody* Emit(VirtualizedScrollItemBody* prefab) override {
        // Bodies are made from this provider's own prefab alone; any other pointer gives null.
        if (prefab != &prefab_) return nullptr;
        // Returned bodies are reused before new ones are made, so made tells how many were needed
        // at once.
        if (!spare.empty()) {
            VirtualizedScrollItemBody* body = spare.back();
            spare.pop_back();
            return body;
        }
        auto& object = scene_.createGameObject("Body");
        object.addComponent<platform::RectTransform>();
        ++made;
        return &object.addComponent<VirtualizedScrollItemBody>();
    }
    // The body's object stays in the scene; the pool just remembers it for the next Emit.
    void Remove(VirtualizedScrollItemBody& body) override { spare.push_back(&body); }

    std::vector<std::string> names;
    std::vector<VirtualizedScrollItemBody*> spare;
    int made = 0;

private:
    platform::Scene& scene_;
    // Stands for every prefab name; the code here uses its address and nothing else.
    VirtualizedScrollItemBody prefab_;
};

// The scroll in a live scene, with the main loop stepping its routines.
struct LiveScroll : ::testing::Test {
    LiveScroll() {
        scene.attach(loop);
        // The main loop is already in place here, because members are built before the constructor
        // body runs.
        GlobalCoroutine::Instance();
        auto& canvas = scene.createGameObject("Canvas");
        canvas.addComponent<platform::RectTransform>().sizeDelta = {1080.0f, 1920.0f};
        auto& list = scene.createGameObject("List", &canvas);
        auto& view = list.addComponent<platform::RectTransform>();
        view.sizeDelta = {100.0f, 100.0f};
        scroll = &list.addComponent<VirtualizedScroll>();
        scroll->SetList({{entries[0], 100.0f}, {entries[1], 50.0f}, {entries[2], 100.0f}});
    }
    // Drops running routines while the scene and the scroll they may work on still exist, as
    // members are destroyed after this body.
    ~LiveScroll() override { GlobalCoroutine::GetCore().Clear(); }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
    std::vector<std::shared_ptr<Entry>> entries{std::make_shared<Entry>(), std::make_shared<Entry>(),
                                                std::make_shared<Entry>()};
    VirtualizedScroll* scroll = nullptr;
};

TEST_F(LiveScroll, TheThrowRunsOnByItselfAfterTheDrag) {
    platform::ScopedScreen screen(platform::ScreenInfo{540, 960});
    scroll->OnBeginDrag();
    // The canvas is 1920 high and the screen 960, so a pixel is worth 2 units: a drag of 10 moves
    // the list 20, and 20 / 0.1 gives a velocity of 200.
    EXPECT_EQ(scroll->canvasScale.y, 2.0f) << "canvas units per screen pixel";
    scroll->OnDrag({0.0f, 10.0f}, 0.1f);
    EXPECT_EQ(scroll->position, 20.0f);
    scroll->OnEndDrag(0.1f);
    EXPECT_EQ(scroll->velocity, 200.0f);
    // Nothing here calls InertiaStep; the steps of the loop alone must bring the throw to rest.
    const bool settled = loop.runUntil([&] { return scroll->velocity == 0.0f; }, 2000, 1.0f / 60.0f);
    EXPECT_TRUE(settled);
    EXPECT_GT(scroll->position, 60.0f) << "the throw carried the list on";
    EXPECT_LE(scroll->position, 170.0f);
}

TEST_F(LiveScroll, AnimatedCentringEasesThereAndADragInterruptsIt) {
    scroll->CenterTo(*entries[1], 0.5f);
    ASSERT_TRUE(scroll->centering);
    loop.step(0.25f);
    EXPECT_GT(scroll->position, 0.0f);
    EXPECT_LT(scroll->position, 85.0f);
    // Together 0.55 seconds, past the 0.5 asked for. The last step must land exactly on 110 + 25 -
    // 50, with no overshoot.
    loop.step(0.3f);
    EXPECT_EQ(scroll->position, 85.0f) << "lands on the item when the time is up";
    EXPECT_FALSE(scroll->centering);

    scroll->CenterTo(*entries[0], 0.5f);
    loop.step(0.1f);
    const float interrupted = scroll->position;
    // Starting a drag is enough to stop the animation, even without any movement.
    scroll->OnBeginDrag();
    loop.step(0.1f);
    EXPECT_EQ(scroll->position, interrupted);
    EXPECT_FALSE(scroll->centering);
}

TEST_F(LiveScroll, EnablingWithBreakPositionStartsOverAtTheTop) {
    scroll->CenterTo(*entries[2]);
    ASSERT_EQ(scroll->position, 170.0f);
    scroll->options = VirtualizedScroll::AllowUserToScroll | VirtualizedScroll::BreakPositionOnEnable;
    scroll->setEnabled(false);
    scroll->setEnabled(true);
    EXPECT_EQ(scroll->position, 0.0f);
}

TEST_F(LiveScroll, AlignAnchorsABodyAtTheTopEdgeAsTheListShowsIt) {
    // Index 0 is the left padding and index 2 the top, as the offsets below show.
    scroll->padding[0] = 4;
    scroll->padding[2] = 6;
    scroll->CenterTo(*entries[1]);  // position 85
    auto& body = scene.createGameObject("Body");
    auto& rect = body.addComponent<platform::RectTransform>();
    scroll->Align(rect, FloatRange(110.0f, 160.0f));
    EXPECT_EQ(body.parent(), &scroll->gameObject());
    EXPECT_EQ(rect.anchorMin, platform::Vector2(0.0f, 1.0f));
    EXPECT_EQ(rect.anchorMax, platform::Vector2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(rect.offsetMax().y, -31.0f);  // 6 + 110 - 85 below the top
    // The range is 160 - 110 = 50 long, so the lower edge is at -31 - 50. Offsets are negative
    // because y points up from the top anchor.
    EXPECT_FLOAT_EQ(rect.offsetMin().y, -81.0f);
    EXPECT_FLOAT_EQ(rect.offsetMin().x, 4.0f);
    EXPECT_FLOAT_EQ(rect.rect().height, 50.0f);
}

TEST_F(LiveScroll, AProviderGivesBodiesToItemsInViewAndTakesThemBackAsTheyLeave) {
    Bodies bodies(scene);
    scroll->provider = &bodies;
    // The list is set again because the fixture filled it before there was a provider.
    scroll->SetList({{entries[0], 100.0f}, {entries[1], 50.0f}, {entries[2], 100.0f}});
    // The first item fills the view; the second starts past it.
    EXPECT_TRUE(scroll->infos[0].visible);
    EXPECT_FALSE(scroll->infos[1].visible);
    // The item in view asks for its prefab by name once and is set up once; items out of view ask
    // for nothing.
    EXPECT_EQ(entries[0]->setups, 1);
    EXPECT_EQ(bodies.names, (std::vector<std::string>{"Entry"}));
    ASSERT_TRUE(scroll->infos[0].body);
    EXPECT_EQ(&scroll->infos[0].body->gameObject().parent()->transform(), &scroll->transform());

    scroll->CenterTo(*entries[2]);
    EXPECT_FALSE(scroll->infos[0].visible);
    EXPECT_TRUE(scroll->infos[2].visible);
    EXPECT_EQ(bodies.made, 1) << "the first item's body went back and served the last";
    // Emptying the list hands the one body in use back to the pool.
    scroll->SetList({});
    EXPECT_EQ(bodies.spare.size(), 1u);
}

}  // namespace
}  // namespace velmora_test
