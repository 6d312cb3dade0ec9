#pragma once
// The screens of a level's end, as plain templates in the game scene's popup catalog under the
// names the level flow opens (the play-on bars are app/PlayOnBarScreens): the retry popups (a title,
// one goal item per goal of the level with a tick or a cross, Map and Retry), the no-moves popup
// (OK) and the light mode's level-play popup (the level to play and OK). They are built in code,
// the same headless, in tests and in the window.
//
// Their buttons act when a window opens: Map leaves for the map behind the loading cover (once),
// Retry loads "LevelCommon" to play the level again, OK closes its popup. A play-on bar's offer
// shows the moves the play-on would grant when the bar opens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class ILevelDataProvider;
}  // namespace ombrix::gameplay::integration

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::systems::levels {
class LoadingScreenController;
}  // namespace ombrix::systems::levels

namespace ombrix::systems::levels {

struct LevelScreenNames {
    static const std::vector<std::string>& PlayOnBars();
    static const std::vector<std::string>& RetryPopups();
    static constexpr const char* NoPossibleMoves = "Popup_NoPossibleMoves";
    static constexpr const char* GameLiteLevelPlay = "Popup_GameLiteLevelPlay";
};

// The button names the screens carry.
struct LevelScreenButtonNames {
    static constexpr const char* Continue = "Continue";
    static constexpr const char* Close = "Close";
    static constexpr const char* Map = "Map";
    static constexpr const char* Retry = "Retry";
    static constexpr const char* Ok = "OK";
    static constexpr const char* Offer = "Offer";
    static constexpr const char* LevelField = "LevelField";
    static constexpr const char* Goals = "Goals";
    static constexpr const char* GoalTick = "Tick";
    static constexpr const char* GoalCross = "Cross";
};

// The light popup stores the typed level as the current level of `coreDataModel`. The retry popups
// show `retryBanner` (an offer placed under their panel) when one is given.
void AddLevelScreens(ombrix::ui::popups::PopupCatalog& catalog,
                     std::shared_ptr<ombrix::data::CoreDataModel> coreDataModel = nullptr,
                     std::shared_ptr<const platform::GameObject> retryBanner = nullptr);

// A goal item of the level's end screens (the retry popups, the play-on bar): the goal at the
// item's place among its siblings, its picture with a tick over it when it was reached, else a
// cross.
std::shared_ptr<platform::GameObject> GoalEntryTemplate(
    std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider> goals, platform::Vector2 size);

class LevelScreenButtons {
public:
    // `playOnMoves` answers the moves a play-on grants now, `goals` the level's goals when a retry popup opens (none
    // shows no goal item).
    LevelScreenButtons(ombrix::ui::popups::PopupManager& popups, std::shared_ptr<platform::SignalBus> bus,
                       std::function<int32_t()> playOnMoves,
                       std::function<std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider>()> goals = {});
    ~LevelScreenButtons();
    LevelScreenButtons(const LevelScreenButtons&) = delete;
    // What the retry popups' Retry loads "LevelCommon" through, behind the loading cover.
    void SetRetryRoad(std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
                      ombrix::systems::levels::LoadingScreenController* loadingScreen);
    LevelScreenButtons& operator=(const LevelScreenButtons&) = delete;

private:
    void Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup);
    void ShowGoals(const ombrix::ui::popups::Popup& popup) const;

    ombrix::ui::popups::PopupManager& popups_;
    std::shared_ptr<platform::SignalBus> bus_;
    std::function<int32_t()> playOnMoves_;
    std::function<std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider>()> goals_;
    platform::Connection opened_;
    std::vector<platform::Ref<platform::GameObject>> wired_;
    std::shared_ptr<ombrix::systems::SceneLoader> retrySceneLoader_;
    platform::Ref<ombrix::systems::levels::LoadingScreenController> retryLoadingScreen_;
};

// The named button of the open window of `popup`; none when the popup has no window or button.
platform::Button* ScreenButton(const ombrix::ui::popups::Popup& popup, const std::string& name);
// The text of the named child of the open window of `popup`; empty when there is none.
std::string ScreenText(const ombrix::ui::popups::Popup& popup, const std::string& name);

}  // namespace ombrix::systems::levels
