#pragma once
// The map's rating offer after a room: on every ConceptFinished, a player who has not rated yet
// and whose current room is even at that moment gets "Popup_RateUs" with the shared background
// `_popupDelayTime` seconds later (a frame-stepped wait; one frame for 0 or less). The
// conditions are not tested again after the wait.
#include <memory>

#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::ui::popups {
class PopupManager;
}
namespace ombrix::map {
class IConceptDataModel;
}

namespace ombrix::decoration {

class ConceptFinishedOpenRateUsPopup final : public platform::Cloneable<ConceptFinishedOpenRateUsPopup> {
public:
    static constexpr const char* PopupName = "Popup_RateUs";

    ConceptFinishedOpenRateUsPopup() = default;
    // A copy waits for its own services.
    ConceptFinishedOpenRateUsPopup(const ConceptFinishedOpenRateUsPopup& other)
        : platform::Cloneable<ConceptFinishedOpenRateUsPopup>(), _popupDelayTime(other._popupDelayTime) {}

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<map::IConceptDataModel> conceptDataModel,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, platform::SignalBus& signalBus);
    void OpenRateUsPopup();

    // Scene data.
    float _popupDelayTime = 0.0f;

private:
    static platform::Routine WaitThenOpenPopup(platform::Ref<ConceptFinishedOpenRateUsPopup> self, float seconds);

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<map::IConceptDataModel> _conceptDataModel;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::SignalSubscription _conceptFinished;
};

}  // namespace ombrix::decoration
