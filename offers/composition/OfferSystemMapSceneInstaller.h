#pragma once
// The offer feature's part of the map scene: the after-claim actions of the offer kinds' purchase-
// complete popups, made with the scene and disposed with it, so each visit of the map listens
// with its own. It binds, in this order, the growing, traditional, enchanted path, buy one get
// two, choose one and pick one buy all actions, each handed the scene's two reward flights; a
// kind the project does not run gets none. It runs after the scene's popup manager, slider
// menu and flight references are bound.
#include <memory>
#include <utility>

#include "platform/di/Installer.h"

namespace ombrix::economy::flights {
class InOutController;
}  // namespace ombrix::economy::flights

namespace ombrix::offers {

class OfferSystemMapSceneInstaller final : public platform::Installer {
public:
    OfferSystemMapSceneInstaller(std::shared_ptr<economy::flights::InOutController> defaultInOutController,
                                 std::shared_ptr<economy::flights::InOutController> floatInOutController)
        : defaultInOutController(std::move(defaultInOutController)),
          floatInOutController(std::move(floatInOutController)) {}

    // The map scene's container.
    void InstallBindings(platform::DiContainer& container) override;

    std::shared_ptr<economy::flights::InOutController> defaultInOutController;
    std::shared_ptr<economy::flights::InOutController> floatInOutController;
};

}  // namespace ombrix::offers
