#pragma once
// The shuffle of a board, for the turn loop when no move is left and for the shuffle booster.
// It moves every shufflable chip to another cell and lets each glide into place. Without a
// power-up piece on the board it first lays a ready match: three or four chips of the most
// frequent colour and one of another colour go to the cells the match rules choose, and only
// the rest are placed at random.
//
// The laid match promises a move, but a pattern with fewer chips than cells leaves one of its
// cells to chance. So the board is asked for a move after each laying; a board without one is
// laid again, and after a few tries the chips are placed at random instead.
//
// Every refusal leaves the board as it was: all checks come before the first chip moves. The
// chips belong to their new cells as soon as the shuffle answers; only the glide and the
// completion follow, over half a second of the space's time.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/ports/IBoardShuffle.h"
#include "platform/base/InsertionMap.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class Chip;
class LevelGameplay;
class Slot;
class SlotContent;

class LevelGameplayShuffle : public IBoardShuffle {
public:
    struct ShuffleData {
        // Every shufflable chip, in slot order.
        std::vector<std::shared_ptr<Chip>> ShuffleChips;
        bool DoesPowerUpExist = false;
        // The shufflable chips of a known colour by colour, colours in order of first appearance.
        std::vector<std::pair<ItemColorInfo, std::vector<std::shared_ptr<Chip>>>> ColoredsData;
        platform::InsertionMap<int2, std::shared_ptr<Slot>> ShuffleSlots;
    };

    // A ready match laid around a random start cell: the same-colour cells and the other one.
    using Pattern = std::pair<std::vector<std::shared_ptr<Slot>>, std::shared_ptr<Slot>>;
    // Layings of the pattern, each with a fresh start cell and order of the rest, before the
    // random shuffle takes over. A laying that leaves no move is rare, so a few draws suffice,
    // and every one costs a move search of the whole board.
    static constexpr int32_t MaxPatternAttempts = 8;

    static ShuffleData GetShuffleData(const LevelGameplay& gameplay);
    static bool ShouldShuffleContent(const std::shared_ptr<Chip>& chip);
    static bool ShouldShuffleContent(const std::shared_ptr<SlotContent>& content);

    // Holds the booster flag and every cell's lock for the call and clears MatchingAllowed,
    // which stays clear until the completion sets it again. `immediate` changes nothing: every
    // shuffle glides.
    bool TryShuffle(LevelGameplay& gameplay, std::function<void()> onComplete, std::string& failReason,
                    bool immediate) override;
    bool TryShuffle(LevelGameplay& gameplay, std::function<void()> onComplete, std::string& failReason,
                    const ShuffleData* data, bool immediate);
    // Data prepared by the caller is used as given; none gathers it from the board.
    bool Shuffle(LevelGameplay& gameplay, std::function<void()> onComplete, std::string& failReason,
                 const ShuffleData* data, bool immediate);
    bool ShuffleInner(LevelGameplay& gameplay, const std::vector<std::shared_ptr<Slot>>& slotsToShuffle,
                      const std::vector<std::shared_ptr<Chip>>& chips, const std::string& tag,
                      std::function<void()> onComplete, std::string& failReason);

    // From where the chip stands to its cell's centre in 0.5 s of space time, eased in and out.
    static platform::Routine ShuffleTween(std::weak_ptr<Chip> chip);
    static platform::Routine WaitAllShuffleAnimationsFinished(std::weak_ptr<LevelGameplay> gameplay, int32_t count,
                                                              std::function<void()> action);

private:
    // The rules' pattern around a random candidate cell, each tried at most once; none fits:
    // an empty pattern.
    static Pattern FindPattern(LevelGameplay& gameplay, std::vector<std::shared_ptr<Slot>> candidates,
                               size_t sameColorCount);
    // Each chip goes to the cell of its place in the board's random order; the chips have left
    // their cells already.
    static void PlaceAtRandom(LevelGameplay& gameplay, const std::vector<std::shared_ptr<Slot>>& slots,
                              const std::vector<std::shared_ptr<Chip>>& chips);
    // The glides of the placed chips, counted for the completion.
    static void StartGlides(LevelGameplay& gameplay, const std::vector<std::shared_ptr<Chip>>& chips,
                            const std::string& tag, std::function<void()> onComplete);
    static bool Fail(std::string& failReason, std::string reason);
    static bool CountsDiffer(size_t slots, size_t chips, std::string& failReason);
    static void Detach(Chip& chip);
};

}  // namespace ombrix::gameplay::match3
