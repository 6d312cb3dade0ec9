#pragma once
// Where a slot content stands: the cell or cells it occupies, its centre and the centre's
// position. Every slot content gets one when it joins the space: a single module for an
// ordinary content, a multiple one for a big content. A slot's temporary module stands for that
// very cell when a content is shown where it does not stand (the rules' trial swap) and when an
// effect needs a cell as its centre.
//
// Modules name their cells through weak handles: the cells belong to the board, and a module
// must not keep a board's cells alive after the board is gone.
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/slots/Slot.h"
#include "match3/runtime/context/Module.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class SingleSlotModule;
class SlotContent;

class SlotModule : public Module {
public:
    // The module as a single one, or none: the board's stillness checks read the cell of every
    // chip on every frame in which anything moved, and a single module's cell is read inline.
    const SingleSlotModule* single() const { return single_; }

    virtual int2 Center() const = 0;
    virtual platform::Vector2 Position() const = 0;
    virtual std::vector<std::shared_ptr<match3::Slot>> Slots() const = 0;
    virtual bool HasSlot() const { return !Slots().empty(); }
    // Whether any of the module's cells passes the test, the cells `Slots` lists; a single
    // module asks its one cell without making the list, for the checks polled every frame.
    virtual bool AnySlot(bool (*test)(const match3::Slot&)) const;
    virtual bool Has(const match3::Slot* slot) const;
    virtual void SetCenterSlot(const std::shared_ptr<match3::Slot>& slot) = 0;
    virtual void Remove(const match3::Slot* slot) = 0;
    virtual std::shared_ptr<match3::Slot> Slot() const;

    // The contents of type C filed in the module's cells.
    template <class C>
    std::vector<std::shared_ptr<C>> GetContent() const {
        std::vector<std::shared_ptr<C>> found;
        if (FirstContentOnly()) {
            auto slot = this->Slot();
            if (!slot) return found;
            auto content = slot->template GetContent<C>();
            if (content && Alive(std::static_pointer_cast<GameEntity>(AsContent(content))))
                found.push_back(std::move(content));
            return found;
        }
        for (const auto& slot : Slots()) {
            if (auto list = slot->template GetAllContent<C>())
                for (auto& content : *list) found.push_back(std::move(content));
        }
        return found;
    }

    void AddContent(const std::shared_ptr<SlotContent>& content) const;
    // Takes the content out of every cell the module lists.
    void RemoveContent(const std::shared_ptr<SlotContent>& content, bool fromHintCalculation) const;
    template <class C>
    bool HasBaseContent() const {
        for (const auto& slot : Slots())
            if (slot->template HasBaseContent<C>()) return true;
        return false;
    }
    template <class C>
    bool HasContent() const {
        for (const auto& slot : Slots())
            if (slot->template HasContent<C>()) return true;
        return false;
    }

protected:
    // A single module answers the first content of its one cell only, and only a live one.
    virtual bool FirstContentOnly() const { return false; }
    // The owner stands in other cells now: the board's checks must look again.
    void OwnerMoved() const;

    const SingleSlotModule* single_ = nullptr;

private:
    template <class C>
    static std::shared_ptr<SlotContent> AsContent(const std::shared_ptr<C>& content) {
        return std::dynamic_pointer_cast<SlotContent>(content);
    }
};

class SingleSlotModule final : public SlotModule {
public:
    SingleSlotModule() { single_ = this; }
    // A copy names itself as the single module, never the one it was copied from.
    SingleSlotModule(const SingleSlotModule& other) : SlotModule(other), slot(other.slot), cell(other.cell) {
        single_ = this;
    }
    SingleSlotModule& operator=(const SingleSlotModule& other) {
        SlotModule::operator=(other);
        slot = other.slot;
        cell = other.cell;
        single_ = this;
        return *this;
    }
    int2 Center() const override;
    platform::Vector2 Position() const override;
    std::vector<std::shared_ptr<match3::Slot>> Slots() const override;
    bool HasSlot() const override { return !slot.expired(); }
    bool AnySlot(bool (*test)(const match3::Slot&)) const override;
    bool Has(const match3::Slot* slot) const override;
    void SetCenterSlot(const std::shared_ptr<match3::Slot>& slot) override;
    // The same for a cell the caller holds: its handle is taken without a share of the cell.
    void SetCenterCell(match3::Slot& centre);
    // The owner leaves the cell it stands in and takes it again: both moves are counted as Remove
    // and SetCenterSlot count them, and the handle, which they would let go and take again, stays
    // as it is.
    void LeaveAndTakeAgain() {
        OwnerMoved();
        OwnerMoved();
    }
    void Remove(const match3::Slot* slot) override;
    std::shared_ptr<match3::Slot> Slot() const override { return std::static_pointer_cast<match3::Slot>(slot.lock()); }
    // The cell the handle names while it has not expired. A falling chip asks its cell's position
    // and coordinate many times a frame; reading them through the handle would lock it, and
    // lose the lock again, on every ask.
    match3::Slot* Held() const { return slot.expired() ? nullptr : cell; }

protected:
    bool FirstContentOnly() const override { return true; }

private:
    // The cell as the entity it is: a chip handed on names its new cell from the cell's own handle,
    // which is the entity's.
    std::weak_ptr<GameEntity> slot;
    match3::Slot* cell = nullptr;
};

class MultipleSlotModule final : public SlotModule {
public:
    int2 Center() const override;
    platform::Vector2 Position() const override;
    std::vector<std::shared_ptr<match3::Slot>> Slots() const override;
    void SetCenterSlot(const std::shared_ptr<match3::Slot>& slot) override;
    void Remove(const match3::Slot* slot) override;
    std::shared_ptr<match3::Slot> Slot() const override;

    // The centre first, then the other covered cells.
    std::vector<std::weak_ptr<match3::Slot>> slots;
};

class TempSlotModule final : public SlotModule {
public:
    int2 Center() const override;
    platform::Vector2 Position() const override;
    std::vector<std::shared_ptr<match3::Slot>> Slots() const override;
    // A temporary module always stands for its own cell.
    void SetCenterSlot(const std::shared_ptr<match3::Slot>& slot) override;
    void Remove(const match3::Slot* slot) override;

    std::weak_ptr<match3::Slot> slot;
};

}  // namespace ombrix::gameplay::match3
