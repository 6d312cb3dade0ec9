#pragma once
// The falling rules of a board and the falling settings every chip reads: how fast a fall
// starts and how fast it may get, how chips bounce, and which cell a chip falls into next.
// Named in its own namespace, beside the board's view of the physics it completes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/chips/ChipPhysicsPort.h"
#include "match3/model/slots/Slot.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {
class Chip;
class Slot;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::rules {

class ChipPhysic : public match3::ChipPhysic {
public:
    // No rule reads it; the chips use it as the band within which they aim straight along an
    // axis.
    static constexpr float offsetThreshold = 0.1f;

    std::shared_ptr<const dataholders::ChipPhysicData> _chipPhysicData;
    float acceleration = 20.0f;
    float speedMax = 17.0f;
    float speedInitial = 4.0f;
    float speedInitialGen = 4.0f;
    bool bouncing = false;
    float impulsMin = 0.5f;
    float impulsMax = 6.0f;
    ExplosionParameters landBouncing;

    // The cell the chip in `slot` moves to next, or none when it stays.
    virtual std::shared_ptr<Slot> GetFallingSlot(const std::shared_ptr<Slot>& slot, match3::Chip& chip) = 0;
    // A chip this far off its cell's centre still heads for that centre and moves to no other
    // cell yet; GetFallingSlot answers the cell itself then. A falling chip asks on every
    // question of every frame, so the rules set the band once (SetCentreBand) rather than answer
    // through a virtual call.
    bool HeadsForCentre(platform::Vector2 offset) const { return offset.sqrMagnitude() > centreBandSquared_; }
    // The cells an answer read, each with the handle that tells whether it still exists. The
    // answer stands while none of them was stamped since (see Slot::changedAt); an answer that
    // read more cells than there is room for is not kept.
    struct CellReads {
        static constexpr size_t capacity = 12;
        struct Read {
            const Slot* cell = nullptr;
            std::weak_ptr<Slot> handle;
        };
        static constexpr size_t noPlace = static_cast<size_t>(-1);
        std::array<Read, capacity> reads;
        size_t count = 0;
        bool complete = true;

        // The handles past `count` stay where they are: a search most often reads the cells the
        // last one read, in the same order, and finds each handle already in place.
        void clear() {
            lastCount_ = count;
            asLast_ = true;
            count = 0;
            complete = true;
        }
        // Notes the cell once. `handle` is a weak or shared handle of `cell`; it is copied only when
        // the place holds another cell's, or one of a cell gone since (whose address may be reused).
        // The place it is noted in when this note is its first, noPlace otherwise.
        template <class Handle>
        size_t Add(const Slot* cell, const Handle& handle) {
            return AddMade(cell, [&handle]() -> const Handle& { return handle; });
        }
        size_t Add(const std::shared_ptr<Slot>& cell) { return Add(cell.get(), cell); }
        // Notes a cell whose handle is made only when it has to be copied.
        template <class MakeHandle>
        size_t AddMade(const Slot* cell, MakeHandle&& make) {
            if (cell == nullptr) return noPlace;
            // While this search has noted the last one's cells in the last one's order, the cell in
            // the next place is none of those noted before it: the last search noted each cell once.
            if (asLast_ && count < lastCount_ && reads[count].cell == cell) {
                closedAs_[count] = 0;
                Read& read = reads[count++];
                if (read.handle.expired()) read.handle = make();
                return count - 1;
            }
            for (size_t i = 0; i < count; ++i)
                if (reads[i].cell == cell) {
                    // Read a second way: the cell no longer answers for one closed way alone.
                    closedAs_[i] = 0;
                    return noPlace;
                }
            if (count == capacity) {
                complete = false;
                return noPlace;
            }
            asLast_ = false;
            closedAs_[count] = 0;
            Read& read = reads[count++];
            if (read.cell == cell && !read.handle.expired()) return count - 1;
            read.cell = cell;
            read.handle = make();
            return count - 1;
        }
        // Notes the cell a search starts from, held by the chip that asks.
        void Add(Slot& cell) {
            AddMade(&cell, [&cell] { return std::static_pointer_cast<Slot>(cell.shared_from_this()); });
        }
        // The cell noted at `place` (as Add answered) was read only for whether it keeps a chip out
        // by what it holds, and it did; `how` (not 0) is the rules' own note of the question. A
        // later note of the same cell undoes this.
        void NoteClosed(size_t place, uint8_t how) {
            if (place < count) closedAs_[place] = how;
        }
        // The note NoteClosed left for the cell at `place`, 0 for none.
        uint8_t ClosedAs(size_t place) const { return place < count ? closedAs_[place] : 0; }
        // Whether every cell read still exists and none was stamped after `since`. Asked of every
        // still chip on every frame of a fall, so it is read inline.
        bool StandSince(uint64_t since) const {
            for (size_t i = 0; i < count; ++i) {
                const Read& read = reads[i];
                if (read.handle.expired() || read.cell->changedAt() > since) return false;
            }
            return true;
        }

    private:
        // How many places the last search filled (each a cell of its own), and whether this one
        // has noted the same cells in the same places so far.
        size_t lastCount_ = 0;
        bool asLast_ = false;
        // For each place, the note of NoteClosed, 0 for none.
        std::array<uint8_t, capacity> closedAs_{};
    };

    // GetFallingSlot's answer for a chip that no longer heads for its centre, without a share of
    // it: the board holds its cells. `keepable` says whether the answer is made from what the
    // cells hold and how they are linked alone, so that a chip asking every frame may keep it
    // while the cells it read, listed in `reads`, do not change; rules that draw at random or
    // read more than the cells hold keep nothing. A kept answer's cell comes with `handle`, a
    // weak handle of it the rules hold, which the chip copies only when the cell is new to it.
    virtual Slot* GetFallingSlotFromCentre(Slot& slot, match3::Chip& chip, bool& keepable, CellReads& reads,
                                           const std::weak_ptr<Slot>*& handle) {
        keepable = false;
        handle = nullptr;
        return GetFallingSlot(std::static_pointer_cast<Slot>(slot.shared_from_this()), chip).get();
    }
    // Whether a kept answer made from `reads`, which stood at the contents count `since`, would
    // be found again by a new search: every cell stamped since is one the search read only for
    // whether it keeps a chip out by what it holds, and it still does. The search would then read
    // the same cells in the same order and find the same. Rules that keep no answer renew none.
    virtual bool Renews(const CellReads& /*reads*/, uint64_t /*since*/) { return false; }
    void SetIncomingSlotForAllSlots() override {}
    void UpdateFlows() override {}

    // A cell a chip may fall into: it exists and holds neither a chip nor a block.
    static bool IsAvailableForFalling(const Slot* slot);

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "ChipPhysic"; }

protected:
    // Chips farther than `radius` off their centre head for it first.
    void SetCentreBand(float radius) { centreBandSquared_ = radius * radius; }

private:
    // No band by default: a chip anywhere in its cell may move on.
    float centreBandSquared_ = std::numeric_limits<float>::infinity();
};

}  // namespace ombrix::gameplay::match3::rules
