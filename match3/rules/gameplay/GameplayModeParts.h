#pragma once
// The parts of a player's turn that every mode of the board plays the same way, whatever the
// gesture that asked for it: whether the player may act on some slots now, which mix recipe two
// pieces form, the push a touch or a match gives the pieces around it, the combination made of
// two pieces, and a power-up left in a cell by a match. The swap, the tap and the chain each
// build their turn on these.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/CombinationData.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "platform/base/Vector.h"
#include "platform/content/AnimationCurve.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class BombChipBaseData;
}

class Chip;
class ChipMix;
class IChipColorStrategy;
class Field;
class GameplayPrefabsContainer;
class LevelEvents;
class LevelGameplay;
class Slot;
class SlotContent;

// The chip in the slot, none when its current content is no chip.
std::shared_ptr<Chip> ChipIn(const Slot& slot);
// The colour a piece matches with (a known or a universal one); none for a piece without one.
std::optional<ItemColorInfo> MatchableColour(const SlotContent* content);

// The colour choice of the chips a board is built with, so that no ready line stands on it.
std::shared_ptr<IChipColorStrategy> MakeBuildColorStrategy(const LevelGameplay& mode);

// True when the player may not act on these slots now: the board waits for no turn, its goals
// are met, the move limit is spent, a turn locker holds it, a slot is missing, not interactable
// or holds a piece whose destruction has begun. Chips may always be acted on; of two slots, a
// chip may also move into a place that holds neither a chip nor a block.
bool PlayerTurnBlocked(LevelGameplay& mode, const std::vector<std::shared_ptr<Slot>>& slots);

// The first row of the table that mixes the two chips, in either order; none unless both are
// there and a row names them.
const dataholders::ChipMixRecipeData* FindMix(const std::vector<dataholders::ChipMixRecipeData>& mixes,
                                              const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB);

// Pushes the pieces around the point (board units) with the wave's radius and force.
void Bounce(Field& board, platform::Vector2 at, const dataholders::ExplosionParametersData& wave);

// The combination of two pieces made from the recipe's mix id, standing where the target is and
// holding both (the target first), with a generator drawn from `random`; none, with an error naming `where`, when the
// id has no record. The caller sets its jelly and adds it to the board.
std::shared_ptr<ChipMix> MakeChipMix(Field& board, GameplayPrefabsContainer* prefabs, const std::string& mixId,
                                     const std::shared_ptr<Chip>& target, const std::shared_ptr<Chip>& moved,
                                     brintel::utilities::QRandom& random, std::string_view where);

// The piece in `from` travels onto the piece in `onto` over the duration (engine time, along
// the curve), then the two become the recipe's combination in `onto`. The board counts as busy
// under `source` until the combination stands on it.
platform::Routine ApproachAndMix(std::shared_ptr<LevelGameplay> mode, std::shared_ptr<GameplayPrefabsContainer> prefabs,
                                 std::shared_ptr<Slot> onto, std::shared_ptr<Slot> from, std::string mixId,
                                 float duration, platform::AnimationCurve curve, std::string source);

// Puts a new power-up of the record into the cell, in the colour (when one is given and the piece
// takes one), as made by the match `solutionID`, and announces it on the hub. None, reported
// under `where`, when the record's class makes no chip.
std::shared_ptr<SlotContent> PlacePowerUp(Field& board, Slot& cell, const dataholders::BombChipBaseData& record,
                                          std::optional<ItemColorInfo> colour, int64_t solutionID, LevelEvents* events,
                                          std::string_view where);

}  // namespace ombrix::gameplay::match3
