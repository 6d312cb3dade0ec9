/*
 * Both currency signals run through one template, whose flag picks where the level values come
 * from: the signal itself for earned items, the core model for spent ones. For each item it builds
 * fresh lists of texts, integers and decimals, appends the signal's extra pairs and sends the
 * event at once. Nothing is remembered between signals. The subscriptions capture the handler, so
 * Dispose has to end both before the handler goes away.
 */
#include "analytics/currency/VirtualCurrencyEventHandler.h"

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/analytics/ConsumableEventNameGetter.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

using ombrix::systems::analytics::ConsumableEventNameGetter;
using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using platform::services::AnalyticsSdk;
using Currency = ombrix::signals::IAnalyticVirtualCurrencyEvent;

// The concept model may be null. The core model may not: Send dereferences it for earned signals
// too, although only spent ones use its values.
VirtualCurrencyEventHandler::VirtualCurrencyEventHandler(
    std::shared_ptr<IAnalyticsEvent> firebaseAnalytics,
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
    std::shared_ptr<const ombrix::decoration::ConceptDataModel> conceptDataModel,
    std::shared_ptr<platform::SignalBus> signalBus)
    : _firebaseAnalytics(std::move(firebaseAnalytics)),
      _coreDataModel(std::move(coreDataModel)),
      _conceptDataModel(std::move(conceptDataModel)),
      _signalBus(std::move(signalBus)) {
    earn_ = _signalBus->Subscribe<Currency::EarnVirtualCurrency>(
        [this](const Currency::EarnVirtualCurrency& earned) { Send(earned, true); });
    spend_ = _signalBus->Subscribe<Currency::SpendVirtualCurrency>(
        [this](const Currency::SpendVirtualCurrency& spent) { Send(spent, false); });
}

void VirtualCurrencyEventHandler::Dispose() {
    earn_.unsubscribe();
    spend_.unsubscribe();
}

// The template can be defined in this source file because the two lambdas in the constructor are
// what instantiate it; a call from another source file would find no definition to link to.
template <class Signal>
void VirtualCurrencyEventHandler::Send(const Signal& signal, bool earned) {
    // Without a package there is no item to report, and the signal's extra pairs are dropped with
    // it.
    if (!signal.ConsumableData) return;
    const auto& extra = signal.EventListsData;
    const auto& core = *_coreDataModel;
    // The items are taken first: a handler of a sent event that changes the package does not
    // change which items this signal reports.
    const auto items = signal.ConsumableData->ConsumableItems;
    for (const auto& item : items) {
        // A null entry is skipped without ending the loop: three items with the second one null
        // send two events.
        if (!item) continue;
        const int64_t value = ombrix::data::ConsumableItemExtensions::GetNormalizedCountForEvent(*item);
        // The lists are made anew for every item because they are moved into its event below.
        auto texts = std::make_shared<EventListsData::TextList>();
        texts->emplace_back(AnalyticsSdk::ParameterItemName, signal.Source);
        texts->emplace_back(AnalyticsSdk::ParameterVirtualCurrencyName,
                            ConsumableEventNameGetter::GetConsumableItemEventName(item->name()));
        // Both the extra data and each of its lists may be null. The pairs are appended without a
        // check for duplicates, so a key already present appears twice.
        if (extra && extra->Parameters())
            texts->insert(texts->end(), extra->Parameters()->begin(), extra->Parameters()->end());
        auto integers = std::make_shared<EventListsData::LongList>();
        if (earned) {
            // Values below 1 count as not set and are left out, but for the level name only 0
            // does, so a negative one is sent. Level 12, sub-level 0, revision 2 and level name 0
            // give just the level and the revision before the two fixed pairs.
            if (signal.CurrentLevel >= 1) integers->emplace_back(AnalyticsSdk::ParameterLevel, signal.CurrentLevel);
            if (signal.SubLevel >= 1) integers->emplace_back("SubLevel", signal.SubLevel);
            if (signal.RevisionNumber >= 1) integers->emplace_back("RevisionNumber", signal.RevisionNumber);
            if (signal.LevelName != 0) integers->emplace_back(AnalyticsSdk::ParameterLevelName, signal.LevelName);
            // This pair is always present; without a concept model it is 0.
            integers->emplace_back("MetaStep", _conceptDataModel ? _conceptDataModel->CurrentConcept() : 0);
            integers->emplace_back(AnalyticsSdk::ParameterValue, value);
        } else {
            // Unlike the earned branch, this one leaves nothing out: all five pairs are sent even
            // when they are 0.
            integers->emplace_back(AnalyticsSdk::ParameterLevelName, 0);
            integers->emplace_back(AnalyticsSdk::ParameterLevel, core.currentLevel());
            integers->emplace_back("RevisionNumber", core.currentLevelRevision());
            integers->emplace_back(AnalyticsSdk::ParameterValue, value);
            integers->emplace_back("SubLevel", core.currentLevelSubLevels());
        }
        if (extra && extra->LongParameters())
            integers->insert(integers->end(), extra->LongParameters()->begin(), extra->LongParameters()->end());
        // The signal's decimals are copied, so moving the list into the event leaves the signal's
        // own list intact for the next item. Without any, the event gets an empty list, not null.
        auto decimals = extra && extra->DoubleParameters()
                            ? std::make_shared<EventListsData::DoubleList>(*extra->DoubleParameters())
                            : std::make_shared<EventListsData::DoubleList>();
        _firebaseAnalytics->SendEvent(
            EventData(earned ? AnalyticsSdk::EventEarnVirtualCurrency : AnalyticsSdk::EventSpendVirtualCurrency,
                      std::move(texts), std::move(integers), std::move(decimals)));
    }
}

}  // namespace ombanalytics
