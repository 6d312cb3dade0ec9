#pragma once
// The conveyor belts of the level in play, board by board. Each board's pieces bind the
// controller to that board when it is built; the board's head pieces then build their loops.
// After every move the player makes on a board, once the move has settled (a short delay, the
// swap, the blasts it set off), every loop of that board advances by one cell; moves made while
// an advance is still pending add none. When every piece of a loop is broken the loop goes.
//
// A board's loops and its move listener leave with the board: when the board is killed, and when
// the controller is cleared before a level's boards are built. The loops hold their pieces
// weakly, so a piece the board has let go of reads as gone.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "match3/model/dataholders/VariableDataRecords.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class BombReactionTracker;
class Field;
class Groupblock_Conveyor;
class LevelEvents;

// One loop, from its head, and the side of each piece in the same order.
struct ConveyorListData {
    std::vector<dataholders::ConveyorSide> ConveyorSides;
    std::list<std::weak_ptr<Groupblock_Conveyor>> ConveyorItemsLinkedList;
};

// Made shared (the advance routine finds it weakly).
class Groupblock_ConveyorController : public std::enable_shared_from_this<Groupblock_ConveyorController> {
public:
    // The swap of the move has begun by then, so the swapping flag that follows is the move's.
    static constexpr float StateChangeDelay = 0.1f;

    // What the controller keeps of one board.
    struct BoardConveyors {
        std::weak_ptr<Field> _field;
        std::weak_ptr<LevelEvents> _levelEvents;
        bool isLevelEventsSetted = false;
        // An advance of this board is pending.
        bool waitingStateChange = false;
        std::map<int32_t, ConveyorListData> groupblockConveyorDictionary;
        platform::Connection moveSuccess_;
        platform::Connection boardKilled_;
    };

    void Constructor(std::shared_ptr<BombReactionTracker> bombReactionTracker);
    const std::shared_ptr<BombReactionTracker>& bombReactionTracker() const { return _bombReactionTracker; }

    // Binds the controller to the board's move event; only a board's first call acts. Boards
    // that are gone or killed are forgotten first.
    void SetLevelEvents(const std::shared_ptr<Field>& field);
    // Builds and keeps the board's loop of that group from its head, unless the group has one.
    void CrateConveyorData(int32_t groupId, const std::shared_ptr<Groupblock_Conveyor>& head);
    // Once every piece of the piece's loop is broken, destroys them all in loop order (each was
    // counted when it broke) and forgets the loop.
    void TryDestroyConveyorGroup(const Groupblock_Conveyor& piece);
    // Starts the settled advance of the board's loops, unless one is pending.
    void WaitAndChangeState(const std::shared_ptr<Field>& field);
    // Every loop of the board moves on by one cell at once; a loop of one piece stays.
    void MoveItem(const Field& field);
    // Forgets every board: their loops and their move listeners.
    void ClearConveyors();

    // The board's loop of that group; none when it has none.
    const ConveyorListData* Loop(const Field& field, int32_t groupId) const;
    bool IsBound(const Field& field) const { return Find(field) != nullptr; }
    size_t BoardCount() const { return boards_.size(); }

private:
    static platform::Routine WaitAndChangeStateCor(std::weak_ptr<Groupblock_ConveyorController> self,
                                                   std::weak_ptr<Field> board,
                                                   std::weak_ptr<BombReactionTracker> tracker);
    BoardConveyors* Find(const Field& field);
    const BoardConveyors* Find(const Field& field) const;
    void ForgetGoneBoards();

    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
    // Boards by identity; an entry is valid only while its board lives.
    std::map<const Field*, std::unique_ptr<BoardConveyors>> boards_;
};

}  // namespace ombrix::gameplay::match3
