/*
 * Decides when the pack's map button and store banner are visible, and fills the popup with its
 * texts, picture and gift rows. The button and the banner each watch the player's progress through
 * their own connection. The popup takes its package when it is enabled, and the four row
 * controllers ask it for their share in start(), so the package has to be set on the popup before
 * its window is enabled.
 */
#include "offers/welcome_pack/WelcomePackViews.h"

#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/welcome_pack/WelcomePackController.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace ombrix::offers {

namespace {

std::string WelcomeLocalized(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

void WelcomePackMapButtonController::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                                               std::shared_ptr<const WelcomePackController> welcomePackController) {
    _coreDataModel = std::move(coreDataModel);
    // The level window is read once, here. Without a controller on a first Construct both ends
    // stay 0, so only level 0 would count as inside it.
    if (welcomePackController) {
        startLevel_ = welcomePackController->StartLevel();
        finishLevel_ = welcomePackController->FinishLevel();
    }
    progressWatch_.disconnect();
    if (!_coreDataModel) return;
    // The current state is applied straight away, because the subscription below reports only
    // later changes.
    Apply(_coreDataModel->isBuyer(), _coreDataModel->currentLevel());
    progressWatch_ = _coreDataModel->OnChanged().connect(
        [this](data::CoreDataModel& now, const data::CoreDataModel&) { Apply(now.isBuyer(), now.currentLevel()); });
}

void WelcomePackMapButtonController::onCloned(const platform::CloneMap& map) {
    // A cloned button must switch its own parent object, not the one it was copied from.
    welcomePackMapButtonParent = map.map(welcomePackMapButtonParent);
}

// Both ends are inside the window: with levels 5 to 20, say, a non-buyer sees the button at 5 and
// at 20, but not at 4 or 21.
bool WelcomePackMapButtonController::IsShown(bool isBuyer, int currentLevel) const {
    return !isBuyer && startLevel_ <= currentLevel && currentLevel <= finishLevel_;
}

void WelcomePackMapButtonController::Apply(bool isBuyer, int currentLevel) {
    if (auto* parent = welcomePackMapButtonParent.get()) parent->setActive(IsShown(isBuyer, currentLevel));
}

void WelcomePackBannerDestroyer::onEnable() {
    // Enabling can happen many times; dropping the previous connection keeps a single
    // subscription.
    progressWatch_.disconnect();
    if (!_coreDataModel) return;
    progressWatch_ = _coreDataModel->OnChanged().connect([this](data::CoreDataModel&, const data::CoreDataModel&) {
        // While the banner is hidden, progress changes are passed over; the Check at the end of
        // onEnable catches up when it is enabled again.
        if (gameObject().activeInHierarchy()) Check();
    });
    Check();
}

// Relies on onEnable having found a data model. The last level already hides the banner: with a
// last level of 20, say, it goes at 20, one level before the map button's rule would hide that
// button.
void WelcomePackBannerDestroyer::Check() {
    if (_coreDataModel->isBuyer() || _coreDataModel->currentLevel() >= WelcomePackHelper::FinishLevel)
        gameObject().setActive(false);
}

std::string WelcomePackPopupUI::BadgeText() {
    std::string text = WelcomeLocalized(WelcomePackHelper::DiscountPercentageLocalizationKey);
    const auto at = text.find("{0}");
    // Three is the length of "{0}". With a discount of 60, say, "%{0} Off" becomes "%60 Off"; a
    // translation without the placeholder is returned as it stands.
    if (at != std::string::npos) text.replace(at, 3, std::to_string(WelcomePackHelper::DiscountPercentage));
    return text;
}

void WelcomePackPopupUI::onCloned(const platform::CloneMap& map) {
    headerTitle = map.map(headerTitle);
    headerSubtitle = map.map(headerSubtitle);
    _badgeText = map.map(_badgeText);
    packageImage = map.map(packageImage);
}

void WelcomePackPopupUI::onEnable() {
    // Taken again at each enabling, so a product changed in between is picked up. Until this has
    // run, or without a product, the four getters below return empty texts.
    content_ = productData ? productData->ConsumableDataPackage : nullptr;
    if (auto* title = headerTitle.get()) title->text = WelcomeLocalized(WelcomePackHelper::HeaderLocalizationKey);
    if (auto* badge = _badgeText.get()) badge->text = BadgeText();
    if (auto* subtitle = headerSubtitle.get())
        subtitle->text = WelcomeLocalized(WelcomePackHelper::SloganLocalizationKey);
    // An empty sprite name leaves the picture the image already has.
    if (auto* image = packageImage.get(); image && !packageSprite.empty()) image->sprite.name = packageSprite;
}

economy::flights::VisualTexts WelcomePackPopupUI::GetLifeAndCoinData() const {
    // Both the helper and the package are needed; the && binds before the ?:, so lacking either
    // one gives an empty result. The other three getters follow the same rule.
    return consumableItemUIHelper && content_ ? consumableItemUIHelper->GetVirtualCurrencyAndEnergyData(*content_)
                                              : economy::flights::VisualTexts{};
}
economy::flights::VisualTexts WelcomePackPopupUI::GetBottomBoosterData() const {
    return consumableItemUIHelper && content_ ? consumableItemUIHelper->GetGameplayBoostersData(*content_)
                                              : economy::flights::VisualTexts{};
}
economy::flights::VisualTexts WelcomePackPopupUI::GetPowerUpsData() const {
    return consumableItemUIHelper && content_ ? consumableItemUIHelper->GetUnlimitedMenuPlayBoostersData(*content_)
                                              : economy::flights::VisualTexts{};
}
economy::flights::VisualTexts WelcomePackPopupUI::GetMenuPlayBoostersData() const {
    return consumableItemUIHelper && content_ ? consumableItemUIHelper->GetMenuPlayBoostersData(*content_)
                                              : economy::flights::VisualTexts{};
}

namespace {

// The amount of a counted gift reads "x3".
void WelcomeCountedGift(const std::pair<economy::flights::VisualRef, std::string>& entry,
                        platform::GameObject& giftObject) {
    // A gift object without the component or without its text is left as it is.
    if (auto* gift = giftObject.getComponent<store::InAppGiftObject>())
        if (auto* text = gift->GiftText.get()) text->text = "x" + entry.second;
}

}  // namespace

// The four rows share this pattern: the base's start first, then the row's own share of the
// package from the popup, kept in GiftDictionary and handed on to build the gift objects. Without
// a popup the row stops before that.
void WelcomePackFirstContentController::start() {
    WelcomePackContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetLifeAndCoinData();
    InitialGiftObjects(GiftDictionary);
}

void WelcomePackSecondContentController::start() {
    WelcomePackContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetBottomBoosterData();
    InitialGiftObjects(GiftDictionary);
}

void WelcomePackSecondContentController::ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                                                      platform::GameObject& giftObject) {
    // The base goes first so that the counted text is the last one written: an amount of "3" ends
    // up as "x3".
    WelcomePackContentControllerAbstract::ChangeGiftUI(entry, giftObject);
    WelcomeCountedGift(entry, giftObject);
}

void WelcomePackThirdContentController::start() {
    WelcomePackContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetPowerUpsData();
    InitialGiftObjects(GiftDictionary);
}

void WelcomePackFourthContentController::start() {
    WelcomePackContentControllerAbstract::start();
    if (!PackageUI) return;
    GiftDictionary = PackageUI->GetMenuPlayBoostersData();
    InitialGiftObjects(GiftDictionary);
}

void WelcomePackFourthContentController::ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                                                      platform::GameObject& giftObject) {
    // As in the second row, the count is written after the base has done its part.
    WelcomePackContentControllerAbstract::ChangeGiftUI(entry, giftObject);
    WelcomeCountedGift(entry, giftObject);
}

}  // namespace ombrix::offers
