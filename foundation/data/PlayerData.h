#pragma once
// The player's inventory as a saved model: the consumable list, the catalogue version the list
// was last upgraded to, and the version cloud save sets. Every property setter raises OnChanged,
// also for an unchanged value.
//
// The model also forwards the changes of whichever list it holds now (ListChanged): the list
// can be replaced (CopyInto does), and whoever must hear every change of the inventory, the
// file handler first, listens here rather than to one list that may be gone tomorrow.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {

class PlayerData final : public IHasOnChangedEvent<PlayerData>, public IHasVersion {
public:
    // The id under which a container binds the copy of the inventory the interface shows.
    static constexpr const char* UIPlayerDataId = "UIPlayerData";

    // An empty list.
    PlayerData();
    // A copy of the list and the same item version (not the cloud version), without handlers.
    PlayerData(const PlayerData& other);
    PlayerData& operator=(const PlayerData&) = delete;

    const std::shared_ptr<ConsumableData>& consumableData() const { return _consumableData; }
    void SetConsumableData(std::shared_ptr<ConsumableData> value);
    int itemVersion() const { return _itemVersion; }
    void SetItemVersion(int value);
    int version() const override { return _version; }
    void SetVersion(int value);

    // The store transactions whose packages this inventory holds: kept in the inventory's own
    // file, so that one write carries a grant and its record, and a delivery already granted is
    // known after any crash. An older file reads as an empty ledger.
    const std::vector<std::string>& storeTransactions() const { return _storeTransactions; }
    // Notes a transaction silently: the grant's own change of the list saves it.
    void NoteStoreTransaction(std::string transactionID);

    std::shared_ptr<PlayerData> Copy() const { return std::make_shared<PlayerData>(*this); }
    // Copies this inventory into the target: a target with another number of items gets a copy
    // of this list in place of its own (one OnChanged); one with as many items takes the amounts
    // (CopyValuesInto) and raises OnChanged once.
    void CopyInto(PlayerData& target) const;
    // Amounts only, silently: by index where the names agree, else by the first item of the name,
    // else a copy of the item is appended.
    void CopyValuesInto(PlayerData& target) const;

    OnChangeHandler& OnChanged() override { return onChanged_; }
    // The OnChanged of the list held now, whichever it is.
    ConsumableData::OnChangeHandler& ListChanged();

    static const platform::JsonFields<PlayerData>& jsonFields();

private:
    void Changed(const PlayerData& old) { onChanged_.raise(*this, old); }
    void ForwardList();

    std::shared_ptr<ConsumableData> _consumableData;
    int _itemVersion = 0;
    int _version = 0;
    std::vector<std::string> _storeTransactions;
    OnChangeHandler onChanged_;
    ConsumableData::OnChangeHandler listChanged_;
    const ConsumableData* forwardedList_ = nullptr;
    platform::Connection forwarding_;
};

}  // namespace ombrix::data
