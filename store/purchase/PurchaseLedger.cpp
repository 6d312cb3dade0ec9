/*
 * Answers whether a transaction is in the live inventory (Holds) or in the last saved one (Saved),
 * by keeping a copy of the transaction list that is renewed at each save signal.
 */
#include "store/purchase/PurchaseLedger.h"

#include <algorithm>

#include "foundation/data/DataHandler.h"
#include "foundation/data/PlayerData.h"

namespace ombrix::store {

PurchaseLedger::PurchaseLedger(std::shared_ptr<data::PlayerData> playerData,
                               std::shared_ptr<data::DataHandler<data::PlayerData>> file)
    : playerData_(std::move(playerData)), file_(std::move(file)) {
    // Without a file `saved_` stays empty, and Saved asks Holds instead.
    if (!file_) return;
    // What was read from the file is on the disk already.
    if (file_->data()) saved_ = file_->data()->storeTransactions();
    onSaved_ = file_->OnDataSaved.connect([this](data::PlayerData& saved) { saved_ = saved.storeTransactions(); });
}

void PurchaseLedger::NoteDelivering() {
    // The Holds check keeps a delivery that changes the inventory several times from being noted
    // twice.
    if (!delivering_.empty() && !Holds(delivering_)) playerData_->NoteStoreTransaction(delivering_);
}

bool PurchaseLedger::Holds(const std::string& transactionID) const {
    const auto& held = playerData_->storeTransactions();
    return std::find(held.begin(), held.end(), transactionID) != held.end();
}

bool PurchaseLedger::Saved(const std::string& transactionID) const {
    if (!file_) return Holds(transactionID);
    return std::find(saved_.begin(), saved_.end(), transactionID) != saved_.end();
}

}  // namespace ombrix::store
