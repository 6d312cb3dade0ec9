/*
 * Turns a key into a piece on the current board in two separate steps:
 * GetTargetSlotsForPowerUpSpawns picks cells, and AddPowerUpToSlot clears the plain chip of one
 * cell and puts a newly created piece there. The public spawn methods differ in who picks the cell
 * and share the second step. A caller that places later marks its chosen cells in between, which
 * hides them from searches that check marks; the placement takes the mark off again. The key table
 * and the set of reported keys last as long as the spawner.
 */
#include "match3/pieces/spawning/PowerUpSpawner.h"

#include <algorithm>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/runtime/behaviours/ExtensionsUnityEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

namespace {

// The sound object that plays where a placed piece appears.
constexpr const char* PopSoundPath = "PowerUpCreate/Pop";

template <class T>
std::shared_ptr<LevelContent> FirstStored(const std::function<bool(const T&)>& filter = nullptr) {
    return LevelContent::storage().GetItem<T>(filter);
}

// Takes a random slot out of the rank: the engine's own generator, which no board seed drives.
std::shared_ptr<Slot> DrawFrom(PowerUpSpawner::SlotList& rank) {
    // The rank must not be empty, since no index is valid then; the loops that call this check it
    // first. The upper bound has to be exclusive for the index to stay below the size.
    const auto index = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(rank.size())));
    auto drawn = rank[index];
    rank.erase(rank.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

// The contents of the board's best moves, best first; empty without the match-three mode.
std::vector<std::shared_ptr<SlotContent>> TopMatchContents(const Field& board) {
    auto* mode = dynamic_cast<MatchThreeGameplay*>(board.gameplay.get());
    return mode ? mode->GetTopMatchContents() : std::vector<std::shared_ptr<SlotContent>>{};
}

}  // namespace

PowerUpSpawner::PowerUpSpawner(const std::shared_ptr<GameplayItemCreator>& gameplayItemCreator)
    : _gameplayItemCreator(gameplayItemCreator) {}

std::shared_ptr<Field> PowerUpSpawner::CurrentField() { return PuzzleSpace::CurrentField(); }

const std::map<std::string, std::shared_ptr<LevelContent>>& PowerUpSpawner::Contents() {
    if (contentsTaken_) return _contents;
    // Set whatever the lookups find: pieces stored after the first call do not enter the table.
    contentsTaken_ = true;
    const auto bomb = FirstStored<Bomb>();
    const auto disco = FirstStored<Disco>();
    const auto rocket = FirstStored<Rocket>();
    // The direction keys name a rocket by its line, since the records spell the rockets' ids
    // otherwise than the keys do.
    const std::shared_ptr<LevelContent> horizontal = Rocket::StoredAlong(Rocket::LineOfKey("Rocket_H"));
    const std::shared_ptr<LevelContent> vertical = Rocket::StoredAlong(Rocket::LineOfKey("Rocket_V"));
    const auto propeller = FirstStored<Propeller>();
    // A kind with no stored piece keeps its key with a null value, which PrototypeOf returns just
    // as it does for an unknown key.
    _contents = {{"Bomb", bomb},
                 {"NodeBomb", disco},
                 {"Disco", disco},
                 {"LinedBomb", rocket},
                 {"Rocket", rocket},
                 {"HorizontalBomb", horizontal},
                 {"Rocket_H", horizontal},
                 {"VerticalBomb", vertical},
                 {"Rocket_V", vertical},
                 {"JumpingBomb", propeller},
                 {"JumpingColoredBomb", propeller},
                 {"Propeller", propeller}};
    return _contents;
}

std::shared_ptr<LevelContent> PowerUpSpawner::PrototypeOf(const std::string& key) {
    const auto& table = Contents();
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

std::shared_ptr<LevelContent> PowerUpSpawner::PrototypeToPlace(const std::string& key) {
    auto prototype = PrototypeOf(key);
    // A placement that makes nothing is told once a key, not once a cell.
    if (!prototype && unplaceableKeys_.insert(key).second)
        platform::Log::error("PowerUpSpawner: the key '" + key + "' names no stored piece; nothing is placed for it");
    return prototype;
}

// Sorts the usable cells into two ranks, ordinary chips first and chips of the best moves second,
// and draws from the second only once the first is empty. With count 5, three ordinary chips and
// best moves holding A, B, C, D from best to weakest, D and C fill the second rank while A and B
// are left alone. The result is the three ordinary cells in random order, then those of C and D in
// random order.
std::optional<PowerUpSpawner::SlotList> PowerUpSpawner::GetTargetSlotsForPowerUpSpawns(int32_t count,
                                                                                       bool checkIfMarked,
                                                                                       bool considerPossibleMoves,
                                                                                       bool checkIfLocked) {
    const auto board = CurrentField();
    // No board gives no value, while a board without slots or free chips gives an empty list;
    // callers have to test for both.
    if (!board) return std::nullopt;
    SlotList chosen;
    if (!board->slots) return chosen;
    const auto top = considerPossibleMoves ? TopMatchContents(*board) : std::vector<std::shared_ptr<SlotContent>>{};

    SlotList first;
    std::unordered_map<const SlotContent*, std::shared_ptr<Slot>> heldBack;
    for (const auto& [coordinate, slot] : board->slots->all) {
        if (!slot || (checkIfMarked && slot->IsMarkedForPowerUpOrItemSpawn()) || (checkIfLocked && slot->Locked))
            continue;
        const auto chip = std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent());
        if (!chip) continue;
        if (std::find(top.begin(), top.end(), chip) != top.end())
            heldBack[chip.get()] = slot;
        else
            first.push_back(slot);
    }

    SlotList second;
    // A negative count becomes 0; cast directly to size_t it would turn into a huge number and
    // take every free cell.
    const auto wanted = static_cast<size_t>(std::max(count, 0));
    for (auto weakest = top.rbegin(); weakest != top.rend() && first.size() + second.size() < wanted; ++weakest) {
        // A content of the best moves has no entry when its cell was marked, locked or held no
        // plain chip. Erasing the entry below also keeps a content listed twice from being taken
        // twice.
        const auto held = heldBack.find(weakest->get());
        if (held == heldBack.end()) continue;
        second.push_back(held->second);
        heldBack.erase(held);
    }

    while (chosen.size() < wanted && !first.empty()) chosen.push_back(DrawFrom(first));
    while (chosen.size() < wanted && !second.empty()) chosen.push_back(DrawFrom(second));
    return chosen;
}

void PowerUpSpawner::MarkTargetSlotsForPowerUpSpawns(const std::optional<SlotList>& slots) {
    if (!slots) return;
    for (const auto& slot : *slots)
        if (slot) slot->MarkForPowerUpOrItemSpawn();
}

void PowerUpSpawner::SpawnPowerUp(const std::string& key, bool considerPossibleMoves) {
    AddPowerUpToBoard(key, considerPossibleMoves);
}

std::shared_ptr<SlotContent> PowerUpSpawner::SpawnPowerUp(const std::string& key, const std::shared_ptr<Slot>& target,
                                                          bool considerPossibleMoves) {
    // The flag matters only without a target; a given target is used as it is, even when marked or
    // locked.
    return target ? AddPowerUpToSlot(key, target) : AddPowerUpToBoard(key, considerPossibleMoves);
}

void PowerUpSpawner::SpawnPowerUpsFromList(const std::vector<std::string>& keys, bool considerPossibleMoves) {
    // Each key searches the board again, so the cells are judged anew after the previous
    // placement, and a key that finds no cell does not stop the rest.
    for (const auto& key : keys) AddPowerUpToBoard(key, considerPossibleMoves);
}

void PowerUpSpawner::SpawnPowerUpsFromList(const std::vector<std::string>& keys, const SlotList& slots,
                                           bool considerPossibleMoves) {
    const size_t placed = std::min(keys.size(), slots.size());
    // A null slot in the list falls back to a cell of the spawner's choice.
    for (size_t i = 0; i < placed; ++i) SpawnPowerUp(keys[i], slots[i], considerPossibleMoves);
}

std::shared_ptr<SlotContent> PowerUpSpawner::AddPowerUpToBoard(const std::string& key, bool considerPossibleMoves) {
    const auto targets = GetTargetSlotsForPowerUpSpawns(1, true, considerPossibleMoves, true);
    if (!targets || targets->empty()) return nullptr;
    return AddPowerUpToSlot(key, targets->front());
}

std::shared_ptr<SlotContent> PowerUpSpawner::AddPowerUpToSlot(const std::string& key,
                                                              const std::shared_ptr<Slot>& target) {
    const auto prototype = PrototypeToPlace(key);
    const auto creator = _gameplayItemCreator.lock();
    // Checked before the cell is touched, so an unknown key or a creator that is gone leaves the
    // chip and the mark in place.
    if (!prototype || !target || !creator) return nullptr;
    target->RemoveMarkForPowerUpOrItemSpawn();
    const auto board = target->field.lock();
    if (board && board->gameplay) board->gameplay->HideHintAndStopCoroutine();

    if (const auto chip = std::dynamic_pointer_cast<SimpleChip>(target->GetCurrentContent())) {
        chip->HitAndScore(std::make_shared<HitContext>(target->context(), target, HitReason::Unknown));
        // The chip makes room for the piece: it finishes dying out of the cell, or goes at once
        // when the hit could not take it, rather than live on in no cell.
        if (chip->destroying())
            chip->BreakParent(false);
        else
            chip->DestroyWithoutCollect();
    }

    // On a reference to a polymorphic object typeid gives the run-time class, so the creator is
    // asked for the stored piece's own class and not for LevelContent.
    const LevelContent& kind = *prototype;
    const auto piece =
        std::dynamic_pointer_cast<SlotContent>(creator->CreateItem(std::type_index(typeid(kind)), kind.ID()));
    if (!piece) return nullptr;
    piece->emitType = SlotContent::EmitType::Script;
    if (board) board->AddContent(piece);
    target->AddContent(piece, false);
    piece->SetLocalPosition(platform::Vector2::zero());
    // The sound is optional: without the container or the pop object the piece is still placed and
    // returned.
    if (const auto* sounds = piece->SlotContentSoundContainer.get())
        if (auto* pop = ExtensionsUnityEngine::GetChildByPath(&sounds->transform(), PopSoundPath)) {
            const platform::Vector2 at = target->position();
            pop->setPosition(platform::Vector3(at.x, at.y, 0.0f));
        }
    return piece;
}

}  // namespace ombrix::gameplay::match3
