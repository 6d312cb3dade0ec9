#pragma once
// One offer kind as the offer system sees it. A kind's key is its controller's type name
// ("TraditionalController"), stored in the saved offer and tier state, so it never changes.
// Initialize makes the kind the active one (with isRemaining its period comes back from its
// saved model); Reset starts a new period with StartDate and FinishDate, which
// IsActiveInDateRange sets from the remote period that holds now.
#include <cstdint>
#include <string>

#include "platform/base/DateTime.h"

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombrix::offers {

class IOfferController {
public:
    virtual ~IOfferController() = default;

    virtual const platform::DateTime& StartDate() const = 0;
    virtual void SetStartDate(const platform::DateTime& value) = 0;
    // Excluded from the period.
    virtual const platform::DateTime& FinishDate() const = 0;
    virtual void SetFinishDate(const platform::DateTime& value) = 0;
    // The player may be shown the kind now.
    virtual bool IsAvailable() const = 0;
    // Made active in this run; only a failed clock read clears it.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    // The kind's key.
    virtual std::string GetOfferType() const = 0;
    // Whether a completed purchase of that store id belongs to the kind's current offer.
    virtual bool CanPurchaseSucceeded(const std::string& productID) = 0;
    virtual void OnPurchaseSucceededActions() = 0;
    virtual void OnPurchaseRestoreSucceed() = 0;
    virtual void OnPurchaseFailedActions() = 0;
    virtual void OnTimerFinished() = 0;
    virtual void Initialize(bool isRemaining) = 0;
    virtual void Reset() = 0;
    // A period around now, for the testers.
    virtual void ResetViaTestPopup() = 0;
    virtual std::string PopupName() const = 0;
    // Seconds to the saved finish; negative once it has passed.
    virtual int64_t GetDuration() = 0;
    virtual void OnOfferAnimationDone() = 0;
    virtual bool IsActiveInDateRange() = 0;
    virtual void OnPurchaseCompletePopupClaimButtonClick() = 0;
    virtual void SendPopupOpenEvent(const std::string& source, const std::string& itemID) = 0;
    virtual void SendPopupClickEvent(const std::string& source, const std::string& itemID) = 0;
    virtual void SetEventAnalyticAdditionalParameters(const std::string& source) = 0;
    virtual void SendEarnVirtualCurrency(const data::ConsumableData& consumableData) = 0;
    // Where the kind's popup was last opened from.
    virtual const std::string& Source() const = 0;
    virtual void SetSource(std::string value) = 0;
};

}  // namespace ombrix::offers
