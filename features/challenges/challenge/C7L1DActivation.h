#pragma once
// When a challenge run exists and who the player races against.
// - C7L1DDateTimeHelper: the game clock with a sanity check (a reading outside 2010 to 2077, or a
//   clock that throws, is logged and reads as 1970-01-01, not valid), deadlines 24 hours and 30
//   minutes ahead, and Unix-second comparisons with now.
// - C7L1DActivationController: at start-up brings the stored run up to date (a new run for the
//   current 08:00-to-08:00 UTC window when the stored one is over; a Lose is kept until shown),
//   and after a finish moves a window that has already ended to the next day's 08:00.
// - C7L1DRemainingPlayerCountHelper: the simulated field of a new run, entry 0 the configured
//   field and entries 1 to 7 drawn from fixed, falling ranges.
// Every draw of the challenge comes from one C7L1DRandom, seeded from the game's seed, with its
// own mapping into a range, so one seed plays one challenge on every build.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/DateTime.h"

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::features::challenges {

class C7L1DDataModel;
class C7L1DSystemDataProvider;

// splitmix64: small, fast and the same on every platform and standard library.
class C7L1DRandom {
public:
    explicit C7L1DRandom(uint64_t seed) : state_(seed) {}
    // Seeded from the device: for a run without a game seed.
    static uint64_t DeviceSeed();

    uint64_t Next();
    // Uniform in [minInclusive, maxInclusive]; minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxInclusive);
    // Uniform in [0, 1).
    double Fraction();

private:
    uint64_t state_;
};

struct C7L1DDateTime {
    platform::DateTime UTCNow;
    bool IsUTCNowValid = false;
};

class C7L1DDateTimeHelper {
public:
    static constexpr int64_t SECONDS_30_MIN = 1800;

    explicit C7L1DDateTimeHelper(std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeNowProvider);

    C7L1DDateTime GetUtcNow() const;
    bool IsStillRemaining(int64_t value) const;
    int64_t RemainingTimeSeconds(int64_t value) const;
    // Now is at most 30 minutes before the given window end, or past it.
    bool Last30MinControl(int64_t currentChallengeFinishUtcUnixSeconds) const;
    int64_t GetNextDayUnixSeconds() const;
    int64_t GetNext30MinUnixSeconds() const;

    static int64_t ToUnixSeconds(const platform::DateTime& utc);
    static platform::DateTime FromUnixSeconds(int64_t seconds);

private:
    int64_t NowUnixSeconds() const;

    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _dateTimeNowProvider;
};

class C7L1DRemainingPlayerCountHelper {
public:
    static constexpr int32_t MAX_STAGE_COUNT = 7;

    C7L1DRemainingPlayerCountHelper(int32_t maxPlayerCount, C7L1DRandom& random);
    const std::vector<int32_t>& GetRemainingPlayerCounts() const { return _remainingPlayerCountsList; }

private:
    void GenerateRemainingPlayerCounts(C7L1DRandom& random);

    int32_t _maxPlayerCount;
    std::vector<int32_t> _remainingPlayerCountsList;
};

class C7L1DActivationController {
public:
    C7L1DActivationController(std::shared_ptr<C7L1DDataModel> dataModel,
                              std::shared_ptr<C7L1DDateTimeHelper> dateTimeHelper,
                              std::shared_ptr<C7L1DSystemDataProvider> systemDataProvider,
                              std::shared_ptr<C7L1DRandom> random);

    void ControlForActivation();
    bool ShouldSetNewC7L1D(int32_t state) const;
    // A new run for the current window; false (the model untouched) when the clock failed.
    bool StartChallenge();
    void ControlForAutomaticallyShownPopup();
    void SetAfterFinish();
    bool IsActivated() const { return _isActivated; }

    // The window end after `now`: today's 08:00 UTC when now is strictly before it, else tomorrow's.
    static platform::DateTime WindowEnd(const platform::DateTime& now);

private:
    std::shared_ptr<C7L1DDataModel> _dataModel;
    std::shared_ptr<C7L1DDateTimeHelper> _dateTimeHelper;
    std::shared_ptr<C7L1DSystemDataProvider> _systemDataProvider;
    std::shared_ptr<C7L1DRandom> _random;
    bool _isActivated = true;
};

}  // namespace ombrix::features::challenges
