#pragma once
// The world of a match-3 level: the scheduler, context and scene root in which the level's
// boards are built. Launched, it puts the scene services and the one process locker of the
// level into its context, makes the touch input and the level-wide extensions (move limit,
// goals and the like) of the level record.
#include <memory>

#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"

namespace ombrix::gameplay::match3 {

class Controller;
class Field;
class GameplayItemCreator;
class GameplayPrefabsContainer;
class ISpaceArguments;
class LevelContentObjectPoolContainers;

class PuzzleSpace : public SpaceOf<PuzzleSpace> {
public:
    static constexpr const char* TypeName = "PuzzleSpace";

    PuzzleSpace() = default;
    explicit PuzzleSpace(std::shared_ptr<LiveContext> context) : SpaceOf<PuzzleSpace>(std::move(context)) {}

    // Destroys every puzzle space there is, then shows a new one: at most one exists.
    static void Start(platform::Instantiator& instantiator);
    // Makes the class known to the container, with its constructors.
    static void Register(platform::Instantiator& instantiator);
    // The puzzle space there is, if any.
    static std::shared_ptr<PuzzleSpace> Current();
    // The board of the puzzle space: the one registered in its context, else the board shown
    // last (the game shows its boards without registering them there). None without a space.
    static std::shared_ptr<Field> CurrentField();

    void Construct(std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<DataCarrier<ScriptableLevel>> levelDataCarrier,
                   std::shared_ptr<match3::GameplayPrefabsContainer> gameplayPrefabsContainer,
                   std::shared_ptr<match3::GameplayItemCreator> gameplayItemCreator);

    // A body from the pool of its body name for an item that has one ("NULL" has none).
    void OnAddItemToSpace(GameEntity& entity) override;

    // The container the space was made by: the game scene's services.
    const std::shared_ptr<platform::Instantiator>& instantiator() const { return _instantiator; }

    std::shared_ptr<ScriptableLevel> nextScript;
    std::shared_ptr<TouchControl> controls;
    static Controller* _controller;

protected:
    platform::Routine Complete() override;

private:
    static platform::Routine Launch(std::weak_ptr<PuzzleSpace> self);
    void OnLaunch(const ScriptableLevel& level);

    std::shared_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<match3::GameplayPrefabsContainer> _gameplayPrefabsContainer;
    std::shared_ptr<match3::GameplayItemCreator> _gameplayItemCreator;
    std::shared_ptr<LevelContentObjectPoolContainers> _levelContentObjectPoolContainers;
    // None in a scene that adds nothing of its own.
    std::shared_ptr<ISpaceArguments> _spaceArguments;
};

}  // namespace ombrix::gameplay::match3
