/*
 * Gives the win sequence points in the board's world that match counters drawn in screen space.
 * The wiring's constructor reads the bar's transforms, so the top bar has to be built first; it
 * makes and places two anchors, then binds them in the scene's container together with the
 * particle template. When the sequence calls followCounters, the anchors start tracking their
 * counters frame by frame. All bindings here go in only if absent, so whichever code binds a type
 * first decides the instance in use.
 */
#include "economy/topbar/GameWinActionsWiring.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/topbar/GameTopBar.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/loop/ticks/GameWinActions.h"
#include "gameplay/loop/ticks/PowerUpSpawnTicks.h"
#include "match3/pieces/ports/CameraConversionPort.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace ombrix::economy::topbar {

namespace {

namespace gl = ombrix::gameplay::loop;
namespace m3 = ombrix::gameplay::match3;
namespace integration = ombrix::gameplay::integration;

constexpr const char* WinParticleSprite = "FlightStar";

// The win's flights stay in the board camera's world: nothing to convert.
class SameWorldPositions final : public m3::UIAndWorldCameraPosExchanger {
public:
    // Only z changes: {3, 2, 5} becomes {3, 2, 0}, the same plane the anchors are put on.
    platform::Vector3 ConvertWorldToUIWorldCameraPos(platform::Vector3 worldPos) const override {
        return {worldPos.x, worldPos.y, 0.0f};
    }
};

platform::Ref<platform::Transform> MakeAnchor(platform::Scene& scene, const char* name, platform::Transform* ui,
                                              platform::Camera* camera) {
    auto& object = scene.createGameObject(name);
    auto& anchor = object.addComponent<CounterWorldAnchor>();
    anchor.uiElement = platform::Ref<platform::Transform>(ui);
    anchor.camera = platform::Ref<platform::Camera>(camera);
    // Called directly rather than left to update(), so the anchor has a usable position even while
    // its component is disabled.
    anchor.Place();
    anchor.setEnabled(false);
    return platform::Ref<platform::Transform>(&object.transform());
}

}  // namespace

void CounterWorldAnchor::Place() {
    auto* ui = uiElement.get();
    auto* eye = camera.get();
    // With the element or the camera gone, the anchor stays where it was last put.
    if (!ui || !eye) return;
    // Must run before the position is read below, or the anchor could be computed from an outdated
    // canvas placement.
    platform::CanvasSystem::RefreshPlacement(ui->gameObject());
    // A canvas element's world position is its screen point; the board lies at the depth of
    // the world's origin.
    const platform::Vector3 screen = ui->position();
    // Projecting the origin gives the depth that ScreenToWorldPoint needs, so the value stays
    // right if the camera is moved.
    const float depth = eye->WorldToScreenPoint(platform::Vector3::zero()).z;
    const platform::Vector3 world = eye->ScreenToWorldPoint({screen.x, screen.y, depth});
    transform().setPosition({world.x, world.y, 0.0f});
}

void CounterWorldAnchor::Follow() {
    // Placing at once lets a flight that starts in this same frame read the current position
    // instead of waiting for the next update().
    Place();
    setEnabled(true);
}

GameWinActionsWiring::GameWinActionsWiring(
    platform::Scene& scene, platform::DiContainer& sceneContainer, platform::DiContainer& project,
    const ombrix::economy::topbar::GameTopBar& topBar, platform::Camera* camera,
    std::shared_ptr<ombrix::gameplay::integration::MPPowerUpsToSpawnProviderBase> preLevel) {
    movesAnchor_ = MakeAnchor(scene, "WinMovesCounterAnchor", topBar.moveTextTransform(), camera);
    coinAnchor_ = MakeAnchor(scene, "WinCoinCounterAnchor", topBar.coinTransform(), camera);

    // The template is detached from the scene and inactive, so it does not show up on the board
    // itself.
    std::shared_ptr<platform::GameObject> particle = platform::GameObject::createDetached("MovesParticle");
    auto& star = particle->addComponent<platform::SpriteRenderer>();
    star.sprite = platform::Sprite{WinParticleSprite};
    star.sortingLayerID = ombrix::economy::topbar::GameTopBar::flightSortingLayer;
    particle->transform().setLocalScale({0.6f, 0.6f, 1.0f});
    particle->setActive(false);
    particleTemplate_ = particle;

    const auto positions = std::make_shared<SameWorldPositions>();
    auto objects = std::make_shared<gl::GameWinActionsSceneObjects>();
    objects->movesLeftText = movesAnchor_;
    objects->targetCoinTransform = coinAnchor_;
    objects->flyParticlePrefab = particleTemplate_;
    objects->mainCamera = platform::Ref<platform::Camera>(camera);
    objects->uiAndWorldCameraPosExchanger = positions;
    // The anchors are destroyed with the wiring; the sequence may outlive neither.
    const platform::Ref<platform::Transform> moves = movesAnchor_;
    const platform::Ref<platform::Transform> coins = coinAnchor_;
    // The refs are copied in and this is not captured, because the bound objects can live longer
    // than the wiring. Each ref is checked when the call comes, so a call after the anchors are
    // gone does nothing.
    objects->followCounters = [moves, coins] {
        for (const auto& anchor : {moves, coins})
            if (auto* placed = anchor.get())
                if (auto* follower = placed->gameObject().getComponent<CounterWorldAnchor>()) follower->Follow();
    };
    sceneContainer.bindInstanceIfAbsent<gl::GameWinActionsSceneObjects>(objects);
    sceneContainer.bindInstanceIfAbsent<m3::UIAndWorldCameraPosExchanger>(positions);

    // The level start's spawns.
    sceneContainer.bindInstanceIfAbsent<integration::MPPowerUpsToSpawnProviderBase>(std::move(preLevel));
    // The project container holds the carriers under ids; here they are bound without one, so
    // scene code can ask for them by type alone.
    sceneContainer.bindInstanceIfAbsent<integration::MenuPlayPowerUpsCarrier>(
        project.tryResolve<integration::MenuPlayPowerUpsCarrier>(ombrix::signals::DataCarrierIds::MenuPlayPowerUpsId));
    sceneContainer.bindInstanceIfAbsent<integration::IsMPPowerUpsSpawnedCarrier>(
        project.tryResolve<integration::IsMPPowerUpsSpawnedCarrier>(
            ombrix::signals::DataCarrierIds::IsMPPowerUpsSpawnedId));
    // The board's wiring binds the scene's crown; a scene built without a board gets the one that
    // brings no gifts.
    sceneContainer.bindInstanceIfAbsent<m3::ICrown>(std::make_shared<m3::NoCrown>());
    auto crown = std::make_shared<gl::CrownSpawnScene>();
    // Only the scene's address is handed over, not ownership: the scene has to outlive any use of
    // this object.
    crown->scene = &scene;
    sceneContainer.bindInstanceIfAbsent<gl::CrownSpawnScene>(crown);
}

// The scene may already have destroyed the anchors, hence the check on each one.
GameWinActionsWiring::~GameWinActionsWiring() {
    for (auto* anchor : {movesAnchor_.get(), coinAnchor_.get()})
        if (anchor) anchor->gameObject().destroy();
}

}  // namespace ombrix::economy::topbar
