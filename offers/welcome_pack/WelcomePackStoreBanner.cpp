/*
 * Puts the pack's buy button and the banner's self-hiding onto a store banner that the caller has
 * already built. AddBuyButton fills in the button's texts, source and product before handing it
 * the controller, then adds the component that hides the banner. The listener it returns is a
 * component of the button's object, so the caller gets a reference and not ownership.
 */
#include "offers/welcome_pack/WelcomePackStoreBanner.h"

#include <utility>

#include "offers/welcome_pack/WelcomePackBuyButton.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "offers/welcome_pack/WelcomePackViews.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::offers {

WelcomePackStoreBannerButton::WelcomePackStoreBannerButton(std::shared_ptr<WelcomePackController> controller,
                                                           std::shared_ptr<data::CoreDataModel> coreDataModel,
                                                           std::shared_ptr<const store::IAPProductCatalog> catalog)
    : controller_(std::move(controller)), coreDataModel_(std::move(coreDataModel)), catalog_(std::move(catalog)) {}

store::InAppBuyButtonListener& WelcomePackStoreBannerButton::AddBuyButton(const Parts& parts) {
    auto& listener = parts.button.addComponent<WelcomePackBuyButtonListener>();
    listener.priceText = platform::Ref<platform::UIText>(&parts.price);
    listener.beforeDiscountPriceText = platform::Ref<platform::UIText>(&parts.beforeDiscount);
    listener._isInStore = true;
    listener._source = StoreSource;
    // Without a catalog the button is still made, with a null product.
    listener.offerProduct = catalog_ ? catalog_->GetProductFromID(WelcomePackHelper::ProductID) : nullptr;
    listener.Construct(controller_);
    parts.banner.addComponent<WelcomePackBannerDestroyer>().Construct(coreDataModel_);
    return listener;
}

}  // namespace ombrix::offers
