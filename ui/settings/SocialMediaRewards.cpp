/*
 * Turns clicks into stored preferences, paid coins, opened pages and a saved rating. Both social
 * buttons share one base class, which asks the subclass for the preference key and the page
 * through virtual calls. Construct has to run before a click can pay or open a page, because a
 * missing service is simply skipped. At start whatever is already claimed is hidden and the click
 * is wired; the click marks the reward, then hands a static coroutine to a shared runner. The star
 * buttons take a separate path that touches no preference here.
 */
#include "ui/settings/SocialMediaRewards.h"

#include <algorithm>
#include <utility>

#include "foundation/analytics/EventData.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/common/WaitFor.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/canvas/Button.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/CloneMap.h"
#include "ui/settings/SettingsLinks.h"

namespace ombrix::ui::settings {

namespace {
bool SocialRewardStored(const char* key) { return platform::PlayerPrefs::GetInt(key, 0) == 1; }
void StoreSocialReward(const char* key, bool given) {
    // False writes nothing, so a reward once stored as given is not cleared through here.
    if (given) platform::PlayerPrefs::SetInt(key, 1);
}
}  // namespace

SocialMediaRewardAbstractListener::SocialMediaRewardAbstractListener(const SocialMediaRewardAbstractListener& other)
    : platform::Component(other), mediaRewardButton(other.mediaRewardButton) {}

void SocialMediaRewardAbstractListener::onCloned(const platform::CloneMap& map) {
    // The copy constructor took over the source's button; the clone map swaps it for the clone's
    // own, so a clone does not wire or hide the source's button.
    mediaRewardButton = map.map(mediaRewardButton);
}

void SocialMediaRewardAbstractListener::Construct(std::shared_ptr<data::PlayerData> playerData,
                                                  std::shared_ptr<ISocialMediaRewardFlight> inOutControllerReferences,
                                                  std::shared_ptr<platform::SignalBus> signalBus,
                                                  std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner,
                                                  std::shared_ptr<platform::UrlOpener> urlOpener) {
    _playerData = std::move(playerData);
    _socialMediaRewardInoutController = std::move(inOutControllerReferences);
    _signalBus = std::move(signalBus);
    _coroutineRunner = std::move(coroutineRunner);
    _urlOpener = std::move(urlOpener);
}

bool SocialMediaRewardAbstractListener::RewardGiven() const { return SocialRewardStored(RewardKey()); }

void SocialMediaRewardAbstractListener::start() {
    // SetButtonState still runs after this and hides the button as well, since the button is a
    // separate reference and may sit on another object.
    if (RewardGiven()) gameObject().setActive(false);
    SetButtonState();
}

void SocialMediaRewardAbstractListener::SetButtonState() {
    if (!mediaRewardButton) return;
    mediaRewardButton->gameObject().setActive(!RewardGiven());
    // Removing first leaves one registration however often this runs. The click handler does not
    // check RewardGiven, so a second registration would make one click pay twice.
    mediaRewardButton->onClick.RemoveListener(listener_);
    listener_ = mediaRewardButton->onClick.AddListener([this] { OnClickSocialMediaButton(); });
}

void SocialMediaRewardAbstractListener::onDestroy() {
    if (mediaRewardButton) mediaRewardButton->onClick.RemoveListener(listener_);
}

void SocialMediaRewardAbstractListener::OnClickSocialMediaButton() {
    StoreSocialReward(RewardKey(), true);
    if (_urlOpener) _urlOpener->OpenURL(Page());
    if (mediaRewardButton) mediaRewardButton->gameObject().setActive(false);
    // The shared runner drives the wait, since the button has just been hidden and may be gone
    // before the three seconds pass. GiveReward is static and takes its services by value, so the
    // coroutine holds its own shared pointers and never reads this object.
    if (_coroutineRunner)
        _coroutineRunner->TryStartCoroutine(
            GiveReward(_playerData, _socialMediaRewardInoutController, _signalBus).share());
    if (_signalBus) _signalBus->TryFire(signals::ISocialMediaButtonEvents::SocialMediaButtonsEnd{});
}

platform::Routine SocialMediaRewardAbstractListener::GiveReward(std::shared_ptr<data::PlayerData> playerData,
                                                                std::shared_ptr<ISocialMediaRewardFlight> flight,
                                                                std::shared_ptr<platform::SignalBus> signalBus) {
    auto reward = std::make_shared<data::ConsumableData>();
    reward->ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, TotalCoinToAdd, -1));
    // The checks run left to right: without player data no transaction is tried and paid is false.
    // Otherwise paid is the result of the commit, and the earn event goes out only when it is
    // true.
    const bool paid = playerData && playerData->consumableData() &&
                      data::Transaction<data::ConsumableData>(*playerData->consumableData()).AddThenCommit(*reward);
    if (paid && signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = EarnSource;
        earned.ConsumableData = reward;
        signalBus->TryFire(earned);
    }
    // Coins and event are settled before this wait, so a coroutine cut short here loses only the
    // flight.
    const auto wait = utilities::common::WaitFor::Seconds(RewardWaitDuration);
    co_yield wait;
    if (flight) flight->StartInoutSequence(reward, platform::Vector3{0, 0, 0}, nullptr, EarnSource, FlightLayerOrder);
}

bool FacebookRewardButtonListener::FacebookGetReward() { return SocialRewardStored(Key); }
void FacebookRewardButtonListener::SetFacebookGetReward(bool given) { StoreSocialReward(Key, given); }
std::string FacebookRewardButtonListener::Page() const { return SettingsLinks::FacebookPage(); }

bool InstagramRewardButtonListener::InstagramGetReward() { return SocialRewardStored(Key); }
void InstagramRewardButtonListener::SetInstagramGetReward(bool given) { StoreSocialReward(Key, given); }
std::string InstagramRewardButtonListener::Page() const { return SettingsLinks::InstagramPage(); }

RateUsOpenShopButtonListener::RateUsOpenShopButtonListener(const RateUsOpenShopButtonListener& other)
    : Cloneable<RateUsOpenShopButtonListener, AbstractButtonListener>(other),
      rate(other.rate),
      starObjects(other.starObjects) {}

void RateUsOpenShopButtonListener::onCloned(const platform::CloneMap& map) {
    for (auto& star : starObjects) star = map.map(star);
}

void RateUsOpenShopButtonListener::Construct(
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyerAnalytics,
    std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<popups::PopupManager> popupManager,
    std::shared_ptr<platform::UrlOpener> urlOpener) {
    _appsFlyerAnalytics = std::move(appsFlyerAnalytics);
    _coreDataModel = std::move(coreDataModel);
    _popupManager = std::move(popupManager);
    _urlOpener = std::move(urlOpener);
}

void RateUsOpenShopButtonListener::OnClickListener() {
    OpenStarObject(rate);
    // A rate of 4 skips both the report and the store page and goes on to closing the popup and
    // saving the rating.
    if (rate >= 5) {
        namespace analytics = systems::analytics::analyticsevent;
        if (_appsFlyerAnalytics)
            _appsFlyerAnalytics->SendEvent(
                analytics::EventData("RateUs",
                                     std::make_shared<analytics::EventListsData::TextList>(
                                         analytics::EventListsData::TextList{{"DefaultValue", "1"}}),
                                     nullptr, nullptr));
        if (_urlOpener) _urlOpener->OpenURL(SettingsLinks::StorePage());
    }
    if (_popupManager) _popupManager->ClosePopup(std::string(PopupName));
    if (_coreDataModel) _coreDataModel->SetRatingByUser(rate);
}

void RateUsOpenShopButtonListener::OpenStarObject(int count) {
    // Clamping keeps the index inside the list: with five stars a count of 3 lights indexes 0 to
    // 2, 9 lights all five, and 0 or less lights none. Stars are only switched on here, so those
    // lit earlier stay lit.
    const size_t lit = static_cast<size_t>(std::clamp<int>(count, 0, static_cast<int>(starObjects.size())));
    for (size_t index = 0; index < lit; ++index)
        if (starObjects[index]) starObjects[index]->setActive(true);
}

}  // namespace ombrix::ui::settings
