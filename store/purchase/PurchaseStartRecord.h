#pragma once
// The purchase the player started last, kept in the data folder from the moment it starts until
// its delivery is granted or it fails: after a crash between the payment and the grant, the
// store's delivery at the next start is granted the package the player was sold (an offer's own,
// not the catalog's). A file that cannot be read is set aside and counts as no start.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombrix::store {

class PurchaseStartRecord {
public:
    static constexpr const char* FileName = "store-purchase-start.json";
    static constexpr size_t MaxBytes = 64 * 1024;

    struct Start {
        std::string productId;
        std::shared_ptr<const data::ConsumableData> package;
    };

    // Empty: the data folder's file.
    explicit PurchaseStartRecord(std::filesystem::path file = {});

    void Write(const std::string& productId, const data::ConsumableData& package);
    std::optional<Start> Read() const;
    void Clear();

private:
    std::filesystem::path file_;
};

}  // namespace ombrix::store
