#pragma once
// One named consumable of the inventory or of a change set: a count with an optional cap, or,
// for a time-limited unlimited form, the UTC Unix second its period ends. Lives keep their
// refill clock in the last consume time.
//
// Name, Amount and IsUnlimited change silently; writing LastConsumeTime or MaxCount, and Add,
// Remove and Set, raise OnChanged (item, copy before) as their rules below say.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {

class ConsumableItem final : public IHasOnChangedEvent<ConsumableItem> {
public:
    // No cap.
    static constexpr int64_t NoCap = -1;

    ConsumableItem() = default;
    ConsumableItem(std::string name, int64_t amount, int64_t maxCount = NoCap);
    // The values only: a copy has no handlers.
    ConsumableItem(const ConsumableItem& other);
    ConsumableItem& operator=(const ConsumableItem&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    int64_t amount() const { return _amount; }
    void SetAmount(int64_t value) { _amount = value; }
    bool isUnlimited() const { return _isUnlimited; }
    void SetIsUnlimited(bool value) { _isUnlimited = value; }
    int64_t lastConsumeTime() const { return _lastConsumeTime; }
    void SetLastConsumeTime(int64_t value);
    int64_t maxCount() const { return _maxCount; }
    void SetMaxCount(int64_t value);

    // Adds up to the cap; an item already at its cap does nothing. An unlimited item extends
    // its period instead (AddUnlimited) and raises nothing. False, with nothing changed, when
    // the sum would pass the range of the count: it is refused, never wrapped.
    bool Add(int64_t amount);
    // Extends the unlimited period by `amount` seconds from the later of its end and now
    // (device clock); silent. Less than 1 does nothing. False, with nothing changed, when the
    // end would pass the range of the count.
    bool AddUnlimited(int64_t amount);
    // Subtracts without a check (the count may go negative). Taking from a full item, or from
    // one without a cap, starts the refill clock: the last consume time becomes now.
    void Remove(int64_t amount);
    // Replaces the count, capped, and the last consume time when it is 0 or more; an amount
    // equal to the current count changes nothing at all.
    void Set(int64_t amount, int64_t lastConsumeTime = -1);
    // A cap below 0 (NoCap, or a damaged file's -2) caps nothing.
    bool HasCap() const { return _maxCount >= 0; }
    std::shared_ptr<ConsumableItem> Copy() const { return std::make_shared<ConsumableItem>(*this); }
    // "{name} : {amount})".
    std::string ToString() const;

    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<ConsumableItem>& jsonFields();

private:
    std::string _name;
    int64_t _amount = 0;
    bool _isUnlimited = false;
    int64_t _lastConsumeTime = 0;
    int64_t _maxCount = NoCap;
    OnChangeHandler onChanged_;
};

}  // namespace ombrix::data
