/*
 * Draws the lives widget, opens the life shop from a button and runs that shop, reading two
 * inventories: the on-screen copy and the persistent one. The helpers at the top turn a missing
 * inventory or item into 0 or false, so the screens need no null checks of their own. Widget and
 * shop redraw in full on each trigger, from inventory changes, the timer or bus signals, and keep
 * no lives count between redraws. The shop's one piece of state is a flag that limits it to one
 * close per opening.
 */
#include "economy/lives/LifeScreens.h"

#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace ombrix::economy::lives {

namespace {

using data::ConsumableItemNames;

int64_t livesOf(const std::shared_ptr<data::PlayerData>& model) {
    const auto item = model ? (*model->consumableData())[ConsumableItemNames::Energy] : nullptr;
    return item ? item->amount() : 0;
}

// A missing inventory gives 0 here and in livesOf, so the two compare equal and CanRefill answers
// false.
int64_t limitOf(const std::shared_ptr<data::PlayerData>& model) {
    const auto item = model ? (*model->consumableData())[ConsumableItemNames::Energy] : nullptr;
    return item ? item->maxCount() : 0;
}

// The inventory's own unlimited test (the end lies ahead on the inventory's clock).
bool unlimitedIn(const std::shared_ptr<data::PlayerData>& model) {
    const auto item = model ? (*model->consumableData())[ConsumableItemNames::UnlimitedEnergy] : nullptr;
    return item && data::ConsumableItemExtensions::HasUnlimited(*item);
}

void show(platform::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// ---- Top bar widget ----

void LifeTopBarUI::start() {
    // Drawn before subscribing, because the subscriptions report only later changes and the widget
    // would otherwise keep its initial look until the first one.
    UpdateUI();
    if (_uiPlayerData) {
        inventoryChanged_.connection = _uiPlayerData->consumableData()->OnChanged().connect(
            [this](data::ConsumableData&, const data::ConsumableData&) { UpdateUI(); });
    }
    // Unlimited time runs out by the clock, not by an edit to the inventory, so the change event
    // alone would not bring the count back.
    if (_energyTimer) timerAsks_.connection = _energyTimer->ShouldValuesUpdate.connect([this] { UpdateUI(); });
}

// Both callbacks capture this, so they must be cut before the widget goes away.
void LifeTopBarUI::onDestroy() {
    inventoryChanged_.connection.disconnect();
    timerAsks_.connection.disconnect();
}

bool LifeTopBarUI::IsUnlimited() const { return unlimitedIn(_uiPlayerData); }

int64_t LifeTopBarUI::UiLives() const { return livesOf(_uiPlayerData); }

void LifeTopBarUI::UpdateUI() {
    const bool unlimited = IsUnlimited();
    // Lives come from the on-screen copy, the limit from the controller. With a limit of 5, 3
    // lives show the plus button and 5 hide it; unlimited time or no controller hides it at any
    // count.
    const bool missing = !unlimited && _lifeController && UiLives() < _lifeController->LifeLimit();
    if (missing) {
        OpenPlusButton();
    } else {
        ClosePlusButton();
    }
    if (button) button->interactable = missing;
    if (lifeImage) lifeImage->sprite = unlimited ? unlimitedLifeIcon : singleLifeIcon;
    if (unlimited) {
        CloseSingleLifeText();
        // The count goes stale while hidden. The first redraw after unlimited time shows the text
        // again and rewrites it.
        return;
    }
    OpenSingleLifeText();
    UpdateSingleLifeCount();
}

void LifeTopBarUI::OpenPlusButton() { show(plusButton.get(), true); }
void LifeTopBarUI::ClosePlusButton() { show(plusButton.get(), false); }
void LifeTopBarUI::OpenSingleLifeText() {
    if (lifeCountText) show(&lifeCountText->gameObject(), true);
}
void LifeTopBarUI::CloseSingleLifeText() {
    if (lifeCountText) show(&lifeCountText->gameObject(), false);
}
void LifeTopBarUI::UpdateSingleLifeCount() {
    if (lifeCountText) lifeCountText->text = std::to_string(UiLives());
}

// ---- Lives button ----

bool LifeBarButtonListener::CanRefill() const {
    return livesOf(_playerData) != limitOf(_playerData) && !unlimitedIn(_playerData);
}

void LifeBarButtonListener::OnClickListener() {
    // Checked again at the click, since TryActivateButton never turns the button off and it may
    // still be interactable with full lives.
    if (CanRefill() && _popupManager) _popupManager->OpenPopup(LifeShopPopup, true);
}

void LifeBarButtonListener::TryActivateButton() {
    if (CanRefill()) AbstractButtonListener::TryActivateButton();
}

// ---- Life shop ----

void LifeShopPopupUI::Construct(std::shared_ptr<data::PlayerData> uiPlayerData,
                                std::shared_ptr<LifeController> lifeController,
                                std::shared_ptr<RewardedAdLifeShop> rewardedAdLifeShop,
                                std::shared_ptr<flights::InOutControllerReferences> inOutControllerReferences,
                                std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<ui::popups::PopupManager> popupManager,
                                std::shared_ptr<ILifeBannerCampaign> rewardedCampaignSystemController,
                                std::shared_ptr<data::PlayerData> playerData) {
    _uiPlayerData = std::move(uiPlayerData);
    _lifeController = std::move(lifeController);
    _rewardedAdLifeShop = std::move(rewardedAdLifeShop);
    _inOutControllerReferences = std::move(inOutControllerReferences);
    _signalBus = std::move(signalBus);
    _popupManager = std::move(popupManager);
    _rewardedCampaignSystemController = std::move(rewardedCampaignSystemController);
    _playerData = std::move(playerData);
}

// Only these four references move to the clone's own objects; the services and the flight
// controller stay shared with the template.
void LifeShopPopupUI::onCloned(const platform::CloneMap& map) {
    videoRewardButton = map.map(videoRewardButton);
    greyVideoRewardButton = map.map(greyVideoRewardButton);
    lifeIconImage = map.map(lifeIconImage);
    lifeCountText = map.map(lifeCountText);
}

bool LifeShopPopupUI::UiHasUnlimited() const { return unlimitedIn(_uiPlayerData); }

int64_t LifeShopPopupUI::PersistentLives() const { return livesOf(_playerData); }

void LifeShopPopupUI::onEnable() {
    // Must come before the state check, which may close the shop at once; a flag left from the
    // last opening would block that.
    _hasAlreadyClosedPopup = false;
    ControlLifeShopPopupState();
    if (_uiPlayerData) {
        // The on-screen copy triggers the redraw, but the count is read from the persistent
        // inventory, which must therefore already hold the new amount when the copy changes.
        inventoryChanged_.connection = _uiPlayerData->consumableData()->OnChanged().connect(
            [this](data::ConsumableData&, const data::ConsumableData&) { SetUI(); });
    }
    if (_signalBus) {
        watched_.subscription = _signalBus->Subscribe<ICampaignSystem::OnRewardedBannerLifeWatched>(
            [this](const ICampaignSystem::OnRewardedBannerLifeWatched&) { AfterRewardedWatched(); });
        cooldownOver_.subscription = _signalBus->Subscribe<ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished>(
            [this](const ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished&) { SetUI(); });
    }
}

void LifeShopPopupUI::onDisable() {
    inventoryChanged_.connection.disconnect();
    watched_.subscription.unsubscribe();
    cooldownOver_.subscription.unsubscribe();
}

bool LifeShopPopupUI::CloseOnce() {
    if (_hasAlreadyClosedPopup || !_popupManager) return false;
    const auto active = _popupManager->ActivePopup();
    // With another popup on top nothing closes and the flag stays clear, so a later trigger can
    // still close the shop.
    if (!active || active->name() != LifeShopPopup) return false;
    // Set before the close, so that a redraw set off by closing cannot close a second time.
    _hasAlreadyClosedPopup = true;
    _popupManager->ClosePopup(LifeShopPopup);
    return true;
}

void LifeShopPopupUI::ControlLifeShopPopupState() {
    if (utility::SceneManagerEvents::ActiveSceneName() != GameScene) return;
    // Either source is enough: unlimited time on the on-screen copy or one persistent life. At 0
    // lives without unlimited time the shop stays open.
    if (!UiHasUnlimited() && PersistentLives() < 1) return;
    CloseOnce();
}

void LifeShopPopupUI::SetUI() {
    ControlLifeShopPopupState();
    const bool unlimited = _lifeController && _lifeController->HasUnlimitedLife();
    if (lifeIconImage) lifeIconImage->sprite = unlimited ? unlimitedLifeSprite : singleLifeSprite;
    if (lifeCountText) {
        // Once hidden for unlimited lives the count is not shown again by the shop: it only
        // opens again when the shop is made anew.
        if (unlimited) {
            lifeCountText->gameObject().setActive(false);
        } else {
            lifeCountText->text = std::to_string(PersistentLives());
        }
    }
    const bool offered = PersistentLives() == 0 && !UiHasUnlimited();
    // Despite its name, a true answer here means the cooldown is running and selects the grey
    // button. At 0 lives, true shows grey and false, or no campaign, shows the normal one; at 1
    // life both are hidden.
    const bool cooling =
        _rewardedCampaignSystemController && _rewardedCampaignSystemController->GetIsLifeBannerCampaignAvailable();
    show(videoRewardButton.get(), offered && !cooling);
    show(greyVideoRewardButton.get(), offered && cooling);
}

void LifeShopPopupUI::AfterRewardedWatched() {
    if (utility::SceneManagerEvents::ActiveSceneName() != GameScene && defaultTInOutController) {
        // The bundle describes one life for the flight; this method itself writes to neither
        // inventory.
        data::ConsumableData bundle;
        bundle.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(ConsumableItemNames::Energy, 1));
        flights::InOutController::EndAction noEnd;
        defaultTInOutController->StartInoutSequence(bundle, platform::Vector3{0, 0, 0}, noEnd,
                                                    _inOutControllerReferences, std::string{}, 20);
    }
    // Needed outside the level, where the state check never closes the shop. In a level the new
    // life may have closed it already, and the flag then makes this call do nothing.
    CloseOnce();
}

}  // namespace ombrix::economy::lives
