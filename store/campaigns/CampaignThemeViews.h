#pragma once
// The theme sale as the player sees it: a buyer gets the current campaign's big package with
// the buyer discount, everyone else the small one with the other discount.
//   CampaignThemeButton       renews the weekly period when it is made; while enabled it shows
//       the map's theme button with the campaign's background when the sale is open to the
//       player (active, level - 1 at least the campaign's ValidLevel, not bought this period) and
//       hears purchases, a purchase of either package hiding the button at once;
//   CampaignThemeSaleText     the campaign's sale label on the button, while the sale is active;
//   CampaignThemeBuyButtonListener  sells the package and shows, beside the price, the price
//       before the discount: after a store price its value and the ISO code with no blank
//       between, before the store is up "$" and the value for the catalog's default price;
//   CampaignThemeUI           the popup "Popup_CampaignTheme": the package the player gets (again
//       at once when the player becomes a buyer), its background, header, slogan and the
//       "%{0} Off" badge.
// The map step that opens the popup once a weekly period is the map's own theme step over the
// sale's model.
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/IAPStore.h"
#include "store/InAppBuyButtonListener.h"
#include "store/campaigns/SceneSubscription.h"

namespace ombrix::data {
class CoreDataModel;
}
namespace platform {
class GameObject;
class UIText;
}  // namespace platform

namespace ombrix::store {
class IAPProductCatalog;
}

namespace ombrix::store::campaigns {

class CampaignTheme;
class CampaignThemeDataModel;
struct CampaignThemeDataSO;
struct CampaignThemeDatas;

inline constexpr const char* CampaignThemePopup = "Popup_CampaignTheme";

// What the theme views share: the sale's state, list and logic, the player, and the catalog.
struct CampaignThemeServices {
    std::shared_ptr<CampaignThemeDataModel> model;
    std::shared_ptr<const CampaignThemeDataSO> list;
    std::shared_ptr<CampaignTheme> theme;
    std::shared_ptr<data::CoreDataModel> coreDataModel;
    std::shared_ptr<IAPStore> store;
    std::shared_ptr<const IAPProductCatalog> catalog;

    // The campaign at the model's index while the sale is active; null otherwise.
    const CampaignThemeDatas* ActiveCampaign() const;
    bool IsBuyer() const;
    // The package id and discount the player is offered.
    std::string PackageId(const CampaignThemeDatas& campaign) const;
    int Discount(const CampaignThemeDatas& campaign) const;
};

class CampaignThemeButton final : public platform::Cloneable<CampaignThemeButton> {
public:
    void Construct(CampaignThemeServices services);
    void ButtonActions();
    void OnPurchaseSuccess(const IAPStore::ProductPtr& product, double localizedPrice,
                           const std::string& isoCurrencyCode);

    platform::Ref<platform::GameObject> campaignButton;
    platform::Ref<platform::GameObject> campaignButtonBgTransform;

protected:
    void onEnable() override { ButtonActions(); }
    void onDisable() override { purchased_.disconnect(); }
    void onCloned(const platform::CloneMap& map) override;

private:
    bool IsOpenToPlayer() const;

    CampaignThemeServices s_;
    SceneConnection purchased_;
};

class CampaignThemeSaleText final : public platform::Cloneable<CampaignThemeSaleText> {
public:
    void Construct(CampaignThemeServices services) { s_ = std::move(services); }

protected:
    void onEnable() override;

private:
    CampaignThemeServices s_;
    bool placed_ = false;
};

class CampaignThemeBuyButtonListener final
    : public platform::Cloneable<CampaignThemeBuyButtonListener, InAppBuyButtonListener> {
public:
    void ConstructTheme(CampaignThemeServices services) { s_ = std::move(services); }
    std::shared_ptr<const IAPProduct> CurrentProduct() const;
    void SetPriceTextViaDefaultPrice() override;
    void SetPriceTextViaLocalizedPrice() override;
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::UIText> beforeDiscountPriceText;
    std::shared_ptr<const IAPProduct> SO;
    float discountPercentage = 0.0f;

protected:
    void onEnable() override;

private:
    void ShowBeforeDiscount(const std::string& text);

    CampaignThemeServices s_;
};

class CampaignThemeUI final : public platform::Cloneable<CampaignThemeUI> {
public:
    void Construct(CampaignThemeServices services) { s_ = std::move(services); }
    void SetProductData();
    void SetBackgroundImageData();
    void SetTexts();
    void SetDiscountBadgeText(const std::string& text);

    std::shared_ptr<const IAPProduct> ProductData;
    float discountPercentage = 0.0f;
    std::string discountPercentageLocalizationKey = "%{0} Off";
    platform::Ref<platform::GameObject> campaignBgTransform;
    platform::Ref<platform::UIText> sloganText;
    platform::Ref<platform::UIText> headText;
    platform::Ref<platform::UIText> badgeText;

protected:
    void onEnable() override;
    void onDisable() override { buyerWatch_.disconnect(); }
    void onCloned(const platform::CloneMap& map) override;

private:
    CampaignThemeServices s_;
    SceneConnection buyerWatch_;
};

}  // namespace ombrix::store::campaigns
