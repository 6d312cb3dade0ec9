/*
 * Installs level entry for one map scene in four steps run by Install: the popup stack with its
 * screens, the level-play opener, the play button and the level cover. The steps meet in the
 * scene's container: the first binds the popup manager, and the next two resolve it from there, so
 * the order is fixed. A tap goes from the play button to the opener and on to a popup, whose
 * buttons get their listeners when its window opens. The play listener may be pointed at the light
 * game scene, depending on a setting that lists level numbers.
 */
#include "app/map/MapLevelEntry.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "economy/boosters/BoosterBar.h"
#include "features/challenges/crown/CrownScreens.h"
#include "features/challenges/hard_levels/HardLevelScreens.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/SceneNames.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/NetworkTimeManager.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "level_entry/loading/LevelLoader.h"
#include "level_entry/opener/ContentLevelDownload.h"
#include "level_entry/opener/ContentLevelUnlock.h"
#include "level_entry/opener/LevelPlayOpener.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "level_entry/popups/LevelEntryPopups.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "level_entry/ports/IConceptRooms.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/screens/LevelLabels.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "map/scene/MapLevelButton.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/base/Settings.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/UrlOpener.h"
#include "store/purchase/PurchasePopupsInstaller.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"
#include "ui/settings/SettingsButtons.h"

namespace velmora::app {

namespace levels = ombrix::systems::levels;
namespace m3 = ombrix::gameplay::match3;
namespace integration = ombrix::gameplay::integration;
namespace signals = ombrix::signals;
using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;
namespace palette = ombrix::ui::palette;

namespace {

// Each form of the level-play popup starts the level with the same button.
bool IsLevelPlayForm(const std::string& name) {
    // The installer makes its popups from this same list, so a form added there is both built and
    // wired. The name has to match exactly.
    const auto& forms = levels::LevelPlayPopupNames();
    return std::find(forms.begin(), forms.end(), name) != forms.end();
}

// The map scene's end empties its popup stack and catalogue: the popups' templates hold the stack
// their buttons act on (see `PopupManager::ForgetStack`, `PopupCatalog::Clear`).
struct MapCatalogRelease final : platform::DisposeAction {
    using DisposeAction::DisposeAction;
};

// The wiring of the level-entry popups' buttons ends with the scene's objects.
class LevelEntryPopupWiring final : public platform::Cloneable<LevelEntryPopupWiring> {
public:
    LevelEntryPopupWiring() = default;
    // A copy wires no stack of its own.
    LevelEntryPopupWiring(const LevelEntryPopupWiring& other) : platform::Cloneable<LevelEntryPopupWiring>(other) {}

    platform::Connection popupOpened;

protected:
    // After this an opening popup no longer reaches the handler, which holds the project container
    // by reference.
    void onDestroy() override { popupOpened.disconnect(); }
};

constexpr const char* PopupButtonName = levels::LevelEntryScreenParts::Button;
constexpr const char* GameLiteLevelsSetting = "levels.gameLite";
constexpr const char* UpdateCloseName = levels::LevelEntryScreenParts::UpdateClose;
// The stack's runner, a component of its canvas, as the scene's container answers it.
constexpr const char* PopupRunnerId = "MapPopupRunner";

// The levels the designers ship in the light game scene ("levels.gameLite": level numbers
// separated by commas); a word that is no level number is passed over.
bool PlayedInLightScene(int32_t level) {
    // Read anew on each call, so a changed setting counts from the next opening; a missing one
    // lists no level.
    const std::string listed = platform::Settings::getOr(GameLiteLevelsSetting, "");
    size_t from = 0;
    // Less or equal lets the loop look at the word after a trailing comma and at an empty setting
    // once; from ends at size + 1, which stops it.
    while (from <= listed.size()) {
        const size_t comma = std::min(listed.find(',', from), listed.size());
        // With the setting "3, 12", five characters long, the words are "3" and " 12", the second
        // trimmed to "12". There comma is clamped to 5, from becomes 6 and the loop ends.
        std::string_view word(listed.data() + from, comma - from);
        while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        int32_t number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be a number: "12a" stops at the letter, an empty word gives an
        // error, and so does a number too big for int32_t, so none of them matches.
        if (error == std::errc() && end == word.data() + word.size() && number == level) return true;
        from = comma + 1;
    }
    return false;
}

}  // namespace

// The catalogue is filled around the manager: the plain screens come first, and the booster, crown
// and purchase parts, which take the manager, are added once it exists. The manager shares the
// catalogue object, so late additions belong to the same stack.
void MapLevelEntry::PopupManagerInstaller(platform::Scene& scene, platform::DiContainer& project,
                                          platform::FrameTasks& tasks, platform::DiContainer& sceneContainer) {
    const auto bus = project.resolve<platform::SignalBus>();
    const auto core = project.resolve<ombrix::data::CoreDataModel>();
    const auto stack = ombrix::ui::popups::MakePopupLayer(scene, "Popups", PopupSortingOrder, palette::Dimming);
    auto catalog = std::make_shared<PopupCatalog>();
    // Makes the common screens with LevelPlayPopup among them, which is why the loop below leaves
    // that name out and adds the remaining forms.
    levels::AddLevelEntryScreens(*catalog, LevelPlayPopup, core->currentLevel());
    // The hard and crown-tutorial forms of the level-play popup, which the opener picks by the level.
    for (const auto& form : levels::LevelPlayPopupNames())
        if (form != LevelPlayPopup) levels::AddLevelPlayScreen(*catalog, form, core->currentLevel());
    auto popups = std::make_shared<PopupManager>(stack.layer, &stack.background, stack.runner, project, catalog);
    auto urlOpener = project.tryResolve<platform::UrlOpener>();
    // A URL opener bound in the project wins; this one is the fallback, so the update popup has an
    // opener in either case.
    if (!urlOpener) urlOpener = std::make_shared<platform::XdgUrlOpener>();
    catalog->Add(levels::MakeUpdatePopup(std::move(urlOpener), ombrix::config::RemoteConfigOrUnfetched(project)));
    // Runs over the full list, LevelPlayPopup included, so whichever form the opener picks has a
    // booster box.
    for (const auto& form : levels::LevelPlayPopupNames())
        ombrix::economy::boosters::AddLevelPlayBoosterBox(*catalog, popups, project, bus, tasks, sceneContainer, form);
    ombrix::features::challenges::AddCrownLevelPlayParts(*catalog, project, popups);
    ombrix::features::challenges::AddHardLevelPlayParts(*catalog, project);
    // The manager is passed by hand, since the scene container is not given its binding until the
    // next statement.
    ombrix::store::InstallPurchasePopups(sceneContainer, project, *catalog, popups, stack.runner);
    sceneContainer.bindInstance<PopupManager>(popups);
    sceneContainer.bindInstance<PopupCatalog>(catalog);
    // The pointer has no owner: the popup canvas owns the runner, and the binding serves for as
    // long as that canvas exists.
    sceneContainer.bindInstance(
        std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(std::shared_ptr<void>{}, &stack.runner),
        PopupRunnerId);
    // Nothing here asks for this type, so it is made eagerly; otherwise there would be no object
    // whose disposal empties the stack and the catalogue.
    sceneContainer.bindFactory<MapCatalogRelease>(
        [weakCatalog = std::weak_ptr<PopupCatalog>(catalog),
         weakPopups = std::weak_ptr<PopupManager>(popups)](platform::DiContainer&) {
            return std::make_shared<MapCatalogRelease>([weakCatalog, weakPopups] {
                if (const auto held = weakPopups.lock()) held->ForgetStack();
                if (const auto held = weakCatalog.lock()) held->Clear();
            });
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

// Requires that PopupManagerInstaller has run on the same container, since the manager and the
// runner are resolved from it. The opener is bound first and the popup buttons are wired after,
// through the stack's PopupOpened event.
void MapLevelEntry::LevelPlayOpenerInstaller(platform::DiContainer& project, platform::FrameTasks& tasks,
                                             platform::DiContainer& sceneContainer) {
    using Opener = levels::LevelPlayOpener;
    const auto bus = project.resolve<platform::SignalBus>();
    const auto popups = sceneContainer.resolve<PopupManager>();
    Opener::Services entry;
    entry.coreDataModel = project.resolve<ombrix::data::CoreDataModel>();
    entry.levelUnlock = project.tryResolve<integration::ILevelUnlockManager>();
    entry.popupManager = popups;
    auto carried = std::make_shared<integration::Match3LevelDataProviderMap>();
    // The opener reads only the carried level's number: no goals are made on the map.
    carried->Construct(
        project.resolve<m3::DataCarrier<m3::ScriptableLevel>>(signals::DataCarrierIds::ScriptableLevelId), nullptr,
        nullptr, nullptr);
    entry.levelDataProvider = carried;
    entry.levelLoader = project.resolve<levels::LevelLoader>();
    if (const auto content = project.tryResolve<platform::ContentSystem>())
        entry.levelBundleDownloader = std::make_shared<levels::ContentLevelDownload>(
            *content, project.tryResolve<ombrix::systems::bundles::LevelBundleDownloader>());
    entry.crown = project.tryResolve<ombrix::gameplay::match3::ICrown>();
    entry.signalBus = bus;
    entry.connection = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>();
    // The clock is a singleton that nobody here owns, so the pointer aliases an empty owner and
    // releases nothing.
    entry.clock = std::shared_ptr<ombrix::utilities::common::IDateTimeNowProvider>(
        std::shared_ptr<void>(), ombrix::utilities::common::NetworkTimeManager::Instance());
    entry.hardLevels = project.tryResolve<levels::IHardLevels>();
    entry.tasks = &tasks;
    const auto opener = std::make_shared<Opener>(entry);
    sceneContainer.bindInstance<levels::ILevelPlayOpener>(opener);
    sceneContainer.bindInstance<levels::LevelPlayOpener>(opener);

    // A popup's button gets its services when its window opens. The handler lives in the stack's
    // own event, so it holds the stack and the opener (which holds the stack) weakly: held
    // strongly, the three would keep one another alive after the scene.
    auto* popupRoot = popups->PopupParent();
    // Without a popup root there is no object to carry the wiring; the opener stays bound, and the
    // popups' buttons get no listener from here.
    if (!popupRoot) return;
    auto& wiring = popupRoot->gameObject().addComponent<LevelEntryPopupWiring>();
    const std::weak_ptr<PopupManager> weakPopups = popups;
    const std::weak_ptr<Opener> weakOpener = opener;
    // The new-levels button plays on the stack's own runner.
    const auto runner = sceneContainer.resolve<ombrix::utilities::common::CoroutineRunner>(PopupRunnerId);
    // The runner is captured as a shared pointer, yet it has no owner behind it, so it adds no
    // cycle. The project container is captured by reference and must outlive the connection.
    wiring.popupOpened = popups->PopupOpened.connect([&project, weakPopups, weakOpener, bus,
                                                      runner](const PopupManager::PopupPtr& popup) {
        const auto held = weakPopups.lock();
        const auto heldOpener = weakOpener.lock();
        auto* window = popup ? popup->ObjectInScene.get() : nullptr;
        if (!window || !held || !heldOpener) return;
        // The update popup's close button has a name of its own that the general loop does not
        // look for, so it gets its listener here.
        if (popup->name() == Opener::UpdatePopup)
            for (auto* button : window->getComponentsInChildren<platform::Button>(true))
                if (button->gameObject().name() == UpdateCloseName &&
                    !button->gameObject().getComponent<ombrix::ui::AbstractButtonListener>()) {
                    auto& closing = button->gameObject().addComponent<levels::CloseButtonListener>();
                    closing.Construct(held);
                    closing.popup = popup;
                }
        for (auto* button : window->getComponentsInChildren<platform::Button>(true)) {
            auto& object = button->gameObject();
            // The level-play popup closes back to the map, which answers again.
            if (IsLevelPlayForm(popup->name()) && object.name() == levels::LevelEntryScreenParts::Close &&
                !object.getComponent<ombrix::ui::AbstractButtonListener>()) {
                auto& closing = object.addComponent<levels::CloseButtonListener>();
                closing.Construct(held);
                closing.popup = popup;
                continue;
            }
            // A window can open more than once; a button that has its listener from before is
            // skipped, so one tap does not act twice.
            if (object.name() != PopupButtonName || object.getComponent<ombrix::ui::AbstractButtonListener>()) continue;
            if (IsLevelPlayForm(popup->name())) {
                auto& play = object.addComponent<levels::LevelPlayButtonListener>();
                // Looked up when the window opens, and null where the project has no binding. The
                // loading screen goes in as a plain pointer, so its owner has to keep it alive.
                play.Construct(project.tryResolve<ombrix::data::PlayerData>(), held,
                               project.tryResolve<levels::LoadingScreenController>().get(),
                               project.tryResolve<integration::MenuPlayPowerUpsCarrier>(
                                   signals::DataCarrierIds::MenuPlayPowerUpsId),
                               bus);
                play.InjectSceneLoader(project.tryResolve<ombrix::systems::SceneLoader>());
                // The level is read at opening time, not when the map was built. When it is not
                // listed, or there is no core data, the listener keeps the scene it has by
                // default.
                const auto core = project.tryResolve<ombrix::data::CoreDataModel>();
                if (core && PlayedInLightScene(core->currentLevel()))
                    play._gameScene = std::string("Assets/Scenes/") + ombrix::systems::SceneNames::GameLite + ".unity";
            } else if (popup->name() == Opener::NoConnectionPopup) {
                object.addComponent<levels::NoConnectionPopupButtonListener>().Construct(held);
            } else if (popup->name() == Opener::NewLevelsPopup) {
                object.addComponent<levels::NewLevelsReadyButton>().Construct(
                    project.tryResolve<integration::ILevelUnlockManager>(), held, heldOpener, runner.get());
            }
        }
    });
}

// The button is built first because the crown's map object hangs on the canvas that Build returns.
void MapLevelEntry::LevelPlayButtonInstaller(platform::Scene& scene, platform::DiContainer& project,
                                             platform::DiContainer& sceneContainer) {
    auto& canvas = ombrix::map::MapLevelButton::Build(scene, project, sceneContainer);
    ombrix::features::challenges::AddCrownMapObject(canvas, project, sceneContainer.resolve<PopupManager>());
}

// Shares the project's cover rather than making one; without it the scene container gets no such
// binding from here.
void MapLevelEntry::LoadingToGameManagerInstaller(platform::DiContainer& project,
                                                  platform::DiContainer& sceneContainer) {
    if (const auto cover = project.tryResolve<levels::LoadingToGameManager>()) sceneContainer.bindInstance(cover);
}

void MapLevelEntry::Install(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                            platform::DiContainer& sceneContainer) {
    PopupManagerInstaller(scene, project, tasks, sceneContainer);
    LevelPlayOpenerInstaller(project, tasks, sceneContainer);
    LevelPlayButtonInstaller(scene, project, sceneContainer);
    LoadingToGameManagerInstaller(project, sceneContainer);
}

}  // namespace velmora::app
