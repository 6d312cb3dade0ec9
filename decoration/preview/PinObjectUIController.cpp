/*
 * Switches an item's pin and its green circle on and off in answer to signals from the room and
 * its preview. Construct ties three signals to EnablePinObject and five to DisablePinObject, and
 * the list of subscriptions keeps those handlers in place until the next Construct or the object's
 * end. The stars are compared only while showing, so a balance that changes later leaves the
 * circle as it is until the next showing signal.
 */
#include "decoration/preview/PinObjectUIController.h"

#include "decoration/object/QuestVariationsController.h"
#include "decoration/placement/StarBalance.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/scene/GameObject.h"

namespace ombrix::decoration {

void PinObjectUIController::Construct(platform::SignalBus* signalBus, std::shared_ptr<data::PlayerData> playerData) {
    // Dropped first so that a second Construct doesn't leave two handlers per signal; with a null
    // bus the object then listens to nothing.
    _subscriptions.clear();
    _signalBus = signalBus;
    _playerData = std::move(playerData);
    if (!_signalBus) return;
    using Concept = signals::IConceptEvents;
    using Preview = signals::IConceptPreviewEvent;
    auto& bus = *_signalBus;
    _subscriptions.push_back(bus.Subscribe<Concept::DecorationInspectStarted>([this] { EnablePinObject(); }));
    _subscriptions.push_back(bus.Subscribe<Preview::ConceptPreviewStarted>([this] { EnablePinObject(); }));
    _subscriptions.push_back(
        bus.Subscribe<Preview::ConceptPreviewQuestInspectCompleted>([this] { EnablePinObject(); }));
    _subscriptions.push_back(bus.Subscribe<Concept::QuestInspectStarted>([this] { DisablePinObject(); }));
    _subscriptions.push_back(bus.Subscribe<Concept::DecorationInspectCompleted>([this] { DisablePinObject(); }));
    // Unlike the end of a preview inspection, the end of a room inspection hides the pin; the next
    // DecorationInspectStarted brings it back.
    _subscriptions.push_back(bus.Subscribe<Concept::QuestInspectCompleted>([this] { DisablePinObject(); }));
    _subscriptions.push_back(bus.Subscribe<Preview::ConceptPreviewCloseButtonPressed>([this] { DisablePinObject(); }));
    _subscriptions.push_back(bus.Subscribe<Preview::ConceptPreviewQuestInspectStarted>([this] { DisablePinObject(); }));
}

// The handlers capture a bare `this`, so they must go before the object does.
void PinObjectUIController::onDestroy() { _subscriptions.clear(); }

void PinObjectUIController::EnablePinObject() {
    auto* item = _questVariationsController.get();
    // Returns without hiding anything: a pin already shown on an item that has since gained a
    // variation stays until a hiding signal.
    if (!item || item->CurrentVariationIndex() != 0) return;
    if (auto* pin = _pinObject.get()) pin->setActive(true);
    if (auto* circle = _greenCircle.get())
        circle->setActive(StarsHeld(_playerData.get()) >= item->GetQuest().RequiredStar);
}

void PinObjectUIController::DisablePinObject() {
    if (auto* pin = _pinObject.get()) pin->setActive(false);
    if (auto* circle = _greenCircle.get()) circle->setActive(false);
}

}  // namespace ombrix::decoration
