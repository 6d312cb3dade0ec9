/*
 * Makes a level-reach chest screen inside the popup layer and ties it to the win screen's tap. The
 * entry point first checks that the win template, the controller, the layer's scene and the tap
 * listener are there, then fetches or makes the flight assets, builds the screen and stores it in
 * the listener. The screen stays inactive after building, and showing it is left to the tap.
 */
#include "features/challenges/level_reach/LevelReachChestScreen.h"

#include "economy/flights/ChestInOutController.h"
#include "economy/flights/InOutScreenAssets.h"
#include "features/challenges/level_reach/LevelReachChestClaimController.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/integration/screens/InLevelScreens.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::challenges {

namespace {

namespace flights = economy::flights;

// The run's flight assets, made here when no map visit has made them yet.
std::pair<std::shared_ptr<flights::InOutAssets>, std::shared_ptr<flights::InOutScreenAssets>> ChestAssets(
    platform::DiContainer& project) {
    // Binding what is made here lets a later caller with the same project container resolve the
    // same assets instead of making a second set.
    auto visuals = project.tryResolve<flights::InOutAssets>();
    if (!visuals) {
        visuals = std::make_shared<flights::InOutAssets>();
        project.bindInstance(visuals);
    }
    auto screens = project.tryResolve<flights::InOutScreenAssets>();
    if (!screens) {
        // The screen assets are built from the visuals, so the visuals have to be resolved or made
        // first.
        screens = std::make_shared<flights::InOutScreenAssets>(*visuals);
        project.bindInstance(screens);
    }
    return {visuals, screens};
}

}  // namespace

platform::GameObject& MakeLevelReachChestScreen(platform::GameObject& layer, const flights::InOutAssets& visuals,
                                                const std::shared_ptr<const flights::InOutScreenAssets>& screens,
                                                std::shared_ptr<gameplay::integration::LevelReachController> levelReach,
                                                std::shared_ptr<platform::SignalBus> signalBus,
                                                std::shared_ptr<ui::popups::PopupManager> popups) {
    auto& scene = *layer.scene();
    auto& holder = scene.createGameObject(LevelReachChestScreenParts::Screen, &layer);
    // The holder goes inactive before the controller is added, because the controller starts its
    // chest sequence when enabled and would otherwise run before Construct and the fields below
    // are set.
    holder.setActive(false);
    ui::AnchorScreenPart(holder, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& screen = scene.instantiate(screens->ChestScreen(), &holder);
    auto& chest = holder.addComponent<LevelReachChestClaimController>();
    chest.Construct(std::move(levelReach), std::move(signalBus), std::move(popups));
    // This pointer aims at the chest template but shares ownership of the whole asset set, so the
    // template stays alive as long as the controller holds it.
    chest.chestObjectPrefab = std::shared_ptr<const platform::GameObject>(screens, &screens->Chest());
    chest._consumableItemUIHelper = visuals.Visuals();
    // Taken from the instance just made, not from the template, so the controller works on the
    // objects of this scene.
    chest.chestScreenReferenceHolder = screen.getComponent<flights::ChestScreenReferenceHolder>();
    return holder;
}

void AddLevelReachChestScreen(ui::popups::PopupCatalog& catalog,
                              const std::shared_ptr<ui::popups::PopupManager>& popups, platform::DiContainer& project,
                              platform::DiContainer& sceneContainer) {
    const auto win = catalog.LoadPopup(gameplay::loop::WinScreenNames::GameWin);
    const auto levelReach = sceneContainer.tryResolve<gameplay::integration::LevelReachController>();
    auto* layer = popups ? popups->PopupParent() : nullptr;
    auto* scene = layer ? layer->gameObject().scene() : nullptr;
    // Each early return comes before the assets are bound and the screen is made, so a missing
    // piece leaves no half-built screen behind.
    if (!win || !win->ContentTemplate() || !levelReach || !scene) return;
    // The cast gives write access to the catalog's own template, because the link has to be in
    // place before a window is copied from it.
    auto& content = const_cast<platform::GameObject&>(*win->ContentTemplate());
    auto* tap = content.getComponentInChildren<gameplay::integration::GameWinTapToContinueButtonListener>(true);
    if (!tap) return;

    const auto [visuals, screens] = ChestAssets(project);
    auto& holder = MakeLevelReachChestScreen(layer->gameObject(), *visuals, screens, levelReach,
                                             project.tryResolve<platform::SignalBus>(), popups);
    // The win screen's windows are copies of its template: each tap shows this one screen.
    tap->levelReachClaimContent = &holder;
}

}  // namespace ombrix::features::challenges
