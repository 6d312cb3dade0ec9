/*
 * Turns the analytics events of the offer controllers into signals on the bus and into parameters
 * staged for a purchase. The base class connects to the controller and drives the flow: an event
 * calls the virtual builders of the concrete handler, their lists are packed into one
 * EventListsData, and that is fired or staged. The concrete handlers decide which product, tier
 * and step to report. A concrete constructor must set its services first and subscribe last,
 * because an event may use them as soon as the connection exists.
 */
#include "offers/composition/OffersEventHandlers.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/signals/GameSignals.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/kinds/TraditionalDataConverter.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"

namespace ombrix::offers {

namespace {

using EventListsData = OffersEventHandler::EventListsData;

// A missing product gives an empty id, so the event still goes out with its "item_id" pair instead
// of failing on a null pointer.
std::string IdOf(const std::shared_ptr<IAPOffersProduct>& product) { return product ? product->ProductID : ""; }

// The ids of the tier's packages at orders 0 to count - 1, joined by "," without blanks.
template <class Converter>
std::string JoinedIds(const Converter& converter, int tier, int count) {
    // A missing product keeps its place: with a count of 3 and no product at order 1, ids A and C
    // give "A,,C". The position in the text is thus still the package's order. A count of 0 gives
    // an empty text.
    std::string joined;
    for (int order = 0; order < count; ++order) {
        if (order > 0) joined += ",";
        joined += IdOf(converter.GetOfferProduct(tier, order));
    }
    return joined;
}

// Lists left out become empty lists, not null pointers, so a hearer can walk the three without
// checking them. The arguments are taken by value and moved, so a caller can pass a braced list
// directly.
std::shared_ptr<EventListsData> Lists(EventListsData::TextList texts, EventListsData::LongList integers = {},
                                      EventListsData::DoubleList decimals = {}) {
    return std::make_shared<EventListsData>(std::make_shared<EventListsData::TextList>(std::move(texts)),
                                            std::make_shared<EventListsData::LongList>(std::move(integers)),
                                            std::make_shared<EventListsData::DoubleList>(std::move(decimals)));
}

// The signal type cannot be deduced from the arguments, so the caller names it; it must have an
// EventListsData member.
template <class Signal>
void FireLists(const platform::SignalBus& bus, std::shared_ptr<EventListsData> lists) {
    Signal signal;
    signal.EventListsData = std::move(lists);
    bus.Fire(signal);
}

}  // namespace

OffersEventHandler::OffersEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                       std::shared_ptr<TierManager> tierManager_)
    : _signalBus(std::move(signalBus)), tierManager(std::move(tierManager_)) {
    // Both are dereferenced later without a check, so a missing one stops the construction here
    // rather than the first event.
    if (!_signalBus || !tierManager) throw std::invalid_argument("an offer analytics handler needs the bus and tiers");
}

// Connects the four controller events. The lambdas hold a bare this, which is why the connections
// are kept in heard_ and dropped on Dispose and in the destructor. The virtual calls inside them
// are resolved when an event comes, so they reach the concrete handler. A second call would add a
// second set of connections beside the first, so it is made once per handler.
void OffersEventHandler::SubEvents() {
    // The concrete constructors store their controller just before this call, so this is where a
    // null one is caught, before the first connect.
    if (!_controller) throw std::invalid_argument("an offer analytics handler needs its kind's controller");
    heard_ += _controller->OnOfferPopupOpenAction.connect(
        [this](const std::string& source, const std::string& itemID) { SetPopupOpenEventVariables(source, itemID); });
    heard_ += _controller->OnOfferPopupClickAction.connect(
        [this](const std::string& source, const std::string& itemID) { SetPopupClickEventVariables(source, itemID); });
    heard_ += _controller->OnOfferSetEventAnalyticAdditionalParametersAction.connect(
        [this](const std::string& source) { SetEventAnalyticAdditionalVariables(source); });
    heard_ += _controller->OnEarnVirtualCurrencyAction.connect(
        [this](const data::ConsumableData& earned) { SetEarnVirtualCurrencyVariables(earned); });
}

void OffersEventHandler::SetControllerAndSubEvents(std::shared_ptr<OfferController> controller) {
    _controller = std::move(controller);
    SubEvents();
}

// The flag true marks an opening and is passed to the three builders; a kind that shows several
// packages uses it to choose between listing them and naming one. The builders run in no fixed
// order, as C++ leaves the order of arguments open, so an override must not rely on another having
// run first.
void OffersEventHandler::SetPopupOpenEventVariables(const std::string& source, const std::string& itemID) {
    SendPopupOpenEvent(Lists(GetPopupEventsStringParameters(source, true, itemID), GetPopupEventsLongParameters(true),
                             GetPopupEventsDoubleParameters(true)));
}

// Same path as the opening with the flag false, so a kind that lists its packages on opening
// reports the clicked itemID instead.
void OffersEventHandler::SetPopupClickEventVariables(const std::string& source, const std::string& itemID) {
    SendPopupClickEvent(Lists(GetPopupEventsStringParameters(source, false, itemID),
                              GetPopupEventsLongParameters(false), GetPopupEventsDoubleParameters(false)));
}

void OffersEventHandler::SendPopupOpenEvent(std::shared_ptr<EventListsData> lists) {
    FireLists<signals::IAnalyticPopupEvents::PopupOpen>(*_signalBus, std::move(lists));
}

void OffersEventHandler::SendPopupClickEvent(std::shared_ptr<EventListsData> lists) {
    FireLists<signals::IAnalyticPopupEvents::PopupClick>(*_signalBus, std::move(lists));
}

void OffersEventHandler::SetEventAnalyticAdditionalParameters(const EventListsData& lists) {
    // A failure to stage is logged and goes no further, so lost analytics do not break the
    // purchase about to start. The guard covers the staging alone: the lists are built by the
    // caller before this method is entered.
    try {
        ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(lists);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("OffersEventHandler | The purchase parameters were not staged: ") +
                             error.what());
    }
}

void OffersEventHandler::SendOfferEarnVirtualCurrencyEvent(const std::string& source,
                                                           const data::ConsumableData& consumableData,
                                                           std::shared_ptr<EventListsData> lists) {
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency signal;
    // The source tells where the currency came from: "InApp" for a paid package, "EnchantedPath"
    // for a free step of that offer.
    signal.Source = source;
    // The controller's event lends the consumables for the call only; the signal's hearers may keep them.
    signal.ConsumableData = std::make_shared<data::ConsumableData>(consumableData);
    signal.EventListsData = std::move(lists);
    _signalBus->Fire(signal);
}

// Asks the tier manager anew at each call. Kinds that must stay at the tier they started with read
// it from their own model instead.
int OffersEventHandler::PlayerTier() const { return tierManager->TierLevel(); }

// The tier goes out as text, so tier 3 becomes "3", while step numbers travel as numbers in the
// integer list.
EventListsData::TextList OffersEventHandler::PopupTexts(const std::string& itemID, const std::string& source,
                                                        const char* popupName, const char* type, int tier,
                                                        const std::string& featureType) {
    return {{"item_id", itemID}, {"popup_source", source},       {"popup_name", popupName},
            {"type", type},      {"Tier", std::to_string(tier)}, {"FeatureType", featureType}};
}

// No item id is staged here, unlike in the popup pairs, and "FeatureType" comes before "Tier",
// where the popup pairs have them the other way round.
EventListsData::TextList OffersEventHandler::AdditionalTexts(const std::string& source, const char* popupName,
                                                             const std::string& featureType, int tier) {
    return {{"popup_source", source},
            {"popup_name", popupName},
            {"FeatureType", featureType},
            {"Tier", std::to_string(tier)}};
}

// --- buy one, get two: everything at the tier the offer started with ---

BuyOneGetTwoEventHandler::BuyOneGetTwoEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                                   std::shared_ptr<TierManager> tierManager,
                                                   std::shared_ptr<BuyOneGetTwoController> controller,
                                                   std::shared_ptr<BuyOneGetTwoDataConverter> converter,
                                                   std::shared_ptr<BuyOneGetTwoDataModel> model)
    : OffersEventHandler(std::move(signalBus), std::move(tierManager)),
      _converter(std::move(converter)),
      _model(std::move(model)) {
    // The event methods use both services unchecked, so they are tested before subscribing. A null
    // controller is left for SubEvents to refuse.
    if (!_converter || !_model) throw std::invalid_argument("BuyOneGetTwoEventHandler misses one of its services");
    _controller = std::move(controller);
    SubEvents();
}

EventListsData::TextList BuyOneGetTwoEventHandler::GetPopupEventsStringParameters(const std::string& source, bool,
                                                                                  const std::string&) {
    // The tier is read once and used for both the product and the "Tier" pair, so the two agree.
    // For an offer started at tier 2 by a player now at tier 3, both are those of tier 2. Opening
    // and click report the same product, so the flag and itemID go unused.
    const int tier = _model->CurrentBuyOneGetTwoStartTier();
    return PopupTexts(IdOf(_converter->GetOfferProduct(tier)), source, "BuyOneGetTwo", "inapp", tier,
                      _converter->GetFeatureType());
}

void BuyOneGetTwoEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source) {
    SetEventAnalyticAdditionalParameters(*Lists(
        AdditionalTexts(source, "BuyOneGetTwo", _converter->GetFeatureType(), _model->CurrentBuyOneGetTwoStartTier())));
}

void BuyOneGetTwoEventHandler::SetEarnVirtualCurrencyVariables(const data::ConsumableData& consumableData) {
    // This kind's earnings are reported as paid in all cases. The source is spelled "InApp", while
    // the popup type is "inapp"; they are separate values and keep their own spelling.
    SendOfferEarnVirtualCurrencyEvent("InApp", consumableData,
                                      Lists({{"RewardType", "Paid"},
                                             {"FeatureType", _converter->GetFeatureType()},
                                             {"Tier", std::to_string(_model->CurrentBuyOneGetTwoStartTier())}}));
}

// --- choose one: the player's tier; the popup reports its three packages, a click the one clicked ---

ChooseOneEventHandler::ChooseOneEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                             std::shared_ptr<TierManager> tierManager,
                                             std::shared_ptr<ChooseOneController> controller,
                                             std::shared_ptr<ChooseOneDataConverter> converter)
    : OffersEventHandler(std::move(signalBus), std::move(tierManager)), _converter(std::move(converter)) {
    // A null converter would otherwise surface at the first popup event, inside the controller's
    // call.
    if (!_converter) throw std::invalid_argument("ChooseOneEventHandler misses its converter");
    _controller = std::move(controller);
    SubEvents();
}

EventListsData::TextList ChooseOneEventHandler::GetPopupEventsStringParameters(const std::string& source,
                                                                               bool isPopupOpen,
                                                                               const std::string& itemID) {
    const int tier = PlayerTier();
    // At tier 2 an opening joins the ids of orders 0, 1 and 2 of tier 2, while a click passes on
    // the id the controller gave, unchanged. The tier is the player's present one, so an opening
    // and a later click can carry different tiers.
    return PopupTexts(isPopupOpen ? JoinedIds(*_converter, tier, ShownPackages) : itemID, source, "ChooseOne", "inapp",
                      tier, _converter->GetFeatureType());
}

void ChooseOneEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source) {
    // Names the kind and the tier but not the chosen package; the tier is asked for again here,
    // not remembered from the popup.
    SetEventAnalyticAdditionalParameters(
        *Lists(AdditionalTexts(source, "ChooseOne", _converter->GetFeatureType(), PlayerTier())));
}

// --- enchanted path: the step the player stands on ---

EnchantedPathEventHandler::EnchantedPathEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                                     std::shared_ptr<TierManager> tierManager,
                                                     std::shared_ptr<EnchantedPathController> controller,
                                                     std::shared_ptr<EnchantedPathDataConverter> converter,
                                                     std::shared_ptr<EnchantedPathDataModel> model)
    : OffersEventHandler(std::move(signalBus), std::move(tierManager)),
      _enchantedPathController(controller),
      _converter(std::move(converter)),
      _model(std::move(model)) {
    // The controller is tested here as well, because this handler also calls it through its own
    // typed pointer.
    if (!_enchantedPathController || !_converter || !_model)
        throw std::invalid_argument("EnchantedPathEventHandler misses one of its services");
    // The initializer list copied the pointer instead of moving it, so it is still set here for
    // the base class to take.
    _controller = std::move(controller);
    SubEvents();
}

// Decides both the popup "type" and how earnings are labelled, so the two agree as long as the
// model's event tier has not changed between the events.
bool EnchantedPathEventHandler::IsFreeStep() const { return _model->CurrentEventTier() == 0; }

EventListsData::TextList EnchantedPathEventHandler::GetPopupEventsStringParameters(const std::string& source, bool,
                                                                                   const std::string&) {
    // The product id comes from the controller by the zero-based step, not from the converter as
    // in the other kinds. On a free step the pairs carry "type" "free" and "Tier" "0".
    return PopupTexts(_enchantedPathController->GetOfferProductID(_model->CurrentStepProgress()), source,
                      "EnchantedPath", IsFreeStep() ? "free" : "inapp", _model->CurrentEventTier(),
                      _converter->GetFeatureType());
}

EventListsData::LongList EnchantedPathEventHandler::GetPopupEventsLongParameters(bool) {
    // Progress counts from 0 and the reports from 1, so progress 4 goes out as step 5. The key is
    // "step" in popup events but "RewardStep" in staged parameters and earnings; the number is
    // worked out the same way.
    return {{"step", _model->CurrentStepProgress() + 1}};
}

void EnchantedPathEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source) {
    // The purchase sells the inner tier's product, so its tier is the one staged.
    SetEventAnalyticAdditionalParameters(
        *Lists(AdditionalTexts(source, "EnchantedPath", _converter->GetFeatureType(), _model->CurrentInnerTier()),
               {{"RewardStep", _model->CurrentStepProgress() + 1}}));
}

void EnchantedPathEventHandler::SetEarnVirtualCurrencyVariables(const data::ConsumableData& consumableData) {
    // The step and tier are read when the event arrives, so the controller must raise it while the
    // model still stands on the rewarded step; after a move from progress 2 to 3 it would report
    // step 4 instead of 3.
    const bool free = IsFreeStep();
    // A free step gives source "EnchantedPath" and "RewardType" "Free"; a paid one gives "InApp"
    // and "Paid". The tier here is the event tier, so a free step reports "0", while the staged
    // parameters use the inner tier.
    SendOfferEarnVirtualCurrencyEvent(free ? "EnchantedPath" : "InApp", consumableData,
                                      Lists({{"RewardType", free ? "Free" : "Paid"},
                                             {"FeatureType", _converter->GetFeatureType()},
                                             {"Tier", std::to_string(_model->CurrentEventTier())}},
                                            {{"RewardStep", _model->CurrentStepProgress() + 1}}));
}

// --- growing: the next step of the start tier's row ---

GrowingEventHandler::GrowingEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                         std::shared_ptr<TierManager> tierManager,
                                         std::shared_ptr<GrowingController> controller,
                                         std::shared_ptr<GrowingDataConverter> converter,
                                         std::shared_ptr<GrowingDataModel> model)
    : OffersEventHandler(std::move(signalBus), std::move(tierManager)),
      _converter(std::move(converter)),
      _model(std::move(model)) {
    // Checked before subscribing, since product, step and tier are all read through these two
    // without a further test.
    if (!_converter || !_model) throw std::invalid_argument("GrowingEventHandler misses one of its services");
    _controller = std::move(controller);
    SubEvents();
}

EventListsData::TextList GrowingEventHandler::GetPopupEventsStringParameters(const std::string& source, bool,
                                                                             const std::string&) {
    // The start tier picks the row and the order number the package in it. With start tier 2 and
    // order 1 the product is the one at (2, 1), reported with "Tier" "2". If the converter has no
    // product there, the id is empty and the event is still sent.
    const int tier = _model->CurrentGrowingStartTier();
    return PopupTexts(IdOf(_converter->GetOfferProduct(tier, _model->CurrentOrderNumber())), source, "Growing", "inapp",
                      tier, _converter->GetFeatureType());
}

EventListsData::LongList GrowingEventHandler::GetPopupEventsLongParameters(bool) {
    // The order number counts from 0 and the report from 1: order 1, the second package, goes out
    // as step 2.
    return {{"step", _model->CurrentOrderNumber() + 1}};
}

void GrowingEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source) {
    // Uses the same start tier and order as the popup events, so a purchase can be matched to its
    // popup while the order number stands still.
    SetEventAnalyticAdditionalParameters(
        *Lists(AdditionalTexts(source, "Growing", _converter->GetFeatureType(), _model->CurrentGrowingStartTier()),
               {{"RewardStep", _model->CurrentOrderNumber() + 1}}));
}

// --- pick one, buy all: the player's tier; the popup reports its four packages ---

PickOneBuyAllEventHandler::PickOneBuyAllEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                                     std::shared_ptr<TierManager> tierManager,
                                                     std::shared_ptr<PickOneBuyAllController> controller,
                                                     std::shared_ptr<PickOneBuyAllDataConverter> converter)
    : OffersEventHandler(std::move(signalBus), std::move(tierManager)), _converter(std::move(converter)) {
    // The converter is needed even for a click, which takes its id from the event, because the
    // feature type comes from it.
    if (!_converter) throw std::invalid_argument("PickOneBuyAllEventHandler misses its converter");
    _controller = std::move(controller);
    SubEvents();
}

EventListsData::TextList PickOneBuyAllEventHandler::GetPopupEventsStringParameters(const std::string& source,
                                                                                   bool isPopupOpen,
                                                                                   const std::string& itemID) {
    const int tier = PlayerTier();
    // An opening at tier 1 joins the ids of orders 0 to 3 of tier 1, which gives three commas even
    // when a product is missing. A click reports the itemID it was given.
    return PopupTexts(isPopupOpen ? JoinedIds(*_converter, tier, ShownPackages) : itemID, source, "PickOneBuyAll",
                      "inapp", tier, _converter->GetFeatureType());
}

void PickOneBuyAllEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source) {
    // The same four pairs are staged whichever package was picked, as the event brings just the
    // source.
    SetEventAnalyticAdditionalParameters(
        *Lists(AdditionalTexts(source, "PickOneBuyAll", _converter->GetFeatureType(), PlayerTier())));
}

// --- traditional: the player's tier's one package ---

TraditionalEventHandler::TraditionalEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                                 std::shared_ptr<TierManager> tierManager,
                                                 std::shared_ptr<TraditionalController> controller,
                                                 std::shared_ptr<TraditionalDataConverter> converter)
    : OffersEventHandler(std::move(signalBus), std::move(tierManager)), _converter(std::move(converter)) {
    // The popup and purchase methods both read the converter, so it must be there before the first
    // event can arrive.
    if (!_converter) throw std::invalid_argument("TraditionalEventHandler misses its converter");
    _controller = std::move(controller);
    SubEvents();
}

EventListsData::TextList TraditionalEventHandler::GetPopupEventsStringParameters(const std::string& source, bool,
                                                                                 const std::string&) {
    // One tier has one package, so the product is found by tier alone and the clicked itemID is
    // not needed. Reading the tier once keeps the id and "Tier" in step.
    const int tier = PlayerTier();
    return PopupTexts(IdOf(_converter->GetOfferProduct(tier)), source, "Traditional", "inapp", tier,
                      _converter->GetFeatureType());
}

void TraditionalEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source) {
    // Reads the tier at staging time: if it rose from 1 to 2 since the popup opened, the purchase
    // carries "2".
    SetEventAnalyticAdditionalParameters(
        *Lists(AdditionalTexts(source, "Traditional", _converter->GetFeatureType(), PlayerTier())));
}

}  // namespace ombrix::offers
