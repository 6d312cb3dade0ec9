#pragma once
// The crown's parts on the map's level-play popups, built in code: the crown-tutorial forms get
// the tutorial banner above their panel (CrownTutorial decides whether it shows).
#include "platform/di/DiContainer.h"

namespace ombrix::ui::popups {
class PopupCatalog;
}

namespace ombrix::features::challenges {

struct CrownScreenParts {
    static constexpr const char* Tutorial = "CrownTutorial";
};

// Adds the crown's parts to the level-play forms already in the catalog; the crown's services
// come from `project`, and without a crown nothing is added.
void AddCrownLevelPlayParts(ui::popups::PopupCatalog& catalog, platform::DiContainer& project);

}  // namespace ombrix::features::challenges
