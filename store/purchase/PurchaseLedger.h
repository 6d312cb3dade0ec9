#pragma once
// Which store transactions the player's inventory holds, as its file has them. A grant notes its
// transaction in the inventory just before the inventory's list changes, so the one save of that
// change carries both; a transaction counts as granted only once a save that holds it succeeded.
// Without a file (a test's inventory in memory) the model itself is the record.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace ombrix::data {
class PlayerData;
template <class T>
class DataHandler;
}  // namespace ombrix::data

namespace ombrix::store {

class PurchaseLedger {
public:
    PurchaseLedger(std::shared_ptr<data::PlayerData> playerData,
                   std::shared_ptr<data::DataHandler<data::PlayerData>> file);

    // The transaction a grant now in progress belongs to; empty: none.
    void SetDelivering(std::string transactionID) { delivering_ = std::move(transactionID); }
    const std::string& Delivering() const { return delivering_; }
    // Called by a grant's transaction once its change is found valid, before the list changes.
    void NoteDelivering();
    bool Holds(const std::string& transactionID) const;
    bool Saved(const std::string& transactionID) const;

private:
    std::shared_ptr<data::PlayerData> playerData_;
    std::shared_ptr<data::DataHandler<data::PlayerData>> file_;
    std::vector<std::string> saved_;
    std::string delivering_;
    platform::Connection onSaved_;
};

}  // namespace ombrix::store
