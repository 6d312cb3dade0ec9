#pragma once
// The contents of the small screens the game scene shows over the board: the out-of-moves notice
// that closes itself, the in-level settings screen with the level and the version, the
// tap-to-skip screen whose one tap cuts the win sequence short, and the win screen's tap to
// continue, which leaves for the map or reveals a level-reach reward first.
#include <memory>

#include "foundation/audio/AudioController.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/IEnumerator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Transform.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::integration {

// Closes "Screen_OutOfMoves" three seconds after each showing; hidden sooner, the wait goes with it.
class OutOfMovesScreenUI final : public platform::Cloneable<OutOfMovesScreenUI, platform::RoutineBehaviour> {
public:
    static constexpr const char* ScreenName = "Screen_OutOfMoves";
    static constexpr float CloseDelay = 3.0f;

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void CloseCor();
    platform::Routine Close();

protected:
    void onEnable() override { CloseCor(); }

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class SettingsGameScreenUI final : public platform::Cloneable<SettingsGameScreenUI> {
public:
    SettingsGameScreenUI() = default;
    SettingsGameScreenUI(const SettingsGameScreenUI& other);
    void onCloned(const platform::CloneMap& map) override;

    // "Level {0}" and "Version " with the build's version.
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);

    platform::Ref<platform::UIText> levelText;
    platform::Ref<platform::UIText> versionText;
    float moveInDuration = 0.3f;
    platform::Ref<platform::Transform> movingButtons;
    platform::Ref<platform::Transform> movingButtonsInTarget;
    platform::Ref<platform::Transform> movingButtonsOutTarget;

protected:
    // The buttons slide in from their hidden place.
    void start() override;
};

// One click listener however often the screen shows: a click fires the skip and hides the caption.
class TapToSkipScreenUI final : public platform::Cloneable<TapToSkipScreenUI> {
public:
    TapToSkipScreenUI() = default;
    TapToSkipScreenUI(const TapToSkipScreenUI& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    void AddTapToSkipButtonListener();

    platform::Ref<platform::Button> tapToSkipButton;
    platform::Ref<platform::GameObject> tapToSkipTextGO;

protected:
    void onEnable() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

// The win screen's tap to continue: the looped win sound stops; with a level-reach reward due the
// claim content replaces the ordinary one and the scene stays, else the level leaves for the map.
class GameWinTapToContinueButtonListener final
    : public platform::Cloneable<GameWinTapToContinueButtonListener, ui::AbstractButtonListener> {
public:
    GameWinTapToContinueButtonListener() = default;
    GameWinTapToContinueButtonListener(const GameWinTapToContinueButtonListener& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<LevelReachController> levelReachController,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<audio::AudioController> audioController);
    void OnClickListener() override;

    platform::Ref<platform::GameObject> defaultContent;
    platform::Ref<platform::GameObject> levelReachClaimContent;

private:
    std::shared_ptr<LevelReachController> _levelReachController;
    std::shared_ptr<platform::SignalBus> _signalBus;
};

// The level-reach claim content's button: the reward is already paid and flies over the map, so
// the button leaves for the map, as the chest screen does once its chest has left.
class LevelReachClaimButtonListener final
    : public platform::Cloneable<LevelReachClaimButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<audio::AudioController> audioController);
    void OnClickListener() override;
    // Fires the load of the map (a load with no scene name).
    void LoadMapScene();

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

}  // namespace ombrix::gameplay::integration
