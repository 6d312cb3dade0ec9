/*
 * Keeps the inventory and reports changes on two channels: onChanged_ for the model's own setters
 * and CopyInto, listChanged_ for changes inside the list held now. Replacing the list moves one
 * internal connection, so listeners of ListChanged stay connected. CopyInto carries only the list
 * and its amounts; the item version, the cloud version and the store ledger of the target stay as
 * they were.
 */
#include "foundation/data/PlayerData.h"

namespace ombrix::data {

PlayerData::PlayerData() : _consumableData(std::make_shared<ConsumableData>()) {}

// The list is copied rather than shared, so the snapshot keeps its own list when the original's is
// changed or replaced.
PlayerData::PlayerData(const PlayerData& other)
    : IHasOnChangedEvent<PlayerData>(),
      IHasVersion(),
      _consumableData(other._consumableData ? other._consumableData->Copy() : std::make_shared<ConsumableData>()),
      _itemVersion(other._itemVersion),
      _storeTransactions(other._storeTransactions) {}

void PlayerData::NoteStoreTransaction(std::string transactionID) {
    // The oldest go first past the bound: a store delivers a transaction again within days, not years.
    static constexpr size_t MaxKept = 1000;
    // Checked before the append, so the ledger grows to 1000 and then trades one for one: with
    // 1000 held, the first is erased and the new one becomes the last.
    if (_storeTransactions.size() >= MaxKept) _storeTransactions.erase(_storeTransactions.begin());
    _storeTransactions.push_back(std::move(transactionID));
}

void PlayerData::SetConsumableData(std::shared_ptr<ConsumableData> value) {
    const PlayerData old(*this);
    // A null argument becomes an empty list, so callers of consumableData() need no null check
    // after this.
    _consumableData = value ? std::move(value) : std::make_shared<ConsumableData>();
    // Reconnected before the event goes out, so that a change a handler makes to the new list is
    // already forwarded.
    ForwardList();
    Changed(old);
}

void PlayerData::SetItemVersion(int value) {
    const PlayerData old(*this);
    _itemVersion = value;
    Changed(old);
}

void PlayerData::SetVersion(int value) {
    const PlayerData old(*this);
    _version = value;
    Changed(old);
}

void PlayerData::CopyInto(PlayerData& target) const {
    if (target._consumableData->ConsumableItems.size() != _consumableData->ConsumableItems.size()) {
        target.SetConsumableData(_consumableData->Copy());
        return;
    }
    // Taken first because CopyValuesInto changes the target's items in place and raises no model
    // event itself; the single one follows below.
    const PlayerData old(target);
    CopyValuesInto(target);
    target.Changed(old);
}

// Merges rather than mirrors. From A 5, C 1 into A 1, B 2: A matches by index and becomes 5, C is
// found nowhere and is appended, and B keeps 2. From A 5, B 2 into B 7, A 1, both are found by
// name and the target keeps its order.
void PlayerData::CopyValuesInto(PlayerData& target) const {
    auto& targetItems = target._consumableData->ConsumableItems;
    const auto& items = _consumableData->ConsumableItems;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item) continue;
        // The bound matters when this is called directly with a shorter target, or CopyInto's
        // equal counts do not hold. An empty slot falls through to the search by name.
        if (i < targetItems.size() && targetItems[i] && targetItems[i]->name() == item->name()) {
            targetItems[i]->SetAmount(item->amount());
        } else if (auto named = (*target._consumableData)[item->name()]) {
            named->SetAmount(item->amount());
        } else {
            targetItems.push_back(item->Copy());
        }
    }
}

ConsumableData::OnChangeHandler& PlayerData::ListChanged() {
    ForwardList();
    return listChanged_;
}

// The list may also have been replaced by a reading of the saved document, which sets the member
// directly; the forwarding catches up whenever it is asked for.
void PlayerData::ForwardList() {
    if (!_consumableData) _consumableData = std::make_shared<ConsumableData>();  // a stored null list
    if (forwardedList_ == _consumableData.get()) return;
    forwardedList_ = _consumableData.get();
    // Assigning forwarding_ drops the connection to the previous list. Being a member, it also
    // ends with the model, so the captured this does not outlive it.
    forwarding_ = _consumableData->OnChanged().connect(
        [this](ConsumableData& list, const ConsumableData& old) { listChanged_.raise(list, old); });
}

// Reading through this table fills the members without the setters, so loading raises no
// OnChanged.
const platform::JsonFields<PlayerData>& PlayerData::jsonFields() {
    static const auto table = platform::JsonFields<PlayerData>()
                                  .field("_consumableData", &PlayerData::_consumableData)
                                  .field("_itemVersion", &PlayerData::_itemVersion)
                                  .field("_version", &PlayerData::_version)
                                  .field("_storeTransactions", &PlayerData::_storeTransactions);
    return table;
}

}  // namespace ombrix::data
