#pragma once
// The room preview's room: an earlier room, chosen in the room list, shown with every item. On
// creation it reads the room number from its carrier, loads the room asset (blocking: the preview
// is offered only for rooms already reached, whose bundles are on the device), makes the room
// object as its own child, fills the room's progress so every item shows (a missing entry or one
// never placed becomes variation 1), shows them all, clears the carrier and announces the preview.
// A room never reached or outside the catalogue shows nothing and raises the reason.
#include <memory>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/ConceptObjectFactory.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/DataCarrier.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::decoration {

class ConceptPreviewController final : public platform::Cloneable<ConceptPreviewController>, public IRoomOnScreen {
public:
    using IndexCarrier = data::DataCarrier<int>;

    ConceptPreviewController() = default;
    ConceptPreviewController(const ConceptPreviewController&)
        : platform::Cloneable<ConceptPreviewController>(), IRoomOnScreen() {}

    void Construct(std::shared_ptr<IndexCarrier> conceptPreviewIndexCarrier, ConceptObjectServices roomServices,
                   platform::SignalBus* signalBus, std::shared_ptr<ConceptAssetLoader> conceptAssetLoader,
                   std::shared_ptr<ConceptDataModel> conceptDataModel,
                   std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder);

    // Throws std::runtime_error "Concept with index (n) not found! Error Message: " + the reason.
    void PreviewConceptAsync();
    void ValidatePlayerData();
    int GetCurrentConceptIndex() const { return _currentConceptIndex; }
    ConceptController* GetConceptController() const override { return _conceptController.get(); }

protected:
    // The preview opens when its object starts; a failure reaches the error log.
    void start() override;

private:
    std::shared_ptr<IndexCarrier> _conceptPreviewIndexCarrier;
    ConceptObjectServices _roomServices;
    platform::SignalBus* _signalBus = nullptr;
    std::shared_ptr<ConceptAssetLoader> _conceptAssetLoader;
    std::shared_ptr<ConceptDataModel> _conceptDataModel;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
    platform::Ref<ConceptController> _conceptController;
    int _currentConceptIndex = 0;
    bool _opened = false;
};

}  // namespace ombrix::decoration
