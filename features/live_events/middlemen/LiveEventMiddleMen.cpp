/*
 * Connects to events of the battle pass, the lives and the piggy bank, and turns them into
 * analytics signals, analytics events or changes of the life limit. Each bridge checks its
 * services and then subscribes in its constructor, keeping the connections in heard_ until Dispose
 * clears them. Reward and popup events are forwarded at once on the signal bus through the small
 * helpers at the top. The bank's progress takes another path: its handler gathers numbers from the
 * save models and sends a complete event to the analytics service.
 */
#include "features/live_events/middlemen/LiveEventMiddleMen.h"

#include <stdexcept>
#include <utility>

#include "foundation/analytics/EventData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/DateTime.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombrix::features::liveevents {

namespace {

namespace sig = ombrix::signals;
namespace ev = ombrix::systems::analytics::analyticsevent;
using ListsPtr = sig::EventListsDataPtr;

// Shared by lives, pass and bank, so earned currency has one shape whatever its origin. `lists`
// may be null, as it is for lives.
void FireEarned(const platform::SignalBus& bus, const std::string& source, const ombrix::data::ConsumableData& items,
                const ListsPtr& lists) {
    sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = source;
    // The signal gets the result of Copy(), because `items` is only a reference to the raiser's
    // object.
    earned.ConsumableData = items.Copy();
    earned.EventListsData = lists;
    bus.Fire(earned);
}

// Works for a signal type that can be default-constructed and has an EventListsData member.
template <class Signal>
void FireWithLists(const platform::SignalBus& bus, const ListsPtr& lists) {
    Signal signal;
    signal.EventListsData = lists;
    bus.Fire(signal);
}

// The popups of a live event become the three analytics signals.
void HearPopups(platform::ConnectionList& heard, ombrix::gameplay::loop::LiveEventPopupEventProvider& provider,
                const platform::SignalBus& bus) {
    // These handlers refer to the bus without owning it, so the caller has to keep the bus alive
    // for as long as the connections in `heard` last. BattlePassEventHandler does so through its
    // _signalBus member.
    heard += provider.OnPopupOpen.connect(
        [&bus](const ListsPtr& lists) { FireWithLists<sig::IAnalyticPopupEvents::PopupOpen>(bus, lists); });
    heard += provider.OnPopupClick.connect(
        [&bus](const ListsPtr& lists) { FireWithLists<sig::IAnalyticPopupEvents::PopupClick>(bus, lists); });
    heard += provider.OnPurchase.connect(
        [&bus](const ListsPtr& lists) { FireWithLists<sig::IAnalyticPurchaseEvent::Purchase>(bus, lists); });
}

// Monday 1 to Sunday 7.
int64_t IsoDayOfWeek(const platform::DateTime& date) {
    // Only Sunday is remapped. The other days go out with their enum value, which relies on the
    // enum counting Monday as 1 up to Saturday as 6.
    const int day = static_cast<int>(date.dayOfWeek());
    return day == static_cast<int>(platform::DayOfWeek::Sunday) ? 7 : day;
}

}  // namespace

BattlePassLifeSystemMiddleMan::BattlePassLifeSystemMiddleMan(
    std::shared_ptr<ombrix::gameplay::loop::BattlePassController> battlePassController,
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<ombrix::gameplay::integration::LifeController> lifeController)
    : _battlePassController(std::move(battlePassController)),
      _signalBus(std::move(signalBus)),
      _lifeController(std::move(lifeController)) {
    // The members are tested, not the parameters, which were emptied by the moves above. The check
    // comes before the first connect, so a failed construction leaves no handler behind.
    if (!_battlePassController || !_signalBus || !_lifeController)
        throw std::invalid_argument("BattlePassLifeSystemMiddleMan needs the battle pass, the bus and the lives");
    // The handlers capture raw pointers, and the shared pointers held as members keep the targets
    // alive. A shared pointer to the life controller captured in a handler stored on that
    // controller's own event would instead be a cycle.
    heard_ += _lifeController->OnLifeAdded.connect(
        [bus = _signalBus.get()](const std::string& source, const ombrix::data::ConsumableData& added) {
            FireEarned(*bus, source, added, nullptr);
        });
    heard_ += _battlePassController->OnBattlePassPurchased.connect(
        [lives = _lifeController.get()] { lives->SetMaxLife(BattlePassMaxLife, true); });
    // The limit is set to a fixed number, not put back to a remembered one, so the end of the pass
    // gives 5 whatever the limit was before.
    heard_ += _battlePassController->OnBattlePassFinish.connect(
        [lives = _lifeController.get()] { lives->SetMaxLife(DefaultMaxLife, true); });
}

// Stops the reactions, while the services themselves stay held until this object is destroyed.
void BattlePassLifeSystemMiddleMan::Dispose() { heard_.clear(); }

BattlePassEventHandler::BattlePassEventHandler(
    std::shared_ptr<ombrix::gameplay::loop::BattlePassController> battlePassController,
    std::shared_ptr<platform::SignalBus> signalBus)
    : _battlePassController(std::move(battlePassController)), _signalBus(std::move(signalBus)) {
    if (!_battlePassController || !_signalBus)
        throw std::invalid_argument("BattlePassEventHandler needs the battle pass and the bus");
    heard_ += _battlePassController->OnBattlePassGiveReward.connect(
        [bus = _signalBus.get()](const std::string& source, const ombrix::data::ConsumableData& items,
                                 const ListsPtr& lists) { FireEarned(*bus, source, items, lists); });
    HearPopups(heard_, _battlePassController->PopupEventProvider, *_signalBus);
}

void BattlePassEventHandler::Dispose() { heard_.clear(); }

PiggyBankMiddleMan::PiggyBankAnalyticsEventHandler::PiggyBankAnalyticsEventHandler(
    std::shared_ptr<const ombrix::features::liveevents::PiggyBankDataModel> piggyBankDataModel,
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel, std::shared_ptr<ev::IAnalyticsEvent> analytics,
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock)
    : _piggyBankDataModel(std::move(piggyBankDataModel)),
      _coreDataModel(std::move(coreDataModel)),
      _analytics(std::move(analytics)),
      _signalBus(std::move(signalBus)),
      clock_(std::move(clock)) {
    // This handler is a member of PiggyBankMiddleMan, so a throw here also ends the construction
    // of that class, before it has subscribed to the bank.
    if (!_piggyBankDataModel || !_coreDataModel || !_analytics || !_signalBus || !clock_)
        throw std::invalid_argument("PiggyBankAnalyticsEventHandler misses one of its services");
}

// The status is the only thing the caller supplies. Everything else is read from the models and
// the clock at the moment of sending, so the numbers describe the state the bank has when it
// raises the event.
void PiggyBankMiddleMan::PiggyBankAnalyticsEventHandler::SendPiggyBankEvent(const std::string& status) const {
    using platform::services::AnalyticsSdk;
    const ombrix::data::CoreDataModel& core = *_coreDataModel;
    auto texts =
        std::make_shared<ev::EventListsData::TextList>(ev::EventListsData::TextList{{"PiggyBankStatus", status}});
    // PiggyBankDays is the weekday, 7 on a Sunday, not a count of elapsed days.
    // PiggyBankEndLevelAmount is how far the player has come since the step began: at level 25,
    // with a step that started at level 22, it is 3.
    auto integers = std::make_shared<ev::EventListsData::LongList>(ev::EventListsData::LongList{
        {AnalyticsSdk::ParameterLevel, core.currentLevel()},
        {AnalyticsSdk::ParameterLevelName, 0},
        {"RevisionNumber", core.currentLevelRevision()},
        {"SubLevel", core.currentLevelSubLevels()},
        {"PiggyBankDays", IsoDayOfWeek(clock_->now())},
        {"PiggyBankStep", _piggyBankDataModel->CurrentStep()},
        {"PiggyBankEndLevelAmount", core.currentLevel() - _piggyBankDataModel->StepStartLevel()},
    });
    _analytics->SendEvent(ev::EventData(PiggyBankEvent, std::move(texts), std::move(integers), nullptr));
}

void PiggyBankMiddleMan::PiggyBankAnalyticsEventHandler::GiveReward(const std::string& source,
                                                                    const ombrix::data::ConsumableData& consumables,
                                                                    const ListsPtr& lists) const {
    FireEarned(*_signalBus, source, consumables, lists);
}

void PiggyBankMiddleMan::PiggyBankAnalyticsEventHandler::PopupOpen(const ListsPtr& lists) const {
    FireWithLists<sig::IAnalyticPopupEvents::PopupOpen>(*_signalBus, lists);
}

void PiggyBankMiddleMan::PiggyBankAnalyticsEventHandler::PopupClick(const ListsPtr& lists) const {
    FireWithLists<sig::IAnalyticPopupEvents::PopupClick>(*_signalBus, lists);
}

void PiggyBankMiddleMan::PiggyBankAnalyticsEventHandler::Purchase(const ListsPtr& lists) const {
    FireWithLists<sig::IAnalyticPurchaseEvent::Purchase>(*_signalBus, lists);
}

PiggyBankMiddleMan::PiggyBankMiddleMan(
    std::shared_ptr<ombrix::gameplay::loop::PiggyBankController> piggyBankController,
    std::shared_ptr<const ombrix::features::liveevents::PiggyBankDataModel> piggyBankDataModel,
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel, std::shared_ptr<ev::IAnalyticsEvent> analytics,
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock)
    : _piggyBankController(std::move(piggyBankController)),
      handler_(std::move(piggyBankDataModel), std::move(coreDataModel), std::move(analytics), std::move(signalBus),
               std::move(clock)) {
    // handler_ is already built at this point, so its own service check has run before this one.
    if (!_piggyBankController) throw std::invalid_argument("PiggyBankMiddleMan needs the piggy bank");
    ombrix::gameplay::loop::PiggyBankController& bank = *_piggyBankController;
    // One handler serves the four progress events below, and the status text each of them raises
    // goes unchanged into "PiggyBankStatus". It captures `this`, as do the other connections here,
    // so the object must stay in place while they last.
    const auto send = [this](const std::string& status) { handler_.SendPiggyBankEvent(status); };
    heard_ += bank.OnPiggyBankStart.connect(send);
    heard_ += bank.OnPiggyBankStepStart.connect(send);
    heard_ += bank.OnPiggyBankStepCheckPointComplete.connect(send);
    heard_ += bank.OnPiggyBankStepComplete.connect(send);
    heard_ += bank.OnPiggyBankGiveReward.connect(
        [this](const std::string& source, const ombrix::data::ConsumableData& items, const ListsPtr& lists) {
            handler_.GiveReward(source, items, lists);
        });
    heard_ += bank.PopupEventProvider.OnPopupOpen.connect([this](const ListsPtr& lists) { handler_.PopupOpen(lists); });
    heard_ +=
        bank.PopupEventProvider.OnPopupClick.connect([this](const ListsPtr& lists) { handler_.PopupClick(lists); });
    heard_ += bank.PopupEventProvider.OnPurchase.connect([this](const ListsPtr& lists) { handler_.Purchase(lists); });
}

// The connections point back at this object, so after this the bank no longer calls into handler_.
void PiggyBankMiddleMan::Dispose() { heard_.clear(); }

}  // namespace ombrix::features::liveevents
