#pragma once
// A piggy bank as the tests drive it: a record of sixteen steps (step 1 free [500], step 2 paid
// [300, 1000] with the product "com.velmora.piggy_bank_step_2", the rest free [100 * step]), a
// fresh progress model, a player whose inventory holds the coins, the tutorial "PiggyBank" seen,
// a settable clock on Wednesday 2026-03-11 12:00 UTC and the store stand-in of the battle pass's
// tests, which raises purchases and restores as the store would.
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "foundation/data/CoreDataModel.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/support/Inventory.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {

inline constexpr const char* PiggyBankTestProduct = "com.velmora.piggy_bank_step_2";

inline std::shared_ptr<ombrix::features::liveevents::PiggyBankData> PiggyBankTestRecord(int32_t stepCount = 16) {
    auto record = std::make_shared<ombrix::features::liveevents::PiggyBankData>();
    record->_version = 1;
    record->StepCount = stepCount;
    for (int32_t step = 1; step <= stepCount; ++step) {
        ombrix::features::liveevents::PiggyBankStep entry;
        entry.CheckPoints = {100 * step};
        if (step == 1) entry.CheckPoints = {500};
        if (step == 2) {
            entry.CheckPoints = {300, 1000};
            entry.PaidStep = true;
            entry.PiggyBankStepProductID.ProductIdAndroid = PiggyBankTestProduct;
        }
        record->PiggyBankSteps.push_back(entry);
    }
    return record;
}

class PiggyBankTestTutorials final : public ombrix::gameplay::integration::TutorialDataModel {
public:
    bool HasShownGivenTutorial(const std::string& name) const override { return shown.count(name) != 0; }
    void ShownTutorialsAdd(const std::string& name) override { shown.insert(name); }
    std::set<std::string> shown{"PiggyBank"};
};

struct PiggyBankRig {
    explicit PiggyBankRig(std::shared_ptr<ombrix::features::liveevents::PiggyBankData> record = PiggyBankTestRecord())
        : record(std::move(record)) {
        config->PiggyBanks = std::vector<std::string>(16, "PiggyBank_Piggy_Free");
        config->PiggyBankParticles = {"PiggyBank_Break_Free", "PiggyBank_Break_Paid", "PiggyBank_Break_Big"};
    }

    // Made at the first use, so a test may set the saved state first, as a new run finds it.
    ombrix::features::liveevents::PiggyBankController& controller() {
        if (!controller_) {
            ombrix::features::liveevents::PiggyBankServices services;
            services.playerData = player;
            services.record = record;
            services.piggyBankConfig = config;
            services.clock = clock;
            services.iapController = store;
            services.piggyBankDataModel = model;
            services.coreDataModel = core;
            services.tutorialDataModel = tutorials;
            controller_ = std::make_shared<ombrix::features::liveevents::PiggyBankController>(std::move(services));
        }
        return *controller_;
    }
    std::shared_ptr<ombrix::features::liveevents::PiggyBankController> shared() {
        controller();
        return controller_;
    }
    // The bank started now at `step` with the coins shown and collected.
    ombrix::features::liveevents::PiggyBankController& At(int32_t step, int32_t progress, int32_t temp) {
        auto& bank = controller();
        bank.StartPiggyBank();
        model->SetCurrentStep(step);
        model->SetCurrentStepProgress(progress);
        model->SetCurrentStepTempProgress(temp);
        return bank;
    }
    void Restart() { controller_.reset(); }
    int64_t Coins() const {
        const auto item = (*player->consumableData())["VirtualCurrency"];
        return item ? item->amount() : -1;
    }

    std::shared_ptr<ombrix::features::liveevents::PiggyBankData> record;
    std::shared_ptr<ombrix::features::liveevents::PiggyBankConfig> config =
        std::make_shared<ombrix::features::liveevents::PiggyBankConfig>();
    std::shared_ptr<ombrix::data::PlayerData> player = PlayerWithItems({{"VirtualCurrency", 1000}});
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 11, 12, 0, 0, platform::DateTimeKind::Utc));
    std::shared_ptr<BattlePassTestStore> store = std::make_shared<BattlePassTestStore>();
    std::shared_ptr<ombrix::features::liveevents::PiggyBankDataModel> model =
        std::make_shared<ombrix::features::liveevents::PiggyBankDataModel>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<PiggyBankTestTutorials> tutorials = std::make_shared<PiggyBankTestTutorials>();

private:
    std::shared_ptr<ombrix::features::liveevents::PiggyBankController> controller_;
};

}  // namespace velmora_test
