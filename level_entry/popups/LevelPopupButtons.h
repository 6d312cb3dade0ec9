#pragma once
// The buttons of the level popups that close a popup or leave the level:
// - CloseButtonListener closes the popup it names, when the stack and the popup are both set;
// - LevelQuitPopupQuitButtonListener, the confirm button of "Popup_LevelQuit": the player gives
//   the level up. A click fires SignalLevelQuit (whether the first move was made, whether the
//   level is won), forgets the chosen pre-level power-ups and starts the return to the map once:
//   the loading cover fades in, 0.2 s later the load-scene signal without a name asks for "Map".
//   A second click fires the signal and resets again (each hearer counts a quit; the life is
//   spent only while neither flag is set, and the first quit leaves the level), but starts no
//   second return.
#include <memory>

#include "gameplay/integration/GameInputManager.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/PreLevelPowerUps.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::systems::levels {

class CloseButtonListener : public platform::Cloneable<CloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

    // The popup this button closes, set in the template.
    std::shared_ptr<ui::popups::Popup> popup;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class LevelQuitPopupQuitButtonListener final
    : public platform::Cloneable<LevelQuitPopupQuitButtonListener, ui::AbstractButtonListener> {
public:
    // The loading cover has begun to fade in after this long (scaled game time).
    static constexpr float ReturnDelaySeconds = 0.2f;

    LevelQuitPopupQuitButtonListener() = default;
    // A copy starts no return of its own.
    LevelQuitPopupQuitButtonListener(const LevelQuitPopupQuitButtonListener& other);

    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::match3::GameStateManager> gameStateManager,
                   std::shared_ptr<gameplay::integration::IFirstInputReceivedGetter> firstInputReceivedGetter,
                   std::shared_ptr<gameplay::match3::MPPowerUpsToSpawnProviderBase> menuPlayPowerUpsToSpawnProvider);
    void OnClickListener() override;
    platform::Routine ReturnMap();

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<gameplay::match3::GameStateManager> _gameStateManager;
    std::shared_ptr<gameplay::integration::IFirstInputReceivedGetter> _firstInputReceivedGetter;
    std::shared_ptr<gameplay::match3::MPPowerUpsToSpawnProviderBase> _menuPlayPowerUpsToSpawnProvider;
    std::shared_ptr<platform::Coroutine> returnRoutine_;
    bool _loadingFire = false;
};

}  // namespace ombrix::systems::levels
