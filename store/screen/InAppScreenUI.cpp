/*
 * Builds the store's list and keeps its remove-ads parts in step with the player's inventory. When
 * the screen awakes it sorts the catalog into packages and single products, then instantiates a
 * card or banner for them and hands each its product. The cards and banners fill in their texts,
 * pictures and badges later, in their own start, from that product. The RemoveAds amount is shared
 * by the screen's padding, the top banner and the single banners that sell it, each with its own
 * watch on the item.
 */
#include "store/screen/InAppScreenUI.h"

#include <cctype>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "store/InAppBuyButtonListener.h"
#include "store/screen/IWelcomePackController.h"

namespace ombrix::store {

namespace {

constexpr const char* RemoveAdsName = "RemoveAds";

std::string Localized(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// A player without the item counts as owning 0, so the banners treat it as not bought.
int64_t RemoveAdsAmount(const data::PlayerData& player) {
    const auto item = (*player.consumableData())[RemoveAdsName];
    return item ? item->amount() : 0;
}

// The callback gets the new amount only. Without the item there is nothing to watch and the
// connection is empty.
platform::Connection WatchRemoveAds(const data::PlayerData& player, std::function<void(int64_t)> changed) {
    const auto item = (*player.consumableData())[RemoveAdsName];
    if (!item) return {};
    return item->OnChanged().connect(
        [changed = std::move(changed)](data::ConsumableItem& now, const data::ConsumableItem&) {
            changed(now.amount());
        });
}

// Empty text is blank too. The characters are read as unsigned because isspace is undefined for
// negative values, which UTF-8 bytes can give as plain char.
bool IsBlank(const std::string& text) {
    for (const unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

}  // namespace

// --- package card ---

void InAppPackageUI::onCloned(const platform::CloneMap& map) {
    // The copied references still point into the original; mapping them makes the copy change its
    // own parts and not the template's.
    headerText = map.map(headerText);
    packageImage = map.map(packageImage);
    badgeObject = map.map(badgeObject);
    badgeText = map.map(badgeText);
    _buyButton = map.map(_buyButton);
}

// To be called before start, which does nothing on a card without a product. The button gets the
// product here already, so it does not depend on start.
void InAppPackageUI::SetProductData(ProductPtr product) {
    ProductData = std::move(product);
    if (auto* button = _buyButton.get(); button && ProductData)
        button->SetProduct(ProductData, ProductData->DefaultPrice);
}

void InAppPackageUI::start() {
    if (!ProductData) return;
    if (CoreDataModel) {
        // The watch covers a player who becomes a buyer while the card exists; the direct call
        // below covers one who already is.
        buyerWatch_ = CoreDataModel->OnChanged().connect([this](data::CoreDataModel& now, const data::CoreDataModel&) {
            NonBuyerPackInitialControl(now.isBuyer(), ProductData->ProductID);
        });
        NonBuyerPackInitialControl(CoreDataModel->isBuyer(), ProductData->ProductID);
    }
    SetPackageUIContent(*ProductData);
}

void InAppPackageUI::SetPackageUIContent(const IAPProduct& product) {
    SetPackageHeader(product.Description);
    SetPackageImage(product.Sprite);
    SetPackageBadge(CheckPackageHasBadge(), product.BadgeDescription);
}

void InAppPackageUI::SetPackageHeader(const std::string& titleKey) {
    if (auto* text = headerText.get()) text->text = Localized(titleKey);
}

void InAppPackageUI::SetPackageImage(const std::string& sprite) {
    // Only the sprite's name changes; its other settings stay as the template has them.
    if (auto* image = packageImage.get()) image->sprite.name = sprite;
}

// A description of spaces alone counts as no badge.
bool InAppPackageUI::CheckPackageHasBadge() const { return ProductData && !IsBlank(ProductData->BadgeDescription); }

void InAppPackageUI::SetPackageBadge(bool hasBadge, const std::string& description) {
    // Set in both cases, so a badge left active in the template is hidden when the product has
    // none.
    if (auto* badge = badgeObject.get()) badge->setActive(hasBadge);
    if (!hasBadge) return;
    if (auto* text = badgeText.get()) text->text = Localized(description);
}

void InAppPackageUI::NonBuyerPackInitialControl(bool isBuyer, const std::string& productID) {
    // Only ever hides the card; a player who is not a buyer leaves its state untouched.
    if (isBuyer && (productID == StarterPackId || productID == WelcomePackId)) gameObject().setActive(false);
}

economy::flights::VisualTexts InAppPackageUI::GetVirtualCurrencyAndEnergyData() const {
    // Without a helper or a product the group is empty, and the row that asked for it hides
    // itself. The three getters below do the same for their groups.
    return dataHelper && ProductData ? dataHelper->GetVirtualCurrencyAndEnergyData(*ProductData->ConsumableDataPackage)
                                     : economy::flights::VisualTexts{};
}
economy::flights::VisualTexts InAppPackageUI::GetGameplayBoostersData() const {
    return dataHelper && ProductData ? dataHelper->GetGameplayBoostersData(*ProductData->ConsumableDataPackage)
                                     : economy::flights::VisualTexts{};
}
economy::flights::VisualTexts InAppPackageUI::GetMenuPlayBoostersData() const {
    return dataHelper && ProductData ? dataHelper->GetMenuPlayBoostersData(*ProductData->ConsumableDataPackage)
                                     : economy::flights::VisualTexts{};
}
economy::flights::VisualTexts InAppPackageUI::GetUnlimitedMenuPlayBoostersData() const {
    return dataHelper && ProductData ? dataHelper->GetUnlimitedMenuPlayBoostersData(*ProductData->ConsumableDataPackage)
                                     : economy::flights::VisualTexts{};
}

// --- single product banner ---

InAppBannerRemoveAdsController::InAppBannerRemoveAdsController(platform::GameObject& banner,
                                                               std::shared_ptr<data::PlayerData> data)
    : _banner(&banner), _data(std::move(data)) {
    // Sets the state at creation, and the watch follows later changes: amount 0 shows the banner,
    // 1 or more hides it.
    banner.setActive(RemoveAdsAmount(*_data) < 1);
    watch_ = WatchRemoveAds(*_data, [this](int64_t amount) { NonConsumableOnChange(amount); });
}

void InAppBannerRemoveAdsController::NonConsumableOnChange(int64_t newAmount) {
    // The banner is looked up through its reference at each change, and nothing happens when that
    // gives none.
    if (auto* banner = _banner.get()) banner->setActive(newAmount < 1);
}

void InAppBannerUI::onCloned(const platform::CloneMap& map) {
    giftImage = map.map(giftImage);
    countText = map.map(countText);
    _buyButton = map.map(_buyButton);
}

void InAppBannerUI::SetProductData(ProductPtr product, std::shared_ptr<data::PlayerData> playerData) {
    ProductData = std::move(product);
    _playerData = std::move(playerData);
    if (auto* button = _buyButton.get(); button && ProductData)
        button->SetProduct(ProductData, ProductData->DefaultPrice);
}

void InAppBannerUI::start() {
    if (!ProductData) return;
    SetGift();
    // Only a banner whose package contains RemoveAds hides on owning it; banners for other
    // products stay visible.
    if (_playerData && (*ProductData->ConsumableDataPackage)[RemoveAdsName])
        removeAds_ = std::make_shared<InAppBannerRemoveAdsController>(gameObject(), _playerData);
}

void InAppBannerUI::onDestroy() {
    // Ends the inventory watch together with the banner, whose visibility it would otherwise go on
    // changing.
    if (removeAds_) removeAds_->UnSubscribeAction();
}

void InAppBannerUI::SetGift() {
    // An empty package has no single gift to ask for, so the template's picture and text stay.
    if (!dataHelper || !ProductData || ProductData->ConsumableDataPackage->ConsumableItems.empty()) return;
    const auto [reference, amount] = dataHelper->GetSingleGiftData(*ProductData->ConsumableDataPackage);
    if (auto* image = giftImage.get(); image && reference) image->sprite = reference->sprite;
    if (auto* text = countText.get())
        text->text = economy::flights::ConsumableItemUIHelper::GetSingleGiftDescription(ProductData->ProductID, amount);
}

// --- top remove-ads banner ---

void InAppRemoveAdsBannerController::Construct(std::shared_ptr<data::PlayerData> playerData,
                                               std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> ads) {
    _playerData = std::move(playerData);
    _adsController = std::move(ads);
    if (!_playerData) return;
    // Applied once by hand, then by the watch for each later change.
    CheckRemoveAds(RemoveAdsAmount(*_playerData));
    watch_ = WatchRemoveAds(*_playerData, [this](int64_t amount) { CheckRemoveAds(amount); });
}

void InAppRemoveAdsBannerController::CheckRemoveAds(int64_t newAmount) {
    // Both conditions are needed: ads not yet removed and interstitials allowed. Without the ads
    // service the banner is hidden. The ads side is asked again only when the amount changes.
    gameObject().setActive(newAmount < 1 && _adsController && _adsController->CanShowInterstitial());
}

// --- the screen ---

void InAppScreenUI::onCloned(const platform::CloneMap& map) {
    instantiateTarget = map.map(instantiateTarget);
    ShopRewardsBanner = map.map(ShopRewardsBanner);
    removeAdsBanner = map.map(removeAdsBanner);
}

void InAppScreenUI::awake() {
    // Both are dereferenced below and in GenerateIAPPackages; without them the list stays empty.
    if (!services.catalog || !services.playerData) return;
    watch_ = WatchRemoveAds(*services.playerData, [this](int64_t amount) { CheckRemoveAds(amount); });
    const bool adsCanShow = services.adsController && services.adsController->CanShowInterstitial();
    // The top banner is hidden in the same cases, so owning 0 with interstitials not allowed also
    // selects the remove-ads padding.
    ResizeLayoutGroup(RemoveAdsAmount(*services.playerData) >= 1 || !adsCanShow);
    if (auto* banner = removeAdsBanner.get()) {
        if (auto* top = banner->getComponent<InAppRemoveAdsBannerController>())
            top->Construct(services.playerData, services.adsController);
    }
    GenerateIAPPackages();
    InstantiateCatalog();
    if (auto* banner = ShopRewardsBanner.get(); banner && services.coreDataModel) {
        // Without a level source the unlock level is 0. With an unlock level of 10, level 9 hides
        // the banner and level 10 shows it.
        const int unlockLevel = services.shopRewardsLevel ? services.shopRewardsLevel() : 0;
        banner->setActive(services.coreDataModel->currentLevel() >= unlockLevel);
    }
}

void InAppScreenUI::GenerateIAPPackages() {
    // Cleared first, so a second run does not list products twice.
    inAppPackageObjects.clear();
    inAppSingleObjects.clear();
    for (const auto& product : services.catalog->ProductCatalog()) {
        // Products sold only by their own features (the offers) are registered but never listed.
        if (!product || !product->CanIAPProductPackageShownInStore) continue;
        // Campaign packages are left out here, while single products are listed without that test.
        if (product->Kind == IAPProductKind::Package && !product->IsCampaign) inAppPackageObjects.push_back(product);
        if (product->Kind == IAPProductKind::Single) inAppSingleObjects.push_back(product);
    }
}

void InAppScreenUI::InstantiateCatalog() {
    auto* scene = gameObject().scene();
    auto* target = instantiateTarget.get();
    if (!scene || !target) return;
    // Each copy gets its services from the construct callback before its product is set, so
    // SetProduct runs on a button that has already been through it.
    const auto make = [&](const platform::GameObject& original) -> platform::GameObject& {
        auto& made = scene->instantiate(original, target);
        if (services.construct) services.construct(made);
        Made.emplace_back(&made);
        return made;
    };
    for (const auto& product : inAppPackageObjects) {
        // Any id containing "one_time" is the welcome pack's case. It gets the special banner or
        // nothing: the continue below keeps it from ever becoming an ordinary card.
        if (product->ProductID.find("one_time") != std::string::npos) {
            if (WelcomePackBanner && services.welcomePackController &&
                services.welcomePackController->CanWelcomePackInstantiate()) {
                auto& banner = make(*WelcomePackBanner);
                if (auto* button = banner.getComponentInChildren<InAppBuyButtonListener>(true))
                    button->SetProduct(product, product->DefaultPrice);
            }
            continue;
        }
        if (!InAppPackagePrefab) continue;
        auto& card = make(*InAppPackagePrefab);
        if (auto* ui = card.getComponent<InAppPackageUI>()) {
            // Set before the card's start, which takes the buyer state from it; without it a card
            // is not hidden for buyers.
            ui->CoreDataModel = services.coreDataModel;
            ui->SetProductData(product);
        }
    }
    // Made after all packages, so the singles follow them under the same target.
    for (const auto& product : inAppSingleObjects) {
        if (!InAppBannerPrefab) continue;
        auto& banner = make(*InAppBannerPrefab);
        if (auto* ui = banner.getComponent<InAppBannerUI>()) ui->SetProductData(product, services.playerData);
    }
}

void InAppScreenUI::ResizeLayoutGroup(bool removeAds) {
    // The list's layout reads the padding when it next stacks the list.
    contentTopPadding = removeAds ? removeAdsContentLayoutGroupTopPadding : normalContentLayoutGroupTopPadding;
}

// Runs on each change of the amount: going from 0 to 1 switches to the remove-ads padding while
// the screen is open.
void InAppScreenUI::CheckRemoveAds(int64_t newAmount) { ResizeLayoutGroup(newAmount > 0); }

}  // namespace ombrix::store
