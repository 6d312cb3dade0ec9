/*
 * Carries the traditional offer from its start to its purchase. The active flag lives only in this
 * object, while the period and the bought flag live in the saved model. Products come from the
 * converter by the player's tier, looked up afresh for each purchase to be matched.
 */
#include "offers/kinds/TraditionalController.h"

#include <stdexcept>

#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"

namespace ombrix::offers {

TraditionalController::TraditionalController(OfferControllerServices services,
                                             std::shared_ptr<TraditionalDataConverter> traditionalDataConverter,
                                             std::shared_ptr<TraditionalDataModel> traditionalDataModel)
    : OfferController(std::move(services)),
      _traditionalDataConverter(std::move(traditionalDataConverter)),
      _traditionalDataModel(std::move(traditionalDataModel)) {
    // The members are tested, since the parameters are null after the moves above.
    if (!_traditionalDataConverter || !_traditionalDataModel)
        throw std::invalid_argument("the traditional offer needs its converter and its model");
}

void TraditionalController::Initialize(bool isRemaining) {
    isActive_ = true;
    // Only a remaining offer takes its period back from the save; a new one must have its dates
    // set before Reset stores them.
    if (isRemaining)
        SetDateTime(_traditionalDataModel->CurrentOfferStartUtcUnixSeconds(),
                    _traditionalDataModel->CurrentOfferFinishUtcUnixSeconds());
}

void TraditionalController::Reset() {
    _traditionalDataModel->ResetData(*_offersDataModel, *_offersNotificationDataModel, GetOfferType(),
                                     ToUnixSeconds(StartDate()), ToUnixSeconds(FinishDate()));
}

bool TraditionalController::IsAvailable() const {
    return isActive_ && !_traditionalDataModel->Purchased() && IsAtRightLevelForOffer();
}

bool TraditionalController::CanPurchaseSucceeded(const std::string& productID) {
    // A tier without a package gives null, and then no product ID matches.
    const auto product = _traditionalDataConverter->GetOfferProduct(_tierManager->TierLevel());
    return product && product->ProductID == productID;
}

void TraditionalController::OnPurchaseSucceededActions() {
    // Both the shared offers model and this kind's own model must learn of the purchase;
    // IsAvailable asks the latter.
    _offersDataModel->SetPurchased(true);
    _traditionalDataModel->OnPurchaseSuccess();
}

int64_t TraditionalController::GetDuration() {
    return RemainingTimeSeconds(_traditionalDataModel->CurrentOfferFinishUtcUnixSeconds());
}

}  // namespace ombrix::offers
