/*
 * Runs the shop's daily reward track: it checks the remote record, draws a day's steps from a
 * segment's pools and keeps them in a saved model. LoadData picks the segment for a label, and
 * SetCurrentRewards then either takes the saved steps back or draws new ones, depending on the
 * local day and on whether the label changed. The saved steps hold positions in the coin pool, so
 * prices and discounts are looked up in the segment in use at the time of the call. Loads run one
 * at a time, and a finished remote fetch starts another.
 */
#include "store/shop_rewards/ShopRewards.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "foundation/extensions/ListExtensions.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSpan.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::store::shoprewards {

namespace {

// The same three kinds that GetRewardPoolByType can answer. A new kind has to be added in both
// places, and in the choice of pool inside IsPlayable.
bool IsKnownKind(const std::string& kind) {
    return kind == ShopRewardsManager::Free || kind == ShopRewardsManager::Currency ||
           kind == ShopRewardsManager::Rewarded;
}

// Pads to two digits and never cuts: 5 gives "05" and 123 gives "123". The buffer of 24 holds any
// 64-bit number with its sign and the closing zero.
std::string TwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

std::string Unit(const char* key) { return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key); }

}  // namespace

// --- the record ---

void RewardGroup::CopyFrom(const RewardGroup& other) {
    // A deep copy, because DrawStep removes entries from its copy while it draws and the segment's
    // pool must stay whole. A missing item list becomes an empty one, so the copy can be read
    // without a null check.
    Rewards = other.Rewards ? other.Rewards->Copy() : std::make_shared<data::ConsumableData>();
    RewardAmount = other.RewardAmount;
}

void CurrencyPoolRewards::CopyFrom(const CurrencyPoolRewards& other) {
    // The item itself is copied as well, so what a drawn step holds is not shared with the
    // segment's pool.
    ConsumableItem = other.ConsumableItem ? other.ConsumableItem->Copy() : std::make_shared<data::ConsumableItem>();
    VirtualCurrencyPrice = other.VirtualCurrencyPrice;
    Discount = other.Discount;
}

// Replaces the coin entries only. Rewards and RewardAmount of the target are left as they were,
// which is why DrawStep takes the number of draws from the pool and not from its copy.
void CurrencyRewardGroup::CopyFrom(const CurrencyRewardGroup& other) {
    CurrencyPoolRewards.clear();
    for (const auto& entry : other.CurrencyPoolRewards) {
        // The word struct is needed: inside this class the member of the same name hides the type.
        struct CurrencyPoolRewards copy;
        copy.CopyFrom(entry);
        CurrencyPoolRewards.push_back(std::move(copy));
    }
}

const platform::JsonFields<RewardGroup>& RewardGroup::jsonFields() {
    using M = RewardGroup;
    // The table is built once, on the first call, and shared afterwards. The strings are the keys
    // in the JSON, so renaming one cuts the field off from records already written with it.
    static const auto table =
        platform::JsonFields<M>().field("Rewards", &M::Rewards).field("RewardAmount", &M::RewardAmount);
    return table;
}

const platform::JsonFields<CurrencyPoolRewards>& CurrencyPoolRewards::jsonFields() {
    using M = CurrencyPoolRewards;
    static const auto table = platform::JsonFields<M>()
                                  .field("ConsumableItem", &M::ConsumableItem)
                                  .field("VirtualCurrencyPrice", &M::VirtualCurrencyPrice)
                                  .field("Discount", &M::Discount);
    return table;
}

const platform::JsonFields<CurrencyRewardGroup>& CurrencyRewardGroup::jsonFields() {
    using M = CurrencyRewardGroup;
    // Lists the two fields of the plain reward group again beside its own, since this table is the
    // only one named for the type.
    static const auto table = platform::JsonFields<M>()
                                  .field("Rewards", &M::Rewards)
                                  .field("RewardAmount", &M::RewardAmount)
                                  .field("CurrencyPoolRewards", &M::CurrencyPoolRewards);
    return table;
}

const platform::JsonFields<RewardsPool>& RewardsPool::jsonFields() {
    using M = RewardsPool;
    static const auto table = platform::JsonFields<M>()
                                  .field("FreeRewardsPool", &M::FreeRewardsPool)
                                  .field("CurrencyRewardsPool", &M::CurrencyRewardsPool)
                                  .field("VideoRewardsPool", &M::VideoRewardsPool);
    return table;
}

const platform::JsonFields<ShopRewardsData>& ShopRewardsData::jsonFields() {
    using M = ShopRewardsData;
    static const auto table = platform::JsonFields<M>()
                                  .field("DeepLinkLabel", &M::DeepLinkLabel)
                                  .field("RewardPool", &M::RewardPool)
                                  .field("RewardOrder", &M::RewardOrder);
    return table;
}

const platform::JsonFields<ShopRewardsRemoteData>& ShopRewardsRemoteData::jsonFields() {
    using M = ShopRewardsRemoteData;
    static const auto table = platform::JsonFields<M>()
                                  .field("_version", &M::_version)
                                  .field("ShopRewards", &M::ShopRewards)
                                  .field("RewardOrder", &M::RewardOrder);
    return table;
}

// Stops at the first problem and, if why is given, writes the reason there; on success why is left
// untouched. The limits come first, so the loops after them run over bounded lists.
bool ShopRewardsLimits::IsPlayable(const ShopRewardsRemoteData& record, std::string* why) {
    const auto refuse = [why](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    // The messages spell the limits out as numbers, so a change to a constant needs a change to
    // its text.
    if (record.ShopRewards.size() > MaxSegments) return refuse("more than 64 segments");
    for (const auto& segment : record.ShopRewards) {
        const auto& pool = segment.RewardPool;
        if (segment.RewardOrder.size() > MaxSteps) return refuse(segment.DeepLinkLabel + ": more than 16 steps");
        // Also refuses a free or video pool without an item list, even if no step uses it. The
        // candidate count below relies on this when it reads the list.
        for (const auto* group : {&pool.FreeRewardsPool, &pool.VideoRewardsPool})
            if (!group->Rewards || group->Rewards->ConsumableItems.size() > MaxCandidates)
                return refuse(segment.DeepLinkLabel + ": a pool of more than 64 candidates");
        if (pool.CurrencyRewardsPool.CurrencyPoolRewards.size() > MaxCandidates)
            return refuse(segment.DeepLinkLabel + ": a pool of more than 64 candidates");
        // Only kinds that appear in the order have their amount checked, so an unused pool may ask
        // for more than it holds.
        for (const auto& kind : segment.RewardOrder) {
            if (!IsKnownKind(kind)) return refuse(segment.DeepLinkLabel + ": unknown step kind '" + kind + "'");
            const bool currency = kind == ShopRewardsManager::Currency;
            // Unknown kinds were refused just above, so the last branch can only mean the coin
            // pool.
            const RewardGroup& group = kind == ShopRewardsManager::Free       ? pool.FreeRewardsPool
                                       : kind == ShopRewardsManager::Rewarded ? pool.VideoRewardsPool
                                                                              : pool.CurrencyRewardsPool;
            // Coin steps draw from their own entry list and not from Rewards, which the coin pool
            // may lack; the condition keeps that pointer unread.
            const size_t candidates =
                currency ? pool.CurrencyRewardsPool.CurrencyPoolRewards.size() : group.Rewards->ConsumableItems.size();
            // The sign is tested first, because a negative number cast to an unsigned size would
            // become huge. Draws do not put entries back, so 2 out of 2 passes and 3 out of 2 is
            // refused.
            if (group.RewardAmount < 0 || static_cast<size_t>(group.RewardAmount) > candidates)
                return refuse(segment.DeepLinkLabel + ": a " + kind + " step draws more than its pool holds");
        }
        // Covers each coin entry, drawn or not, since any of them can be picked on a later day. A
        // price of 0 is allowed.
        for (const auto& entry : pool.CurrencyRewardsPool.CurrencyPoolRewards)
            if (!entry.ConsumableItem || entry.VirtualCurrencyPrice < 0)
                return refuse(segment.DeepLinkLabel + ": a coin reward without item or with a negative price");
    }
    return true;
}

// Logs the reason and answers false for a record the track could not play. What happens to a
// refused record is up to the caller.
bool ShopRewardsInitializer::ValidateRemoteData(const ShopRewardsRemoteData& dataFromRemote) {
    std::string why;
    if (ShopRewardsLimits::IsPlayable(dataFromRemote, &why)) return true;
    platform::Log::error("ShopRewards | remote record refused: " + why);
    return false;
}

// --- the saved state ---

const platform::JsonFields<ShopRewardsStepData>& ShopRewardsStepData::jsonFields() {
    using M = ShopRewardsStepData;
    static const auto table = platform::JsonFields<M>()
                                  .field("StepIndex", &M::StepIndex)
                                  .field("RewardCount", &M::RewardCount)
                                  .field("RewardIndexes", &M::RewardIndexes)
                                  .field("ConsumableItemData", &M::ConsumableItemData);
    return table;
}

// The base is made fresh rather than copied, so a copy has no listeners and changing it notifies
// nobody who watches the original.
ShopRewardsDataModel::ShopRewardsDataModel(const ShopRewardsDataModel& other)
    : IHasOnChangedEvent(),
      _rewardSetDate(other._rewardSetDate),
      _currentStep(other._currentStep),
      rewardStepsData(other.rewardStepsData) {}

// Raises the event even when the value is the same as before, so a listener must not take a call
// as proof of a change.
void ShopRewardsDataModel::SetRewardSetDate(int64_t value) {
    // Taken before the write, so listeners can compare the earlier date with the new one.
    const ShopRewardsDataModel old(*this);
    _rewardSetDate = value;
    onChanged_.raise(*this, old);
}
void ShopRewardsDataModel::SetCurrentStep(int32_t value) {
    const ShopRewardsDataModel old(*this);
    _currentStep = value;
    onChanged_.raise(*this, old);
}
void ShopRewardsDataModel::SetRewardStepsData(std::vector<ShopRewardsStepData> value) {
    const ShopRewardsDataModel old(*this);
    rewardStepsData = std::move(value);
    onChanged_.raise(*this, old);
}
void ShopRewardsDataModel::SetDeeplinkLabel(std::string value) {
    const ShopRewardsDataModel old(*this);
    _deeplinkLabel = std::move(value);
    onChanged_.raise(*this, old);
}

const platform::JsonFields<ShopRewardsDataModel>& ShopRewardsDataModel::jsonFields() {
    using M = ShopRewardsDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("_rewardSetDate", &M::_rewardSetDate)
                                  .field("_currentStep", &M::_currentStep)
                                  .field("rewardStepsData", &M::rewardStepsData)
                                  .field("_deeplinkLabel", &M::_deeplinkLabel);
    return table;
}

// --- the track ---

ShopRewardsManager::ShopRewardsManager(std::shared_ptr<ShopRewardsInitializer> initializer,
                                       std::shared_ptr<ShopRewardsDataModel> model,
                                       std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                                       std::shared_ptr<config::IRemoteConfig> remoteConfig,
                                       std::function<int32_t(int32_t)> draw)
    : _initializer(std::move(initializer)),
      _model(std::move(model)),
      _clock(std::move(clock)),
      _remoteConfig(std::move(remoteConfig)),
      draw_(std::move(draw)) {
    // A caller can pass its own draw, for example one with fixed results. Without one the built-in
    // generator is used, and ownDraw_ tells SetCurrentRewards to seed it. The lambda keeps a
    // pointer to this object, so the manager must stay at its address.
    if (!draw_) {
        ownDraw_ = true;
        draw_ = [this](int32_t count) {
            // Gives 0 to count - 1, and 0 for an empty range, where the remainder would divide by
            // zero.
            return count < 1 ? 0 : static_cast<int32_t>(rng_() % static_cast<uint32_t>(count));
        };
    }
    LoadData(DefaultDeeplinkLabel);
    // Listens only while the fetch is still running; if it is already complete, the load just
    // started is the only one made here.
    if (_remoteConfig && !_remoteConfig->IsFetchComplete())
        fetched_ = _remoteConfig->OnFetchCompleted([this](bool successful) { OnFetchCompleted(successful); });
}

// Lets one load run at a time and remembers only the latest label asked for meanwhile. If "B" and
// then "C" are asked for while "A" loads, "C" follows and "B" is dropped. The task returned in
// that case is the running one, so its end does not mean the new label is loaded.
platform::Task<> ShopRewardsManager::LoadData(const std::string& label) {
    if (task_.valid() && !task_.isCompleted()) {
        pending_ = label;
        return task_;
    }
    task_ = LoadDataInternal(label);
    task_.onCompleted([this] {
        // Empties the pending label before it starts the next load; if it stayed set, each
        // finished load would start the same one again.
        if (auto next = std::exchange(pending_, std::nullopt)) LoadData(*next);
    });
    return task_;
}

void ShopRewardsManager::OnFetchCompleted(bool successful) {
    // After a failed fetch there is nothing new to read, so the track stays as it is.
    if (!successful) return;
    // Makes the next load wait for the initializer again, so it reads the record as it stands
    // after the fetch.
    settled_ = false;
    LoadData(platform::PlayerPrefs::GetString(DeepLinkUserSegmentKey, DefaultDeeplinkLabel));
}

// The label is taken by value because the function can pause at co_await, and by the time it goes
// on the caller's string may be gone.
platform::Task<> ShopRewardsManager::LoadDataInternal(std::string label) {
    platform::Log::info("Shop Rewards deeplink  " + label);
    if (!settled_) {
        if (_initializer) co_await _initializer->InitializeAsync();
        settled_ = true;
    }
    // Compared before the model takes the new label; one line later the two would always be equal
    // and a changed segment would keep the old steps.
    const bool deeplinkChanged = _model->DeeplinkLabel() != label;
    _model->SetDeeplinkLabel(label);
    const auto record = _initializer ? _initializer->CurrentData() : nullptr;
    const ShopRewardsData* found = nullptr;
    const ShopRewardsData* fallback = nullptr;
    if (record) {
        for (const auto& segment : record->ShopRewards) {
            // The first match wins if a label appears twice. The "Default" segment is remembered
            // in the same pass, for a label that has no segment.
            if (!found && segment.DeepLinkLabel == label) found = &segment;
            if (!fallback && segment.DeepLinkLabel == DefaultDeeplinkLabel) fallback = &segment;
        }
        // Noted for any record that was read, even if none of its segments fits.
        DataVersion = record->Version();
    }
    if (!found) found = fallback;
    if (!found) {
        platform::Log::error("ShopRewards | no segment '" + label + "' nor \"Default\": the track keeps what it had");
        co_return;
    }
    // Stored by value, because found points into the record, which this function holds only until
    // it ends.
    segment_ = *found;
    SetCurrentRewards(deeplinkChanged);
    platform::Log::info("Shop Rewards  data version   " + std::to_string(DataVersion));
}

// Before a segment is loaded it returns a shared empty list, so callers can loop over the result
// without a check.
const std::vector<std::string>& ShopRewardsManager::GetRewardOrder() const {
    static const std::vector<std::string> none;
    return segment_ ? segment_->RewardOrder : none;
}

// The coin pool comes back as a plain RewardGroup, which is enough to read its amount; its priced
// entries have to be taken from the segment. The pointer goes into segment_, so do not keep it
// past the next load.
const RewardGroup* ShopRewardsManager::GetRewardPoolByType(const std::string& kind) const {
    if (!segment_) return nullptr;
    if (kind == Free) return &segment_->RewardPool.FreeRewardsPool;
    if (kind == Currency) return &segment_->RewardPool.CurrencyRewardsPool;
    if (kind == Rewarded) return &segment_->RewardPool.VideoRewardsPool;
    return nullptr;
}

// Answers and also cleans up: when the saved day is over, it sets the step back to 1 and drops the
// saved steps. A date of 0 means no steps were set yet and counts as expired without touching the
// model.
bool ShopRewardsManager::IsCurrentRewardExpired() {
    if (_model->RewardSetDate() == 0) return true;
    // The saved date is in seconds and the conversion wants microseconds. Both sides are cut to
    // the local day, so steps set at 23:50 are expired at 00:10, twenty minutes later.
    const auto setDay = platform::DateTime::FromUnixMicrosUtc(_model->RewardSetDate() * 1'000'000).ToLocalTime().date();
    // A clock turned back to an earlier day counts as not expired, so the steps in hand stay.
    if (_clock->today().ticks() <= setDay.ticks()) return false;
    _model->SetCurrentStep(1);
    _model->SetRewardStepsData({});
    return true;
}

// Draws a step's rewards without putting any back, so no pool entry comes up twice in a step. It
// works on a copy and writes nothing to the model; an unknown kind gives no step at all.
std::optional<ShopRewardsStepData> ShopRewardsManager::DrawStep(int32_t stepIndex, const std::string& kind) {
    const RewardGroup* pool = GetRewardPoolByType(kind);
    if (!pool) {
        platform::Log::error("ShopRewards | step " + std::to_string(stepIndex) + " has the unknown kind '" + kind +
                             "'");
        return std::nullopt;
    }
    auto items = std::make_shared<data::ConsumableData>();
    std::vector<int32_t> picked;
    // Each draw records where its entry stood in the pool, whatever the copy's order is by then.
    if (kind == Currency) {
        CurrencyRewardGroup copy;
        copy.CopyFrom(segment_->RewardPool.CurrencyRewardsPool);
        // Runs beside the copied entries: the number at a place tells where the entry there stood
        // in the untouched pool. Both lists need the same swaps and removals.
        std::vector<int32_t> positions;
        for (size_t i = 0; i < copy.CurrencyPoolRewards.size(); ++i) positions.push_back(static_cast<int32_t>(i));
        for (int32_t n = 0; n < pool->RewardAmount && !copy.CurrencyPoolRewards.empty(); ++n) {
            // The draw must give a number from 0 to one less than the count it was passed; it is
            // used as a position as it comes.
            const auto at = static_cast<size_t>(draw_(static_cast<int32_t>(copy.CurrencyPoolRewards.size())));
            items->ConsumableItems.push_back(copy.CurrencyPoolRewards.at(at).ConsumableItem);
            picked.push_back(positions.at(at));
            // Takes the drawn entry out without shifting the rest. From A, B, C, D a draw of 1
            // takes B and leaves A, D, C with positions 0, 3, 2; another draw of 1 then takes D
            // and records 3.
            utilities::common::extensions::ListExtensions::SwapWithLast(copy.CurrencyPoolRewards, at);
            utilities::common::extensions::ListExtensions::RemoveLast(copy.CurrencyPoolRewards);
            utilities::common::extensions::ListExtensions::SwapWithLast(positions, at);
            utilities::common::extensions::ListExtensions::RemoveLast(positions);
        }
    } else {
        RewardGroup copy;
        copy.CopyFrom(*pool);
        auto& candidates = copy.Rewards->ConsumableItems;
        std::vector<int32_t> positions;
        for (size_t i = 0; i < candidates.size(); ++i) positions.push_back(static_cast<int32_t>(i));
        // Ends early if the pool runs dry, so a step can hold fewer items than the amount asks
        // for.
        for (int32_t n = 0; n < pool->RewardAmount && !candidates.empty(); ++n) {
            const auto at = static_cast<size_t>(draw_(static_cast<int32_t>(candidates.size())));
            items->ConsumableItems.push_back(candidates.at(at));
            picked.push_back(positions.at(at));
            utilities::common::extensions::ListExtensions::SwapWithLast(candidates, at);
            utilities::common::extensions::ListExtensions::RemoveLast(candidates);
            utilities::common::extensions::ListExtensions::SwapWithLast(positions, at);
            utilities::common::extensions::ListExtensions::RemoveLast(positions);
        }
    }
    return ShopRewardsStepData(stepIndex, pool->RewardAmount, std::move(picked), std::move(items));
}

// Fills RewardSteps either from the model or with a new draw, which it then saves. Without a
// segment it changes nothing.
void ShopRewardsManager::SetCurrentRewards(bool deeplinkChanged) {
    if (!segment_) return;
    RewardSteps.clear();
    // The expiry check has to stand first: it also resets the model, and with the label tested
    // before it, a changed label would skip that reset.
    if (!IsCurrentRewardExpired() && !deeplinkChanged) {
        RewardSteps = _model->RewardStepsData();
        return;
    }
    if (ownDraw_) {
        // The local day and the label: the same day's row for the same segment comes out the same.
        uint32_t seed = static_cast<uint32_t>(_clock->today().ticks() / platform::TimeSpan::TicksPerDay);
        // The cast keeps the seed the same whether char is signed or not, and the unsigned product
        // may wrap. Each character is mixed into the result so far, so labels with the same
        // letters in another order normally give other seeds.
        for (const char c : segment_->DeepLinkLabel) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
        rng_.seed(seed);
    }
    const auto& order = segment_->RewardOrder;
    std::vector<ShopRewardsStepData> drawn;
    for (size_t i = 0; i < order.size(); ++i) {
        // Step numbers count from 1 while the order counts from 0, in line with the model's
        // current step, which is reset to 1.
        auto step = DrawStep(static_cast<int32_t>(i) + 1, order[i]);
        // One step that cannot be drawn ends the whole draw. The model then keeps what it had and
        // RewardSteps stays empty, so no half-filled day is saved.
        if (!step) return;
        drawn.push_back(std::move(*step));
    }
    // Copied here and moved two lines down, in that order, since the move empties the local list.
    RewardSteps = drawn;
    _model->SetRewardSetDate(_clock->utcNowTimestamp());
    _model->SetRewardStepsData(std::move(drawn));
}

// Whole seconds until the next local midnight: at 21:30:00 it gives 9000, at midnight itself
// 86400. Parts of a second are dropped, so it reaches 0 just before the day ends.
int64_t ShopRewardsManager::RemainingTime() const {
    const auto now = _clock->now();
    const int64_t left = now.date().ticks() + platform::TimeSpan::TicksPerDay - now.ticks();
    return left / platform::TimeSpan::TicksPerSecond;
}

void ShopRewardsManager::Reset() {
    _model->SetRewardStepsData({});
    // The date of 0 is what makes the next check report expired, and so forces a new draw on the
    // same day. With the built-in draw the seed is unchanged, so the same segment gives the same
    // rewards again.
    _model->SetRewardSetDate(0);
    _model->SetCurrentStep(1);
    SetCurrentRewards(false);
    // Raised last, so listeners that read RewardSteps find the new ones.
    OnShopRewardsReset.raise();
}

// Adds up the prices of the step's entries in the present segment. Positions that do not exist
// there are skipped, as a saved step may have been drawn from a longer pool.
int64_t ShopRewardsManager::GetVirtualCurrencyPrice(const ShopRewardsStepData& step) const {
    if (!segment_) return 0;
    const auto& entries = segment_->RewardPool.CurrencyRewardsPool.CurrencyPoolRewards;
    int64_t price = 0;
    for (const int32_t at : step.RewardIndexes)
        if (at >= 0 && static_cast<size_t>(at) < entries.size())
            price += entries[static_cast<size_t>(at)].VirtualCurrencyPrice;
    return price;
}

// The plain average over the entries found: discounts of 0.2 and 0.4 give 0.3. With no entry found
// it returns 0 and so avoids dividing by zero.
float ShopRewardsManager::GetVirtualCurrencyDiscount(const ShopRewardsStepData& step) const {
    if (!segment_) return 0.0f;
    const auto& entries = segment_->RewardPool.CurrencyRewardsPool.CurrencyPoolRewards;
    float sum = 0.0f;
    int counted = 0;
    for (const int32_t at : step.RewardIndexes)
        if (at >= 0 && static_cast<size_t>(at) < entries.size()) {
            sum += entries[static_cast<size_t>(at)].Discount;
            ++counted;
        }
    return counted == 0 ? 0.0f : sum / static_cast<float>(counted);
}

// Shows the two largest useful units: 93784 seconds give "1d 02h", 7384 give "02h 03m" and 125
// give "02m 05", where d, h and m stand for the translated units. Negative time counts as 0 and
// gives "00m 00".
std::string GetFormattedTimerString(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    if (days >= 1) return std::to_string(days) + Unit("d") + " " + TwoDigits(hours) + Unit("h");
    if (seconds >= 3600) return TwoDigits(hours) + Unit("h") + " " + TwoDigits(minutes) + Unit("m");
    return TwoDigits(minutes) + Unit("m") + " " + TwoDigits(seconds % 60);
}

}  // namespace ombrix::store::shoprewards
