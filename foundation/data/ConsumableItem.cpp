#include "foundation/data/ConsumableItem.h"

#include <algorithm>

#include "foundation/data/ConsumableItemExtensions.h"

namespace ombrix::data {

ConsumableItem::ConsumableItem(std::string name, int64_t amount, int64_t maxCount)
    : _name(std::move(name)), _amount(amount), _maxCount(maxCount) {}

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

void ConsumableItem::SetMaxCount(int64_t value) {
    const ConsumableItem old(*this);
    _maxCount = value;
    onChanged_.raise(*this, old);
}

void ConsumableItem::Add(int64_t amount) {
    const ConsumableItem old(*this);
    if (_isUnlimited) {
        AddUnlimited(amount);
        return;
    }
    int64_t count = _amount + amount;
    if (_maxCount >= 0) {
        if (_amount >= _maxCount) return;
        count = std::min(count, _maxCount);
    }
    _amount = count;
    onChanged_.raise(*this, old);
}

void ConsumableItem::AddUnlimited(int64_t amount) {
    if (amount < 1) return;
    _amount = std::max(_amount, ConsumableItemExtensions::DeviceNowSeconds()) + amount;
}

void ConsumableItem::Remove(int64_t amount) {
    const ConsumableItem old(*this);
    if (_amount == _maxCount || _maxCount == NoCap) _lastConsumeTime = ConsumableItemExtensions::DeviceNowSeconds();
    _amount -= amount;
    onChanged_.raise(*this, old);
}

void ConsumableItem::Set(int64_t amount, int64_t lastConsumeTime) {
    if (amount == _amount) return;
    const ConsumableItem old(*this);
    if (_maxCount != NoCap) amount = std::min(amount, _maxCount);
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
