#pragma once
// What the traditional offer's popup shows of the player's tier package: the header, the slogan
// and the discount badge ("%{0} Off" with the tier's discount, 0 included), and the package in
// four rows: coins and unlimited lives, the in-level boosters ("x3"), the unlimited pre-level
// power-ups (their durations) and the pre-level power-ups. A row the package lacks is hidden.
//
// The store carousel's traditional page shows while the offer is available when the carousel is
// made, and leaves the carousel once a traditional purchase is claimed.
//
// TraditionalShopPopupTimer is the active offer's countdown on the popup outside the map (the map
// has the badge's): on the map it removes itself and never ends anything; elsewhere it counts the
// active offer down once a second and ends it at zero, and an offer already past its end ends at
// once. With no active offer it neither writes nor counts.
#include <memory>
#include <string>

#include "economy/flights/ConsumableVisuals.h"
#include "offers/system/OffersSystemTimerBase.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/screen/ContentControllers.h"
#include "ui/banner/ScrollViewBannerElement.h"

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombrix::offers {

class OfferSystemController;
class TraditionalController;

class TraditionalPackagePopupUI final : public platform::Cloneable<TraditionalPackagePopupUI> {
public:
    static constexpr const char* DefaultDiscountKey = "%{0} Off";

    void Construct(std::shared_ptr<TraditionalController> controller) { _controller = std::move(controller); }
    void SetHeaderAndSloganLocalization();
    // The badge's text: the key's text (the key itself when the table lacks it) with the discount
    // in place of "{0}".
    static std::string DiscountBadgeText(const std::string& format, float discountPercentage);

    economy::flights::VisualTexts GetLifeAndCoinData() const;
    economy::flights::VisualTexts GetBottomBoosterData() const;
    economy::flights::VisualTexts GetPowerUpsData() const;
    economy::flights::VisualTexts GetMenuPlayBoostersData() const;

    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> consumableItemUIHelper;
    platform::Ref<platform::UIText> headerTitle;
    platform::Ref<platform::UIText> headerSubtitle;
    platform::Ref<platform::UIText> _badgeText;
    std::string discountPercentageLocalizationKey = DefaultDiscountKey;

protected:
    void onCloned(const platform::CloneMap& map) override;
    // The popup's window is made afresh at each opening: the tier and package of that moment.
    void onEnable() override;

private:
    using Group =
        economy::flights::VisualTexts (economy::flights::ConsumableItemUIHelper::*)(const data::ConsumableData&) const;
    economy::flights::VisualTexts Pairs(Group group) const;

    std::shared_ptr<TraditionalController> _controller;
    std::shared_ptr<const data::ConsumableData> _consumableData;
    int _tierLevel = 0;
};

using TraditionalPackageContentControllerAbstract = store::ContentControllerAbstract<TraditionalPackagePopupUI>;

class TraditionalPackageFirstContentController final
    : public platform::Cloneable<TraditionalPackageFirstContentController,
                                 TraditionalPackageContentControllerAbstract> {
public:
    void start() override;
};

// The boosters' counts read "x3".
class TraditionalPackageSecondContentController final
    : public platform::Cloneable<TraditionalPackageSecondContentController,
                                 TraditionalPackageContentControllerAbstract> {
public:
    void start() override;
    void ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                      platform::GameObject& giftObject) override;
};

class TraditionalPackageThirdContentController final
    : public platform::Cloneable<TraditionalPackageThirdContentController,
                                 TraditionalPackageContentControllerAbstract> {
public:
    void start() override;
};

class TraditionalPackageFourthContentController final
    : public platform::Cloneable<TraditionalPackageFourthContentController,
                                 TraditionalPackageContentControllerAbstract> {
public:
    void start() override;
};

// The store carousel's traditional page: shown when the carousel is made only while the
// traditional offer is available.
class ScrollViewBannerElementTraditionalPackage final
    : public platform::Cloneable<ScrollViewBannerElementTraditionalPackage, ui::banner::ScrollViewBannerElement> {
public:
    void Construct(std::shared_ptr<TraditionalController> traditionalController) {
        _traditionalController = std::move(traditionalController);
    }
    bool BannerOpenCondition() override;

private:
    std::shared_ptr<TraditionalController> _traditionalController;
};

// Removes its object (the traditional page) once a traditional purchase is claimed, so the
// carousel drops the page without the store reopening.
class TraditionalPackageBannerDestroyer final : public platform::Cloneable<TraditionalPackageBannerDestroyer> {
public:
    TraditionalPackageBannerDestroyer() = default;
    // A copy listens once it is in its own scene.
    TraditionalPackageBannerDestroyer(const TraditionalPackageBannerDestroyer& other)
        : Cloneable(other), _traditionalController(other._traditionalController) {}

    void Construct(std::shared_ptr<TraditionalController> traditionalController);
    void DestroyBanner();

protected:
    void awake() override { Construct(_traditionalController); }
    void onDestroy() override { claimed_.disconnect(); }

private:
    std::shared_ptr<TraditionalController> _traditionalController;
    platform::Connection claimed_;
};

class TraditionalShopPopupTimer final : public platform::Cloneable<TraditionalShopPopupTimer, OffersSystemTimerBase> {
public:
    void Construct(std::shared_ptr<OfferSystemController> offersSystemController) {
        _offersSystemController = std::move(offersSystemController);
    }
    void InitTimer();
    // Writes the text as it is.
    void UpdateText(const std::string& text);

    platform::Ref<platform::UIText> _timerText;

protected:
    void onCloned(const platform::CloneMap& map) override { _timerText = map.map(_timerText); }
    void onEnable() override;
    void GetValues() override;
    void UpdateText(int64_t remaining) override;
    void OnTimerFinishActions() override;

private:
    std::shared_ptr<OfferSystemController> _offersSystemController;
};

}  // namespace ombrix::offers
