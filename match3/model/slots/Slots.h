#pragma once
// The grid of one board: every cell by coordinate (in the order the cells were added), the cells
// the level script has taken off the board, the board's bounding rectangle, the slot locks and
// the slot selection. Baking wires every cell to its neighbours and computes where contents
// fall; the board bakes once its cells exist and again whenever its shape changes.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/LevelContent.h"
#include "platform/base/Event.h"
#include "platform/base/InsertionMap.h"
#include "platform/base/Rect.h"

namespace ombrix::gameplay::match3 {

class Slot;
class SlotsBody;

class Slots : public LevelContent {
public:
    using SlotMap = platform::InsertionMap<int2, std::shared_ptr<Slot>>;

    // Holds its cells locked until it is disposed (or destroyed); several locks may cover a cell.
    class SlotLock {
    public:
        SlotLock(std::weak_ptr<Slots> slots, std::vector<int2> coords);
        SlotLock(const SlotLock&) = delete;
        SlotLock& operator=(const SlotLock&) = delete;
        ~SlotLock() { Dispose(); }

        // The second disposal removes nothing and only refreshes.
        void Dispose();

        std::weak_ptr<Slots> slots;
        std::vector<int2> coords;
    };

    SlotMap all;
    SlotMap hidden;
    platform::Rect edge;
    SlotsBody* slotsBody = nullptr;
    platform::Event<> onBaked;
    // Not owned: a lock leaves the list when it is disposed.
    std::vector<SlotLock*> locks;
    int32_t currentLockCount = 0;
    std::vector<std::shared_ptr<Slot>> selection;

    std::type_index GetContentBaseType() const override { return typeid(Slots); }

    void FirstBake() { Bake(); }
    void Bake();
    void CalculateRect();
    // The least and the greatest coordinate of the board's cells; false, and both left as they
    // are, for a board without cells.
    // Inline: the ready dictionary of the rules asks it several times a frame.
    bool CellBounds(int2& min, int2& max) const {
        if (all.empty()) return false;
        min = max = all.begin()->first;
        for (const auto& [coordinate, slot] : all) {
            min = int2(std::min(min._x, coordinate._x), std::min(min._y, coordinate._y));
            max = int2(std::max(max._x, coordinate._x), std::max(max._y, coordinate._y));
        }
        return true;
    }
    std::vector<std::shared_ptr<Slot>> GetAllVisible() const;
    platform::Routine HidingAndKill() override;

    std::shared_ptr<SlotLock> Lock(const std::vector<std::shared_ptr<Slot>>& slots);
    // None for no slot.
    std::shared_ptr<SlotLock> Lock(const std::shared_ptr<Slot>& slot);

    void Select(const std::shared_ptr<Slot>& slot);
    void Unselect(const std::shared_ptr<Slot>& slot);
    void Unselect(int32_t index);
    void ClearSelection();

    std::string ClassName() const override { return "Slots"; }

private:
    std::shared_ptr<SlotLock> AddLock(std::vector<int2> coords);
    void Unlock(SlotLock& lock);
    void RefreshLock();
};

}  // namespace ombrix::gameplay::match3
