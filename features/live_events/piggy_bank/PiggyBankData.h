#pragma once
// The piggy bank's record: the week's ladder of steps, each with its coin checkpoints (the last is
// the piggy's capacity, the first of a paid step the minimum before it can be bought) and, for a
// paid step, the store product that breaks it. It may come from remote configuration
// ("PiggyBank"), cached as "pb", shipped as "PiggyBank".
//
// A record with fewer steps than its StepCount, or with a step without checkpoints, would leave
// the bank without a step to fill: it is refused wherever it comes from (logged), and the cached
// or shipped record stays in use.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::features::liveevents {

struct PiggyBankProductID : store::ProductID {
    static const platform::JsonFields<PiggyBankProductID>& jsonFields();
};

struct PiggyBankStep {
    std::vector<int32_t> CheckPoints;
    bool PaidStep = false;
    PiggyBankProductID PiggyBankStepProductID;

    int32_t First() const { return CheckPoints.empty() ? 0 : CheckPoints.front(); }
    int32_t Last() const { return CheckPoints.empty() ? 0 : CheckPoints.back(); }
    static const platform::JsonFields<PiggyBankStep>& jsonFields();
};

struct PiggyBankData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Features.LiveEvents.PiggyBank.PiggyBankData";

    int32_t _version = 0;
    int32_t StepCount = 0;
    std::vector<PiggyBankStep> PiggyBankSteps;

    int version() const override { return _version; }
    int Version() const { return _version; }
    // At least one step, StepCount steps in the list, each with ascending, positive checkpoints.
    // Empty when usable, else why not.
    std::string WhyUnusable() const;

    static const platform::JsonFields<PiggyBankData>& jsonFields();
};

class PiggyBankInitializer final : public config::RemoteServiceDataInitializer<PiggyBankData> {
public:
    static constexpr config::ConfigRecordRow Row{"pb", "PiggyBank", "PiggyBank"};

    PiggyBankInitializer(platform::FrameTasks& timers, config::PathData pathData,
                         std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    // A cached record the bank cannot run gives way to the shipped one.
    void InitializeCurrentData() override;
    bool ValidateRemoteData(const PiggyBankData& dataFromRemote) override;
};

// The designer's data of the piggies: the picture of each step's piggy (by step number - 1), and
// the break effects by piggy kind (0 free, 1 paid, 2 the big piggies).
struct PiggyBankConfig {
    std::vector<std::string> PiggyBanks;
    std::vector<std::string> PiggyBankParticles;
};

}  // namespace ombrix::features::liveevents
