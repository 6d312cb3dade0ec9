#pragma once
// The hard and super-hard levels as the level flow asks them, and the popup names that follow
// from the current level's state. The hard-levels feature implements the lists; until then the
// game binds one in which no level is hard (state 3).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace ombrix::gameplay::loop {

class HardLevelsBaseSO {
public:
    static constexpr int32_t HardState = 1;
    static constexpr int32_t SuperHardState = 2;
    static constexpr int32_t NormalState = 3;

    virtual ~HardLevelsBaseSO() = default;
    // 1 when the current level is hard, else 2 when it is super-hard, else 3.
    virtual int32_t GetLevelState() const = 0;
    virtual bool IsLevelHard(int32_t level) const = 0;
    virtual bool IsLevelSuperHard(int32_t level) const = 0;
};

// Chooses among three names by the current level's hard state; `popup` for any other state.
class HardLevelVariant {
public:
    HardLevelVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels, std::string hard, std::string superHard,
                     std::string normal)
        : hardLevels_(std::move(hardLevels)),
          hard_(std::move(hard)),
          superHard_(std::move(superHard)),
          normal_(std::move(normal)) {}
    virtual ~HardLevelVariant() = default;

    std::string SetLevelString(const std::string& popup) const {
        switch (hardLevels_->GetLevelState()) {
            case HardLevelsBaseSO::HardState: return hard_;
            case HardLevelsBaseSO::SuperHardState: return superHard_;
            case HardLevelsBaseSO::NormalState: return normal_;
            default: return popup;
        }
    }

private:
    std::shared_ptr<HardLevelsBaseSO> hardLevels_;
    std::string hard_;
    std::string superHard_;
    std::string normal_;
};

class HardLevelPlayOnVariant final : public HardLevelVariant {
public:
    explicit HardLevelPlayOnVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Bar_PlayOn_Hard", "Bar_PlayOn_SuperHard", "Bar_PlayOn") {}
};

// The rewarded play-on bar of the current level's hard state.
class HardLevelPlayOnRewardedVariant final : public HardLevelVariant {
public:
    static constexpr const char* Normal = "Bar_PlayOn_Rewarded";
    explicit HardLevelPlayOnRewardedVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Bar_PlayOn_Rewarded_Hard", "Bar_PlayOn_Rewarded_SuperHard", Normal) {
    }
    // Any other state keeps the name given last, the normal bar at first.
    std::string SetLevelString() {
        last_ = HardLevelVariant::SetLevelString(last_);
        return last_;
    }

private:
    std::string last_ = Normal;
};

class HardLevelPlayVariant final : public HardLevelVariant {
public:
    explicit HardLevelPlayVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Popup_LevelPlay_Hard", "Popup_LevelPlay_SuperHard",
                           "Popup_LevelPlay") {}
};

// The pre-level ad bar of the current level's hard state; bound beside the others, asked by none yet.
class HardLevelPrePlayAdsVariant final : public HardLevelVariant {
public:
    explicit HardLevelPrePlayAdsVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Bar_PrePlayADS_Hard", "Bar_PrePlayADS_SuperHard", "Bar_PrePlayADS") {
    }
};

class HardLevelRetryVariant final : public HardLevelVariant {
public:
    explicit HardLevelRetryVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Popup_RetryLevel_Hard", "Popup_RetryLevel_SuperHard",
                           "Popup_RetryLevel") {}
};

}  // namespace ombrix::gameplay::loop
