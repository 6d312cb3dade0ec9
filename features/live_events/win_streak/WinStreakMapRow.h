#pragma once
// The win streak on the map scene: the frames of its three screens in the map's catalog, each a
// titled panel with a Close button (their contents come with the screens themselves), and its
// two steps of the map's button group under their step names. The streak has no map button
// yet: the map step plays no entrance and goes on at once.
#include <memory>

#include "platform/scene/GameObject.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {
class FeaturesWithFlyerSequenceElement;
}

namespace ombrix::features::liveevents {

class WinStreakSystemController;

struct WinStreakMapNames {
    static constexpr const char* CloseButton = "Close";
};

// The frames in the catalog, and the component on `host` that gives their Close buttons the
// stack when a window opens.
void AddWinStreakPopupFrames(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                             const std::shared_ptr<ui::popups::PopupManager>& popupManager);

struct WinStreakMapSteps {
    std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> map;
    std::shared_ptr<map::sequence::FeaturesWithFlyerSequenceElement> session;
};
WinStreakMapSteps MakeWinStreakMapSteps(const std::shared_ptr<WinStreakSystemController>& controller,
                                        const std::shared_ptr<ui::popups::PopupManager>& popupManager);

}  // namespace ombrix::features::liveevents
