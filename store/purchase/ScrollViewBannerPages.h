#pragma once
// The carousel pages the game's own screens share, each deciding once, when its carousel is made,
// whether it is shown:
//   ScrollViewBannerElementBattlePass          while the battle pass runs and its paid track is
//                                              not bought;
//   ScrollViewBannerElementIAPCampaignLifeShop while lives are missing and no unlimited lives run;
//   ScrollViewBannerElementIAPCampaignPlayOn   always.
// The map's carousel (ScrollViewBannerMapController) slides by itself only while the map's menu
// rests on its first page; the game scene's (ScrollViewBannerGameController) follows no menu.
#include <memory>
#include <utility>

#include "platform/scene/Component.h"
#include "ui/banner/ScrollViewBannerController.h"
#include "ui/banner/ScrollViewBannerElement.h"

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::gameplay::loop {
class BattlePassController;
class BattlePassDataModel;
}  // namespace ombrix::gameplay::loop

namespace ombrix::economy::lives {
class LifeController;
}  // namespace ombrix::economy::lives

namespace ombrix::store {

using ScrollViewBannerMapController = ui::banner::MapScrollViewBannerController;
using ScrollViewBannerGameController = ui::banner::GameScrollViewBannerController;

class ScrollViewBannerElementBattlePass final
    : public platform::Cloneable<ScrollViewBannerElementBattlePass, ui::banner::ScrollViewBannerElement> {
public:
    void Construct(std::shared_ptr<const gameplay::loop::BattlePassDataModel> battlePassDataModel,
                   std::shared_ptr<const gameplay::loop::BattlePassController> battlePassController) {
        _battlePassDataModel = std::move(battlePassDataModel);
        _battlePassController = std::move(battlePassController);
    }
    bool BannerOpenCondition() override;

private:
    std::shared_ptr<const gameplay::loop::BattlePassDataModel> _battlePassDataModel;
    std::shared_ptr<const gameplay::loop::BattlePassController> _battlePassController;
};

class ScrollViewBannerElementIAPCampaignLifeShop final
    : public platform::Cloneable<ScrollViewBannerElementIAPCampaignLifeShop, ui::banner::ScrollViewBannerElement> {
public:
    void Construct(std::shared_ptr<const data::PlayerData> playerData,
                   std::shared_ptr<const economy::lives::LifeController> lifeController) {
        _playerData = std::move(playerData);
        _lifeController = std::move(lifeController);
    }
    bool BannerOpenCondition() override;

private:
    std::shared_ptr<const data::PlayerData> _playerData;
    std::shared_ptr<const economy::lives::LifeController> _lifeController;
};

class ScrollViewBannerElementIAPCampaignPlayOn final
    : public platform::Cloneable<ScrollViewBannerElementIAPCampaignPlayOn, ui::banner::ScrollViewBannerElement> {
public:
    bool BannerOpenCondition() override { return true; }
};

}  // namespace ombrix::store
