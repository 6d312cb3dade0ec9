/*
 * Keeps the player's lives: refills them over time, spends and adds them, and handles unlimited
 * lives and the bank. No timer runs here; ProcessSpendTime works out the periods that have passed
 * whenever a query or change calls it, and on the pause signal. The energy item's last consume
 * time is the shared clock: it holds the start of the running refill period, or FullMarker when
 * nothing is due. Changes go through a transaction on the model first, and the on-screen copy
 * follows where the caller asks for it.
 */
#include "economy/lives/LifeController.h"

#include <algorithm>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::economy::lives {

namespace {

using data::ConsumableItemNames;

data::ConsumableData lifeChangeSet(const char* name, int64_t amount) {
    data::ConsumableData set;
    set.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, amount, data::ConsumableItem::NoCap));
    return set;
}

// A missing item reads as 0, so callers need no null check of their own.
int64_t amountOf(const data::PlayerData& model, const char* name) {
    const auto item = (*model.consumableData())[name];
    return item ? item->amount() : 0;
}

void failed(const char* operation) {
    platform::Log::info(std::string("LifeSystem - ") + operation + " | Transaction failed.");
}

}  // namespace

// The seconds are turned into ticks and added to the Unix epoch: 0 gives the epoch itself, 60 the
// moment one minute later.
platform::DateTime LifePlayerDataProvider::UnixTimeStampToDateTime(int64_t unixSeconds) {
    return platform::DateTime(platform::DateTime::UnixEpochTicks + unixSeconds * platform::TimeSpan::TicksPerSecond,
                              platform::DateTimeKind::Utc);
}

// Members are initialised in declaration order, so _dataProvider has to be declared before both
// models, which are fetched through it.
LifeController::LifeController(std::shared_ptr<IDataProvider<data::PlayerData>> provider,
                               std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeProvider,
                               std::shared_ptr<platform::SignalBus> signalBus)
    : _dataProvider(std::move(provider)),
      _dateTimeProvider(std::move(dateTimeProvider)),
      _model(_dataProvider->Fetch()),
      _uiModel(_dataProvider->FetchUI()),
      _signalBus(std::move(signalBus)) {
    start();
}

// Passes no signal bus, so a controller made this way refills only when one of its methods is
// called.
LifeController::LifeController(std::shared_ptr<FakeLifeDataProvider> provider,
                               std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeProvider)
    : LifeController(std::static_pointer_cast<IDataProvider<data::PlayerData>>(std::move(provider)),
                     std::move(dateTimeProvider), nullptr) {}

void LifeController::start() {
    // Periods that passed before the controller existed are refilled first, before any handler is
    // connected.
    ProcessSpendTime();
    // The signal comes both when the application pauses and when it resumes; each refills.
    if (_signalBus) {
        pauseSubscription_ = _signalBus->Subscribe<utility::SignalApplicationPause>(
            [this](const utility::SignalApplicationPause&) { ProcessSpendTime(); });
    }
    if (const auto unlimited = (*_model->consumableData())[ConsumableItemNames::UnlimitedEnergy]) {
        // Both handlers capture this, so neither connection may outlive the controller.
        unlimitedChanged_ = unlimited->OnChanged().connect(
            [this](data::ConsumableItem& item, const data::ConsumableItem& old) { CheckUnlimitedAdded(item, old); });
    }
}

std::shared_ptr<data::ConsumableItem> LifeController::energy() const {
    return (*_model->consumableData())[ConsumableItemNames::Energy];
}

std::shared_ptr<data::ConsumableItem> LifeController::uiEnergy() const {
    return _uiModel ? (*_uiModel->consumableData())[ConsumableItemNames::Energy] : nullptr;
}

// Without an energy item the limit is 0, which makes AddLife return without adding, as 0 lives
// already reach it.
int64_t LifeController::LifeLimit() const {
    const auto item = energy();
    return item ? item->maxCount() : 0;
}

int LifeController::Amount() const { return static_cast<int>(amountOf(*_model, ConsumableItemNames::Energy)); }

void LifeController::ProcessSpendTime() {
    // Each pass re-reads the item: AddLife below runs this processing again, one level per life,
    // so the loop is bounded by the lives missing.
    while (true) {
        const auto item = energy();
        if (!item) return;
        const int64_t lives = item->amount();
        const int64_t last = item->lastConsumeTime();
        if (lives >= item->maxCount()) {
            if (last != FullMarker) {
                item->SetLastConsumeTime(FullMarker);
                if (const auto shown = uiEnergy()) shown->SetLastConsumeTime(FullMarker);
            }
            return;
        }
        const int64_t now = UtcNowLong();
        // A stamp ahead of the clock, as after the device time was set back, means no period has
        // passed yet.
        if (last >= now) return;
        if (now - last < LifeCooldown()) return;
        // The stamp moves by one period rather than to now, so the started remainder is kept. With
        // a cooldown of 100 and 250 elapsed, two passes add two lives and move the stamp by 200;
        // the remaining 50 count towards the next life.
        const int64_t next = last + LifeCooldown();
        // Moved before the life is added: a listener of OnLifeAdded that calls back into this
        // class cannot count the period twice, and the loop still ends if the transaction is
        // refused.
        item->SetLastConsumeTime(next);
        if (const auto shown = uiEnergy()) shown->SetLastConsumeTime(next);
        // The loop itself goes on with the next period: refilling without AddLife's own closing
        // processing keeps the stack flat however many periods a long absence (or a damaged
        // save's limit) leaves to refill.
        AddLifeThenProcess(1, true, std::string{}, true, false);
    }
}

int64_t LifeController::GetLifeCooldownDuration(const data::PlayerData&) { return GetLifeCooldownDuration(); }

int64_t LifeController::GetLifeCooldownDuration() {
    ProcessSpendTime();
    const auto item = energy();
    if (!item || item->lastConsumeTime() == FullMarker) return NoCooldown;
    // With a stamp of 1000, a cooldown of 100 and a time of 1030, 70 remain.
    return item->lastConsumeTime() + LifeCooldown() - UtcNowLong();
}

int64_t LifeController::UnlimitedLifeDuration() {
    ProcessSpendTime();
    // The amount of this item is read as the moment the unlimited lives end, not as a count: an
    // end of 1060 at time 1000 leaves 60.
    const int64_t end = amountOf(*_model, ConsumableItemNames::UnlimitedEnergy);
    const int64_t now = UtcNowLong();
    return end < now ? NoCooldown : end - now;
}

int64_t LifeController::LifeBank() const { return amountOf(*_model, ConsumableItemNames::EnergyBank); }

bool LifeController::HasUnlimitedLife() const {
    // The end moment itself still counts as unlimited.
    return amountOf(*_model, ConsumableItemNames::UnlimitedEnergy) >= UtcNowLong();
}

bool LifeController::HasLife() {
    // Refills first, so a life that has just come due is counted.
    ProcessSpendTime();
    if (amountOf(*_model, ConsumableItemNames::Energy) > 0) return true;
    return HasUnlimitedLife();
}

void LifeController::AddLife(int64_t amount, bool updateUI, const std::string& source, bool triggerEarnEvent) {
    AddLifeThenProcess(amount, updateUI, source, triggerEarnEvent, true);
}

// Adds at most the missing lives: with 3 lives, a limit of 5 and an amount of 4, 2 are added, and
// the event carries that 2. At the limit it returns without an event. The process flag is false
// only for the refill loop, which does the follow-up itself.
void LifeController::AddLifeThenProcess(int64_t amount, bool updateUI, const std::string& source, bool triggerEarnEvent,
                                        bool process) {
    if (amount < 0) throw ArgumentOutOfRangeError("amount", "Adding life amount can't be negative!");
    if (amount == 0) throw ArgumentOutOfRangeError("amount", "Adding life amount can't be zero!");
    const int64_t lives = amountOf(*_model, ConsumableItemNames::Energy);
    const int64_t limit = LifeLimit();
    if (lives >= limit) return;
    const auto change = lifeChangeSet(ConsumableItemNames::Energy, std::min(amount, limit - lives));
    data::Transaction<data::ConsumableData> transaction(*_model->consumableData());
    if (!transaction.AddThenCommit(change)) {
        failed("AddLife");
        return;
    }
    if (triggerEarnEvent) OnLifeAdded.raise(source, change);
    if (updateUI && _uiModel) _uiModel->consumableData()->Add(change);
    if (process) ProcessSpendTime();
}

bool LifeController::TrySpendLife(bool updateUI) {
    // Brings lives and stamp up to date before the spend, so a due life can be spent too.
    ProcessSpendTime();
    // Also while unlimited lives run: every caller ignores the answer, and nothing is taken.
    if (amountOf(*_model, ConsumableItemNames::Energy) == 0) return false;
    if (HasUnlimitedLife()) return true;
    const auto change = lifeChangeSet(ConsumableItemNames::Energy, 1);
    // UpdateSpendTime is handed to the transaction because taking a life from full has to start
    // the refill clock.
    data::Transaction<data::ConsumableData> transaction(*_model->consumableData(), [this] { UpdateSpendTime(); });
    if (!transaction.RemoveThenCommit(change)) {
        failed("TrySpendlife");
        return false;
    }
    if (updateUI && _uiModel) _uiModel->consumableData()->Remove(change);
    OnLifeSpent.raise(updateUI);
    return true;
}

void LifeController::UpdateSpendTime() {
    const auto item = energy();
    const int64_t now = UtcNowLong();
    // Relies on FullMarker being later than any current time. A period already running keeps its
    // start: after a life spent at 1000, another spent at 1040 leaves the stamp at 1000.
    if (!item || item->lastConsumeTime() <= now) return;
    // Spending from full starts the first refill period now.
    item->SetLastConsumeTime(now);
    if (const auto shown = uiEnergy()) shown->SetLastConsumeTime(now);
}

void LifeController::SetMaxLife(int32_t maxLife, bool updateUI) {
    if (maxLife < 0) throw ArgumentOutOfRangeError("maxLife", "Max life amount can't be negative!");
    if (maxLife == 0) throw ArgumentOutOfRangeError("maxLife", "Max life amount can't be zero!");
    const auto change = lifeChangeSet(ConsumableItemNames::Energy, maxLife);
    // The limit is set outside the transaction and before it, because the filling below depends on
    // the new cap. It therefore stays changed when the commit is refused.
    if (const auto item = energy()) item->SetMaxCount(maxLife);
    const auto shown = uiEnergy();
    if (shown) shown->SetMaxCount(maxLife);
    // Computed from the copy's own amount, which may differ from the model's. Going from 5 to 8
    // with 5 shown gives 3; a limit lowered to 5 with 7 shown would give -2 and is clamped to 0.
    const int64_t uiMissing =
        shown ? std::clamp<int64_t>(shown->maxCount() - shown->amount(), 0, shown->maxCount()) : 0;
    const auto uiChange = lifeChangeSet(ConsumableItemNames::Energy, uiMissing);
    // The item's cap turns the addition into a filling up to the new limit; lives above a
    // lowered limit stay.
    data::Transaction<data::ConsumableData> transaction(*_model->consumableData());
    if (!transaction.AddThenCommit(change)) {
        failed("SetMaxLife");
        return;
    }
    if (updateUI && _uiModel) _uiModel->consumableData()->Add(uiChange);
    ProcessSpendTime();
}

void LifeController::AddUnlimitedLife(int64_t seconds, bool updateUI) {
    if (seconds < 0) throw ArgumentOutOfRangeError("seconds", "Unlimited life minutes can't be negative!");
    if (seconds == 0) throw ArgumentOutOfRangeError("seconds", "Unlimited life minutes can't be zero!");
    // Full lives and the unlimited time travel in one change set, so they are committed together
    // or not at all.
    data::ConsumableData change;
    change.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(ConsumableItemNames::Energy, LifeLimit(), data::ConsumableItem::NoCap));
    change.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(ConsumableItemNames::UnlimitedEnergy,
                                                                            seconds, data::ConsumableItem::NoCap));
    data::Transaction<data::ConsumableData> transaction(*_model->consumableData());
    if (!transaction.AddThenCommit(change)) {
        failed("AddUnlimitedLife");
        return;
    }
    if (updateUI && _uiModel) {
        data::Transaction<data::ConsumableData> shown(*_uiModel->consumableData());
        shown.AddThenCommit(change);
    }
    ProcessSpendTime();
}

void LifeController::CheckUnlimitedAdded(const data::ConsumableItem& item, const data::ConsumableItem& old) {
    // Only a rise fills the lives; lowering the amount, as ResetUnlimitedLife does, passes without
    // effect. The on-screen copy is left as it is, since AddLife gets false for it.
    if (item.amount() <= old.amount()) return;
    const int64_t limit = LifeLimit();
    // AddLife throws on an amount of 0, which a missing energy item would produce.
    if (limit >= 1) AddLife(limit, false, std::string{}, true);
}

void LifeController::ResetUnlimitedLife(bool updateUI) {
    const int64_t now = UtcNowLong();
    const auto copy = _model->consumableData()->Copy();
    // One before now, because HasUnlimitedLife still accepts an end equal to now: at time 1000 it
    // stores 999.
    if (const auto unlimited = (*copy)[ConsumableItemNames::UnlimitedEnergy]) unlimited->SetAmount(now - 1);
    data::Transaction<data::ConsumableData> transaction(*_model->consumableData());
    // The copy holds the whole inventory, so the on-screen side is set to the model's state for
    // every item, not just this one.
    if (transaction.SetThenCommit(*copy) && updateUI && _uiModel) _uiModel->consumableData()->Set(*copy);
}

void LifeController::AddLifeToBank(int32_t amount) {
    // Zero is accepted here, unlike in AddLife.
    if (amount < 0) throw ArgumentOutOfRangeError("amount", "Life amount can't be negative!");
    data::Transaction<data::ConsumableData> transaction(*_model->consumableData());
    if (!transaction.AddThenCommit(lifeChangeSet(ConsumableItemNames::EnergyBank, amount))) failed("AddLifeToBank");
}

void LifeController::TransferLivesFromBank() {
    const int64_t missing = LifeLimit() - amountOf(*_model, ConsumableItemNames::Energy);
    const int64_t bank = LifeBank();
    if (missing < 1 || bank <= 0) return;
    // With a limit of 5, 3 lives and 4 in the bank, 2 move and 2 stay. The test above ensures at
    // least 1, which AddLife requires.
    const int64_t moved = std::min(bank, missing);
    data::Transaction<data::ConsumableData> transaction(*_model->consumableData());
    // The bank is charged first, so a refusal here ends the transfer before any life is added.
    if (!transaction.RemoveThenCommit(lifeChangeSet(ConsumableItemNames::EnergyBank, moved))) {
        failed("TransferLivesFromBank");
        return;
    }
    AddLife(moved, true, std::string{}, true);
}

}  // namespace ombrix::economy::lives
