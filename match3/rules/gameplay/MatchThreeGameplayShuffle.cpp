#include <algorithm>
#include <array>

#include "match3/model/gameplay/LevelGameplayShuffle.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/routines/Wait.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;
using SlotPtr = std::shared_ptr<Slot>;

// The walk toward each side stops here: at the second cell an L may turn off, at the fourth the
// straight line of five is complete, so a longer walk could find nothing more.
constexpr int32_t LCornerStep = 2;
constexpr int32_t StraightStep = 4;

// The sides that turn off a walk toward the given one.
std::pair<Side, Side> Perpendicular(Side side) {
    return Sides::IsHorizontal(side) ? std::pair{Side::Top, Side::Bottom} : std::pair{Side::Left, Side::Right};
}

// One row of the square cases: the two neighbours (by straight side), the diagonal between them
// and the diagonal's far sides, in the order they are tried.
struct SquareCase {
    Side first;
    Side second;
    Side diagonal;
    Side far1;
    Side far2;
};
constexpr std::array<SquareCase, 4> SquareCases{{
    {Side::Top, Side::Left, Side::TopLeft, Side::Top, Side::Left},
    {Side::Top, Side::Right, Side::TopRight, Side::Top, Side::Right},
    {Side::Bottom, Side::Left, Side::BottomLeft, Side::Bottom, Side::Left},
    {Side::Bottom, Side::Right, Side::BottomRight, Side::Bottom, Side::Right},
}};

size_t StraightIndex(Side side) {
    return static_cast<size_t>(std::find(Sides::straight.begin(), Sides::straight.end(), side) -
                               Sides::straight.begin());
}

// Whether a chip stands still; a chip without a fall of its own never moves, so it counts as
// still. Asked over a walk of the board's chips, which are nearly all of one class: the class's
// answer is kept from the chip before while both share a table, the only thing it depends on.
class StillReader {
public:
    bool operator()(const Chip& chip) {
        const void* table = cached_cast_detail::TableOf(&chip);
        if (table != table_) {
            const auto* moving = CachedCast<const IChipVelocity>(&chip);
            table_ = table;
            moves_ = moving != nullptr;
            offset_ = moves_ ? reinterpret_cast<const char*>(moving) - reinterpret_cast<const char*>(&chip) : 0;
        }
        if (!moves_) return true;
        const auto* moving = reinterpret_cast<const IChipVelocity*>(reinterpret_cast<const char*>(&chip) + offset_);
        return moving->Velocity() == 0.0f;
    }

private:
    const void* table_ = nullptr;
    std::ptrdiff_t offset_ = 0;
    bool moves_ = false;
};

// A chip a vortex glide moves: its address is good while the weak hold has not expired.
struct SwirledChip {
    std::weak_ptr<GameEntity> held;
    Chip* chip;
    Vector2 start;

    Chip* Present() const { return held.expired() ? nullptr : chip; }
};

}  // namespace

bool MatchThreeGameplay::IsSlotValidForShuffle(const SlotPtr& slot) const {
    return slot && LevelGameplayShuffle::ShouldShuffleContent(slot->GetCurrentContent());
}

bool MatchThreeGameplay::IsNearSlotValidForShuffle(const SlotPtr& slot, Side side, SlotPtr& nearSlot) const {
    nearSlot = slot ? (*slot)[side] : nullptr;
    return IsSlotValidForShuffle(nearSlot);
}

std::tuple<std::vector<SlotPtr>, SlotPtr, SlotPtr> MatchThreeGameplay::GetSquareShuffleSlots(
    const SlotPtr& slot, const SlotPtr& sideSlot1, const SlotPtr& sideSlot2, Side diagonalSide, Side additionalSide1,
    Side additionalSide2) const {
    SlotPtr diagonal;
    if (!IsNearSlotValidForShuffle(slot, diagonalSide, diagonal)) return {};
    SlotPtr extra;
    if (!IsNearSlotValidForShuffle(diagonal, additionalSide1, extra) &&
        !IsNearSlotValidForShuffle(diagonal, additionalSide2, extra))
        return {};
    return {{sideSlot1, sideSlot2, diagonal, extra}, diagonal, extra};
}

MatchThreeGameplay::ShufflePattern MatchThreeGameplay::GetSlotsForPredeterminedShuffleSolution(
    const SlotPtr& slot, int32_t /*maxSameColorCount*/) {
    ShufflePattern pattern;
    auto& [sameColor, otherColor] = pattern;
    std::array<std::vector<SlotPtr>, Sides::straight.size()> walks;
    bool found = false;
    for (size_t d = 0; d < Sides::straight.size() && !found; ++d) {
        const Side side = Sides::straight[d];
        auto& walk = walks[d];
        SlotPtr at = slot;
        for (int32_t k = 1; !found; ++k) {
            SlotPtr next;
            if (!IsNearSlotValidForShuffle(at, side, next)) break;
            walk.push_back(next);
            at = next;
            if (k == LCornerStep) {
                const auto [turn1, turn2] = Perpendicular(side);
                SlotPtr corner;
                const int variant = IsNearSlotValidForShuffle(at, turn1, corner)   ? 1
                                    : IsNearSlotValidForShuffle(at, turn2, corner) ? 2
                                                                                   : 0;
                if (variant != 0) {
                    sameColor = {walk[0], corner};
                    otherColor = walk[1];
                    platform::Log::info("Shuffle : found L Pattern (" + std::to_string(variant) + ")");
                    found = true;
                }
            } else if (k == StraightStep) {
                sameColor = {walk[0], walk[1], walk[3]};
                otherColor = walk[2];
                platform::Log::info("Shuffle : found straight Pattern (1)");
                found = true;
            }
        }
    }
    if (!found) {
        // Only the first square whose two neighbours are usable is tried.
        for (const SquareCase& square : SquareCases) {
            const auto& walk1 = walks[StraightIndex(square.first)];
            const auto& walk2 = walks[StraightIndex(square.second)];
            if (walk1.empty() || walk2.empty()) continue;
            auto [four, diagonal, extra] =
                GetSquareShuffleSlots(slot, walk1[0], walk2[0], square.diagonal, square.far1, square.far2);
            if (four.size() == 4) {
                sameColor = {walk1[0], walk2[0], extra};
                otherColor = diagonal;
                platform::Log::info("Shuffle : found square Pattern");
            }
            break;
        }
    }
    sameColor.push_back(slot);
    platform::Log::info(GetDebugStringForShufflePattern(pattern));
    return pattern;
}

std::string MatchThreeGameplay::GetDebugStringForShufflePattern(const ShufflePattern& pattern) {
    std::string text = "Shuffle Pattern:\n";
    for (const auto& slot : pattern.first) text += (slot ? slot->coordinate.ToString() : std::string()) + ", ";
    if (pattern.second) text += pattern.second->coordinate.ToString();
    return text + "\n";
}

platform::Routine MatchThreeGameplay::PlayVortexAnimation(Vector2 clickedPos) {
    // Both glides start at a touch and walk every chip of the board each frame: a chip is kept
    // weakly (the routine must not keep a removed chip) beside its address, which is read only
    // while the weak hold says the chip is there.
    std::vector<SwirledChip> chips;
    if (slots) {
        chips.reserve(slots->all.size());
        StillReader still;
        for (const auto& [coordinate, slot] : slots->all) {
            SlotContent* content = slot->CurrentContent();
            Chip* chip = content ? content->kinds().chip : nullptr;
            if (!chip || !chip->swapable || !still(*chip)) continue;
            chips.push_back({chip->weak_from_this(), chip, chip->position()});
        }
    }
    if (chips.empty()) co_return;
    float elapsed = 0.0f;
    float distance = 0.0f;
    while (distance < VortexLean) {
        co_yield nullptr;
        elapsed += EngineDeltaTime();
        const float t = platform::Mathf::Clamp01(vortexCurve.Evaluate(elapsed / VortexDuration));
        // The lean ends on the last chip still there: only its distance from home is read.
        Chip* last = nullptr;
        for (const SwirledChip& swirled : chips) {
            Chip* chip = swirled.Present();
            if (!Alive(chip)) continue;
            const Vector2 toPoint = clickedPos - chip->position();
            const Vector2 direction =
                toPoint.magnitude() <= VortexDirectionThreshold ? Vector2::zero() : toPoint.normalized();
            chip->SetPosition(swirled.start + direction * (t * VortexLean));
            last = chip;
        }
        if (last) distance = last->localPosition().magnitude();
    }
}

platform::Routine MatchThreeGameplay::ResetVortexAnimation() {
    std::vector<SwirledChip> chips;
    if (slots) {
        chips.reserve(slots->all.size());
        for (const auto& [coordinate, slot] : slots->all) {
            SlotContent* content = slot->CurrentContent();
            Chip* chip = content ? content->kinds().chip : nullptr;
            if (chip && chip->swapable) chips.push_back({chip->weak_from_this(), chip, Vector2::zero()});
        }
    }
    const auto first =
        std::find_if(chips.begin(), chips.end(), [](const SwirledChip& chip) { return Alive(chip.Present()); });
    if (first == chips.end()) co_return;
    const std::weak_ptr<GameEntity> reference = first->held;
    Chip* const referenceChip = first->chip;
    for (;;) {
        // Home within the resolution a position keeps: a board item ignores a move shorter than
        // that, so a smaller remainder could never be closed and the glide would never end.
        // The share is held over the frame it waits, as the glide has always held its reference.
        const auto watched = reference.lock();
        if (!watched || !Alive(referenceChip) || referenceChip->localPosition() == Vector2::zero()) co_return;
        co_yield nullptr;
        const float step = EngineDeltaTime() * VortexReturnSpeed;
        for (const SwirledChip& swirled : chips) {
            Chip* chip = swirled.Present();
            if (!Alive(chip)) continue;
            const Slot* slot = chip->currentCell();
            if (!slot) continue;
            chip->SetPosition(Vector2::MoveTowards(chip->position(), slot->position(), step));
        }
    }
}

bool MatchThreeGameplay::IsThereAnyPotentialTurnsAfterShuffle() {
    // The placed chips have only begun to glide into their cells, and a chip on its way is not
    // ready to match. The question is about the board once they rest, so for this one answer
    // each stands on its cell's centre, and the frame's readiness is read anew before and after.
    std::vector<std::pair<std::shared_ptr<Chip>, Vector2>> gliding;
    if (slots) {
        for (const auto& [coordinate, slot] : slots->all) {
            const auto chip = ContentAs<Chip>(slot->GetCurrentContent());
            if (!chip || !LevelGameplayShuffle::ShouldShuffleContent(chip)) continue;
            gliding.emplace_back(chip, chip->position());
            chip->SetPosition(slot->position());
        }
    }
    _frameNumberForIsReadyDict = INT32_MIN;
    const bool any = IsThereAnyPotentialTurns();
    for (const auto& [chip, position] : gliding) chip->SetPosition(position);
    _frameNumberForIsReadyDict = INT32_MIN;
    return any;
}

CoroutineCore::RoutinePtr MatchThreeGameplay::StartVortexAnimation(Vector2 point) {
    return RunRoutine(PlayVortexAnimation(point));
}

CoroutineCore::RoutinePtr MatchThreeGameplay::StartVortexReset() { return RunRoutine(ResetVortexAnimation()); }

}  // namespace ombrix::gameplay::match3
