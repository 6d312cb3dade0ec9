#include <gtest/gtest.h>

#include "core/Utils.h"
#include "match3/runtime/App.h"
#include "match3/runtime/BaseBehaviour.h"
#include "match3/runtime/Behaviour.h"
#include "match3/runtime/ContextedBehaviour.h"
#include "match3/runtime/GameEntity.h"
#include "match3/runtime/LiveContext.h"
#include "match3/runtime/UIRefresh.h"
#include "match3/runtime/CoroutineCore.h"
#include "match3/runtime/DestroyOnLoad.h"
#include "match3/runtime/FPSMonitor.h"
#include "match3/runtime/OnceAccess.h"
#include "match3/runtime/SingletonBehaviour.h"
#include "match3/runtime/SingletonObject.h"
#include "match3/runtime/SystemTimeProvider.h"
#include "match3/runtime/TreeFolder.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

#include <thread>

using namespace ombrix::gameplay::match3;
using namespace platform;

TEST(App, TabletNeedsMobileSizeAndDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        RuntimePlatform platform;
        bool tablet;
    };
    const Case cases[] = {
        {2048, 1536, 264.0f, RuntimePlatform::IPhonePlayer, true},   // 9.7 inches
        {2340, 1080, 400.0f, RuntimePlatform::Android, false},       // 6.4 inches
        {2048, 1536, 264.0f, RuntimePlatform::LinuxPlayer, false},   // a desktop never is
        {790, 600, 50.0f, RuntimePlatform::Android, false},          // large, but under 800 px
        {2048, 1536, 0.0f, RuntimePlatform::Android, false},         // no density reported
    };
    for (const Case& c : cases) {
        ScopedScreen screen(ScreenInfo{c.width, c.height, c.dpi});
        ScopedApplication application(ApplicationInfo{c.platform});
        EXPECT_EQ(App::IsTablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST(App, ScreenWatcherRaisesOnceForEachChange) {
    ScopedScreen screen(ScreenInfo{1080, 1920, 400.0f, ScreenOrientation::Portrait,
                                   Rect(0.0f, 100.0f, 1080.0f, 1750.0f)});
    int resizes = 0;
    Connection watch = App::onScreenResize.connect([&] { ++resizes; });
    CoroutineCore core;
    core.Run(App::UILogic());
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(App::safeOffset.m_Bottom, 100.0f);
    EXPECT_EQ(App::safeOffset.m_Top, 70.0f);
    core.Update(CoroutineCore::Loop::Update);
    EXPECT_EQ(resizes, 1);

    Screen::set(ScreenInfo{1920, 1080, 400.0f, ScreenOrientation::LandscapeLeft});
    core.Update(CoroutineCore::Loop::Update);
    core.Update(CoroutineCore::Loop::Update);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(App::safeOffset, RectOffsetFloat{});
}

TEST(FPSMonitor, ReadsEveryTenthFrame) {
    FakeClock clock;
    FPSMonitor monitor(clock);
    float fps = 0.0f;
    for (int i = 0; i < 9; ++i) monitor.Frame();
    EXPECT_FALSE(monitor.GetFPS(fps));
    EXPECT_EQ(fps, 30.0f);
    clock.advanceSeconds(0.5);
    monitor.Frame();
    EXPECT_TRUE(monitor.GetFPS(fps));
    EXPECT_EQ(fps, 20.0f);
    EXPECT_EQ(monitor.frames, 0);
    clock.advanceSeconds(0.25);
    for (int i = 0; i < 10; ++i) monitor.Frame();
    EXPECT_EQ(monitor.FPS, 40.0f);
    // Ten frames with no time passing give no reading.
    for (int i = 0; i < 10; ++i) monitor.Frame();
    EXPECT_FALSE(monitor.GetFPS(fps));
}

TEST(OnceAccess, GrantsAKeyOnce) {
    EXPECT_TRUE(brintel::utilities::OnceAccess::GetAccess("tutorial"));
    EXPECT_FALSE(brintel::utilities::OnceAccess::GetAccess("tutorial"));
    EXPECT_TRUE(brintel::utilities::OnceAccess::GetAccess("other"));
}

TEST(TreeFolder, SplitsAtTheLastSlash) {
    TreeFolder folder;
    folder.setFullPath("a/b/c");
    EXPECT_EQ(folder.path, "a/b");
    EXPECT_EQ(folder.name, "c");
    EXPECT_EQ(folder.fullPath(), "a/b/c");
    folder.setFullPath("c");
    EXPECT_EQ(folder.path, "");
    EXPECT_EQ(folder.fullPath(), "c");
    TreeFolder same;
    same.name = "c";
    EXPECT_EQ(folder.GetHashCode(), same.GetHashCode());
}

TEST(SystemTimeProvider, ReadsTheInjectedClock) {
    FakeClock clock(1'767'225'600'000'000);
    SystemTimeProvider provider(clock);
    EXPECT_TRUE(provider.HasTime());
    EXPECT_EQ(provider.UTCNow().time_since_epoch().count(), 1'767'225'600'000'000);
}

namespace {

class Counter : public SingletonObject<Counter> {
public:
    int initializations = 0;

protected:
    void Initialize() override {
        ++initializations;
        SingletonObject<Counter>::Initialize();
    }
};

class Hud : public SingletonBehaviour<Hud, BaseBehaviour> {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<Hud>(*this); }
};

class Marker : public Cloneable<Marker> {};

}  // namespace

TEST(Singletons, PlainInstanceInitialisesOnTheMainThreadOnly) {
    brintel::utilities::Utils::SetMainThread();
    std::shared_ptr<Counter> fromWorker;
    std::thread worker([&] { fromWorker = Counter::Instance(); });
    worker.join();
    EXPECT_FALSE(fromWorker->IsInitialized());
    auto instance = Counter::Instance();
    EXPECT_EQ(instance, fromWorker);
    EXPECT_TRUE(instance->IsInitialized());
    Counter::Instance();
    EXPECT_EQ(instance->initializations, 1);
}

TEST(Singletons, LastComponentMadeWinsAndDiesWithItsObject) {
    Scene scene;
    Hud& first = scene.createGameObject("a").addComponent<Hud>();
    EXPECT_EQ(Hud::Instance.get(), &first);
    GameObject& second = scene.createGameObject("b");
    Hud& hud = second.addComponent<Hud>();
    EXPECT_EQ(Hud::Instance.get(), &hud);
    second.destroy();
    scene.endFrame();
    EXPECT_FALSE(Hud::Instance);
}

TEST(BaseBehaviour, CachesSiblingsUntilTheyDie) {
    Scene scene;
    GameObject& object = scene.createGameObject("a");
    Hud& hud = object.addComponent<Hud>();
    EXPECT_EQ(hud.cached<Marker>(), nullptr);
    Marker& marker = object.addComponent<Marker>();
    EXPECT_EQ(hud.cached<Marker>(), &marker);
    scene.destroy(marker);
    scene.endFrame();
    Marker& replacement = object.addComponent<Marker>();
    EXPECT_EQ(hud.cached<Marker>(), &replacement);
    hud.setActive(false);
    EXPECT_FALSE(object.activeSelf());
}

TEST(DestroyOnLoad, RemovesItsObjectAtTheEndOfTheFrame) {
    Scene scene;
    GameObject& object = scene.createGameObject("editor only");
    Ref<GameObject> handle(object);
    object.addComponent<DestroyOnLoad>();
    scene.endFrame();
    EXPECT_FALSE(handle);
}

namespace {

class Body : public Cloneable<Body, ContextedBehaviour> {};

class Panel : public Cloneable<Panel, Behaviour>, public IUIRefresh {
public:
    bool visible() const override { return true; }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

}  // namespace

TEST(ContextedBehaviour, KillLeavesTheContextAndDestroysTheObject) {
    Scene scene;
    auto context = LiveContext::Create("Board");
    GameObject& object = scene.createGameObject("body");
    Body& body = object.addComponent<Body>();
    Ref<Body> handle(body);
    ASSERT_TRUE(context->Add(LiveContext::Unowned(body)));
    EXPECT_TRUE(body.isInitialized);
    EXPECT_EQ(context->Get<Body>().get(), &body);
    body.Kill();
    EXPECT_FALSE(context->Contains(&body));
    scene.endFrame();
    EXPECT_FALSE(handle);

    // A body destroyed with its object leaves the context too.
    Body& other = scene.createGameObject("other").addComponent<Body>();
    context->Add(LiveContext::Unowned(other));
    other.gameObject().destroy();
    scene.endFrame();
    EXPECT_EQ(context->Size(), 0u);
    context->Destroy();
}

TEST(ContextedBehaviour, EqualContentFollowsTheOriginal) {
    Scene scene;
    GameObject& prototype = scene.createGameObject("prototype");
    Body& source = prototype.addComponent<Body>();
    GameObject& copy = scene.instantiate(prototype);
    Body& copied = *copy.getComponent<Body>();
    EXPECT_TRUE(source.EqualContent(&source));
    EXPECT_FALSE(source.EqualContent(&copied));  // nothing wrote an original
    auto entity = GameEntity::New<GameEntity>();
    EXPECT_FALSE(source.EqualContent(entity.get()));
}

TEST(Behaviour, RefreshableUIJoinsTheRepaintForItsLife) {
    UIRefresh::Reset();
    Scene scene;
    GameObject& object = scene.createGameObject("panel");
    Panel& panel = object.addComponent<Panel>();
    EXPECT_EQ(UIRefresh::Count(), 1u);
    UIRefresh::Invoke();
    EXPECT_EQ(panel.refreshes, 1);
    object.destroy();
    scene.endFrame();
    EXPECT_EQ(UIRefresh::Count(), 0u);
}
