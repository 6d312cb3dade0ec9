#pragma once
// One match found on the board: the distinct pieces that take part, split into the line part and
// the 2 x 2 square part, the pattern they make, the colour, the row of the combination table the
// pattern satisfies with the power-up it creates, and the rank by which the matching prefers it
// over the matches it overlaps. The slot of the power-up is chosen when the match is executed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/rules/matching/Combination.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class BombChipBaseData;
}

class LiveContext;
class Slot;
class SlotContent;

// Bits: 1 horizontal, 2 vertical, 3 square.
enum class SolutionType : int32_t {
    Horizontal = 2,
    Vertical = 4,
    Cross = 6,
    Square = 8,
};

constexpr SolutionType operator|(SolutionType a, SolutionType b) {
    return static_cast<SolutionType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr SolutionType operator&(SolutionType a, SolutionType b) {
    return static_cast<SolutionType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr SolutionType operator~(SolutionType a) { return static_cast<SolutionType>(~static_cast<int32_t>(a)); }
// Every bit of `bits` is set.
constexpr bool HasFlag(SolutionType value, SolutionType bits) { return (value & bits) == bits; }

// The board's event hub names the solution by this namespace-level name; the rules call it
// Solution.
class MatchThreeGameplaySolution {
public:
    using ContentList = std::vector<std::shared_ptr<SlotContent>>;
    // A test a slot content must pass; none lets every content pass.
    using Condition = std::function<bool(const SlotContent&)>;

    // Keeps the distinct contents, in the order they are first met.
    MatchThreeGameplaySolution(const ContentList& contents, const std::shared_ptr<LiveContext>& context);

    int64_t ID = 0;
    int32_t potential = 0;
    ItemColorInfo colorInfo;
    ContentList contents;
    ContentList lined;
    ContentList square;
    std::shared_ptr<const dataholders::BombChipBaseData> bombData;
    std::shared_ptr<Slot> bombSlot;
    int2 center;
    SolutionType type = static_cast<SolutionType>(0);
    // The board's context; the solution outlives no board it is used on, and never keeps one.
    std::weak_ptr<LiveContext> context;
    std::optional<Combination> combo;

    int32_t count() const { return static_cast<int32_t>(contents.size()); }
    bool Has(SolutionType bits) const { return HasFlag(type, bits); }
    bool Contains(const SlotContent* content) const;

    // Contents become the distinct pieces of the line part then the square part; the potential
    // grows by their number and by three times the weight of the combination, if any.
    void Refresh();
    // Where the power-up of this match lands (Cross: the piece nearest the crossing; a line: the
    // piece touched last; a square: its analysed cell when it passes).
    std::shared_ptr<Slot> GetCenteredSlot(const Condition& condition = nullptr) const;
    // The slot of the passing content nearest to the centre by four-side distance; the first
    // one on equal distance.
    std::shared_ptr<Slot> GetCrossCenteredSlot(const Condition& condition = nullptr) const;

private:
    static bool Passes(const Condition& condition, const SlotContent* content) {
        return content != nullptr && (!condition || condition(*content));
    }
    // The slot of the passing content touched last among the list; the first on equal times.
    static std::shared_ptr<Slot> LatestInteracted(const ContentList& list, const Condition& condition);
};

using Solution = MatchThreeGameplaySolution;

}  // namespace ombrix::gameplay::match3
