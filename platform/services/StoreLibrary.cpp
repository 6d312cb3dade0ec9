/*
 * Plays a scripted store for the purchase service. Initialize keeps the listener and the
 * catalogue, and Answer reports success or failure to that listener. A purchase request ends in
 * Fail, in Pay, or in a held product id that Approve or Cancel resolves later. Pay and
 * DeliverExternal add to the list of unfinished transactions and save it before Deliver hands the
 * purchase over; only ConfirmPendingPurchase takes an entry out. The constructor reloads the list
 * from its file, and a successful Answer delivers it again.
 */
#include "platform/services/StoreLibrary.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <random>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Sha256.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"
#include "platform/task/FrameTasks.h"

namespace platform::services {

namespace {

constexpr const char* Tag = "RecordedStore | ";

// The whole text has to parse as a number that is not negative: "2.5" and "0" are taken, while
// "5s" and "-1" are logged and give the fallback. A missing setting gives the fallback silently.
double NumberSetting(const char* key, double fallback) {
    const auto text = Settings::get(key);
    if (!text) return fallback;
    double value = fallback;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < 0) {
        Log::warning(std::string(Tag) + "the setting " + key + " is no number: " + std::to_string(fallback) +
                     " is used");
        return fallback;
    }
    return value;
}

}  // namespace

void StopAtKillPoint(std::string_view point) {
    if (Settings::getOr(RecordedStore::KillPointSetting, "") != point) return;
    std::printf("store kill point %.*s\n", static_cast<int>(point.size()), point.data());
    // Output to a pipe is buffered, so without the flush the waiting test might never see the line
    // before it kills the process.
    std::fflush(stdout);
    // pause returns after a handled signal; the loop keeps the process at this point until it is
    // killed.
    for (;;) ::pause();
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "Unknown";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

RecordedStore::Mode RecordedStore::ParseMode(std::string_view text) {
    if (text == "sandbox") return Mode::Sandbox;
    if (text == "none") return Mode::None;
    if (text == "approve") return Mode::Approve;
    if (text == "cancel") return Mode::Cancel;
    if (text == "decline") return Mode::Decline;
    if (text == "hold") return Mode::Hold;
    // Only the first 40 characters of the text go into the log, which bounds the line for a long
    // setting.
    Log::warning(std::string(Tag) + "unknown mode \"" + std::string(text.substr(0, 40)) + "\" of " + ModeSetting +
                 ": the store stays unavailable");
    return Mode::None;
}

RecordedStore::Script RecordedStore::ScriptFromSettings() {
    Script script;
    script.mode = ParseMode(Settings::getOr(ModeSetting, "none"));
    // Only the exact text "late" delays the start; any other value starts at once.
    script.lateInitialisation = Settings::getOr(InitialisationSetting, "at-once") == "late";
    script.lateSeconds = NumberSetting(LateSecondsSetting, script.lateSeconds);
    script.price = NumberSetting(PriceSetting, script.price);
    script.currency = Settings::getOr(CurrencySetting, script.currency);
    script.receiptKey = Settings::getOr(ReceiptKeySetting, "");
    return script;
}

// The signed message is the product id, a newline and the transaction id. The newline keeps the
// pairs "ab", "c" and "a", "bc" from giving the same message. A checker has to build the same
// bytes with the same key.
std::string RecordedStore::SignedReceipt(const std::string& key, const std::string& productId,
                                         const std::string& transactionID) {
    Json receipt = Json::object();
    receipt["Store"] = "RecordedStore";
    receipt["ProductId"] = productId;
    receipt["TransactionID"] = transactionID;
    receipt["Signature"] = crypto::hmacSha256Hex(key, productId + "\n" + transactionID);
    return receipt.dump();
}

RecordedStore::RecordedStore(Script script, FrameTasks* tasks, std::filesystem::path pendingFile)
    : script_(std::move(script)), tasks_(tasks), pendingFile_(std::move(pendingFile)) {
    // Only a store on the default path also writes its record to a file in the data folder; one
    // given its own path leaves that file alone.
    if (pendingFile_.empty()) {
        pendingFile_ = files::persistentDataPath() / PendingFileName;
        record_.writeTo(files::persistentDataPath() / "store-record.jsonl");
    }
    // Loading only fills the list. There is no listener yet, so delivery waits for Answer.
    LoadPending();
}

// A sheet still showing was given a reference to this store, so it is withdrawn before the store
// goes.
RecordedStore::~RecordedStore() { SandboxSheets::Withdraw(*this); }

// Makes a readable title from the part after the last dot: "com.game.gem_pack" is cut to
// "gem_pack", the underscore becomes a space, and the letter at each word start is raised, giving
// "Gem Pack". An id without a dot is used whole.
std::string RecordedStore::TitleOf(const std::string& productId) {
    const auto dot = productId.rfind('.');
    std::string title = dot == std::string::npos ? productId : productId.substr(dot + 1);
    bool wordStart = true;
    for (char& letter : title) {
        if (letter == '_') letter = ' ';
        if (wordStart && letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        wordStart = letter == ' ';
    }
    return title;
}

std::string RecordedStore::PriceShown(const std::string& productId) const {
    const auto metadata = Product(productId).metadata;
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", metadata.localizedPrice);
    return std::string(price) + " " + metadata.isoCurrencyCode;
}

void RecordedStore::Initialize(StoreListener& listener, const Configuration& products) {
    listener_ = &listener;
    products_ = products;
    Json ids = Json::array();
    for (const auto& product : products) ids.push_back({{"id", product.id}, {"type", static_cast<int>(product.type)}});
    record_.add("initialize", {{"products", std::move(ids)}});
    Answer();
}

void RecordedStore::Answer() {
    if (script_.mode == Mode::None) {
        record_.add("initializeFailed", {{"reason", "PurchasingUnavailable"}});
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "no store on this device");
        return;
    }
    // Only the first answer fails. The flag is set before the retry is scheduled, so the next call
    // passes this test. Without tasks nothing retries, and the store starts when Initialize is
    // called again.
    if (script_.lateInitialisation && !failedOnce_) {
        failedOnce_ = true;
        record_.add("initializeFailed", {{"reason", "PurchasingUnavailable"}, {"retryAfter", script_.lateSeconds}});
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "the store is not reachable");
        if (tasks_) late_ = tasks_->schedule(script_.lateSeconds, DelayType::Realtime, [this] { Answer(); });
        return;
    }
    // Set before the listener is told, so that it can already look up products and start purchases
    // from inside OnInitialized.
    initialized_ = true;
    record_.add("initialized");
    listener_->OnInitialized();
    // What was paid and never finished comes again, as a real store delivers it after a restart.
    const auto unfinished = pending_;
    // Walks a copy, because a delivery answered with Complete erases its entry from pending_,
    // which would invalidate the loop's iterators.
    for (const auto& purchase : unfinished) Deliver(purchase);
}

std::optional<StoreProduct> RecordedStore::WithID(const std::string& productId) const {
    if (!initialized_) return std::nullopt;
    const bool sold =
        std::any_of(products_.begin(), products_.end(), [&](const auto& product) { return product.id == productId; });
    if (!sold) return std::nullopt;
    return Product(productId);
}

// Does not check that the id is sold: an unknown id gives a consumable at the scripted price. Fail
// and DeliverExternal rely on this for ids outside the catalogue; WithID makes the check.
StoreProduct RecordedStore::Product(const std::string& productId) const {
    StoreProduct product;
    product.id = productId;
    product.metadata = {script_.price, script_.currency};
    for (const auto& sold : products_) {
        if (sold.id != productId) continue;
        product.type = sold.type;
        // A test purchase shows the price the store's console holds for the product, which is the
        // catalogue's; the other modes keep the one scripted price their tests read.
        if (script_.mode == Mode::Sandbox && sold.defaultPrice > 0) product.metadata.localizedPrice = sold.defaultPrice;
    }
    return product;
}

void RecordedStore::InitiatePurchase(const std::string& productId) {
    record_.add("purchase", {{"productId", productId}});
    // Tested first, because WithID also finds nothing before initialisation and the reason would
    // then wrongly be ProductUnavailable.
    if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!WithID(productId)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    // One held purchase blocks a request for any product, not just the same one.
    if (held_) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    switch (script_.mode) {
        case Mode::Approve: return Pay(productId);
        case Mode::Cancel: return Fail(productId, PurchaseFailureReason::UserCancelled);
        case Mode::Decline: return Fail(productId, PurchaseFailureReason::PaymentDeclined);
        case Mode::Hold: held_ = productId; return;
        case Mode::Sandbox:
            // Without a window to show the sheet, the tester buys at once.
            if (!SandboxSheets::Presented()) return Pay(productId);
            // Held before the sheet is shown, so that an answer finds the purchase; Approve and
            // Cancel do nothing without one.
            held_ = productId;
            record_.add("sheet", {{"productId", productId}});
            SandboxSheets::Show({.kind = SandboxSheets::Kind::Purchase,
                                 .title = SandboxSheets::PurchaseTitle,
                                 .product = TitleOf(productId),
                                 .price = PriceShown(productId)},
                                *this);
            return;
        case Mode::None: return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    }
}

// Any answer other than Buy counts as a cancel.
void RecordedStore::SheetAnswered(SandboxSheets::Answer answer) {
    if (answer == SandboxSheets::Answer::Buy)
        Approve();
    else
        Cancel();
}

void RecordedStore::Approve() {
    SandboxSheets::Withdraw(*this);
    if (!held_) return;
    // held_ is emptied before Pay calls the listener. A listener that starts its next purchase
    // from that call would otherwise be refused with ExistingPurchasePending.
    const auto productId = *std::exchange(held_, std::nullopt);
    Pay(productId);
}

void RecordedStore::Cancel() {
    SandboxSheets::Withdraw(*this);
    if (!held_) return;
    const auto productId = *std::exchange(held_, std::nullopt);
    Fail(productId, PurchaseFailureReason::UserCancelled);
}

void RecordedStore::Pay(const std::string& productId) {
    auto purchase = Product(productId);
    purchase.transactionID = NewTransactionId();
    purchase.receipt = SignedReceipt(script_.receiptKey, productId, purchase.transactionID);
    // Kept before the game hears of it: a payment is never lost to a crash of the game.
    pending_.push_back(purchase);
    SavePending();
    record_.add("paid", {{"productId", productId},
                         {"transactionId", purchase.transactionID},
                         {"price", purchase.metadata.localizedPrice},
                         {"currency", purchase.metadata.isoCurrencyCode}});
    // Hands over the local copy rather than the entry in pending_, which the delivery may erase.
    Deliver(purchase);
}

std::string RecordedStore::NewTransactionId() {
    // 128 random bits, as a store's own ids are: no counter to lose with the file, none to run
    // out, and no id of a transaction the player was granted before comes again.
    static std::random_device device;
    std::string id = "recorded-";
    static constexpr char Digits[] = "0123456789abcdef";
    for (int word = 0; word < 4; ++word) {
        auto bits = static_cast<uint32_t>(device());
        // Writes each 32-bit word as eight hex digits, lowest first: 0x1234abcd becomes
        // "dcba4321". Four words after the prefix make an id of 41 characters.
        for (int digit = 0; digit < 8; ++digit, bits >>= 4) id += Digits[bits & 0xF];
    }
    return id;
}

void RecordedStore::DeliverExternal(const std::string& productId, const std::string& transactionID,
                                    const std::string& receipt) {
    auto purchase = Product(productId);
    purchase.transactionID = transactionID;
    purchase.receipt = receipt;
    pending_.push_back(purchase);
    SavePending();
    record_.add("external", {{"productId", productId}, {"transactionId", transactionID}});
    // Before initialisation the purchase is only stored; Answer delivers it once the store is up.
    if (initialized_) Deliver(purchase);
}

// The purchase must not be an element of pending_: finishing erases that element while its
// transaction id is still being read through the reference. Without a listener the transaction
// simply stays unfinished.
void RecordedStore::Deliver(const StoreProduct& purchase) {
    if (!listener_) return;
    record_.add("deliver", {{"productId", purchase.id}, {"transactionId", purchase.transactionID}});
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.transactionID);
}

// An id that is unknown or already finished is ignored. If two entries share an id, one call
// finishes only the earlier one.
void RecordedStore::ConfirmPendingPurchase(const std::string& transactionID) {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const StoreProduct& purchase) {
        return purchase.transactionID == transactionID;
    });
    if (found == pending_.end()) return;
    pending_.erase(found);
    SavePending();
    record_.add("finish", {{"transactionId", transactionID}});
}

// Leaves pending_ alone, since nothing was paid. Before Initialize there is no listener and the
// failure is only recorded.
void RecordedStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    record_.add("purchaseFailed", {{"productId", productId}, {"reason", ToString(reason)}});
    if (listener_) listener_->OnPurchaseFailed(Product(productId), reason);
}

void RecordedStore::LoadPending() {
    const auto read = files::readTextFile(pendingFile_, MaxPendingBytes);
    if (!read.text) return;
    const auto document = parseJson(*read.text);
    if (!document || !document->is_object()) {
        // The file is moved away because the next SavePending writes to the same path and would
        // replace its content.
        Log::error(std::string(Tag) + "the unfinished transactions cannot be read; the file is set aside");
        (void)files::setAside(pendingFile_);
        return;
    }
    const auto list = document->find("pending");
    if (list == document->end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (pending_.size() >= MaxPending) break;
        // A malformed entry is skipped and the rest still load. The object test comes first, as
        // the lookups after it need an object, and the string tests keep the conversions below
        // from throwing.
        if (!entry.is_object() || !entry.contains("productId") || !entry.contains("transactionId") ||
            !entry["productId"].is_string() || !entry["transactionId"].is_string())
            continue;
        StoreProduct purchase;
        purchase.id = entry["productId"].get<std::string>();
        purchase.transactionID = entry["transactionId"].get<std::string>();
        if (entry.contains("receipt") && entry["receipt"].is_string())
            purchase.receipt = entry["receipt"].get<std::string>();
        // The file holds no price or currency, so a reloaded purchase takes those of the current
        // script.
        purchase.metadata = {script_.price, script_.currency};
        pending_.push_back(std::move(purchase));
    }
}

// Writes the whole list each time, so it has to run after every change to pending_.
void RecordedStore::SavePending() {
    Json list = Json::array();
    for (const auto& purchase : pending_)
        list.push_back(
            {{"productId", purchase.id}, {"transactionId", purchase.transactionID}, {"receipt", purchase.receipt}});
    Json document = Json::object();
    document["pending"] = std::move(list);
    // The atomic write keeps a crash from leaving half a file. A failure is only logged: the list
    // in memory stands, and the next save writes all of it again.
    const auto error = files::writeTextFileAtomically(pendingFile_, document.dump());
    if (!error.empty()) Log::error(std::string(Tag) + "the unfinished transactions could not be written: " + error);
}

}  // namespace platform::services
