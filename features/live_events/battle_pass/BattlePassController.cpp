/*
 * Runs the battle pass: turns key totals into steps and bank progress, pays each reward once, and
 * decides which popup is due. The model holds the player's state and the record holds the steps'
 * needs and rewards. The model keeps two key totals, the temporary one that rewards are judged by
 * and the one SynchronizeKeyCount brings level with it; the gap between them is what the screens
 * have yet to show. A pass goes from StartBattlePass through its running time to FinishedActions,
 * which makes it passive until the next start. Purchases arrive through store signals connected in
 * the constructor and cut by Dispose.
 */
#include "features/live_events/battle_pass/BattlePassController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/analytics/EventListsData.h"
#include "foundation/data/Transaction.h"
#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::systems::analytics::analyticsevent::EventListsData;
using Serializer = ombrix::utilities::common::DateTimeSerializer;

// A pass ends at this hour on the first day of the month after its start.
constexpr int PassEndHourUtc = 8;
// Starts beyond this many seconds lie past the calendar the clock reads: a damaged save.
constexpr int64_t LatestReadableStart = 253'402'300'799 - 2 * 31 * 86'400;

signals::EventListsDataPtr RewardLists(bool paid, int32_t step) {
    return std::make_shared<EventListsData>(
        std::make_shared<EventListsData::TextList>(EventListsData::TextList{{"RewardType", paid ? "Paid" : "Free"}}),
        std::make_shared<EventListsData::LongList>(EventListsData::LongList{{"RewardStep", step}}),
        std::make_shared<EventListsData::DoubleList>());
}

// Call it from inside a catch block: the bare throw rethrows the exception being handled, and with
// none in flight it would end the program.
std::string DescribeCurrentError() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// --- analytics sequences -------------------------------------------------------------------

void BattlePassPopupEventProvider::StartSequence(const std::string& source) {
    // Clearing first keeps at most one sequence on the stack, so the send methods, which read the
    // back, report the source started last.
    ReleaseSequence();
    platform::Log::info("BattlePassAnalyticEventProvider | Push to stack a new event. Source : " + source);
    _sequenceStack.push_back(AnalyticSequence{source});
}

void BattlePassPopupEventProvider::ReleaseSequence() {
    if (_sequenceStack.empty()) return;
    platform::Log::info("BattlePassAnalyticEventProvider | Sequence exist in stack. stack will be cleared...");
    _sequenceStack.clear();
}

signals::EventListsDataPtr BattlePassPopupEventProvider::Lists(const AnalyticSequence& sequence) const {
    return std::make_shared<EventListsData>(std::make_shared<EventListsData::TextList>(
                                                EventListsData::TextList{{"type", "inapp"},
                                                                         {"item_id", _battlePassController.ProductId()},
                                                                         {"popup_source", sequence.Source},
                                                                         {"FeatureType", "default"}}),
                                            std::make_shared<EventListsData::LongList>(EventListsData::LongList{
                                                {"step", _battlePassController.GetCurrentStepTemp()}}),
                                            std::make_shared<EventListsData::DoubleList>());
}

void BattlePassPopupEventProvider::SendOpenEvent() {
    if (_sequenceStack.empty()) return;
    _battlePassController.PopupEventProvider.OnPopupOpen.raise(Lists(_sequenceStack.back()));
}

void BattlePassPopupEventProvider::SendClickEvent() {
    if (_sequenceStack.empty()) return;
    _battlePassController.PopupEventProvider.OnPopupClick.raise(Lists(_sequenceStack.back()));
}

void BattlePassPopupEventProvider::SendPurchaseEvent() {
    if (_sequenceStack.empty()) return;
    _battlePassController.PopupEventProvider.OnPurchase.raise(Lists(_sequenceStack.back()));
    // A purchase closes its sequence, after the lists were built from it; later open and click
    // events send nothing until StartSequence runs again.
    ReleaseSequence();
}

std::string BattlePassPopupEventProvider::GetSource() const {
    return _sequenceStack.empty() ? std::string() : _sequenceStack.back().Source;
}

// --- construction ------------------------------------------------------------------------------

BattlePassController::BattlePassController(BattlePassServices services)
    : _model(services.battlePassDataModel), _services(std::move(services)), _battlePassPopupEventProvider(*this) {
    // These three are dereferenced without a test throughout the class; the other services are
    // optional and tested where they are used.
    if (!_model || !_services.playerData || !_services.clock)
        throw std::invalid_argument("BattlePassController needs its model, the inventory and the clock");
    // The record is taken from the loader, else from the services, else an empty one stands in so
    // that Data() has something to return. A loader that is not ready yet is listened to and may
    // still replace that choice.
    if (const auto& loader = _services.battlePassInitializer) {
        _battlePassData = loader->CurrentData();
        if (!loader->IsInitialized())
            initialized_ = loader->OnInitialized.connect([this] { AdoptInitializedRecord(); });
    }
    if (!_battlePassData) _battlePassData = _services.record;
    if (!_battlePassData) {
        platform::Log::error("BattlePassController | No battle pass record: the pass has no steps.");
        _battlePassData = std::make_shared<liveevents::BattlePassData>();
    }
    if (const auto& store = _services.iapController) {
        connections_ += store->OnPurchaseSucceededAction.connect(
            [this](const store::IAPStore::ProductPtr& product, double price, const std::string& code) {
                PurchaseSuccessActions(product, price, code);
            });
        connections_ += store->OnRestoreSucceeded.connect(
            [this](const store::IAPStore::PackagePtr& package, const std::string& id, bool automatic) {
                RestoreSuccessActions(package, id, automatic);
            });
    }
    CalculateChestRowIndexes();
    // The total that makes the bank due: steps needing 300 keys together and a bank of 100 give
    // 400. It needs the record chosen above and is computed here once.
    _maxKeyCount = StepKeySum(static_cast<int32_t>(Data().Steps.size())) + GetBonusBankKeyCount();
    CheckEventIsFinishedOrMustBePassive();
}

// The connected callbacks capture this, so they must be cut before the controller goes away.
void BattlePassController::Dispose() {
    connections_.clear();
    initialized_.disconnect();
}

// Only the record is replaced: the key maximum and the chest rows stay those of the record the
// run began with, and a record the pass cannot run is not taken at all.
void BattlePassController::AdoptInitializedRecord() {
    // The signal is served once; a later one no longer reaches this controller.
    initialized_.disconnect();
    const auto& loaded = _services.battlePassInitializer->CurrentData();
    if (!loaded || loaded == _battlePassData) return;
    if (!loaded->IsUsable()) {
        platform::Log::error("BattlePassController | The loaded record of " + std::to_string(loaded->Steps.size()) +
                             " steps cannot run the pass; the record in use stays.");
        return;
    }
    _battlePassData = loaded;
}

void BattlePassController::CalculateChestRowIndexes() {
    _chestSpritesDict.clear();
    // The conditional yields a temporary vector, a copy or an empty one, and binding it to a const
    // reference keeps it alive to the end of the method.
    const auto& sprites =
        _services.battlePassConfig ? _services.battlePassConfig->ChestSprites : std::vector<std::string>();
    int32_t chestRows = 0;
    const auto steps = std::min<size_t>(Data().Steps.size(), BattlePassStepCount);
    for (size_t index = 0; index < steps; ++index) {
        const auto& paid = Data().Steps[index].PaidReward;
        // A chest row is one whose paid reward holds at least two items.
        if (!paid || paid->ConsumableItems.size() < 2) continue;
        ++chestRows;
        if (sprites.empty()) continue;
        // The count has already been raised, so the first chest row takes index 1 and later rows
        // stop at the last sprite: three sprites give indexes 1, 2, 2 and so on. A single sprite
        // serves all of them.
        const auto sprite = std::min<size_t>(static_cast<size_t>(chestRows), sprites.size() - 1);
        _chestSpritesDict.emplace_back(static_cast<int32_t>(index), sprites[sprite]);
    }
}

// Switches passive mode on but does not switch it off; StartBattlePass does that. A starting date
// of 0 means no pass was ever started.
void BattlePassController::CheckEventIsFinishedOrMustBePassive() {
    if (_model->PlayerStartingDate() == 0 || _model->SeeFinishedPopup() || RemainingTime() == 0) _passiveMode = true;
}

// --- time --------------------------------------------------------------------------------------

int64_t BattlePassController::RemainingTime() const {
    // A pass started on 20 March ends on 1 April at 08:00 UTC, whatever day of March it began. The
    // upper limit leaves room for the month added below; a date outside the limits counts as no
    // time left.
    const int64_t startSeconds = _model->PlayerStartingDate();
    if (startSeconds <= 0 || startSeconds > LatestReadableStart) return 0;
    const auto start = Serializer::Timestamp::FromUnixTimeSecondsUtc(startSeconds);
    const auto next = start.AddMonths(1);
    const platform::DateTime end(next.year(), next.month(), 1, PassEndHourUtc, 0, 0, platform::DateTimeKind::Utc);
    return std::max<int64_t>(0, Serializer::Timestamp::ToUnixTimeSeconds(end) - _services.clock->utcNowTimestamp());
}

bool BattlePassController::IsBattlePassActive() const { return RemainingTime() >= 1 && !_passiveMode; }

// A pass that never started has no time left either, so the starting date tells the two apart.
bool BattlePassController::IsBattlePassFinished() const {
    return RemainingTime() == 0 && _model->PlayerStartingDate() != 0;
}

bool BattlePassController::IsBattlePassCompleted() const { return _model->TempKeyCount() >= _maxKeyCount; }

bool BattlePassController::IsBattlePassStepsCompleted() const { return GetCurrentStepTemp() == BattlePassStepCount; }

// --- steps and keys ----------------------------------------------------------------------------

int32_t BattlePassController::StepKeySum(int32_t stepsBefore) const {
    // Sums the needs of the first stepsBefore steps: with needs of 1, 5 and 10, two steps give 6.
    // A count outside the record is clamped, and the 64-bit sum is capped instead of overflowing.
    const auto& steps = Data().Steps;
    const auto count = std::clamp<int32_t>(stepsBefore, 0, static_cast<int32_t>(steps.size()));
    int64_t sum = 0;
    for (int32_t index = 0; index < count; ++index) sum += steps[static_cast<size_t>(index)].KeyCount;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// Returns the index of the step being filled, which is also the number of steps already passed.
// The comparison is strict, so a need met exactly counts as passed: with needs of 1, 5 and 10, one
// key gives 1, six keys give 2 and sixteen give 3, the size of the record.
int32_t BattlePassController::GetCurrentStep(int32_t keyCount) const {
    const auto& steps = Data().Steps;
    int64_t sum = 0;
    for (size_t index = 0; index < steps.size(); ++index) {
        sum += steps[index].KeyCount;
        if (sum > keyCount) return static_cast<int32_t>(index);
    }
    return static_cast<int32_t>(steps.size());
}

// Keys gathered within the given step: with needs of 1, 5 and 10, eight keys are 2 into step 2,
// and twenty keys are clamped to its 10 because it is the last. Steps between the first and the
// last are not clamped, so pass the step that belongs to the key count; a step not yet reached
// gives a negative number.
int32_t BattlePassController::GetStepProgress(int32_t step, int32_t keyCount) const {
    if (step < 1) return keyCount;
    const int32_t progress = keyCount - StepKeySum(step);
    // The last step fills up to its own need; the keys beyond it are the bank's.
    const auto last = static_cast<int32_t>(Data().Steps.size()) - 1;
    if (step == last) return std::clamp(progress, 0, Data().Steps[static_cast<size_t>(last)].KeyCount);
    return progress;
}

// The pointer leads into the record in use; do not keep it, since AdoptInitializedRecord can
// replace that record.
const BattlePassStep* BattlePassController::GetStepData(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(Data().Steps.size())) return nullptr;
    return &Data().Steps[static_cast<size_t>(index)];
}

// Whole bank steps filled and the keys in the next one. At ten keys a bank step, 327 keys against
// steps needing 300 leave 27 and give 2 and 7; before the steps are complete both are 0.
std::pair<int32_t, int32_t> BattlePassController::GetBankProgress(int32_t keyCount) const {
    const int32_t beyond = std::max(0, keyCount - StepKeySum(static_cast<int32_t>(Data().Steps.size())));
    return {beyond / BankStepKeys, beyond % BankStepKeys};
}

// Bank steps gained but not yet shown: 12 keys in the bank before and 35 now give 3 - 1 = 2.
int32_t BattlePassController::GetPlayerBankStepProgress() const {
    return GetCurrentTempBankProgress().first - GetCurrentBankProgress().first;
}

std::pair<int32_t, int32_t> BattlePassController::GetProgressBarValues(int32_t keyCount) const {
    // This test looks at the temporary keys, not at keyCount: once those have passed the last
    // step, the bar shows the bank even for an older, smaller count.
    if (GetCurrentStepTemp() >= static_cast<int32_t>(Data().Steps.size()))
        return {GetCurrentTempBankProgress().second, BankStepKeys};
    const int32_t step = GetCurrentStep(keyCount);
    const auto* data = GetStepData(step);
    if (!data) return {GetBankProgress(keyCount).second, BankStepKeys};
    return {GetStepProgress(step, keyCount), data->KeyCount};
}

// Keys needed to fill the bank: a target of 500 at 50 coins a step takes 10 steps, so 100 keys at
// ten a step. The division drops a remainder, and a reward of zero coins means no bank keys
// instead of a division by zero.
int32_t BattlePassController::GetBonusBankKeyCount() const {
    const int32_t coinsPerStep = GetBankStepRewardCoinCount();
    if (coinsPerStep == 0) return 0;
    return GetBonusBankTarget() / coinsPerStep * BankStepKeys;
}

// --- rewards -------------------------------------------------------------------------------------

std::shared_ptr<const data::ConsumableData> BattlePassController::GetStepReward(int32_t step, bool paidReward) const {
    // The result is never null: an unknown step or a step without this reward gives an empty one,
    // which lets callers dereference it untested.
    const auto* data = GetStepData(step);
    if (!data) {
        platform::Log::error("BattlePassController | " + std::to_string(step) + ". step PaidReward : " +
                             (paidReward ? "True" : "False") + " not found in battlePassData.");
        return std::make_shared<data::ConsumableData>();
    }
    const auto& reward = paidReward ? data->PaidReward : data->FreeReward;
    return reward ? reward : std::make_shared<data::ConsumableData>();
}

// Holds the whole target whatever the key count, because IsBankDue admits a full bank alone.
std::shared_ptr<const data::ConsumableData> BattlePassController::GetBonusBankReward() const {
    auto reward = std::make_shared<data::ConsumableData>();
    reward->ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>("VirtualCurrency", GetBonusBankTarget(), data::ConsumableItem::NoCap));
    return reward;
}

// Item1 is the free side and Item2 the paid one. The step is not checked here, so callers must
// keep it inside the claimed list.
bool BattlePassController::IsClaimed(int32_t step, bool paidReward) const {
    const auto& claimed = _model->ClaimedList()[static_cast<size_t>(step)];
    return paidReward ? claimed.Item2 : claimed.Item1;
}

// Pays one side of one step and marks it claimed. The mark follows the committed transaction, so a
// failed payment leaves the reward claimable. Whether the step is reached and the paid side owned
// is for the caller to settle beforehand.
bool BattlePassController::GiveReward(int32_t step, bool paidReward, bool updateUI) {
    const char* kind = paidReward ? "Paid" : "Free";
    if (step < 0 || step >= static_cast<int32_t>(_model->ClaimedList().size()) || !GetStepData(step)) {
        platform::Log::error("BattlePassController (GiveReward) | Step " + std::to_string(step) +
                             " is not a step of the running pass.");
        return false;
    }
    if (IsClaimed(step, paidReward)) {
        platform::Log::warning("BattlePassController (GiveReward) | " + std::string(kind) + " reward of step " +
                               std::to_string(step) + " is already claimed.");
        return false;
    }
    const auto reward = GetStepReward(step, paidReward);
    if (!data::Transaction<data::ConsumableData>(*_services.playerData->consumableData()).AddThenCommit(*reward)) {
        platform::Log::error(data::transactionFailedLine("BattlePassController", "GiveReward"));
        return false;
    }
    // Listeners run before the mark is set, so IsClaimed still answers false for this reward
    // during the event.
    OnBattlePassGiveReward.raise(RewardSource, *reward, RewardLists(paidReward, step));
    platform::Log::info("BattlePassController (GiveReward) | Transaction successful.");
    // The displayed inventory is a separate copy. Callers that pass false leave it behind the real
    // one; StartBattlePass brings it level with one Synchronize.
    if (updateUI && _services.uiPlayerData) _services.uiPlayerData->consumableData()->Add(*reward);
    // The pair is copied, one half changed and the whole written back, which keeps the other
    // side's mark.
    auto claimed = _model->ClaimedList()[static_cast<size_t>(step)];
    (paidReward ? claimed.Item2 : claimed.Item1) = true;
    _model->SetClaimedStep(static_cast<size_t>(step), claimed);
    return true;
}

bool BattlePassController::IsBankDue() const {
    return _model->IsOwned() && !_model->BonusBankClaimed() && _model->TempKeyCount() >= _maxKeyCount;
}

bool BattlePassController::GiveBonusBankReward() {
    if (!IsBankDue()) {
        platform::Log::warning(
            "BattlePassController (GiveBonusBankReward) | The bank is not due: it needs the paid pass, every key of "
            "the pass, and no earlier payout.");
        return false;
    }
    const auto reward = GetBonusBankReward();
    if (!data::Transaction<data::ConsumableData>(*_services.playerData->consumableData()).AddThenCommit(*reward)) {
        platform::Log::error(data::transactionFailedLine("BattlePassController", "GiveReward"));
        return false;
    }
    OnBattlePassGiveReward.raise(RewardSource, *reward, RewardLists(true, BankRewardStep));
    platform::Log::info("BattlePassController (GiveReward) | Transaction successful.");
    // From here IsBankDue is false, so a second call pays nothing. A failed transaction returns
    // earlier and leaves the bank due.
    _model->SetBonusBankClaimed(true);
    return true;
}

// Steps are claimable once passed: a current step of 2 opens steps 0 and 1. The smaller of the two
// numbers keeps the loops that use it inside the claimed list.
int32_t BattlePassController::ReachedClaimableSteps() const {
    return std::min(GetCurrentStepTemp(), static_cast<int32_t>(_model->ClaimedList().size()));
}

// Counts by the same conditions that GetUnclaimedRewards and GiveUnclaimedRewards use; change the
// three together, or the number, the preview and the payout will disagree. Two passed steps with
// nothing claimed count 2, or 4 for an owner.
int32_t BattlePassController::UnclaimedRewardCount() const {
    int32_t count = 0;
    for (int32_t step = 0; step < ReachedClaimableSteps(); ++step) {
        if (!IsClaimed(step, false)) ++count;
        if (_model->IsOwned() && !IsClaimed(step, true)) ++count;
    }
    if (IsBankDue()) ++count;
    return count;
}

// Gathers the rewards into one sum without paying or marking anything.
std::shared_ptr<data::ConsumableData> BattlePassController::GetUnclaimedRewards() const {
    auto rewards = std::make_shared<data::ConsumableData>();
    for (int32_t step = 0; step < ReachedClaimableSteps(); ++step) {
        if (!IsClaimed(step, false)) rewards->Add(*GetStepReward(step, false));
        if (_model->IsOwned() && !IsClaimed(step, true)) rewards->Add(*GetStepReward(step, true));
    }
    if (IsBankDue()) rewards->Add(*GetBonusBankReward());
    return rewards;
}

bool BattlePassController::GiveUnclaimedRewards() {
    bool allGiven = true;
    for (int32_t step = 0; step < ReachedClaimableSteps(); ++step) {
        // GiveReward stands on the left of the && so that it still runs after an earlier failure;
        // the other way round, one failed reward would skip all that follow.
        if (!IsClaimed(step, false)) allGiven = GiveReward(step, false, false) && allGiven;
        if (_model->IsOwned() && !IsClaimed(step, true)) allGiven = GiveReward(step, true, false) && allGiven;
    }
    // The bank's own outcome does not enter the returned value.
    if (IsBankDue()) GiveBonusBankReward();
    return allGiven;
}

void BattlePassController::SynchronizeKeyCount() { _model->SetKeyCount(_model->TempKeyCount()); }

// --- the pass's life ---------------------------------------------------------------------------

void BattlePassController::StartBattlePass() {
    // Leftover rewards of the previous pass are paid before the reset, which wipes the marks, the
    // ownership and the keys they are worked out from.
    if (_model->PlayerStartingDate() != 0 && UnclaimedRewardCount() >= 1) {
        GiveUnclaimedRewards();
        if (_services.uiPlayerData && _services.playerDataSynchronizer)
            _services.playerDataSynchronizer->Synchronize(*_services.uiPlayerData, *_services.playerData);
    }
    _passiveMode = false;
    _model->SetPlayerStartingDate(_services.clock->utcNowTimestamp());
    _model->SetSeeFinishedPopup(false);
    _model->SetIsOwned(false);
    _model->SetClaimedList(std::vector<BattlePassDataModel::ClaimedStep>(BattlePassStepCount));
    // Both totals start equal at one key, so nothing waits to be shown; a first step that needs
    // one key is passed from the start.
    _model->SetKeyCount(1);
    _model->SetTempKeyCount(1);
    _model->SetBonusBankClaimed(false);
    // Raised last, so listeners find the new pass fully set up.
    OnBattlePassStart.raise();
}

void BattlePassController::FinishedActions() {
    // The flag has to be set before the check below, which reads it and makes the pass passive.
    _model->SetSeeFinishedPopup(true);
    OnBattlePassFinish.raise();
    CheckEventIsFinishedOrMustBePassive();
}

// Picks at most one popup, the first case that holds, and already acts on it: Start begins a new
// pass, and the finishing popups mark the old one as finished. Call it only when the popup will be
// shown, since asking again gives a different answer.
std::optional<std::string> BattlePassController::GetSequencePopup() {
    if (!_services.tutorialDataModel || !_services.tutorialDataModel->HasShownGivenTutorial(TutorialName))
        return std::nullopt;
    const int64_t remaining = RemainingTime();
    const bool running = remaining >= 1 && !_passiveMode;
    const int32_t tempStep = GetCurrentStepTemp();
    std::optional<std::string> popup;
    if (running && _model->IsOwned() && !_model->BonusBankClaimed() && _model->TempKeyCount() >= _maxKeyCount) {
        popup = BattlePassPopupNames::BonusBank;
    } else if (running && !_model->IsOwned() && _services.battlePassConfig &&
               std::ranges::find(_services.battlePassConfig->ReminderPopupCheckPoints, tempStep) !=
                   _services.battlePassConfig->ReminderPopupCheckPoints.end() &&
               GetCurrentStep() != tempStep) {
        // Due when the temporary step stands at a checkpoint and differs from the synchronized
        // step, so it stops being offered once SynchronizeKeyCount has run.
        popup = BattlePassPopupNames::Reminder;
    } else if (IsBattlePassFinished() && !_model->SeeFinishedPopup()) {
        if (UnclaimedRewardCount() >= 1)
            popup = BattlePassPopupNames::UnclaimedRewards;
        else if (!_model->IsOwned() && tempStep >= 2)
            popup = BattlePassPopupNames::FinishedReminder;
        else
            popup = BattlePassPopupNames::Finished;
    } else if (_passiveMode && (_model->SeeFinishedPopup() || _model->PlayerStartingDate() == 0)) {
        // A new pass waits for another calendar month: one started on 5 March can be followed in
        // April, not earlier. A starting date of 0 reads as January 1970, so a first pass is
        // offered at once, and the clamp keeps a damaged date within what the calendar can read.
        const auto now = _services.clock->utcNow();
        const auto start = Serializer::Timestamp::FromUnixTimeSecondsUtc(
            std::clamp<int64_t>(_model->PlayerStartingDate(), 0, LatestReadableStart));
        if (now.month() != start.month() || now.year() != start.year()) popup = BattlePassPopupNames::Start;
    }
    if (!popup) return popup;
    // The actions come after the choice because they change the state it was made from.
    if (*popup == BattlePassPopupNames::Start) {
        StartBattlePass();
    } else if (*popup == BattlePassPopupNames::UnclaimedRewards || *popup == BattlePassPopupNames::FinishedReminder ||
               *popup == BattlePassPopupNames::Finished) {
        FinishedActions();
    }
    return popup;
}

std::string BattlePassController::GetMapButtonPopup() {
    // A pass that was never started is not finished either, so it opens the screen too. The
    // sequence is started first, so events sent from that screen carry the map as their source.
    if (!IsBattlePassFinished()) {
        StartEventSequence(MapSource);
        return BattlePassPopupNames::Screen;
    }
    const std::string popup =
        UnclaimedRewardCount() > 0 ? BattlePassPopupNames::UnclaimedRewards : BattlePassPopupNames::Finished;
    FinishedActions();
    return popup;
}

// --- purchases ---------------------------------------------------------------------------------

void BattlePassController::OwnPurchasedPass(const std::string& productId, const char* operation, const char* success) {
    platform::Log::info("BattlePassController (" + std::string(operation) + ") | Check for productID " + productId +
                        ".");
    // The store's signals are not limited to the pass, so other products end here.
    if (productId != ProductId()) return;
    platform::Log::info("BattlePassController (" + std::string(operation) + ") | " + productId + " " + success);
    _model->SetIsOwned(true);
    _model->SetIsBpBuyer(true);
    _battlePassPurchasedSession = true;
    // The buyer gets the paid reward of step 0 at once. When the same product is reported again,
    // GiveReward finds it claimed and pays nothing more.
    GiveReward(0, true, false);
    OnBattlePassPurchased.raise();
}

void BattlePassController::PurchaseSuccessActions(const store::IAPStore::ProductPtr& product, double,
                                                  const std::string&) {
    // Nothing thrown here travels back into the store's signal; it ends as one line in the log.
    // The throw below sends a missing product the same way.
    try {
        if (!product) throw std::invalid_argument("no product");
        OwnPurchasedPass(product->ProductID, "PurchaseSuccessActions", "Purchase success give rewards.");
    } catch (...) {
        platform::Log::exception("Exception on BattlePassController OnPurchaseSuccess. " + DescribeCurrentError());
    }
}

void BattlePassController::RestoreSuccessActions(const store::IAPStore::PackagePtr&, const std::string& productId,
                                                 bool) {
    try {
        OwnPurchasedPass(productId, "RestoreSuccessActions", "restore success give rewards.");
    } catch (...) {
        platform::Log::exception("Exception on BattlePassController OnRestoreSuccess. " + DescribeCurrentError());
    }
}

}  // namespace ombrix::features::liveevents
