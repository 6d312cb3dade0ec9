#pragma once
// "booster_usage" for every pre-level power-up a level starts with (the map scene hears the
// level-play button name each one) and for every in-level booster the player uses (the game
// scene hears the boosters' static event, which outlives scenes: the sender's end removes its
// handler, so a use after the scene unloaded sends nothing). A type without an analytics name
// sends an empty "BoosterName".
#include <memory>
#include <string>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombanalytics {

// Sends one "booster_usage" with the level context; shared by both senders.
void SendBoosterUsage(ombrix::systems::analytics::analyticsevent::IAnalyticsEvent& analytics,
                      const ombrix::data::CoreDataModel& core, const std::string& boosterName);

class MenuPlayPowerUpUsageEventSender final : public platform::IDisposable {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;

    MenuPlayPowerUpUsageEventSender(std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                                    std::shared_ptr<platform::SignalBus> signalBus,
                                    std::shared_ptr<IAnalyticsEvent> firebaseAnalytics);
    MenuPlayPowerUpUsageEventSender(const MenuPlayPowerUpUsageEventSender&) = delete;
    MenuPlayPowerUpUsageEventSender& operator=(const MenuPlayPowerUpUsageEventSender&) = delete;

    void Dispose() override { used_.unsubscribe(); }
    // "LinedBomb" a rocket, "NodeBomb" a colour cube, "Bomb" a bomb; any other type "".
    static std::string GetMenuPlayPowerUpNameByGamePlayPowerUpType(const std::string& powerUpType);

private:
    void OnPowerUpUsed(const std::string& powerUpType);

    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<IAnalyticsEvent> _firebaseAnalytics;
    platform::SignalSubscription used_;
};

class BoosterUsageEventSenderBase : public platform::IDisposable {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;

    BoosterUsageEventSenderBase(std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                                std::shared_ptr<IAnalyticsEvent> firebaseAnalytics)
        : _coreDataModel(std::move(coreDataModel)), _firebaseAnalytics(std::move(firebaseAnalytics)) {}
    ~BoosterUsageEventSenderBase() override = default;
    BoosterUsageEventSenderBase(const BoosterUsageEventSenderBase&) = delete;
    BoosterUsageEventSenderBase& operator=(const BoosterUsageEventSenderBase&) = delete;

    void Dispose() override {}
    // "GPBooster1" to "GPBooster4" their analytics names; any other type "".
    static std::string GetGPBoosterNameByGamePlayPowerUpType(const std::string& boosterType);

protected:
    virtual void SubscribeToEvent() = 0;
    virtual void UnsubscribeFromEvent() = 0;
    void OnPowerUpUsed(const std::string& boosterType);

private:
    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<IAnalyticsEvent> _firebaseAnalytics;
};

class BoosterUsageEventSenderMatch3 final : public BoosterUsageEventSenderBase {
public:
    BoosterUsageEventSenderMatch3(std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                                  std::shared_ptr<IAnalyticsEvent> firebaseAnalytics);
    void Dispose() override;

protected:
    void SubscribeToEvent() override;
    void UnsubscribeFromEvent() override;

private:
    platform::Connection boosterUsed_;
};

}  // namespace ombanalytics
