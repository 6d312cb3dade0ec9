/*
 * Takes a room number from the carrier to a shown room in one synchronous pass, despite the name
 * PreviewConceptAsync. Construct has to come first, because the catalogue, the progress model and
 * the asset loader are used without a null check, while the carrier and the signal bus may be
 * null. The progress list is brought in line with the room's items between making the room object
 * and showing its items.
 */
#include "decoration/preview/ConceptPreviewController.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::decoration {

void ConceptPreviewController::Construct(std::shared_ptr<IndexCarrier> conceptPreviewIndexCarrier,
                                         ConceptObjectServices roomServices, platform::SignalBus* signalBus,
                                         std::shared_ptr<ConceptAssetLoader> conceptAssetLoader,
                                         std::shared_ptr<ConceptDataModel> conceptDataModel,
                                         std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder) {
    _conceptPreviewIndexCarrier = std::move(conceptPreviewIndexCarrier);
    _roomServices = std::move(roomServices);
    _signalBus = signalBus;
    _conceptAssetLoader = std::move(conceptAssetLoader);
    _conceptDataModel = std::move(conceptDataModel);
    _conceptReferenceHolder = std::move(conceptReferenceHolder);
    // The model and bus in the bundle are overwritten, so the room object works on the same
    // progress and signals as this controller and the caller may leave them unset.
    _roomServices.conceptDataModel = _conceptDataModel;
    _roomServices.signalBus = _signalBus;
}

void ConceptPreviewController::start() {
    // PreviewConceptAsync sets the flag too, so a direct call before the object starts does not
    // lead to a second room. A failed opening leaves it set and is not repeated here.
    if (_opened) return;
    _opened = true;
    try {
        PreviewConceptAsync();
    } catch (const std::exception& e) {
        platform::Log::error(e.what());
    }
}

void ConceptPreviewController::PreviewConceptAsync() {
    _opened = true;
    // Without a carrier the number is 0, which the range check below refuses, since rooms count
    // from 1.
    const int n = _conceptPreviewIndexCarrier ? _conceptPreviewIndexCarrier->Data : 0;
    _currentConceptIndex = n;
    try {
        const auto& rooms = _conceptReferenceHolder->Entries();
        if (n < 1 || n > static_cast<int>(rooms.size()))
            throw std::out_of_range(fmt::format("the catalogue has no room {}", n));
        // The room must have been reached before the object is made: a preview of a room
        // without progress shows nothing.
        if (n > static_cast<int>(_conceptDataModel->Concepts().size()))
            throw std::out_of_range(fmt::format("room {} has no progress list", n));
        // Room numbers count from 1 and the catalogue from 0: room 3 is rooms[2].
        const auto room = _conceptAssetLoader->Load(rooms[static_cast<size_t>(n - 1)], 0);
        if (!room) throw std::runtime_error("the room asset could not be loaded");
        auto* scene = gameObject().scene();
        if (!scene) throw std::logic_error("the preview is in no scene");
        _conceptController = &ConceptObjectFactory::Create(*scene, &gameObject(), room, n, _roomServices);
        // Needs the room object just made, whose items it counts, and has to finish before the
        // items are shown.
        ValidatePlayerData();
        _conceptController->EnableAllQuests();
        // Reached on success alone: a failed opening leaves the number in the carrier and fires no
        // signal.
        if (_conceptPreviewIndexCarrier) _conceptPreviewIndexCarrier->ResetData();
        if (_signalBus) _signalBus->Fire(signals::IConceptPreviewEvent::ConceptPreviewStarted{});
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("Concept with index ({0}) not found! Error Message: {1}", n, e.what()));
    }
}

void ConceptPreviewController::ValidatePlayerData() {
    auto* controller = _conceptController.get();
    if (!controller || !controller->Concept()) throw std::logic_error("no room is shown");
    const int n = _currentConceptIndex;
    const int items = static_cast<int>(controller->Concept()->Quests.size());
    auto& model = *_conceptDataModel;
    if (n < 1 || n > static_cast<int>(model.Concepts().size()))
        throw std::out_of_range(fmt::format("room {} has no progress list", n));
    // A list whose length differs from the item count is refilled first, with 1 as the fill value.
    // The loop then turns the remaining zeros into 1 and keeps other choices: {2, 0, 3} becomes
    // {2, 1, 3}.
    if (model.Concepts()[static_cast<size_t>(n - 1)].Count() != items) model.FillQuestList(n, items, 1);
    // Set in place, without a change: saved with the model's next change.
    for (int& entry : model.Concepts()[static_cast<size_t>(n - 1)].List)
        if (entry == 0) entry = 1;
}

}  // namespace ombrix::decoration
