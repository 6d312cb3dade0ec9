#pragma once
// The controller that the kinds selling one package of their tier's list share (choose one,
// pick one buy all): the offer is active from its start until it ends or any package of the
// current tier's list is bought (or restored), whatever its order; its dates come from the saved
// model when an offer is still running. A kind adds its type, its popup and its claim event.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "offers/system/OfferController.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"

namespace ombrix::offers {

template <class Converter, class Model>
class OrderListOfferController : public OfferController {
public:
    void Initialize(bool isRemaining) override {
        isActive_ = true;
        if (isRemaining)
            SetDateTime(model_->CurrentOfferStartUtcUnixSeconds(), model_->CurrentOfferFinishUtcUnixSeconds());
    }
    void Reset() override {
        model_->ResetData(*_offersDataModel, *_offersNotificationDataModel, GetOfferType(), ToUnixSeconds(StartDate()),
                          ToUnixSeconds(FinishDate()));
    }
    bool IsAvailable() const override { return isActive_ && !model_->Purchased() && IsAtRightLevelForOffer(); }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    bool CanPurchaseSucceeded(const std::string& productID) override {
        for (const auto& product : converter_->GetOfferProductList(_tierManager->TierLevel()))
            if (product->ProductID == productID) return true;
        return false;
    }
    void OnPurchaseSucceededActions() override {
        _offersDataModel->SetPurchased(true);
        model_->OnPurchaseSuccess();
    }
    void OnPurchaseRestoreSucceed() override { OnPurchaseSucceededActions(); }
    void OnPurchaseFailedActions() override {}
    void OnTimerFinished() override {}
    void OnOfferAnimationDone() override {}
    int64_t GetDuration() override { return RemainingTimeSeconds(model_->CurrentOfferFinishUtcUnixSeconds()); }
    bool IsActiveInDateRange() override { return OfferController::IsActiveInDateRange(*converter_); }

    const std::shared_ptr<Converter>& converter() const { return converter_; }
    const std::shared_ptr<Model>& model() const { return model_; }

protected:
    // `kindName` names the offer in the error of a missing converter or model.
    OrderListOfferController(OfferControllerServices services, std::shared_ptr<Converter> converter,
                             std::shared_ptr<Model> model, const std::string& kindName)
        : OfferController(std::move(services)), converter_(std::move(converter)), model_(std::move(model)) {
        if (!converter_ || !model_)
            throw std::invalid_argument("the " + kindName + " offer needs its converter and its model");
    }

private:
    std::shared_ptr<Converter> converter_;
    std::shared_ptr<Model> model_;
    bool isActive_ = false;
};

}  // namespace ombrix::offers
