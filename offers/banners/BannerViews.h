#pragma once
// What the player sees of the in-game offer banners:
//   PlayOnBannerUI / LifeBannerUI  a banner's header, its discount badge ("%{0} Off" filled with
//       the entry's percentage; hidden without a discount), its slogan (hidden for an empty key;
//       the play-on one filled with the play-on's extra moves, which its image also shows as
//       "+<moves>") and its pack; once filled the banner reports that it was shown. The play-on
//       banner shows the entry of the level's kind and price tier, the life banner (Life,
//       LowPrice); the life banner's source is "lifeshop" on the map and "retrypopup" elsewhere.
//   BgBannerInitializer  the art behind the banner: the life art, or the tier's background.
//   NormalBannerDurationTimer  the play-on banner's minute on the network clock ("01:00" down to
//       "00:00"), after which the banner system's timer ends;
//   PlayOnBannerTimerManager  keeps that countdown only in ordinary levels and removes the banner
//       when it ends; hard and super-hard levels keep the banner without a countdown.
//   PlayOnBannersPurchaseCompleteButtonListener  the claim of a play-on banner purchase: the
//       counters take the inventory, the first one marks the banner bought, and the level's
//       play-on hears the purchase (extra moves, the popups close, the level goes on).
//   InGameBannersLifeBannerPurchaseCompleteButtonListener  the claim of a life banner purchase:
//       the counters take the inventory and the topmost popup closes.
//   ScrollViewBannerElementPlayOnBanner  the game carousel's play-on page: not while the play-on
//       is still the free first one.
//   BannerTestController  the testers' forced kind: the banner of that kind takes the page.
// A banner's pack shows in rows of its families (BannerContentControllers.h).
#include <cstdint>
#include <memory>
#include <string>

#include "economy/flights/ConsumableVisuals.h"
#include "offers/banners/BannersRecords.h"
#include "offers/system/OffersSystemTimerBase.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/banner/ScrollViewBannerElement.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class DiContainer;
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class ConsumableData;
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class Match3PlayOnExtraMoveController;
class PlayOnCommonDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::gameplay::loop {
class BattlePassController;
class BattlePassDataModel;
class HardLevelsBaseSO;
}  // namespace ombrix::gameplay::loop

namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::audio {
class AudioController;
}  // namespace ombrix::audio

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::offers {

class IBattlePassBannerPage;

class BannersDataConverter;
class BannersSystemController;

namespace banners {
class BannersDataModel;
}  // namespace banners

class BannersUI : public platform::Component {
public:
    void Construct(std::shared_ptr<BannersSystemController> controller,
                   std::shared_ptr<BannersDataConverter> converter);

    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::GameObject> badgeObject;
    platform::Ref<platform::UIText> badgeText;
    // May be absent.
    platform::Ref<platform::UIText> sloganText;
    std::string discountPercentageLocalizationKey = "%{0} Off";
    // The items' pictures and amount texts for the pack's rows.
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> dataHelper;

    void SetPackageUIContent();
    void SetPackageBadge(bool hasDiscount, const std::string& percentage);
    void SetPackageHeader(const std::string& key);
    void SetDiscountBadgeText(const std::string& percentage);
    void SetSloganText(const std::string& key);
    virtual void TextSlogan(const std::string& key);
    virtual BannerTypeModel GetBannerTypeModel() const = 0;
    virtual void SetProductData() = 0;
    virtual void SendPopupOpenEvent() = 0;
    // The source the banner reports its showing and clicks with.
    virtual std::string Source() const = 0;

    // Sets the product once, for the view's start or the first pack row that reads it.
    void EnsureProductData();

    // The pack's families, each as (picture, amount text) pairs; empty without a pack.
    economy::flights::VisualTexts GetEnergyData() const;
    economy::flights::VisualTexts GetGameplayBoostersData() const;
    economy::flights::VisualTexts GetMenuPlayBoostersData() const;
    economy::flights::VisualTexts GetUnlimitedMenuPlayBoostersData() const;
    economy::flights::VisualTexts GetVirtualCurrencyAndEnergyData() const;
    economy::flights::VisualTexts GetVirtualCurrency() const;

    const std::shared_ptr<const data::ConsumableData>& Pack() const { return pack_; }
    bool Filled() const { return filled_; }

protected:
    void onCloned(const platform::CloneMap& map) override;
    void start() override;

    std::shared_ptr<BannersSystemController> _bannersSystemController;
    std::shared_ptr<BannersDataConverter> _bannersDataConverter;
    std::shared_ptr<const data::ConsumableData> pack_;
    bool filled_ = false;

private:
    using Family =
        economy::flights::VisualTexts (economy::flights::ConsumableItemUIHelper::*)(const data::ConsumableData&) const;
    economy::flights::VisualTexts PackFamily(Family family) const;

    bool productSet_ = false;
};

class PlayOnBannersBuyButtonListener;

class PlayOnBannerUI final : public platform::Cloneable<PlayOnBannerUI, BannersUI> {
public:
    static constexpr int MoveAmountWithCoin = 5;

    // The banner's buy button, bound to the entry the banner shows when it starts; may be absent.
    platform::Ref<PlayOnBannersBuyButtonListener> buyButton;

    platform::Ref<platform::UIText> _extraMovesImageText;
    std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> moves;

    void TextSlogan(const std::string& key) override;
    BannerTypeModel GetBannerTypeModel() const override;
    void SetProductData() override;
    void SendPopupOpenEvent() override;
    std::string Source() const override;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

class LifeBannersBuyButtonListener;

class LifeBannerUI final : public platform::Cloneable<LifeBannerUI, BannersUI> {
public:
    // The banner's buy button, bound to (Life, LowPrice) when the banner starts; may be absent.
    platform::Ref<LifeBannersBuyButtonListener> buyButton;

    BannerTypeModel GetBannerTypeModel() const override { return {BannersType::Life, BannersPriceType::LowPrice}; }
    void SetProductData() override;
    void SendPopupOpenEvent() override;
    std::string Source() const override;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

// The art behind a banner: the life art when `_bannerLifeActive`, else the price tier's
// background; each is a template made under `_instantiateParent` at creation.
class BgBannerInitializer final : public platform::Cloneable<BgBannerInitializer> {
public:
    void Construct(std::shared_ptr<BannersSystemController> controller);

    platform::Ref<platform::GameObject> _instantiateParent;
    bool _bannerLifeActive = false;
    std::shared_ptr<const platform::GameObject> lowPriceBg;
    std::shared_ptr<const platform::GameObject> highPriceBg;
    std::shared_ptr<const platform::GameObject> lifeRewards;

protected:
    void onCloned(const platform::CloneMap& map) override { _instantiateParent = map.map(_instantiateParent); }
    // The art, made once with the banner.
    void awake() override;

private:
    std::shared_ptr<BannersSystemController> _bannersSystemController;
};

class NormalBannerDurationTimer final : public platform::Cloneable<NormalBannerDurationTimer, OffersSystemTimerBase> {
public:
    // Starts the minute now; a copy starts its own minute when it is made.
    void Construct(std::shared_ptr<BannersSystemController> controller,
                   std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock);
    int64_t RemainingTimeSeconds() const;

    platform::Ref<platform::UIText> timerText;

    void GetValues() override;
    void UpdateText(int64_t remaining) override;
    void OnTimerFinishActions() override;

protected:
    void onCloned(const platform::CloneMap& map) override { timerText = map.map(timerText); }
    void awake() override { StartMinute(); }
    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void StartMinute();

    std::shared_ptr<BannersSystemController> _bannersSystemController;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _clock;
    int64_t _finishUnixTime = 0;
};

class PlayOnBannerTimerManager final : public platform::Cloneable<PlayOnBannerTimerManager> {
public:
    PlayOnBannerTimerManager() = default;
    // A copy keeps the services, not the template's subscription.
    PlayOnBannerTimerManager(const PlayOnBannerTimerManager& other)
        : Cloneable(other),
          _banner(other._banner),
          _hardLevels(other._hardLevels),
          _coreDataModel(other._coreDataModel),
          _bannersSystemController(other._bannersSystemController) {}

    void Contruct(std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> hardLevels,
                  std::shared_ptr<const data::CoreDataModel> coreDataModel,
                  std::shared_ptr<BannersSystemController> controller);
    void SetState();
    bool IsTimerActive() const;
    void DestroyActiveBanner();

    platform::Ref<platform::GameObject> _banner;

protected:
    void onCloned(const platform::CloneMap& map) override { _banner = map.map(_banner); }
    void awake() override { SetState(); }
    void onEnable() override;
    void onDisable() override { finished_.disconnect(); }

private:
    std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> _hardLevels;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<BannersSystemController> _bannersSystemController;
    platform::Connection finished_;
};

struct BannerClaimServices {
    std::shared_ptr<data::PlayerData> playerData;
    // The counters' copy of the inventory.
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<platform::SignalBus> signalBus;
    std::shared_ptr<banners::BannersDataModel> bannersDataModel;
};

class PlayOnBannersPurchaseCompleteButtonListener final
    : public platform::Cloneable<PlayOnBannersPurchaseCompleteButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(BannerClaimServices services) { services_ = std::move(services); }
    void OnClickListener() override;

private:
    BannerClaimServices services_;
};

class InGameBannersLifeBannerPurchaseCompleteButtonListener final
    : public platform::Cloneable<InGameBannersLifeBannerPurchaseCompleteButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(BannerClaimServices services) { services_ = std::move(services); }
    void OnClickListener() override;

private:
    BannerClaimServices services_;
};

class ScrollViewBannerElementPlayOnBanner final
    : public platform::Cloneable<ScrollViewBannerElementPlayOnBanner, ui::banner::ScrollViewBannerElement> {
public:
    void Construct(std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel,
                   std::shared_ptr<BannersSystemController> controller) {
        _playOnCommonDataModel = std::move(playOnCommonDataModel);
        _bannersSystemController = std::move(controller);
    }
    bool BannerOpenCondition() override;
    bool IsPlayOnFree() const;

private:
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> _playOnCommonDataModel;
    std::shared_ptr<BannersSystemController> _bannersSystemController;
};

// The testers' forced banner kind: when a tester forces one, the banner of that kind (very hard,
// hard, else normal) is made under `instantiateParent` and the play-on banner shown there before
// is hidden; the new one reads the forced kind until the testers' setting ends.
class BannerTestController final : public platform::Cloneable<BannerTestController> {
public:
    BannerTestController() = default;
    // A copy listens once it is constructed in its own place.
    BannerTestController(const BannerTestController& other)
        : Cloneable(other),
          instantiateParent(other.instantiateParent),
          bannerNormalGo(other.bannerNormalGo),
          bannerHardGo(other.bannerHardGo),
          bannerVeryHardGo(other.bannerVeryHardGo),
          _bannersSystemController(other._bannersSystemController) {}

    void Construct(std::shared_ptr<BannersSystemController> controller);
    void ReInitBanner(const BannerTypeModel& model);

    platform::Ref<platform::GameObject> instantiateParent;
    std::shared_ptr<const platform::GameObject> bannerNormalGo;
    std::shared_ptr<const platform::GameObject> bannerHardGo;
    std::shared_ptr<const platform::GameObject> bannerVeryHardGo;

protected:
    void onCloned(const platform::CloneMap& map) override { instantiateParent = map.map(instantiateParent); }
    void awake() override { Construct(_bannersSystemController); }
    void onDestroy() override { forced_.disconnect(); }

private:
    std::shared_ptr<BannersSystemController> _bannersSystemController;
    platform::Connection forced_;
};

// The play-on's free first one: the first failure while the free play-on is not taken.
bool IsPlayOnFree(const gameplay::integration::PlayOnCommonDataModel* counts);

struct PlayOnBannerServices {
    std::shared_ptr<BannersSystemController> controller;
    std::shared_ptr<BannersDataConverter> converter;
    std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> moves;
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> counts;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock;
    std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> hardLevels;
    std::shared_ptr<const data::CoreDataModel> core;
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<store::IAPStore> store;
    std::shared_ptr<audio::AudioController> audio;
    // The items' pictures for the pack's rows.
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals;
    // The battle pass's page, shown while the pass runs unbought; none without the pass's part.
    std::shared_ptr<const gameplay::loop::BattlePassDataModel> battlePassModel;
    std::shared_ptr<const gameplay::loop::BattlePassController> battlePass;
    std::shared_ptr<IBattlePassBannerPage> battlePassPage;
};

struct PlayOnBannerNames {
    static constexpr const char* Banner = "PlayOnBanner";
    static constexpr const char* Buy = "BannerBuy";
    static constexpr const char* Timer = "BannerTimer";
    static constexpr const char* Badge = "BannerBadge";
    static constexpr const char* Slogan = "BannerSlogan";
    static constexpr const char* Pack = "BannerPack";
    // The game scene's carousel over the play-on bar and its two pages.
    static constexpr const char* Carousel = "GameBannerCarousel";
    // The strip under the carousel over the rest of the level's booster bar.
    static constexpr const char* BoosterBarCover = "BoosterBarCover";
    static constexpr const char* Page = "PlayOnBannerPage";
    static constexpr const char* PacksPage = "PlayOnPacksPage";
    static constexpr const char* BattlePassPage = "BattlePassPage";
    static constexpr const char* BattlePassEventSource = "playon_banner";
};

// The level's "Popup_Offer_Banner_PurchaseComplete_Simple_Multiple" with the play-on banner's claim
// on its button, in place of the store's own claim, which would land the pack in the counters a
// second time.
void AddPlayOnBannerPurchaseCompletePopup(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                                          const BannerClaimServices& claim);

// The level's "Popup_Offer_Life_Banner_PurchaseComplete_Simple_Multiple" with the life banner's
// claim on its button: the counters take the inventory and only the topmost popup closes.
void AddLifeBannerPurchaseCompletePopup(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                                        const BannerClaimServices& claim);

// The game scene's carousel as the play-on bar shows it above itself: the play-on banner's page
// (its texts, pack, buy button and, in ordinary levels, its minute, after which the page leaves;
// not while the play-on is the free first one), the packs' page (always; a tap opens the
// store) and, with the pass's part, the battle pass's page (while the pass runs unbought). The pages decide when the
// bar's window is made, at each failure. None without the banner system.
std::shared_ptr<const platform::GameObject> MakePlayOnBarBanner(const PlayOnBannerServices& services);

struct LifeBannerServices {
    std::shared_ptr<BannersSystemController> controller;
    std::shared_ptr<BannersDataConverter> converter;
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<store::IAPStore> store;
    std::shared_ptr<audio::AudioController> audio;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals;
};

struct LifeBannerNames {
    static constexpr const char* Banner = "LifeBanner";
    static constexpr const char* Buy = "LifeBannerBuy";
    static constexpr const char* Pack = "LifeBannerPack";
};

// The life banner as the life shop and the retry popups show it, centred at `at` on the screen:
// the (Life, LowPrice) pack on its life art, its texts, badge and buy button. None without the
// banner system.
std::shared_ptr<const platform::GameObject> MakeLifeBanner(const LifeBannerServices& services, platform::Vector2 at);

}  // namespace ombrix::offers
