/*
 * Wires the way from the map into a level. The installer puts the transition screen and the level
 * cover on a persistent scene and binds the level gate, the difficulty and the level loader; Build
 * takes these from the project container to give one map scene its popup stack, opener and play
 * button, so the bindings have to be in place before it runs. A tap on the play button goes to the
 * opener, and when a popup's window opens, a handler gives its button the services it acts on.
 * EnterLevelFromMap drives that same path by invoking the two buttons' clicks.
 */
#include "app/level/LevelEntryWiring.h"

#include <string>
#include <vector>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameRoot.h"
#include "app/map/MapScene.h"
#include "app/screens/BoosterBar.h"
#include "app/screens/ScreenParts.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/NetworkTimeManager.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "level_entry/loading/LevelLoader.h"
#include "level_entry/loading/MoveModifierData.h"
#include "level_entry/opener/ContentLevelDownload.h"
#include "level_entry/opener/ContentLevelUnlock.h"
#include "level_entry/opener/LevelPlayOpener.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "level_entry/popups/LevelEntryPopups.h"
#include "level_entry/ports/IConceptRooms.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/screens/LevelLabels.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "match3/model/ports/DataCarrier.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupManager.h"

namespace velmora::app {

namespace levels = ombrix::systems::levels;
namespace m3 = ombrix::gameplay::match3;
namespace integration = ombrix::gameplay::integration;
namespace signals = ombrix::signals;
using ombrix::ui::popups::PopupManager;

namespace {

// The map scene's end empties its popup stack and catalogue: the popups' templates hold the stack
// their buttons act on (see `PopupManager::ForgetStack`, `PopupCatalog::Clear`).
struct MapCatalogRelease final : platform::DisposeAction {
    using DisposeAction::DisposeAction;
};

// Twice PopupSortingOrder (1000), so the level cover draws over the map's popups as well as the
// map.
constexpr int CoverSortingOrder = 2000;
constexpr platform::Color CoverLevelColor{0.1f, 0.22f, 0.3f, 1.0f};
constexpr platform::Color MapBackdropColor{0.42f, 0.62f, 0.38f, 1.0f};
constexpr platform::Color MapButtonColor{0.95f, 0.66f, 0.18f, 1.0f};
// EntryPopup gives its button this name and the handler in Build looks for it, so a button under
// another name gets no listener there.
constexpr const char* PopupButtonName = "Button";

platform::UIText& EntryText(platform::GameObject& object, const std::string& text, float size, platform::Color color) {
    auto& label = object.addComponent<platform::UIText>();
    label.text = text;
    label.fontSize = size;
    label.setColor(color);
    return label;
}

// A cover screen: a full-screen picture under a canvas group, with its name written on it.
std::shared_ptr<platform::GameObject> CoverScreen(const std::string& name, platform::Color color,
                                                  const std::string& caption) {
    std::shared_ptr<platform::GameObject> cover = platform::GameObject::createDetached(name);
    AnchorScreenPart(*cover, {0.0f, 0.0f}, {1.0f, 1.0f});
    cover->addComponent<platform::Image>().setColor(color);
    cover->addComponent<levels::CoverCanvasGroup>();
    platform::GameObject& text = cover->createChild("Caption");
    // The anchors are fractions of the cover: the caption spans 0.1 to 0.9 of the width and 0.45
    // to 0.55 of the height, a centred strip one tenth high.
    AnchorScreenPart(text, {0.1f, 0.45f}, {0.9f, 0.55f});
    EntryText(text, caption, 40.0f, platform::Color::white());
    return cover;
}

// The services of one placeholder map scene, which end with it.
class MapPlaceholderServices final : public platform::Cloneable<MapPlaceholderServices> {
public:
    MapPlaceholderServices() = default;
    // A copy serves no stack of its own.
    MapPlaceholderServices(const MapPlaceholderServices& other) : platform::Cloneable<MapPlaceholderServices>(other) {}

    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog;
    std::shared_ptr<PopupManager> popups;
    std::shared_ptr<levels::LevelPlayOpener> opener;
    platform::Connection popupOpened;

protected:
    // The connection goes first, so a popup opening during teardown no longer reaches the handler;
    // the opener goes before the stack because it holds the stack too, and resetting the stack
    // alone would leave it alive. When a scene container was given, its bindings share these
    // objects, and they live until it lets go as well.
    void onDestroy() override {
        popupOpened.disconnect();
        opener.reset();
        popups.reset();
    }
};

// A plain popup: a panel with its title and, where the popup has one, a button.
std::shared_ptr<ombrix::ui::popups::Popup> EntryPopup(const std::string& name, const std::string& title,
                                                      const std::string& buttonText) {
    auto popup = std::make_shared<ombrix::ui::popups::Popup>(name);
    std::shared_ptr<platform::GameObject> panel = platform::GameObject::createDetached("Content_" + name);
    AnchorScreenPart(*panel, {0.15f, 0.3f}, {0.85f, 0.7f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    platform::GameObject& heading = panel->createChild("Title");
    AnchorScreenPart(heading, {0.05f, 0.6f}, {0.95f, 0.9f});
    EntryText(heading, title, 32.0f, palette::Ink);
    // An empty text leaves the button out, and the handler in Build then finds nothing to wire in
    // this popup's window.
    if (!buttonText.empty()) {
        platform::GameObject& button = panel->createChild(PopupButtonName);
        AnchorScreenPart(button, {0.3f, 0.1f}, {0.7f, 0.35f});
        button.addComponent<platform::Image>().setColor(palette::Ok);
        button.addComponent<platform::Button>();
        platform::GameObject& caption = button.createChild("Caption");
        AnchorScreenPart(caption, {0.0f, 0.0f}, {1.0f, 1.0f});
        EntryText(caption, buttonText, 28.0f, platform::Color::white());
    }
    // The panel is a template and carries no listener: the button is wired on the window's own
    // object when the popup opens.
    popup->SetContentTemplate(panel);
    return popup;
}

// The game plays as a new player on every run: an inventory without items gets the catalogue's
// start amounts, so the first level has its lives.
void GiveNewPlayerInventory(platform::DiContainer& project) {
    using ombrix::data::PlayerData;
    for (const char* id : {"", DataModelsInstaller::UIPlayerDataId}) {
        const auto player = project.tryResolve<PlayerData>(id);
        // Existing items are left alone, so a later Build in the same run does not reset the
        // amounts as long as the inventory has an entry. A missing binding or missing consumable
        // data is passed over too.
        if (!player || !player->consumableData() || !player->consumableData()->ConsumableItems.empty()) continue;
        // CreateEmptyData is called for each binding that needs it, and just the consumable part
        // of its result is taken; the player's other data stays as it was.
        player->SetConsumableData(ombrix::data::PlayerDataHandler::CreateEmptyData()->consumableData());
    }
}

}  // namespace

// The bus, the core data and the scene loader are resolved at once, so they must be bound before
// this installer runs; the level loader's own needs wait for its first use.
void LevelEntryInstaller::InstallBindings(platform::DiContainer& container) {
    const auto bus = container.resolve<platform::SignalBus>();
    const auto core = container.resolve<ombrix::data::CoreDataModel>();
    const auto sceneLoader = container.resolve<ombrix::systems::SceneLoader>();

    auto& transitionObject = persistent_.createGameObject("LoadingScreen");
    auto& transition = transitionObject.addComponent<levels::LoadingScreenController>();
    transition.closeAnimationClip = std::make_shared<platform::AnimationClip>("Close", TransitionClipSeconds);
    transition.openAnimationClip = std::make_shared<platform::AnimationClip>("Open", TransitionClipSeconds);
    transition.Construct(sceneLoader, tasks_);
    // The component belongs to its game object, so the shared pointer has a deleter that does
    // nothing; with the default one the container would delete it a second time. The binding is
    // good for as long as the persistent scene keeps the object.
    container.bindInstance<levels::LoadingScreenController>(
        std::shared_ptr<levels::LoadingScreenController>(&transition, [](levels::LoadingScreenController*) {}));

    auto& coverObject = persistent_.createGameObject("LoadingToGame");
    // Held inactive while its pictures and services are filled in, so the cover component does not
    // start half built.
    coverObject.setActive(false);
    AnchorScreenPart(coverObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    coverObject.addComponent<platform::UICanvas>().sortingOrder = CoverSortingOrder;
    auto& cover = coverObject.addComponent<levels::LoadingToGameManager>();
    cover._houseLoading = CoverScreen("LoadingHouse", HouseCoverColor, "Velmora");
    // Both ends of the range are included, and the level number is the key. For level 3, if the
    // range holds it, the entry is named LoadingLevel3 and its caption reads Level 3.
    for (int level = levels::LoadingToGameManager::FirstPictureLevel;
         level <= levels::LoadingToGameManager::LastPictureLevel; ++level) {
        const std::string name = "LoadingLevel" + std::to_string(level);
        cover.loadingData.loadingData[level] = {name,
                                                CoverScreen(name, CoverLevelColor, "Level " + std::to_string(level))};
    }
    cover.Construct(core, bus);
    coverObject.setActive(true);
    container.bindInstance<levels::LoadingToGameManager>(
        std::shared_ptr<levels::LoadingToGameManager>(&cover, [](levels::LoadingToGameManager*) {}));

    // The gate comes from the content system, so without one none is bound here. Binding if absent
    // means that a gate bound earlier stays; an installer that wants its own has to run first.
    if (const auto content = container.tryResolve<platform::ContentSystem>())
        container.bindInstanceIfAbsent<integration::ILevelUnlockManager>(
            std::make_shared<levels::ContentLevelUnlock>(*content));
    // The level progression binds the player's difficulty first; a container without it plays
    // every record as stored.
    container.bindInstanceIfAbsent<integration::ILevelDifficultyStrategy<m3::ScriptableLevel>>(
        std::make_shared<integration::UnchangedLevelDifficulty>());
    container.bindInstance<ombrix::gameplay::match3::ICrown>(std::make_shared<ombrix::gameplay::match3::NoCrown>());
    container.bindInstance<levels::IHardLevels>(std::make_shared<levels::NoHardLevels>());
    container.bindInstance(std::make_shared<m3::DataCarrier<levels::MoveModifierData>>(),
                           signals::DataCarrierIds::MoveModifierData);
    // Made on first use: the level records are bound by the game once its templates are loaded.
    container.bindFactory<levels::LevelLoader>([](platform::DiContainer& owner) {
        // A missing carrier, core model, bus or difficulty shows up at the first resolve of the
        // loader, not during installation. The bundle downloaders and the record source are
        // optional and are handed on as null when not bound.
        return std::make_shared<levels::LevelLoader>(
            owner.resolve<m3::DataCarrier<m3::ScriptableLevel>>(signals::DataCarrierIds::ScriptableLevelId),
            owner.resolve<ombrix::data::CoreDataModel>(), owner.resolve<platform::SignalBus>(),
            owner.tryResolve<ombrix::systems::bundles::BundleDownloaderCollection>(),
            owner.resolve<integration::ILevelDifficultyStrategy<m3::ScriptableLevel>>(),
            owner.tryResolve<levels::ILevelRecordSource>());
    });
}

// Kept whole: the map scene's parts in the order they are made and bound, each reading the
// ones before it.
void MapPlaceholder::Build(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                           platform::DiContainer* sceneContainer) {
    platform::Log::info(GameRoot::MapPlaceholderLine);
    // Comes before the popups are made, so the play button's listener, which gets PlayerData when
    // its window opens, finds the start amounts.
    GiveNewPlayerInventory(project);
    const auto bus = project.resolve<platform::SignalBus>();
    const auto core = project.resolve<ombrix::data::CoreDataModel>();

    auto& canvas = scene.createGameObject("MapCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>();
    auto& backdrop = scene.createGameObject("Backdrop", &canvas);
    AnchorScreenPart(backdrop, {0.0f, 0.0f}, {1.0f, 1.0f});
    backdrop.addComponent<platform::Image>().setColor(MapBackdropColor);
    auto& services = backdrop.addComponent<MapPlaceholderServices>();

    // The popup stack on its own canvas above the map.
    const auto stack = ombrix::ui::popups::MakePopupLayer(scene, "Popups", PopupSortingOrder, palette::Dimming);
    // The runner is a component of the popup canvas, so a pointer to it, as the handler below
    // keeps, is good for as long as that canvas.
    auto& runner = stack.runner;
    services.catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    using Opener = levels::LevelPlayOpener;
    // The title is composed once, here: with the current level at 12 it is Level 12, and a later
    // change of the level does not alter this text.
    services.catalog->Add(EntryPopup("Popup_LevelPlay", "Level " + std::to_string(core->currentLevel()), "Play"));
    services.catalog->Add(EntryPopup(Opener::NoConnectionPopup, "No connection", "OK"));
    services.catalog->Add(EntryPopup(Opener::PoorConnectionPopup, "Poor connection", ""));
    services.catalog->Add(EntryPopup(Opener::UpdatePopup, "Update", ""));
    services.catalog->Add(EntryPopup(Opener::NewLevelsPopup, "New levels", "Play"));
    services.catalog->Add(EntryPopup(Opener::ComingSoonPopup, "New levels soon", ""));
    services.catalog->Add(EntryPopup(Opener::ComingSoonStaticPopup, "New levels soon", ""));
    services.catalog->Add(EntryPopup(Opener::LoadProcessingScreen, "Loading...", ""));
    services.catalog->Add(EntryPopup(levels::LevelPlayButtonListener::LifeShopPopup, "No lives", ""));
    services.popups = std::make_shared<PopupManager>(stack.layer, &stack.background, runner, project, services.catalog);
    // Needs both the finished manager and a catalogue that already holds Popup_LevelPlay, hence
    // its place after them.
    AddLevelPlayBoosterBox(*services.catalog, services.popups, project, bus, tasks);

    Opener::Services entry;
    entry.coreDataModel = core;
    entry.levelUnlock = project.tryResolve<integration::ILevelUnlockManager>();
    entry.popupManager = services.popups;
    auto carried = std::make_shared<integration::Match3LevelDataProviderMap>();
    // The opener reads only the carried level's number: no goals are made on this map.
    carried->Construct(
        project.resolve<m3::DataCarrier<m3::ScriptableLevel>>(signals::DataCarrierIds::ScriptableLevelId), nullptr,
        nullptr, nullptr);
    entry.levelDataProvider = carried;
    // Resolving the loader builds it if nothing has yet, so a record source bound after this point
    // would not reach it.
    entry.levelLoader = project.resolve<levels::LevelLoader>();
    if (const auto content = project.tryResolve<platform::ContentSystem>())
        entry.levelBundleDownloader = std::make_shared<levels::ContentLevelDownload>(
            *content, project.tryResolve<ombrix::systems::bundles::LevelBundleDownloader>());
    entry.crown = project.tryResolve<ombrix::gameplay::match3::ICrown>();
    entry.signalBus = bus;
    entry.connection = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>();
    // An aliasing pointer with no owner: it points at the clock singleton but keeps no count and
    // deletes nothing.
    entry.clock = std::shared_ptr<ombrix::utilities::common::IDateTimeNowProvider>(
        std::shared_ptr<void>(), ombrix::utilities::common::NetworkTimeManager::Instance());
    entry.hardLevels = project.tryResolve<levels::IHardLevels>();
    entry.tasks = &tasks;
    services.opener = std::make_shared<Opener>(entry);
    // The map's popup stack and its level-play opener are the map scene's: its container answers
    // them, and they end with it.
    if (sceneContainer) {
        sceneContainer->bindInstance<PopupManager>(services.popups);
        sceneContainer->bindInstance<ombrix::ui::popups::PopupCatalog>(services.catalog);
        sceneContainer->bindInstance<levels::ILevelPlayOpener>(services.opener);
        sceneContainer->bindInstance<levels::LevelPlayOpener>(services.opener);
        const std::weak_ptr<ombrix::ui::popups::PopupCatalog> catalog = services.catalog;
        // Eager, because nothing here resolves MapCatalogRelease: made on demand, it would not
        // exist when the container is disposed, and its action would not run. The weak pointers
        // keep the action from prolonging the life of what it releases.
        sceneContainer->bindFactory<MapCatalogRelease>(
            [catalog, weakPopups = std::weak_ptr<PopupManager>(services.popups)](platform::DiContainer&) {
                return std::make_shared<MapCatalogRelease>([catalog, weakPopups] {
                    // The stack forgets its windows before the catalogue drops their templates;
                    // either step is skipped when its object is already gone.
                    if (const auto held = weakPopups.lock()) held->ForgetStack();
                    if (const auto held = catalog.lock()) held->Clear();
                });
            },
            platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
    }

    // A popup's button gets its services when its window opens. The handler lives in the stack's
    // own event, so it holds the stack and the opener (which holds the stack) weakly: held
    // strongly, the three would keep one another alive after the scene.
    const std::weak_ptr<PopupManager> weakPopups = services.popups;
    const std::weak_ptr<Opener> weakOpener = services.opener;
    // Captured as a pointer because capturing the reference by value would copy the runner
    // component.
    auto* runnerRef = &runner;
    // The container is captured by reference, so it must outlive this connection, which the
    // services component cuts on destruction.
    services.popupOpened = services.popups->PopupOpened.connect(
        [&project, weakPopups, weakOpener, bus, runnerRef](const PopupManager::PopupPtr& popup) {
            const auto popups = weakPopups.lock();
            const auto opener = weakOpener.lock();
            auto* window = popup ? popup->ObjectInScene.get() : nullptr;
            if (!window || !popups || !opener) return;
            for (auto* button : window->getComponentsInChildren<platform::Button>(true)) {
                auto& object = button->gameObject();
                // A button that already has a listener is left alone: a second listener on a
                // window opened again would act twice on one tap.
                if (object.name() != PopupButtonName || object.getComponent<ombrix::ui::AbstractButtonListener>())
                    continue;
                if (popup->name() == "Popup_LevelPlay") {
                    auto& play = object.addComponent<levels::LevelPlayButtonListener>();
                    // The services are looked up at opening time and may be null. The plain
                    // pointer to the loading screen outlives the temporary shared one because its
                    // game object owns the component.
                    play.Construct(project.tryResolve<ombrix::data::PlayerData>(), popups,
                                   project.tryResolve<levels::LoadingScreenController>().get(),
                                   project.tryResolve<integration::MenuPlayPowerUpsCarrier>(
                                       signals::DataCarrierIds::MenuPlayPowerUpsId),
                                   bus);
                    play.InjectSceneLoader(project.tryResolve<ombrix::systems::SceneLoader>());
                } else if (popup->name() == Opener::NoConnectionPopup) {
                    object.addComponent<levels::NoConnectionPopupButtonListener>().Construct(popups);
                } else if (popup->name() == Opener::NewLevelsPopup) {
                    object.addComponent<levels::NewLevelsReadyButton>().Construct(
                        project.tryResolve<integration::ILevelUnlockManager>(), popups, opener, runnerRef);
                }
            }
        });

    auto& playButton = scene.createGameObject(PlayButtonName, &canvas);
    AnchorScreenPart(playButton, {0.3f, 0.08f}, {0.7f, 0.2f});
    playButton.addComponent<platform::Image>().setColor(MapButtonColor);
    playButton.addComponent<platform::Button>();
    auto& arrow = scene.createGameObject("TutorialArrow", &canvas);
    AnchorScreenPart(arrow, {0.47f, 0.21f}, {0.53f, 0.27f});
    arrow.addComponent<platform::Image>().setColor(platform::Color::white());
    arrow.setActive(false);
    // Off while the listener and the label below it are put together; the arrow starts hidden too,
    // and the listener holds the reference to it.
    playButton.setActive(false);
    auto& listener = playButton.addComponent<levels::OpenLevelPlayPopupButtonListener>();
    listener.tutorialArrowObject = platform::Ref<platform::GameObject>(&arrow);
    listener.Construct(core, project.tryResolve<ombrix::systems::bundles::IConceptRooms>(), bus, services.opener);
    auto& label = scene.createGameObject(LevelLabelName, &playButton);
    AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& labelText = EntryText(label, "", 44.0f, platform::Color::white());
    auto& levelLabel = label.addComponent<levels::MapLevelButtonUI>();
    levelLabel._levelText = platform::Ref<platform::UIText>(&labelText);
    levelLabel.Construct(core);
    // Turned on after both Construct calls, so the listener and the label start with their
    // services set.
    playButton.setActive(true);
    if (sceneContainer) {
        // The meta installer's play-button row: the map's play button, the scene's own object.
        sceneContainer->bindInstance(
            std::shared_ptr<levels::OpenLevelPlayPopupButtonListener>(std::shared_ptr<void>{}, &listener));
        // The loading-to-game installer's row: its component is the level cover that the level
        // entry made once for the run on the objects that outlive the scenes; the map's container
        // answers it as the map's.
        if (const auto cover = project.tryResolve<levels::LoadingToGameManager>()) sceneContainer->bindInstance(cover);
    }
}

namespace {

// The button of an active listener of that kind, once the listener has wired its click.
template <class T>
platform::Button* WiredButtonInScene(platform::Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* found : scene.root(i).getComponentsInChildren<T>()) {
            auto* button = found->gameObject().template getComponent<platform::Button>();
            // A listener may be present before it has hooked its click. Invoking the button then
            // would do nothing, yet the caller would count it as tapped, so a button without a
            // click handler is passed over.
            if (found->gameObject().activeInHierarchy() && button && button->onClick.ListenerCount() > 0) return button;
        }
    return nullptr;
}

}  // namespace

// Each pass makes at most one tap and then steps a frame, so the popup's button is looked for no
// sooner than the frame after the map tap. A button that is not ready costs just a frame, since
// the flags are set on a real click.
bool EnterLevelFromMap(platform::SceneManager& scenes, const std::function<void()>& frame, int64_t maxFrames) {
    bool tappedMap = false;
    bool tappedPlay = false;
    // With maxFrames at 0, or the game scene already active, no frame is stepped and no button is
    // tapped.
    for (int64_t i = 0; i < maxFrames && scenes.activeSceneName() != GameRoot::GameSceneName; ++i) {
        auto* scene = scenes.activeScene();
        if (scene && scenes.activeSceneName() == GameRoot::MapSceneName && !MapLoadingScreen::IsUp(*scene)) {
            if (!tappedMap) {
                if (auto* button = WiredButtonInScene<levels::OpenLevelPlayPopupButtonListener>(*scene)) {
                    button->onClick.Invoke();
                    tappedMap = true;
                }
            } else if (!tappedPlay) {
                if (auto* button = WiredButtonInScene<levels::LevelPlayButtonListener>(*scene)) {
                    button->onClick.Invoke();
                    tappedPlay = true;
                }
            }
        }
        frame();
    }
    // Asks again after the loop, since the last permitted frame may be the one that switches: with
    // maxFrames at 1, a switch during that single frame still gives true.
    return scenes.activeSceneName() == GameRoot::GameSceneName;
}

}  // namespace velmora::app
