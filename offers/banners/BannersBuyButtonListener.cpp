/*
 * Runs a banner pack's buy button: shows its price texts, reports clicks and hands the purchase to
 * the store. The shared base holds that flow and asks the play-on and life buttons for the
 * product, the banner kind and the reporting source through virtual calls. The product and
 * discount are settled in Construct, so the price and click methods count on it having run.
 * Without a product nothing is bought and no price before the discount is written.
 */
#include "offers/banners/BannersBuyButtonListener.h"

#include <cstdlib>

#include "foundation/utility/AppStateListeners.h"
#include "offers/system/OffersSourceHelpers.h"
#include "platform/canvas/UIText.h"
#include "store/IAPStore.h"
#include "store/PriceBeforeDiscount.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

// "4.99 EUR" into 4.99 and "EUR"; false for a text of another shape.
bool SplitBannerStorePrice(const std::string& text, float& amount, std::string& iso) {
    // Splits at the last blank, so "1 299.00 EUR" leaves "1 299.00", where strtof stops after the
    // 1 and the split fails. A blank in first place is refused here because the empty number would
    // pass the end check below as 0.
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 >= text.size()) return false;
    const std::string number = text.substr(0, blank);
    char* end = nullptr;
    amount = std::strtof(number.c_str(), &end);
    if (end != number.c_str() + number.size()) return false;
    iso = text.substr(blank + 1);
    return true;
}

// Without an active scene name this is false, so the life banner then reports
// "retrypopup_banner_life".
bool InMap() {
    const auto& scene = utility::SceneListener::ActiveSceneName();
    return scene && *scene == utility::SceneListener::MAP_SCENE_NAME;
}

}  // namespace

std::string PlayOnBannerSource(const BannerTypeModel& model) {
    return OffersSourceHelpers::GetOffersSource("playon", BannersTypeName(model.BannerType));
}

std::string LifeBannerSource() {
    return OffersSourceHelpers::GetBannersSource(InMap() ? "lifeshop" : "retrypopup",
                                                 BannersTypeName(BannersType::Life));
}

// Only the sentinel -1 means no discount, so an entry with a discount of 0 still counts as having
// one.
bool BannersBuyButtonListenerBase::HasDiscount() const { return !store::Approximately(discountPercentage, NoDiscount); }

void BannersBuyButtonListenerBase::ShowBeforeDiscount(const std::string& text) {
    if (auto* label = beforeDiscountPriceText.get()) label->text = text;
}

void BannersBuyButtonListenerBase::OnClickListener() {
    // Sent before the store check, so a click that ends in the no-connection popup is reported
    // too.
    SendPopupClickEvent();
    if (!IAPController || !IAPController->IsInitialized()) {
        if (PopupManager) PopupManager->OpenPopup(NoConnectionPopup, true);
        return;
    }
    SetEventAnalyticAdditionalParameters();
    if (const auto* product = BannerProduct())
        IAPController->OnPurchaseClicked(productID, product->ConsumableDataPackage);
}

void BannersBuyButtonListenerBase::SetPriceTextViaDefaultPrice() {
    InAppBuyButtonListener::SetPriceTextViaDefaultPrice();
    const auto* product = BannerProduct();
    if (!HasDiscount() || !product) return;
    if (const auto before = store::GetPriceBeforeDiscount(discountPercentage, product->DefaultPrice))
        ShowBeforeDiscount("$" + store::FormatDefaultPrice(*before));
}

void BannersBuyButtonListenerBase::SetPriceTextViaLocalizedPrice() {
    const auto* product = BannerProduct();
    if (!IAPController || !product) return;
    const std::string price = IAPController->GetProductPriceString(*product);
    // Written before the split, so a store price of another shape, such as "$4.99" without a
    // blank, still shows and only the second text stays as it was.
    if (auto* label = priceText.get()) label->text = price;
    if (!HasDiscount()) return;
    float amount = 0.0f;
    std::string iso;
    if (!SplitBannerStorePrice(price, amount, iso)) return;
    if (const auto before = store::GetPriceBeforeDiscount(discountPercentage, amount))
        ShowBeforeDiscount(store::FormatDefaultPrice(*before) + iso);
}

std::shared_ptr<IAPPlayOnBannersProduct> PlayOnBannersBuyButtonListener::GetBannerProduct() const {
    return bannersDataConverter ? bannersDataConverter->GetPlayOnBannerProduct(GetBannerTypeModel()) : nullptr;
}
void PlayOnBannersBuyButtonListener::SendPopupClickEvent() {
    if (bannersSystemController)
        bannersSystemController->SendPopupClickEvent(PlayOnBannerSource(GetBannerTypeModel()), GetBannerTypeModel());
}
// Read from the controller at each call, so a click reports the kind current at that moment, while
// the product stays the one Construct fetched. Without a controller it is a default model.
BannerTypeModel PlayOnBannersBuyButtonListener::GetBannerTypeModel() const {
    return bannersSystemController ? bannersSystemController->GetCurrentBannerTypeModel() : BannerTypeModel();
}
void PlayOnBannersBuyButtonListener::SetEventAnalyticAdditionalParameters() {
    if (bannersSystemController)
        bannersSystemController->SetEventAnalyticAdditionalParameters(PlayOnBannerSource(GetBannerTypeModel()),
                                                                      GetBannerTypeModel());
}

std::shared_ptr<IAPLifeBannersProduct> LifeBannersBuyButtonListener::GetBannerProduct() const {
    return bannersDataConverter ? bannersDataConverter->GetLifeBannerProduct(GetBannerTypeModel()) : nullptr;
}
void LifeBannersBuyButtonListener::SendPopupClickEvent() {
    if (bannersSystemController) bannersSystemController->SendPopupClickEvent(LifeBannerSource(), GetBannerTypeModel());
}
void LifeBannersBuyButtonListener::SetEventAnalyticAdditionalParameters() {
    if (bannersSystemController)
        bannersSystemController->SetEventAnalyticAdditionalParameters(LifeBannerSource(), GetBannerTypeModel());
}

}  // namespace ombrix::offers
