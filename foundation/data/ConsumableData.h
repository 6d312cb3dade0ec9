#pragma once
// An ordered list of named consumables: the player's inventory, and every change set of the
// game (a reward, a price, a package) that a transaction adds to or removes from it. Items are
// matched by exact name, the first match only. Add, Remove and Set apply another list item by
// item and then raise OnChanged once; a change made by an OnChanged handler to the same list
// is applied but announces nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/ConsumableItem.h"
#include "foundation/data/IConsumableData.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {

class ConsumableData final : public IConsumableData<ConsumableData> {
public:
    ConsumableData() = default;
    // The items copied, without handlers.
    ConsumableData(const ConsumableData& other);
    ConsumableData& operator=(const ConsumableData&) = delete;

    // The first item of that name, or null.
    std::shared_ptr<ConsumableItem> operator[](std::string_view name) const;

    // Items of names this list lacks are appended with the other's name and amount only (no
    // cap, not unlimited). An item whose sum would pass the range of its count keeps its count,
    // and the list is no longer valid for a change naming it (a transaction refuses it).
    void Add(const ConsumableData& other) override;
    // Names this list lacks are skipped.
    void Remove(const ConsumableData& other) override;
    // Sets amount and last consume time by each item's own rule; names this list lacks are
    // skipped.
    void Set(const ConsumableData& other) override;
    std::shared_ptr<ConsumableData> Copy() const override { return std::make_shared<ConsumableData>(*this); }
    bool IsValid() const override;
    bool IsValidFor(const ConsumableData& changeSet) const override;
    std::string FirstMissingName(const ConsumableData& changeSet) const override;
    // "ConsumableData" followed by a line "{name}: {amount}\n" for each item of 1 or more.
    std::string ToString() const;

    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<ConsumableData>& jsonFields();

    std::vector<std::shared_ptr<ConsumableItem>> ConsumableItems;

private:
    void RaiseChanged(const ConsumableData& oldData);

    bool _isEventInProgress = false;
    // The names an Add could not apply without passing the range of their counts.
    std::vector<std::string> overflowed_;
    OnChangeHandler onChanged_;
};

}  // namespace ombrix::data
