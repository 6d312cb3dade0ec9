/*
 * Puts the running theme campaign on screen as a map button, a sale label, a buy button and a
 * popup. Each view holds its own copy of CampaignThemeServices and asks ActiveCampaign again
 * whenever it acts, so a sale that ends between two calls is noticed and null there means there is
 * nothing to offer. Package id and discount are both picked by IsBuyer, which keeps the product
 * and its percentage paired. The views read their services in onEnable, so they have to be
 * constructed before they are enabled.
 */
#include "store/campaigns/CampaignThemeViews.h"

#include <utility>

#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/PriceBeforeDiscount.h"
#include "store/campaigns/CampaignTheme.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::store::campaigns {

namespace {

std::string ThemeLocalized(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// A picture filling `parent`, behind its other parts; nothing for an empty sprite name.
void PlaceThemePicture(platform::GameObject* parent, const std::string& sprite) {
    if (!parent || sprite.empty()) return;
    auto& picture = parent->createChild("Background");
    auto& rect = picture.addComponent<platform::RectTransform>();
    // Anchors at opposite corners of the parent make the picture stretch with it.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    picture.addComponent<platform::Image>().sprite = platform::Sprite{sprite};
    picture.setSiblingIndex(0);
}

// The localized price the store writes ("4.99 USD") as its amount and its ISO code.
bool SplitStorePrice(const std::string& text, float& amount, std::string& iso) {
    // Searches from the end, so the split falls before the ISO code even if the amount holds
    // blanks. "4.99 USD" splits at index 4 into 4.99 and "USD".
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos) return false;
    try {
        size_t used = 0;
        amount = std::stof(text.substr(0, blank), &used);
        // The number must fill the whole text before the blank. "1 299.00 USD" leaves "1 299.00",
        // stof stops after one of its eight characters, and the price is refused instead of being
        // read as 1. By then `amount` is already overwritten, so callers may use the outputs only
        // on true.
        if (used != blank) return false;
    } catch (const std::exception&) {
        // stof throws when the text does not start with a number, as in "$4.99 USD", or when the
        // value is out of range.
        return false;
    }
    iso = text.substr(blank + 1);
    return true;
}

}  // namespace

const CampaignThemeDatas* CampaignThemeServices::ActiveCampaign() const {
    // A non-null result also proves that model and theme are set, which callers rely on.
    if (!model || !theme || !model->IsActive()) return nullptr;
    return theme->CurrentCampaign();
}

// With no player data the player counts as a non-buyer and gets the small package.
bool CampaignThemeServices::IsBuyer() const { return coreDataModel && coreDataModel->isBuyer(); }

std::string CampaignThemeServices::PackageId(const CampaignThemeDatas& campaign) const {
    return IsBuyer() ? campaign.BigPackageProductSO : campaign.SmallPackageProductSO;
}

int CampaignThemeServices::Discount(const CampaignThemeDatas& campaign) const {
    return IsBuyer() ? campaign.DiscountPerBuyer : campaign.DiscountPerNonBuyer;
}

void CampaignThemeButton::Construct(CampaignThemeServices services) {
    s_ = std::move(services);
    // Made now: the period the button offers is renewed first.
    if (s_.theme) s_.theme->StartAction();
}

void CampaignThemeButton::onCloned(const platform::CloneMap& map) {
    campaignButton = map.map(campaignButton);
    campaignButtonBgTransform = map.map(campaignButtonBgTransform);
}

bool CampaignThemeButton::IsOpenToPlayer() const {
    const auto* campaign = s_.ActiveCampaign();
    // With a ValidLevel of 20, level 21 gives 20 >= 20 and opens the sale, while level 20 gives 19
    // and does not. The model needs no null check of its own, since ActiveCampaign returned a
    // campaign.
    return campaign && s_.coreDataModel && s_.coreDataModel->currentLevel() - 1 >= campaign->ValidLevel &&
           !s_.model->HasPlayerBought();
}

void CampaignThemeButton::ButtonActions() {
    auto* button = campaignButton.get();
    if (!button) return;
    // A closed sale returns before the purchase connection is made, so a hidden button does not
    // listen.
    if (!IsOpenToPlayer()) {
        button->setActive(false);
        return;
    }
    // The handler captures `this`, so the connection must not outlive the enabled state; onDisable
    // drops it.
    if (s_.store)
        purchased_ = s_.store->OnPurchaseSucceededAction.connect(
            [this](const IAPStore::ProductPtr& product, double price, const std::string& iso) {
                OnPurchaseSuccess(product, price, iso);
            });
    button->setActive(true);
    // ActiveCampaign can be dereferenced unchecked because IsOpenToPlayer has just found a
    // campaign.
    PlaceThemePicture(campaignButtonBgTransform.get(), s_.ActiveCampaign()->PopupDatas.CampaignMapButtonBg);
}

void CampaignThemeButton::OnPurchaseSuccess(const IAPStore::ProductPtr& product, double, const std::string&) {
    const auto* campaign = s_.ActiveCampaign();
    if (!product) return;
    if (!campaign) {
        platform::Log::exception("Exception on CampaignThemeButton OnPurchaseSuccess. no active campaign");
        return;
    }
    // Compares both ids instead of asking PackageId, whose answer follows IsBuyer at this moment
    // and could name the other package if the player's status has changed since the offer.
    if (product->ProductID != campaign->BigPackageProductSO && product->ProductID != campaign->SmallPackageProductSO)
        return;
    if (auto* button = campaignButton.get()) button->setActive(false);
}

void CampaignThemeSaleText::onEnable() {
    const auto* campaign = s_.ActiveCampaign();
    // `placed_` is set only once a campaign is found. An enable without a sale can therefore still
    // place the label later, and repeated enables do not stack pictures.
    if (!campaign || placed_) return;
    placed_ = true;
    PlaceThemePicture(&gameObject(), campaign->PopupDatas.CampaignMapButtonSale);
}

std::shared_ptr<const IAPProduct> CampaignThemeBuyButtonListener::CurrentProduct() const {
    const auto* campaign = s_.ActiveCampaign();
    if (!campaign || !s_.catalog) return nullptr;
    return s_.catalog->GetProductFromID(s_.PackageId(*campaign));
}

void CampaignThemeBuyButtonListener::onCloned(const platform::CloneMap& map) {
    // This override replaces the base's version, so the base is called explicitly to keep its own
    // clone handling.
    InAppBuyButtonListener::onCloned(map);
    beforeDiscountPriceText = map.map(beforeDiscountPriceText);
}

void CampaignThemeBuyButtonListener::onEnable() {
    const auto* campaign = s_.ActiveCampaign();
    SO = CurrentProduct();
    if (!campaign || !SO) {
        // No package to sell: the button reads as the store's buttons of an unknown product do.
        if (auto* label = priceText.get()) label->text = UnknownProductText;
        return;
    }
    // Set before the product is handed to the base, because both price-text overrides compute the
    // old price from this field.
    discountPercentage = static_cast<float>(s_.Discount(*campaign));
    SetProduct(SO, SO->DefaultPrice);
}

void CampaignThemeBuyButtonListener::SetPriceTextViaLocalizedPrice() {
    // A store that is up but knows no price for the package: the catalogue's default price.
    if (IAPController && _product && IAPController->GetProductPriceString(*_product).empty()) {
        SetPriceTextViaDefaultPrice();
        return;
    }
    InAppBuyButtonListener::SetPriceTextViaLocalizedPrice();
    if (!IAPController || !_product) return;
    float amount = 0.0f;
    std::string iso;
    // A store price that cannot be split leaves the before-discount label as it was; the selling
    // price is already written by the base.
    if (!SplitStorePrice(IAPController->GetProductPriceString(*_product), amount, iso)) return;
    if (const auto before = GetPriceBeforeDiscount(discountPercentage, amount))
        ShowBeforeDiscount(FormatDefaultPrice(*before) + iso);
}

void CampaignThemeBuyButtonListener::SetPriceTextViaDefaultPrice() {
    InAppBuyButtonListener::SetPriceTextViaDefaultPrice();
    // Looks the product up again instead of using `_product`, so the old price is based on the
    // catalogue price of the package offered now.
    const auto product = CurrentProduct();
    if (!product) return;
    if (const auto before = GetPriceBeforeDiscount(discountPercentage, product->DefaultPrice))
        ShowBeforeDiscount("$" + FormatDefaultPrice(*before));
}

void CampaignThemeBuyButtonListener::ShowBeforeDiscount(const std::string& text) {
    if (auto* label = beforeDiscountPriceText.get()) label->text = text;
}

void CampaignThemeUI::onCloned(const platform::CloneMap& map) {
    campaignBgTransform = map.map(campaignBgTransform);
    sloganText = map.map(sloganText);
    headText = map.map(headText);
    badgeText = map.map(badgeText);
}

void CampaignThemeUI::onEnable() {
    // Connected even when no campaign is active; SetProductData does its own check and returns
    // early in that case.
    if (s_.coreDataModel)
        buyerWatch_ = s_.coreDataModel->OnChanged().connect(
            [this](data::CoreDataModel&, const data::CoreDataModel&) { SetProductData(); });
    if (!s_.ActiveCampaign()) return;
    // Has to run before SetTexts, whose badge shows the discountPercentage stored here.
    SetProductData();
    SetBackgroundImageData();
    SetTexts();
}

void CampaignThemeUI::SetProductData() {
    const auto* campaign = s_.ActiveCampaign();
    if (!campaign) return;
    ProductData = s_.catalog ? s_.catalog->GetProductFromID(s_.PackageId(*campaign)) : nullptr;
    discountPercentage = static_cast<float>(s_.Discount(*campaign));
}

void CampaignThemeUI::SetBackgroundImageData() {
    const auto* campaign = s_.ActiveCampaign();
    if (!campaign) return;
    const auto& popup = campaign->PopupDatas;
    PlaceThemePicture(campaignBgTransform.get(),
                      s_.IsBuyer() ? popup.CampaignPopupBuyerBg : popup.CampaignPopupNonBuyerBg);
}

void CampaignThemeUI::SetTexts() {
    const auto* campaign = s_.ActiveCampaign();
    if (!campaign) return;
    // A slogan whose object is switched off is skipped and keeps its text.
    if (auto* slogan = sloganText.get(); slogan && slogan->gameObject().activeSelf())
        slogan->text = ThemeLocalized(campaign->PopupDatas.CampaignSloganLocalizationKey);
    if (auto* head = headText.get()) head->text = ThemeLocalized(campaign->PopupDatas.CampaignHeaderLocalizationKey);
    SetDiscountBadgeText(FormatDefaultPrice(discountPercentage));
}

void CampaignThemeUI::SetDiscountBadgeText(const std::string& text) {
    auto* badge = badgeText.get();
    if (!badge) return;
    std::string format = ThemeLocalized(discountPercentageLocalizationKey);
    const auto slot = format.find("{0}");
    // Replaces the three characters of the first "{0}". With "%{0} Off" and "30" the slot is at
    // index 1 and the badge reads "%30 Off". A translation without the slot is shown unchanged.
    if (slot != std::string::npos) format.replace(slot, 3, text);
    badge->text = format;
}

}  // namespace ombrix::store::campaigns
