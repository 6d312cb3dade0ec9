/*
 * Fills a banner row with its gifts once the base class's start has run.
 */
#include "offers/banners/BannerContentControllers.h"

namespace ombrix::offers {

void BannerContentControllerAbstract::start() {
    store::ContentControllerAbstract<BannersUI>::start();
    if (!PackageUI) return;
    // The row may start before the view; this call then sets the product, and does nothing if it
    // is already set.
    PackageUI->EnsureProductData();
    GiftDictionary = Gifts(*PackageUI);
    InitialGiftObjects(GiftDictionary);
}

void BannerGameplayBoostersContentController::ChangeGiftUI(
    const std::pair<economy::flights::VisualRef, std::string>& entry, platform::GameObject& giftObject) {
    BannerContentControllerAbstract::ChangeGiftUI(entry, giftObject);
    if (auto* gift = giftObject.getComponent<store::InAppGiftObject>())
        if (auto* text = gift->GiftText.get()) text->text = "x" + entry.second;
}

}  // namespace ombrix::offers
