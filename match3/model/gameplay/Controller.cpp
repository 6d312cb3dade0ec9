/*
 * Starts the puzzle space once the injected initializer reports ready, and takes the spaces down
 * when the scene is left. Construct has to deliver the services first, because the start-up
 * routine launched by awake polls the initializer frame by frame and cannot pass without it.
 * Leaving runs through ReturnToScene, which stops the game loop's coroutines and kills the field
 * before the spaces go and the load event is raised.
 */
#include "match3/model/gameplay/Controller.h"

#include <utility>

#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/Match3Initializer.h"
#include "match3/model/ports/GameLoopPort.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/ui/UIRefresh.h"

namespace ombrix::gameplay::match3 {

void Controller::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                           std::shared_ptr<DataCarrier<ScriptableLevel>> levelDataCarrier,
                           std::shared_ptr<match3::Match3Initializer> match3Initializer,
                           std::shared_ptr<match3::GameLooperManager> gameLooperManager) {
    _instantiator = std::move(instantiator);
    _levelDataCarrier = std::move(levelDataCarrier);
    _match3Initializer = std::move(match3Initializer);
    _gameLooperManager = std::move(gameLooperManager);
    current_ = this;
}

void Controller::awake() { GlobalCoroutine::Run(Initialization(platform::Ref<platform::Component>(this))); }

void Controller::onDestroy() {
    try {
        Space::KillAll<PuzzleSpace>();
        GlobalCoroutine::GetCore().Clear();
    } catch (...) {
        // Leaving the scene must not fail on a board that is already half gone.
    }
    // Construct lets the latest controller take over current_, so an older one destroyed
    // afterwards must leave that registration alone.
    if (current_ == this) current_ = nullptr;
    if (PuzzleSpace::_controller == this) PuzzleSpace::_controller = nullptr;
}

platform::Routine Controller::Initialization(platform::Ref<platform::Component> self) {
    for (;;) {
        // Resolved again on each pass, since the component can be destroyed while the routine is
        // suspended; a raw pointer kept across the yield would then dangle.
        auto* controller = static_cast<Controller*>(self.get());
        if (!controller) co_return;
        if (controller->_match3Initializer && controller->_match3Initializer->IsInitialized()) break;
        co_yield nullptr;
    }
    auto* controller = static_cast<Controller*>(self.get());
    if (!controller) co_return;
    if (controller->_levelDataCarrier && controller->_levelDataCarrier->HasData() && controller->_instantiator)
        PuzzleSpace::Start(*controller->_instantiator);
    // Runs even when no space was started, for instance with an empty carrier.
    UIRefresh::Invoke();
}

void Controller::ReturnToScene(const std::string& sceneName) {
    if (_gameLooperManager) _gameLooperManager->StopAllCoroutines();
    for (const auto& space : Space::all()) {
        // Just the first puzzle space has its field killed here; the other spaces are left to
        // KillAll in ReturnToMap_Inner.
        if (!std::dynamic_pointer_cast<PuzzleSpace>(space)) continue;
        if (const auto field = space->context()->Get<Field>()) field->Kill();
        break;
    }
    ReturnToMap_Inner(sceneName);
}

void Controller::ReturnToMap_Inner(const std::string& sceneName) {
    Space::KillAll<Space>();
    // Raised after the spaces are killed, so listeners start loading with the old board gone. An
    // empty name leads to "Map".
    OnLoadSceneFromGame.raise(sceneName.empty() ? std::string("Map") : sceneName);
}

}  // namespace ombrix::gameplay::match3
