/*
 * Registers the mode and palette classes by name and sets the static hook that makes colour
 * settings, so both must be in place before a board asks for them.
 */
#include "match3/rules/MatchThreeRules.h"

#include "match3/model/GameplayPrefabsContainer.h"
#include "match3/model/LevelContentTypes.h"
#include "match3/model/Match3ModelTypes.h"
#include "match3/rules/ItemColorPalette.h"
#include "match3/rules/LevelColorSettings.h"
#include "match3/rules/MatchThreeGameplay.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

void MatchThreeRules::Install() {
    Match3ModelTypes::Install();
    LevelContentTypes::Register<MatchThreeGameplay>("MatchThreeGameplay");
    LevelContentTypes::Register<ItemColorPalette>("ItemColorPalette");
    PresetColorSettings::Emit = [](platform::Instantiator* instantiator) -> std::shared_ptr<PresetColorSettings> {
        auto settings = std::make_shared<PresetLevelColorSettings>();
        // Without an instantiator the settings are still made and returned, with the container
        // left as constructed.
        if (instantiator) settings->prefabsContainer = instantiator->tryResolve<GameplayPrefabsContainer>();
        return settings;
    };
}

void MatchThreeRules::Uninstall() { PresetColorSettings::Emit = nullptr; }

}  // namespace ombrix::gameplay::match3
