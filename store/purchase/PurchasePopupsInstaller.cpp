/*
 * Equips a scene for selling: it fills the catalog with the purchase popups and binds the
 * controller that opens them, both sharing one popup manager.
 */
#include "store/purchase/PurchasePopupsInstaller.h"

#include "economy/flights/InOutAssets.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DataCarrierIds.h"
#include "platform/di/DiContainer.h"
#include "store/purchase/InAppProcessPopupController.h"
#include "store/purchase/PurchaseCompletePopups.h"

namespace ombrix::store {

void InstallPurchasePopups(platform::DiContainer& sceneContainer, platform::DiContainer& project,
                           ui::popups::PopupCatalog& catalog, const std::shared_ptr<ui::popups::PopupManager>& popups,
                           utilities::common::CoroutineRunner& runner) {
    const auto store = project.tryResolve<IAPStore>();
    // A project without a store gets neither popups nor controller.
    if (!store) return;
    auto flights = project.tryResolve<economy::flights::InOutAssets>();
    // Only the visuals are needed here, so a default instance will do.
    if (!flights) flights = std::make_shared<economy::flights::InOutAssets>();
    const auto shown = project.resolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    AddPurchasePopups(catalog, {popups, project.resolve<InAppCarrier>(signals::DataCarrierIds::CurrentInAppRewardsId),
                                shown, flights->Visuals()});
    // Eager, because the controller acts on signals and would miss those raised before it exists.
    // The factory keeps `runner` by reference, so the runner must outlive the controller.
    sceneContainer.bindFactory<InAppProcessPopupController>(
        [store, popups, &runner, shown](platform::DiContainer&) {
            return std::make_shared<InAppProcessPopupController>(store, popups, runner, shown);
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

}  // namespace ombrix::store
