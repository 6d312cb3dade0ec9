#pragma once
// The in-level settings of the game scene, built in code the same headless, in tests and in the
// window: the settings button at the top bar's right end (above the popup layer), and "Screen_SettingsGame" in the
// popup catalog (the level, the version, the music, sound, vibration and notification switches with their crossing
// lines, Quit, which asks for "Popup_LevelQuit", and Contact, which opens the contact-us form), and
// "Popup_LevelQuit" itself (the life the player would lose, Quit, which gives the level up and returns to the map,
// and Close, which goes back to the settings). The screens' parts receive the scene's services when the stack opens
// them.
//
// While the screen is open the board takes no drag: the pause and continue signals reach the
// board in play.
#include <memory>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/GameLoopFieldData.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/PreLevelPowerUps.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "platform/services/Haptics.h"
#include "platform/services/UrlOpener.h"
#include "ui/haptics/HapticPattern.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Button;
class DiContainer;
class GameObject;
class Instantiator;
class Scene;
}  // namespace platform

namespace ombrix::utilities::common {
class CoroutineRunner;
}  // namespace ombrix::utilities::common

namespace ombrix::systems::levels {

struct SettingsScreenParts {
    static constexpr const char* Button = "SettingsButton";
    static constexpr const char* Level = "Level";
    static constexpr const char* Version = "Version";
    static constexpr const char* Music = "Music";
    static constexpr const char* Sound = "Sound";
    static constexpr const char* Vibration = "Vibration";
    static constexpr const char* Notification = "Notification";
    static constexpr const char* Line = "Line";
    static constexpr const char* Quit = "Quit";
    static constexpr const char* Contact = "Contact";
    static constexpr const char* Life = "Life";
    static constexpr const char* Description = "Description";
    static constexpr const char* QuitLevel = "QuitLevel";
    static constexpr const char* Close = "Close";
    static constexpr const char* ClickPattern = "UIHaptic_ButtonClick";
    // Under the popups and their dimming, as the rest of the level is; over them while its own
    // screen is the top popup, where a second click on the button closes that screen.
    static constexpr int ButtonSortingOrder = 999;
    static constexpr int ButtonOverItsScreenSortingOrder = 1001;
};

void AddSettingsScreens(ombrix::ui::popups::PopupCatalog& catalog);

class SettingsScreens {
public:
    struct Services {
        platform::Scene* scene = nullptr;
        std::shared_ptr<platform::SignalBus> bus;
        std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
        std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog;
        std::shared_ptr<ombrix::data::SettingsDataModel> settings;
        std::shared_ptr<ombrix::data::CoreDataModel> core;
        std::shared_ptr<ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>> fields;
        std::shared_ptr<platform::UrlOpener> urlOpener;
        // The device's motor and the pattern every button of the screen plays when clicked.
        std::shared_ptr<platform::Haptics> haptics;
        std::shared_ptr<const ombrix::ui::haptics::UIHapticConstantScriptableObject> clickPattern;
        // What the level-quit popup reads and resets: the persistent inventory (its lives), the level's state and
        // first move, and the chosen pre-level power-ups.
        std::shared_ptr<ombrix::data::PlayerData> playerData;
        std::shared_ptr<ombrix::gameplay::match3::GameStateManager> gameState;
        std::shared_ptr<ombrix::gameplay::integration::IFirstInputReceivedGetter> firstInput;
        std::shared_ptr<ombrix::gameplay::match3::MPPowerUpsToSpawnProviderBase> preLevel;
    };

    explicit SettingsScreens(Services services);
    ~SettingsScreens();
    SettingsScreens(const SettingsScreens&) = delete;
    SettingsScreens& operator=(const SettingsScreens&) = delete;

    platform::Button* button() const;
    const std::shared_ptr<platform::Haptics>& haptics() const { return services_.haptics; }

private:
    void Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup);
    void PauseBoard(bool paused) const;
    // Puts the button under the popups, or over its own screen while that is the top popup.
    void Raise() const;

    Services services_;
    platform::Ref<platform::GameObject> canvas_;
    platform::Ref<platform::Button> button_;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> runner_;
    platform::Connection opened_;
    platform::Connection closed_;
    std::vector<platform::SignalSubscription> board_;
    std::vector<platform::Ref<platform::GameObject>> wired_;
};

// The scene's settings: the models from the application's container, the level's boards from the
// scene's services.
std::unique_ptr<SettingsScreens> InstallSettingsScreens(platform::Scene& scene, platform::DiContainer& project,
                                                        platform::Instantiator& sceneServices,
                                                        std::shared_ptr<platform::SignalBus> bus,
                                                        std::shared_ptr<ombrix::ui::popups::PopupManager> popups,
                                                        std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog);

}  // namespace ombrix::systems::levels
