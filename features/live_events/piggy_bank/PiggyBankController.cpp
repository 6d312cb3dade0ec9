/*
 * Runs a weekly coin bank and reports it to analytics. Won levels raise the temporary progress in
 * the data model, the map step compares it with the shown progress to decide on a popup, and
 * GiveReward pays it out and moves the model to the next step. Store purchases and restores come
 * in as events and end in that same GiveReward. Checkpoints and products come from the record
 * chosen in the constructor, which also sets the passive flag that the map step needs before it
 * restarts a week. Popup events need StartSequence first, because they carry its source.
 */
#include "features/live_events/piggy_bank/PiggyBankController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/analytics/EventListsData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::systems::analytics::analyticsevent::EventListsData;

constexpr int64_t PiggyDaySeconds = 86400;
constexpr int64_t PiggyCycleEndSeconds = 8 * 3600;

// Integer division in C++ rounds towards zero, so a moment before 1970 would land on the wrong
// day: -1 / 86400 is 0, while this gives day -1. The divisor must be positive.
int64_t PiggyFloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Call this only from inside a catch block: the bare throw raises the exception being handled
// again to find its type, and with none in flight it would terminate the program.
std::string PiggyDescribeError() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

// The static object outlives every caller, so GetStepData can return a reference even when the
// record has no steps.
const PiggyBankStep& PiggyNoStep() {
    static const PiggyBankStep none;
    return none;
}

}  // namespace

// --- analytics sequences -------------------------------------------------------------------

void PiggyBankPopupEventProvider::ReleaseSequence() {
    if (_sequenceStack.empty()) return;
    platform::Log::info("BattlePassAnalyticEventProvider | Sequence exist in stack. stack will be cleared...");
    _sequenceStack.clear();
}

void PiggyBankPopupEventProvider::StartSequence(const std::string& source) {
    // Releasing first keeps the stack at one entry at most, so back() is the running sequence.
    ReleaseSequence();
    platform::Log::info("PiggyBankAnalyticEventProvider | Push to stack a new event. Source : " + source);
    _sequenceStack.push_back(source);
}

signals::EventListsDataPtr PiggyBankPopupEventProvider::Lists(const std::string& source, bool purchase) const {
    // Product and step are read from the model at this call, not when the sequence started; once
    // GiveReward has run they name the next step.
    auto texts = std::make_shared<EventListsData::TextList>(
        EventListsData::TextList{{"type", "inapp"},
                                 {"item_id", controller_.GetCurrentStepData().PiggyBankStepProductID.GetProductID()},
                                 {"popup_source", source}});
    if (purchase) texts->emplace_back("FeatureType", "default");
    return std::make_shared<EventListsData>(
        std::move(texts),
        std::make_shared<EventListsData::LongList>(EventListsData::LongList{{"step", controller_.CurrentStep()}}),
        std::make_shared<EventListsData::DoubleList>());
}

void PiggyBankPopupEventProvider::SendOpenEvent() {
    // With no listener the lists are not even built.
    if (_sequenceStack.empty() || controller_.PopupEventProvider.OnPopupOpen.empty()) return;
    controller_.PopupEventProvider.OnPopupOpen.raise(Lists(_sequenceStack.back(), false));
}

void PiggyBankPopupEventProvider::SendClickEvent() {
    if (_sequenceStack.empty() || controller_.PopupEventProvider.OnPopupClick.empty()) return;
    controller_.PopupEventProvider.OnPopupClick.raise(Lists(_sequenceStack.back(), false));
}

void PiggyBankPopupEventProvider::SendPurchaseEvent() {
    if (_sequenceStack.empty()) return;
    if (controller_.PopupEventProvider.OnPurchase.empty() == false)
        controller_.PopupEventProvider.OnPurchase.raise(Lists(_sequenceStack.back(), true));
    // Outside the listener check, so the sequence closes even when nobody hears the purchase.
    ReleaseSequence();
}

std::string PiggyBankPopupEventProvider::GetSource() const {
    return _sequenceStack.empty() ? std::string() : _sequenceStack.back();
}

// --- construction --------------------------------------------------------------------------

PiggyBankController::PiggyBankController(PiggyBankServices services)
    : _model(services.piggyBankDataModel), _services(std::move(services)), _piggyBankPopupEventProvider(*this) {
    // _model is declared before _services, so it is copied before the services are moved; from
    // here on the body must read _services, not the emptied parameter. These three are used later
    // without null checks.
    if (!_model || !_services.playerData || !_services.clock)
        throw std::invalid_argument("PiggyBankController needs its model, the inventory and the clock");
    // The record is read once: a newer remote record is cached by the loader for the next run.
    if (_services.piggyBankInitializer) _piggyBankData = _services.piggyBankInitializer->CurrentData();
    // Covers both a run without a loader and a loader that holds no record.
    if (!_piggyBankData) _piggyBankData = _services.record;
    // After this block _piggyBankData is never null, which StepCount and the step lookups rely on.
    if (!_piggyBankData || !_piggyBankData->WhyUnusable().empty()) {
        platform::Log::error("PiggyBankController | No piggy bank record the bank can run: the bank stays off.");
        _piggyBankData = std::make_shared<PiggyBankData>();
    }
    if (const auto& store = _services.iapController) {
        connections_ += store->OnPurchaseSucceededAction.connect(
            [this](const store::IAPStore::ProductPtr& product, double price, const std::string& currency) {
                PurchaseSuccessActions(product, price, currency);
            });
        connections_ += store->OnRestoreSucceeded.connect(
            [this](const store::IAPStore::PackagePtr& package, const std::string& id, bool automatic) {
                RestoreSuccessActions(package, id, automatic);
            });
    }
    // Has to follow the choice of record, since it reads StepCount.
    CheckEventIsFinishedOrMustBePassive();
}

// The store handlers capture a bare this, so they must be disconnected before the controller goes;
// the destructor calls this as well.
void PiggyBankController::Dispose() { connections_.clear(); }

int32_t PiggyBankController::CurrentLevel() const {
    return _services.coreDataModel ? _services.coreDataModel->currentLevel() : 0;
}

// --- time and state ------------------------------------------------------------------------

int64_t PiggyBankController::GetNextMonday(int64_t start) {
    // Example: start 0 is day 0, a Thursday, so dayOfWeek is 4 and add is 4; the result is 4 *
    // 86400 + 28800 = 374400, Monday 5 January 1970 at 08:00.
    const int64_t day = PiggyFloorDiv(start, PiggyDaySeconds);
    // 1970-01-01 was a Thursday: day 0 counts 4 from Sunday.
    const int64_t dayOfWeek = ((day + 4) % 7 + 7) % 7;
    // Days until Monday with Sunday as 0: Sunday gives 1, Monday 0, Tuesday 6.
    int64_t add = (8 - dayOfWeek) % 7;
    // A start on Monday at 07:59 ends a minute later, but one at exactly 08:00 gets the full seven
    // days, so a new cycle never ends at its own start.
    if (add == 0 && start - day * PiggyDaySeconds >= PiggyCycleEndSeconds) add = 7;
    return (day + add) * PiggyDaySeconds + PiggyCycleEndSeconds;
}

// A starting date of 0 puts the end in January 1970, so a bank never started also reads 0 here;
// IsPiggyBankFinished checks the date to tell the two apart.
int64_t PiggyBankController::RemainingTime() const {
    return std::max<int64_t>(0, GetNextMonday(_model->PlayerStartingDate()) - _services.clock->utcNowTimestamp());
}

bool PiggyBankController::IsPiggyBankActive() const { return RemainingTime() >= 1 && !_passiveMode; }

// GiveReward leaves the step at StepCount + 1 after the last break.
bool PiggyBankController::IsPiggyBankCompleted() const { return _model->CurrentStep() == StepCount() + 1; }

bool PiggyBankController::IsPiggyBankFinished() const {
    return RemainingTime() == 0 && _model->PlayerStartingDate() != 0;
}

// Equality is enough because GetProgressAsPossible stops the coins exactly at the last checkpoint.
bool PiggyBankController::IsCurrentStepCompleted() const {
    return GetCurrentStepData().Last() == _model->CurrentStepTempProgress();
}

// Looks at the shown progress, so coins not yet synchronized do not count.
bool PiggyBankController::CheckPointPassed() const {
    return _model->CurrentStepProgress() >= GetCurrentStepData().First();
}

// Only ever raises the flag; StartPiggyBank is where it is lowered.
void PiggyBankController::CheckEventIsFinishedOrMustBePassive() {
    if (_model->PlayerStartingDate() == 0 || RemainingTime() == 0 || IsPiggyBankCompleted() || StepCount() < 1)
        _passiveMode = true;
}

const PiggyBankStep& PiggyBankController::GetStepData(int32_t step) const {
    const auto& steps = _piggyBankData->PiggyBankSteps;
    if (steps.empty() || StepCount() < 1) return PiggyNoStep();
    // The log tests the list's length but the clamp uses StepCount. With 7 steps in use and 9
    // listed, step 8 returns step 7 without a log; with 7 listed it is logged too.
    if (step < 1 || step > static_cast<int32_t>(steps.size())) {
        platform::Log::exception(
            "PiggyBankController -> GetCurrentStepData, PiggyBankSteps array invalid index. PiggyBank Data model "
            "current step is " +
            std::to_string(_model->CurrentStep()));
    }
    // WhyUnusable demands at least StepCount steps, so the clamped index stays inside the list.
    const int32_t clamped = std::clamp(step, 1, StepCount());
    return steps[static_cast<size_t>(clamped - 1)];
}

std::pair<int32_t, std::vector<int32_t>> PiggyBankController::GetStepProgress() const {
    return {_model->CurrentStepProgress(), GetCurrentStepData().CheckPoints};
}

std::pair<int32_t, int32_t> PiggyBankController::GetProgressBarValuesWithLimit() const {
    return {_model->CurrentStepProgress(), GetCurrentStepData().Last()};
}

std::pair<int32_t, int32_t> PiggyBankController::GetProgressBarTempValuesWithLimit() const {
    return {_model->CurrentStepTempProgress(), GetCurrentStepData().Last()};
}

int32_t PiggyBankController::GetCurrentPiggyObjectListIndex(int32_t step) const {
    // Tested before PaidStep, so these two steps get kind 2 whether free or paid: steps 5 and 7 in
    // a week of 7.
    if (step == StepCount() || step == StepCount() - 2) return 2;
    return GetStepData(step).PaidStep ? 1 : 0;
}

std::string PiggyBankController::GetBreakParticle(int32_t step) const {
    if (!_services.piggyBankConfig) return {};
    const auto& effects = _services.piggyBankConfig->PiggyBankParticles;
    const auto kind = static_cast<size_t>(GetCurrentPiggyObjectListIndex(step));
    return kind < effects.size() ? effects[kind] : std::string();
}

std::string PiggyBankController::GetPiggyVisual(int32_t step) const {
    if (!_services.piggyBankConfig || step < 1) return {};
    const auto& piggies = _services.piggyBankConfig->PiggyBanks;
    // The upper limit gives a completed bank the last step's picture. Should StepCount be 0, the
    // -1 turns into a huge size_t and fails the bounds test below, giving an empty name.
    const auto index = static_cast<size_t>(std::min(step, StepCount()) - 1);
    return index < piggies.size() ? piggies[index] : std::string();
}

// --- the cycle -----------------------------------------------------------------------------

void PiggyBankController::StartPiggyBank() {
    // A record without steps keeps the bank passive even after a start.
    _passiveMode = StepCount() < 1;
    _model->SetPlayerStartingDate(_services.clock->utcNowTimestamp());
    _model->SetCurrentStep(1);
    _model->SetCurrentStepProgress(0);
    _model->SetCurrentStepTempProgress(0);
    _model->SetStepStartLevel(CurrentLevel());
    // Raised last, so listeners read the new cycle from the model.
    OnPiggyBankStart.raise("start");
}

std::optional<std::string> PiggyBankController::SequenceActions() {
    // The clock may have passed the week's end since the last check, so the flag is refreshed
    // before anything depends on it.
    CheckEventIsFinishedOrMustBePassive();
    if (!_services.tutorialDataModel || !_services.tutorialDataModel->HasShownGivenTutorial(TutorialName))
        return std::nullopt;
    std::optional<std::string> popup;
    if (RemainingTime() >= 1 && !_passiveMode && MustOpenPopupAndStartEventOnSequence())
        popup = PiggyBankPopupNames::Popup;
    // A week completed early is passive too, but matches neither condition and waits here until
    // its time runs out.
    if (_passiveMode && (_model->PlayerStartingDate() == 0 || IsPiggyBankFinished())) {
        // A full free piggy left unbroken at the end of its week is still the player's.
        if (_model->PlayerStartingDate() != 0 && !IsPiggyBankCompleted() && !GetCurrentStepData().PaidStep &&
            IsCurrentStepCompleted())
            GiveReward();
        // Must come after GiveReward: it resets the step and the temporary progress, which is the
        // amount paid.
        StartPiggyBank();
    }
    return popup;
}

bool PiggyBankController::MustOpenPopupAndStartEventOnSequence() {
    const auto& step = GetCurrentStepData();
    const int32_t progress = _model->CurrentStepProgress();
    const int32_t temp = _model->CurrentStepTempProgress();
    // True when the first checkpoint lies between what was shown and what was collected. With
    // checkpoints 100 and 300, shown 80 and collected 120 opens the popup. Shown 80 and collected
    // 300 also stops here, so a jump over both counts as the mid source.
    if (step.PaidStep && progress < step.First() && step.First() <= temp) {
        StartEventSequence(SequenceMidSource);
        SendOpenEvent();
        return true;
    }
    // A free step that became full opens the popup too, but without an analytics sequence.
    const bool full = progress < step.Last() && step.Last() <= temp;
    if (step.PaidStep && full) {
        StartEventSequence(SequenceFullSource);
        SendOpenEvent();
    }
    return full;
}

int32_t PiggyBankController::GetProgressAsPossible(int32_t count) {
    // The floor of 0 keeps the range given to clamp valid if the progress already exceeds the last
    // checkpoint. With a last checkpoint of 300 and 280 collected, 50 coins add only 20, and the
    // return value tells the caller so.
    const int32_t room = std::max(0, GetCurrentStepData().Last() - _model->CurrentStepTempProgress());
    const int32_t added = std::clamp(count, 0, room);
    // Goes before the write, because it compares the old progress with the new sum.
    CheckMinimumEventAnalytic(added);
    _model->SetCurrentStepTempProgress(_model->CurrentStepTempProgress() + added);
    return added;
}

void PiggyBankController::CheckMinimumEventAnalytic(int32_t added) {
    const auto& step = GetCurrentStepData();
    const int32_t temp = _model->CurrentStepTempProgress();
    // Fires on the crossing alone: 80 + 30 over a checkpoint of 100 raises it, and further coins
    // from 110 do not.
    if (step.PaidStep && temp < step.First() && temp + added >= step.First())
        OnPiggyBankStepCheckPointComplete.raise("minimum");
}

bool PiggyBankController::GiveReward() {
    const auto& step = GetCurrentStepData();
    // The flag and the step number are kept for the pay-out event and for the move to the next
    // step.
    const bool paid = step.PaidStep;
    const int32_t number = _model->CurrentStep();
    data::ConsumableData reward;
    reward.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(Coins, _model->CurrentStepTempProgress(), data::ConsumableItem::NoCap));
    if (!data::Transaction<data::ConsumableData>(*_services.playerData->consumableData()).AddThenCommit(reward)) {
        platform::Log::error(data::transactionFailedLine("PiggyBankController", "GiveReward"));
        return false;
    }
    OnPiggyBankGiveReward.raise(
        RewardSource, reward,
        std::make_shared<EventListsData>(
            std::make_shared<EventListsData::TextList>(
                EventListsData::TextList{{"RewardType", paid ? "Paid" : "Free"}}),
            std::make_shared<EventListsData::LongList>(EventListsData::LongList{{"RewardStep", number}}),
            std::make_shared<EventListsData::DoubleList>()));
    platform::Log::info("PiggyBankController (GiveReward) | Transaction successful.");
    OnPiggyBankStepComplete.raise("full");
    // The events above go out while the model still holds the broken step; the start event below
    // waits until the new step is fully set.
    _model->SetCurrentStep(number + 1);
    // The shown progress is not touched here; RestoreSuccessActions and StartPiggyBank zero it
    // themselves.
    _model->SetCurrentStepTempProgress(0);
    _model->SetStepStartLevel(CurrentLevel());
    OnPiggyBankStepStart.raise("start");
    return true;
}

// Once both values are equal, MustOpenPopupAndStartEventOnSequence returns false until new coins
// cross a checkpoint.
void PiggyBankController::SynchronizeProgress() { _model->SetCurrentStepProgress(_model->CurrentStepTempProgress()); }

std::string PiggyBankController::GetMapButtonPopup() {
    MapButtonActions(PiggyBankPopupNames::Popup);
    return PiggyBankPopupNames::Popup;
}

void PiggyBankController::MapButtonActions(const std::string& popup) {
    // A free or completed bank still opens from the map, since GetMapButtonPopup returns the name
    // regardless; it just sends no analytics.
    if (popup != PiggyBankPopupNames::Popup || IsPiggyBankCompleted() || !GetCurrentStepData().PaidStep) return;
    StartEventSequence(MapSource);
    SendOpenEvent();
}

// --- purchases -----------------------------------------------------------------------------

void PiggyBankController::PurchaseSuccessActions(const store::IAPStore::ProductPtr& product, double,
                                                 const std::string&) {
    // Exceptions end in the log here, the missing product's included, and do not travel back into
    // the store's event.
    try {
        if (!product) throw std::invalid_argument("no product");
        if (IsPiggyBankCompleted() || !GetCurrentStepData().PaidStep) return;
        if (product->ProductID != GetCurrentStepData().PiggyBankStepProductID.GetProductID()) return;
        // Stays set until SetPiggyBankPurchased lowers it; a refused transaction leaves it as it
        // was.
        if (GiveReward()) _piggyBankPurchased = true;
    } catch (...) {
        platform::Log::exception("Exception on PiggyBankController OnPurchaseSuccess. " + PiggyDescribeError());
    }
}

void PiggyBankController::RestoreSuccessActions(const store::IAPStore::PackagePtr&, const std::string& productId,
                                                bool) {
    try {
        if (IsPiggyBankCompleted() || !GetCurrentStepData().PaidStep) return;
        if (productId != GetCurrentStepData().PiggyBankStepProductID.GetProductID()) return;
        // Unlike a purchase, a restore zeroes the shown progress itself and leaves the purchased
        // flag alone.
        if (GiveReward()) _model->SetCurrentStepProgress(0);
    } catch (...) {
        platform::Log::exception("Exception on PiggyBankController OnRestoreSuccess. " + PiggyDescribeError());
    }
}

}  // namespace ombrix::features::liveevents
