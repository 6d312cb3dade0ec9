/*
 * Helpers that the map's rows share: finding the map's canvas, getting the run's flight assets and
 * making a provider of floating texts.
 */
#include "map/scene/MapRowInstaller.h"

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutScreenAssets.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::map {

platform::GameObject* MapCanvas(MapRows& rows) { return rows.scene.find(MapSceneNames::MapCanvasName); }

std::shared_ptr<economy::flights::InOutAssets> MapFlightAssets(platform::DiContainer& project) {
    namespace flights = economy::flights;
    auto assets = project.tryResolve<flights::InOutAssets>();
    if (!assets) {
        // Binding the new asset in the project container lets later calls, from any row, get the
        // same one.
        assets = std::make_shared<flights::InOutAssets>();
        project.bindInstance(assets);
    }
    // Checked apart from the assets above, which may have been bound earlier without the screen
    // styles.
    if (!project.hasBinding<flights::InOutScreenAssets>())
        project.bindInstance(std::make_shared<flights::InOutScreenAssets>(*assets));
    return assets;
}

std::shared_ptr<ui::texts::FloatingTextProvider> MapFlyTexts(ui::popups::PopupManager& popups,
                                                             platform::DiContainer& project, const std::string& name) {
    auto* layer = popups.PopupParent();
    // The provider needs a layer to work on, so callers must handle null.
    if (!layer) return nullptr;
    auto settings = std::make_shared<ui::texts::FloatingTextSettings>();
    // The label is a pattern outside any scene; the settings share its ownership and so keep it
    // alive.
    std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached(name);
    ui::PlaceScreenPart(*label, {0.0f, -40.0f}, {420.0f, 60.0f});
    ui::ScreenLabel(*label, "", 24.0f, ui::palette::TitleInk);
    label->addComponent<ui::texts::FloatingTextUI>();
    settings->text = label;
    settings->moveDistance = 60.0f;
    return std::make_shared<ui::texts::FloatingTextProvider>(settings, *layer, project);
}

}  // namespace ombrix::map
