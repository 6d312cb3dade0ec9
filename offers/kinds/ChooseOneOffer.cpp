#include "offers/kinds/ChooseOneOffer.h"

#include <stdexcept>

#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"

namespace ombrix::offers {

const platform::JsonFields<ChooseOneModel>& ChooseOneModel::jsonFields() {
    static const auto table = platform::JsonFields<ChooseOneModel>()
                                  .inherit(TieredOffer::jsonFields())
                                  .field("OfferBase", &ChooseOneModel::OfferBase);
    return table;
}

const platform::JsonFields<ChooseOneOfferBase>& ChooseOneOfferBase::jsonFields() {
    static const auto table = platform::JsonFields<ChooseOneOfferBase>()
                                  .inherit(OffersCommon::jsonFields())
                                  .field("version", &ChooseOneOfferBase::_version)
                                  .field("ChooseOneOfferTierList", &ChooseOneOfferBase::ChooseOneOfferTierList);
    return table;
}

ChooseOneController::ChooseOneController(OfferControllerServices services,
                                         std::shared_ptr<ChooseOneDataConverter> converter,
                                         std::shared_ptr<ChooseOneDataModel> model)
    : OfferController(std::move(services)),
      _chooseOneDataConverter(std::move(converter)),
      _chooseOneDataModel(std::move(model)) {
    if (!_chooseOneDataConverter || !_chooseOneDataModel)
        throw std::invalid_argument("the choose-one offer needs its converter and its model");
}

void ChooseOneController::Initialize(bool isRemaining) {
    isActive_ = true;
    if (isRemaining)
        SetDateTime(_chooseOneDataModel->CurrentOfferStartUtcUnixSeconds(),
                    _chooseOneDataModel->CurrentOfferFinishUtcUnixSeconds());
}

void ChooseOneController::Reset() {
    _chooseOneDataModel->ResetData(*_offersDataModel, *_offersNotificationDataModel, GetOfferType(),
                                   ToUnixSeconds(StartDate()), ToUnixSeconds(FinishDate()));
}

bool ChooseOneController::IsAvailable() const {
    return isActive_ && !_chooseOneDataModel->Purchased() && IsAtRightLevelForOffer();
}

bool ChooseOneController::CanPurchaseSucceeded(const std::string& productID) {
    for (const auto& product : _chooseOneDataConverter->GetOfferProductList(_tierManager->TierLevel()))
        if (product->ProductID == productID) return true;
    return false;
}

void ChooseOneController::OnPurchaseSucceededActions() {
    _offersDataModel->SetPurchased(true);
    _chooseOneDataModel->OnPurchaseSuccess();
}

int64_t ChooseOneController::GetDuration() {
    return RemainingTimeSeconds(_chooseOneDataModel->CurrentOfferFinishUtcUnixSeconds());
}

}  // namespace ombrix::offers
