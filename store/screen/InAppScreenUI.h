#pragma once
// The store screen "Screen_InApp" (also the map's store page) and its product views. When the
// screen is made:
// 1. it follows the saved "RemoveAds" item;
// 2. it lays the list out for remove-ads (the top padding of remove-ads) when the player owns
//    remove-ads or interstitials may not show for them (the top remove-ads banner is hidden then);
// 3. it sorts the catalog: packages not of a campaign, then single products, each in catalog order;
// 4. it makes a card per package (the welcome pack, "one_time" in its id, only while its offer may
//    show, as its own banner, whose buy button binds that product) and then a banner per single
//    product;
// 5. it shows the shop rewards banner from the "ShopRewards" tutorial level on.
// A buyer sees neither the starter pack's card nor the welcome pack's: the cards hide as soon as
// the player buys anything.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "platform/base/Event.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/purchase/IAPProductCatalog.h"

namespace platform {
class GameObject;
class Image;
class UIText;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::gameplay::loop {
class IInterstitialShowCondition;
}  // namespace ombrix::gameplay::loop

namespace ombrix::store {

class InAppBuyButtonListener;
class IWelcomePackBannerButton;
class IWelcomePackController;

// A subscription a copied component does not take over: each copy makes its own.
struct OwnConnection {
    OwnConnection() = default;
    OwnConnection(const OwnConnection&) {}
    OwnConnection& operator=(const OwnConnection&) { return *this; }
    OwnConnection& operator=(platform::Connection made) {
        connection = std::move(made);
        return *this;
    }
    void disconnect() { connection.disconnect(); }
    platform::Connection connection;
};

class InAppPackageUI final : public platform::Cloneable<InAppPackageUI> {
public:
    // The two cards only a player who never bought sees.
    static constexpr const char* StarterPackId = "com.velmora.starter_pack";
    static constexpr const char* WelcomePackId = "com.velmora.one_time_welcome_pack";

    void onCloned(const platform::CloneMap& map) override;
    void start() override;
    void onDestroy() override { buyerWatch_.disconnect(); }

    void SetProductData(ProductPtr product);
    void SetPackageUIContent(const IAPProduct& product);
    void SetPackageHeader(const std::string& titleKey);
    void SetPackageImage(const std::string& sprite);
    bool CheckPackageHasBadge() const;
    void SetPackageBadge(bool hasBadge, const std::string& description);
    void NonBuyerPackInitialControl(bool isBuyer, const std::string& productID);

    economy::flights::VisualTexts GetVirtualCurrencyAndEnergyData() const;
    economy::flights::VisualTexts GetGameplayBoostersData() const;
    economy::flights::VisualTexts GetMenuPlayBoostersData() const;
    economy::flights::VisualTexts GetUnlimitedMenuPlayBoostersData() const;

    std::shared_ptr<data::CoreDataModel> CoreDataModel;
    ProductPtr ProductData;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> dataHelper;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::Image> packageImage;
    platform::Ref<platform::GameObject> badgeObject;
    platform::Ref<platform::UIText> badgeText;
    platform::Ref<InAppBuyButtonListener> _buyButton;

private:
    OwnConnection buyerWatch_;
};

// Shows a remove-ads product's banner only while remove-ads is not owned.
class InAppBannerRemoveAdsController {
public:
    InAppBannerRemoveAdsController(platform::GameObject& banner, std::shared_ptr<data::PlayerData> data);
    void NonConsumableOnChange(int64_t newAmount);
    void UnSubscribeAction() { watch_.disconnect(); }

private:
    platform::Ref<platform::GameObject> _banner;
    std::shared_ptr<data::PlayerData> _data;
    platform::Connection watch_;
};

class InAppBannerUI final : public platform::Cloneable<InAppBannerUI> {
public:
    void onCloned(const platform::CloneMap& map) override;
    void start() override;
    void onDestroy() override;

    void SetProductData(ProductPtr product, std::shared_ptr<data::PlayerData> playerData);
    void SetGift();

    ProductPtr ProductData;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> dataHelper;
    platform::Ref<platform::Image> giftImage;
    platform::Ref<platform::UIText> countText;
    platform::Ref<InAppBuyButtonListener> _buyButton;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<InAppBannerRemoveAdsController> removeAds_;
};

// The remove-ads banner at the top of the store: shown while remove-ads is not owned and
// interstitials may show.
class InAppRemoveAdsBannerController final : public platform::Cloneable<InAppRemoveAdsBannerController> {
public:
    void Construct(std::shared_ptr<data::PlayerData> playerData,
                   std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> adsController);
    void CheckRemoveAds(int64_t newAmount);
    void onDestroy() override { watch_.disconnect(); }
    // A copy of a template that holds the services watches the inventory from its creation.
    void awake() override {
        if (_playerData && !watch_.connection.connected()) Construct(_playerData, _adsController);
    }

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> _adsController;

private:
    OwnConnection watch_;
};

class InAppScreenUI final : public platform::Cloneable<InAppScreenUI> {
public:
    struct Services {
        std::shared_ptr<const IAPProductCatalog> catalog;
        std::shared_ptr<data::PlayerData> playerData;
        std::shared_ptr<data::CoreDataModel> coreDataModel;
        std::shared_ptr<const IWelcomePackController> welcomePackController;
        // The welcome pack's own buy button on its banner; none: the store's plain one.
        std::shared_ptr<IWelcomePackBannerButton> welcomePackBannerButton;
        std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> adsController;
        // The "ShopRewards" tutorial level, asked when the list is made (the schedule may load
        // after the scene); 0 when the schedule has none.
        std::function<int()> shopRewardsLevel;
        // Gives a made card or banner its buy button's services.
        std::function<void(platform::GameObject&)> construct;
    };

    void onCloned(const platform::CloneMap& map) override;
    void awake() override;
    void onDestroy() override { watch_.disconnect(); }

    void GenerateIAPPackages();
    void InstantiateCatalog();
    void ResizeLayoutGroup(bool removeAds);
    void CheckRemoveAds(int64_t newAmount);

    Services services;
    std::shared_ptr<const platform::GameObject> InAppPackagePrefab;
    std::shared_ptr<const platform::GameObject> InAppBannerPrefab;
    std::shared_ptr<const platform::GameObject> WelcomePackBanner;
    platform::Ref<platform::GameObject> instantiateTarget;
    platform::Ref<platform::GameObject> ShopRewardsBanner;
    platform::Ref<platform::GameObject> removeAdsBanner;
    float normalContentLayoutGroupTopPadding = 0.0f;
    float removeAdsContentLayoutGroupTopPadding = 0.0f;
    // The list's top padding now.
    float contentTopPadding = 0.0f;
    std::vector<ProductPtr> inAppPackageObjects;
    std::vector<ProductPtr> inAppSingleObjects;
    // What the list holds, in order (cards, the welcome pack's banner, single banners).
    std::vector<platform::Ref<platform::GameObject>> Made;

private:
    OwnConnection watch_;
};

}  // namespace ombrix::store
