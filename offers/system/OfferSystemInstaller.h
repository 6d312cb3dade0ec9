#pragma once
// The offer system for the whole run, in the application's container, each part a single made
// when the container starts: the saved offer, notification, popup and tier state (read from their
// files at once), the tier rules, the six kinds (buy one get two, choose one, enchanted path, growing,
// pick one buy all, traditional: each its record's loader, started then and awaited by nobody, its own record copy,
// converter, saved model and controller), then the holder
// that chooses the run's offer, the handler and the offer system, which hears the store from then
// on. The offer notification's counting comes before the holder, so a start from a notification
// is counted before the run's offer is chosen.
//
// The map scene's part (OffersMapRow): the two offer steps bound by their names for the map's
// step list, each kind's offer popup in the map's catalogue, the offer purchase-complete popup
// whose claim runs the kinds' claim actions (bound in the scene's container), the map button
// under `offersMapButtonParent` (a tap opens the active offer's popup; its label shows the
// countdown) and the one countdown of the active offer.
#include <memory>

#include "platform/di/Installer.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace ombrix::offers {

class OfferSystemProjectInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

struct OffersMapRow {
    static constexpr const char* ParentName = "offersMapButtonParent";
    // Makes the button's place under the map's canvas and binds the map's offer parts in the
    // scene's container; without the offer system in the project it binds nothing.
    static void Build(platform::GameObject& mapCanvas, platform::DiContainer& project,
                      platform::DiContainer& sceneContainer);
};

}  // namespace ombrix::offers
