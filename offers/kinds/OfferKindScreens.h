#pragma once
// What the map shows of the kinds beyond the traditional one: each kind's map button (a badge of
// its own colour and caption under the map's offer place), and the popups of choose one, pick one
// buy all and the enchanted path, with one row per package it offers now (the package's price and
// a buy button that starts its purchase through the store) and a close button. The growing and
// buy-one-get-two popups are offers/views/GrowingViews.h and BuyOneGetTwoViews.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "offers/system/OfferRecords.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers {

class BuyOneGetTwoController;
class ChooseOneController;
class EnchantedPathController;
class GrowingController;
class OfferSystemController;
class PickOneBuyAllController;

struct OfferKindScreenNames {
    static constexpr const char* ChooseOneMapButton = "OfferMapButton_ChooseOne";
    static constexpr const char* PickOneBuyAllMapButton = "OfferMapButton_PickOneBuyAll";
    static constexpr const char* GrowingMapButton = "OfferMapButton_Growing";
    static constexpr const char* BuyOneGetTwoMapButton = "OfferMapButton_BuyOneGetTwo";
    static constexpr const char* EnchantedPathMapButton = "OfferMapButton_EnchantedPath";
    static constexpr const char* Row = "Package";
    static constexpr const char* Price = "Price";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* Close = "Close";
    static constexpr const char* Badge = "Badge";
    static constexpr const char* FirstContent = "FirstContent";
    static constexpr const char* SecondContent = "SecondContent";
};

std::shared_ptr<const platform::GameObject> MakeChooseOneMapButton();
std::shared_ptr<const platform::GameObject> MakePickOneBuyAllMapButton();
std::shared_ptr<const platform::GameObject> MakeGrowingMapButton();
std::shared_ptr<const platform::GameObject> MakeBuyOneGetTwoMapButton();
std::shared_ptr<const platform::GameObject> MakeEnchantedPathMapButton();

// The packages a kind's popup offers as it opens; a null entry leaves its row empty.
using OfferedPackages = std::function<std::vector<std::shared_ptr<IAPOffersProduct>>()>;

// Each package's contents under its row (without visuals, no pictures), the header and slogan,
// and the pick-one popup's discount badge.
std::shared_ptr<ui::popups::Popup> MakeChooseOnePopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<ChooseOneController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals = nullptr);
std::shared_ptr<ui::popups::Popup> MakePickOneBuyAllPopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<PickOneBuyAllController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals = nullptr);

}  // namespace ombrix::offers
