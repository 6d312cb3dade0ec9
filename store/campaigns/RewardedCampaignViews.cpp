/*
 * Drives the campaign's map button, its popup and a test popup. A signal makes the map button show
 * or hide itself, and a click on it opens the popup, whose parts take their texts, picture and
 * reward from the campaign controller. The claim button plays an ad, fires a "watched" signal on
 * success and then closes the popup. The popup's UI hears that signal, starts the reward's flight
 * and tells the controller when it has ended. The test popup takes the same path with its own
 * signal and a campaign picked by name.
 */
#include "store/campaigns/RewardedCampaignViews.h"

#include <utility>

#include "economy/flights/InOutController.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/AnalyticsSdk.h"
#include "store/campaigns/CampaignTimers.h"
#include "store/campaigns/CampaignWatchAd.h"
#include "store/campaigns/RewardedCampaignSystem.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::campaigns {

namespace {

namespace ev = systems::analytics::analyticsevent;
using Campaigns = signals::ICampaignSystem;

std::string Localized(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// Plays the ad; its answer reaches the button only while the button's window still stands.
void ShowGuardedAd(const std::shared_ptr<gameplay::integration::RewardedButtonController>& service,
                   const std::shared_ptr<bool>& alive, std::function<void()> success, std::function<void()> fail,
                   const std::string& tag) {
    // Without a service neither callback runs, so a popup that waits for an answer stays as it is.
    if (!service) return;
    // Only the token's existence counts; its value is not read. The callbacks must hold it weakly,
    // because a strong copy would keep it alive and the test would pass after the button is gone.
    const std::weak_ptr<bool> standing = alive;
    service->ShowRewarded(
        [standing, success = std::move(success)] {
            if (!standing.expired()) success();
        },
        [standing, fail = std::move(fail)] {
            if (!standing.expired()) fail();
        },
        tag);
}

}  // namespace

void RewardedCampaignMapButtonListener::OnClickListener() {
    if (const auto popups = _popupManager.lock()) popups->OpenPopup(RewardedCampaignPopup, true);
}

// The direct call at the end settles the button at once, without waiting for the first signal.
void RewardedCampaignPopupMapButtonController::onEnable() {
    if (_signalBus)
        state_ = _signalBus->Subscribe<Campaigns::ControlRewardedCampaignState>(
            [this] { ControlCurrentIAPCampaignState(); });
    ControlCurrentIAPCampaignState();
}

// A reference left out here would keep the value it had before the mapping, so a new object
// reference in the class needs its own line.
void RewardedCampaignPopupMapButtonController::onCloned(const platform::CloneMap& map) {
    activeTimer = map.map(activeTimer);
    mapButtonObject = map.map(mapButtonObject);
}

// A missing controller counts as no campaign, so the button is closed rather than left showing.
void RewardedCampaignPopupMapButtonController::ControlCurrentIAPCampaignState() {
    if (_rewardedCampaignSystemController && _rewardedCampaignSystemController->IsAnyRewardedCampaignAvailable()) {
        StartWhileActiveTimer();
        return;
    }
    CloseMapButton();
}

void RewardedCampaignPopupMapButtonController::StartWhileActiveTimer() {
    auto* button = mapButtonObject.get();
    auto* timer = activeTimer.get();
    // Acts only when button and timer are both off, which makes repeated signals harmless.
    // CloseMapButton asks for both on, so a pair in mixed state is changed by neither method: the
    // two have to start out, and be switched, together.
    if (!button || !timer || button->activeSelf() || timer->enabled()) return;
    button->setActive(true);
    timer->setEnabled(true);
}

void RewardedCampaignPopupMapButtonController::CloseMapButton() {
    auto* button = mapButtonObject.get();
    auto* timer = activeTimer.get();
    if (!button || !timer || !button->activeSelf() || !timer->enabled()) return;
    button->setActive(false);
    timer->setEnabled(false);
}

// The derived classes choose the picture through GetCurrentBackGround; an empty name means no
// picture and no child is made. Each successful call creates another child, so it is meant to run
// once for a parent.
void CampaignAbstractBgInitializer::InitBackground() {
    auto* parent = parentBackgroundTransform.get();
    const std::string sprite = GetCurrentBackGround();
    if (!parent || sprite.empty()) return;
    auto& background = parent->createChild("Background");
    auto& rect = background.addComponent<platform::RectTransform>();
    // Anchors at the parent's opposite corners make the picture follow the parent's size instead
    // of having one of its own.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // Exactly the parent's rectangle: a new rectangle's own size would add to the anchors' span.
    rect.sizeDelta = {0.0f, 0.0f};
    background.addComponent<platform::Image>().sprite = platform::Sprite{sprite};
    // Behind the parent's own parts.
    background.setSiblingIndex(0);
}

// The empty text for a missing controller is what tells InitBackground to do nothing.
std::string RewardedCampaignMapButtonBgInitializer::GetCurrentBackGround() const {
    return rewardedCampaignSystemController ? rewardedCampaignSystemController->GetCurrentMapCampaignBGObject()
                                            : std::string();
}

std::string RewardedCampaignPopupBgInitializer::GetCurrentBackGround() const {
    return rewardedCampaignSystemController ? rewardedCampaignSystemController->GetCurrentPopupCampaignBGObject()
                                            : std::string();
}

void CampaignSystemEventSender::PopupOpenEvent(const std::string& popupType, const std::string& itemId,
                                               const std::string& itemName) {
    SendPopupEvent("popup_open", popupType, itemId, itemName);
}

void CampaignSystemEventSender::PopupClickEvent(const std::string& popupType, const std::string& itemId,
                                                const std::string& itemName) {
    SendPopupEvent("popup_click", popupType, itemId, itemName);
}

// Opening and clicking send the same set of parameters and differ only in the event's name, so a
// parameter added here reaches both.
void CampaignSystemEventSender::SendPopupEvent(const std::string& eventName, const std::string& popupType,
                                               const std::string& itemId, const std::string& itemName) {
    if (!_fireBaseEvent || !_coreDataModel) return;
    using platform::services::AnalyticsSdk;
    // The model is read at sending time, so a click reports the level that is current at the
    // click, not the one at the opening.
    const auto& core = *_coreDataModel;
    auto texts = std::make_shared<ev::EventListsData::TextList>(
        ev::EventListsData::TextList{{"type", popupType}, {"item_id", itemId}, {"rewarded_name", itemName}});
    // The level name goes out as a fixed 0; the level, its revision and its sublevels come from
    // the model.
    auto integers = std::make_shared<ev::EventListsData::LongList>(
        ev::EventListsData::LongList{{AnalyticsSdk::ParameterLevelName, 0},
                                     {AnalyticsSdk::ParameterLevel, core.currentLevel()},
                                     {"RevisionNumber", core.currentLevelRevision()},
                                     {"SubLevel", core.currentLevelSubLevels()}});
    _fireBaseEvent->SendEvent(ev::EventData(eventName, std::move(texts), std::move(integers), nullptr));
}

// The opening is reported before the button is looked at, so a popup without a button still sends
// it. Each call adds one more click listener: calling this twice for one popup would report each
// click twice.
void CampaignSystemEventBehaviour::PopupOpenActions(const IAPProduct* package, const std::string& itemName) {
    SendOnPopupOpenEvent(package, itemName);
    auto* button = clickButton.get();
    if (!button) return;
    // The name is copied into the listener, but the package is kept as a bare pointer and has to
    // outlive the listener unless it is null, as it is for rewarded campaigns.
    button->onClick.AddListener([this, package, itemName] { SendOnPopupClickEvent(package, itemName); });
}

// A rewarded campaign has no store product, so the package is ignored and the item id stays empty;
// the campaign is told apart by itemName, which holds its description.
void RewardedCampaignSystemEventBehaviour::SendOnPopupOpenEvent(const IAPProduct*, const std::string& itemName) {
    if (_campaignSystemEventSender) _campaignSystemEventSender->PopupOpenEvent(PopupType, "", itemName);
}

void RewardedCampaignSystemEventBehaviour::SendOnPopupClickEvent(const IAPProduct*, const std::string& itemName) {
    if (_campaignSystemEventSender) _campaignSystemEventSender->PopupClickEvent(PopupType, "", itemName);
}

void RewardedCampaignUI::onCloned(const platform::CloneMap& map) {
    sloganText = map.map(sloganText);
    headerText = map.map(headerText);
    eventBehaviour = map.map(eventBehaviour);
}

void RewardedCampaignUI::onEnable() {
    if (s_.signalBus)
        watched_ =
            s_.signalBus->Subscribe<Campaigns::OnRewardedCampaignWatched>([this] { ControlRewardedCampaignState(); });
}

// The reward is fetched before the texts are set and kept in consumableData, which the gift rows
// read through Reward().
void RewardedCampaignUI::start() {
    if (s_.controller) consumableData = s_.controller->GetCurrentRewardedConsumableData();
    SetPackageUIContent();
    if (auto* events = eventBehaviour.get(); events && s_.controller)
        events->PopupOpenActions(nullptr, s_.controller->GetCurrentRewardedCampaignDescription());
}

void RewardedCampaignUI::SetPackageUIContent() {
    if (!s_.controller) return;
    SetRewardedCampaignHeaderText(s_.controller->GetCurrentRewardedCampaignLocalizedHeaderKey());
    SetRewardedCampaignSloganText(s_.controller->GetCurrentRewardedCampaignLocalizedSloganKey());
}

void RewardedCampaignUI::SetRewardedCampaignHeaderText(const std::string& key) {
    // With an empty key the header keeps the text it already has, whereas the slogan below is
    // hidden.
    if (auto* header = headerText.get(); header && !key.empty()) header->text = Localized(key);
}

void RewardedCampaignUI::SetRewardedCampaignSloganText(const std::string& key) {
    auto* slogan = sloganText.get();
    if (!slogan) return;
    if (key.empty()) {
        slogan->gameObject().setActive(false);
        return;
    }
    slogan->text = Localized(key);
}

// Both paths end in OnRewardedCampaignInoutComplete: at once when there is nothing to fly or
// nothing to fly it with, otherwise when the flight ends.
void RewardedCampaignUI::ControlRewardedCampaignState() {
    const auto controller = s_.controller;
    if (!controller) return;
    // The controller heard the signal first: its flag says whether the reward was granted.
    if (!controller->IsCurrentRewardedCampaignWatched() || !s_.tapToClaimInOutController || !s_.references) {
        controller->OnRewardedCampaignInoutComplete();
        return;
    }
    const auto reward = controller->GetCurrentRewardedConsumableData();
    // The callback holds the controller and not this UI, because the claim button closes the popup
    // right after firing the signal and the flight may outlast it.
    economy::flights::InOutController::EndAction ended = [controller] {
        controller->OnRewardedCampaignInoutComplete();
    };
    s_.tapToClaimInOutController->StartInoutSequence(*reward, platform::Vector3{0.0f, 0.0f, 0.0f}, ended, s_.references,
                                                     "", kFlightLayerOrder);
}

// Fetches the reward on demand, so a gift row whose start runs before this UI's start still gets
// it. The pointer belongs to consumableData and must not be kept beyond it; it is null when there
// is no controller to ask.
const data::ConsumableData* RewardedCampaignUI::Reward() {
    if (!consumableData && s_.controller) consumableData = s_.controller->GetCurrentRewardedConsumableData();
    return consumableData.get();
}

// A missing reward or helper gives an empty list, so the row simply gets no gifts; the two getters
// below do the same.
economy::flights::VisualTexts RewardedCampaignUI::GetLifeAndCoinData() {
    const auto* reward = Reward();
    return reward && s_.dataHelper ? s_.dataHelper->GetVirtualCurrencyAndEnergyData(*reward)
                                   : economy::flights::VisualTexts{};
}

economy::flights::VisualTexts RewardedCampaignUI::GetBottomBoosterData() {
    const auto* reward = Reward();
    return reward && s_.dataHelper ? s_.dataHelper->GetGameplayBoostersData(*reward) : economy::flights::VisualTexts{};
}

economy::flights::VisualTexts RewardedCampaignUI::GetPowerUpsData() {
    const auto* reward = Reward();
    return reward && s_.dataHelper ? s_.dataHelper->GetUnlimitedMenuPlayBoostersData(*reward)
                                   : economy::flights::VisualTexts{};
}

void RewardedCampaignFirstContentController::start() {
    RewardedCampaignContentControllerAbstract::start();
    if (PackageUI) InitialGiftObjects(PackageUI->GetLifeAndCoinData());
}

void RewardedCampaignSecondContentController::start() {
    RewardedCampaignContentControllerAbstract::start();
    if (!PackageUI) return;
    auto gifts = PackageUI->GetBottomBoosterData();
    // Boosters are shown as a count, so "3" becomes "x3". The list is this method's own copy, and
    // the other rows' texts are not touched.
    for (auto& gift : gifts) gift.second = "x" + gift.second;
    InitialGiftObjects(gifts);
}

void RewardedCampaignThirdContentController::start() {
    RewardedCampaignContentControllerAbstract::start();
    if (PackageUI) InitialGiftObjects(PackageUI->GetPowerUpsData());
}

// The counter goes up when the popup is enabled, not when it closes, so enabling the same popup
// again counts once more.
void RewardedCampaignOnPopupOpenDataActions::onEnable() {
    if (!_rewardedCampaignDataModel) return;
    _rewardedCampaignDataModel->SetIsCurrentCampaignPopupShown(true);
    _rewardedCampaignDataModel->SetGenericRewardedCampaignPopupCloseCounter(
        _rewardedCampaignDataModel->genericRewardedCampaignPopupCloseCounter() + 1);
}

// Has to run before start, which reads the ad tag from the controller. The popup manager is held
// weakly, so the button does not keep it alive and must lock it for each use.
void RewardedCampaignButton::Construct(std::weak_ptr<ui::popups::PopupManager> popupManager,
                                       std::shared_ptr<RewardedCampaignSystemController> controller,
                                       std::shared_ptr<platform::SignalBus> signalBus) {
    _popupManager = std::move(popupManager);
    _rewardedCampaignSystemController = std::move(controller);
    _signalBus = std::move(signalBus);
}

// The ad tag is read once, so this window keeps its campaign's tag even if another campaign
// becomes current while it is open.
void RewardedCampaignButton::start() {
    if (_rewardedCampaignSystemController)
        _rewardedAdTag = _rewardedCampaignSystemController->GetCurrentRewardedCampaignDescription();
    // Given the ads service, each window makes a watch service of its own, whose notice is its own.
    if (ads_) {
        rewardedButtonController = std::make_shared<CampaignWatchAd>(
            ads_, connection_, [notice = noticeText, alive = std::weak_ptr<bool>(alive_)](const std::string& text) {
                // The notice can arrive after the window has gone; the weak token stops it before
                // the label is touched.
                if (alive.expired()) return;
                if (auto* label = notice.get()) {
                    label->text = text;
                    label->gameObject().setActive(true);
                }
            });
    }
    if (auto* button = claimButton.get()) button->onClick.AddListener([this] { OnClickListener(); });
}

// Both callbacks use this button directly, which holds only because ShowGuardedAd checks alive_
// before calling either.
void RewardedCampaignButton::OnClickListener() {
    ShowGuardedAd(
        rewardedButtonController, alive_, [this] { OnRewardedSuccess(); }, [this] { OnRewardedFail(); },
        _rewardedAdTag);
}

// The signal must go first: the popup's UI listens to it and starts the reward's flight, which it
// could not do once the popup is closed.
void RewardedCampaignButton::OnRewardedSuccess() {
    if (_signalBus) _signalBus->TryFire(Campaigns::OnRewardedCampaignWatched{});
    ClosePopup();
}

// No signal is fired, so a failed ad closes the popup without starting the reward's flight.
void RewardedCampaignButton::OnRewardedFail() { ClosePopup(); }

void RewardedCampaignButton::ClosePopup() {
    const auto popups = _popupManager.lock();
    if (!popups) return;
    // The popup is looked up by name, so nothing happens when it is already closed.
    if (const auto popup = popups->GetPopupWithGiveName(RewardedCampaignPopup)) popups->ClosePopup(popup);
}

void RewardedCampaignTestUI::onCloned(const platform::CloneMap& map) {
    sloganText = map.map(sloganText);
    headerText = map.map(headerText);
    parentBackgroundTransform = map.map(parentBackgroundTransform);
}

// Null until start has found the campaign. The pointer leads into the held campaign and is valid
// only as long as that is held.
const UnlockableItemBase* RewardedCampaignTestUI::Campaign() const {
    return _currentRewardedCampaign ? &_currentRewardedCampaign->item : nullptr;
}

// The test has a signal of its own, so watching a test ad does not set off the real popup's
// handler.
void RewardedCampaignTestUI::onEnable() {
    if (s_.signalBus)
        watched_ = s_.signalBus->Subscribe<Campaigns::OnRewardedCampaignWatchedTest>(
            [this] { ControlRewardedCampaignState(); });
}

void RewardedCampaignTestUI::start() {
    if (!s_.controller) return;
    const std::string& name = s_.controller->CampaignPopupTestName;
    _currentRewardedCampaign = s_.controller->unlockables()->GetSelectedRewardedCampaign(name);
    // An unknown name leaves the popup without texts and reward, and ControlRewardedCampaignState
    // then does nothing, as it needs both campaign and reward.
    if (!_currentRewardedCampaign) {
        platform::Log::warning("RewardedCampaignTestUI | the record has no campaign \"" + name + "\"");
        return;
    }
    // The bundle is built straight from the named entry, not taken from the controller's current
    // campaign.
    consumableData =
        CampaignSystemExtensions::GetProductConsumableData(_currentRewardedCampaign->item.reward.guaranteed);
    SetPackageUIContent();
}

// Uses the controller without testing it, so it may be called only after start has made sure there
// is one.
void RewardedCampaignTestUI::SetPackageUIContent() {
    const auto& tables = *s_.controller->unlockables();
    const std::string& name = s_.controller->CampaignPopupTestName;
    if (auto* header = headerText.get()) header->text = Localized(tables.GetRewardedCampaignLocalizedHeaderKey(name));
    if (auto* slogan = sloganText.get()) {
        const std::string key = tables.GetRewardedCampaignLocalizedSloganKey(name);
        if (key.empty())
            slogan->gameObject().setActive(false);
        else
            slogan->text = Localized(key);
    }
    const std::string background = tables.GetCurrentCampaignPopupBg(name);
    if (auto* parent = parentBackgroundTransform.get(); parent && !background.empty()) {
        auto& picture = parent->createChild("Background");
        auto& rect = picture.addComponent<platform::RectTransform>();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        picture.addComponent<platform::Image>().sprite = platform::Sprite{background};
    }
}

void RewardedCampaignTestUI::ControlRewardedCampaignState() {
    const auto controller = s_.controller;
    if (!controller || !_currentRewardedCampaign || !consumableData) return;
    if (s_.tapToClaimInOutController && s_.references) {
        economy::flights::InOutController::EndAction ended = [controller] {
            controller->OnRewardedCampaignInoutComplete();
        };
        s_.tapToClaimInOutController->StartInoutSequence(*consumableData, platform::Vector3{0.0f, 0.0f, 0.0f}, ended,
                                                         s_.references, "", kFlightLayerOrder);
    }
    // Runs as soon as the flight has been started, without waiting for its end, and also when
    // there is no flight.
    controller->AdjustTokenTest(_currentRewardedCampaign->item.description, *consumableData);
}

void RewardedCampaignTestButton::start() {
    if (auto* button = claimButton.get()) button->onClick.AddListener([this] { OnClickListener(); });
}

// The campaign is read at the click and not at start, so the order in which popup and button start
// does not matter. Without a popup or campaign the ad's tag is empty.
void RewardedCampaignTestButton::OnClickListener() {
    auto* popup = _currentRewardedCampaign.get();
    const auto* campaign = popup ? popup->Campaign() : nullptr;
    ShowGuardedAd(
        rewardedButtonController, alive_, [this] { OnRewardedSuccess(); }, [this] { OnRewardedFail(); },
        campaign ? campaign->description : std::string());
}

// As with the real button, the signal has to come before the closing, while the test popup can
// still hear it.
void RewardedCampaignTestButton::OnRewardedSuccess() {
    if (_signalBus) _signalBus->TryFire(Campaigns::OnRewardedCampaignWatchedTest{});
    ClosePopup();
}

void RewardedCampaignTestButton::ClosePopup() {
    const auto popups = _popupManager.lock();
    if (!popups) return;
    if (const auto popup = popups->GetPopupWithGiveName(RewardedCampaignTestPopup)) popups->ClosePopup(popup);
}

}  // namespace ombrix::store::campaigns
