#pragma once
// The crown's parts in the map and game scenes, built in code:
// - on every form of the level-play popup, the crown bar under the booster box (it animates the
//   last stage change), and on the crown-tutorial forms the tutorial banner above the panel
//   (CrownTutorial decides whether it shows);
// - "Popup_CrownInfo": the stage ring, the three crowns with their ticks and target texts, and
//   its close button;
// - the crown object on the map's canvas with its info button, which opens that popup, and the
//   same object without the button inside the level's top bar in the game scene.
// Without a crown in the container nothing is added.
#include <memory>

#include "platform/di/DiContainer.h"

namespace platform {
class GameObject;
}
namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::challenges {

struct CrownScreenParts {
    static constexpr const char* Tutorial = "CrownTutorial";
    static constexpr const char* Bar = "CrownBar";
    static constexpr const char* MapObject = "CrownMapObject";
    static constexpr const char* InfoButton = "CrownInfoButton";
    static constexpr const char* InfoClose = "Close";
};

// The bar and the tutorial on the level-play forms already in the catalog, and the info popup.
void AddCrownLevelPlayParts(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                            const std::shared_ptr<ui::popups::PopupManager>& popups);
// The crown object with its info button under the map's canvas.
void AddCrownMapObject(platform::GameObject& canvas, platform::DiContainer& project,
                       const std::shared_ptr<ui::popups::PopupManager>& popups);
// The crown object inside the level's top bar `bar`, in the game scene.
void AddCrownGameObject(platform::GameObject& bar, platform::DiContainer& project);

}  // namespace ombrix::features::challenges
