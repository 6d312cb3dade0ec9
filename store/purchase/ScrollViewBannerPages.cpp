/*
 * Decides for two carousel pages whether they open; a page whose services were never handed over
 * answers false instead of failing.
 */
#include "store/purchase/ScrollViewBannerPages.h"

#include "economy/lives/LifeController.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/loop/ports/WinRewardServices.h"

namespace ombrix::store {

bool ScrollViewBannerElementBattlePass::BannerOpenCondition() {
    return _battlePassController && _battlePassDataModel && _battlePassController->IsBattlePassActive() &&
           !_battlePassDataModel->IsOwned();
}

bool ScrollViewBannerElementIAPCampaignLifeShop::BannerOpenCondition() {
    if (!_playerData || !_lifeController) return false;
    const auto energy = (*_playerData->consumableData())[data::ConsumableItemNames::Energy];
    // Energy at 3 of 5 opens the page, 5 of 5 does not, and a missing energy item counts as
    // closed.
    return energy && energy->amount() < energy->maxCount() && !_lifeController->HasUnlimitedLife();
}

}  // namespace ombrix::store
