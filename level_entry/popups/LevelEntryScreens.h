#pragma once
// The level entry's popups built in code: the level-play popup with the current level on it, the
// opener's connection, new-levels, coming-soon and loading popups and the plain "no lives" panel,
// each a panel with its title and, where it has one, a button named LevelEntryScreenParts::Button
// that the level entry's wiring gives its listener as the window opens; and "Popup_Update", its
// header and description set from the remote configuration when it opens, the store button and
// the close button, which a forced update hides.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class UrlOpener;
}  // namespace platform

namespace ombrix::config {
class IRemoteConfig;
}  // namespace ombrix::config

namespace ombrix::ui::popups {
class Popup;
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::systems::levels {

struct LevelEntryScreenParts {
    static constexpr const char* Button = "Button";
    static constexpr const char* UpdateClose = "Close";
    // The level-play popup's close, wired as its window opens.
    static constexpr const char* Close = "Close";
};

void AddLevelEntryScreens(ui::popups::PopupCatalog& catalog, const char* levelPlayPopup, int32_t currentLevel);

// The level-play popup under each name the opener may ask for: the normal, hard and super-hard
// forms and the crown-tutorial forms of the three, normal first.
const std::vector<std::string>& LevelPlayPopupNames();
// One more form of the level-play popup, made as AddLevelEntryScreens makes the first.
void AddLevelPlayScreen(ui::popups::PopupCatalog& catalog, const std::string& name, int32_t currentLevel);

// "Popup_NoConnection" for a scene without the map's level entry (a level, whose store answers a
// purchase without a store connection with it): its button closes it on `popups`, which the
// scene's catalogue clearing lets go.
std::shared_ptr<ui::popups::Popup> MakeNoConnectionScreen(std::shared_ptr<ui::popups::PopupManager> popups);

std::shared_ptr<ui::popups::Popup> MakeUpdatePopup(std::shared_ptr<platform::UrlOpener> urlOpener,
                                                   std::shared_ptr<const config::IRemoteConfig> remoteConfig);

}  // namespace ombrix::systems::levels
