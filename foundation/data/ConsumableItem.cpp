/*
 * Keeps one item's count, cap and refill clock consistent as amounts are added, taken or replaced.
 * Changes that raise an event copy the item first, so handlers get the values before and after.
 * Unlimited items store an end time in the same amount field, and Add hands them to AddUnlimited.
 */
#include "foundation/data/ConsumableItem.h"

#include <algorithm>

#include "foundation/data/ConsumableItemExtensions.h"

namespace ombrix::data {

ConsumableItem::ConsumableItem(std::string name, int64_t amount, int64_t maxCount)
    : _name(std::move(name)), _amount(amount), _maxCount(maxCount) {}

// Fields are listed by hand to leave the handlers out; a new field must be added here too.
ConsumableItem::ConsumableItem(const ConsumableItem& other)
    : IHasOnChangedEvent<ConsumableItem>(),
      _name(other._name),
      _amount(other._amount),
      _isUnlimited(other._isUnlimited),
      _lastConsumeTime(other._lastConsumeTime),
      _maxCount(other._maxCount) {}

void ConsumableItem::SetLastConsumeTime(int64_t value) {
    const ConsumableItem old(*this);
    _lastConsumeTime = value;
    onChanged_.raise(*this, old);
}

// The count isn't trimmed: 5 under a new cap of 3 stays 5.
void ConsumableItem::SetMaxCount(int64_t value) {
    const ConsumableItem old(*this);
    _maxCount = value;
    onChanged_.raise(*this, old);
}

bool ConsumableItem::Add(int64_t amount) {
    if (_isUnlimited) return AddUnlimited(amount);
    // True here means nothing was refused, not that something was added.
    if (HasCap() && _amount >= _maxCount) return true;
    int64_t count = 0;
    // Checked before capping, so a sum beyond the integer range is refused even where the cap
    // would have cut it down. Otherwise, 4 plus 3 under a cap of 5 becomes 5.
    if (__builtin_add_overflow(_amount, amount, &count)) return false;
    if (HasCap()) count = std::min(count, _maxCount);
    const ConsumableItem old(*this);
    _amount = count;
    onChanged_.raise(*this, old);
    return true;
}

bool ConsumableItem::AddUnlimited(int64_t amount) {
    if (amount < 1) return true;
    int64_t end = 0;
    // With now at 1600, adding 300 to an end of 1000 gives 1900, and to an end of 2000 gives 2300.
    if (__builtin_add_overflow(std::max(_amount, ConsumableItemExtensions::DeviceNowSeconds()), amount, &end))
        return false;
    _amount = end;
    return true;
}

void ConsumableItem::Remove(int64_t amount) {
    const ConsumableItem old(*this);
    // Tested before subtracting: going from 5 of 5 to 4 starts the clock, and going on to 3 leaves
    // it running.
    if (_amount == _maxCount || !HasCap()) _lastConsumeTime = ConsumableItemExtensions::DeviceNowSeconds();
    _amount -= amount;
    onChanged_.raise(*this, old);
}

void ConsumableItem::Set(int64_t amount, int64_t lastConsumeTime) {
    // Compared before capping, so asking for 7 at a full 5 of 5 still updates the time and raises
    // the event.
    if (amount == _amount) return;
    const ConsumableItem old(*this);
    if (HasCap()) amount = std::min(amount, _maxCount);
    _amount = amount;
    if (lastConsumeTime >= 0) _lastConsumeTime = lastConsumeTime;
    onChanged_.raise(*this, old);
}

std::string ConsumableItem::ToString() const { return _name + " : " + std::to_string(_amount) + ")"; }

const platform::JsonFields<ConsumableItem>& ConsumableItem::jsonFields() {
    static const auto table = platform::JsonFields<ConsumableItem>()
                                  .field("_name", &ConsumableItem::_name)
                                  .field("_amount", &ConsumableItem::_amount)
                                  .field("_isUnlimited", &ConsumableItem::_isUnlimited)
                                  .field("_lastConsumeTime", &ConsumableItem::_lastConsumeTime)
                                  .field("_maxCount", &ConsumableItem::_maxCount);
    return table;
}

}  // namespace ombrix::data
