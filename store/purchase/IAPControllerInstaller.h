#pragma once
// The store's bindings in the application-wide container, in this order, each a single instance
// made with the container: the platform services' start ("UnityServiceInitializer"); the shipped
// catalog (an IAPProductCatalog of ConsumableData); the store library (the recorded store of the
// settings, unless the run brought one); the receipt check, the purchase-start file and the
// ledger of granted transactions; the purchase service, as itself, as IAPStore and as the
// analytics' IAPController, its start begun when it is made and awaited by nothing; the purchase
// analytics handler; then the granting handler, after it, so that the analytics read the buyer
// flag as it was before the purchase.
#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
}  // namespace platform

namespace ombrix::store {

class IAPControllerInstaller final : public platform::Installer {
public:
    explicit IAPControllerInstaller(platform::FrameTasks& tasks) : tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& tasks_;
};

}  // namespace ombrix::store
