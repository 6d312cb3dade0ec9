/*
 * Turns the campaign record into weekday tables, finds the campaign whose period covers the
 * present moment and runs its offer, reward and end. The tables are filled once in the constructor
 * of the unlockables system; the controller then asks that system for the running campaign, keeps
 * it in memory and writes its end and description to the data model, which is what the next start
 * reads to resume it. After that, signals drive the controller: a watched ad grants the reward, a
 * finished timer ends the offer and a watched life banner starts a cooldown. Listeners are told
 * only that the state may have changed and have to query the controller for the answer.
 */
#include "store/campaigns/RewardedCampaignSystem.h"

#include <stdexcept>
#include <utility>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/Extensions.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/DeviceTimeZone.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::store::campaigns {

namespace {

namespace ev = systems::analytics::analyticsevent;
using Campaigns = signals::ICampaignSystem;
constexpr int kDaysPerWeek = 7;

// A shared empty list that outlives every call, so the lookup by weekday can return a reference
// even for a day that has no campaigns.
const std::vector<CampaignPtr>& NoCampaigns() {
    static const std::vector<CampaignPtr> none;
    return none;
}

}  // namespace

RewardedCampaignUnlockablesSystem::RewardedCampaignUnlockablesSystem(
    std::shared_ptr<RewardedCampaignUnlockablesInitializer> initializer,
    std::shared_ptr<RewardedCampaignDataModel> rewardedCampaignDataModel, DefaultRewardedCampaignDataHolder holder,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock)
    : _rewardedCampaignDataModel(std::move(rewardedCampaignDataModel)),
      _defaultRewardedCampaignDataHolder(std::move(holder)),
      deviceClock_(std::move(deviceClock)) {
    // Both are dereferenced without a check later on. The initializer may be null or hold no
    // record; the tables then stay empty and no campaign is ever found.
    if (!_rewardedCampaignDataModel || !deviceClock_)
        throw std::invalid_argument("the campaign tables need the campaign's model and the device clock");
    if (initializer && initializer->CurrentData()) InitUnlockablesDictionaries(*initializer->CurrentData());
}

void RewardedCampaignUnlockablesSystem::InitUnlockablesDictionaries(const RewardedCampaignUnlockables& record) {
    namespace ext = CampaignSystemExtensions;
    for (const auto& entry : record.unlockables) {
        if (entry.category == BANNER_REWARDED_CATEGORY_NAME) {
            // A second banner of one key is the designer's slip; the first stays.
            _rewardedBannerUnlockablesDictionary.emplace(entry.description, entry);
            continue;
        }
        const auto days = ext::ParseInputIntegers(entry.additional_properties.ActiveDays, entry.description);
        const auto hour = ext::ParseActivateHour(entry.additional_properties.ActivateLocalTime, entry.description);
        // One unreadable field or a refused reward drops the whole entry, so each campaign in the
        // tables has a parsed hour and accepted amounts.
        if (!days || !hour || !ext::HasOnlyGrantingAmounts(entry.reward.guaranteed, entry.description)) continue;
        // A campaign active on several days is one immutable object shared by those days' lists.
        auto campaign = std::make_shared<const RewardedCampaign>(RewardedCampaign{entry, *hour});
        // Entries past the seventh are ignored and missing ones count as inactive: 1,0,0,0,0,1
        // puts the campaign under 0 (Monday) and 5 (Saturday).
        for (int day = 0; day < static_cast<int>(days->size()) && day < kDaysPerWeek; ++day) {
            if ((*days)[day] != 1) continue;
            auto& list = _rewardedCampaignUnlockablesDictionary[day];
            // Has to run before the push, while the list is still empty, so that each weekday
            // enters the fill order once.
            if (list.empty()) fillOrder_.push_back(day);
            list.push_back(campaign);
        }
    }
}

platform::DateTime RewardedCampaignUnlockablesSystem::LocalNow() const { return deviceClock_->now(); }

int64_t RewardedCampaignUnlockablesSystem::LocalUnixSeconds(const platform::DateTime& local) {
    const int64_t utcTicks = platform::DeviceTimeZone::LocalToUtcTicks(local.ticks());
    // The integer division drops the fraction of a second, so every comparison built on this works
    // in whole seconds.
    return (utcTicks - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
}

int RewardedCampaignUnlockablesSystem::TodayIndex() const {
    return utilities::common::Extensions::GetDayIndexWhenMondayIs0(LocalNow());
}

int RewardedCampaignUnlockablesSystem::YesterdayIndex() const {
    const int today = TodayIndex();
    // Monday (0) wraps to Sunday (6); a plain subtraction would give -1, a day no list is stored
    // under.
    return today == 0 ? kDaysPerWeek - 1 : today - 1;
}

const std::vector<CampaignPtr>& RewardedCampaignUnlockablesSystem::GetTodaysRewardedCampaigns(int weekday) const {
    const auto found = _rewardedCampaignUnlockablesDictionary.find(weekday);
    return found == _rewardedCampaignUnlockablesDictionary.end() ? NoCampaigns() : found->second;
}

platform::DateTime RewardedCampaignUnlockablesSystem::GetRewardedCampaignStartTime(const platform::DateTime& now,
                                                                                   const RewardedCampaign& campaign,
                                                                                   int weekday) const {
    // Any weekday other than that of now counts as yesterday, so callers may pass only these two
    // days. On a Tuesday at 01:00, a campaign from Monday's list with start hour 22 starts on
    // Monday at 22:00; with a wait time of 14400 seconds it finishes on Tuesday at 02:00 and is
    // still running.
    const bool today = weekday == utilities::common::Extensions::GetDayIndexWhenMondayIs0(now);
    const platform::DateTime day = today ? now.date() : now.date().AddDays(-1);
    return day.AddHours(campaign.startHour);
}

platform::DateTime RewardedCampaignUnlockablesSystem::GetRewardedCampaignFinishTime(const platform::DateTime& now,
                                                                                    const RewardedCampaign& campaign,
                                                                                    int weekday) const {
    return GetRewardedCampaignStartTime(now, campaign, weekday)
        .Add(platform::TimeSpan::FromSeconds(static_cast<double>(campaign.item.wait_time_sec)));
}

bool RewardedCampaignUnlockablesSystem::ControlIsCampaignAvailable(const platform::DateTime& now,
                                                                   const RewardedCampaign& campaign,
                                                                   int weekday) const {
    const int64_t at = LocalUnixSeconds(now);
    // Both bounds are exclusive. With a start at 10:00:00 and a wait time of 3600 seconds, the
    // campaign runs from 10:00:01 through 10:59:59. Start, finish and now are each converted with
    // the offset valid at their own moment.
    return LocalUnixSeconds(GetRewardedCampaignStartTime(now, campaign, weekday)) < at &&
           at < LocalUnixSeconds(GetRewardedCampaignFinishTime(now, campaign, weekday));
}

// The order of days decides which campaign wins when several run at once, and within a day the
// list order does. A null onlyDescription accepts any campaign; otherwise those with another
// description are passed over even if they are running.
std::optional<FoundCampaign> RewardedCampaignUnlockablesSystem::FindCurrentRewardedCampaign(
    const platform::DateTime& now, const std::vector<int>& days, const std::string* onlyDescription) const {
    for (const int day : days) {
        for (const auto& campaign : GetTodaysRewardedCampaigns(day)) {
            if (onlyDescription && campaign->item.description != *onlyDescription) continue;
            if (ControlIsCampaignAvailable(now, *campaign, day)) return FoundCampaign{campaign, day};
        }
    }
    return std::nullopt;
}

std::optional<FoundCampaign> RewardedCampaignUnlockablesSystem::ControlAndGetDayForRewardedCampaignTuple() {
    const platform::DateTime now = LocalNow();
    const int64_t nowSeconds = LocalUnixSeconds(now);
    auto& model = *_rewardedCampaignDataModel;
    const int64_t storedEnd = model.lastUpdatedRewardedCampaignUnixSeconds();
    if (storedEnd < nowSeconds && (model.isCurrentRewardedCampaignWatched() || model.isCurrentCampaignPopupShown() ||
                                   model.genericRewardedCampaignPopupCloseCounter() != 0)) {
        // The stored campaign is over: the next one starts unwatched and unshown.
        model.SetIsCurrentRewardedCampaignWatched(false);
        model.SetIsCurrentCampaignPopupShown(false);
    }
    const std::vector<int> days{YesterdayIndex(), TodayIndex()};
    // The search is open to any campaign once the stored period is over or its ad was watched;
    // until then it is tied to the stored description. With a stored end of 5000 and an unwatched
    // campaign, a start at 4000 accepts only that campaign, while a start at 5000 accepts any. The
    // watched flag is read after the clearing above, so it belongs to a period that has not
    // passed.
    if (storedEnd <= nowSeconds || model.isCurrentRewardedCampaignWatched())
        return FindCurrentRewardedCampaign(now, days);
    const std::string stored = model.currentCampaignDescription();
    return FindCurrentRewardedCampaign(now, days, &stored);
}

// Looks a campaign up by description whether or not it runs now, and returns null when there is
// none. Days are searched in fill order, not weekday order: if the first entry of the record is
// active only on Friday, list 4 is searched before list 0. For a repeated description the first
// match wins.
CampaignPtr RewardedCampaignUnlockablesSystem::GetSelectedRewardedCampaign(const std::string& description) const {
    for (const int day : fillOrder_)
        for (const auto& campaign : GetTodaysRewardedCampaigns(day))
            if (campaign->item.description == description) return campaign;
    return nullptr;
}

std::string RewardedCampaignUnlockablesSystem::GetRewardedCampaignLocalizedHeaderKey(
    const std::string& description) const {
    return _defaultRewardedCampaignDataHolder.GetRewardedCampaignHeaderLocalizationKey(description);
}

std::string RewardedCampaignUnlockablesSystem::GetRewardedCampaignLocalizedSloganKey(
    const std::string& description) const {
    return _defaultRewardedCampaignDataHolder.GetRewardedCampaignSloganLocalizationKey(description);
}

std::string RewardedCampaignUnlockablesSystem::GetCurrentCampaignMapButtonBg(const std::string& description) const {
    return _defaultRewardedCampaignDataHolder.GetRewardedCampaignMapButtonBg(description);
}

std::string RewardedCampaignUnlockablesSystem::GetCurrentCampaignPopupBg(const std::string& description) const {
    return _defaultRewardedCampaignDataHolder.GetRewardedCampaignPopupBg(description);
}

std::optional<int64_t> RewardedCampaignUnlockablesSystem::GetRewardedBannerCountDownSec(
    const std::string& banner) const {
    const auto found = _rewardedBannerUnlockablesDictionary.find(banner);
    // No value means the record lacks the banner, which callers can tell apart from a wait of zero
    // seconds.
    if (found == _rewardedBannerUnlockablesDictionary.end()) return std::nullopt;
    return found->second.wait_time_sec;
}

RewardedCampaignSystemController::RewardedCampaignSystemController(Services services) : s_(std::move(services)) {
    // Only these services are required. The others are checked where they are used: without a
    // connection checker, session count, core data or ads controller nothing is offered, and
    // without the bus or analytics the matching reports are skipped.
    if (!s_.rewardedCampaignDataModel || !s_.rewardedBannerDataModel || !s_.unlockables || !s_.playerData ||
        !s_.deviceClock || !s_.gameClock)
        throw std::invalid_argument("RewardedCampaignSystemController misses one of its services");
    // An offer needs a loaded ad, so when none is ready yet, listeners are told to ask again as
    // soon as one arrives.
    if (s_.adsController && !s_.adsController->IsRewardedAdReady())
        adLoaded_ = s_.adsController->OnRewardedAdLoaded.connect([this] { FireState(); });
    if (s_.signalBus) {
        watched_ = s_.signalBus->Subscribe<Campaigns::OnRewardedCampaignWatched>(
            [this] { CurrentAvailableRewardedCampaignWatched(); });
        timerFinished_ = s_.signalBus->Subscribe<Campaigns::OnRewardedWhileActiveDurationTimerFinished>(
            [this] { CurrentAvailableRewardedCampaignFinishedActions(); });
        lifeWatched_ = s_.signalBus->Subscribe<Campaigns::OnRewardedBannerLifeWatched>(
            [this] { CurrentAvailableRewardedBannerLifeWatched(); });
    }
    // Comes last because it may fire the state signal, and listeners answering it read the
    // services and fields set up before.
    ControlAndInitActiveRewardedCampaign();
}

// The handler captures this, and the shared ads controller may outlive the controller, so the
// connection has to be cut here.
RewardedCampaignSystemController::~RewardedCampaignSystemController() { adLoaded_.disconnect(); }

void RewardedCampaignSystemController::FireState() {
    if (s_.signalBus) s_.signalBus->TryFire(Campaigns::ControlRewardedCampaignState{});
}

void RewardedCampaignSystemController::ControlAndInitActiveRewardedCampaign() {
    const auto running = s_.unlockables->ControlAndGetDayForRewardedCampaignTuple();
    // With nothing running, the stored end and description stay as they were and no signal is
    // sent.
    if (!running) {
        _isCampaignActive = false;
        return;
    }
    _isCampaignActive = true;
    const auto now = s_.unlockables->LocalNow();
    // The weekday has to be that of the list the campaign was found in: it fixes the start date,
    // and with it the end that is stored.
    const int64_t end = RewardedCampaignUnlockablesSystem::LocalUnixSeconds(
        s_.unlockables->GetRewardedCampaignFinishTime(now, *running->campaign, running->weekday));
    _currentRewardedCampaign = running->campaign;
    _currentRewardedCampaignUnixTimeSeconds = end;
    s_.rewardedCampaignDataModel->SetLastUpdatedRewardedCampaignUnixSeconds(end);
    s_.rewardedCampaignDataModel->SetCurrentCampaignDescription(running->campaign->item.description);
    // Fired after the fields and the model are written, so a listener that queries at once gets
    // the new campaign.
    FireState();
}

// Evaluated afresh on each call, since the connection, the loaded ad, the level and the watched
// flag can change during a run. All conditions have to hold: the session count must exceed 3, so
// the fourth start is the first that can offer, and the current level must be at least 2.
bool RewardedCampaignSystemController::IsAnyRewardedCampaignAvailable() const {
    if (!s_.connection || !s_.connection->CanConnect()) return false;
    if (!_isCampaignActive) return false;
    if (!s_.sessionCount || s_.sessionCount() <= kSessionsBeforeOffer) return false;
    if (!s_.coreDataModel || s_.coreDataModel->currentLevel() <= 1) return false;
    if (!s_.adsController || !s_.adsController->IsRewardedAdReady()) return false;
    if (!_currentRewardedCampaign) return false;
    return !IsCurrentRewardedCampaignWatched();
}

bool RewardedCampaignSystemController::CanOpenPopupOnSessionSequence() const {
    return IsAnyRewardedCampaignAvailable() && !IsCurrentCampaignPopupShown();
}

bool RewardedCampaignSystemController::CanOpenPopupOnMapSequence() const {
    // The cap on closes applies only here; the session list keeps offering however often the popup
    // was closed.
    return CanOpenPopupOnSessionSequence() &&
           RewardedCampaignPopupCloseCount() < map::sequence::RewardedCampaignSequenceControllerNew::kMapCloseCap;
}

bool RewardedCampaignSystemController::IsCurrentRewardedCampaignWatched() const {
    return s_.rewardedCampaignDataModel->isCurrentRewardedCampaignWatched();
}

bool RewardedCampaignSystemController::AnyRewardedCampaignAvailable() const { return IsAnyRewardedCampaignAvailable(); }

bool RewardedCampaignSystemController::IsCurrentCampaignPopupShown() const {
    return s_.rewardedCampaignDataModel->isCurrentCampaignPopupShown();
}

void RewardedCampaignSystemController::SetIsCurrentCampaignPopupShown(bool shown) {
    // The flag lives in the shared data model, which the sequence step also writes directly, so
    // the controller keeps no copy that could go stale.
    s_.rewardedCampaignDataModel->SetIsCurrentCampaignPopupShown(shown);
}

int RewardedCampaignSystemController::RewardedCampaignPopupCloseCount() const {
    return s_.rewardedCampaignDataModel->genericRewardedCampaignPopupCloseCounter();
}

bool RewardedCampaignSystemController::GetIsLifeBannerCampaignAvailable() const {
    // True while the stored end is still ahead, that is, during the wait begun by the last watched
    // life banner; at the very second of the end it is already false. The end is written from this
    // same device clock, so the two values are comparable.
    return s_.deviceClock->utcNowTimestamp() <
           s_.rewardedBannerDataModel->lastUpdatedRewardedLifeBannerUnixTimeSeconds();
}

int64_t RewardedCampaignSystemController::GetLifeBannerCampaignDuration() const {
    return RemainingTimeSecondsBasedUtc(s_.rewardedBannerDataModel->lastUpdatedRewardedLifeBannerUnixTimeSeconds());
}

int64_t RewardedCampaignSystemController::GetActiveRewardedCampaignDuration() const {
    // Before any campaign was found the end is 0, so the result is a large negative number and not
    // a remaining time.
    return RemainingTimeSeconds(_currentRewardedCampaignUnixTimeSeconds);
}

int64_t RewardedCampaignSystemController::RemainingTimeSeconds(int64_t end) const {
    // Not clamped: an end of 1000 read at 1010 gives -10, so callers have to handle values of zero
    // and below. The game clock's time goes through the same local conversion that produced the
    // campaign's end.
    return end - RewardedCampaignUnlockablesSystem::LocalUnixSeconds(s_.gameClock->now());
}

int64_t RewardedCampaignSystemController::RemainingTimeSecondsBasedUtc(int64_t end) const {
    // The life banner's end is stored from a UTC timestamp, so no local conversion is applied;
    // mixing the two would shift the result by the device's offset.
    return end - s_.gameClock->utcNowTimestamp();
}

std::optional<int64_t> RewardedCampaignSystemController::GetRewardedBannerLifeCountdownSec() const {
    return s_.unlockables->GetRewardedBannerLifeCountdownSec();
}

std::shared_ptr<data::ConsumableData> RewardedCampaignSystemController::GetCurrentRewardedConsumableData() const {
    if (!_currentRewardedCampaign) return nullptr;
    return CampaignSystemExtensions::GetProductConsumableData(_currentRewardedCampaign->item.reward.guaranteed);
}

std::string RewardedCampaignSystemController::GetCurrentRewardedCampaignDescription() const {
    // The campaign pointer is not cleared when the timer finishes, so this and the getters beside
    // it still answer for an ended campaign. They return empty values only if none was ever
    // picked.
    return _currentRewardedCampaign ? _currentRewardedCampaign->item.description : std::string();
}

std::string RewardedCampaignSystemController::GetCurrentRewardedCampaignLocalizedHeaderKey() const {
    if (!_currentRewardedCampaign) return {};
    return s_.unlockables->GetRewardedCampaignLocalizedHeaderKey(GetCurrentRewardedCampaignDescription());
}

std::string RewardedCampaignSystemController::GetCurrentRewardedCampaignLocalizedSloganKey() const {
    if (!_currentRewardedCampaign) return {};
    return s_.unlockables->GetRewardedCampaignLocalizedSloganKey(GetCurrentRewardedCampaignDescription());
}

std::string RewardedCampaignSystemController::GetCurrentMapCampaignBGObject() const {
    if (!_currentRewardedCampaign) return {};
    return s_.unlockables->GetCurrentCampaignMapButtonBg(GetCurrentRewardedCampaignDescription());
}

std::string RewardedCampaignSystemController::GetCurrentPopupCampaignBGObject() const {
    if (!_currentRewardedCampaign) return {};
    return s_.unlockables->GetCurrentCampaignPopupBg(GetCurrentRewardedCampaignDescription());
}

void RewardedCampaignSystemController::OnRewardedCampaignInoutComplete() {
    // This is the signal a sequence step waits for when its popup closed after a watched ad;
    // unless it is fired, that step does not complete.
    if (s_.signalBus) s_.signalBus->TryFire(Campaigns::OnRewardedCampaignInoutAnimationFinish{});
}

void RewardedCampaignSystemController::SendAnalyticsEvent(const std::string& description) {
    if (!s_.appsFlyerAnalytics) return;
    s_.appsFlyerAnalytics->SendEvent(ev::EventData(
        AnalyticsPrefix + description,
        std::make_shared<ev::EventListsData::TextList>(ev::EventListsData::TextList{{"DefaultValue", "1"}}), nullptr,
        nullptr));
}

bool RewardedCampaignSystemController::Grant(const std::string& description, const data::ConsumableData& consumables,
                                             const char* method) {
    data::Transaction<data::ConsumableData> transaction(*s_.playerData->consumableData());
    // On a refusal the method returns before the earned signal, so currency analytics hear only of
    // bundles that were committed. The method argument serves only to name the caller in the log.
    if (!transaction.AddThenCommit(consumables)) {
        platform::Log::info(data::transactionFailedLine("RewardedCampaignSystemController", method));
        return false;
    }
    if (s_.signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = RewardedSource + description;
        // Listeners get a copy, so the event does not share the caller's bundle.
        earned.ConsumableData = consumables.Copy();
        s_.signalBus->TryFire(earned);
    }
    return true;
}

void RewardedCampaignSystemController::CurrentAvailableRewardedCampaignWatched() {
    // One watched ad grants the bundle once: a repeated signal finds the flag already set.
    if (!_currentRewardedCampaign || IsCurrentRewardedCampaignWatched()) return;
    const std::string description = GetCurrentRewardedCampaignDescription();
    // Sent before the grant, so the show is reported even when the transaction is then refused.
    SendAnalyticsEvent(description);
    const auto reward = GetCurrentRewardedConsumableData();
    // A refused grant leaves the watched flag unset, so a later watched signal can try again.
    if (!Grant(description, *reward, "CurrentAvailableRewardedCampaignWatched")) return;
    // Before the flag, so a listener re-reading the offer still sees the campaign unwatched.
    FireState();
    // From here on the campaign is no longer offered, and a restart within its period may pick any
    // running campaign instead of being tied to this one.
    s_.rewardedCampaignDataModel->SetIsCurrentRewardedCampaignWatched(true);
}

void RewardedCampaignSystemController::CurrentAvailableRewardedCampaignFinishedActions() {
    // Cleared before the signal, so listeners already see no offer. It stays false until the
    // campaign is initialized again, which is why resetting the watched flag below does not bring
    // the offer back.
    _isCampaignActive = false;
    FireState();
    s_.rewardedCampaignDataModel->SetIsCurrentCampaignPopupShown(false);
    s_.rewardedCampaignDataModel->SetIsCurrentRewardedCampaignWatched(false);
}

void RewardedCampaignSystemController::CurrentAvailableRewardedBannerLifeWatched() {
    SendAnalyticsEvent(LifeBannerAnalyticsName);
    const auto countdown = GetRewardedBannerLifeCountdownSec();
    // Without the banner in the record no cooldown starts, though the analytics event has already
    // been sent.
    if (!countdown) return;
    // A watch at 10000 with a countdown of 1800 stores 11800. Only the cooldown is written; no
    // lives are granted here.
    s_.rewardedBannerDataModel->SetLastUpdatedRewardedLifeBannerUnixTimeSeconds(s_.deviceClock->utcNowTimestamp() +
                                                                                *countdown);
}

void RewardedCampaignSystemController::AdjustTokenTest(const std::string& description,
                                                       const data::ConsumableData& consumables) {
    SendAnalyticsEvent(description);
    // This commits to the real player data and fires the earned signal like a normal reward.
    // Nothing guards against repeats, so each call grants the bundle again.
    Grant(description, consumables, "AdjustTokenTest");
}

}  // namespace ombrix::store::campaigns
