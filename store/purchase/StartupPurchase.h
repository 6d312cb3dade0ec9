#pragma once
// For the tests that run the built game as a child process: when the setting
// "store.startupPurchase" names a catalog product id, the game buys it as soon as the store has
// initialised, as a tap on its buy button would; "store.startupPackage" (a JSON object of item
// names and amounts) sells it with that package instead of the catalog's, as an offer does. The
// shipped settings leave both empty, and nothing is bought.
#include <memory>
#include <string>

#include "platform/task/Task.h"

namespace ombrix::store {

class IAPController;

class StartupPurchase {
public:
    static constexpr const char* ProductSetting = "store.startupPurchase";
    static constexpr const char* PackageSetting = "store.startupPackage";

    // Begins the wait for the store when the setting names a product; else does nothing.
    static void StartFromSettings(const std::shared_ptr<IAPController>& service);

private:
    static platform::Task<> BuyWhenReady(std::shared_ptr<IAPController> service, std::string productId,
                                         std::string package);
};

}  // namespace ombrix::store
