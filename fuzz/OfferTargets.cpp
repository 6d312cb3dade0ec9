// The fuzz target of the feature records remote configuration serves to the daily reward, to
// cross-promotion, to the one-day tournament and to the seven-level challenge (its record and its
// saved run): the text read as each record, refused or used as the features use it.
#include <cstdlib>
#include <memory>
#include <string>

#include "features/challenges/challenge/C7L1DActivation.h"
#include "features/challenges/challenge/C7L1DData.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DData.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "foundation/data/CoreDataModel.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "offers/cross_promo/CrossPromoData.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/json/JsonFields.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora::fuzz {

namespace {

namespace cp = ombrix::offers::crosspromo;
namespace dr = ombrix::features::liveevents::dailyreward;

// Reads the text as a daily reward record and checks that the handler's decision to keep or refuse
// it agrees with the record's own account of what is unusable.
void UseDailyReward(std::string_view text) {
    auto record = std::make_shared<dr::DailyRewardData>();
    if (!platform::fromJsonText(text, *record)) return;
    auto model = std::make_shared<dr::DailyRewardDataModel>();
    // The handler must give no data exactly when Unusable() is not empty. The negations in the
    // check below turn both sides into booleans so that they can be compared.
    dr::DailyRewardConsumableDataHandler handler(record, model);
    // A refused record is no record; a kept one has its seven days.
    if (!handler.GetDailyRewardData() != !record->Unusable().empty()) std::abort();
    // The first and last of the seven days, one step outside each end, and an index far beyond.
    for (const int index : {-1, 0, 6, 7, 1000}) (void)handler.GetSelectedIndexReward(index);
    if (handler.GetDailyRewardData() && handler.GetAllConsumableDatas().size() < 7) std::abort();
}

// Text that is not readable JSON for the record ends here; a record that reads but is unusable
// goes on, and must still answer every call below.
void UseOneDayRecord(std::string_view text) {
    namespace oneday = ombrix::features::tournaments::endless1d;
    auto record = std::make_shared<oneday::TE1DData>();
    if (!platform::fromJsonText(text, *record)) return;
    auto model = std::make_shared<oneday::TE1DDataModel>();
    oneday::TE1DDataController steps(record, model);
    // A refused record gives no steps; a kept one its rising cumulative targets.
    if (steps.CumulativeTargets().empty() != !record->Unusable().empty()) std::abort();
    // Targets must rise strictly: 10, 25, 25 aborts at i = 2. Starting at 1 makes an empty or
    // one-entry list pass without a comparison.
    for (size_t i = 1; i < steps.CumulativeTargets().size(); ++i)
        if (steps.CumulativeTargets()[i] <= steps.CumulativeTargets()[i - 1]) std::abort();
    oneday::TE1DMultiplierController streak(model, steps);
    // Each pass stores a count in the shared model before the index is worked out from it. The
    // last value is the largest a 32-bit count can hold, where an overflowing sum could turn the
    // index negative.
    for (const int32_t points : {0, 1, 1000, 2147483647}) {
        model->SetCurrentCollectableCount(points);
        steps.SetCurrentProgressBarIndex();
        if (model->CurrentProgressIndex() < 0) std::abort();
        streak.TryIncreaseStreak();
        (void)streak.GetCurrentMultiplier();
    }
    for (const int index : {-1, 0, 4, 1000}) (void)steps.GetConsumableReward(index);
}

// Tries one text both as the challenge record and as a saved run, and goes on if either was read,
// so each can be fuzzed beside a default partner.
void UseChallenge(std::string_view text) {
    namespace ch = ombrix::features::challenges;
    ch::C7L1DBase record;
    const bool recordRead = platform::fromJsonText(text, record);
    // The saved run is read as its handler reads it: into the model in place.
    auto model = std::make_shared<ch::C7L1DDataModel>();
    const auto parsed = platform::parseJsonText(text);
    const bool modelRead = parsed.ok() && platform::readJsonValue(parsed.json, *model);
    if (!recordRead && !modelRead) return;
    // Must come before the controllers are built, because they work on the loaded list. It also
    // runs on an untouched model when only the record was read.
    model->RepairLoadedList();
    // A fresh record replaces an unusable one and also drops whatever a failed read had already
    // filled in.
    if (!recordRead || !record.Unusable().empty()) record = ch::C7L1DBase();
    // The clock is fixed, as is the number given to C7L1DRandom below, so a failing input fails
    // the same way when replayed.
    auto clock = std::make_shared<velmora_test::SettableUtcClock>(
        platform::DateTime(2027, 1, 6, 9, 0, 0, platform::DateTimeKind::Utc));
    auto helper = std::make_shared<ch::C7L1DDateTimeHelper>(clock);
    auto data = std::make_shared<ch::C7L1DSystemDataProvider>(record, ch::C7L1DLocalizationKeySO::Shipped(),
                                                              ch::C7L1DPopupNamesSO::Shipped());
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(20);
    // A stored run of any shape is brought up to date and answered without a fault.
    auto activation =
        std::make_shared<ch::C7L1DActivationController>(model, helper, data, std::make_shared<ch::C7L1DRandom>(1));
    ch::C7L1DSystemController rules(activation, model, data, core, helper);
    // Stage 7 is the last of the challenge; the others lie at or before its start, just after its
    // end and at the integer limit.
    for (const int stage : {-1, 0, 7, 8, 2147483647}) (void)rules.GetRemainingUserCount(stage);
    // A negative reward is accepted only if the record itself carries a negative total.
    if (rules.GetWinningReward() < 0 && record.TotalReward >= 0) std::abort();
    (void)rules.GetRemainingTime();
    (void)rules.GetC7L1DEventsLongParameters(false, true, false);
    // The calls that move the run forward come last, after the questions above have been answered
    // on the repaired state.
    rules.TryIncreaseCurrentStage();
    rules.WaitingChallenge();
}

// Reads one text as the campaigns and as the level ranges. Either may fail, and the controller
// then gets null in its place, so each is also tried without the other.
void UseCrossPromo(std::string_view text) {
    auto campaigns = std::make_shared<cp::CrossPromoData>();
    auto levels = std::make_shared<cp::CrossPromoLevel>();
    const bool campaignsRead = platform::fromJsonText(text, *campaigns);
    const bool levelsRead = platform::fromJsonText(text, *levels);
    if (!campaignsRead && !levelsRead) return;
    auto clock = std::make_shared<velmora_test::SettableUtcClock>(
        platform::DateTime(2027, 6, 1, 0, 0, 0, platform::DateTimeKind::Utc));
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    for (const int level : {-5, 0, 1, 15, 35, 2147483647}) {
        // The level is set before the controller is built, and a new controller is made for each
        // level so that no range found for one carries over to the next.
        core->SetCurrentLevel(level);
        cp::CrossPromoDataController controller(nullptr, levelsRead ? levels : nullptr,
                                                campaignsRead ? campaigns : nullptr, clock, core);
        (void)controller.IsCurrentLevelWinLevel(level);
        (void)controller.IsCurrentLevelInLoseLevelRange(level);
        // The position is asked for only after the range call has said yes, and it counts from 1.
        if (controller.IsCurrentLevelInNormalRange(level) && controller.LevelRangePosition() < 1) std::abort();
        controller.SetGameNameAndLinkForMapButton();
        controller.SetGameNameAndLinkForWinSequence(level);
        controller.SetGameNameAndLinkForLoseSequence();
        // An end level of 0 stands for no lose range; any other value requires a position of at
        // least 1.
        if (controller.GetCurrentLoseLevelRangeEndLevel() != 0 && controller.LoseRangePosition() < 1) std::abort();
        (void)controller.GetMapButtonBg();
        (void)controller.GetPopupBg();
    }
}

}  // namespace

// There is no choice byte: the four readers each get the whole text and refuse it on their own, so
// an empty input is fine too.
int FeatureRecordsInput(const uint8_t* data, size_t size) {
    Quiet();
    platform::LogCapture quiet;
    const std::string_view text = TextOf(data, size);
    UseDailyReward(text);
    UseOneDayRecord(text);
    UseChallenge(text);
    UseCrossPromo(text);
    return 0;
}

}  // namespace velmora::fuzz
