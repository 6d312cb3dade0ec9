/*
 * Runs in-app purchases between the product catalog, the store library and the listeners of the
 * purchase events. Starting a purchase leaves two traces before the library is asked: the current
 * product in memory and, when there is a package, a written start record. A delivery is matched by
 * product id against the first, then the second, then the catalog, and raises one of two events.
 * The handlers of those events return nothing here; the ledger alone decides whether the store is
 * told Complete or Pending. The price questions read the library's metadata, except the default
 * price, which comes from the catalog.
 */
#include "store/purchase/IAPController.h"

#include <exception>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Log.h"
#include "store/purchase/IAPProductHelper.h"
#include "store/purchase/IReceiptValidator.h"
#include "store/purchase/PurchaseLedger.h"
#include "store/purchase/PurchaseStartRecord.h"

namespace ombrix::store {

namespace services = platform::services;
using platform::Log;

// The frame tasks are held by reference and must outlive the controller; the other collaborators
// are shared.
IAPController::IAPController(std::shared_ptr<utilities::common::IInitializeAsync> unityServiceInitializer,
                             std::shared_ptr<const IAPProductCatalog> iapProductCatalog,
                             std::shared_ptr<data::PlayerData> playerData, Store store, platform::FrameTasks& tasks)
    : InitializeSystemAsync(tasks),
      _unityServiceInitializer(std::move(unityServiceInitializer)),
      _playerData(std::move(playerData)),
      _iapProductCatalog(std::move(iapProductCatalog)),
      _store(std::move(store)),
      _tasks(tasks) {}

platform::Task<> IAPController::InitializeInternalAsync() {
    // The platform services' start logs its own failure and always completes.
    if (_unityServiceInitializer) co_await _unityServiceInitializer->InitializeAsync();
    // A store answers on a later frame, never inside the container's build: the deliveries it
    // brings at start-up must meet the granting handler, which is made after this service.
    co_await _tasks.nextFrame();
    services::StoreLibrary::Configuration configuration;
    const auto& products = _iapProductCatalog->ProductCatalog();
    // An entry without a product or an id is logged by its position and left out, and the rest
    // still register: of three entries with the second id empty, the log names #1 and two reach
    // the store.
    for (size_t index = 0; index < products.size(); ++index) {
        const auto& product = products[index];
        if (!product || product->ProductID.empty()) {
            Log::error("ProductID IS NOT SPECIFIED FOR ITEM #" + std::to_string(index) + "!");
            continue;
        }
        // The cast goes by number, so the catalog's product types and the library's must keep the
        // same values.
        configuration.emplace_back(product->ProductID, static_cast<services::StoreProductType>(product->ProductType));
    }
    Log::info("IAPController | initialising the store library");
    _store.library->Initialize(*this, configuration);
    Log::info("IAPController | the store library was asked to initialise");
    // Only OnInitialized completes this task, so the initialization lasts until the library
    // reports success.
    co_await _tcs.task();
}

void IAPController::OnInitialized() {
    Log::info("IAPController.OnInitialized");
    // The flag is set before the task completes, so whoever resumes from the wait already sees the
    // service as initialized.
    SetIsInitialized(true);
    _tcs.trySetResult();
}

void IAPController::OnInitializeFailed(services::InitializationFailureReason reason, const std::string& message) {
    // The store library reports a later success by itself; the start stays open until then.
    if (message.empty())
        Log::warning(std::string("Purchaser Initialization Failed. Error: ") + services::ToString(reason) + ".");
    else
        Log::warning(std::string("Purchaser Initialization Failed. Error: ") + services::ToString(reason) +
                     ". Message: " + message + ".");
}

// Here an id the catalog lacks still raises the start event and reaches the library; the current
// product is then null and no start record is written.
void IAPController::OnPurchaseClicked(const std::string& productId) {
    OnPurchaseStartAction.raise();
    _currentProduct = GetProductFromID(productId);
    if (_currentProduct && _currentProduct->ConsumableDataPackage)
        _store.starts->Write(productId, *_currentProduct->ConsumableDataPackage);
    _store.library->InitiatePurchase(productId);
}

void IAPController::OnPurchaseClicked(const ProductPtr& product) {
    if (!product) return;
    OnPurchaseStartAction.raise();
    _currentProduct = product;
    // The record is written before the library is asked, so a delivery that arrives in a later run
    // can still find this package.
    if (product->ConsumableDataPackage) _store.starts->Write(product->ProductID, *product->ConsumableDataPackage);
    _store.library->InitiatePurchase(product->ProductID);
}

void IAPController::OnPurchaseClicked(const std::string& productId, PackagePtr package) {
    try {
        const auto found = GetProductFromID(productId);
        // Checked before the start event: an unknown id or a null package goes to the catch below,
        // which logs it, and listeners hear of no start.
        if (!found || !package) throw std::invalid_argument("no catalog product " + productId);
        // The catalog's product is shared, so the offer's package is put on a copy and the catalog
        // entry keeps its own.
        auto copy = std::make_shared<IAPProduct>(*found);
        OnPurchaseStartAction.raise();
        copy->ConsumableDataPackage = std::move(package);
        _currentProduct = copy;
        _store.starts->Write(productId, *copy->ConsumableDataPackage);
        _store.library->InitiatePurchase(productId);
    } catch (const std::exception&) {
        Log::error("OnPurchaseClicked exception with " + productId + "''");
    }
}

// Meaningful while a delivery's event is being raised: ProcessPurchase names the transaction in
// the ledger just before and clears it just after, so at other times the answer is false.
bool IAPController::DeliveryGranted() const {
    const auto& delivering = _store.ledger->Delivering();
    return !delivering.empty() && _store.ledger->Saved(delivering);
}

services::PurchaseProcessingResult IAPController::ProcessPurchase(const services::StoreProduct& purchase) {
    using Result = services::PurchaseProcessingResult;
    if (!_store.validator->Validate(purchase.id, purchase.transactionID, purchase.receipt)) {
        Log::warning("IAPController | the receipt of transaction " + purchase.transactionID + " (" + purchase.id +
                     ") does not verify: nothing is granted");
        OnPurchaseFailed(purchase, services::PurchaseFailureReason::SignatureInvalid);
        return Result::Complete;
    }
    // Holding a transaction and having it saved are asked separately: one that is held but not yet
    // saved raises no second event, yet stays Pending.
    if (_store.ledger->Holds(purchase.transactionID)) {
        Log::info("IAPController | transaction " + purchase.transactionID + " was granted before");
        if (_currentProduct && _currentProduct->ProductID == purchase.id) _currentProduct = nullptr;
        ForgetStartOf(purchase.id);
        return _store.ledger->Saved(purchase.transactionID) ? Result::Complete : Result::Pending;
    }
    services::StopAtKillPoint("before-grant");
    _store.ledger->SetDelivering(purchase.transactionID);
    // A handler's exception stops here, so the delivering mark is still cleared and the ledger
    // still gives the verdict; a handler that saved the grant and then threw ends as Complete.
    try {
        RaiseDelivery(purchase);
    } catch (const std::exception& e) {
        Log::error(std::string("IAPController | a delivery's handler failed: ") + e.what());
    }
    const bool granted = _store.ledger->Saved(purchase.transactionID);
    _store.ledger->SetDelivering({});
    _autoRestore = true;
    if (!granted) {
        Log::warning("IAPController | the grant of transaction " + purchase.transactionID +
                     " is not in the saved inventory: the store keeps it");
        // The start record is kept on this path. The current product was already taken by the
        // first attempt, so a redelivery of an offer finds its package through that record.
        return Result::Pending;
    }
    ForgetStartOf(purchase.id);
    services::StopAtKillPoint("before-finish");
    return Result::Complete;
}

void IAPController::RaiseDelivery(const services::StoreProduct& purchase) {
    if (_currentProduct && _currentProduct->ProductID == purchase.id) {
        // Emptied before the event is raised, so a handler that starts another purchase sets a new
        // current product that nothing here wipes afterwards.
        const auto product = std::exchange(_currentProduct, nullptr);
        OnPurchaseSucceededAction.raise(product, purchase.metadata.localizedPrice, purchase.metadata.isoCurrencyCode);
        return;
    }
    PackagePtr package;
    // A record counts only for its own product: with one written for "a", a delivery of "b" falls
    // through to the catalog's package.
    if (const auto start = _store.starts->Read(); start && start->productId == purchase.id) package = start->package;
    if (!package) {
        const auto product = GetProductFromID(purchase.id);
        if (!product) {
            Log::error("IAPController | a delivery of " + purchase.id + ", which the catalog lacks: nothing granted");
            return;
        }
        package = product->ConsumableDataPackage;
    }
    OnRestoreSucceeded.raise(package, purchase.id, _autoRestore);
}

// Clears the record only when it belongs to this product, so finishing one purchase leaves the
// record of another in place.
void IAPController::ForgetStartOf(const std::string& productId) {
    if (const auto start = _store.starts->Read(); start && start->productId == productId) _store.starts->Clear();
}

void IAPController::OnPurchaseFailed(const services::StoreProduct& product, services::PurchaseFailureReason reason) {
    const std::string name = services::ToString(reason);
    Log::warning("Purchaser Failed with reason " + name);
    // The current product is taken whatever id failed, and listeners receive null when no purchase
    // was under way in this run.
    const auto current = std::exchange(_currentProduct, nullptr);
    ForgetStartOf(product.id);
    OnPurchaseFailedAction.raise(current, name, product.receipt);
}

void IAPController::OnPurchaseFailed(const services::StoreProduct& product,
                                     const services::PurchaseFailureDescription& description) {
    Log::warning(std::string("Purchaser Failed (") + services::ToString(description.reason) + ") for " +
                 description.productId + ": " + description.message);
    // Unlike the overload above, listeners get the store's own message here instead of the
    // reason's name.
    const auto current = std::exchange(_currentProduct, nullptr);
    ForgetStartOf(product.id);
    OnPurchaseFailedAction.raise(current, description.message, product.receipt);
}

// Gives 0 for a product the library does not know, so a caller can't tell that from a price of
// zero.
double IAPController::GetProductPrice(const std::string& productID) const {
    const auto product = _store.library->WithID(productID);
    return product ? product->metadata.localizedPrice : 0.0;
}

std::string IAPController::GetProductPriceString(const IAPProduct& product) const {
    return GetProductPriceString(product.ProductID);
}

std::string IAPController::GetProductPriceString(const std::string& productID) const {
    const auto product = _store.library->WithID(productID);
    // An empty text means the library has no such product.
    if (!product) return {};
    return FormatProductPrice(product->metadata.localizedPrice, product->metadata.isoCurrencyCode);
}

// The price is written in both cases, 0 when the catalog lacks the id; the return value tells the
// two apart.
bool IAPController::GetProductDefaultPrice(const std::string& productID, float& price) const {
    const auto product = GetProductFromID(productID);
    if (!product) {
        price = 0.0f;
        Log::error("GetProductDefaultPrice exception with " + productID + "''");
        return false;
    }
    price = product->DefaultPrice;
    return true;
}

std::string IAPController::GetProductCurrencyCode(const IAPProduct& product) const {
    const auto found = _store.library->WithID(product.ProductID);
    return found ? found->metadata.isoCurrencyCode : std::string();
}

// For a product unknown to the library the helper is given an empty currency code.
std::string IAPController::GetProductCurrencySymbol(const IAPProduct& product) const {
    return IAPProductHelper::GetCurrencySymbol(GetProductCurrencyCode(product));
}

// Callers in this class check the result for null, which stands for an id outside the catalog.
ProductPtr IAPController::GetProductFromID(const std::string& productID) const {
    return _iapProductCatalog->GetProductFromID(productID);
}

}  // namespace ombrix::store
