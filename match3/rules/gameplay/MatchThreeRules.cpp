/*
 * Registers the match rules' content classes under text names, and builds a board's colour
 * settings and its random chip strategy. The two makers hold no state: whatever they need comes in
 * through their arguments, and the caller shares ownership of what they return.
 */
#include "match3/rules/gameplay/MatchThreeRules.h"

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/level/Match3ModelTypes.h"
#include "match3/rules/colors/ItemColorPalette.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/goals/CollectorItemGoals.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

void MatchThreeRules::Install() {
    Match3ModelTypes::Install();
    // The text is a literal apart from the class name, so renaming the class leaves the registered
    // name as it was.
    LevelContentTypes::Register<MatchThreeGameplay>("MatchThreeGameplay");
    LevelContentTypes::Register<ItemColorPalette>("ItemColorPalette");
    // The sources of new chips and the controller every board drives them through.
    LevelContentTypes::Register<DefaultChipGenerator>("DefaultChipGenerator");
    LevelContentTypes::Register<ExtendedChipGenerator>("ExtendedChipGenerator");
    LevelContentTypes::Register<ChipGeneratorController>("ChipGeneratorController");
    // The board's goals and the level's move limit.
    LevelContentTypes::Register<ColorCollectionGoal>("ColorCollectionGoal");
    LevelContentTypes::Register<ContentCollectionGoal>("ContentCollectionGoal");
    LevelContentTypes::Register<ColoredCollectionGoalForCollectorItem>("ColoredCollectionGoalForCollectorItem");
    LevelContentTypes::Register<ContentCollectionGoalForCollectorItem>("ContentCollectionGoalForCollectorItem");
    LevelContentTypes::Register<LevelMovements>("LevelMovements");
}

std::shared_ptr<PresetColorSettings> MatchThreeBoardColors::MakeColorSettings(platform::Instantiator& instantiator) {
    auto settings = std::make_shared<PresetLevelColorSettings>();
    // Set after construction, since the settings are made with no arguments; they are returned
    // whatever the lookup gives.
    settings->prefabsContainer = instantiator.tryResolve<GameplayPrefabsContainer>();
    return settings;
}

std::shared_ptr<IChipColorStrategy> MatchThreeBoardColors::MakeRandomStrategy(
    const std::shared_ptr<Slots>& slots, const std::shared_ptr<PresetColorSettings>& colors) {
    // The strategy takes the level settings, not the port type, so a checked cast recovers them
    // and shares ownership with `colors`. Null, or settings of another type, arrive at the
    // strategy as a null pointer.
    return std::make_shared<ChipColorStrategyRandom>(slots, std::dynamic_pointer_cast<LevelColorSettings>(colors));
}

}  // namespace ombrix::gameplay::match3
