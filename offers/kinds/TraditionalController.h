#pragma once
// The traditional offer's rules: one package per player tier, bought once. A purchase (or a
// restore) of the current tier's product marks the offer bought, which ends it for the player
// until the next offer of any kind starts. The tier is read when a purchase is matched, so a
// tier change during the offer sells the new tier's package.
#include <memory>

#include "offers/kinds/TraditionalDataConverter.h"
#include "offers/kinds/TraditionalDataModel.h"
#include "offers/system/OfferController.h"
#include "offers/system/OffersPopupNames.h"

namespace ombrix::offers {

class TraditionalController final : public OfferController {
public:
    static constexpr const char* OfferType = "TraditionalController";

    TraditionalController(OfferControllerServices services,
                          std::shared_ptr<TraditionalDataConverter> traditionalDataConverter,
                          std::shared_ptr<TraditionalDataModel> traditionalDataModel);

    void Initialize(bool isRemaining) override;
    void Reset() override;
    bool IsAvailable() const override;
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    std::string GetOfferType() const override { return OfferType; }
    bool CanPurchaseSucceeded(const std::string& productID) override;
    void OnPurchaseSucceededActions() override;
    void OnPurchaseRestoreSucceed() override { OnPurchaseSucceededActions(); }
    void OnPurchaseFailedActions() override {}
    void OnTimerFinished() override {}
    void OnOfferAnimationDone() override {}
    std::string PopupName() const override { return OffersPopupNames::OffersTraditionalPopupName; }
    int64_t GetDuration() override;
    bool IsActiveInDateRange() override { return OfferController::IsActiveInDateRange(*_traditionalDataConverter); }
    void OnPurchaseCompletePopupClaimButtonClick() override {
        OnTraditionalPurchaseCompletePopupClaimButtonClick.raise();
    }

    const std::shared_ptr<TraditionalDataConverter>& converter() const { return _traditionalDataConverter; }
    const std::shared_ptr<TraditionalDataModel>& model() const { return _traditionalDataModel; }

    platform::Event<> OnTraditionalPurchaseCompletePopupClaimButtonClick;

private:
    std::shared_ptr<TraditionalDataConverter> _traditionalDataConverter;
    std::shared_ptr<TraditionalDataModel> _traditionalDataModel;
    bool isActive_ = false;
};

}  // namespace ombrix::offers
