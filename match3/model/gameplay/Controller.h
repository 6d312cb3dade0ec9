#pragma once
// The one scene component of the match-3 scene: it waits for the engine's one-time set-up,
// starts the puzzle space for the level in the carrier, keeps the scene's board area, feedback
// label and page name, and leaves the level for the map or another scene.
#include <memory>
#include <string>

#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"

namespace platform {
class Camera;
class Instantiator;
}  // namespace platform

namespace ombrix::gameplay::match3 {

class GameLooperManager;
class IFieldArea;
class ITextLabel;
class Match3Initializer;

class Controller : public platform::Cloneable<Controller, BaseBehaviour> {
public:
    Controller() = default;
    // A copy takes the scene-set values; services and listeners belong to the original.
    Controller(const Controller& other)
        : platform::Cloneable<Controller, BaseBehaviour>(other),
          camera(other.camera),
          fieldRect(other.fieldRect),
          feedback(other.feedback),
          fieldAreaCalculationMultiplier(other.fieldAreaCalculationMultiplier) {}
    Controller& operator=(const Controller&) = delete;

    void Construct(std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<DataCarrier<ScriptableLevel>> levelDataCarrier,
                   std::shared_ptr<match3::Match3Initializer> match3Initializer,
                   std::shared_ptr<match3::GameLooperManager> gameLooperManager);

    // The scene's bridge calls this for the load-scene signal of the level.
    void ReturnToScene(const std::string& sceneName);
    void ReturnToMap_Inner(const std::string& sceneName);

    void ShowLauncherPage() { currentPageName = "Launcher"; }
    void ShowLoadingPage() { currentPageName = "Loading"; }
    void ShowFieldPage() { currentPageName = "Field"; }
    void ShowGoalsAreReachedPage() { currentPageName = "GoalsAreReached"; }
    void ShowGameFailedPage() { currentPageName = "GameFailed"; }
    void ShowBoostersPage() { currentPageName = "Boosters"; }
    const std::string& GetCurrentPageName() const { return currentPageName; }
    void HideAllPanels() {}
    void SetStarCount(int32_t) {}
    void StartRandomLevel() {}

    // Scene-set.
    platform::Camera* camera = nullptr;
    std::shared_ptr<IFieldArea> fieldRect;
    std::shared_ptr<ITextLabel> feedback;
    // The margin kept on each side of a fitted board, in board units (a slot is 0.7 wide).
    float fieldAreaCalculationMultiplier = 0.25f;

    std::string currentPageName;
    platform::Event<const std::string&> OnLoadSceneFromGame;

    // The one controller of the scene, once its services were injected.
    static Controller* Current() { return current_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    static platform::Routine Initialization(platform::Ref<platform::Component> self);

    std::shared_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<DataCarrier<ScriptableLevel>> _levelDataCarrier;
    std::shared_ptr<match3::Match3Initializer> _match3Initializer;
    std::shared_ptr<match3::GameLooperManager> _gameLooperManager;

    static inline Controller* current_ = nullptr;
};

}  // namespace ombrix::gameplay::match3
