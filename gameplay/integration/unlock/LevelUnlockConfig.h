#pragma once
// The weekly level schedule, remote-configurable (cached as "lvlck", remote key
// "LevelUnlockConfig", shipped as "levelUnlockConfig"): how many levels are open from the start
// date, how many more each whole week after it, and the highest level that can ever open. A
// remote record whose start date does not read is refused, so the local one stays in force.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "platform/base/DateTime.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

struct LevelUnlockConfig final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Gameplay.LevelUnlock.LevelUnlockConfig";

    LevelUnlockConfig() = default;
    // Stores the date re-written as "yyyy-MM-dd HH:mm:ss" (as given when it does not read).
    LevelUnlockConfig(int32_t version, const std::string& initialDateTime, int32_t initialLevelCount,
                      int32_t maximumLevelCount, int32_t levelsPerWeek, bool disableNewLevelUnlock);

    int32_t version_ = 0;
    std::string initialDateTime;
    int32_t initialLevelCount = 0;
    int32_t maximumLevelCount = 0;
    int32_t levelsPerWeek = 0;
    bool disableNewLevelUnlock = false;

    int version() const override { return version_; }
    int32_t Version() const { return version_; }
    // The start of the schedule as a local date-time; none when the text does not read.
    std::optional<platform::DateTime> InitialDateTime() const;
    void SetInitialDateTime(const platform::DateTime& value);

    // The version is not compared.
    bool operator==(const LevelUnlockConfig& other) const;

    static const platform::JsonFields<LevelUnlockConfig>& jsonFields();
};

class LevelUnlockConfigInitializer final : public config::RemoteServiceDataInitializer<LevelUnlockConfig> {
public:
    LevelUnlockConfigInitializer(platform::FrameTasks& timers, config::PathData pathData,
                                 std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const LevelUnlockConfig& dataFromRemote) override;
};

}  // namespace ombrix::gameplay::integration
