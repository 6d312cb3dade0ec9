#include "offers/kinds/PickOneBuyAllOffer.h"

#include <stdexcept>

#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"

namespace ombrix::offers {

const platform::JsonFields<PickOneBuyAllModel>& PickOneBuyAllModel::jsonFields() {
    static const auto table = platform::JsonFields<PickOneBuyAllModel>()
                                  .inherit(TieredOffer::jsonFields())
                                  .field("OfferBase", &PickOneBuyAllModel::OfferBase);
    return table;
}

const platform::JsonFields<PickOneBuyAllOfferBase>& PickOneBuyAllOfferBase::jsonFields() {
    static const auto table =
        platform::JsonFields<PickOneBuyAllOfferBase>()
            .inherit(OffersCommon::jsonFields())
            .field("version", &PickOneBuyAllOfferBase::_version)
            .field("PickOneBuyAllOfferTierList", &PickOneBuyAllOfferBase::PickOneBuyAllOfferTierList);
    return table;
}

PickOneBuyAllController::PickOneBuyAllController(OfferControllerServices services,
                                                 std::shared_ptr<PickOneBuyAllDataConverter> converter,
                                                 std::shared_ptr<PickOneBuyAllDataModel> model)
    : OfferController(std::move(services)),
      _pickOneBuyAllDataConverter(std::move(converter)),
      _pickOneBuyAllDataModel(std::move(model)) {
    if (!_pickOneBuyAllDataConverter || !_pickOneBuyAllDataModel)
        throw std::invalid_argument("the pick-one-buy-all offer needs its converter and its model");
}

void PickOneBuyAllController::Initialize(bool isRemaining) {
    isActive_ = true;
    if (isRemaining)
        SetDateTime(_pickOneBuyAllDataModel->CurrentOfferStartUtcUnixSeconds(),
                    _pickOneBuyAllDataModel->CurrentOfferFinishUtcUnixSeconds());
}

void PickOneBuyAllController::Reset() {
    _pickOneBuyAllDataModel->ResetData(*_offersDataModel, *_offersNotificationDataModel, GetOfferType(),
                                       ToUnixSeconds(StartDate()), ToUnixSeconds(FinishDate()));
}

bool PickOneBuyAllController::IsAvailable() const {
    return isActive_ && !_pickOneBuyAllDataModel->Purchased() && IsAtRightLevelForOffer();
}

bool PickOneBuyAllController::CanPurchaseSucceeded(const std::string& productID) {
    for (const auto& product : _pickOneBuyAllDataConverter->GetOfferProductList(_tierManager->TierLevel()))
        if (product->ProductID == productID) return true;
    return false;
}

void PickOneBuyAllController::OnPurchaseSucceededActions() {
    _offersDataModel->SetPurchased(true);
    _pickOneBuyAllDataModel->OnPurchaseSuccess();
}

int64_t PickOneBuyAllController::GetDuration() {
    return RemainingTimeSeconds(_pickOneBuyAllDataModel->CurrentOfferFinishUtcUnixSeconds());
}

}  // namespace ombrix::offers
