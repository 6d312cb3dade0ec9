#pragma once
// The map's place for the active offer's button, under `offersMapButtonParent`: the button of the
// active kind is made there from the kind's template while the player may be shown the offer,
// and removed when the offer ends, is bought or restored out of reach, or its reward animation
// is claimed. A new offer chosen on the map, or by the testers, shows its button at once.
#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Instantiator;
}  // namespace platform

namespace ombrix::offers {

class OfferSystemController;

class OffersMapButtonController final : public platform::Cloneable<OffersMapButtonController> {
public:
    OffersMapButtonController() = default;
    // A copy holds no button and hears nothing until it is constructed.
    OffersMapButtonController(const OffersMapButtonController& other)
        : Cloneable(other), offersMapButtonParent(other.offersMapButtonParent) {}

    void Construct(std::shared_ptr<OfferSystemController> offerSystemController, platform::Instantiator& instantiator);

    void ControlOfferAvailability();
    void OpenCurrentOffer();
    void CloseOfferMapButton();
    // The button shown now; null when there is none.
    platform::GameObject* button() const { return _button.get(); }

    platform::GameObject* offersMapButtonParent = nullptr;

protected:
    void onDestroy() override { subscriptions_.clear(); }

private:
    void OnOfferTimerFinished();
    void OnSuccess();

    std::shared_ptr<OfferSystemController> _offerSystemController;
    platform::Instantiator* _instantiator = nullptr;
    platform::Ref<platform::GameObject> _button;
    platform::ConnectionList subscriptions_;
};

}  // namespace ombrix::offers
