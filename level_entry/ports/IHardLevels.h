#pragma once
// Whether a level is hard, super-hard or normal, as the challenges feature marks it, and the
// popup names level entry picks by that. Until the feature is built every level is normal.
#include <memory>
#include <string>

#include "gameplay/loop/ports/IHardLevelVariant.h"

namespace ombrix::systems::levels {

enum class LevelHardness { Normal, Hard, SuperHard };

class IHardLevels {
public:
    virtual ~IHardLevels() = default;
    virtual LevelHardness HardnessOf(int level) const = 0;
};

class NoHardLevels final : public IHardLevels {
public:
    LevelHardness HardnessOf(int) const override { return LevelHardness::Normal; }
};

// The popup name of a level by its hardness: three names, normal first. The choice is the
// variants' common one, asked with the hardness of the level given.
class HardLevelVariant : public gameplay::loop::IHardLevelVariant {
public:
    HardLevelVariant(std::shared_ptr<const IHardLevels> levels, std::string normal, std::string hard,
                     std::string superHard)
        : levels_(std::move(levels)),
          normal_(std::move(normal)),
          hard_(std::move(hard)),
          superHard_(std::move(superHard)) {}

    std::string SetLevelString(int level) const {
        hardness_ = levels_ ? levels_->HardnessOf(level) : LevelHardness::Normal;
        return VariantAction(normal_, hard_, superHard_, normal_);
    }

    // By the hardness the last SetLevelString read (normal before any).
    std::string VariantAction(const std::string& currentPopup, const std::string& hard, const std::string& superHard,
                              const std::string& normal) const override {
        switch (hardness_) {
            case LevelHardness::Hard: return hard;
            case LevelHardness::SuperHard: return superHard;
            case LevelHardness::Normal: return normal;
        }
        return currentPopup;
    }

private:
    std::shared_ptr<const IHardLevels> levels_;
    std::string normal_;
    std::string hard_;
    std::string superHard_;
    // Only a cache of the lists' answer, so asking for a name stays a const question.
    mutable LevelHardness hardness_ = LevelHardness::Normal;
};

class HardLevelPlayVariant final : public HardLevelVariant {
public:
    explicit HardLevelPlayVariant(std::shared_ptr<const IHardLevels> levels)
        : HardLevelVariant(std::move(levels), "Popup_LevelPlay", "Popup_LevelPlay_Hard", "Popup_LevelPlay_SuperHard") {}
};

class HardLevelCrownTutorialVariant final : public HardLevelVariant {
public:
    explicit HardLevelCrownTutorialVariant(std::shared_ptr<const IHardLevels> levels)
        : HardLevelVariant(std::move(levels), "Popup_CrownTutorialLevelPlay", "Popup_CrownHardTutorialLevelPlay",
                           "Popup_CrownSuperHardTutorialLevelPlay") {}
};

}  // namespace ombrix::systems::levels
