/*
 * Keeps an offer kind's period and decides, from the game clock, the record's periods and the
 * player's level, whether the kind may run. Clock reads that decide a period go through GetNow,
 * which turns the kind not active on a failed read. The period is set in one of three ways: from
 * Unix seconds, from the record's matching period, or from the testers' reset. The analytics calls
 * are only raised as events for others to handle.
 */
#include "offers/system/OfferController.h"

#include <exception>
#include <stdexcept>

#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"
#include "offers/system/IOfferDataConverter.h"
#include "offers/system/OffersDataModel.h"
#include "platform/base/Log.h"

namespace ombrix::offers {

namespace {

const platform::DateTime kEarliestClock(2010, 1, 1, platform::DateTimeKind::Utc);
const platform::DateTime kLatestClock(2077, 1, 1, platform::DateTimeKind::Utc);

std::string ClockText(const platform::DateTime& value) {
    return std::to_string(value.year()) + "-" + std::to_string(value.month()) + "-" + std::to_string(value.day()) +
           " " + std::to_string(value.hour()) + ":" + std::to_string(value.minute()) + ":" +
           std::to_string(value.second());
}

}  // namespace

OfferController::OfferController(OfferControllerServices services)
    : _tierManager(std::move(services.tierManager)),
      _offersDataModel(std::move(services.offersDataModel)),
      _offersNotificationDataModel(std::move(services.offersNotificationDataModel)),
      _dateTimeNowProvider(std::move(services.dateTimeNowProvider)),
      _tutorials(std::move(services.tutorials)),
      _coreDataModel(std::move(services.coreDataModel)) {
    // The test reads the members, because the moves above have already emptied the pointers in
    // services. The tutorials and the core data model may be null; each then counts as level 0.
    if (!_tierManager || !_offersDataModel || !_offersNotificationDataModel || !_dateTimeNowProvider)
        throw std::invalid_argument("an offer controller needs the tier, the offer models and the clock");
}

platform::DateTime OfferController::FromUnixSeconds(int64_t seconds) {
    return platform::DateTime(platform::DateTime::UnixEpochTicks + seconds * platform::TimeSpan::TicksPerSecond,
                              platform::DateTimeKind::Utc);
}

int64_t OfferController::ToUnixSeconds(const platform::DateTime& value) {
    const int64_t ticks = value.ticks() - platform::DateTime::UnixEpochTicks;
    // Whole seconds, rounded down also before 1970.
    const int64_t seconds = ticks / platform::TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so a moment before 1970 needs one second less: half a second
    // before 1970 divides to 0 and becomes -1, while exactly one second before has no remainder
    // and stays -1.
    return ticks < 0 && ticks % platform::TimeSpan::TicksPerSecond != 0 ? seconds - 1 : seconds;
}

platform::DateTime OfferController::GetNow() {
    try {
        const platform::DateTime now = _dateTimeNowProvider->utcNow();
        if (now < kEarliestClock || now > kLatestClock) {
            SetIsActive(false);
            platform::Log::exception("_dateTimeNowProvider.UtcNow Exception: " + ClockText(now) +
                                     " _dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception");
        }
        return now;
    } catch (const std::exception& error) {
        // A read that throws gives no value at all, so 1970-01-01 stands in for it, and a period
        // that starts later than that does not match.
        SetIsActive(false);
        platform::Log::exception(std::string("_dateTimeNowProvider.UtcNow Exception: ") + error.what());
        return FromUnixSeconds(0);
    }
}

// The clock is rounded down to whole seconds before subtracting: with a finish of 1000, a clock at
// 990.5 leaves 10, one at 1000.9 still gives 0, and -1 comes first at 1001. This read bypasses
// GetNow, so it never changes the active state, and an exception from the clock reaches the
// caller.
int64_t OfferController::RemainingTimeSeconds(int64_t unixSeconds) {
    return unixSeconds - ToUnixSeconds(_dateTimeNowProvider->utcNow());
}

void OfferController::SetDateTime(int64_t startUnixSeconds, int64_t finishUnixSeconds) {
    startDate_ = FromUnixSeconds(startUnixSeconds);
    finishDate_ = FromUnixSeconds(finishUnixSeconds);
}

// List order decides between overlapping periods. With periods 1 to 8 May and 8 to 15 May,
// midnight on 8 May falls in the second, as the end is excluded. When nothing matches, the earlier
// start and finish stay as they were.
bool OfferController::IsActiveInDateRange(const IOfferDataConverter& converter) {
    for (const auto& range : converter.GetDateRangeList()) {
        const auto& start = range.utcDateRange.start();
        const auto& end = range.utcDateRange.end();
        const platform::DateTime now = GetNow();
        if (start <= now && now < end) {
            startDate_ = platform::DateTime::SpecifyKind(start, platform::DateTimeKind::Utc);
            finishDate_ = platform::DateTime::SpecifyKind(end, platform::DateTimeKind::Utc);
            return true;
        }
    }
    return false;
}

int OfferController::TutorialLevel(const char* name) const {
    return _tutorials ? _tutorials->GetTutorialLevel(name) : 0;
}

bool OfferController::IsAtRightLevelForOffer() const {
    const int current = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    if (current + 1 > TutorialLevel(OffersMinLevelTutorialName) && _offersDataModel->onSessionStartIsBuyer())
        return true;
    // Adding 1 makes the gate level itself pass: for gate 5, level 4 gives 5 > 5 and fails, level
    // 5 gives 6 > 5 and passes. A buyer who misses the lower gate is still tested here.
    return current + 1 > TutorialLevel(OffersTutorialName);
}

// At noon on 10 May the period becomes noon on 9 May to noon on 15 May. Only the dates held in
// memory change here.
void OfferController::ResetViaTestPopup() {
    const platform::DateTime now = GetNow();
    startDate_ = now.AddDays(-TestPeriodDaysBefore);
    finishDate_ = now.AddDays(TestPeriodDaysAfter);
}

// Raising the event leaves the stored source untouched; SetSource is a separate call.
void OfferController::SendPopupOpenEvent(const std::string& source, const std::string& itemID) {
    OnOfferPopupOpenAction.raise(source, itemID);
}
void OfferController::SendPopupClickEvent(const std::string& source, const std::string& itemID) {
    OnOfferPopupClickAction.raise(source, itemID);
}
void OfferController::SetEventAnalyticAdditionalParameters(const std::string& source) {
    OnOfferSetEventAnalyticAdditionalParametersAction.raise(source);
}
void OfferController::SendEarnVirtualCurrency(const data::ConsumableData& consumableData) {
    OnEarnVirtualCurrencyAction.raise(consumableData);
}

}  // namespace ombrix::offers
