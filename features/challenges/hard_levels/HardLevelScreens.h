#pragma once
// The level's mark where the player meets it, built in code: a badge of a ribbon, a mark and a
// text ("Hard Level"), each restyled by the current level's mark when it is enabled. It stands
// above the panel of every form of the level-play popup and along the top edge of the level's
// top bar in the game scene. Without the hard-level lists in the container nothing is added.
#include <memory>

#include "platform/di/DiContainer.h"

namespace platform {
class GameObject;
}
namespace ombrix::ui::popups {
class PopupCatalog;
}

namespace ombrix::features::challenges {

struct HardLevelScreenParts {
    static constexpr const char* Badge = "HardLevelBadge";
    static constexpr const char* Ribbon = "Ribbon";
    static constexpr const char* NormalRibbon = "Ribbon_Normal";
    static constexpr const char* HardRibbon = "Ribbon_Hard";
    static constexpr const char* SuperHardRibbon = "Ribbon_SuperHard";
    static constexpr const char* Mark = "Mark";
    static constexpr const char* Label = "Label";
    static constexpr const char* NormalKey = "Title_Difficulty_Normal";
    static constexpr const char* HardKey = "Title_Difficulty_Hard";
    static constexpr const char* SuperHardKey = "Title_Difficulty_SuperHard";
};

// The badge on every level-play form already in the catalog.
void AddHardLevelPlayParts(ui::popups::PopupCatalog& catalog, platform::DiContainer& project);
// The badge along the top edge of the level's top bar `bar`, shown in its scene.
void AddHardLevelGameParts(platform::GameObject& bar, platform::DiContainer& project);

}  // namespace ombrix::features::challenges
