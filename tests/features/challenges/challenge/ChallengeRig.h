#pragma once
// The seven-level challenge over a settable UTC clock, a player at a chosen level and a temporary
// save folder: its model, activation, rules and the screens' services, built as the project's
// installer builds them (the record given directly: level 10, pot 10000, a field of 100).
#include <memory>
#include <vector>

#include "features/challenges/challenge/C7L1DActivation.h"
#include "features/challenges/challenge/C7L1DData.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/base/DateTime.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace ch = ombrix::features::challenges;

inline platform::DateTime ChallengeUtc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return platform::DateTime(year, month, day, hour, minute, second, platform::DateTimeKind::Utc);
}

inline int64_t ChallengeUnix(const platform::DateTime& at) { return ch::C7L1DDateTimeHelper::ToUnixSeconds(at); }

inline ch::C7L1DBase ChallengeRecord(int32_t startLevel = 10, int32_t reward = 10000, int32_t field = 100) {
    ch::C7L1DBase record;
    record.StartLevel = startLevel;
    record.TotalReward = reward;
    record.TotalUserCount = field;
    return record;
}

struct ChallengeRig {
    // `prepare` runs on the loaded model before the activation, as a stored run would be.
    template <class Prepare>
    ChallengeRig(platform::DateTime now, Prepare prepare, int level = 10, uint64_t seed = 3)
        : clock(std::make_shared<SettableUtcClock>(now)), random(std::make_shared<ch::C7L1DRandom>(seed)) {
        core->SetCurrentLevel(level);
        prepare(*model);
        activation = std::make_shared<ch::C7L1DActivationController>(model, helper, data, random);
        controller = std::make_shared<ch::C7L1DSystemController>(activation, model, data, core, helper);
        changes = controller->OnStateChange.connect([this] { ++stateChanges; });
    }
    explicit ChallengeRig(platform::DateTime now, int level = 10, uint64_t seed = 3)
        : ChallengeRig(
              now, [](ch::C7L1DDataModel&) {}, level, seed) {}

    void Advance(int64_t seconds) { clock->present = clock->present.AddSeconds(static_cast<double>(seconds)); }
    // A joined run at the given stage.
    void PlayTo(int stage) {
        controller->PlayingChallenge();
        for (int i = 0; i < stage; ++i) controller->TryIncreaseCurrentStage();
    }

    TempDataFolder folder;
    std::shared_ptr<SettableUtcClock> clock;
    std::shared_ptr<ch::C7L1DRandom> random;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ch::C7L1DDataProvider> provider = std::make_shared<ch::C7L1DDataProvider>();
    std::shared_ptr<ch::C7L1DDataModel> model = provider->Model;
    std::shared_ptr<ch::C7L1DDateTimeHelper> helper = std::make_shared<ch::C7L1DDateTimeHelper>(clock);
    std::shared_ptr<ch::C7L1DSystemDataProvider> data = std::make_shared<ch::C7L1DSystemDataProvider>(
        ChallengeRecord(), ch::C7L1DLocalizationKeySO::Shipped(), ch::C7L1DPopupNamesSO::Shipped());
    std::shared_ptr<ch::C7L1DActivationController> activation;
    std::shared_ptr<ch::C7L1DSystemController> controller;
    int stateChanges = 0;
    platform::Connection changes;
};

}  // namespace velmora_test
