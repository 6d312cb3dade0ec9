#pragma once
// The store purchasing library as the game's purchase service drives it: the catalog handed over
// by product id and type, initialisation with a listener, the products' localized metadata, a
// purchase started by product id, the store's deliveries (each with a transaction id and a
// receipt) and failures, and the finish of a delivered transaction. A delivery stays with the
// store, and is delivered again at the next initialisation, until the game finishes it.
//
// No app store runs on this machine. RecordedStore stands for one, scripted by the setting
// "store.purchases": "none" (as shipped: the store never initialises, so no price or purchase is
// ever shown that did not happen), "approve" (every purchase is paid at once), "cancel" (the
// player cancels), "decline" (the payment is declined), "hold" (a purchase waits for Approve or
// Cancel). With "store.initialisation" "late" the first initialisation fails
// ("PurchasingUnavailable") and the store initialises by itself after "store.lateSeconds" (5 by
// default), as a device coming online does. Every call is one JSON line of its record; the
// transactions not yet finished live in a file of their own in the data folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Event.h"
#include "platform/services/SdkRecord.h"

namespace platform {
class FrameTasks;
}  // namespace platform

namespace platform::services {

// The store's numbering of product types.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* ToString(PurchaseFailureReason reason);

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* ToString(InitializationFailureReason reason);

// Answer to a delivery: Complete finishes the transaction now, Pending keeps it with the store
// until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

// What a store may tell of a failed purchase beyond its reason: the product it was for and the
// store's own words.
struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

struct StoreProductMetadata {
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

// One product of the store's collection, or one delivered purchase of it.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    StoreProductMetadata metadata;
    // Set on a delivered purchase; empty on a product of the collection.
    std::string transactionID;
    std::string receipt;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    // A failure the store describes; a listener that reads only reasons hears the reason.
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) {
        OnPurchaseFailed(product, description.reason);
    }
};

class StoreLibrary {
public:
    using Configuration = std::vector<std::pair<std::string, StoreProductType>>;
    virtual ~StoreLibrary() = default;

    // The listener must outlive the store's use of it.
    virtual void Initialize(StoreListener& listener, const Configuration& products) = 0;
    // The product of the collection with that id; none before initialisation or for an id the
    // store does not sell.
    virtual std::optional<StoreProduct> WithID(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a delivered transaction: it is not delivered again.
    virtual void ConfirmPendingPurchase(const std::string& transactionID) = 0;
};

// For the tests that kill the game in the middle of a purchase: when the setting
// "store.killPoint" names this point ("before-grant", "before-finish"), the process prints
// "store kill point <point>" and waits to be killed there, so the kill falls exactly at it.
void StopAtKillPoint(std::string_view point);

class RecordedStore final : public StoreLibrary {
public:
    enum class Mode { None, Approve, Cancel, Decline, Hold };
    static constexpr const char* ModeSetting = "store.purchases";
    static constexpr const char* InitialisationSetting = "store.initialisation";
    static constexpr const char* LateSecondsSetting = "store.lateSeconds";
    static constexpr const char* ReceiptKeySetting = "store.receiptKey";
    static constexpr const char* PriceSetting = "store.price";
    static constexpr const char* CurrencySetting = "store.currency";
    static constexpr const char* KillPointSetting = "store.killPoint";
    // The file of unfinished transactions in the data folder.
    static constexpr const char* PendingFileName = "store-transactions.json";
    // Bounds a damaged or hostile file of unfinished transactions.
    static constexpr size_t MaxPendingBytes = 256 * 1024;
    static constexpr size_t MaxPending = 256;

    struct Script {
        Mode mode = Mode::None;
        // The first initialisation fails; a later one starts after lateSeconds.
        bool lateInitialisation = false;
        double lateSeconds = 5.0;
        // Every product's price and currency (a store answers each product's; one is enough here).
        double price = 4.99;
        std::string currency = "USD";
        std::string receiptKey;
    };

    // "none", "approve", "cancel", "decline" or "hold"; any other text is logged and reads "none".
    static Mode ParseMode(std::string_view text);
    // The script of the settings.
    static Script ScriptFromSettings();
    // The receipt a store signs: product, transaction and the HMAC of both under the key.
    static std::string SignedReceipt(const std::string& key, const std::string& productId,
                                     const std::string& transactionID);

    // `tasks` times the late initialisation; `pendingFile` empty: the data folder's file.
    RecordedStore(Script script, FrameTasks* tasks, std::filesystem::path pendingFile = {});

    void Initialize(StoreListener& listener, const Configuration& products) override;
    std::optional<StoreProduct> WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionID) override;

    // A held purchase is paid, or cancelled by the player; without one nothing happens.
    void Approve();
    void Cancel();
    // A purchase made outside the game (another device, a store page): kept and delivered like
    // any other, with the receipt given (a test passes a forged one).
    void DeliverExternal(const std::string& productId, const std::string& transactionID, const std::string& receipt);

    void SetMode(Mode mode) { script_.mode = mode; }
    bool Initialized() const { return initialized_; }
    bool Holding() const { return held_.has_value(); }
    // The transactions delivered and not finished, in delivery order.
    const std::vector<StoreProduct>& Pending() const { return pending_; }
    SdkRecord& Record() { return record_; }

private:
    void Answer();
    void Deliver(const StoreProduct& purchase);
    void Pay(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    StoreProduct Product(const std::string& productId) const;
    void LoadPending();
    void SavePending();

    Script script_;
    FrameTasks* tasks_;
    std::filesystem::path pendingFile_;
    StoreListener* listener_ = nullptr;
    Configuration products_;
    bool initialized_ = false;
    bool failedOnce_ = false;
    std::optional<std::string> held_;
    std::vector<StoreProduct> pending_;
    int64_t nextTransaction_ = 1;
    SdkRecord record_{"store"};
    Connection late_;
};

}  // namespace platform::services
