/*
 * Settles a press on the bar's continue button and reports what came of it. The price is read and
 * shown at start; the press then works out the amount due, compares it with the player's coins and
 * either opens the store or runs the transaction. An opened store or a completed payment is passed
 * to the play-on controller, whose events PlayOnEventHandler turns into reports. The handler has
 * to be constructed before a press for that press to be reported.
 */
#include "offers/playon/PlayOnContinue.h"

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::playon {

namespace {

// Missing inventory and a missing coin entry both count as 0 coins, so the caller needs no null
// checks of its own.
int64_t PlayOnCoinsOf(const data::PlayerData& model) {
    if (!model.consumableData()) return 0;
    const auto item = (*model.consumableData())[data::ConsumableItemNames::VirtualCurrency];
    return item ? item->amount() : 0;
}

}  // namespace

// Points the copied button at the label of its own bar; otherwise it would write its price on the
// original's.
void PlayOnBarContinueButtonListener::onCloned(const platform::CloneMap& map) { priceText = map.map(priceText); }

// The price is read once per bar; the free play-on still shows the normal price.
void PlayOnBarContinueButtonListener::start() {
    AbstractButtonListener::start();
    // The price must be set before the text, or the label would show the initial 0.
    SetPlayOnPrice();
    SetPlayOnPriceText();
}

// Without a provider the price is 0. The label is left alone, so a later price change shows only
// after SetPlayOnPriceText runs again.
void PlayOnBarContinueButtonListener::SetPlayOnPrice() {
    _playOnPrice = services_.priceProvider ? services_.priceProvider->GetPlayOnPrice() : 0;
}

void PlayOnBarContinueButtonListener::SetPlayOnPriceText() {
    if (priceText) priceText->text = std::to_string(_playOnPrice);
}

void PlayOnBarContinueButtonListener::OnClickListener() {
    int32_t amount = _playOnPrice;
    const auto& counts = services_.playOnCommonDataModel;
    // The free case needs a fail count of exactly 1 and an unset flag. The flag is set here, ahead
    // of the checks below. Only the local amount drops to 0; _playOnPrice stays, so the next press
    // charges it.
    if (counts && counts->GameFailCount() == 1 && !counts->HasPlayerGetFreePlayOn()) {
        counts->SetHasPlayerGetFreePlayOn(true);
        amount = 0;
    }
    if (!services_.playerData || !services_.playerData->consumableData()) {
        platform::Log::error("PlayOnBarContinueButtonListener: no inventory to pay the play-on from.");
        return;
    }
    const auto controller = services_.playOnController.lock();
    // With 500 coins and a price of 900 the store opens and nothing is taken. A free play-on
    // compares against 0, so even a player with no coins gets past this.
    if (PlayOnCoinsOf(*services_.playerData) < amount) {
        if (const auto popups = services_.popupManager.lock()) popups->OpenPopup(StoreScreen);
        if (controller) controller->OnSendMatch3PlayOnStoreOpenEvent();
        return;
    }
    data::ConsumableData cost;
    cost.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, amount, -1));
    // Works on the main inventory, which was checked for null above; the interface copy is reduced
    // only once this has committed.
    data::Transaction<data::ConsumableData> transaction(*services_.playerData->consumableData());
    // No play-on without the coins really taken.
    if (!transaction.RemoveThenCommit(cost)) {
        platform::Log::info(data::transactionFailedLine("PlayOnBarContinueButtonListener", "OnClickListener"));
        return;
    }
    // A free play-on is reported too, with a cost of 0.
    if (controller) controller->OnSendMatch3PlayOnSpendVirtualCurrencyEvent(cost);
    if (services_.uiPlayerData && services_.uiPlayerData->consumableData())
        services_.uiPlayerData->consumableData()->Remove(cost);
    // Fired last, so that listeners find both inventory copies already reduced.
    if (services_.signalBus) services_.signalBus->Fire(gameplay::match3::SignalPlayOnSuccess{true});
}

void GameLitePlayOnBarContinueButtonListener::onCloned(const platform::CloneMap& map) {
    priceText = map.map(priceText);
}

// Ends with a price of 0 on the label, overwriting any price set before start.
void GameLitePlayOnBarContinueButtonListener::start() {
    AbstractButtonListener::start();
    SetPlayOnPrice();
    SetPlayOnPriceText();
}

void GameLitePlayOnBarContinueButtonListener::SetPlayOnPriceText() {
    if (priceText) priceText->text = std::to_string(_playOnPrice);
}

// Reads neither the price nor an inventory, so a price set by hand changes the label only.
void GameLitePlayOnBarContinueButtonListener::OnClickListener() {
    if (_signalBus) _signalBus->Fire(gameplay::match3::SignalPlayOnSuccess{true});
}

void PlayOnEventHandler::Construct(std::shared_ptr<gameplay::integration::Match3PlayOnController> playOnController,
                                   std::shared_ptr<ui::slider::IStoreOpenEventSender> storeOpenEventSender,
                                   std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<gameplay::loop::C7L1DSystemController> c7L1DController) {
    // Drops the connections of an earlier Construct, so one event is not reported twice. The
    // handlers capture this, which is why the destructor disconnects them as well.
    Dispose();
    _match3PlayOnController = std::move(playOnController);
    _storeOpenEventSender = std::move(storeOpenEventSender);
    _signalBus = std::move(signalBus);
    _c7L1DController = std::move(c7L1DController);
    if (!_match3PlayOnController) return;
    storeOpen_ = _match3PlayOnController->SendMatch3PlayOnStoreOpenEvent.connect([this] { SendStoreOpenEvent(); });
    spend_ = _match3PlayOnController->SendMatch3PlayOnSpendVirtualCurrencyEvent.connect(
        [this](const data::ConsumableData& spent) { SendSpendVirtualCurrencyEvent(spent); });
}

void PlayOnEventHandler::Dispose() {
    storeOpen_.disconnect();
    spend_.disconnect();
}

void PlayOnEventHandler::SendStoreOpenEvent() {
    if (_storeOpenEventSender) _storeOpenEventSender->SendStoreOpenEvent(Source);
}

void PlayOnEventHandler::SendSpendVirtualCurrencyEvent(const data::ConsumableData& spent) {
    if (!_signalBus) return;
    signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency event;
    event.Source = Source;
    // The event carries its own copy, independent of the record the button built.
    event.ConsumableData = spent.Copy();
    event.EventListsData = GetEventListsData();
    _signalBus->TryFire(event);
}

std::shared_ptr<systems::analytics::analyticsevent::EventListsData> PlayOnEventHandler::GetEventListsData() const {
    return AddC7L1DEventParameter(std::make_shared<systems::analytics::analyticsevent::EventListsData>());
}

std::shared_ptr<systems::analytics::analyticsevent::EventListsData> PlayOnEventHandler::AddC7L1DEventParameter(
    std::shared_ptr<systems::analytics::analyticsevent::EventListsData> data) const {
    using Lists = systems::analytics::analyticsevent::EventListsData;
    if (!_c7L1DController || !data) return data;
    const auto parameter = _c7L1DController->GetC7L1DEventsLongParameters(false, false, false);
    if (!parameter) return data;
    // The given record is left untouched: its integers are copied to a new list, or an empty one
    // is started if it has none. Two integers in, three out, with the new one last.
    auto longs = data->LongParameters() ? std::make_shared<Lists::LongList>(*data->LongParameters())
                                        : std::make_shared<Lists::LongList>();
    longs->push_back(*parameter);
    return std::make_shared<Lists>(data->Parameters(), std::move(longs), data->DoubleParameters());
}

}  // namespace ombrix::playon
