#pragma once
// Puts power-up pieces on the board outside matching: the pre-level, reward, crown and win
// power-ups, the play-on reward and the test panel's pieces. It chooses target cells among the
// plain chips (keeping off the pieces of the board's best moves when asked, and off cells
// already promised to another placement or locked), marks chosen cells until their piece lands,
// and replaces a cell's plain chip with a new piece of a named kind.
//
// Kinds are named by key. Several keys name the same piece: the first stored prototype of its
// class, in the order of the gameplay templates, or for the two rocket directions the first
// stored rocket whose blast runs along that line. The table is taken from the prototype storage on first use, as a
// service of the scene is made when it is first asked for.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ombrix::gameplay::match3 {

class Field;
class GameplayItemCreator;
class LevelContent;
class Slot;
class SlotContent;

class PowerUpSpawner {
public:
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    // The creator holds the container that holds this service: the spawner only refers to it.
    explicit PowerUpSpawner(const std::shared_ptr<GameplayItemCreator>& gameplayItemCreator);
    virtual ~PowerUpSpawner() = default;
    PowerUpSpawner(const PowerUpSpawner&) = delete;
    PowerUpSpawner& operator=(const PowerUpSpawner&) = delete;

    // The board of the game's puzzle space; none while there is none.
    static std::shared_ptr<Field> CurrentField();

    // At most count plain-chip cells drawn at random with the engine's generator; none without
    // a board. With considerPossibleMoves the chips of the board's best moves are taken only
    // when the others are too few, those of the weakest moves first.
    std::optional<SlotList> GetTargetSlotsForPowerUpSpawns(int32_t count, bool checkIfMarked,
                                                           bool considerPossibleMoves, bool checkIfLocked);
    // Promises the cells to a coming placement, so no other source takes them.
    void MarkTargetSlotsForPowerUpSpawns(const std::optional<SlotList>& slots);

    // On a cell of the spawner's choice; a play-on's reward boosters come this way.
    virtual void SpawnPowerUp(const std::string& key, bool considerPossibleMoves);
    // On the target, or on a cell of the spawner's choice when there is no target; none for an
    // unknown key or when no cell is free.
    std::shared_ptr<SlotContent> SpawnPowerUp(const std::string& key, const std::shared_ptr<Slot>& target,
                                              bool considerPossibleMoves);
    void SpawnPowerUpsFromList(const std::vector<std::string>& keys, bool considerPossibleMoves);
    // Key i on slot i; keys beyond the slots are left out.
    void SpawnPowerUpsFromList(const std::vector<std::string>& keys, const SlotList& slots, bool considerPossibleMoves);

    // The prototype a key stands for; none for a key that names no stored piece.
    std::shared_ptr<LevelContent> PrototypeOf(const std::string& key);

private:
    // The prototype of the key; none, told once for the key, when it names no stored piece.
    std::shared_ptr<LevelContent> PrototypeToPlace(const std::string& key);
    std::shared_ptr<SlotContent> AddPowerUpToSlot(const std::string& key, const std::shared_ptr<Slot>& target);
    std::shared_ptr<SlotContent> AddPowerUpToBoard(const std::string& key, bool considerPossibleMoves);
    const std::map<std::string, std::shared_ptr<LevelContent>>& Contents();

    std::weak_ptr<GameplayItemCreator> _gameplayItemCreator;
    std::map<std::string, std::shared_ptr<LevelContent>> _contents;
    bool contentsTaken_ = false;
    std::set<std::string> unplaceableKeys_;
};

}  // namespace ombrix::gameplay::match3
