/*
 * Builds the canvas that the map's other parts are added to, with the page, the play button, the
 * tutorial arrow and the level label on it. The button is wired to the level entry's opener
 * through its listener, and the listener is then bound for others to find. The core data model and
 * the signal bus must be bound in the project container, and the opener in the scene's container,
 * before Build runs.
 */
#include "map/scene/MapLevelButton.h"

#include <memory>

#include "foundation/data/CoreDataModel.h"
#include "level_entry/opener/LevelPlayOpener.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/ports/IConceptRooms.h"
#include "level_entry/screens/LevelLabels.h"
#include "map/scene/MapRows.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::map {

namespace {

namespace levels = systems::levels;
using ui::AnchorScreenPart;
using ui::ScreenLabel;

constexpr platform::Color MapPageColor{0.42f, 0.62f, 0.38f, 1.0f};
constexpr platform::Color MapButtonColor{0.95f, 0.66f, 0.18f, 1.0f};

}  // namespace

platform::GameObject& MapLevelButton::Build(platform::Scene& scene, platform::DiContainer& project,
                                            platform::DiContainer& sceneContainer) {
    const auto core = project.resolve<data::CoreDataModel>();
    auto& canvas = scene.createGameObject(MapSceneNames::MapCanvasName);
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>();
    // The map's page under its buttons; it takes the touches that no button takes.
    auto& page = scene.createGameObject(MapSceneNames::PageName, &canvas);
    AnchorScreenPart(page, {0.0f, 0.0f}, {1.0f, 1.0f});
    page.addComponent<platform::Image>().setColor(MapPageColor);

    // Made after the page, so that it lies over it on the same canvas.
    auto& playButton = scene.createGameObject(MapSceneNames::PlayButtonName, &canvas);
    AnchorScreenPart(playButton, {0.3f, 0.08f}, {0.7f, 0.2f});
    playButton.addComponent<platform::Image>().setColor(MapButtonColor);
    playButton.addComponent<platform::Button>();
    auto& arrow = scene.createGameObject("TutorialArrow", &canvas);
    // Centred on the button (0.47 to 0.53 around 0.5) and starting at 0.21, just above the
    // button's top edge at 0.2. It is the canvas's child, so hiding the button does not hide it.
    AnchorScreenPart(arrow, {0.47f, 0.21f}, {0.53f, 0.27f});
    arrow.addComponent<platform::Image>().setColor(platform::Color::white());
    arrow.setActive(false);
    // The button is inactive until its listener and label are wired, so neither becomes active
    // half set up.
    playButton.setActive(false);
    auto& listener = playButton.addComponent<levels::OpenLevelPlayPopupButtonListener>();
    listener.tutorialArrowObject = platform::Ref<platform::GameObject>(&arrow);
    // The rooms are optional and may be null; the other services are required.
    listener.Construct(core, project.tryResolve<systems::bundles::IConceptRooms>(),
                       project.resolve<platform::SignalBus>(), sceneContainer.resolve<levels::LevelPlayOpener>());
    auto& label = scene.createGameObject(LevelLabelName, &playButton);
    AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The text starts empty; the level label component gets it together with the core data model.
    auto& labelText = ScreenLabel(label, "", 44.0f, platform::Color::white());
    auto& levelLabel = label.addComponent<levels::MapLevelButtonUI>();
    levelLabel._levelText = platform::Ref<platform::UIText>(&labelText);
    levelLabel.Construct(core);
    playButton.setActive(true);
    // A pointer without ownership: the listener belongs to the button's object and the binding
    // does not keep it alive.
    sceneContainer.bindInstance(
        std::shared_ptr<levels::OpenLevelPlayPopupButtonListener>(std::shared_ptr<void>{}, &listener));
    return canvas;
}

}  // namespace ombrix::map
