/*
 * Turns the per-tier record into lookup maps and moves one offer run through its saved states. The
 * converter copies the record's tiers into two maps keyed by tier level, one for the paid package
 * and one for the free ones. The controller matches a store product against the first map and
 * writes progress to the data model, which reports its changes through OnChangedInvoke. Dates must
 * be set on the controller before Reset, because Reset copies them into the model.
 */
#include "offers/kinds/BuyOneGetTwoOffer.h"

#include <stdexcept>

#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"

namespace ombrix::offers {

const platform::JsonFields<BuyOneGetTwoOfferFreeConsumableModel>& BuyOneGetTwoOfferFreeConsumableModel::jsonFields() {
    using M = BuyOneGetTwoOfferFreeConsumableModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("ShouldItBeInTheChest", &M::ShouldItBeInTheChest)
                                  .field("FreeConsumableData", &M::FreeConsumableData);
    return table;
}

const platform::JsonFields<BuyOneGetTwoOfferTierModel>& BuyOneGetTwoOfferTierModel::jsonFields() {
    using M = BuyOneGetTwoOfferTierModel;
    static const auto table = platform::JsonFields<M>()
                                  .inherit(TieredOffer::jsonFields())
                                  .field("Offer", &M::Offer)
                                  .field("FreeConsumableReward", &M::FreeConsumableReward);
    return table;
}

const platform::JsonFields<BuyOneGetTwoOfferBase>& BuyOneGetTwoOfferBase::jsonFields() {
    static const auto table = platform::JsonFields<BuyOneGetTwoOfferBase>()
                                  .inherit(OffersCommon::jsonFields())
                                  .field("version", &BuyOneGetTwoOfferBase::_version)
                                  .field("BuyOneGetTwoOfferList", &BuyOneGetTwoOfferBase::BuyOneGetTwoOfferList);
    return table;
}

// Returns the reason to refuse the record, or an empty string when it passes. Faults of the tier
// list come first, then the first tier short of free packages: one package in tier 3 gives "tier 3
// has fewer than two free packages", while three packages pass.
std::string BuyOneGetTwoCurrentDataProvider::Breach(const BuyOneGetTwoOfferBase& record) const {
    if (auto fault = TierListBreach(record.BuyOneGetTwoOfferList); !fault.empty()) return fault;
    for (const auto& tier : record.BuyOneGetTwoOfferList)
        if (tier.FreeConsumableReward.size() < BuyOneGetTwoOfferBase::FreePackages)
            return "tier " + std::to_string(tier.TierLevel) + " has fewer than two free packages";
    return {};
}

BuyOneGetTwoDataConverter::BuyOneGetTwoDataConverter(std::shared_ptr<BuyOneGetTwoCurrentDataProvider> provider,
                                                     std::shared_ptr<const platform::GameObject> mapButton)
    : OfferDataConverter(std::move(provider), std::move(mapButton)) {
    // A virtual call made while the base is being constructed cannot reach this class's override,
    // so the maps are filled here. The `this->` picks the accessor, since the parameter of the
    // same name has already been moved from.
    InitOfferBasesDict(this->provider());
}

// Builds both maps aside and then replaces the old ones whole, so tiers gone from the record
// disappear. With no current record both end up empty and every lookup finds nothing.
void BuyOneGetTwoDataConverter::InitOfferBasesDict(BuyOneGetTwoCurrentDataProvider& provider) {
    std::map<int, OfferBaseWithConsumableData> paid;
    std::map<int, std::vector<BuyOneGetTwoOfferFreeConsumableModel>> free;
    if (const auto& record = provider.GetCurrentData())
        for (const auto& tier : record->BuyOneGetTwoOfferList) {
            paid.emplace(tier.TierLevel, tier.Offer);
            free.emplace(tier.TierLevel, tier.FreeConsumableReward);
        }
    _buyOneGetTwoBasesDict = std::move(paid);
    _buyOneGetTwoFreeDictionary = std::move(free);
}

// The pointer leads into the map, so it must not be kept across another InitOfferBasesDict.
const OfferBaseWithConsumableData* BuyOneGetTwoDataConverter::GetOfferData(int tierLevel) const {
    const auto found = _buyOneGetTwoBasesDict.find(tierLevel);
    return found == _buyOneGetTwoBasesDict.end() ? nullptr : &found->second;
}

std::shared_ptr<IAPOffersProduct> BuyOneGetTwoDataConverter::GetOfferProduct(int tierLevel) const {
    const auto* offer = GetOfferData(tierLevel);
    if (!offer) return nullptr;
    const auto& base = offer->OffersBase;
    return IAPOffersProduct::CreateInstance<IAPBuyOneGetTwoOfferProductSO>(
        base.ProductID, base.DefaultPrice, base.AdjustProductIDTokens, offer->ConsumableData);
}

DiscountModel BuyOneGetTwoDataConverter::GetOfferDiscountModel(int tierLevel) const {
    const auto* offer = GetOfferData(tierLevel);
    return offer ? DiscountModel::From(offer->OffersBase) : DiscountModel(false, 0.0f);
}

const BuyOneGetTwoOfferFreeConsumableModel* BuyOneGetTwoDataConverter::GetBuyOneGetTwoFreeData(int tierLevel,
                                                                                               int order) const {
    const auto found = _buyOneGetTwoFreeDictionary.find(tierLevel);
    if (found == _buyOneGetTwoFreeDictionary.end() || order < 0) return nullptr;
    // With two free packages, orders 0 and 1 give an entry and order 2 gives null.
    return static_cast<size_t>(order) < found->second.size() ? &found->second[static_cast<size_t>(order)] : nullptr;
}

// The copy is taken before the write so that listeners get both the new and the previous state.
// They are told even when the value did not change.
void BuyOneGetTwoDataModel::Store(bool BuyOneGetTwoDataModel::*member, bool value) {
    const BuyOneGetTwoDataModel backup(*this);
    this->*member = value;
    OnChangedInvoke(*this, backup);
}

void BuyOneGetTwoDataModel::SetIsOfferDone(bool value) { Store(&BuyOneGetTwoDataModel::_isOfferDone, value); }
void BuyOneGetTwoDataModel::SetIsFreeConsumableClaimed(bool value) {
    Store(&BuyOneGetTwoDataModel::_isFreeConsumableClaimed, value);
}
void BuyOneGetTwoDataModel::SetIsAnimationDone(bool value) { Store(&BuyOneGetTwoDataModel::_isAnimationDone, value); }

void BuyOneGetTwoDataModel::ResetData(OffersDataModel& offersDataModel,
                                      OffersNotificationDataModel& offersNotificationDataModel, const std::string& type,
                                      int64_t startUnixSecond, int64_t finishUnixSecond) {
    SetIsOfferDone(false);
    SetIsFreeConsumableClaimed(false);
    SetIsAnimationDone(false);
    // Taken after the three flags are lowered, so this backup differs from the model only by what
    // the shared reset changes.
    const BuyOneGetTwoDataModel backup(*this);
    OfferTypeDataModel::ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond, finishUnixSecond,
                                  *this, backup);
}

void BuyOneGetTwoDataModel::ResetData(OffersDataModel& offersDataModel,
                                      OffersNotificationDataModel& offersNotificationDataModel, const std::string& type,
                                      int64_t startUnixSecond, int64_t finishUnixSecond,
                                      const TierManager& tierManager) {
    // Written directly, without a notification of its own; it has to come before the reset so that
    // the notifications raised there already carry the new tier.
    _currentBuyOneGetTwoStartTier = tierManager.TierLevel();
    ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond, finishUnixSecond);
}

// Raises two changes in order, the claimed flag first and then the purchased flag. The second is
// the one that makes the controller's IsAvailable false.
void BuyOneGetTwoDataModel::OnBuyOneGetTwoFreeConsumableClaimed() {
    SetIsFreeConsumableClaimed(true);
    OnPurchaseSuccess();
}

void BuyOneGetTwoDataModel::OnPurchaseSuccess() {
    const BuyOneGetTwoDataModel backup(*this);
    _purchased = true;
    OnChangedInvoke(*this, backup);
}

const platform::JsonFields<BuyOneGetTwoDataModel>& BuyOneGetTwoDataModel::jsonFields() {
    using M = BuyOneGetTwoDataModel;
    // These names are the keys of the saved model; a renamed one no longer matches saves already
    // written.
    static const auto table = platform::JsonFields<M>()
                                  .inherit(BaseFields())
                                  .field("_isOfferDone", &M::_isOfferDone)
                                  .field("_currentBuyOneGetTwoStartTier", &M::_currentBuyOneGetTwoStartTier)
                                  .field("_isFreeConsumableClaimed", &M::_isFreeConsumableClaimed)
                                  .field("_isAnimationDone", &M::_isAnimationDone);
    return table;
}

BuyOneGetTwoController::BuyOneGetTwoController(OfferControllerServices services,
                                               std::shared_ptr<BuyOneGetTwoDataConverter> converter,
                                               std::shared_ptr<BuyOneGetTwoDataModel> model)
    : OfferController(std::move(services)),
      _buyOneGetTwoDataConverter(std::move(converter)),
      _buyOneGetTwoDataModel(std::move(model)) {
    if (!_buyOneGetTwoDataConverter || !_buyOneGetTwoDataModel)
        throw std::invalid_argument("the buy-one-get-two offer needs its converter and its model");
}

void BuyOneGetTwoController::Initialize(bool isRemaining) {
    isActive_ = true;
    // A remaining offer takes its dates back from the saved model; otherwise the dates are left
    // untouched here.
    if (isRemaining)
        SetDateTime(_buyOneGetTwoDataModel->CurrentOfferStartUtcUnixSeconds(),
                    _buyOneGetTwoDataModel->CurrentOfferFinishUtcUnixSeconds());
}

void BuyOneGetTwoController::Reset() {
    _buyOneGetTwoDataModel->ResetData(*_offersDataModel, *_offersNotificationDataModel, GetOfferType(),
                                      ToUnixSeconds(StartDate()), ToUnixSeconds(FinishDate()), *_tierManager);
}

bool BuyOneGetTwoController::IsAvailable() const {
    return isActive_ && !_buyOneGetTwoDataModel->Purchased() && IsAtRightLevelForOffer();
}

bool BuyOneGetTwoController::CanPurchaseSucceeded(const std::string& productID) {
    // Uses the manager's tier at the time of the call, not the start tier stored in the model. A
    // tier without an entry has no product, so no id matches.
    const auto product = _buyOneGetTwoDataConverter->GetOfferProduct(_tierManager->TierLevel());
    return product && product->ProductID == productID;
}

// Marks the shared offers model as purchased but sets only the done flag in this offer's own
// model. Its purchased flag stays down until the claim, which keeps IsAvailable from turning false
// on payment.
void BuyOneGetTwoController::OnPurchaseSucceededActions() {
    _offersDataModel->SetPurchased(true);
    _buyOneGetTwoDataModel->OnBuyOneGetTwoPurchaseSuccess();
}

int64_t BuyOneGetTwoController::GetDuration() {
    // Counts to the finish time saved in the model, so it is the time left and not the offer's
    // full length.
    return RemainingTimeSeconds(_buyOneGetTwoDataModel->CurrentOfferFinishUtcUnixSeconds());
}

}  // namespace ombrix::offers
