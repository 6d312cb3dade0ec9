#pragma once
// The offer system for the whole run, in the application's container, after the player's tier
// (TierSystemProjectInstaller), each part a single made when the container starts, in four groups
// and each group in the kinds' order (buy one get two, choose one, enchanted path, growing, pick
// one buy all, traditional):
//   1. each kind's record loader (started then and awaited by nobody) and its own record copy,
//      which a first start writes from the shipped record;
//   2. the saved offer, notification and popup state and the six kinds' saved models, read from
//      their files at once;
//   3. the offer notifications' counting, before the holder, so a start from a notification is
//      counted before the run's offer is chosen;
//   4. the converters, the controllers, the holder that chooses the run's offer, the handler and
//      the offer system (which hears the store from then on), then the six analytics handlers,
//      made while the installer binds, so they hear their kinds from the application's start.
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
