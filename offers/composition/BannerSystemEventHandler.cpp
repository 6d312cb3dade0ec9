/*
 * Turns the banner controller's events into analytics. The constructor subscribes to three events:
 * popup open and popup click are fired on the signal bus with the same five text parameters, and
 * the third sets additional parameters directly in the analytics layer. Product ids and feature
 * types are looked up through the converter as an event arrives, so nothing is remembered from one
 * event to the next.
 */
#include "offers/composition/BannerSystemEventHandler.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "foundation/signals/GameSignals.h"
#include "offers/banners/BannersSystemController.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"

namespace ombrix::offers {

namespace {

using EventListsData = BannerSystemEventHandler::EventListsData;

// The number lists are empty but not null, so a reader can walk all three without testing the
// pointers.
std::shared_ptr<EventListsData> BannerLists(EventListsData::TextList texts) {
    return std::make_shared<EventListsData>(std::make_shared<EventListsData::TextList>(std::move(texts)),
                                            std::make_shared<EventListsData::LongList>(),
                                            std::make_shared<EventListsData::DoubleList>());
}

}  // namespace

BannerSystemEventHandler::BannerSystemEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                                   std::shared_ptr<BannersSystemController> bannersSystemController,
                                                   std::shared_ptr<BannersDataConverter> bannersDataConverter)
    : _signalBus(std::move(signalBus)),
      _bannersSystemController(std::move(bannersSystemController)),
      _bannersDataConverter(std::move(bannersDataConverter)) {
    // Checked before any subscription is made, so a failed construction leaves no handler behind,
    // and the methods below can use the services without testing them.
    if (!_signalBus || !_bannersSystemController || !_bannersDataConverter)
        throw std::invalid_argument("BannerSystemEventHandler misses one of its services");
    auto& banners = *_bannersSystemController;
    // The handlers hold a plain pointer to this object, so the subscriptions gathered in heard_
    // must not outlive it.
    heard_ += banners.OnBannerPopupOpenAction.connect(
        [this](const std::string& source, const BannerTypeModel& model) { SetPopupOpenEventVariables(source, model); });
    heard_ += banners.OnBannerPopupClickAction.connect([this](const std::string& source, const BannerTypeModel& model) {
        SetPopupClickEventVariables(source, model);
    });
    heard_ += banners.OnBannerSetEventAnalyticAdditionalParametersAction.connect(
        [this](const std::string& source, const BannerTypeModel& model) {
            SetEventAnalyticAdditionalVariables(source, model);
        });
}

// Chooses the getter by type, since the converter does not check it: (Life, LowPrice) goes to the
// life product, and the other types go to the play-on one. A pair the catalogue lacks gives an
// empty id.
std::string BannerSystemEventHandler::ProductIdOf(const BannerTypeModel& model) const {
    if (model.BannerType == BannersType::Life) {
        const auto product = _bannersDataConverter->GetLifeBannerProduct(model);
        return product ? product->ProductID : "";
    }
    const auto product = _bannersDataConverter->GetPlayOnBannerProduct(model);
    return product ? product->ProductID : "";
}

EventListsData::TextList BannerSystemEventHandler::GetPopupEventsStringParameters(const std::string& source,
                                                                                  const BannerTypeModel& model) {
    // The keys stay the same whatever the lookup finds: for an unlisted pair the event still goes
    // out, with an empty item_id and FeatureType beside its source and name.
    return {{"item_id", ProductIdOf(model)},
            {"popup_source", source},
            {"popup_name", PopupName},
            {"type", "inapp"},
            {"FeatureType", _bannersDataConverter->GetFeatureType(model)}};
}

void BannerSystemEventHandler::SetPopupOpenEventVariables(const std::string& source, const BannerTypeModel& model) {
    signals::IAnalyticPopupEvents::PopupOpen signal;
    signal.EventListsData = BannerLists(GetPopupEventsStringParameters(source, model));
    _signalBus->Fire(signal);
}

void BannerSystemEventHandler::SetPopupClickEventVariables(const std::string& source, const BannerTypeModel& model) {
    signals::IAnalyticPopupEvents::PopupClick signal;
    // Built afresh from the click's own source and pair, so a click is reported properly even if
    // no open came before it.
    signal.EventListsData = BannerLists(GetPopupEventsStringParameters(source, model));
    _signalBus->Fire(signal);
}

// Sets three parameters for the purchase, without the item_id and type that the popup signals
// carry.
void BannerSystemEventHandler::SetEventAnalyticAdditionalVariables(const std::string& source,
                                                                   const BannerTypeModel& model) {
    // A failure here is logged and goes no further, so an exception does not travel back through
    // the event into the code that raised it. The open and click handlers have no such guard.
    try {
        // The lists belong to a temporary that lives until this call returns, so the reference
        // passed in is good for the length of the call.
        ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(
            *BannerLists({{"popup_source", source},
                          {"popup_name", PopupName},
                          {"FeatureType", _bannersDataConverter->GetFeatureType(model)}}));
    } catch (const std::exception& error) {
        platform::Log::error(std::string("BannerSystemEventHandler | The purchase parameters were not staged: ") +
                             error.what());
    }
}

}  // namespace ombrix::offers
