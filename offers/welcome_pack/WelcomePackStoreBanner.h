#pragma once
// The welcome pack on the store's banner: the pack's buy button in its store form (no click event
// of its own; its purchase reports the source "welcomepack_store") over the banner's button, and
// the banner hiding itself for good once the player bought anything or reached the pack's last
// level. Bound for the whole run with the pack; the store's screens build their banners with it.
#include <memory>

#include "store/screen/IWelcomePackBannerButton.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::store {
class IAPProductCatalog;
}  // namespace ombrix::store

namespace ombrix::offers {

class WelcomePackController;

class WelcomePackStoreBannerButton final : public store::IWelcomePackBannerButton {
public:
    // The button's own source, after "welcomepack_".
    static constexpr const char* StoreSource = "store";

    WelcomePackStoreBannerButton(std::shared_ptr<WelcomePackController> controller,
                                 std::shared_ptr<data::CoreDataModel> coreDataModel,
                                 std::shared_ptr<const store::IAPProductCatalog> catalog);

    store::InAppBuyButtonListener& AddBuyButton(const Parts& parts) override;

private:
    std::shared_ptr<WelcomePackController> controller_;
    std::shared_ptr<data::CoreDataModel> coreDataModel_;
    std::shared_ptr<const store::IAPProductCatalog> catalog_;
};

}  // namespace ombrix::offers
