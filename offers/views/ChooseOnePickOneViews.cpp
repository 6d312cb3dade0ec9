/*
 * Fills the popups' packages in two stages. Enabling a step view fetches its package by the
 * current tier and its order number; the content controllers, at their start, ask that view for
 * one group of items and hand it to InitialGiftObjects. A view asked before it was enabled gives
 * no items, so enabling has to come first. The UI managers write their texts straight from the
 * controller's converter.
 */
#include "offers/views/ChooseOnePickOneViews.h"

#include <exception>

#include "foundation/data/ConsumableData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/system/TierManager.h"
#include "offers/views/TraditionalViews.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace ombrix::offers {

namespace {

std::string OrderedLocalized(const std::string& key) {
    return key.empty() ? std::string() : localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

template <class Controller>
void OrderedPackageStepView<Controller>::onEnable() {
    if (!_controller) return;
    const auto product =
        _controller->converter()->GetOfferProduct(_controller->tierManager()->TierLevel(), orderNumber);
    // A tier without a product at this position clears the package of an earlier enabling, so the
    // rows come out empty instead of showing old items.
    _consumableData = product ? product->ConsumableDataPackage : nullptr;
}

template <class Controller>
economy::flights::VisualTexts OrderedPackageStepView<Controller>::Pairs(Group group) const {
    if (!_consumableData || !consumableItemUIHelper) return {};
    try {
        // The outer parentheses are needed: a call binds tighter than the pointer-to-member
        // operator.
        return ((*consumableItemUIHelper).*group)(*_consumableData);
    } catch (const std::exception& cause) {
        platform::Log::error(std::string("OfferStepViewUI | package ") + std::to_string(orderNumber) +
                             " shows no items: " + cause.what());
        // A package whose items can't be read loses only the row being asked for: the error ends
        // here and the caller gets an empty list.
        return {};
    }
}

// The template's bodies live in this source, so a further controller type links only once it has
// its own line here.
template class OrderedPackageStepView<ChooseOneController>;
template class OrderedPackageStepView<PickOneBuyAllController>;

void ChooseOnePackageFirstContentController::start() {
    ChooseOnePackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetLifeAndCoinData();
    InitialGiftObjects(GiftDictionary);
}

void ChooseOnePackageSecondContentController::start() {
    ChooseOnePackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetConsumableWithoutVirtualCurrencyAndEnergyData();
    InitialGiftObjects(GiftDictionary);
}

void PickOneBuyAllPackageFirstContentController::start() {
    PickOneBuyAllPackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetLifeAndCoinData();
    InitialGiftObjects(GiftDictionary);
}

void PickOneBuyAllPackageSecondContentController::start() {
    PickOneBuyAllPackageContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetConsumableWithoutVirtualCurrencyAndEnergyData();
    InitialGiftObjects(GiftDictionary);
}

void PickOneBuyAllPackageSecondContentController::InitialGiftObjects(const Entries& entries) {
    if (entries.empty()) {
        // An empty row hides its whole object, and this method never shows it again.
        gameObject().setActive(false);
        return;
    }
    const bool bigger = static_cast<int>(entries.size()) >= BiggerFrom;
    // Only the vertical spacing is set; the horizontal one stays as laid out.
    if (auto* grid = _gridLayoutGroup.get()) grid->spacing = {grid->spacing.x, bigger ? 0.0f : OrdinarySpacing};
    // The spacing doesn't depend on this choice: with five entries and no bigger gift, the spacing
    // is still 0 but the ordinary prefab is cloned.
    const auto& gift = bigger && _biggerGiftObject ? _biggerGiftObject : giftObjectPrefab;
    auto* scene = gameObject().scene();
    if (!scene || !gift) return;
    platform::GameObject* target = instantiateTarget.get() ? instantiateTarget.get() : &gameObject();
    // Earlier clones are not removed, so a second call would add the gifts again.
    for (const auto& entry : entries) ChangeGiftUI(entry, scene->instantiate(*gift, target));
}

void ChooseOneOfferUIManager::SetUI() {
    if (!_controller) return;
    const auto& converter = _controller->converter();
    if (auto* title = headerTitle.get()) title->text = OrderedLocalized(converter->GetOfferLocalizedHeaderKey());
    if (auto* slogan = headerSubtitle.get()) slogan->text = OrderedLocalized(converter->GetOfferLocalizedSloganKey());
}

void PickOneBuyAllOfferUIManager::SetUI() {
    if (!_controller) return;
    const auto& converter = _controller->converter();
    if (auto* title = headerTitle.get()) title->text = OrderedLocalized(converter->GetOfferLocalizedHeaderKey());
    if (auto* slogan = headerSubtitle.get()) slogan->text = OrderedLocalized(converter->GetOfferLocalizedSloganKey());
    SetDiscountBadgeText();
}

void PickOneBuyAllOfferUIManager::SetDiscountBadgeText() {
    if (!_controller) return;
    auto* badge = badgeText.get();
    if (!badge) return;
    const auto discount =
        _controller->converter()->GetOfferDiscountModel(_controller->tierManager()->TierLevel(), BadgePosition);
    badge->text = TraditionalPackagePopupUI::DiscountBadgeText(OrderedLocalized(_discountPercentageLocalizationKey),
                                                               discount.DiscountPercentage);
}

}  // namespace ombrix::offers
