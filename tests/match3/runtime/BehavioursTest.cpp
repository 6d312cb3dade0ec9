#include <gtest/gtest.h>

#include <thread>

#include "core/utilities/TypeRegistry.h"
#include "core/utilities/Utils.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "match3/runtime/behaviours/Behaviour.h"
#include "match3/runtime/behaviours/DestroyOnLoad.h"
#include "match3/runtime/behaviours/FPSMonitor.h"
#include "match3/runtime/behaviours/SingletonBehaviour.h"
#include "match3/runtime/behaviours/SingletonObject.h"
#include "match3/runtime/behaviours/SingletonScriptableObject.h"
#include "match3/runtime/behaviours/SystemTimeProvider.h"
#include "match3/runtime/context/ContextedBehaviour.h"
#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/context/TypeSelector.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/ui/App.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "match3/runtime/util/OnceAccess.h"
#include "match3/runtime/util/TreeFolder.h"
#include "platform/base/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using namespace platform;

// The diagonal in pixels divided by the density gives inches: 2048 by 1536 is 2560 pixels, and
// 2560 / 264 is about 9.7. The fourth row works out at nearly 20 inches, so its false answer can
// come only from the pixel size. The last row covers a density of zero, where no diagonal in
// inches can be worked out and the answer is false.
TEST(App, TabletNeedsMobileSizeAndDiagonal) {
    struct Case {
        int width, height;
        float dpi;
        RuntimePlatform platform;
        bool tablet;
    };
    const Case cases[] = {
        {2048, 1536, 264.0f, RuntimePlatform::IPhonePlayer, true},  // 9.7 inches
        {2340, 1080, 400.0f, RuntimePlatform::Android, false},      // 6.4 inches
        {2048, 1536, 264.0f, RuntimePlatform::LinuxPlayer, false},  // a desktop never is
        {790, 600, 50.0f, RuntimePlatform::Android, false},         // large, but under 800 px
        {2048, 1536, 0.0f, RuntimePlatform::Android, false},        // no density reported
    };
    for (const Case& c : cases) {
        ScopedScreen screen(ScreenInfo{c.width, c.height, c.dpi});
        ScopedApplication application(ApplicationInfo{c.platform});
        EXPECT_EQ(App::IsTablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST(App, ScreenWatcherRaisesOnceForEachChange) {
    // The safe area starts at y = 100 and is 1750 high on a 1920 screen, which leaves 100 below it
    // and 1920 - 100 - 1750 = 70 above it.
    ScopedScreen screen(
        ScreenInfo{1080, 1920, 400.0f, ScreenOrientation::Portrait, Rect(0.0f, 100.0f, 1080.0f, 1750.0f)});
    int resizes = 0;
    Connection watch = App::onScreenResize.connect([&] { ++resizes; });
    CoroutineCore core;
    // UILogic reports the current screen within Run itself, before any Update, so the count is
    // already 1 on the next line. The listener has to be connected before this call to hear that
    // first report.
    core.Run(App::UILogic());
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(App::safeOffset.m_Bottom, 100.0f);
    EXPECT_EQ(App::safeOffset.m_Top, 70.0f);
    core.Update(CoroutineCore::Loop::Update);
    EXPECT_EQ(resizes, 1);

    Screen::set(ScreenInfo{1920, 1080, 400.0f, ScreenOrientation::LandscapeLeft});
    core.Update(CoroutineCore::Loop::Update);
    // A second update with the screen unchanged shows that the rotation is reported once and not
    // on every frame after it.
    core.Update(CoroutineCore::Loop::Update);
    EXPECT_EQ(resizes, 2);
    // The new screen names no safe area, and the offsets from the portrait layout must not linger.
    EXPECT_EQ(App::safeOffset, RectOffsetFloat{});
}

// A reading is taken on the tenth frame as frames divided by elapsed seconds: 10 / 0.5 is 20, and
// later 10 / 0.25 is 40. Until the first reading GetFPS returns false but still writes 30 over the
// caller's value, so callers have to look at the result to tell a measurement from the default.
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
    // The frame count starts over after a reading, so the next one covers ten new frames and not a
    // growing total.
    EXPECT_EQ(monitor.frames, 0);
    clock.advanceSeconds(0.25);
    for (int i = 0; i < 10; ++i) monitor.Frame();
    EXPECT_EQ(monitor.FPS, 40.0f);
    // Ten frames with no time passing give no reading.
    for (int i = 0; i < 10; ++i) monitor.Frame();
    EXPECT_FALSE(monitor.GetFPS(fps));
}

// Access is kept per key behind a static call, so the keys used here must not have been claimed
// earlier in the same process, or the first expectation would fail.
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
    // Reusing the folder with a name that has no slash must clear the old path "a/b"; otherwise
    // the full path would come back as "a/b/c".
    folder.setFullPath("c");
    EXPECT_EQ(folder.path, "");
    EXPECT_EQ(folder.fullPath(), "c");
    TreeFolder same;
    same.name = "c";
    // A folder filled by setFullPath and one with only its name set hold the same content, so they
    // must hash alike to be found as the same key.
    EXPECT_EQ(folder.GetHashCode(), same.GetHashCode());
}

TEST(SystemTimeProvider, ReadsTheInjectedClock) {
    FakeClock clock(1'767'225'600'000'000);
    SystemTimeProvider provider(clock);
    EXPECT_TRUE(provider.HasTime());
    // The count given to the clock comes back unchanged, so the provider neither rescales nor
    // shifts it.
    EXPECT_EQ(provider.UTCNow().time_since_epoch().count(), 1'767'225'600'000'000);
}

namespace {

class Counter : public SingletonObject<Counter> {
public:
    int initializations = 0;

protected:
    void Initialize() override {
        // Counting before the base call makes a repeated initialisation visible as a value above
        // 1.
        ++initializations;
        SingletonObject<Counter>::Initialize();
    }
};

// A second kind, so its instance is made fresh in the play-mode test.
class Settled : public SingletonObject<Settled> {};

class Hud : public SingletonBehaviour<Hud, BaseBehaviour> {
public:
    // Copy-constructs the full Hud, so a clone made through a Component pointer keeps its real
    // type.
    std::unique_ptr<Component> clone() const override { return std::make_unique<Hud>(*this); }
};

class Marker : public Cloneable<Marker> {};

}  // namespace

// Creation and initialisation are separate steps. A worker may be the first to ask and gets the
// instance uninitialised; the next request from the main thread gets that same instance and
// initialises it, and later requests leave it alone.
TEST(Singletons, PlainInstanceInitialisesOnTheMainThreadOnly) {
    brintel::utilities::Utils::SetMainThread();
    std::shared_ptr<Counter> fromWorker;
    std::thread worker([&] { fromWorker = Counter::Instance(); });
    // The join has to come before fromWorker is read: it orders the worker's write before the main
    // thread's reads, and destroying a thread that is still joinable would end the program.
    worker.join();
    EXPECT_FALSE(fromWorker->IsInitialized());
    auto instance = Counter::Instance();
    EXPECT_EQ(instance, fromWorker);
    EXPECT_TRUE(instance->IsInitialized());
    Counter::Instance();
    EXPECT_EQ(instance->initializations, 1);
}

// An instance first asked for while the game is stopped stays uninitialised, but it is not thrown
// away: once a playing loop is current, the next request initialises the same object.
TEST(Singletons, AStoppedGameDoesNotInitialiseAndAPlayingOneDoes) {
    brintel::utilities::Utils::SetMainThread();
    FrameLoop loop;
    ScopedMainLoop main(loop);
    EXPECT_TRUE(Application::isPlaying());
    loop.stop();
    EXPECT_FALSE(Application::isPlaying());
    auto stopped = Settled::Instance();
    EXPECT_FALSE(stopped->IsInitialized());

    FrameLoop next;
    // This scope nests inside the one for the stopped loop. Locals are destroyed in reverse order,
    // so each scope ends before the loop it refers to.
    ScopedMainLoop playing(next);
    EXPECT_TRUE(Settled::Instance()->IsInitialized());
    EXPECT_EQ(Settled::Instance(), stopped);
}

namespace {

class GameConfig : public SingletonScriptableObject<GameConfig> {
public:
    // Starts at 0 so that the 25 set by the test's loader proves where the instance came from.
    int moves = 0;
};
class AudioConfig : public SingletonScriptableObject<AudioConfig> {};

// Three tests call this, in whatever order or selection they are run. The function-local static
// runs the registration once per process, so the module is not added again.
void RegisterAssets() {
    static const bool registered = [] {
        auto& module = brintel::utilities::TypeRegistry::Instance().AddModule("Tests.Assets");
        module.Add<GameConfig>("Tests.Settings.GameConfig");
        module.Add<AudioConfig>("Tests.Settings.AudioConfig");
        return true;
    }();
    (void)registered;
}

}  // namespace

TEST(Singletons, AssetInstanceIsTheResourceUnderItsFullName) {
    brintel::utilities::Utils::SetMainThread();
    RegisterAssets();
    std::vector<std::string> asked;
    // Records each path asked for and answers only for GameConfig's registered name, so a lookup
    // by the short class name would find nothing and show up in the list.
    ScopedResources resources(ResourcesInfo{[&](const std::string& path) -> std::shared_ptr<Object> {
        asked.push_back(path);
        if (path != "Tests.Settings.GameConfig") return nullptr;
        auto asset = std::make_shared<GameConfig>();
        asset->moves = 25;
        return asset;
    }});
    LogCapture log;
    std::shared_ptr<GameConfig> fromWorker;
    std::thread worker([&] { fromWorker = GameConfig::Instance(); });
    worker.join();
    EXPECT_EQ(fromWorker->moves, 25);
    EXPECT_FALSE(fromWorker->IsInitialized());
    EXPECT_EQ(GameConfig::Instance(), fromWorker);
    EXPECT_TRUE(fromWorker->IsInitialized());
    // Instance was called from two threads in turn, yet the loader was asked once: the first
    // result is kept and shared.
    EXPECT_EQ(asked, (std::vector<std::string>{"Tests.Settings.GameConfig"}));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST(Singletons, MissingAssetIsReportedAndReplacedByAnEmptyInstance) {
    brintel::utilities::Utils::SetMainThread();
    RegisterAssets();
    LogCapture log;
    auto first = AudioConfig::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(AudioConfig::Instance(), first);
    EXPECT_EQ(
        log.count(LogLevel::Error, "AudioConfig resource is not found. The new empty temporary instance was created!"),
        1u);
}

// Adding a component makes it the current instance at once, replacing an earlier one. When the
// current one dies Instance returns null; it does not fall back to the first Hud, though that one
// is still alive on object "a".
TEST(Singletons, LastComponentMadeWinsAndDiesWithItsObject) {
    Scene scene;
    Hud& first = scene.createGameObject("a").addComponent<Hud>();
    EXPECT_EQ(Hud::Instance(), &first);
    GameObject& second = scene.createGameObject("b");
    Hud& hud = second.addComponent<Hud>();
    EXPECT_EQ(Hud::Instance(), &hud);
    second.destroy();
    scene.endFrame();
    EXPECT_EQ(Hud::Instance(), nullptr);
}

// A failed lookup is not remembered: the null for Marker gives way as soon as one is added. A
// found sibling is dropped from the cache once it is dead, so the pointer never outlives its
// target.
TEST(BaseBehaviour, CachesSiblingsUntilTheyDie) {
    Scene scene;
    GameObject& object = scene.createGameObject("a");
    Hud& hud = object.addComponent<Hud>();
    EXPECT_EQ(hud.cached<Marker>(), nullptr);
    Marker& marker = object.addComponent<Marker>();
    EXPECT_EQ(hud.cached<Marker>(), &marker);
    scene.destroy(marker);
    // The marker is gone only after the frame ends, so this comes before the replacement is added
    // and looked up.
    scene.endFrame();
    Marker& replacement = object.addComponent<Marker>();
    EXPECT_EQ(hud.cached<Marker>(), &replacement);
    hud.setActive(false);
    EXPECT_FALSE(object.activeSelf());
}

TEST(BaseBehaviour, NamedCachesFindTheRenderersAndTheClipPlayer) {
    Scene scene;
    GameObject& sprite = scene.createGameObject("sprite");
    Hud& onSprite = sprite.addComponent<Hud>();
    auto& spriteRenderer = sprite.addComponent<SpriteRenderer>();
    // The general lookup accepts a renderer of any kind, while the sprite and mesh lookups below
    // answer only for their own kind.
    EXPECT_EQ(onSprite.renderer(), &spriteRenderer);
    EXPECT_EQ(onSprite.spriteRenderer(), &spriteRenderer);
    EXPECT_EQ(onSprite.meshRenderer(), nullptr) << "a sprite renderer is not a mesh renderer";
    EXPECT_EQ(onSprite.animation(), nullptr);

    GameObject& mesh = scene.createGameObject("mesh");
    Hud& onMesh = mesh.addComponent<Hud>();
    auto& meshRenderer = mesh.addComponent<MeshRenderer>();
    auto& filter = mesh.addComponent<MeshFilter>();
    auto& animation = mesh.addComponent<Animation>();
    EXPECT_EQ(onMesh.meshRenderer(), &meshRenderer);
    EXPECT_EQ(onMesh.meshFilter(), &filter);
    EXPECT_EQ(onMesh.animation(), &animation);
    EXPECT_EQ(onMesh.spriteRenderer(), nullptr);
    EXPECT_EQ(onMesh.particleSystem(), nullptr);

    GameObject& ui = scene.createGameObject("ui");
    Hud& onUi = ui.addComponent<Hud>();
    auto& particles = ui.addComponent<ParticleSystem>();
    EXPECT_EQ(onUi.particleSystem(), &particles);
    // The layout rectangle is not cached: one added later is seen at once.
    EXPECT_EQ(onUi.rectTransform(), nullptr);
    auto& layout = ui.addComponent<RectTransform>();
    EXPECT_EQ(onUi.rectTransform(), &layout);
}

TEST(DestroyOnLoad, RemovesItsObjectAtTheEndOfTheFrame) {
    Scene scene;
    GameObject& object = scene.createGameObject("editor only");
    // The handle tests false once its object is gone, whereas the plain reference above may not be
    // used after the frame ends.
    Ref<GameObject> handle(object);
    object.addComponent<DestroyOnLoad>();
    scene.endFrame();
    EXPECT_FALSE(handle);
}

namespace {

// Adds nothing of its own, so what the tests see comes from ContextedBehaviour.
class Body : public Cloneable<Body, ContextedBehaviour> {};

class Panel : public Cloneable<Panel, Behaviour>, public IUIRefresh {
public:
    bool visible() const override { return true; }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

}  // namespace

// Kill takes effect in two stages: the body leaves the context at once, while its object lasts
// until the end of the frame.
TEST(ContextedBehaviour, KillLeavesTheContextAndDestroysTheObject) {
    Scene scene;
    auto context = LiveContext::Create("Board");
    GameObject& object = scene.createGameObject("body");
    Body& body = object.addComponent<Body>();
    Ref<Body> handle(body);
    // The scene owns the body, so the context is handed a pointer that does not own it. Adding it
    // is also what sets isInitialized.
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

// Two bodies do not count as equal merely because one was instantiated from the other, and an
// entity of another kind is not equal either. Only the comparison with itself holds here.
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
    // The repaint list is static, so entries left by earlier tests would upset the exact counts
    // below.
    UIRefresh::Reset();
    Scene scene;
    GameObject& object = scene.createGameObject("panel");
    // Nothing here signs the panel up: adding a behaviour that also implements IUIRefresh is
    // enough, and its death takes it off the list again.
    Panel& panel = object.addComponent<Panel>();
    EXPECT_EQ(UIRefresh::Count(), 1u);
    UIRefresh::Invoke();
    EXPECT_EQ(panel.refreshes, 1);
    object.destroy();
    scene.endFrame();
    EXPECT_EQ(UIRefresh::Count(), 0u);
}

TEST(TypeSelector, ResolvesThroughTheRegistryAndForgetsAnUnknownName) {
    RegisterAssets();
    TypeSelector byName;
    byName.className = "Tests.Settings.GameConfig";
    ASSERT_NE(byName.GetSelectedType(), nullptr);
    EXPECT_EQ(byName.ToString(), "GameConfig");
    EXPECT_NE(byName.Emit<GameConfig>(), nullptr);
    // The selected type is GameConfig, so asking for an AudioConfig yields null and not an object
    // of the wrong type.
    EXPECT_EQ(byName.Emit<AudioConfig>(), nullptr) << "not of the asked kind";

    TypeSelector inModule;
    inModule.className = "Tests.Settings.AudioConfig";
    inModule.assemblyName = "Tests.Assets";
    EXPECT_EQ(inModule.GetSelectedType(), brintel::utilities::TypeRegistry::Instance().Find<AudioConfig>());

    TypeSelector wrongModule;
    wrongModule.className = "Tests.Settings.AudioConfig";
    // The class name is registered, but under the module "Tests.Assets", so a module name that
    // does not match is enough to make the lookup fail.
    wrongModule.assemblyName = "Brintel.Core";
    EXPECT_EQ(wrongModule.GetSelectedType(), nullptr);
    // The failed lookup has overwritten the stored class name. GetSelectedType therefore changes
    // the selector, and the calls below work from "<null>" and not from the name set above.
    EXPECT_EQ(wrongModule.className, "<null>");
    EXPECT_EQ(wrongModule.ToString(), "<null>");
    EXPECT_EQ(wrongModule.Emit<AudioConfig>(), nullptr);
}

}  // namespace velmora_test
