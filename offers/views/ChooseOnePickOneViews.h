#pragma once
// What the choose-one and pick-one-buy-all popups show of each package of the player's tier: the
// header and slogan, and under each package its coins and unlimited lives in one row and every
// booster and power-up in a second. The pick-one-buy-all popup's badge reads the discount of the
// tier's fourth package, and its second row lays up to four items out on the ordinary gift with
// a vertical spacing of 30, five or more on the bigger gift with none. A package takes the tier of
// the popup's opening: a tier change shows at the next opening.
#include <memory>
#include <string>

#include "economy/flights/ConsumableVisuals.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "store/screen/ContentControllers.h"

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombrix::offers {

class ChooseOneController;
class PickOneBuyAllController;

// A package of the tier's list at `orderNumber`.
template <class Controller>
class OrderedPackageStepView : public platform::Component {
public:
    void Construct(std::shared_ptr<Controller> controller) { _controller = std::move(controller); }
    economy::flights::VisualTexts GetLifeAndCoinData() const {
        return Pairs(&economy::flights::ConsumableItemUIHelper::GetVirtualCurrencyAndEnergyData);
    }
    economy::flights::VisualTexts GetConsumableWithoutVirtualCurrencyAndEnergyData() const {
        return Pairs(&economy::flights::ConsumableItemUIHelper::GetConsumableWithoutVirtualCurrencyAndEnergyData);
    }

    int orderNumber = 0;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> consumableItemUIHelper;

protected:
    void onEnable() override;

private:
    using Group =
        economy::flights::VisualTexts (economy::flights::ConsumableItemUIHelper::*)(const data::ConsumableData&) const;
    economy::flights::VisualTexts Pairs(Group group) const;

    std::shared_ptr<Controller> _controller;
    std::shared_ptr<const data::ConsumableData> _consumableData;
};

class ChooseOneOfferStepViewUI final
    : public platform::Cloneable<ChooseOneOfferStepViewUI, OrderedPackageStepView<ChooseOneController>> {};
class PickOneBuyAllOfferStepViewUI final
    : public platform::Cloneable<PickOneBuyAllOfferStepViewUI, OrderedPackageStepView<PickOneBuyAllController>> {};

using ChooseOnePackageContentControllerAbstract = store::ContentControllerAbstract<ChooseOneOfferStepViewUI>;
using PickOneBuyAllPackageContentControllerAbstract = store::ContentControllerAbstract<PickOneBuyAllOfferStepViewUI>;

class ChooseOnePackageFirstContentController final
    : public platform::Cloneable<ChooseOnePackageFirstContentController, ChooseOnePackageContentControllerAbstract> {
public:
    void start() override;
};
class ChooseOnePackageSecondContentController final
    : public platform::Cloneable<ChooseOnePackageSecondContentController, ChooseOnePackageContentControllerAbstract> {
public:
    void start() override;
};
class PickOneBuyAllPackageFirstContentController final
    : public platform::Cloneable<PickOneBuyAllPackageFirstContentController,
                                 PickOneBuyAllPackageContentControllerAbstract> {
public:
    void start() override;
};
class PickOneBuyAllPackageSecondContentController final
    : public platform::Cloneable<PickOneBuyAllPackageSecondContentController,
                                 PickOneBuyAllPackageContentControllerAbstract> {
public:
    static constexpr int BiggerFrom = 5;
    static constexpr float OrdinarySpacing = 30.0f;

    void start() override;
    void InitialGiftObjects(const Entries& entries) override;

    std::shared_ptr<const platform::GameObject> _biggerGiftObject;
    platform::Ref<platform::GridLayoutGroup> _gridLayoutGroup;

protected:
    void onCloned(const platform::CloneMap& map) override {
        PickOneBuyAllPackageContentControllerAbstract::onCloned(map);
        _gridLayoutGroup = map.map(_gridLayoutGroup);
    }
};

// The popups' header and slogan, written once as the popup's window starts.
class ChooseOneOfferUIManager final : public platform::Cloneable<ChooseOneOfferUIManager> {
public:
    void Construct(std::shared_ptr<ChooseOneController> controller) { _controller = std::move(controller); }
    void SetUI();

    platform::Ref<platform::UIText> headerTitle;
    platform::Ref<platform::UIText> headerSubtitle;

protected:
    void onCloned(const platform::CloneMap& map) override {
        headerTitle = map.map(headerTitle);
        headerSubtitle = map.map(headerSubtitle);
    }
    void start() override { SetUI(); }

private:
    std::shared_ptr<ChooseOneController> _controller;
};

// Also the discount badge: that of the tier's package at position 3, whatever the others carry.
class PickOneBuyAllOfferUIManager final : public platform::Cloneable<PickOneBuyAllOfferUIManager> {
public:
    static constexpr int BadgePosition = 3;

    void Construct(std::shared_ptr<PickOneBuyAllController> controller) { _controller = std::move(controller); }
    void SetUI();
    void SetDiscountBadgeText();

    platform::Ref<platform::UIText> headerTitle;
    platform::Ref<platform::UIText> headerSubtitle;
    platform::Ref<platform::UIText> badgeText;
    std::string _discountPercentageLocalizationKey = "%{0} Off";

protected:
    void onCloned(const platform::CloneMap& map) override {
        headerTitle = map.map(headerTitle);
        headerSubtitle = map.map(headerSubtitle);
        badgeText = map.map(badgeText);
    }
    void start() override { SetUI(); }

private:
    std::shared_ptr<PickOneBuyAllController> _controller;
};

}  // namespace ombrix::offers
