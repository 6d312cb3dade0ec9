#pragma once
// The online profile's four popups as the game draws them, added to a popup stack's catalogue:
// the profile popup (name, avatar, the avatar grid, Save and the name editor's button), the name
// editor, the first-name popup and the first-picture popup. Their parts carry the names below, so
// the headless player and the tests reach them in a shown window.
#include <functional>
#include <memory>

namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::nakama {

class NakamaProfileController;
struct ProfilePopupServices;

struct ProfileScreenParts {
    static constexpr const char* Username = "Username";
    static constexpr const char* Avatar = "Avatar";
    static constexpr const char* EditButton = "EditButton";
    static constexpr const char* GreyEditButton = "GreyEditButton";
    static constexpr const char* SaveButton = "SaveButton";
    static constexpr const char* Grid = "AvatarGrid";
    static constexpr const char* Cell = "AvatarCell";
    static constexpr const char* CellFrame = "SelectionFrame";
    static constexpr const char* CellIndicator = "SelectionIndicator";
    static constexpr const char* NameInput = "NameInput";
    static constexpr const char* Info = "Info";
    static constexpr const char* ContinueButton = "ContinueButton";
    static constexpr const char* Loading = "LoadingIndicator";
    static constexpr const char* CloseButton = "CloseButton";
};

// The popups' services on that stack: its floating texts (made through `instantiator`, under the
// stack's layer) and the profile service as `profile` finds it when asked.
std::shared_ptr<ProfilePopupServices> MakeProfilePopupServices(
    const std::shared_ptr<ombrix::ui::popups::PopupManager>& popups, platform::DiContainer& instantiator,
    std::function<std::shared_ptr<NakamaProfileController>()> profile);

void AddProfilePopups(ombrix::ui::popups::PopupCatalog& catalog, const std::shared_ptr<ProfilePopupServices>& services);

}  // namespace ombrix::nakama
