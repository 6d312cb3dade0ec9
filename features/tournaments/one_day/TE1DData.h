#pragma once
// The one-day tournament's record (remote key "TE1DData", cache "te1ddj", shipped resource
// "TE1DData"): the streak multipliers by streak index and the reward steps, each with the points
// that complete it counted from the end of the step before. A record the feature cannot run is
// refused, with one log line, and the record in use stays: fewer than five multipliers (the
// streak's cap reads index 4), a multiplier below 1, no reward step (the progress index would be
// -1), a step whose target is not above 0, or targets whose sum passes the points' range.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::tournaments::endless1d {

struct TE1DProgressBarRewards {
    data::ConsumableData ConsumableData;
    int32_t Target = 0;

    static const platform::JsonFields<TE1DProgressBarRewards>& jsonFields();
};

class TE1DData final : public data::IHasVersion {
public:
    static constexpr const char* FullName = "Ombrix.Features.Tournament.Endless1D.Model.TE1DData";
    // The streak index of the cap; the list must reach it.
    static constexpr int32_t MaxStreakIndex = 4;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }
    void SetVersion(int32_t version) { _version = version; }

    std::vector<int32_t> Multipliers;
    std::vector<TE1DProgressBarRewards> ProgressBarRewards;

    // Why the feature cannot run this record; empty when it can.
    std::string Unusable() const;

    static const platform::JsonFields<TE1DData>& jsonFields();

private:
    int32_t _version = 0;
};

inline constexpr config::ConfigRecordRow TE1DDataRow{"te1ddj", "TE1DData", "TE1DData"};

class TE1DDataInitializer final : public config::RemoteServiceDataInitializer<TE1DData> {
public:
    TE1DDataInitializer(platform::FrameTasks& timers, config::PathData pathData,
                        std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

    // The record in use when the feature can run it; null (logged once) otherwise.
    std::shared_ptr<const TE1DData> UsableData() const;

protected:
    bool ValidateRemoteData(const TE1DData& dataFromRemote) override;

private:
    mutable const TE1DData* refusedLogged_ = nullptr;
};

}  // namespace ombrix::features::tournaments::endless1d
