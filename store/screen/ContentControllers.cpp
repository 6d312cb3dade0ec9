/*
 * Fills the gift rows of a package card. Each start first runs the base, which finds the card,
 * then fetches its own group and passes it to InitialGiftObjects, which makes the items or hides
 * the row when the group is empty. The card needs its product before that, as it otherwise returns
 * an empty group.
 */
#include "store/screen/ContentControllers.h"

#include "store/screen/InAppScreenUI.h"

namespace ombrix::store {

void InAppVirtualCurrencyAndEnergyContentController::start() {
    InAppContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetVirtualCurrencyAndEnergyData();
    InitialGiftObjects(GiftDictionary);
}

void InAppGameplayBoostersContentController::start() {
    InAppContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetGameplayBoostersData();
    InitialGiftObjects(GiftDictionary);
}

void InAppGameplayBoostersContentController::ChangeGiftUI(
    const std::pair<economy::flights::VisualRef, std::string>& entry, platform::GameObject& giftObject) {
    InAppContentControllerAbstract::ChangeGiftUI(entry, giftObject);
    // The base has already written the bare amount; this replaces it, so "3" becomes "x3".
    if (auto* gift = giftObject.getComponent<InAppGiftObject>(); gift && gift->GiftText.get())
        gift->GiftText.get()->text = "x" + entry.second;
}

void InAppMenuPlayBoostersContentController::start() {
    InAppContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetMenuPlayBoostersData();
    InitialGiftObjects(GiftDictionary);
}

void InAppUnlimitedMenuPlayBoostersContentController::start() {
    InAppContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetUnlimitedMenuPlayBoostersData();
    InitialGiftObjects(GiftDictionary);
}

}  // namespace ombrix::store
