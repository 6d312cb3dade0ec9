/*
 * Applies change sets to a list of shared items and answers whether the result is acceptable. Add,
 * Remove and Set each copy the list, apply the changes in order and raise one list event through
 * RaiseChanged. Validity is judged after the fact: a removal may leave a negative count and an
 * addition may be refused, and IsValidFor then reports either.
 */
#include "foundation/data/ConsumableData.h"

#include <algorithm>

namespace ombrix::data {

// Items are cloned, so later changes to the original don't reach the copy. Null entries are
// dropped, and the refused names in overflowed_ are not carried over.
ConsumableData::ConsumableData(const ConsumableData& other) : IConsumableData<ConsumableData>() {
    ConsumableItems.reserve(other.ConsumableItems.size());
    for (const auto& item : other.ConsumableItems) {
        if (item) ConsumableItems.push_back(item->Copy());
    }
}

// The result is the list's own item, not a copy: changing it changes the list without raising the
// list's event.
std::shared_ptr<ConsumableItem> ConsumableData::operator[](std::string_view name) const {
    const auto found = std::find_if(ConsumableItems.begin(), ConsumableItems.end(),
                                    [name](const auto& item) { return item && item->name() == name; });
    return found == ConsumableItems.end() ? nullptr : *found;
}

// With uncapped Energy at 3, adding Energy 2 and RemoveAds 1 gives Energy 5 and appends RemoveAds
// 1. A name repeated in the change set finds the item appended for its first entry.
void ConsumableData::Add(const ConsumableData& other) {
    const ConsumableData old(*this);
    for (const auto& change : other.ConsumableItems) {
        if (!change) continue;
        if (auto item = (*this)[change->name()]) {
            if (!item->Add(change->amount())) overflowed_.push_back(change->name());
        } else {
            ConsumableItems.push_back(std::make_shared<ConsumableItem>(change->name(), change->amount()));
        }
    }
    RaiseChanged(old);
}

void ConsumableData::Remove(const ConsumableData& other) {
    const ConsumableData old(*this);
    for (const auto& change : other.ConsumableItems) {
        if (!change) continue;
        // May go below zero: 3 minus 5 leaves -2, which IsValid and IsValidFor then reject.
        if (auto item = (*this)[change->name()]) item->Remove(change->amount());
    }
    RaiseChanged(old);
}

void ConsumableData::Set(const ConsumableData& other) {
    const ConsumableData old(*this);
    for (const auto& change : other.ConsumableItems) {
        if (!change) continue;
        if (auto item = (*this)[change->name()]) item->Set(change->amount(), change->lastConsumeTime());
    }
    RaiseChanged(old);
}

bool ConsumableData::IsValid() const {
    return std::none_of(ConsumableItems.begin(), ConsumableItems.end(),
                        [](const auto& item) { return item && item->amount() < 0; });
}

bool ConsumableData::IsValidFor(const ConsumableData& changeSet) const {
    return std::none_of(changeSet.ConsumableItems.begin(), changeSet.ConsumableItems.end(), [this](const auto& change) {
        if (!change) return false;
        // A refused Add leaves a normal-looking count, so the amount alone can't reveal it; the
        // recorded name does.
        if (std::find(overflowed_.begin(), overflowed_.end(), change->name()) != overflowed_.end()) return true;
        const auto item = (*this)[change->name()];
        return item && item->amount() < 0;
    });
}

// Complements IsValidFor, which lets absent names pass. An empty result means no name was missing.
std::string ConsumableData::FirstMissingName(const ConsumableData& changeSet) const {
    for (const auto& change : changeSet.ConsumableItems) {
        if (change && !(*this)[change->name()]) return change->name();
    }
    return {};
}

std::string ConsumableData::ToString() const {
    std::string text = "ConsumableData";
    for (const auto& item : ConsumableItems) {
        if (item && item->amount() >= 1) text += item->name() + ": " + std::to_string(item->amount()) + "\n";
    }
    return text;
}

void ConsumableData::RaiseChanged(const ConsumableData& oldData) {
    // A handler that changes this list comes back here; returning early keeps it from setting off
    // an endless chain of events.
    if (_isEventInProgress) return;
    _isEventInProgress = true;
    // The flag must come down even when a handler throws, or the list would stay mute for good.
    struct Lower {
        bool& flag;
        ~Lower() { flag = false; }
    } lower{_isEventInProgress};
    onChanged_.raise(*this, oldData);
}

const platform::JsonFields<ConsumableData>& ConsumableData::jsonFields() {
    static const auto table =
        platform::JsonFields<ConsumableData>().field("ConsumableItems", &ConsumableData::ConsumableItems);
    return table;
}

}  // namespace ombrix::data
