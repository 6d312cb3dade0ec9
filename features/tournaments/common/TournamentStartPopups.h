#pragma once
// The start popups of the fifteen-level ("Popup_Tournament_15LevelUnlimited_Start") and the
// two-dimensional ("Popup_TournamentEndless2D_Info") tournaments, as components of the shown
// window.
// - Tournament15LevelUnlimitedStartPopupUI: marks the popup shown, writes the time left
//   ("Finished" and no start button at 0) and joins on its start button. Without a display name
//   the set-name popup opens first and the join waits, once a frame, for a name; the wait ends
//   when the popup closes (its close button, the scene's end), logging "User did not set a
//   display name." and sending no join. A join gives way to the main screen, which then ends the
//   map step; a refused one floats "Description_Popup_NoConnect". Closing cancels a join still
//   running.
// - TournamentEndless2DStartPopupUI: marks the popup shown and writes the description; offline
//   with a join armed for the next win it floats "No Connection".
// - TournamentEndless2DPlayButtonListener: a joined player closes every popup and goes to level
//   play; otherwise the map step's completion popup becomes the level-play popup, the join is
//   armed for the next win (JoinOnTick), the start popup closes and level play opens once it has.
// - TournamentEndless2DInfoButtonListener: opens the start popup over the current one.
#include <functional>
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/Cancellation.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::nakama {
class NakamaProfileController;
}  // namespace ombrix::nakama

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::systems::levels {
class ILevelPlayOpener;
class HardLevelPlayVariant;
}  // namespace ombrix::systems::levels

namespace ombrix::features::tournaments {

class Tournament15LevelUnlimitedController;
class TournamentEndless2DController;
class Tournament15LevelUnlimitedSequenceControllerNew;
class TournamentEndless2DSequenceControllerNew;

class Tournament15LevelUnlimitedStartPopupUI final
    : public platform::Cloneable<Tournament15LevelUnlimitedStartPopupUI> {
public:
    static constexpr const char* HeaderKey = "Header_Popup_Competition";
    static constexpr const char* FinishedKey = "Finished";
    static constexpr const char* NoConnectKey = "Description_Popup_NoConnect";

    struct Services {
        std::shared_ptr<Tournament15LevelUnlimitedController> controller;
        std::weak_ptr<ui::popups::PopupManager> popups;
        std::shared_ptr<nakama::NakamaProfileController> profile;
        std::shared_ptr<ui::texts::FloatingTextProvider> floatingText;
        std::weak_ptr<Tournament15LevelUnlimitedSequenceControllerNew> step;
        platform::FrameTasks* frames = nullptr;
    };

    Tournament15LevelUnlimitedStartPopupUI() = default;
    Tournament15LevelUnlimitedStartPopupUI(const Tournament15LevelUnlimitedStartPopupUI& other);
    ~Tournament15LevelUnlimitedStartPopupUI() override;

    void Construct(Services services);
    void UpdatePopupUI();
    void OnStartButtonClicked();
    void OnCloseButtonClicked();
    platform::Task<> StartTournament();
    // Whether a join (or the wait for a name before it) is running.
    bool joining() const { return _joining; }

    platform::Ref<platform::UIText> _titleText;
    platform::Ref<platform::UIText> _descriptionText;
    platform::Ref<platform::UIText> _timerText;
    platform::Ref<platform::Button> _startButton;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::GameObject> _loadingIndicator;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // What a suspended join reads after each wait: the component may be gone by then.
    struct Life {
        bool closed = false;
        std::shared_ptr<platform::CancellationTokenSource> cts;
    };

    platform::Task<> PromptForDisplayNameAsync(std::shared_ptr<Life> life);
    void OpenTournamentScreen();
    void ShowErrorText();

    Services _services;
    std::shared_ptr<Life> _life = std::make_shared<Life>();
    bool _joining = false;
    platform::UnityEvent<>::ListenerId _startClick = 0;
    platform::UnityEvent<>::ListenerId _closeClick = 0;
};

class TournamentEndless2DStartPopupUI final : public platform::Cloneable<TournamentEndless2DStartPopupUI> {
public:
    static constexpr const char* JoinedKey = "TournamentEndless2D_Join_Description";
    static constexpr const char* NotJoinedKey = "TournamentEndless2D_Joined_Description";
    static constexpr const char* NoConnectionKey = "No Connection";

    void Construct(std::shared_ptr<TournamentEndless2DController> controller,
                   std::shared_ptr<ui::texts::FloatingTextProvider> floatingText,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection);

    platform::Ref<platform::UIText> descriptionText;

private:
    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    std::shared_ptr<ui::texts::FloatingTextProvider> _floatingTextProvider;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
};

class TournamentEndless2DInfoButtonListener final
    : public platform::Cloneable<TournamentEndless2DInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<TournamentEndless2DController> controller,
                   std::shared_ptr<ui::popups::PopupManager> popupManager);
    void OnClickListener() override;

private:
    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class TournamentEndless2DPlayButtonListener final
    : public platform::Cloneable<TournamentEndless2DPlayButtonListener, ui::AbstractButtonListener> {
public:
    using CurrentLevel = std::function<int()>;
    void Construct(std::shared_ptr<TournamentEndless2DController> controller,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener,
                   platform::Ref<utilities::common::CoroutineRunner> coroutineRunner,
                   std::weak_ptr<TournamentEndless2DSequenceControllerNew> step,
                   std::shared_ptr<const systems::levels::HardLevelPlayVariant> hardLevelPlayVariant,
                   CurrentLevel currentLevel);
    void OnClickListener() override;

private:
    static platform::Routine CloseThenPlay(std::shared_ptr<ui::popups::PopupManager> popups,
                                           std::shared_ptr<systems::levels::ILevelPlayOpener> opener, std::string own);

    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<systems::levels::ILevelPlayOpener> _levelPlayOpener;
    platform::Ref<utilities::common::CoroutineRunner> _coroutineRunner;
    std::weak_ptr<TournamentEndless2DSequenceControllerNew> _tournamentEndless2DSequenceControllerNew;
    std::shared_ptr<const systems::levels::HardLevelPlayVariant> _hardLevelPlayVariant;
    CurrentLevel _currentLevel;
};

}  // namespace ombrix::features::tournaments
