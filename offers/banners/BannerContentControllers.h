#pragma once
// A banner pack's rows. Each row finds the banner view above it when it starts and lays out one
// family of the pack, one gift per item (the item's picture and amount); a family the pack lacks
// hides its row. The families: unlimited lives, the in-level boosters (whose amounts read "x2"),
// the pre-level power-ups, the unlimited pre-level power-ups, coins with unlimited lives, coins.
// The view's product is set before the first row reads it, whichever starts first.
#include <string>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "offers/banners/BannerViews.h"
#include "platform/scene/GameObject.h"
#include "store/screen/ContentControllers.h"

namespace ombrix::offers {

class BannerContentControllerAbstract : public store::ContentControllerAbstract<BannersUI> {
public:
    void start() override;

protected:
    // This row's family of the view's pack.
    virtual economy::flights::VisualTexts Gifts(const BannersUI& view) const = 0;
};

class BannerEnergyContentController final
    : public platform::Cloneable<BannerEnergyContentController, BannerContentControllerAbstract> {
protected:
    economy::flights::VisualTexts Gifts(const BannersUI& view) const override { return view.GetEnergyData(); }
};

class BannerGameplayBoostersContentController final
    : public platform::Cloneable<BannerGameplayBoostersContentController, BannerContentControllerAbstract> {
public:
    void ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                      platform::GameObject& giftObject) override;

protected:
    economy::flights::VisualTexts Gifts(const BannersUI& view) const override { return view.GetGameplayBoostersData(); }
};

class BannerMenuPlayBoostersContentController final
    : public platform::Cloneable<BannerMenuPlayBoostersContentController, BannerContentControllerAbstract> {
protected:
    economy::flights::VisualTexts Gifts(const BannersUI& view) const override { return view.GetMenuPlayBoostersData(); }
};

class BannerUnlimitedMenuPlayBoostersContentController final
    : public platform::Cloneable<BannerUnlimitedMenuPlayBoostersContentController, BannerContentControllerAbstract> {
protected:
    economy::flights::VisualTexts Gifts(const BannersUI& view) const override {
        return view.GetUnlimitedMenuPlayBoostersData();
    }
};

class BannerVirtualCurrencyAndEnergyContentController final
    : public platform::Cloneable<BannerVirtualCurrencyAndEnergyContentController, BannerContentControllerAbstract> {
protected:
    economy::flights::VisualTexts Gifts(const BannersUI& view) const override {
        return view.GetVirtualCurrencyAndEnergyData();
    }
};

class BannerVirtualCurrencyContentController final
    : public platform::Cloneable<BannerVirtualCurrencyContentController, BannerContentControllerAbstract> {
protected:
    economy::flights::VisualTexts Gifts(const BannersUI& view) const override { return view.GetVirtualCurrency(); }
};

}  // namespace ombrix::offers
