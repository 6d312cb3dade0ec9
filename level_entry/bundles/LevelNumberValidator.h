#pragma once
// The level numbers the content catalog holds: every locator key "Level_<n>" read as n (a key
// whose rest is no number is logged and skipped, and the test levels -1 and 9999 never count),
// their smallest and greatest, and a logged exception when the numbering has a gap. Nothing is
// known until Refresh.
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace platform {
class ContentSystem;
}  // namespace platform

namespace ombrix::systems::bundles {

class LevelNumberValidator {
public:
    static inline const std::set<int> TestLevels{-1, 9999};

    static LevelNumberValidator& Instance();

    void Refresh(const platform::ContentSystem& content);
    void FindLevels(const std::vector<std::vector<std::string>>& locators);
    void FindMinMax();
    void ValidateLevelCount() const;
    bool IsLevelAvailable(int level) const { return Min <= level && level <= Max; }
    int GetClampedLevel(int level) const;

    int Min = 0;
    int Max = 0;

private:
    std::set<int> _levels;
};

}  // namespace ombrix::systems::bundles
