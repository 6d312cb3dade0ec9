/*
 * Builds the play-on carousel and the life shop's banner as detached templates, and defines how
 * their components behave in a scene. The two Make functions lay out the parts and hand them their
 * services. When a BannersUI starts, it takes its product from the converter by the controller's
 * current banner type, fills its texts and reports itself opened; the gift rows read the same view
 * and may set its product first. The countdown reports its end to the controller, and the timer
 * manager listens to that controller's finish event to remove the banner.
 */
#include "offers/banners/BannerViews.h"

#include <cmath>
#include <exception>
#include <sstream>
#include <utility>
#include <vector>

#include "economy/boosters/BoosterBar.h"
#include "economy/flights/InOutAssets.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "foundation/utility/AppStateListeners.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "offers/banners/BannerContentControllers.h"
#include "offers/banners/BannersBuyButtonListener.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/banners/IBattlePassBannerPage.h"
#include "offers/system/OffersSourceHelpers.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/RectMask.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Scene.h"
#include "store/IAPStore.h"
#include "store/purchase/InAppProcessPopupController.h"
#include "store/purchase/PurchaseCompletePopups.h"
#include "store/purchase/ScrollViewBannerPages.h"
#include "ui/banner/ScrollViewBannerController.h"
#include "ui/banner/ScrollViewBannerPageNavigator.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupManager.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::offers {

namespace {

std::string BannerText(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// The localized format with its one argument in place of "{0}".
std::string BannerFormat(const std::string& key, const std::string& argument) {
    // Only the first "{0}" is replaced, and 3 is the length of that mark: "-{0}%" with "30" gives
    // "-30%". A text without the mark comes back unchanged.
    std::string text = BannerText(key);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

// The percentage as the invariant culture writes a float: no trailing zeros.
std::string BannerPercentage(float percentage) {
    // The stream's default format keeps up to six significant digits: 50.0f gives "50" and 12.5f
    // gives "12.5", where std::to_string would give "50.000000".
    std::ostringstream out;
    out << percentage;
    return out.str();
}

// True for an empty key as well, since the search finds nothing there either.
bool BannerBlank(const std::string& key) { return key.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// --- banner views --------------------------------------------------------------------------------

void BannersUI::Construct(std::shared_ptr<BannersSystemController> controller,
                          std::shared_ptr<BannersDataConverter> converter) {
    _bannersSystemController = std::move(controller);
    _bannersDataConverter = std::move(converter);
}

// After a copy these references still point at the template's parts; the map exchanges each for
// its counterpart in the copy. A new part reference has to be added here, or the copy would write
// its text into the template.
void BannersUI::onCloned(const platform::CloneMap& map) {
    headerText = map.map(headerText);
    badgeObject = map.map(badgeObject);
    badgeText = map.map(badgeText);
    sloganText = map.map(sloganText);
}

void BannersUI::start() {
    // This guard covers the filling below: SetPackageUIContent and the SendPopupOpenEvent
    // overrides use the converter and the controller without testing them.
    if (!_bannersSystemController || !_bannersDataConverter) {
        platform::Log::warning("BannersUI | no banner system: the banner stays empty");
        return;
    }
    EnsureProductData();
    SetPackageUIContent();
}

// Called by start and by each gift row's start, in whichever order they come. The flag lets the
// first call that has both services set the product and makes later ones do nothing; a call made
// too early leaves it down, so a later call can still succeed.
void BannersUI::EnsureProductData() {
    if (productSet_ || !_bannersSystemController || !_bannersDataConverter) return;
    productSet_ = true;
    SetProductData();
}

// Gets one family of the pack through a pointer to a helper member, which lets the six getters
// share the same guards. A missing pack or helper, or an exception from the helper, gives an empty
// list, so a bad pack costs its gifts and not the whole banner.
economy::flights::VisualTexts BannersUI::PackFamily(Family family) const {
    if (!pack_ || !dataHelper) return {};
    try {
        return ((*dataHelper).*family)(*pack_);
    } catch (const std::exception& cause) {
        platform::Log::error(std::string("BannersUI | the pack shows no items: ") + cause.what());
        return {};
    }
}

economy::flights::VisualTexts BannersUI::GetEnergyData() const {
    return PackFamily(&economy::flights::ConsumableItemUIHelper::GetEnergyData);
}
economy::flights::VisualTexts BannersUI::GetGameplayBoostersData() const {
    return PackFamily(&economy::flights::ConsumableItemUIHelper::GetGameplayBoostersData);
}
economy::flights::VisualTexts BannersUI::GetMenuPlayBoostersData() const {
    return PackFamily(&economy::flights::ConsumableItemUIHelper::GetMenuPlayBoostersData);
}
economy::flights::VisualTexts BannersUI::GetUnlimitedMenuPlayBoostersData() const {
    return PackFamily(&economy::flights::ConsumableItemUIHelper::GetUnlimitedMenuPlayBoostersData);
}
economy::flights::VisualTexts BannersUI::GetVirtualCurrencyAndEnergyData() const {
    return PackFamily(&economy::flights::ConsumableItemUIHelper::GetVirtualCurrencyAndEnergyData);
}
economy::flights::VisualTexts BannersUI::GetVirtualCurrency() const {
    return PackFamily(&economy::flights::ConsumableItemUIHelper::GetVirtualCurrencyData);
}

// Looks the texts up by one model read at the top, so that badge, header and slogan describe the
// same banner. The open event goes last, after filled_ is set; start calls this once the product
// is in place.
void BannersUI::SetPackageUIContent() {
    const auto model = GetBannerTypeModel();
    const auto discount = _bannersDataConverter->GetBannerDiscountModel(model);
    SetPackageBadge(discount.HasDiscount, BannerPercentage(discount.DiscountPercentage));
    SetPackageHeader(_bannersDataConverter->GetBannerLocalizedHeaderKey(model));
    SetSloganText(_bannersDataConverter->GetBannerLocalizedSloganKey(model));
    filled_ = true;
    SendPopupOpenEvent();
}

void BannersUI::SetPackageBadge(bool hasDiscount, const std::string& percentage) {
    if (auto* badge = badgeObject.get()) badge->setActive(hasDiscount);
    if (hasDiscount) SetDiscountBadgeText(percentage);
}

void BannersUI::SetPackageHeader(const std::string& key) {
    if (auto* header = headerText.get()) header->text = BannerText(key);
}

void BannersUI::SetDiscountBadgeText(const std::string& percentage) {
    if (auto* badge = badgeText.get()) badge->text = BannerFormat(discountPercentageLocalizationKey, percentage);
}

void BannersUI::SetSloganText(const std::string& key) {
    auto* slogan = sloganText.get();
    if (!slogan) return;
    // A blank key hides the label and skips the lookup; otherwise the virtual TextSlogan runs,
    // which PlayOnBannerUI overrides to put a number in.
    if (BannerBlank(key)) {
        slogan->gameObject().setActive(false);
        return;
    }
    TextSlogan(key);
}

void BannersUI::TextSlogan(const std::string& key) {
    if (auto* slogan = sloganText.get()) slogan->text = BannerText(key);
}

// The base mapping comes first, then this class's own two references. Without the buyButton line,
// SetProductData in a copy would set up the template's button.
void PlayOnBannerUI::onCloned(const platform::CloneMap& map) {
    BannersUI::onCloned(map);
    _extraMovesImageText = map.map(_extraMovesImageText);
    buyButton = map.map(buyButton);
}

// The number is what the moves controller gives for the current fail count, or 0 without that
// controller. An amount of 5 puts "5" in place of the slogan's "{0}" and "+5" on the picture.
void PlayOnBannerUI::TextSlogan(const std::string& key) {
    const int32_t moreMoves = moves ? moves->GetMoveAmountToAdd(true, moves->GetFailCountForExtraMove()) : 0;
    if (auto* slogan = sloganText.get()) slogan->text = BannerFormat(key, std::to_string(moreMoves));
    if (auto* image = _extraMovesImageText.get()) image->text = "+" + std::to_string(moreMoves);
}

// Asked of the controller each time rather than stored, so product, texts, source and event follow
// its current type. Without a controller it is a default model.
BannerTypeModel PlayOnBannerUI::GetBannerTypeModel() const {
    return _bannersSystemController ? _bannersSystemController->GetCurrentBannerTypeModel() : BannerTypeModel();
}

// EnsureProductData has tested the converter before it calls this. A type without a product leaves
// pack_ null; PackFamily then answers empty lists and the gift rows hide.
void PlayOnBannerUI::SetProductData() {
    const auto product = _bannersDataConverter->GetPlayOnBannerProduct(GetBannerTypeModel());
    pack_ = product ? product->ConsumableDataPackage : nullptr;
    // The price tier may have moved since the template was made: the button sells what shows.
    if (auto* buy = buyButton.get()) buy->Construct(_bannersSystemController, _bannersDataConverter);
}

std::string PlayOnBannerUI::Source() const { return PlayOnBannerSource(GetBannerTypeModel()); }

void PlayOnBannerUI::SendPopupOpenEvent() {
    _bannersSystemController->SendPopupOpenEvent(Source(), GetBannerTypeModel());
}

void LifeBannerUI::onCloned(const platform::CloneMap& map) {
    BannersUI::onCloned(map);
    buyButton = map.map(buyButton);
}

void LifeBannerUI::SetProductData() {
    const auto product = _bannersDataConverter->GetLifeBannerProduct(GetBannerTypeModel());
    pack_ = product ? product->ConsumableDataPackage : nullptr;
    if (auto* buy = buyButton.get()) buy->Construct(_bannersSystemController, _bannersDataConverter);
}

std::string LifeBannerUI::Source() const { return LifeBannerSource(); }

void LifeBannerUI::SendPopupOpenEvent() {
    _bannersSystemController->SendPopupOpenEvent(Source(), GetBannerTypeModel());
}

// --- background ----------------------------------------------------------------------------------

void BgBannerInitializer::Construct(std::shared_ptr<BannersSystemController> controller) {
    _bannersSystemController = std::move(controller);
    // A template is built outside a scene, so there Construct only stores the controller; on an
    // object already in a scene it adds the picture at once.
    if (gameObject().scene()) awake();
}

void BgBannerInitializer::awake() {
    auto* parent = _instantiateParent.get();
    auto* scene = gameObject().scene();
    if (!parent || !scene) return;
    std::shared_ptr<const platform::GameObject> art;
    // The life banner has a picture of its own whatever the price tier. Otherwise the tier
    // decides, and everything that is not HighPrice takes the low-price picture; without a
    // controller no picture is added.
    if (_bannerLifeActive) {
        art = lifeRewards;
    } else if (_bannersSystemController) {
        const auto tier = _bannersSystemController->GetCurrentBannerTypeModel().PriceType;
        art = tier == BannersPriceType::HighPrice ? highPriceBg : lowPriceBg;
    }
    if (art) scene->instantiate(*art, parent);
}

// --- the play-on banner's minute -------------------------------------------------------------------

void NormalBannerDurationTimer::Construct(std::shared_ptr<BannersSystemController> controller,
                                          std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock) {
    _bannersSystemController = std::move(controller);
    _clock = std::move(clock);
    StartMinute();
}

// Fixes the end as an absolute time, so the countdown stays right without counting ticks. With the
// clock at 1000 and a Duration of 60 the end is 1060, and a reading at 1045 gives 15. Without a
// controller the duration is 0 and the time is up at once.
void NormalBannerDurationTimer::StartMinute() {
    if (!_clock) return;
    _finishUnixTime = _clock->utcNowTimestamp() + (_bannersSystemController ? _bannersSystemController->Duration() : 0);
    RemainingTime = RemainingTimeSeconds();
}

// Not clamped: it goes below zero once the end has passed. Without a clock it is -1.
int64_t NormalBannerDurationTimer::RemainingTimeSeconds() const {
    return _clock ? _finishUnixTime - _clock->utcNowTimestamp() : -1;
}

void NormalBannerDurationTimer::onEnable() {
    // The slow tick's alignment, not the offers' reading: the minute is the banner's own.
    utilities::common::SlowBehaviour::onEnable();
    if (_clock) RemainingTime = RemainingTimeSeconds();
}

void NormalBannerDurationTimer::start() { GetValues(); }

// Resuming is a fresh check: the end may have passed while the app was paused, and GetValues then
// reports it without waiting for a tick.
void NormalBannerDurationTimer::onApplicationPause(bool paused) {
    if (!paused) GetValues();
}

void NormalBannerDurationTimer::GetValues() {
    if (!_clock) return;
    RemainingTime = RemainingTimeSeconds();
    // With whole seconds, 1 still counts as running and 0 or less as finished.
    if (RemainingTime < 1) OnTimerFinishActions();
}

void NormalBannerDurationTimer::UpdateText(int64_t remaining) {
    if (auto* text = timerText.get()) text->text = ui::timers::TimerFormatter::GetFormatTimeToHourMinute(remaining);
}

void NormalBannerDurationTimer::OnTimerFinishActions() {
    if (_bannersSystemController) _bannersSystemController->OnTimerFinish();
}

void PlayOnBannerTimerManager::Contruct(std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> hardLevels,
                                        std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                        std::shared_ptr<BannersSystemController> controller) {
    _hardLevels = std::move(hardLevels);
    _coreDataModel = std::move(coreDataModel);
    _bannersSystemController = std::move(controller);
    SetState();
}

// The countdown is for ordinary levels. A level listed as hard or super hard turns it off; without
// the lists no level counts as hard, and without core data level 0 is asked about.
bool PlayOnBannerTimerManager::IsTimerActive() const {
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    return !(_hardLevels && (_hardLevels->IsLevelHard(level) || _hardLevels->IsLevelSuperHard(level)));
}

// setActive may not lead to onEnable when the object is already on, so it is called here directly
// to connect to the controller just received. If it ran twice, the second run drops the first
// connection and makes a new one.
void PlayOnBannerTimerManager::SetState() {
    gameObject().setActive(IsTimerActive());
    if (isActiveAndEnabled()) onEnable();
}

// Disconnecting first keeps at most one connection however often the object is enabled. A level
// without a countdown connects nothing, so the finish event does not take its banner away.
void PlayOnBannerTimerManager::onEnable() {
    finished_.disconnect();
    if (!_bannersSystemController || !IsTimerActive()) return;
    finished_ = _bannersSystemController->OnBannerTimerFinishAction.connect([this] { DestroyActiveBanner(); });
}

// Destroys what _banner points to, which need not be the banner itself: PlayOnBannerPage redirects
// it to the whole carousel page.
void PlayOnBannerTimerManager::DestroyActiveBanner() {
    if (auto* banner = _banner.get()) banner->destroy();
}

// --- purchase-complete claims ------------------------------------------------------------------------

namespace {

// Copies the player's data into the copy kept for the interface; with either side missing nothing
// is copied.
void ShowInventory(const BannerClaimServices& services) {
    if (services.playerData && services.uiPlayerData) services.playerData->CopyInto(*services.uiPlayerData);
}

}  // namespace

// The order matters: the inventory copy and the bought flag are up to date before the signal goes
// out, so whoever hears it reads the finished purchase. The flag is written only while it is still
// down, which spares a needless change.
void PlayOnBannersPurchaseCompleteButtonListener::OnClickListener() {
    ShowInventory(services_);
    if (services_.bannersDataModel && !services_.bannersDataModel->IsBought())
        services_.bannersDataModel->SetIsBought(true);
    if (services_.signalBus) services_.signalBus->Fire(gameplay::match3::SignalPlayOnBannerPurchaseSuccess{true});
}

void InGameBannersLifeBannerPurchaseCompleteButtonListener::OnClickListener() {
    ShowInventory(services_);
    if (!services_.popups) return;
    if (const auto top = services_.popups->ActivePopup()) services_.popups->ClosePopup(top);
}

// --- the game carousel's play-on page ------------------------------------------------------------------

bool IsPlayOnFree(const gameplay::integration::PlayOnCommonDataModel* counts) {
    // The free play-on belongs to the first failure: a count of 1 with none taken gives true, a
    // count of 2 gives false, and so does a missing model.
    return counts && counts->GameFailCount() == 1 && !counts->HasPlayerGetFreePlayOn();
}

bool ScrollViewBannerElementPlayOnBanner::IsPlayOnFree() const {
    // The qualification is needed: inside the class the plain name finds this member, which takes
    // no argument, instead of the free function.
    return offers::IsPlayOnFree(_playOnCommonDataModel.get());
}

// --- the play-on bar's banner ------------------------------------------------------------------------

namespace {

constexpr platform::Color BannerFace{0.98f, 0.86f, 0.5f, 1.0f};
constexpr platform::Color BannerBadgeColour{0.85f, 0.2f, 0.25f, 1.0f};
constexpr platform::Color BannerLowBg{0.95f, 0.75f, 0.35f, 1.0f};
constexpr platform::Color BannerHighBg{0.75f, 0.55f, 0.95f, 1.0f};
constexpr platform::Color BannerLifeArt{0.95f, 0.45f, 0.55f, 1.0f};
constexpr platform::Color BannerHardFace{0.95f, 0.62f, 0.42f, 1.0f};
constexpr platform::Color BannerVeryHardFace{0.9f, 0.45f, 0.4f, 1.0f};

// A detached picture that is not shown itself; BgBannerInitializer instantiates it under the
// banner's art, where its anchors cover the left 30% of the width.
std::shared_ptr<const platform::GameObject> BannerBg(const char* name, platform::Color colour) {
    std::shared_ptr<platform::GameObject> bg = platform::GameObject::createDetached(name);
    ui::AnchorScreenPart(*bg, {0.0f, 0.0f}, {0.3f, 1.0f});
    bg->addComponent<platform::Image>().setColor(colour);
    return bg;
}

// One template shared by the rows of a banner. The amount label spans -0.2 to 1.2 of the 48-unit
// width, about 67 units, so a longer text can run past the picture's sides.
std::shared_ptr<const platform::GameObject> BannerGift() {
    std::shared_ptr<platform::GameObject> gift = platform::GameObject::createDetached("BannerGift");
    ui::PlaceScreenPart(*gift, {0.0f, 0.0f}, {48.0f, 56.0f});
    auto& object = gift->addComponent<store::InAppGiftObject>();
    auto& icon = ui::AnchoredScreenPart(*gift, "Icon", {0.1f, 0.35f}, {0.9f, 1.0f});
    object.GiftImage = &icon.addComponent<platform::Image>();
    object.GiftText = &ui::ScreenLabel(ui::AnchoredScreenPart(*gift, "Amount", {-0.2f, 0.0f}, {1.2f, 0.35f}), "", 14.0f,
                                       ui::palette::Ink);
    return gift;
}

// One row of the pack's family T, its gifts centred in the row.
template <class T>
void PackRow(platform::GameObject& pack, const char* name, platform::Vector2 from, platform::Vector2 to,
             const std::shared_ptr<const platform::GameObject>& gift) {
    auto& row = ui::AnchoredScreenPart(pack, name, from, to);
    auto& rows = row.addComponent<T>();
    rows.giftObjectPrefab = gift;
    rows.instantiateTarget = &row;
}

}  // namespace

namespace {

template <class Claim>
void AddBannerCompletePopup(ui::popups::PopupCatalog& catalog, const char* name, platform::DiContainer& project,
                            const BannerClaimServices& claim) {
    const auto assets = project.tryResolve<economy::flights::InOutAssets>();
    const store::PurchasePopupServices services{
        claim.popups, project.tryResolve<store::InAppCarrier>(signals::DataCarrierIds::CurrentInAppRewardsId), nullptr,
        assets ? assets->Visuals() : nullptr};
    // The claim services are captured by copy, so the callback does not depend on the caller's
    // reference staying alive. The Claim type decides what the button does: the play-on one fires
    // a signal, the life one closes the popup.
    store::AddCompletePopupFlownBySeller(catalog, name, services, [claim](platform::GameObject& button) {
        button.addComponent<Claim>().Construct(claim);
    });
}

}  // namespace

void AddPlayOnBannerPurchaseCompletePopup(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                                          const BannerClaimServices& claim) {
    AddBannerCompletePopup<PlayOnBannersPurchaseCompleteButtonListener>(
        catalog, store::InAppProcessPopupController::_multiplePlayOnBannersGameCompletePopup, project, claim);
}

void AddLifeBannerPurchaseCompletePopup(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                                        const BannerClaimServices& claim) {
    AddBannerCompletePopup<InGameBannersLifeBannerPurchaseCompleteButtonListener>(
        catalog, store::InAppProcessPopupController::_multipleBannerLifeGameCompletePopup, project, claim);
}

namespace {

// The play-on banner's parts on `banner`, whose face has the colour given.
void BuildPlayOnBanner(platform::GameObject& banner, const PlayOnBannerServices& services, platform::Color face) {
    namespace palette = ui::palette;
    banner.addComponent<platform::Image>().setColor(face);
    // The art is created before the texts and buttons that have to lie over it. Its picture is not
    // added here, since Construct finds no scene on a detached banner.
    auto& art = ui::AnchoredScreenPart(banner, "BannerArt", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& bg = art.addComponent<BgBannerInitializer>();
    bg._instantiateParent = &art;
    bg.lowPriceBg = BannerBg("BannerBgLow", BannerLowBg);
    bg.highPriceBg = BannerBg("BannerBgHigh", BannerHighBg);
    bg.Construct(services.controller);
    auto& ui = banner.addComponent<PlayOnBannerUI>();
    ui.headerText = &ui::ScreenLabel(ui::AnchoredScreenPart(banner, "BannerHeader", {0.32f, 0.72f}, {0.98f, 0.98f}), "",
                                     22.0f, palette::TitleInk);
    ui.sloganText =
        &ui::ScreenLabel(ui::AnchoredScreenPart(banner, PlayOnBannerNames::Slogan, {0.32f, 0.52f}, {0.98f, 0.72f}), "",
                         16.0f, palette::Ink);
    ui._extraMovesImageText = &ui::ScreenLabel(
        ui::AnchoredScreenPart(banner, "BannerMoves", {0.02f, 0.55f}, {0.28f, 0.95f}), "", 30.0f, palette::TitleInk);
    // The play-on packs are coins with in-level boosters; the power-up rows show when a pack has them.
    auto& pack = ui::AnchoredScreenPart(banner, PlayOnBannerNames::Pack, {0.02f, 0.05f}, {0.5f, 0.5f});
    const auto gift = BannerGift();
    PackRow<BannerVirtualCurrencyContentController>(pack, "Coins", {0.0f, 0.0f}, {0.3f, 1.0f}, gift);
    PackRow<BannerGameplayBoostersContentController>(pack, "Boosters", {0.3f, 0.0f}, {0.7f, 1.0f}, gift);
    // Both power-up rows take the same right-hand 30% of the pack, which works because a row whose
    // family is missing hides itself.
    PackRow<BannerMenuPlayBoostersContentController>(pack, "PowerUps", {0.7f, 0.0f}, {1.0f, 1.0f}, gift);
    PackRow<BannerUnlimitedMenuPlayBoostersContentController>(pack, "UnlimitedPowerUps", {0.7f, 0.0f}, {1.0f, 1.0f},
                                                              gift);
    ui.dataHelper = services.visuals;
    auto& badge = ui::AnchoredScreenPart(banner, PlayOnBannerNames::Badge, {0.78f, 0.78f}, {1.02f, 1.08f});
    badge.addComponent<platform::Image>().setColor(BannerBadgeColour);
    ui.badgeObject = &badge;
    ui.badgeText =
        &ui::ScreenLabel(ui::AnchoredScreenPart(badge, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 16.0f, palette::Label);
    auto& buy = ui::AnchoredScreenPart(banner, PlayOnBannerNames::Buy, {0.68f, 0.06f}, {0.98f, 0.46f});
    buy.addComponent<platform::Image>().setColor(palette::Go);
    buy.addComponent<platform::Button>();
    auto& price =
        ui::ScreenLabel(ui::AnchoredScreenPart(buy, "Price", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 20.0f, palette::Label);
    auto& buying = buy.addComponent<PlayOnBannersBuyButtonListener>();
    // The button class has a Construct of its own, which hides those of its bases, so these two
    // are called by qualified name. Its own, with the controller and the converter, is left to
    // SetProductData, so that the price follows the product being shown.
    buying.ui::AbstractButtonListener::Construct(services.audio);
    buying.store::InAppBuyButtonListener::Construct(services.popups, services.store);
    buying.priceText = &price;
    ui.buyButton = &buying;
    ui.moves = services.moves;
    ui.Construct(services.controller, services.converter);
    auto& timers = ui::AnchoredScreenPart(banner, PlayOnBannerNames::Timer, {0.52f, 0.06f}, {0.68f, 0.46f});
    auto& manager = timers.addComponent<PlayOnBannerTimerManager>();
    // By default the countdown's end removes this banner; a caller that puts the banner on a page
    // can point _banner at the page instead.
    manager._banner = &banner;
    manager.Contruct(services.hardLevels, services.core, services.controller);
    // Contruct above switches this object off on a hard level. Switching it on again leaves the
    // template active whatever the level was when it was built.
    timers.setActive(true);
    auto& countdown = timers.addComponent<NormalBannerDurationTimer>();
    countdown.timerText = &ui::ScreenLabel(timers, "", 18.0f, palette::TitleInk);
    countdown.Construct(services.controller, services.clock);
}

// Below the bar's panel, over the board's foot: above it, the carousel covered the level's top bar
// and its moves counter, which the play-on is about.
constexpr platform::Vector2 BarBannerAt{0.0f, -296.0f};
constexpr platform::Vector2 BarBannerSize{420.0f, 160.0f};
// A carousel page is its own 1060 units wide; the game's carousel is drawn at this scale, and the
// banner on its page at the inverse, so that it shows at its own size.
constexpr float CarouselScale = 0.4f;
// At the scale of 0.4 a page of 1060 by 400 shows as 424 by 160. The inverse scale is 2.5, which
// turns the banner's 420 by 160 into 1050 by 400, so it just fits its page. Changing one of these
// numbers means checking the others.
constexpr float CarouselHeight = 400.0f;
constexpr platform::Color GamePacksFace{0.3f, 0.75f, 0.5f, 1.0f};
constexpr platform::Color GameBattlePassFace{0.35f, 0.55f, 0.95f, 1.0f};
constexpr platform::Color CarouselArrowColour{0.95f, 0.66f, 0.18f, 1.0f};
// The strip under the carousel over the level's booster bar, in the level's own dark.
constexpr platform::Color BoosterBarCoverColour{0.1f, 0.11f, 0.17f, 1.0f};

// A banner of one forced kind for the testers' swapper, at its carousel page's scale.
std::shared_ptr<const platform::GameObject> PlayOnBannerOfKind(const PlayOnBannerServices& services,
                                                               platform::Color face) {
    std::shared_ptr<platform::GameObject> banner = platform::GameObject::createDetached(PlayOnBannerNames::Banner);
    ui::PlaceScreenPart(*banner, {0.0f, 0.0f}, BarBannerSize);
    banner->transform().setLocalScale({1.0f / CarouselScale, 1.0f / CarouselScale, 1.0f});
    BuildPlayOnBanner(*banner, services, face);
    return banner;
}

// The page objects the carousel copies its pages and dots from; a copy of the bar keeps them.
class GameCarouselTemplates final : public platform::Cloneable<GameCarouselTemplates> {
public:
    // This shared ownership keeps the detached pages and the dot alive; the carousel is given only
    // references into them.
    std::vector<std::shared_ptr<const platform::GameObject>> templates;
};

class OpenStoreButtonListener final : public platform::Cloneable<OpenStoreButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override {
        if (const auto held = popups.lock()) held->OpenPopup(store::InAppProcessPopupController::StoreScreen, true);
    }
};

std::shared_ptr<platform::GameObject> CarouselPage(const char* name) {
    std::shared_ptr<platform::GameObject> page = platform::GameObject::createDetached(name);
    page->addComponent<platform::RectTransform>();
    return page;
}

// The play-on banner's page: its content holds the banner, which leaves with the page when its
// minute ends; the testers' forced kind replaces the banner on the page.
std::shared_ptr<const platform::GameObject> PlayOnBannerPage(const PlayOnBannerServices& services) {
    auto page = CarouselPage(PlayOnBannerNames::Page);
    auto& content = ui::AnchoredScreenPart(*page, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& banner = ui::ScreenPart(content, PlayOnBannerNames::Banner, {0.0f, 0.0f}, BarBannerSize);
    banner.transform().setLocalScale({1.0f / CarouselScale, 1.0f / CarouselScale, 1.0f});
    BuildPlayOnBanner(banner, services, BannerFace);
    // BuildPlayOnBanner pointed the manager at the banner. Pointed at the page instead, the finish
    // removes both, where otherwise an empty page would stay in the carousel.
    if (auto* manager = banner.getComponentInChildren<PlayOnBannerTimerManager>(true)) manager->_banner = page.get();
    // The swapper works on the content, the banner's parent, because it looks for the shown banner
    // among instantiateParent's children and puts the replacement beside it.
    auto& swapper = content.addComponent<BannerTestController>();
    swapper.instantiateParent = &content;
    swapper.bannerNormalGo = PlayOnBannerOfKind(services, BannerFace);
    swapper.bannerHardGo = PlayOnBannerOfKind(services, BannerHardFace);
    swapper.bannerVeryHardGo = PlayOnBannerOfKind(services, BannerVeryHardFace);
    swapper.Construct(services.controller);
    page->addComponent<ScrollViewBannerElementPlayOnBanner>().Construct(services.counts, services.controller);
    return page;
}

// The packs' page: always shown; a tap opens the store.
std::shared_ptr<const platform::GameObject> PlayOnPacksPage(const PlayOnBannerServices& services) {
    auto page = CarouselPage(PlayOnBannerNames::PacksPage);
    auto& content = ui::AnchoredScreenPart(*page, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
    content.addComponent<platform::Image>().setColor(GamePacksFace);
    content.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(content, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), "Packs for more moves",
                    60.0f, platform::Color::white());
    content.addComponent<OpenStoreButtonListener>().popups = services.popups;
    page->addComponent<store::ScrollViewBannerElementIAPCampaignPlayOn>();
    return page;
}

// The battle pass's page: the pass's own part puts its tap and its going on it.
std::shared_ptr<const platform::GameObject> BattlePassPage(const PlayOnBannerServices& services) {
    auto page = CarouselPage(PlayOnBannerNames::BattlePassPage);
    auto& content = ui::AnchoredScreenPart(*page, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
    content.addComponent<platform::Image>().setColor(GameBattlePassFace);
    content.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(content, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), "Battle pass", 60.0f,
                    platform::Color::white());
    page->addComponent<store::ScrollViewBannerElementBattlePass>().Construct(services.battlePassModel,
                                                                             services.battlePass);
    // battlePassPage is used untested here, so a caller must check it first; MakePlayOnBarBanner
    // builds this page only when both it and the pass controller are present.
    services.battlePassPage->Dress(*page, content, PlayOnBannerNames::BattlePassEventSource);
    return page;
}

platform::Button& CarouselArrow(platform::GameObject& area, const char* name, platform::Vector2 from,
                                platform::Vector2 to, const char* caption) {
    auto& arrow = ui::AnchoredScreenPart(area, name, from, to);
    arrow.addComponent<platform::Image>().setColor(CarouselArrowColour);
    auto& button = arrow.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(arrow, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, 60.0f,
                    platform::Color::white());
    return button;
}

}  // namespace

std::shared_ptr<const platform::GameObject> MakePlayOnBarBanner(const PlayOnBannerServices& services) {
    // Both are needed to fill a banner, so without either there is no bar part at all, not even
    // the packs' page.
    if (!services.controller || !services.converter) return nullptr;
    std::shared_ptr<platform::GameObject> part = platform::GameObject::createDetached("PlayOnBannerSlot");
    ui::AnchorScreenPart(*part, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& kept = part->addComponent<GameCarouselTemplates>();
    kept.templates = {PlayOnBannerPage(services), PlayOnPacksPage(services)};
    if (services.battlePassPage && services.battlePass) kept.templates.push_back(BattlePassPage(services));

    // The carousel covers the booster bar's buttons; the strip beneath it covers the rest of the
    // bar, its names among them, which would read as the carousel's otherwise.
    auto& cover = ui::AnchoredScreenPart(*part, PlayOnBannerNames::BoosterBarCover, {0.0f, 0.0f},
                                         {1.0f, economy::boosters::BoosterBar::barShare});
    cover.addComponent<platform::Image>().setColor(BoosterBarCoverColour);
    auto& area = ui::ScreenPart(*part, PlayOnBannerNames::Carousel, BarBannerAt,
                                {ui::banner::ScrollViewBannerController::PageWidth, CarouselHeight});
    area.transform().setLocalScale({CarouselScale, CarouselScale, 1.0f});
    auto& viewport = ui::AnchoredScreenPart(area, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The mask is on the viewport and not on the area, since the dots and arrows lie outside the
    // area's edges and would be cut off with it.
    viewport.addComponent<platform::RectMask>();
    auto& strip = viewport.createChild("Strip");
    auto& stripRect = strip.addComponent<platform::RectTransform>();
    // Pinned to the viewport's left edge with its pivot there, one page wide and as high as the
    // viewport. The grid can then add pages to the right without moving the first one, and a shift
    // of one PageWidth is one page.
    stripRect.anchorMin = {0.0f, 0.0f};
    stripRect.anchorMax = {0.0f, 1.0f};
    stripRect.pivot = {0.0f, 0.5f};
    stripRect.sizeDelta = {ui::banner::ScrollViewBannerController::PageWidth, 0.0f};
    auto& grid = strip.addComponent<platform::GridLayoutGroup>();
    grid.cellSize = {ui::banner::ScrollViewBannerController::PageWidth, CarouselHeight};
    grid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.childAlignment = {0.0f, 0.5f};
    auto& dots = ui::AnchoredScreenPart(area, "Dots", {0.3f, -0.25f}, {0.7f, -0.05f});
    auto& dotGrid = dots.addComponent<platform::GridLayoutGroup>();
    dotGrid.cellSize = {40.0f, 40.0f};
    dotGrid.spacing = {20.0f, 0.0f};
    dotGrid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    dotGrid.constraintCount = 1;
    dotGrid.childAlignment = {0.5f, 0.5f};
    std::shared_ptr<platform::GameObject> dot = platform::GameObject::createDetached("Dot");
    dot->addComponent<platform::RectTransform>();
    auto& navigator = dot->addComponent<ui::banner::ScrollViewBannerPageNavigator>();
    navigator._buttonImage = &dot->addComponent<platform::Image>();
    // The dot is a template too and needs the same owner, or it would be gone when this function
    // returns, along with the navigator the carousel refers to.
    kept.templates.push_back(dot);

    auto& carousel = area.addComponent<store::ScrollViewBannerGameController>();
    // The kept list mixes pages with the dot, so each entry is asked for a page component. The
    // cast is legal because the objects were created non-const and are merely held as const.
    for (const auto& page : kept.templates)
        if (auto* element =
                const_cast<platform::GameObject&>(*page).getComponent<ui::banner::ScrollViewBannerElement>())
            carousel._bannerElements.emplace_back(element);
    carousel._bannerInstantiateParent = &strip;
    carousel._pageNavigatorInstantiateParent = &dots;
    carousel._pageNavigatorObject = &navigator;
    carousel._scrollRect = &stripRect;
    // Anchors below 0 and above 1 put the arrows beside the area: 0.02 to 0.12 of 1060 is about 21
    // to 127 units out, or 8 to 51 after scaling.
    carousel._leftNavigatorArrowButton = &CarouselArrow(area, "Left", {-0.12f, 0.3f}, {-0.02f, 0.7f}, "<");
    carousel._rightNavigatorArrowButton = &CarouselArrow(area, "Right", {1.02f, 0.3f}, {1.12f, 0.7f}, ">");
    return part;
}

std::shared_ptr<const platform::GameObject> MakeLifeBanner(const LifeBannerServices& services, platform::Vector2 at) {
    // Follows the play-on banner's layout for the life shop, but without a countdown and without
    // the extra-moves picture. As there, a missing controller or converter means no banner.
    if (!services.controller || !services.converter) return nullptr;
    namespace palette = ui::palette;
    std::shared_ptr<platform::GameObject> banner = platform::GameObject::createDetached(LifeBannerNames::Banner);
    ui::PlaceScreenPart(*banner, at, {420.0f, 150.0f});
    banner->addComponent<platform::Image>().setColor(BannerFace);
    auto& art = ui::AnchoredScreenPart(*banner, "BannerArt", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& bg = art.addComponent<BgBannerInitializer>();
    bg._instantiateParent = &art;
    // Set before Construct, so that the life picture is chosen even if Construct adds it at once.
    // The price tiers' pictures are not given here and are not needed.
    bg._bannerLifeActive = true;
    bg.lifeRewards = BannerBg("BannerLifeArt", BannerLifeArt);
    bg.Construct(services.controller);
    auto& ui = banner->addComponent<LifeBannerUI>();
    ui.headerText = &ui::ScreenLabel(ui::AnchoredScreenPart(*banner, "BannerHeader", {0.32f, 0.7f}, {0.98f, 0.98f}), "",
                                     22.0f, palette::TitleInk);
    ui.sloganText =
        &ui::ScreenLabel(ui::AnchoredScreenPart(*banner, PlayOnBannerNames::Slogan, {0.32f, 0.5f}, {0.98f, 0.7f}), "",
                         16.0f, palette::Ink);
    auto& pack = ui::AnchoredScreenPart(*banner, LifeBannerNames::Pack, {0.02f, 0.05f}, {0.6f, 0.48f});
    const auto gift = BannerGift();
    // Coins with unlimited lives take the left 60% of the pack and the in-level boosters the rest.
    // There is no row for the power-up families, so such items in a pack would not show.
    PackRow<BannerVirtualCurrencyAndEnergyContentController>(pack, "CoinsAndLives", {0.0f, 0.0f}, {0.6f, 1.0f}, gift);
    PackRow<BannerGameplayBoostersContentController>(pack, "Boosters", {0.6f, 0.0f}, {1.0f, 1.0f}, gift);
    ui.dataHelper = services.visuals;
    auto& badge = ui::AnchoredScreenPart(*banner, PlayOnBannerNames::Badge, {0.78f, 0.78f}, {1.02f, 1.08f});
    badge.addComponent<platform::Image>().setColor(BannerBadgeColour);
    ui.badgeObject = &badge;
    ui.badgeText =
        &ui::ScreenLabel(ui::AnchoredScreenPart(badge, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 16.0f, palette::Label);
    auto& buy = ui::AnchoredScreenPart(*banner, LifeBannerNames::Buy, {0.62f, 0.06f}, {0.98f, 0.46f});
    buy.addComponent<platform::Image>().setColor(palette::Go);
    buy.addComponent<platform::Button>();
    auto& price =
        ui::ScreenLabel(ui::AnchoredScreenPart(buy, "Price", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 20.0f, palette::Label);
    auto& buying = buy.addComponent<LifeBannersBuyButtonListener>();
    buying.ui::AbstractButtonListener::Construct(services.audio);
    buying.store::InAppBuyButtonListener::Construct(services.popups, services.store);
    buying.priceText = &price;
    ui.buyButton = &buying;
    ui.Construct(services.controller, services.converter);
    return banner;
}

// --- the testers' forced kind ------------------------------------------------------------------------

void BannerTestController::Construct(std::shared_ptr<BannersSystemController> controller) {
    _bannersSystemController = std::move(controller);
    forced_.disconnect();
    // A template (out of the scene or out of sight) only keeps the controller: its copies listen.
    if (_bannersSystemController && gameObject().scene() && gameObject().activeInHierarchy())
        forced_ = _bannersSystemController->OnChangeCurrentTypeForTestUserAction.connect(
            [this](const BannerTypeModel& model) { ReInitBanner(model); });
}

void BannerTestController::ReInitBanner(const BannerTypeModel& model) {
    auto* parent = instantiateParent.get();
    auto* scene = gameObject().scene();
    if (!parent || !scene) return;
    // VeryHardLevel and HardLevel have templates of their own, and other types get the normal one.
    // The three operands are members of one type, so the reference binds to the member itself and
    // no shared pointer is copied.
    const auto& chosen = model.BannerType == BannersType::VeryHardLevel ? bannerVeryHardGo
                         : model.BannerType == BannersType::HardLevel   ? bannerHardGo
                                                                        : bannerNormalGo;
    if (!chosen) return;
    platform::GameObject* shown = nullptr;
    for (size_t i = 0; i < parent->childCount() && !shown; ++i)
        if (parent->child(i).getComponent<PlayOnBannerUI>()) shown = &parent->child(i);
    scene->instantiate(*chosen, parent);
    if (shown) shown->setActive(false);
}

bool ScrollViewBannerElementPlayOnBanner::BannerOpenCondition() {
    // Asking has a side effect: the testers' settings are closed each time. The page then opens
    // unless the free play-on applies; with no counts to read, IsPlayOnFree is false and the page
    // opens.
    if (_bannersSystemController) _bannersSystemController->CloseTestUserSettings();
    return !IsPlayOnFree();
}

}  // namespace ombrix::offers
