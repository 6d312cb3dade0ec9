/*
 * Offers the rating popup some time after a room is finished. Construct subscribes to
 * ConceptFinished, OpenRateUsPopup tests the rating and the room number, and a coroutine waits and
 * then opens the popup.
 */
#include "decoration/rateus/ConceptFinishedOpenRateUsPopup.h"

#include "foundation/common/WaitFor.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/IConceptDataModel.h"
#include "platform/base/Log.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

void ConceptFinishedOpenRateUsPopup::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                                               std::shared_ptr<map::IConceptDataModel> conceptDataModel,
                                               std::shared_ptr<ui::popups::PopupManager> popupManager,
                                               platform::SignalBus& signalBus) {
    _coreDataModel = std::move(coreDataModel);
    _conceptDataModel = std::move(conceptDataModel);
    _popupManager = std::move(popupManager);
    _conceptFinished = signalBus.Subscribe<signals::IConceptEvents::ConceptFinished>(
        [this](const signals::IConceptEvents::ConceptFinished&) { OpenRateUsPopup(); });
}

void ConceptFinishedOpenRateUsPopup::OpenRateUsPopup() {
    // Also covers a call made before Construct has supplied the services.
    if (!_coreDataModel || !_conceptDataModel) return;
    // With no rating yet, room 4 passes and room 3 doesn't.
    if (_coreDataModel->ratingByUser() >= 1 || _conceptDataModel->CurrentConcept() % 2 != 0) return;
    // When the wait can't start, the offer is dropped, not queued; the next ConceptFinished tests
    // afresh.
    if (!platform::ComponentRoutines::StartCoroutine(*this, WaitThenOpenPopup(this, _popupDelayTime)))
        platform::Log::warning("ConceptFinishedOpenRateUsPopup could not wait: its object is inactive");
}

// Static and given a Ref, because the object may be gone when the wait ends; `self` is tested only
// then. `seconds` is a copy, so changing `_popupDelayTime` doesn't alter a wait under way.
platform::Routine ConceptFinishedOpenRateUsPopup::WaitThenOpenPopup(platform::Ref<ConceptFinishedOpenRateUsPopup> self,
                                                                    float seconds) {
    const auto wait = utilities::common::WaitFor::Seconds(seconds);
    co_yield wait;
    if (self && self->_popupManager) self->_popupManager->OpenPopup(std::string(PopupName), true);
}

}  // namespace ombrix::decoration
