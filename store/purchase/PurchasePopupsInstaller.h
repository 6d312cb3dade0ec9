#pragma once
// What a scene that sells binds beside its popup stack: the purchase popups in its catalog and
// InAppProcessPopupController, made with the scene's container and disposed with it.
#include <memory>

namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::utilities::common {
class CoroutineRunner;
}  // namespace ombrix::utilities::common

namespace ombrix::store {

void InstallPurchasePopups(platform::DiContainer& sceneContainer, platform::DiContainer& project,
                           ui::popups::PopupCatalog& catalog, const std::shared_ptr<ui::popups::PopupManager>& popups,
                           utilities::common::CoroutineRunner& runner);

}  // namespace ombrix::store
