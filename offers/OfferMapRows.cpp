/*
 * Assembles the offers' share of the map scene from services looked up in the project's and the
 * scene's containers. The rows do not depend on one another here. The lookups tolerate an absent
 * service: it reaches the makers as null, or ends that row's work early.
 */
#include "offers/OfferMapRows.h"

#include "economy/flights/InOutAssets.h"
#include "economy/lives/LifeShopRows.h"
#include "foundation/audio/AudioController.h"
#include "offers/banners/BannerViews.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/campaign_popup/RemoveAdsCampaignPopup.h"
#include "offers/cross_promo/CrossPromoViews.h"
#include "offers/system/OfferSystemInstaller.h"
#include "offers/welcome_pack/WelcomePackInstaller.h"
#include "store/IAPStore.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

void LifeShopMapRow::Build(map::MapRows& rows) {
    // Without InOutAssets the banner gets null visuals, and its gift rows then stay empty.
    const auto assets = rows.project.tryResolve<economy::flights::InOutAssets>();
    economy::lives::LifeShopRows(
        rows.scene, rows.project, rows.sceneContainer, rows.scene.find(map::MapSceneNames::LivesName),
        MakeLifeBanner(
            {rows.project.tryResolve<BannersSystemController>(), rows.project.tryResolve<BannersDataConverter>(),
             rows.sceneContainer.tryResolve<ui::popups::PopupManager>(), rows.project.tryResolve<store::IAPStore>(),
             rows.project.tryResolve<audio::AudioController>(), assets ? assets->Visuals() : nullptr},
            BannerAt));
}

void RemoveAdsPopupMapRow::Build(map::MapRows& rows) {
    // The popup is made only when there is a catalogue to take it, and a null popup is not added.
    if (const auto catalog = rows.sceneContainer.tryResolve<ui::popups::PopupCatalog>())
        if (auto popup =
                MakeRemoveAdsCampaignPopup(rows.project, rows.sceneContainer.tryResolve<ui::popups::PopupManager>()))
            catalog->Add(std::move(popup));
}

void OfferStepsMapRow::Build(map::MapRows& rows) {
    auto* mapCanvas = map::MapCanvas(rows);
    // Without a canvas none of the three rows is built.
    if (!mapCanvas) return;
    OffersMapRow::Build(*mapCanvas, rows.project, rows.sceneContainer);
    WelcomePackMapRow::Build(*mapCanvas, rows.project, rows.sceneContainer);
    crosspromo::CrossPromoMapRow::Build(*mapCanvas, rows.project, rows.sceneContainer);
}

}  // namespace ombrix::offers
