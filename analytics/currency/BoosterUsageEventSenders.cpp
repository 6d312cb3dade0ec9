/*
 * Two routes end in the same event: a signal from the bus and a static event of the booster class
 * each hand over a type string, a lookup turns it into an analytics name, and one shared function
 * adds the level context and sends. The level values are read from the core model at the moment of
 * sending, so they describe the level that is current then. Both senders hook up in their
 * constructors with handlers that capture `this`, so those handlers may run only while the sender
 * lives; Dispose cuts them off.
 */
#include "analytics/currency/BoosterUsageEventSenders.h"

#include "foundation/analytics/ConsumableEventNameGetter.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

using ombrix::systems::analytics::ConsumableEventNameGetter;
using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using platform::services::AnalyticsSdk;

void SendBoosterUsage(ombrix::systems::analytics::analyticsevent::IAnalyticsEvent& analytics,
                      const ombrix::data::CoreDataModel& core, const std::string& boosterName) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("BoosterName", boosterName);
    auto integers = std::make_shared<EventListsData::LongList>();
    integers->emplace_back(AnalyticsSdk::ParameterLevel, core.currentLevel());
    // The level name is a constant 0; number, revision and sub-level tell which level it was.
    integers->emplace_back(AnalyticsSdk::ParameterLevelName, 0);
    integers->emplace_back("RevisionNumber", core.currentLevelRevision());
    integers->emplace_back("SubLevel", core.currentLevelSubLevels());
    // There are no decimal values to report, so the third list is null.
    analytics.SendEvent(EventData("booster_usage", std::move(texts), std::move(integers), nullptr));
}

MenuPlayPowerUpUsageEventSender::MenuPlayPowerUpUsageEventSender(
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<IAnalyticsEvent> firebaseAnalytics)
    : _coreDataModel(std::move(coreDataModel)),
      _signalBus(std::move(signalBus)),
      _firebaseAnalytics(std::move(firebaseAnalytics)) {
    using Used = ombrix::signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed;
    // The handler dereferences the model and the analytics, which the initialiser list has already
    // set by now.
    used_ = _signalBus->Subscribe<Used>([this](const Used& used) { OnPowerUpUsed(used.powerUpType); });
}

std::string MenuPlayPowerUpUsageEventSender::GetMenuPlayPowerUpNameByGamePlayPowerUpType(
    const std::string& powerUpType) {
    if (powerUpType == "LinedBomb") return ConsumableEventNameGetter::GetConsumableItemEventName("MPPowerUp1");
    // The item numbers do not follow the order of the tests: "NodeBomb" is item 3 and "Bomb" item
    // 2. Swapping them would book one power-up's use under the other's name.
    if (powerUpType == "NodeBomb") return ConsumableEventNameGetter::GetConsumableItemEventName("MPPowerUp3");
    if (powerUpType == "Bomb") return ConsumableEventNameGetter::GetConsumableItemEventName("MPPowerUp2");
    return "";
}

void MenuPlayPowerUpUsageEventSender::OnPowerUpUsed(const std::string& powerUpType) {
    SendBoosterUsage(*_firebaseAnalytics, *_coreDataModel, GetMenuPlayPowerUpNameByGamePlayPowerUpType(powerUpType));
}

std::string BoosterUsageEventSenderBase::GetGPBoosterNameByGamePlayPowerUpType(const std::string& boosterType) {
    // The comparison is by content and exact, and the matched type is itself the key of the name
    // lookup: "GPBooster2" is looked up as "GPBooster2", while "GPBooster5" runs through the loop
    // and gets no name.
    for (const char* known : {"GPBooster1", "GPBooster2", "GPBooster3", "GPBooster4"})
        if (boosterType == known) return ConsumableEventNameGetter::GetConsumableItemEventName(known);
    return "";
}

void BoosterUsageEventSenderBase::OnPowerUpUsed(const std::string& boosterType) {
    SendBoosterUsage(*_firebaseAnalytics, *_coreDataModel, GetGPBoosterNameByGamePlayPowerUpType(boosterType));
}

BoosterUsageEventSenderMatch3::BoosterUsageEventSenderMatch3(
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
    std::shared_ptr<IAnalyticsEvent> firebaseAnalytics)
    : BoosterUsageEventSenderBase(std::move(coreDataModel), std::move(firebaseAnalytics)) {
    // Called here and not in the base constructor, where the derived part does not exist yet and
    // the call would meet a pure virtual method.
    SubscribeToEvent();
}

void BoosterUsageEventSenderMatch3::SubscribeToEvent() {
    boosterUsed_ = ombrix::gameplay::match3::GPBooster::OnBoosterUsed.connect(
        [this](const std::string& boosterType) { OnPowerUpUsed(boosterType); });
}

void BoosterUsageEventSenderMatch3::UnsubscribeFromEvent() { boosterUsed_.disconnect(); }

// The base's Dispose does not call UnsubscribeFromEvent, so this override has to; otherwise the
// static event would keep a handler pointing at this sender.
void BoosterUsageEventSenderMatch3::Dispose() {
    BoosterUsageEventSenderBase::Dispose();
    UnsubscribeFromEvent();
}

}  // namespace ombanalytics
