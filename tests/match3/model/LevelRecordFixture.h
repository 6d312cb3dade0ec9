#pragma once
// The stored level record the level-record tests start from, and the smallest templates
// container that plays it. Level 42: colours [0, 2, 4] of the six-colour palette "CandyColors";
// level extensions 0 "ColorCollectionGoal" and 1 "Movements" (18 moves); field 0 is 2x2 with a
// "Chip" at (0, 0), a slot given twice and one off the board, and a "Gravitation" extension;
// field 1 is 3x1 with no slot list.
#include <filesystem>
#include <memory>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "platform/content/ContentStore.h"

namespace velmora_test {

using ombrix::gameplay::match3::GameplayPrefabsContainer;
namespace dataholders = ombrix::gameplay::match3::dataholders;

inline const std::filesystem::path levelFixtures =
    std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/match3/model/fixtures";

inline constexpr size_t fixturePaletteColours = 6;

inline GameplayPrefabsContainer LevelRecordContainer() {
    GameplayPrefabsContainer container;
    auto gameplay = std::make_shared<dataholders::MatchThreeGameplayData>();
    gameplay->ID = "MatchThreeGameplay";
    auto physics = std::make_shared<dataholders::RealisticChipPhysicData>();
    physics->ID = "RealisticChipPhysic";
    auto palette = std::make_shared<dataholders::ItemColorPaletteData>();
    palette->ID = "CandyColors";
    palette->Colors.resize(fixturePaletteColours);
    container.scriptables = {
        {"MatchThreeGameplay", gameplay}, {"RealisticChipPhysic", physics}, {"CandyColors", palette}};
    return container;
}

inline platform::Json LevelRecordJson() {
    const platform::ContentStore store({levelFixtures});
    return store.loadJson("Level_42").json;
}

}  // namespace velmora_test
