/*
 * Moves a board's shufflable chips to new cells and animates them there. TryShuffle sets the state
 * flags and locks the cells around Shuffle, which checks the board and then either places
 * everything at random through ShuffleInner or lays a ready match and places the rest at random.
 * Chips change cells at once, and the movement runs afterwards as one routine per chip. The
 * counted glides raise shuffleAnimationPlayedCount on the board, and a waiting routine runs the
 * completion once it reaches the expected number.
 */
#include "match3/model/gameplay/LevelGameplayShuffle.h"

#include <algorithm>

#include "core/collections/ExtensionsIEnumerator.h"
#include "core/geometry/EasingFunctions.h"
#include "core/random/QRandom.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplayState;

std::string ShuffleColorText(const ItemColorInfo& info) {
    return "(" + std::to_string(static_cast<int32_t>(info.type)) + ", " + std::to_string(info.ID) + ")";
}

// Removes at most one element and keeps the order. An absent item leaves the list at full length,
// which is how Shuffle notices pattern cells from outside the shuffled ones.
template <class T>
void RemoveFirst(std::vector<T>& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

}  // namespace

// Chips and slots are added in the same step, so both collections match in size as long as
// coordinates are unique. A board without slots gives empty data, which Shuffle refuses for having
// no chips.
LevelGameplayShuffle::ShuffleData LevelGameplayShuffle::GetShuffleData(const LevelGameplay& gameplay) {
    ShuffleData data;
    if (!gameplay.slots) return data;
    for (const auto& [coordinate, slot] : gameplay.slots->all) {
        const auto chip = std::dynamic_pointer_cast<Chip>(slot->GetCurrentContent());
        if (!chip) continue;
        // Tested before the shuffle filter, so a power-up that is not itself shufflable still sets
        // the flag.
        if (dynamic_cast<const BombChipBase*>(chip.get()) != nullptr) data.DoesPowerUpExist = true;
        if (!ShouldShuffleContent(chip)) continue;
        // Colour only decides the grouping: a chip without a known colour joins no group but is
        // still shuffled.
        if (const auto* colored = dynamic_cast<const IColored*>(chip.get())) {
            const ItemColorInfo color = colored->colorInfo();
            if (color.type == ItemColor::Known) {
                auto group = std::find_if(data.ColoredsData.begin(), data.ColoredsData.end(),
                                          [&](const auto& entry) { return entry.first == color; });
                if (group == data.ColoredsData.end()) {
                    data.ColoredsData.emplace_back(color, std::vector<std::shared_ptr<Chip>>{});
                    // emplace_back may reallocate and invalidate iterators, so the new group is
                    // taken again from the end.
                    group = std::prev(data.ColoredsData.end());
                }
                group->second.push_back(chip);
            }
        }
        data.ShuffleChips.push_back(chip);
        data.ShuffleSlots.insert_or_assign(slot->coordinate, slot);
    }
    return data;
}

bool LevelGameplayShuffle::ShouldShuffleContent(const std::shared_ptr<Chip>& chip) {
    return chip && dynamic_cast<const IShuffled*>(chip.get()) != nullptr;
}

// The cast gives null for an empty cell or content that is not a chip, and the other overload
// answers false for null.
bool LevelGameplayShuffle::ShouldShuffleContent(const std::shared_ptr<SlotContent>& content) {
    return ShouldShuffleContent(std::dynamic_pointer_cast<Chip>(content));
}

bool LevelGameplayShuffle::TryShuffle(LevelGameplay& gameplay, std::function<void()> onComplete,
                                      std::string& failReason, bool immediate) {
    return TryShuffle(gameplay, std::move(onComplete), failReason, nullptr, immediate);
}

bool LevelGameplayShuffle::TryShuffle(LevelGameplay& gameplay, std::function<void()> onComplete,
                                      std::string& failReason, const ShuffleData* data, bool /*immediate*/) {
    gameplay.SetState(State::BoosterActive, true);
    gameplay.SetState(State::MatchingAllowed, false);
    // The lock and BoosterActive cover only the checks and the placing. Both are dropped on
    // refusal as well as on success, and the glides go on after that.
    std::shared_ptr<Slots::SlotLock> lock;
    if (gameplay.slots) {
        std::vector<std::shared_ptr<Slot>> all;
        for (const auto& [coordinate, slot] : gameplay.slots->all) all.push_back(slot);
        lock = gameplay.slots->Lock(all);
    }
    const bool shuffled = Shuffle(gameplay, std::move(onComplete), failReason, data, false);
    gameplay.SetState(State::BoosterActive, false);
    if (lock) lock->Dispose();
    return shuffled;
}

// Kept whole: every refusal must come before the first chip moves, and the steps after that
// share the chips moved so far.
bool LevelGameplayShuffle::Shuffle(LevelGameplay& gameplay, std::function<void()> onComplete, std::string& failReason,
                                   const ShuffleData* data, bool /*immediate*/) {
    if (!gameplay.shuffleLockers.empty()) {
        failReason = "'shuffleLockers' is not empty.";
        platform::Log::error("Shuffle failed with reason: " + failReason + " Returning...");
        return false;
    }
    // Declared outside the branch because data, and later groups, refer into it until the function
    // ends.
    ShuffleData gathered;
    if (data == nullptr) {
        gathered = GetShuffleData(gameplay);
        data = &gathered;
    }
    std::vector<std::shared_ptr<Chip>> chips = data->ShuffleChips;
    if (chips.empty()) return Fail(failReason, "'chips' is null or empty.");
    platform::Log::info("Shuffle participants count : " + std::to_string(chips.size()));
    std::vector<std::shared_ptr<Slot>> slots;
    for (const auto& [coordinate, slot] : data->ShuffleSlots) slots.push_back(slot);

    // With a power-up the colour checks below do not apply, and the result is not searched for a
    // move.
    if (data->DoesPowerUpExist) {
        return ShuffleInner(gameplay, slots, chips, "Shuffle_0 (PowerUp Exists)", std::move(onComplete), failReason);
    }

    const auto& groups = data->ColoredsData;
    const auto chosen = brintel::extensions::ExtensionsIEnumerator::GetMax(
        groups, [](const auto& group) { return group.second.size(); });
    // chosen is the largest group, so sizes 2, 2 and 1 refuse, while 2, 5 and 3 go on with the
    // group of 5.
    if (groups.empty() || chosen.second.size() < 3) {
        return Fail(failReason, "'maxSameColorCount' is less than 3 (no possible match exists).");
    }
    // The pattern needs a chip of a second colour. Past this check the search below finds one,
    // since each colour has a single group, and other can be dereferenced.
    if (groups.size() == 1) {
        failReason = "There is only one color (" + ShuffleColorText(chosen.first) + ")." + "\n Participants: ";
        for (const auto& chip : chips) {
            const auto slot = chip->currentSlot();
            failReason += (slot ? slot->coordinate.ToString() : std::string()) + ", ";
        }
        platform::Log::exception("Shuffle failed with reason: " + failReason + "Returning...");
        return false;
    }

    const auto other =
        std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return !(group.first == chosen.first); });
    const std::shared_ptr<Chip> otherColorChip = other->second.front();
    // A group of 7 gives its first 4 chips, a group of 3 gives all 3.
    const std::vector<std::shared_ptr<Chip>> sameColorChips(
        chosen.second.begin(),
        chosen.second.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(chosen.second.size(), 4)));

    for (int32_t attempt = 0; attempt < MaxPatternAttempts; ++attempt) {
        // From the second laying on the chips have moved already: a rules answer that no longer
        // fits ends in the random shuffle rather than in a refusal that leaves them moved.
        const bool boardUntouched = attempt == 0;
        Pattern pattern = FindPattern(gameplay, slots, sameColorChips.size());
        if (pattern.first.empty() || !pattern.second) {
            if (!boardUntouched) break;
            return Fail(failReason, "'sameColorSlots' is null or empty or 'otherColorSlot' is null or empty.");
        }
        std::vector<std::shared_ptr<Chip>> patternChips = sameColorChips;
        // The shorter side decides. With 4 chips and 3 cells the fourth chip joins the random
        // rest; with 3 chips and 4 cells the spare cell does.
        const size_t patternSize = std::min(patternChips.size(), pattern.first.size());
        patternChips.resize(patternSize);
        pattern.first.resize(patternSize);
        std::vector<std::shared_ptr<Chip>> restChips = chips;
        std::vector<std::shared_ptr<Slot>> restSlots = slots;
        // For example, 20 chips in 20 cells with a pattern of 4 leave 15 of each. If one pattern
        // cell is not among the slots, 16 cells face 15 chips and the check below stops the
        // laying.
        for (const auto& chip : patternChips) RemoveFirst(restChips, chip);
        RemoveFirst(restChips, otherColorChip);
        for (const auto& slot : pattern.first) RemoveFirst(restSlots, slot);
        RemoveFirst(restSlots, pattern.second);
        // Pattern cells the rules chose outside the shuffled ones (or twice) leave cells and chips
        // unequal; that must refuse before the pattern moves, not after.
        if (CountsDiffer(restSlots.size(), restChips.size(), failReason)) {
            if (!boardUntouched) break;
            return false;
        }

        // Every chip leaves its cell before any arrives, so no cell ever holds two chips.
        for (const auto& chip : chips) Detach(*chip);
        // Added only after the trimming, so the last index pairs the other-coloured chip with its
        // own cell, and the glide loop below covers it too.
        patternChips.push_back(otherColorChip);
        pattern.first.push_back(pattern.second);
        for (size_t i = 0; i < patternChips.size(); ++i) pattern.first[i]->AddContent(patternChips[i], false);
        PlaceAtRandom(gameplay, restSlots, restChips);
        // Asked once all cells are filled, because the randomly placed chips affect the answer as
        // well as the pattern.
        if (gameplay.IsThereAnyPotentialTurnsAfterShuffle()) {
            failReason.clear();
            // These glides are not counted; the completion waits for those of restChips only.
            for (const auto& chip : patternChips) gameplay.RunRoutine(ShuffleTween(chip));
            StartGlides(gameplay, restChips, "Shuffle (No powerup, normal shuffle.)", std::move(onComplete));
            return true;
        }
        platform::Log::warning("Shuffle : the laid pattern leaves no move (attempt " + std::to_string(attempt + 1) +
                               " of " + std::to_string(MaxPatternAttempts) + ")");
    }
    // Works on the full lists again: ShuffleInner takes the chips out of the last laying and
    // clears any reason it left. No move search follows, so true here means only that the chips
    // were placed.
    return ShuffleInner(gameplay, slots, chips, "Shuffle (Pattern left no move, random shuffle.)",
                        std::move(onComplete), failReason);
}

LevelGameplayShuffle::Pattern LevelGameplayShuffle::FindPattern(LevelGameplay& gameplay,
                                                                std::vector<std::shared_ptr<Slot>> candidates,
                                                                size_t sameColorCount) {
    while (!candidates.empty()) {
        // The engine's shared generator, not the board's: the pattern's place need not repeat.
        const int32_t index = brintel::utilities::QRandom::main().Range(0, static_cast<int32_t>(candidates.size()) - 1);
        auto pattern = gameplay.GetSlotsForPredeterminedShuffleSolution(candidates[static_cast<size_t>(index)],
                                                                        static_cast<int32_t>(sameColorCount));
        if (pattern.first.size() >= 3 && pattern.second) return pattern;
        // Dropping the tried cell by swap and pop shifts nothing: index 1 of a, b, c, d leaves a,
        // d, c. The list shrinks on every miss, so the loop ends.
        std::swap(candidates[static_cast<size_t>(index)], candidates.back());
        candidates.pop_back();
    }
    return {};
}

bool LevelGameplayShuffle::ShuffleInner(LevelGameplay& gameplay,
                                        const std::vector<std::shared_ptr<Slot>>& slotsToShuffle,
                                        const std::vector<std::shared_ptr<Chip>>& chips, const std::string& tag,
                                        std::function<void()> onComplete, std::string& failReason) {
    failReason.clear();
    // Must come before Detach, since a refusal after it would leave the chips without cells.
    if (CountsDiffer(slotsToShuffle.size(), chips.size(), failReason)) return false;
    for (const auto& chip : chips) Detach(*chip);
    PlaceAtRandom(gameplay, slotsToShuffle, chips);
    StartGlides(gameplay, chips, tag, std::move(onComplete));
    return true;
}

void LevelGameplayShuffle::PlaceAtRandom(LevelGameplay& gameplay, const std::vector<std::shared_ptr<Slot>>& slots,
                                         const std::vector<std::shared_ptr<Chip>>& chips) {
    // Holds chip indices: with 2, 0, 1 the first slot gets the third chip. Both lists must be
    // equally long, or the loop would read past the end of the order.
    const auto order = brintel::extensions::ExtensionsIEnumerator::ShuffleOrder(chips.size(), &gameplay.random());
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->AddContent(chips[order[i]], false);
}

void LevelGameplayShuffle::StartGlides(LevelGameplay& gameplay, const std::vector<std::shared_ptr<Chip>>& chips,
                                       const std::string& tag, std::function<void()> onComplete) {
    // Zeroed before the first glide starts, so no finish of this shuffle is lost.
    gameplay.shuffleAnimationPlayedCount = 0;
    const auto self = std::static_pointer_cast<LevelGameplay>(gameplay.shared_from_this());
    const std::weak_ptr<LevelGameplay> weak = self;
    for (const auto& chip : chips) {
        // ShuffleTween also returns normally for a chip that is no longer alive, so such a chip
        // still counts and does not hold up the completion.
        gameplay.RunRoutine(CoroutineExtensions::ContinueWith(ShuffleTween(chip), [weak] {
            if (const auto owner = weak.lock()) ++owner->shuffleAnimationPlayedCount;
        }));
    }
    gameplay.RunRoutine(WaitAllShuffleAnimationsFinished(weak, static_cast<int32_t>(chips.size()),
                                                         [onComplete = std::move(onComplete)] {
                                                             if (onComplete) onComplete();
                                                         }));
    platform::Log::info("Shuffle succeeded! Tag: " + tag);
}

// The chip must already have its new cell, because the starting offset is read once and then
// shrinks to zero. From (2, 0), an eased value of 0.5 gives (1, 0).
platform::Routine LevelGameplayShuffle::ShuffleTween(std::weak_ptr<Chip> chip) {
    // This pointer keeps the chip object in memory until the routine ends, so in the loop it is
    // IsAlive that tells when a chip is gone.
    const auto first = chip.lock();
    if (!first) co_return;
    const platform::Vector2 start = first->localPosition();
    float t = 0.0f;
    for (;;) {
        const auto current = chip.lock();
        if (!current || !current->IsAlive()) {
            if (current) current->SetLocalPosition({0.0f, 0.0f});
            co_return;
        }
        const float eased = EasingFunctions::InOutCubic(std::clamp(t, 0.0f, 1.0f));
        current->SetLocalPosition(start * (1.0f - eased));
        co_yield nullptr;
        const auto resumed = chip.lock();
        const SpaceTime* time = resumed ? resumed->time() : nullptr;
        // Twice the delta reaches 1 in half a second: steps of 0.125 s raise t by 0.25 and finish
        // after four. Without a time source t stands still and the chip waits in place.
        t += 2.0f * (time ? time->Delta : 0.0f);
        if (t >= 1.0f) {
            // The loop ends before drawing t at 1, so the exact centre is set here.
            if (resumed) resumed->SetLocalPosition({0.0f, 0.0f});
            co_return;
        }
    }
}

// Checks the counter on each resume. A count of 0 passes at the first check; if the board is gone
// at a check, the action never runs.
platform::Routine LevelGameplayShuffle::WaitAllShuffleAnimationsFinished(std::weak_ptr<LevelGameplay> gameplay,
                                                                         int32_t count, std::function<void()> action) {
    for (;;) {
        const auto owner = gameplay.lock();
        if (!owner) co_return;
        if (owner->shuffleAnimationPlayedCount >= count) break;
        co_yield nullptr;
    }
    if (action) action();
}

bool LevelGameplayShuffle::Fail(std::string& failReason, std::string reason) {
    failReason = std::move(reason);
    platform::Log::exception("Shuffle failed with reason: " + failReason + " Returning...");
    return false;
}

// True means refusal here, the opposite of Fail. Equal counts leave failReason untouched.
bool LevelGameplayShuffle::CountsDiffer(size_t slots, size_t chips, std::string& failReason) {
    if (slots == chips) return false;
    failReason = "'slotsToShuffle' count(" + std::to_string(slots) + ") is not equal to 'chips' count(" +
                 std::to_string(chips) + ")!";
    platform::Log::exception("Shuffle Exception!!! " + failReason + " Returning...");
    return true;
}

// FixTime is called while the chip still has its cell; a chip without IChipMotion is only taken
// out.
void LevelGameplayShuffle::Detach(Chip& chip) {
    if (auto* motion = dynamic_cast<IChipMotion*>(&chip)) motion->FixTime(true);
    chip.BreakParent(false);
}

}  // namespace ombrix::gameplay::match3
