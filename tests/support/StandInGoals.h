#pragma once
// A level's goals as the screens that show them ask for them: goals of a kind and an amount,
// done or not, and the level-data provider that hands the list out for level 1.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "gameplay/integration/LevelDataProvider.h"
#include "match3/rules/ports/IMissionEntry.h"
#include "platform/render/Sprite.h"

namespace velmora_test {

class StandInGoal final : public ombrix::gameplay::match3::IMissionEntry {
public:
    // The goal's picture is "Goal_<kind>".
    StandInGoal(std::string kind, int32_t amount, bool done = false, std::string subType = {})
        : kind_(std::move(kind)), subType_(std::move(subType)), amount_(amount), done_(done) {}
    std::string GetMainType() override { return kind_; }
    std::string GetSubType() override { return subType_; }
    int32_t GetMaxAmount() override { return amount_; }
    bool IsMissionCompleted() override { return done_; }
    std::optional<platform::Sprite> GetSprite() override { return platform::Sprite{"Goal_" + kind_}; }
    const std::string& MissionTypeCache() const override { return cache_; }
    void SetMissionTypeCache(std::string value) override { cache_ = std::move(value); }

private:
    std::string kind_;
    std::string subType_;
    int32_t amount_;
    bool done_;
    std::string cache_;
};

class StandInGoals final : public ombrix::gameplay::integration::ILevelDataProvider {
public:
    int32_t LevelNumber() const override { return 1; }
    int32_t GetMissionsCount(int32_t) override { return static_cast<int32_t>(goals.size()); }
    int32_t GetMissionsCount() override { return static_cast<int32_t>(goals.size()); }
    ombrix::gameplay::integration::MissionEntries GetMissionEntries() override { return goals; }
    std::optional<ombrix::gameplay::integration::MissionEntries> GetMissionEntries(int32_t) override { return goals; }
    ombrix::gameplay::integration::MissionEntries goals;
};

}  // namespace velmora_test
