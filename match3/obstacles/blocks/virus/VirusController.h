#pragma once
// The board's watch over its virus. After every successful move, once the board has settled
// (no swap, no rocket in flight, nothing moving), the virus takes over as many ordinary chips
// beside it as moves were counted since the last check: one move, one chip. A turn in which a
// hit touched a virus block grows nothing and drops the counted moves.
//
// One lives in each board's context that holds virus, made by the first virus block that enters
// play. It ends itself when the board has no virus prototype to grow from, or when a check finds
// no virus block left on the board; a later virus block makes a new one.
#include <cstdint>
#include <memory>
#include <vector>

#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class AudioController;
class Field;
class GameplayItemCreator;
class GameplayPrefabsContainer;
class HitContext;
class Infected;
class LevelEvents;
class LiveContext;
class Slot;
class SlotContent;

class VirusController : public GameEntity {
public:
    static constexpr float MoveSettleDelay = 0.1f;

    // The context's living controller, or a new one added to it and started.
    static std::shared_ptr<VirusController> CreateOrFind(const std::shared_ptr<LiveContext>& context,
                                                         const std::shared_ptr<platform::Instantiator>& instantiator);

    void Construct(std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<GameplayPrefabsContainer> gameplayPrefabsContainer,
                   std::shared_ptr<GameplayItemCreator> gameplayItemCreator,
                   std::shared_ptr<AudioController> audioController);

    // Takes the prototype and the board and starts listening; without a prototype it ends.
    void OnStart();
    void OnHit(const HitContext& hit);
    void OnStartDestroying(const SlotContent& content);
    void OnMoveSuccess();
    void OnKill() override;
    std::string ClassName() const override { return "VirusController"; }

    // The cells the virus would take now, in the order it takes them: the ordinary chips beside
    // the virus, virus block by virus block, each block's neighbours in its cell's order.
    std::vector<std::shared_ptr<Slot>> Candidates() const;

    bool hit = false;
    int32_t turns = 0;
    std::shared_ptr<LevelEvents> events;
    std::shared_ptr<Infected> original;
    std::weak_ptr<Field> field;
    CoroutineCore::RoutinePtr reaction;

private:
    static platform::Routine MoveSuccess(std::weak_ptr<VirusController> self);
    static platform::Routine React(std::weak_ptr<VirusController> self);
    std::vector<std::shared_ptr<Slot>> VirusSlots() const;
    void Grow(const std::shared_ptr<Slot>& slot);

    // Held weakly: the scene's container outlives what it builds and must not be kept by it.
    std::weak_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<GameplayPrefabsContainer> _gameplayPrefabsContainer;
    std::shared_ptr<GameplayItemCreator> _gameplayItemCreator;
    std::shared_ptr<AudioController> _audioController;
    platform::ConnectionList listening_;
};

}  // namespace ombrix::gameplay::match3
