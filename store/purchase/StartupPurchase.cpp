/*
 * Turns two settings into one purchase: the product id is checked at once, then a coroutine waits
 * for the store and hands the product to the purchase service, with its own package when the
 * settings give one.
 */
#include "store/purchase/StartupPurchase.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/ConsumableData.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/json/Json.h"
#include "store/purchase/IAPController.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::store {

void StartupPurchase::StartFromSettings(const std::shared_ptr<IAPController>& service) {
    const auto productId = platform::Settings::getOr(ProductSetting, "");
    if (productId.empty() || !service) return;
    platform::Log::info("StartupPurchase | " + productId + " is bought once the store is ready");
    utilities::common::extensions::async::TaskExtensions::FireAndForget(
        BuyWhenReady(service, productId, platform::Settings::getOr(PackageSetting, "")));
}

// Taken by value, since the coroutine can outlive the caller's variables once it suspends.
platform::Task<> StartupPurchase::BuyWhenReady(std::shared_ptr<IAPController> service, std::string productId,
                                               std::string package) {
    co_await service->InitializeAsync();
    if (package.empty()) {
        if (const auto product = service->GetProductFromID(productId)) service->OnPurchaseClicked(product);
        co_return;
    }
    const auto parsed = platform::parseJson(package);
    // A malformed package stops the purchase; it does not fall back to the catalog's package.
    if (!parsed || !parsed->is_object()) {
        platform::Log::error("StartupPurchase | the package setting is no JSON object: nothing bought");
        co_return;
    }
    auto items = std::make_shared<data::ConsumableData>();
    // Entries with other than integer amounts are skipped: {"a": 3, "b": 1.5} sells only 3 of a.
    for (const auto& [name, amount] : parsed->items())
        if (amount.is_number_integer())
            items->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, amount.get<int64_t>()));
    service->OnPurchaseClicked(productId, std::move(items));
}

}  // namespace ombrix::store
