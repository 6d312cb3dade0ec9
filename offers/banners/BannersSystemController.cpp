/*
 * Works out which catalogue entry the play-on banner should show and answers questions about an
 * entry. The controller derives a type and price pair from the level, the purchase state and the
 * view count, and passes banner events on to its listeners. The converter takes such a pair as its
 * key and looks it up in an index filled in its constructor, so its getters do no searching of the
 * record.
 */
#include "offers/banners/BannersSystemController.h"

#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "offers/banners/BannersDataModel.h"
#include "store/PriceBeforeDiscount.h"

namespace ombrix::offers {

BannersSystemController::BannersSystemController(std::shared_ptr<banners::BannersDataModel> bannersDataModel,
                                                 std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> hardLevels,
                                                 std::shared_ptr<const data::CoreDataModel> coreDataModel)
    : _bannersDataModel(std::move(bannersDataModel)),
      _hardLevels(std::move(hardLevels)),
      _coreDataModel(std::move(coreDataModel)) {}

BannerTypeModel BannersSystemController::GetCurrentBannerTypeModel() const {
    // The override skips the level and price rules altogether, until CloseTestUserSettings clears
    // it.
    if (override_) return *override_;
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    BannersType type = BannersType::Normal;
    if (_hardLevels && _hardLevels->IsLevelHard(level))
        type = BannersType::HardLevel;
    else if (_hardLevels && _hardLevels->IsLevelSuperHard(level))
        type = BannersType::VeryHardLevel;
    // With no purchase, 0 or 1 views give HighPrice and 2 give LowPrice; a buyer stays at
    // HighPrice with 5. A missing data model also counts as high, and testing it first keeps the
    // later calls off a null pointer.
    const bool high = !_bannersDataModel || _bannersDataModel->IsBought() || _bannersDataModel->NumberOfViews() <= 1;
    return BannerTypeModel(type, high ? BannersPriceType::HighPrice : BannersPriceType::LowPrice);
}

void BannersSystemController::ChangeCurrentTypeForTestUser(const BannerTypeModel& model) {
    // Stored before the event goes out, so a listener that calls GetCurrentBannerTypeModel already
    // gets the new pair.
    override_ = model;
    OnChangeCurrentTypeForTestUserAction.raise(*override_);
}

BannersDataConverter::BannersDataConverter(std::shared_ptr<BannersCurrentDataProvider> provider)
    : provider_(std::move(provider)) {
    if (!provider_) return;
    // Has to come before the read below: the entries are copied once, and a record adopted later
    // does not reach this converter.
    provider_->SaveToJson();
    if (const auto& record = provider_->GetCurrentData())
        for (const auto& entry : record->BannersList) entries_.emplace(entry.BannerTypeModel, entry);
}

// The pointer leads into entries_, which does not change after construction, so it stays good as
// long as the converter does. Null means the pair is not listed, and each getter turns that into a
// null product or an empty value.
const BannersCommon* BannersDataConverter::Entry(const BannerTypeModel& model) const {
    const auto found = entries_.find(model);
    return found == entries_.end() ? nullptr : &found->second;
}

std::shared_ptr<IAPPlayOnBannersProduct> BannersDataConverter::GetPlayOnBannerProduct(
    const BannerTypeModel& model) const {
    const auto* entry = Entry(model);
    if (!entry) return nullptr;
    return IAPOffersProduct::CreateInstance<IAPPlayOnBannersProduct>(
        entry->BannerBase.ProductID, entry->BannerBase.DefaultPrice, entry->BannerBase.AdjustProductIDTokens,
        entry->ConsumableData);
}

// The pair's type is not checked here: a listed (Normal, LowPrice) would come back as a life
// product. The caller picks the getter that fits the type.
std::shared_ptr<IAPLifeBannersProduct> BannersDataConverter::GetLifeBannerProduct(const BannerTypeModel& model) const {
    const auto* entry = Entry(model);
    if (!entry) return nullptr;
    return IAPOffersProduct::CreateInstance<IAPLifeBannersProduct>(
        entry->BannerBase.ProductID, entry->BannerBase.DefaultPrice, entry->BannerBase.AdjustProductIDTokens,
        entry->ConsumableData);
}

BannersDataConverter::DiscountModel BannersDataConverter::GetBannerDiscountModel(const BannerTypeModel& model) const {
    const auto* entry = Entry(model);
    if (!entry) return {};
    const float percentage = entry->BannerBase.DiscountPercentage;
    // The flag comes from a tolerant comparison, so a tiny rounding remainder near 0 counts as no
    // discount, while 30 gives {true, 30}. The percentage is passed on unrounded in both cases.
    return {!store::Approximately(percentage, 0.0f), percentage};
}

std::string BannersDataConverter::GetBannerLocalizedHeaderKey(const BannerTypeModel& model) const {
    const auto* entry = Entry(model);
    return entry ? entry->PopupHeaderLocalizationKey : std::string();
}
std::string BannersDataConverter::GetBannerLocalizedSloganKey(const BannerTypeModel& model) const {
    const auto* entry = Entry(model);
    return entry ? entry->PopupSloganLocalizationKey : std::string();
}
std::string BannersDataConverter::GetFeatureType(const BannerTypeModel& model) const {
    const auto* entry = Entry(model);
    return entry ? entry->FeatureType : std::string();
}

}  // namespace ombrix::offers
