#pragma once
// A named, ordered list of level scripts. The level scripts belong to the match-3 rules, so the
// world is written over the script type; a script needs only its LevelNumber here.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::gameplay::match3 {

template <class Script>
class LevelWorldOf {
public:
    explicit LevelWorldOf(std::string name) : name(std::move(name)) {}

    // Below 1 there is no level; past the end the number wraps round by the remainder, so a
    // multiple of the count has none.
    std::shared_ptr<Script> GetLevel(int32_t levelNumber) const {
        if (levelNumber < 1) return nullptr;
        const auto count = static_cast<int32_t>(levels.size());
        if (levelNumber > count && count > 0) levelNumber %= count;
        for (const auto& script : levels)
            if (script && script->LevelNumber == levelNumber) return script;
        return nullptr;
    }

    static inline std::vector<std::shared_ptr<LevelWorldOf>> all;
    std::vector<std::shared_ptr<Script>> levels;
    std::string name;
};

}  // namespace ombrix::gameplay::match3
