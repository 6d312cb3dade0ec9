#pragma once
// What the board's win sequence and the level start's power-up spawns ask of the game scene,
// bound in the scene's container once the top bar stands:
//   - the win sequence's scene objects: the particles and coins fly in the board camera's world,
//     between two anchors that follow the moves counter and the coin counter of the top bar (the
//     bar lives in screen space); the particle is a star sprite above the board;
//   - the pre-level power-ups' provider and carriers, for the pre-level spawn step;
//   - the crown's spawn scene, over the crown the board's wiring bound (this game's crown brings
//     no gifts or animations: its step ends at once while the stage is 0).
// A binding already made (by the scene's installers) is kept.
#include <memory>

#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace ombrix::economy::topbar {
class GameTopBar;
}  // namespace ombrix::economy::topbar

namespace ombrix::economy::topbar {

// Keeps its object at the world point (depth 0 of the camera's view) under a screen-space
// element, so that a flight in the world can aim at a counter drawn by the canvas.
//
// Only the win sequence's flights read the anchors, and only once it has begun: until then the
// anchor is placed once and rests (disabled, so the scene's frame passes leave it out), and
// from the sequence's start on it follows its element every frame.
class CounterWorldAnchor final : public platform::Cloneable<CounterWorldAnchor> {
public:
    platform::Ref<platform::Transform> uiElement;
    platform::Ref<platform::Camera> camera;

    void update() override { Place(); }
    void Place();
    // Placed now and every frame after.
    void Follow();
};

class GameWinActionsWiring {
public:
    GameWinActionsWiring(platform::Scene& scene, platform::DiContainer& sceneContainer, platform::DiContainer& project,
                         const ombrix::economy::topbar::GameTopBar& topBar, platform::Camera* camera,
                         std::shared_ptr<ombrix::gameplay::integration::MPPowerUpsToSpawnProviderBase> preLevel);
    ~GameWinActionsWiring();
    GameWinActionsWiring(const GameWinActionsWiring&) = delete;
    GameWinActionsWiring& operator=(const GameWinActionsWiring&) = delete;

    platform::Transform* movesAnchor() const { return movesAnchor_.get(); }
    platform::Transform* coinAnchor() const { return coinAnchor_.get(); }

private:
    std::shared_ptr<platform::GameObject> particleTemplate_;
    platform::Ref<platform::Transform> movesAnchor_;
    platform::Ref<platform::Transform> coinAnchor_;
};

}  // namespace ombrix::economy::topbar
