#pragma once
// Every purchase the player started and whose grant has not reached the saved inventory, kept in
// the data folder: its product, the package it was sold with (an offer's own, not the catalog's)
// and, once the store has delivered it, its transaction. A store that delivers the purchase again
// at a later start (after a crash, or a grant the inventory refused) is answered with the package
// of that very transaction, however many other purchases of the same product came between.
//
// A start the store has not delivered yet has no transaction; a product has at most one such
// start, since the store runs one purchase of a product at a time. A file that cannot be read is
// set aside and counts as none.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombrix::store {

class UnfinishedPurchases {
public:
    static constexpr const char* FileName = "store-unfinished-purchases.json";
    // The one-start file of earlier versions, read once as a start without a transaction.
    static constexpr const char* OldFileName = "store-purchase-start.json";
    static constexpr size_t MaxBytes = 256 * 1024;
    static constexpr size_t MaxEntries = 64;

    struct Entry {
        std::string productId;
        // Empty: the store has not delivered it yet.
        std::string transactionId;
        std::shared_ptr<const data::ConsumableData> package;
    };

    // Empty: the data folder's file.
    explicit UnfinishedPurchases(std::filesystem::path file = {});

    // A purchase of the product starts with that package; it replaces the product's start that
    // the store never delivered.
    void Start(const std::string& productId, const data::ConsumableData& package);
    // The store delivered the transaction, sold with that package: kept until Finish.
    void Bind(const std::string& productId, const std::string& transactionId,
              std::shared_ptr<const data::ConsumableData> package);
    // The package the transaction was sold with: its own entry, else the product's start that
    // had no transaction yet (a crash between the payment and the delivery); null: none kept.
    std::shared_ptr<const data::ConsumableData> PackageOf(const std::string& productId,
                                                          const std::string& transactionId) const;
    // The transaction's grant is saved: its entry goes.
    void Finish(const std::string& transactionId);
    // The product's purchase failed before any delivery: its start goes.
    void Forget(const std::string& productId);

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    void Load();
    void LoadOld(const std::filesystem::path& old);
    void Save() const;

    std::filesystem::path file_;
    std::vector<Entry> entries_;
};

}  // namespace ombrix::store
