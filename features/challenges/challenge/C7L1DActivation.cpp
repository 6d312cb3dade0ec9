/*
 * Decides when a timed challenge begins, which state it is in and when its window closes, and
 * holds the clock and random helpers for that. The controller checks the stored state as soon as
 * it is built: a challenge that never began or has run out is replaced by one ending at the next
 * 08:00 UTC, and a started one with 30 minutes or less to go moves to PreStart. Results go into
 * the shared data model, with deadlines as Unix seconds. GetUtcNow checks the date and flags
 * failure, while NowUnixSeconds passes on the provider's timestamp unchecked.
 */
#include "features/challenges/challenge/C7L1DActivation.h"

#include <exception>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "features/challenges/challenge/C7L1DData.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Log.h"

namespace ombrix::features::challenges {

uint64_t C7L1DRandom::DeviceSeed() {
    // Each draw gives 32 bits, so two are joined to fill the 64-bit seed.
    std::random_device device;
    return (uint64_t{device()} << 32) ^ device();
}

// A SplitMix64 step: the state advances by a constant and a copy of it is scrambled, so equal
// seeds give equal sequences.
uint64_t C7L1DRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t C7L1DRandom::Range(int32_t minInclusive, int32_t maxInclusive) {
    // An empty or reversed range returns the lower bound without drawing, so the sequence does not
    // advance.
    if (maxInclusive <= minInclusive) return minInclusive;
    // Computed in 64 bits because the full int32_t range has 2^32 values. Range(81, 90) has a span
    // of 10 and yields 81 to 90, both included.
    const uint64_t span = static_cast<uint64_t>(int64_t{maxInclusive} - minInclusive) + 1;
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Next() % span));
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53: the result is at
// least 0 and always below 1.
double C7L1DRandom::Fraction() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

C7L1DDateTimeHelper::C7L1DDateTimeHelper(
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider)
    : _dateTimeNowProvider(std::move(dateTimeNowProvider)) {}

int64_t C7L1DDateTimeHelper::ToUnixSeconds(const platform::DateTime& utc) {
    const int64_t ticks = utc.ticks() - platform::DateTime::UnixEpochTicks;
    const int64_t perSecond = platform::TimeSpan::TicksPerSecond;
    // Integer division truncates toward zero, so negative ticks are rounded down by hand: half a
    // second before 1970 gives -1, not 0.
    return ticks >= 0 ? ticks / perSecond : -((-ticks + perSecond - 1) / perSecond);
}

platform::DateTime C7L1DDateTimeHelper::FromUnixSeconds(int64_t seconds) {
    return platform::DateTime(platform::DateTime::UnixEpochTicks + seconds * platform::TimeSpan::TicksPerSecond,
                              platform::DateTimeKind::Utc);
}

C7L1DDateTime C7L1DDateTimeHelper::GetUtcNow() const {
    const platform::DateTime epoch(1970, 1, 1, platform::DateTimeKind::Utc);
    // A missing clock, an exception from it or a date outside the limits is logged and returned as
    // the epoch with a false flag. StartChallenge and SetAfterFinish then leave the data model
    // untouched.
    try {
        if (!_dateTimeNowProvider) throw std::runtime_error("no game clock");
        const auto now = _dateTimeNowProvider->utcNow();
        if (now < platform::DateTime(2010, 1, 1, platform::DateTimeKind::Utc) ||
            now > platform::DateTime(2077, 1, 1, platform::DateTimeKind::Utc))
            throw std::out_of_range(std::to_string(ToUnixSeconds(now)) +
                                    " _dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception");
        return {now, true};
    } catch (const std::exception& error) {
        platform::Log::error(std::string("_dateTimeNowProvider.UtcNow Exception: ") + error.what());
        return {epoch, false};
    }
}

int64_t C7L1DDateTimeHelper::NowUnixSeconds() const {
    // Without a clock the time reads as 0, so any positive deadline counts as still ahead.
    return _dateTimeNowProvider ? _dateTimeNowProvider->utcNowTimestamp() : 0;
}

// Strict comparison: in the deadline's own second the time is already up.
bool C7L1DDateTimeHelper::IsStillRemaining(int64_t value) const { return NowUnixSeconds() < value; }

// Not clamped: negative once the deadline has passed.
int64_t C7L1DDateTimeHelper::RemainingTimeSeconds(int64_t value) const { return value - NowUnixSeconds(); }

// True from exactly 30 minutes before the end, and still true after it, which is why
// ControlForActivation also asks whether the end is ahead.
bool C7L1DDateTimeHelper::Last30MinControl(int64_t currentChallengeFinishUtcUnixSeconds) const {
    return !IsStillRemaining(currentChallengeFinishUtcUnixSeconds - SECONDS_30_MIN);
}

// This is 24 hours from now, not the next midnight.
int64_t C7L1DDateTimeHelper::GetNextDayUnixSeconds() const { return ToUnixSeconds(GetUtcNow().UTCNow.AddDays(1)); }

int64_t C7L1DDateTimeHelper::GetNext30MinUnixSeconds() const {
    return ToUnixSeconds(GetUtcNow().UTCNow.AddMinutes(30));
}

namespace {
// (low, high]: the players left after each stage, absolute counts that fall stage by stage.
constexpr std::pair<int32_t, int32_t> StageRanges[C7L1DRemainingPlayerCountHelper::MAX_STAGE_COUNT] = {
    {80, 90}, {60, 75}, {45, 60}, {30, 45}, {20, 30}, {13, 20}, {5, 13}};
}  // namespace

C7L1DRemainingPlayerCountHelper::C7L1DRemainingPlayerCountHelper(int32_t maxPlayerCount, C7L1DRandom& random)
    : _maxPlayerCount(maxPlayerCount) {
    GenerateRemainingPlayerCounts(random);
}

void C7L1DRemainingPlayerCountHelper::GenerateRemainingPlayerCounts(C7L1DRandom& random) {
    _remainingPlayerCountsList.clear();
    _remainingPlayerCountsList.push_back(_maxPlayerCount);
    // Range includes both ends, so low + 1 keeps low out: the first stage gives 81 to 90, the
    // second 61 to 75. No stage's high exceeds the low before it, so counts strictly fall between
    // stages. The ranges do not scale with the total at index 0, which is sure to be the largest
    // only above 90.
    for (const auto& [low, high] : StageRanges) _remainingPlayerCountsList.push_back(random.Range(low + 1, high));
}

C7L1DActivationController::C7L1DActivationController(std::shared_ptr<C7L1DDataModel> dataModel,
                                                     std::shared_ptr<C7L1DDateTimeHelper> dateTimeHelper,
                                                     std::shared_ptr<C7L1DSystemDataProvider> systemDataProvider,
                                                     std::shared_ptr<C7L1DRandom> random)
    : _dataModel(std::move(dataModel)),
      _dateTimeHelper(std::move(dateTimeHelper)),
      _systemDataProvider(std::move(systemDataProvider)),
      _random(std::move(random)) {
    ControlForActivation();
}

// The result is always later than now: 07:59 gives 08:00 today, while 08:00 sharp gives 08:00
// tomorrow.
platform::DateTime C7L1DActivationController::WindowEnd(const platform::DateTime& now) {
    const auto today = now.date().AddHours(8);
    return now < today ? today : today.AddDays(1);
}

void C7L1DActivationController::ControlForActivation() {
    _isActivated = true;
    if (ShouldSetNewC7L1D(static_cast<int32_t>(_dataModel->CurrentState()))) StartChallenge();
    // Read after the possible start above, which may have replaced both end and state. A challenge
    // started at 07:45 therefore goes to PreStart in the same call.
    const int64_t end = _dataModel->CurrentChallengeFinishUtcUnixSeconds();
    if (_dataModel->CurrentState() == C7L1DState::Start && _dateTimeHelper->IsStillRemaining(end) &&
        _dateTimeHelper->Last30MinControl(end))
        _dataModel->SetCurrentState(C7L1DState::PreStart);
}

// Each state is measured against its own deadline: Playing and Waiting use the user's, the others
// the challenge's. Lose is never replaced here.
bool C7L1DActivationController::ShouldSetNewC7L1D(int32_t state) const {
    switch (static_cast<C7L1DState>(state)) {
        case C7L1DState::None: return true;
        case C7L1DState::PreStart:
        case C7L1DState::Start:
        case C7L1DState::Finish:
            return !_dateTimeHelper->IsStillRemaining(_dataModel->CurrentChallengeFinishUtcUnixSeconds());
        case C7L1DState::Playing:
            return !_dateTimeHelper->IsStillRemaining(_dataModel->CurrentUserFinishUtcUnixSeconds());
        case C7L1DState::Waiting:
            return !_dateTimeHelper->IsStillRemaining(_dataModel->CurrentUserWaitingFinishUtcUnixSeconds());
        case C7L1DState::Lose: return false;
    }
    return false;
}

bool C7L1DActivationController::StartChallenge() {
    const auto now = _dateTimeHelper->GetUtcNow();
    _isActivated = now.IsUTCNowValid;
    if (!now.IsUTCNowValid) return false;
    const auto end = WindowEnd(now.UTCNow);
    // Reset precedes the setters so that it cannot clear what they write. The new end must also be
    // stored before the popup check, which compares against it.
    _dataModel->Reset();
    _dataModel->SetCurrentState(C7L1DState::Start);
    _dataModel->SetCurrentChallengeFinishUtcUnixSeconds(C7L1DDateTimeHelper::ToUnixSeconds(end));
    ControlForAutomaticallyShownPopup();
    const C7L1DRemainingPlayerCountHelper field(_systemDataProvider->GetTotalUserCount(), *_random);
    _dataModel->SetCurrentChallengeStageRemainingUserCounts(
        std::make_shared<std::vector<int32_t>>(field.GetRemainingPlayerCounts()));
    _isActivated = true;
    return true;
}

void C7L1DActivationController::ControlForAutomaticallyShownPopup() {
    if (_dataModel->StartPopupOpenResetTimeUtcUnixSeconds() < _dataModel->CurrentChallengeFinishUtcUnixSeconds())
        _dataModel->PopupAutomaticallyShown(true);
}

void C7L1DActivationController::SetAfterFinish() {
    if (_dateTimeHelper->IsStillRemaining(_dataModel->CurrentChallengeFinishUtcUnixSeconds())) return;
    const auto now = _dateTimeHelper->GetUtcNow();
    _isActivated = now.IsUTCNowValid;
    if (!now.IsUTCNowValid) return;
    // Always tomorrow's 08:00, unlike WindowEnd: at 07:00 this is 25 hours ahead, not one. State
    // and player counts are left as they are.
    _dataModel->SetCurrentChallengeFinishUtcUnixSeconds(
        C7L1DDateTimeHelper::ToUnixSeconds(now.UTCNow.date().AddDays(1).AddHours(8)));
}

}  // namespace ombrix::features::challenges
