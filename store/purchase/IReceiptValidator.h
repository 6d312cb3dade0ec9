#pragma once
// Checks a delivered purchase's receipt before the game believes it: the store's signature over
// the product and the transaction, and that the receipt names the product delivered. A
// deployment puts its server's check behind the same port.
#include <memory>
#include <string>

namespace ombrix::store {

class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;
    virtual bool Validate(const std::string& productId, const std::string& transactionID,
                          const std::string& receipt) const = 0;
};

// The check of the recorded store's receipts, by the key of the setting "store.receiptKey".
class LocalReceiptValidator final : public IReceiptValidator {
public:
    static constexpr size_t MaxReceiptBytes = 16 * 1024;

    explicit LocalReceiptValidator(std::string key) : key_(std::move(key)) {}
    // The key of the settings.
    static std::shared_ptr<LocalReceiptValidator> FromSettings();

    bool Validate(const std::string& productId, const std::string& transactionID,
                  const std::string& receipt) const override;

private:
    std::string key_;
};

}  // namespace ombrix::store
