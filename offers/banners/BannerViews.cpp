#include "offers/banners/BannerViews.h"

#include <cmath>
#include <sstream>
#include <utility>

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
#include "gameplay/loop/ports/HardLevelsBaseSO.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "offers/banners/BannersBuyButtonListener.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/system/OffersSourceHelpers.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Scene.h"
#include "store/IAPStore.h"
#include "store/purchase/InAppProcessPopupController.h"
#include "store/purchase/PurchaseCompletePopups.h"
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
    std::string text = BannerText(key);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

// The percentage as the invariant culture writes a float: no trailing zeros.
std::string BannerPercentage(float percentage) {
    std::ostringstream out;
    out << percentage;
    return out.str();
}

bool BannerBlank(const std::string& key) { return key.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string PackLines(const data::ConsumableData& pack) {
    std::string lines;
    for (const auto& item : pack.ConsumableItems) {
        if (!item) continue;
        lines += (lines.empty() ? "" : "\n") + item->name() + " x" + std::to_string(item->amount());
    }
    return lines;
}

bool InMap() {
    const auto& scene = utility::SceneListener::ActiveSceneName();
    return scene && *scene == utility::SceneListener::MAP_SCENE_NAME;
}

}  // namespace

// --- banner views --------------------------------------------------------------------------------

void BannersUI::Construct(std::shared_ptr<BannersSystemController> controller,
                          std::shared_ptr<BannersDataConverter> converter) {
    _bannersSystemController = std::move(controller);
    _bannersDataConverter = std::move(converter);
}

void BannersUI::onCloned(const platform::CloneMap& map) {
    headerText = map.map(headerText);
    badgeObject = map.map(badgeObject);
    badgeText = map.map(badgeText);
    sloganText = map.map(sloganText);
    packText = map.map(packText);
}

void BannersUI::start() {
    if (!_bannersSystemController || !_bannersDataConverter) {
        platform::Log::warning("BannersUI | no banner system: the banner stays empty");
        return;
    }
    SetProductData();
    SetPackageUIContent();
}

void BannersUI::SetPackageUIContent() {
    const auto model = GetBannerTypeModel();
    const auto discount = _bannersDataConverter->GetBannerDiscountModel(model);
    SetPackageBadge(discount.HasDiscount, BannerPercentage(discount.DiscountPercentage));
    SetPackageHeader(_bannersDataConverter->GetBannerLocalizedHeaderKey(model));
    SetSloganText(_bannersDataConverter->GetBannerLocalizedSloganKey(model));
    if (auto* text = packText.get()) text->text = pack_ ? PackLines(*pack_) : std::string();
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
    if (BannerBlank(key)) {
        slogan->gameObject().setActive(false);
        return;
    }
    TextSlogan(key);
}

void BannersUI::TextSlogan(const std::string& key) {
    if (auto* slogan = sloganText.get()) slogan->text = BannerText(key);
}

void PlayOnBannerUI::onCloned(const platform::CloneMap& map) {
    BannersUI::onCloned(map);
    _extraMovesImageText = map.map(_extraMovesImageText);
    buyButton = map.map(buyButton);
}

void PlayOnBannerUI::TextSlogan(const std::string& key) {
    const int32_t moreMoves = moves ? moves->GetMoveAmountToAdd(true, moves->GetFailCountForExtraMove()) : 0;
    if (auto* slogan = sloganText.get()) slogan->text = BannerFormat(key, std::to_string(moreMoves));
    if (auto* image = _extraMovesImageText.get()) image->text = "+" + std::to_string(moreMoves);
}

BannerTypeModel PlayOnBannerUI::GetBannerTypeModel() const {
    return _bannersSystemController ? _bannersSystemController->GetCurrentBannerTypeModel() : BannerTypeModel();
}

void PlayOnBannerUI::SetProductData() {
    const auto product = _bannersDataConverter->GetPlayOnBannerProduct(GetBannerTypeModel());
    pack_ = product ? product->ConsumableDataPackage : nullptr;
    // The price tier may have moved since the template was made: the button sells what shows.
    if (auto* buy = buyButton.get()) buy->Construct(_bannersSystemController, _bannersDataConverter);
}

std::string PlayOnBannerUI::Source() const {
    return OffersSourceHelpers::GetOffersSource("playon", BannersTypeName(GetBannerTypeModel().BannerType));
}

void PlayOnBannerUI::SendPopupOpenEvent() {
    _bannersSystemController->SendPopupOpenEvent(Source(), GetBannerTypeModel());
}

void LifeBannerUI::SetProductData() {
    const auto product = _bannersDataConverter->GetLifeBannerProduct(GetBannerTypeModel());
    pack_ = product ? product->ConsumableDataPackage : nullptr;
}

std::string LifeBannerUI::Source() const {
    return OffersSourceHelpers::GetBannersSource(InMap() ? "lifeshop" : "retrypopup",
                                                 BannersTypeName(BannersType::Life));
}

void LifeBannerUI::SendPopupOpenEvent() {
    _bannersSystemController->SendPopupOpenEvent(Source(), GetBannerTypeModel());
}

// --- background ----------------------------------------------------------------------------------

void BgBannerInitializer::Construct(std::shared_ptr<BannersSystemController> controller) {
    _bannersSystemController = std::move(controller);
    if (gameObject().scene()) awake();
}

void BgBannerInitializer::awake() {
    auto* parent = _instantiateParent.get();
    auto* scene = gameObject().scene();
    if (!parent || !scene) return;
    std::shared_ptr<const platform::GameObject> art;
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

void NormalBannerDurationTimer::StartMinute() {
    if (!_clock) return;
    _finishUnixTime = _clock->utcNowTimestamp() + (_bannersSystemController ? _bannersSystemController->Duration() : 0);
    RemainingTime = RemainingTimeSeconds();
}

int64_t NormalBannerDurationTimer::RemainingTimeSeconds() const {
    return _clock ? _finishUnixTime - _clock->utcNowTimestamp() : -1;
}

void NormalBannerDurationTimer::onEnable() {
    // The slow tick's alignment, not the offers' reading: the minute is the banner's own.
    utilities::common::SlowBehaviour::onEnable();
    if (_clock) RemainingTime = RemainingTimeSeconds();
}

void NormalBannerDurationTimer::start() { GetValues(); }

void NormalBannerDurationTimer::onApplicationPause(bool paused) {
    if (!paused) GetValues();
}

void NormalBannerDurationTimer::GetValues() {
    if (!_clock) return;
    RemainingTime = RemainingTimeSeconds();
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

bool PlayOnBannerTimerManager::IsTimerActive() const {
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    return !(_hardLevels && (_hardLevels->IsLevelHard(level) || _hardLevels->IsLevelSuperHard(level)));
}

void PlayOnBannerTimerManager::SetState() {
    gameObject().setActive(IsTimerActive());
    if (isActiveAndEnabled()) onEnable();
}

void PlayOnBannerTimerManager::onEnable() {
    finished_.disconnect();
    if (!_bannersSystemController || !IsTimerActive()) return;
    finished_ = _bannersSystemController->OnBannerTimerFinishAction.connect([this] { DestroyActiveBanner(); });
}

void PlayOnBannerTimerManager::DestroyActiveBanner() {
    if (auto* banner = _banner.get()) banner->destroy();
}

// --- purchase-complete claims ------------------------------------------------------------------------

namespace {

void ShowInventory(const BannerClaimServices& services) {
    if (services.playerData && services.uiPlayerData) services.playerData->CopyInto(*services.uiPlayerData);
}

}  // namespace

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
    return counts && counts->GameFailCount() == 1 && !counts->HasPlayerGetFreePlayOn();
}

bool ScrollViewBannerElementPlayOnBanner::IsPlayOnFree() const {
    return offers::IsPlayOnFree(_playOnCommonDataModel.get());
}

void PlayOnBannerBarSlot::awake() {
    if (IsPlayOnFree(playOnCommonDataModel.get())) gameObject().setActive(false);
}

// --- the play-on bar's banner ------------------------------------------------------------------------

namespace {

constexpr platform::Color BannerFace{0.98f, 0.86f, 0.5f, 1.0f};
constexpr platform::Color BannerBadgeColour{0.85f, 0.2f, 0.25f, 1.0f};
constexpr platform::Color BannerLowBg{0.95f, 0.75f, 0.35f, 1.0f};
constexpr platform::Color BannerHighBg{0.75f, 0.55f, 0.95f, 1.0f};

std::shared_ptr<const platform::GameObject> BannerBg(const char* name, platform::Color colour) {
    std::shared_ptr<platform::GameObject> bg = platform::GameObject::createDetached(name);
    ui::AnchorScreenPart(*bg, {0.0f, 0.0f}, {0.3f, 1.0f});
    bg->addComponent<platform::Image>().setColor(colour);
    return bg;
}

}  // namespace

void AddPlayOnBannerPurchaseCompletePopup(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                                          const BannerClaimServices& claim) {
    const auto assets = project.tryResolve<economy::flights::InOutAssets>();
    const store::PurchasePopupServices services{
        claim.popups, project.tryResolve<store::InAppCarrier>(signals::DataCarrierIds::CurrentInAppRewardsId), nullptr,
        assets ? assets->Visuals() : nullptr};
    store::AddCompletePopupFlownBySeller(
        catalog, store::InAppProcessPopupController::_multiplePlayOnBannersGameCompletePopup, services,
        [claim](platform::GameObject& button) {
            button.addComponent<PlayOnBannersPurchaseCompleteButtonListener>().Construct(claim);
        });
}

std::shared_ptr<const platform::GameObject> MakePlayOnBarBanner(const PlayOnBannerServices& services) {
    if (!services.controller || !services.converter) return nullptr;
    namespace palette = ui::palette;
    std::shared_ptr<platform::GameObject> part = platform::GameObject::createDetached("PlayOnBannerSlot");
    ui::AnchorScreenPart(*part, {0.0f, 0.0f}, {1.0f, 1.0f});
    part->addComponent<PlayOnBannerBarSlot>().playOnCommonDataModel = services.counts;
    auto& banner = ui::ScreenPart(*part, PlayOnBannerNames::Banner, {0.0f, 300.0f}, {420.0f, 160.0f});
    banner.addComponent<platform::Image>().setColor(BannerFace);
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
    ui.packText = &ui::ScreenLabel(ui::AnchoredScreenPart(banner, "BannerPack", {0.02f, 0.05f}, {0.3f, 0.5f}), "",
                                   14.0f, palette::Ink);
    auto& badge = ui::AnchoredScreenPart(banner, PlayOnBannerNames::Badge, {0.78f, 0.78f}, {1.02f, 1.08f});
    badge.addComponent<platform::Image>().setColor(BannerBadgeColour);
    ui.badgeObject = &badge;
    ui.badgeText =
        &ui::ScreenLabel(ui::AnchoredScreenPart(badge, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 16.0f, palette::Label);
    auto& buy = ui::AnchoredScreenPart(banner, PlayOnBannerNames::Buy, {0.5f, 0.06f}, {0.96f, 0.46f});
    buy.addComponent<platform::Image>().setColor(palette::Go);
    buy.addComponent<platform::Button>();
    auto& price =
        ui::ScreenLabel(ui::AnchoredScreenPart(buy, "Price", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 20.0f, palette::Label);
    auto& buying = buy.addComponent<PlayOnBannersBuyButtonListener>();
    buying.ui::AbstractButtonListener::Construct(services.audio);
    buying.store::InAppBuyButtonListener::Construct(services.popups, services.store);
    buying.priceText = &price;
    ui.buyButton = &buying;
    ui.moves = services.moves;
    ui.Construct(services.controller, services.converter);
    auto& timers = ui::AnchoredScreenPart(banner, PlayOnBannerNames::Timer, {0.32f, 0.06f}, {0.5f, 0.46f});
    auto& manager = timers.addComponent<PlayOnBannerTimerManager>();
    manager._banner = &banner;
    manager.Contruct(services.hardLevels, services.core, services.controller);
    timers.setActive(true);
    auto& countdown = timers.addComponent<NormalBannerDurationTimer>();
    countdown.timerText = &ui::ScreenLabel(timers, "", 18.0f, palette::TitleInk);
    countdown.Construct(services.controller, services.clock);
    return part;
}

bool ScrollViewBannerElementPlayOnBanner::BannerOpenCondition() {
    if (_bannersSystemController) _bannersSystemController->CloseTestUserSettings();
    return !IsPlayOnFree();
}

}  // namespace ombrix::offers
