#pragma once
// The offer notification's saved state ("ondm"): the id and fire time of the notification
// scheduled for the current offer, the run of notifications that fired unopened, whether that
// run was already counted in this offer's period, and the block that follows three unopened ones.
// The id, the flag, the counter and the fire time are plain values; the block's end, the
// scheduling, the count and the reset each save the file.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::offers {

class OffersNotificationDataModel final : public data::IHasOnChangedEvent<OffersNotificationDataModel> {
public:
    OffersNotificationDataModel() = default;
    OffersNotificationDataModel(const OffersNotificationDataModel& other);
    OffersNotificationDataModel& operator=(const OffersNotificationDataModel&) = delete;

    int notificationID() const { return _notificationID; }
    void SetNotificationID(int value) { _notificationID = value; }
    bool isNotificationCounterIncreased() const { return _isNotificationCounterIncreased; }
    void SetIsNotificationCounterIncreased(bool value) { _isNotificationCounterIncreased = value; }
    int notificationCounter() const { return _notificationCounter; }
    void SetNotificationCounter(int value) { _notificationCounter = value; }
    int64_t notificationUnixSeconds() const { return _notificationUnixSeconds; }
    void SetNotificationUnixSeconds(int64_t value) { _notificationUnixSeconds = value; }

    int64_t notificationBlockFinishUnixSeconds() const { return _notificationBlockFinishUnixSeconds; }
    void SetNotificationBlockFinishUnixSeconds(int64_t value);

    void SetNotification(int id, int64_t fireUnixSeconds);
    // Counts the notification that fired unopened, and uses its fire time up: a fire time is
    // counted once, never again in a later period.
    void IncreaseNotificationCounter();
    // Opened from the offer notification: the run is over, the block lifted and the fire time
    // used up (two saves).
    void ResetCounter();
    // A fire time that was scheduled and is not counted yet lies before `now`.
    bool HasUncountedFireTimeBefore(int64_t now) const {
        return _notificationUnixSeconds > 0 && _notificationUnixSeconds < now;
    }
    // A new offer's period: no notification yet and nothing counted. Saved at once, so a restart
    // does not read the previous offer's id back.
    void OnOfferReset();

    std::shared_ptr<OffersNotificationDataModel> Copy() const {
        return std::make_shared<OffersNotificationDataModel>(*this);
    }
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<OffersNotificationDataModel>& jsonFields();

private:
    int _notificationID = 0;
    int64_t _notificationBlockFinishUnixSeconds = 0;
    bool _isNotificationCounterIncreased = false;
    int _notificationCounter = 0;
    int64_t _notificationUnixSeconds = 0;
    OnChangeHandler onChanged_;
};

class OffersNotificationDataHandler final : public data::DefaultingDataHandler<OffersNotificationDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "OffersNotificationDataHandler"; }
};

class OffersNotificationDataProvider final : public data::DataProvider<OffersNotificationDataModel> {
public:
    static constexpr const char* FileName = "ondm";
    OffersNotificationDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<OffersNotificationDataHandler>(FileName)); }
};

}  // namespace ombrix::offers
