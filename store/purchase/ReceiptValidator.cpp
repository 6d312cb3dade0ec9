/*
 * Checks a receipt on the device: its JSON must name the same product and transaction as the
 * purchase, and its signature must equal an HMAC-SHA256 of the two under the configured key.
 */
#include "platform/base/Settings.h"
#include "platform/crypto/Sha256.h"
#include "platform/json/Json.h"
#include "platform/services/StoreLibrary.h"
#include "store/purchase/IReceiptValidator.h"

namespace ombrix::store {

namespace {

// Equal texts compared in a time that does not tell how much of a forged signature was right.
bool SameDigest(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // Collects differing bits over the full length instead of stopping at the first mismatch.
    for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// A missing or non-string field reads as empty.
std::string Field(const platform::Json& receipt, const char* key) {
    const auto found = receipt.find(key);
    return found != receipt.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<LocalReceiptValidator> LocalReceiptValidator::FromSettings() {
    return std::make_shared<LocalReceiptValidator>(
        platform::Settings::getOr(platform::services::RecordedStore::ReceiptKeySetting, ""));
}

bool LocalReceiptValidator::Validate(const std::string& productId, const std::string& transactionID,
                                     const std::string& receipt) const {
    // Without a key no receipt passes, and the size limit applies before any parsing.
    if (key_.empty() || receipt.empty() || receipt.size() > MaxReceiptBytes) return false;
    const auto document = platform::parseJson(receipt);
    if (!document || !document->is_object()) return false;
    if (Field(*document, "ProductId") != productId || Field(*document, "TransactionID") != transactionID) return false;
    // The newline keeps the parts apart: "ab" with "c" and "a" with "bc" sign different texts.
    const auto expected = platform::crypto::hmacSha256Hex(key_, productId + "\n" + transactionID);
    return SameDigest(Field(*document, "Signature"), expected);
}

}  // namespace ombrix::store
