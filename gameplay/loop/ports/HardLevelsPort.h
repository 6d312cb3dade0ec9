#pragma once
// The hard and super-hard levels as the level flow asks them, and the popup names that follow
// from the current level's state. The hard-levels feature implements the lists; until then the
// game binds one in which no level is hard (state 3).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "gameplay/loop/ports/IHardLevelVariant.h"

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

// The variants' common part: the level state read from the lists, and the choice by it.
class HardLevelAbstractVariant : public IHardLevelVariant {
public:
    explicit HardLevelAbstractVariant(std::shared_ptr<HardLevelsBaseSO> hardLevelSO)
        : _hardLevelSO(std::move(hardLevelSO)) {}

    std::string VariantAction(const std::string& currentPopup, const std::string& hard, const std::string& superHard,
                              const std::string& normal) const override {
        switch (_levelState) {
            case HardLevelsBaseSO::HardState: return hard;
            case HardLevelsBaseSO::SuperHardState: return superHard;
            case HardLevelsBaseSO::NormalState: return normal;
            default: return currentPopup;
        }
    }
    // Reads the current level's state again: a level change shows at the next call.
    virtual void SetLevelState() const { _levelState = _hardLevelSO ? _hardLevelSO->GetLevelState() : 0; }

protected:
    std::shared_ptr<HardLevelsBaseSO> _hardLevelSO;
    // Only a cache of the lists' answer, so asking for a name stays a const question.
    mutable int32_t _levelState = 0;
};

// One popup's name table: its three names, and the name it keeps from the last no-argument ask
// (the first is `popupName`).
class HardLevelVariant : public HardLevelAbstractVariant {
public:
    HardLevelVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels, std::string hard, std::string superHard,
                     std::string normal, std::string popupName)
        : HardLevelAbstractVariant(std::move(hardLevels)),
          hardPopup_(std::move(hard)),
          superHardPopup_(std::move(superHard)),
          normalPopup_(std::move(normal)),
          _popupName(std::move(popupName)) {}

    // The name for the state; `popup` for any other state. The kept name stays.
    std::string SetLevelString(const std::string& popup) const {
        SetLevelState();
        return VariantAction(popup, hardPopup_, superHardPopup_, normalPopup_);
    }
    // The name for the state, kept for the next ask; the kept one for any other state.
    std::string SetLevelString() {
        _popupName = SetLevelString(_popupName);
        return _popupName;
    }
    const std::string& normalPopup() const { return normalPopup_; }
    const std::string& hardPopup() const { return hardPopup_; }
    const std::string& superHardPopup() const { return superHardPopup_; }

private:
    std::string hardPopup_;
    std::string superHardPopup_;
    std::string normalPopup_;
    std::string _popupName;
};

class HardLevelPlayOnVariant final : public HardLevelVariant {
public:
    explicit HardLevelPlayOnVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Bar_PlayOn_Hard", "Bar_PlayOn_SuperHard", "Bar_PlayOn",
                           "Bar_GameLitePlayOn") {}
};

// The rewarded play-on bar of the current level's hard state.
class HardLevelPlayOnRewardedVariant final : public HardLevelVariant {
public:
    static constexpr const char* Normal = "Bar_PlayOn_Rewarded";
    explicit HardLevelPlayOnRewardedVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Bar_PlayOn_Rewarded_Hard", "Bar_PlayOn_Rewarded_SuperHard", Normal,
                           Normal) {}
};

class HardLevelPlayVariant final : public HardLevelVariant {
public:
    explicit HardLevelPlayVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Popup_LevelPlay_Hard", "Popup_LevelPlay_SuperHard",
                           "Popup_LevelPlay", "Popup_LevelPlay") {}
};

// The pre-level ad bar of the current level's hard state; bound beside the others, asked by none yet.
class HardLevelPrePlayAdsVariant final : public HardLevelVariant {
public:
    explicit HardLevelPrePlayAdsVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Bar_PrePlayADS_Hard", "Bar_PrePlayADS_SuperHard", "Bar_PrePlayADS",
                           "Bar_PrePlayADS") {}
};

class HardLevelRetryVariant final : public HardLevelVariant {
public:
    explicit HardLevelRetryVariant(std::shared_ptr<HardLevelsBaseSO> hardLevels)
        : HardLevelVariant(std::move(hardLevels), "Popup_RetryLevel_Hard", "Popup_RetryLevel_SuperHard",
                           "Popup_RetryLevel", "Popup_RetryLevel") {}
};

}  // namespace ombrix::gameplay::loop
