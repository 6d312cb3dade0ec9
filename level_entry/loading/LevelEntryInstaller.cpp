/*
 * Builds the transition and cover objects in the persistent scene and binds them, together with
 * fallbacks for services that no feature has supplied. The signal bus, the core data model and the
 * scene loader must be bound before it runs, as they are resolved at once. The level loader is
 * bound as a factory instead, so its own dependencies are looked up only when it is first needed.
 */
#include "level_entry/loading/LevelEntryInstaller.h"

#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/loading/LevelLoader.h"
#include "level_entry/loading/MoveModifierData.h"
#include "level_entry/opener/ContentLevelUnlock.h"
#include "level_entry/ports/IConceptRooms.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/screens/LevelLabels.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/anim/AnimationClip.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::systems::levels {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;

namespace m3 = ombrix::gameplay::match3;
namespace integration = ombrix::gameplay::integration;
namespace signals = ombrix::signals;

namespace {

constexpr int CoverSortingOrder = 2000;
constexpr platform::Color CoverLevelColor{0.1f, 0.22f, 0.3f, 1.0f};

// A cover screen: a full-screen picture under a canvas group, with its name written on it and,
// above it, the motto of a room the player has reached, fading in.
std::shared_ptr<platform::GameObject> CoverScreen(
    const std::string& name, platform::Color color, const std::string& caption,
    const std::shared_ptr<const ombrix::systems::bundles::IConceptRooms>& rooms) {
    // Created outside any scene and handed back as a shared pointer, which the cover manager then
    // stores.
    std::shared_ptr<platform::GameObject> cover = platform::GameObject::createDetached(name);
    AnchorScreenPart(*cover, {0.0f, 0.0f}, {1.0f, 1.0f});
    cover->addComponent<platform::Image>().setColor(color);
    cover->addComponent<levels::CoverCanvasGroup>();
    platform::GameObject& text = cover->createChild("Caption");
    // The caption takes the band from 0.45 to 0.55 of the height and the motto the one from 0.6 to
    // 0.7, so the two texts do not overlap.
    AnchorScreenPart(text, {0.1f, 0.45f}, {0.9f, 0.55f});
    ScreenLabel(text, caption, 40.0f, platform::Color::white());
    platform::GameObject& motto = cover->createChild("Title");
    AnchorScreenPart(motto, {0.08f, 0.6f}, {0.92f, 0.7f});
    auto& title = motto.addComponent<levels::LoadingScreenTitle>();
    // The label starts out empty and is linked to the title component before Construct, so the
    // component has its text target by the time it receives the rooms.
    title.titleUI = platform::Ref<platform::UIText>(&ScreenLabel(motto, "", 30.0f, platform::Color::white()));
    title.Construct(rooms);
    return cover;
}

}  // namespace

void LevelEntryInstaller::InstallBindings(platform::DiContainer& container) {
    const auto bus = container.resolve<platform::SignalBus>();
    const auto core = container.resolve<ombrix::data::CoreDataModel>();
    const auto sceneLoader = container.resolve<ombrix::systems::SceneLoader>();

    auto& transitionObject = persistent_.createGameObject("LoadingScreen");
    auto& transition = transitionObject.addComponent<levels::LoadingScreenController>();
    // Both clips are assigned before Construct and get the same length of 0.3 seconds.
    transition.closeAnimationClip = std::make_shared<platform::AnimationClip>("Close", TransitionClipSeconds);
    transition.openAnimationClip = std::make_shared<platform::AnimationClip>("Open", TransitionClipSeconds);
    transition.Construct(sceneLoader, tasks_);
    // The component belongs to its game object, so the shared pointer gets a deleter that does
    // nothing; otherwise the container would destroy it a second time. The binding is therefore
    // valid only as long as the persistent scene keeps the object.
    container.bindInstance<levels::LoadingScreenController>(
        std::shared_ptr<levels::LoadingScreenController>(&transition, [](levels::LoadingScreenController*) {}));

    auto& coverObject = persistent_.createGameObject("LoadingToGame");
    // The cover stays inactive while its canvas, pictures and dependencies are put in place, and
    // is switched on only after Construct, so it is never active half built.
    coverObject.setActive(false);
    AnchorScreenPart(coverObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    coverObject.addComponent<platform::UICanvas>().sortingOrder = CoverSortingOrder;
    auto& cover = coverObject.addComponent<levels::LoadingToGameManager>();
    // Rooms are optional here: without that binding the cover screens are still built and their
    // titles receive an empty pointer.
    const auto rooms = container.tryResolve<ombrix::systems::bundles::IConceptRooms>();
    cover._houseLoading = CoverScreen("LoadingHouse", HouseCoverColor, "Velmora", rooms);
    // Both ends are included, and each picture is stored under its level number. Level 3, if
    // within the range, would get the name "LoadingLevel3" and the caption "Level 3".
    for (int level = levels::LoadingToGameManager::FirstPictureLevel;
         level <= levels::LoadingToGameManager::LastPictureLevel; ++level) {
        const std::string name = "LoadingLevel" + std::to_string(level);
        cover.loadingData.loadingData[level] = {
            name, CoverScreen(name, CoverLevelColor, "Level " + std::to_string(level), rooms)};
    }
    cover.Construct(core, bus);
    coverObject.setActive(true);
    container.bindInstance<levels::LoadingToGameManager>(
        std::shared_ptr<levels::LoadingToGameManager>(&cover, [](levels::LoadingToGameManager*) {}));

    // The fallback gate needs the content system to ask about levels; without one, no gate is
    // bound here. A gate that is already bound stays in place.
    if (const auto content = container.tryResolve<platform::ContentSystem>())
        container.bindInstanceIfAbsent<integration::ILevelUnlockManager>(
            std::make_shared<levels::ContentLevelUnlock>(*content));
    // The level progression binds the player's difficulty first; a container without it plays
    // every record as stored.
    container.bindInstanceIfAbsent<integration::ILevelDifficultyStrategy<m3::ScriptableLevel>>(
        std::make_shared<integration::UnchangedLevelDifficulty>());
    // The crown and the hard levels of a container whose features bound none.
    container.bindInstanceIfAbsent<ombrix::gameplay::match3::ICrown>(
        std::make_shared<ombrix::gameplay::match3::NoCrown>());
    // As with the other fallbacks, a binding made earlier wins, so features have to bind their own
    // version before this installer runs.
    container.bindInstanceIfAbsent<levels::IHardLevels>(std::make_shared<levels::NoHardLevels>());
    // Bound under an id, which has to be named again when the carrier is resolved. The level
    // loader's own carrier is likewise looked up by id, but it is not bound here and must be
    // present before the loader is first made.
    container.bindInstance(std::make_shared<m3::DataCarrier<levels::MoveModifierData>>(),
                           signals::DataCarrierIds::MoveModifierData);
    // Made on first use: the level records are bound by the game once its templates are loaded.
    container.bindFactory<levels::LevelLoader>([](platform::DiContainer& owner) {
        // The two tryResolve calls may give null, and the loader copes with both: without the
        // downloader collection it treats content as not started and refuses to load, and without
        // a record source each read answers with an error.
        return std::make_shared<levels::LevelLoader>(
            owner.resolve<m3::DataCarrier<m3::ScriptableLevel>>(signals::DataCarrierIds::ScriptableLevelId),
            owner.resolve<ombrix::data::CoreDataModel>(), owner.resolve<platform::SignalBus>(),
            owner.tryResolve<ombrix::systems::bundles::BundleDownloaderCollection>(),
            owner.resolve<integration::ILevelDifficultyStrategy<m3::ScriptableLevel>>(),
            owner.tryResolve<levels::ILevelRecordSource>());
    });
}

}  // namespace ombrix::systems::levels
