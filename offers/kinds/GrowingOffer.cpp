/*
 * Runs an offer whose paid steps are bought in a row, with the row fixed by the start tier stored
 * in the model. Reset stores that tier and sets the counters to zero; after that the controller
 * asks the converter for the tier's products, both to match a purchase and to count the steps.
 * Each purchase moves the model's order number on, and reaching the count sets the purchased flag,
 * which closes the offer.
 */
#include "offers/kinds/GrowingOffer.h"

#include <stdexcept>

#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"

namespace ombrix::offers {

void GrowingDataModel::Store(int GrowingDataModel::*member, int value) {
    // The earlier state must be copied before the write, as OnChangedInvoke receives both. Each
    // setter call therefore raises one change, even for an equal value.
    const GrowingDataModel backup(*this);
    this->*member = value;
    OnChangedInvoke(*this, backup);
}

void GrowingDataModel::SetCurrentOrderNumber(int value) { Store(&GrowingDataModel::_currentOrderNumber, value); }
void GrowingDataModel::SetGrowingOfferUIOrder(int value) { Store(&GrowingDataModel::_growingOfferUIOrder, value); }
void GrowingDataModel::SetCurrentGrowingStartTier(int value) {
    Store(&GrowingDataModel::_currentGrowingStartTier, value);
}

void GrowingDataModel::ResetData(OffersDataModel& offersDataModel,
                                 OffersNotificationDataModel& offersNotificationDataModel, const std::string& type,
                                 int64_t startUnixSecond, int64_t finishUnixSecond) {
    SetCurrentOrderNumber(0);
    SetGrowingOfferUIOrder(0);
    // Taken after the counters are cleared, so it differs from the model only by what the shared
    // reset itself changes.
    const GrowingDataModel backup(*this);
    OfferTypeDataModel::ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond, finishUnixSecond,
                                  *this, backup);
}

void GrowingDataModel::ResetData(OffersDataModel& offersDataModel,
                                 OffersNotificationDataModel& offersNotificationDataModel, const std::string& type,
                                 int64_t startUnixSecond, int64_t finishUnixSecond, const TierManager& tierManager) {
    // Has to come before the call below, whose first setter raises a change that already carries
    // the new start tier.
    _currentGrowingStartTier = tierManager.TierLevel();
    ResetData(offersDataModel, offersNotificationDataModel, type, startUnixSecond, finishUnixSecond);
}

// The number is raised first and then compared, so in a row of three the purchase that takes it
// from 2 to 3 completes the offer. Using >= also completes it when the number is already beyond
// the row.
void GrowingDataModel::OnGrowingOfferPurchaseSuccess(int growingOfferCount) {
    SetCurrentOrderNumber(_currentOrderNumber + 1);
    if (_currentOrderNumber >= growingOfferCount) OnPurchaseSuccess();
}

void GrowingDataModel::OnPurchaseSuccess() {
    const GrowingDataModel backup(*this);
    // IsAvailable and IsFinished both read this flag, so setting it takes the offer away even if
    // its time has not run out.
    _purchased = true;
    OnChangedInvoke(*this, backup);
}

const platform::JsonFields<GrowingDataModel>& GrowingDataModel::jsonFields() {
    static const auto table = platform::JsonFields<GrowingDataModel>()
                                  .inherit(BaseFields())
                                  .field("_currentOrderNumber", &GrowingDataModel::_currentOrderNumber)
                                  .field("_growingOfferUIOrder", &GrowingDataModel::_growingOfferUIOrder)
                                  .field("_currentGrowingStartTier", &GrowingDataModel::_currentGrowingStartTier);
    return table;
}

GrowingController::GrowingController(OfferControllerServices services, std::shared_ptr<GrowingDataConverter> converter,
                                     std::shared_ptr<GrowingDataModel> model)
    : OfferController(std::move(services)),
      _growingDataConverter(std::move(converter)),
      _growingDataModel(std::move(model)) {
    // Both pointers are used unchecked from here on, so construction fails without them.
    if (!_growingDataConverter || !_growingDataModel)
        throw std::invalid_argument("the growing offer needs its converter and its model");
}

void GrowingController::Initialize(bool isRemaining) {
    isActive_ = true;
    // Only a remaining offer has dates worth restoring from the model; a new one keeps the
    // controller's own, which Reset stores.
    if (isRemaining)
        SetDateTime(_growingDataModel->CurrentOfferStartUtcUnixSeconds(),
                    _growingDataModel->CurrentOfferFinishUtcUnixSeconds());
}

void GrowingController::Reset() {
    _growingDataModel->ResetData(*_offersDataModel, *_offersNotificationDataModel, GetOfferType(),
                                 ToUnixSeconds(StartDate()), ToUnixSeconds(FinishDate()), *_tierManager);
}

bool GrowingController::IsAvailable() const {
    return isActive_ && !_growingDataModel->Purchased() && IsAtRightLevelForOffer();
}

bool GrowingController::CanPurchaseSucceeded(const std::string& productID) {
    // Products come from the stored start tier, not the player's present one, so a tier change
    // during the offer keeps the same ids valid. The whole row is searched, not just the step at
    // the current order number.
    for (const auto& product : _growingDataConverter->GetOfferProductList(_growingDataModel->CurrentGrowingStartTier()))
        if (product->ProductID == productID) return true;
    return false;
}

void GrowingController::OnPurchaseSucceededActions() {
    _offersDataModel->SetPurchased(true);
    // The count is taken from the same row that CanPurchaseSucceeded searches, so matching and
    // completion agree on its length.
    _growingDataModel->OnGrowingOfferPurchaseSuccess(GetCurrentTierGrowingOfferProductCount());
}

int GrowingController::GetCurrentTierGrowingOfferProductCount() const {
    return static_cast<int>(
        _growingDataConverter->GetOfferProductList(_growingDataModel->CurrentGrowingStartTier()).size());
}

// The order number is checked besides the flag, so a stored number at or past the row's end counts
// as finished too. An empty row is finished at once, since 0 >= 0.
bool GrowingController::IsFinished() const {
    return _growingDataModel->Purchased() ||
           _growingDataModel->CurrentOrderNumber() >= GetCurrentTierGrowingOfferProductCount();
}

int64_t GrowingController::GetDuration() {
    return RemainingTimeSeconds(_growingDataModel->CurrentOfferFinishUtcUnixSeconds());
}

}  // namespace ombrix::offers
