#pragma once
// The base of every offer kind's controller: the period, the popup source, the analytics hooks,
// the test period, and the three checks every kind shares.
// - The clock read: a game clock before 2010-01-01 or after 2077-01-01 (both bounds valid) is a
//   failed read: the kind turns not active, "_dateTimeNowProvider.UtcNow Exception" is logged, and
//   the value read is still used.
// - The date-range test: the first of the record's periods with start <= now < end becomes the
//   offer's period.
// - The level gate: a player who was a buyer when the game session started sees offers past the
//   tutorial level "OffersMinLevel", everyone else past "Offers" (a missing name is level 0).
#include <cstdint>
#include <memory>
#include <string>

#include "offers/system/IOfferController.h"
#include "platform/base/Event.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::map::tutorials {
class TutorialsContainerRemoteInitializer;
}  // namespace ombrix::map::tutorials

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::offers {

class IOfferDataConverter;
class OffersDataModel;
class OffersNotificationDataModel;
class TierManager;

// What every kind's controller is given.
struct OfferControllerServices {
    std::shared_ptr<TierManager> tierManager;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider;
    std::shared_ptr<const map::tutorials::TutorialsContainerRemoteInitializer> tutorials;
    std::shared_ptr<const data::CoreDataModel> coreDataModel;
    std::shared_ptr<OffersDataModel> offersDataModel;
    std::shared_ptr<OffersNotificationDataModel> offersNotificationDataModel;
};

class OfferController : public IOfferController {
public:
    static constexpr const char* OffersTutorialName = "Offers";
    static constexpr const char* OffersMinLevelTutorialName = "OffersMinLevel";
    static constexpr int64_t DaySeconds = 86400;
    static constexpr int TestPeriodDaysBefore = 1;
    static constexpr int TestPeriodDaysAfter = 5;

    explicit OfferController(OfferControllerServices services);
    // The interface's question, beside the protected one that reads a converter.
    using IOfferController::IsActiveInDateRange;

    const platform::DateTime& StartDate() const override { return startDate_; }
    void SetStartDate(const platform::DateTime& value) override { startDate_ = value; }
    const platform::DateTime& FinishDate() const override { return finishDate_; }
    void SetFinishDate(const platform::DateTime& value) override { finishDate_ = value; }
    void ResetViaTestPopup() override;
    void SendPopupOpenEvent(const std::string& source, const std::string& itemID) override;
    void SendPopupClickEvent(const std::string& source, const std::string& itemID) override;
    void SetEventAnalyticAdditionalParameters(const std::string& source) override;
    void SendEarnVirtualCurrency(const data::ConsumableData& consumableData) override;
    const std::string& Source() const override { return source_; }
    void SetSource(std::string value) override { source_ = std::move(value); }

    // (source, item id)
    platform::Event<const std::string&, const std::string&> OnOfferPopupOpenAction;
    platform::Event<const std::string&, const std::string&> OnOfferPopupClickAction;
    platform::Event<const std::string&> OnOfferSetEventAnalyticAdditionalParametersAction;
    platform::Event<const data::ConsumableData&> OnEarnVirtualCurrencyAction;

    // The player's tier, which chooses the package sold.
    const std::shared_ptr<TierManager>& tierManager() const { return _tierManager; }

    static platform::DateTime FromUnixSeconds(int64_t seconds);
    static int64_t ToUnixSeconds(const platform::DateTime& value);

protected:
    bool IsAtRightLevelForOffer() const;
    int64_t RemainingTimeSeconds(int64_t unixSeconds);
    platform::DateTime GetNow();
    void SetDateTime(int64_t startUnixSeconds, int64_t finishUnixSeconds);
    bool IsActiveInDateRange(const IOfferDataConverter& converter);

    std::shared_ptr<TierManager> _tierManager;
    std::shared_ptr<OffersDataModel> _offersDataModel;
    std::shared_ptr<OffersNotificationDataModel> _offersNotificationDataModel;

private:
    int TutorialLevel(const char* name) const;

    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _dateTimeNowProvider;
    std::shared_ptr<const map::tutorials::TutorialsContainerRemoteInitializer> _tutorials;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    platform::DateTime startDate_;
    platform::DateTime finishDate_;
    std::string source_;
};

}  // namespace ombrix::offers
