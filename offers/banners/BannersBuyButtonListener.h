#pragma once
// The buy button of a banner pack: the pack's price, and while its catalogue entry carries a
// discount also the price before the discount in a second text; a click reports itself and, with
// the store up, starts the purchase (without it, "Popup_NoConnection" opens and nothing is
// bought). Two buttons derive from it: the play-on banner's, over the entry the play-on banner
// shows now, and the life banner's, over (Life, LowPrice).
//
// Price texts: without the store, "$" and the catalogue's default price, and "$" and the price
// before the discount of the entry's default price; with it, the store's price text, and the
// price before the discount of the store's amount followed at once by its currency code. Without
// a discount the second text stays as the scene set it.
#include <memory>
#include <string>

#include "offers/banners/BannersRecords.h"
#include "offers/banners/BannersSystemController.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "store/InAppBuyButtonListener.h"

namespace platform {
class UIText;
}  // namespace platform

namespace ombrix::offers {

// The sources a banner's showing, clicks and purchase report: the play-on banner's is the offers'
// source of "playon", which names no banner section and so reads "_playon" for every kind; the
// life banner's is "lifeshop_banner_life" on the map and "retrypopup_banner_life" elsewhere.
std::string PlayOnBannerSource(const BannerTypeModel& model);
std::string LifeBannerSource();

class BannersBuyButtonListenerBase : public store::InAppBuyButtonListener {
public:
    static constexpr float NoDiscount = -1.0f;

    void onCloned(const platform::CloneMap& map) override {
        InAppBuyButtonListener::onCloned(map);
        beforeDiscountPriceText = map.map(beforeDiscountPriceText);
    }
    void OnClickListener() override;
    void SetPriceTextViaDefaultPrice() override;
    void SetPriceTextViaLocalizedPrice() override;

    platform::Ref<platform::UIText> beforeDiscountPriceText;
    float discountPercentage = NoDiscount;

protected:
    // The banner's product, as the concrete button made it.
    virtual const store::IAPProduct* BannerProduct() const = 0;
    virtual void SendPopupClickEvent() = 0;
    virtual BannerTypeModel GetBannerTypeModel() const = 0;
    virtual void SetEventAnalyticAdditionalParameters() = 0;
    bool HasDiscount() const;

    std::shared_ptr<BannersSystemController> bannersSystemController;
    std::shared_ptr<BannersDataConverter> bannersDataConverter;

private:
    void ShowBeforeDiscount(const std::string& text);
};

template <class Product>
class BannersBuyButtonListener : public BannersBuyButtonListenerBase {
public:
    void Construct(std::shared_ptr<BannersSystemController> systemController,
                   std::shared_ptr<BannersDataConverter> dataConverter) {
        bannersSystemController = std::move(systemController);
        bannersDataConverter = std::move(dataConverter);
        _product = GetBannerProduct();
        productID = _product ? _product->ProductID : std::string();
        SetDiscountValue();
        SetProduct(productID);
    }

protected:
    virtual void SetDiscountValue() {
        if (!bannersDataConverter) return;
        const auto discount = bannersDataConverter->GetBannerDiscountModel(GetBannerTypeModel());
        if (discount.HasDiscount) discountPercentage = discount.DiscountPercentage;
    }
    virtual std::shared_ptr<Product> GetBannerProduct() const = 0;
    const store::IAPProduct* BannerProduct() const override { return _product.get(); }

    std::shared_ptr<Product> _product;
};

// The play-on banner's button: the entry the banner shows now.
class PlayOnBannersBuyButtonListener final
    : public platform::Cloneable<PlayOnBannersBuyButtonListener, BannersBuyButtonListener<IAPPlayOnBannersProduct>> {
protected:
    std::shared_ptr<IAPPlayOnBannersProduct> GetBannerProduct() const override;
    void SendPopupClickEvent() override;
    BannerTypeModel GetBannerTypeModel() const override;
    void SetEventAnalyticAdditionalParameters() override;
};

// The life banner's button: always (Life, LowPrice).
class LifeBannersBuyButtonListener final
    : public platform::Cloneable<LifeBannersBuyButtonListener, BannersBuyButtonListener<IAPLifeBannersProduct>> {
protected:
    std::shared_ptr<IAPLifeBannersProduct> GetBannerProduct() const override;
    void SendPopupClickEvent() override;
    BannerTypeModel GetBannerTypeModel() const override { return {BannersType::Life, BannersPriceType::LowPrice}; }
    void SetEventAnalyticAdditionalParameters() override;
};

}  // namespace ombrix::offers
