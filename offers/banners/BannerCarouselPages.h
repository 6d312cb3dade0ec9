#pragma once
// The carousels' pages as the scenes show them.
//
// StoreCarouselPages adds to the map store page's carousel, after the map's own theme page: the
// life shop (opens "Popup_LifeShop"), the battle pass (the pass's own tap: its purchase popup,
// and the page goes once the pass is bought; without the pass's part it opens "Screen_BattlePass"), the play-on
// packs (opens the store, "Screen_InApp") and the traditional offer (opens its popup; the page
// leaves once a traditional purchase is claimed). Each page decides once, when the map opens.
#include <memory>
#include <vector>

#include "map/menu/IMapBannerPages.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::economy::lives {
class LifeController;
}  // namespace ombrix::economy::lives

namespace ombrix::gameplay::loop {
class BattlePassController;
class BattlePassDataModel;
}  // namespace ombrix::gameplay::loop

namespace ombrix::offers {

class IBattlePassBannerPage;
class TraditionalController;

struct CarouselPageNames {
    static constexpr const char* LifeShop = "LifeShopBanner";
    static constexpr const char* BattlePass = "BattlePassBanner";
    static constexpr const char* PlayOnPacks = "PlayOnPacksBanner";
    static constexpr const char* Traditional = "TraditionalBanner";
};

class StoreCarouselPages final : public map::menu::IMapBannerPages {
public:
    // Reads the services once; the map scene's popups open the pages' popups.
    static constexpr const char* BattlePassEventSource = "store_banner";

    StoreCarouselPages(platform::DiContainer& project, std::shared_ptr<ui::popups::PopupManager> popups,
                       std::shared_ptr<IBattlePassBannerPage> battlePassPage = nullptr);
    void AddPages(platform::GameObject& templates,
                  std::vector<platform::Ref<ui::banner::ScrollViewBannerElement>>& pages) override;

private:
    std::shared_ptr<const data::PlayerData> player_;
    std::shared_ptr<const economy::lives::LifeController> lives_;
    std::shared_ptr<const gameplay::loop::BattlePassDataModel> battlePassModel_;
    std::shared_ptr<const gameplay::loop::BattlePassController> battlePass_;
    std::shared_ptr<TraditionalController> traditional_;
    std::shared_ptr<IBattlePassBannerPage> battlePassPage_;
    // The pages' buttons must not keep the scene's popups alive.
    std::weak_ptr<ui::popups::PopupManager> popups_;
};

}  // namespace ombrix::offers
