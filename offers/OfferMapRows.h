#pragma once
// The offers' rows of the map scene:
// - LifeShopMapRow: the life shop (economy/lives/LifeShopRows.h) with the offers' life banner
//   under its panel; after the top bar's lives widget and the pages' slider;
// - RemoveAdsPopupMapRow: the remove-ads campaign's popup in the map's catalogue;
// - OfferStepsMapRow: the offer system's, the welcome pack's and the cross promotion's buttons on
//   the map's canvas and their map steps, bound before the step list that runs them.
#include "map/scene/MapRowInstaller.h"
#include "platform/base/Vector.h"

namespace ombrix::offers {

class LifeShopMapRow final : public map::MapRowInstaller {
public:
    // Under the life shop's panel, in canvas units from the screen's centre.
    static constexpr platform::Vector2 BannerAt{0.0f, -380.0f};

    void Build(map::MapRows& rows) override;
};

class RemoveAdsPopupMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class OfferStepsMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::offers
