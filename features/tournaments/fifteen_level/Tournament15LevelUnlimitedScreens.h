#pragma once
// The fifteen-level tournament's main screen ("Screen_Tournament_15LevelUnlimited"): a title, a
// description that changes once the race is decided, and a fixed number of rows, the own player
// first, then the others by won levels (equal levels keep the list's order); rows past the
// players read "----". With no data yet it shows its loading content until the controller's
// event. A player who did not win has the tournament reset once the decided rows are filled.
//
// Each row shows the name, the won levels, the marker along the track to the tier's count and,
// for ranks 1 to 3, a medal. The own row only (the claim always claims the own reward) offers the
// claim once it reached the count and the reward is unclaimed; the claim collects the reward from
// the server and closes the screen. A refused collect floats "No Connection" and restores the
// button.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/tournaments/TournamentDataModel.h"
#include "features/tournaments/common/TournamentRecords.h"
#include "features/tournaments/common/TournamentRewardFlights.h"
#include "foundation/data/ConsumableData.h"
#include "platform/anim/Animation.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/TweenKeeper.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::nakama {
class NakamaProfileController;
}  // namespace ombrix::nakama

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::features::tournaments {

class Tournament15LevelUnlimitedController;

class Tournament15LevelUnlimitedClaimRewardButtonListener final
    : public platform::Cloneable<Tournament15LevelUnlimitedClaimRewardButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NoConnectionKey = "No Connection";
    static constexpr const char* RewardNotFoundKey = "Reward not found";
    static constexpr const char* FlightSource = "Tournament15LevelUnlimited";
    static constexpr int FlightLayerOrder = -1;

    void Construct(std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider, int32_t rank,
                   const data::ConsumableData& reward);
    // The chest flight and its templates, index = rank - 1.
    void SetFlight(TournamentRewardFlights::Chest flight, std::vector<const platform::GameObject*> chestPrefabs);
    void OnClickListener() override;
    platform::Task<> ClaimRewardAsync();
    void ResetButtonUI();

    platform::Ref<platform::GameObject> _loadingObject;
    platform::Ref<platform::GameObject> _buttonText;

private:
    std::shared_ptr<Tournament15LevelUnlimitedController> _tournamentController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ui::texts::FloatingTextProvider> _floatingTextProvider;
    int32_t _playerRank = 0;
    data::ConsumableData _rewardConsumable;
    TournamentRewardFlights::Chest _chestInOutController;
    std::vector<const platform::GameObject*> _chestPrefabs;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~Tournament15LevelUnlimitedClaimRewardButtonListener() override { *_alive = false; }
};

// Opens the race's rules ("Screen_Tournament_15LevelUnlimited_Info") above the main screen.
class Tournament15LevelUnlimitedInfoButtonListener final
    : public platform::Cloneable<Tournament15LevelUnlimitedInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<Tournament15LevelUnlimitedController> controller);
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<Tournament15LevelUnlimitedController> _tournamentController;
};

// One row. A fill whose level differs from the one shown at the last opening runs the marker from
// the old level to the new one in 1.5 s with the runner at double speed, slowing back to normal
// over the second half; a row at the count runs a third of the screen past the finish. The claim
// check follows the run (at once for an unchanged level): the own row at the count, with the
// reward unclaimed, trades its marker for the claim, which slides in from its right in 0.5 s with
// the rank's badge and chest. The chest of ranks 1 to 3 opens a popover of the rank's reward.
class Tournament15LevelUnlimitedPlayerUI final : public platform::Cloneable<Tournament15LevelUnlimitedPlayerUI> {
public:
    static constexpr float MoveSeconds = 1.5f;
    static constexpr float SlowDownDelay = 0.75f;
    static constexpr float SlowDownSeconds = 0.75f;
    static constexpr float RunningTimeScale = 2.0f;
    static constexpr float ClaimSlideSeconds = 0.5f;
    static constexpr const char* MissingRewardLine = "Ödül verisi bulunamadı!";

    struct Info {
        std::string displayName;
        int32_t level = 0;
        platform::Sprite avatar;
        bool highlighted = false;
        int32_t rank = 0;
        bool hasReward = false;
        std::shared_ptr<const data::ConsumableData> reward;
        int32_t previousLevel = 0;
        int32_t maxLevel = 0;
        bool empty = false;
        bool rewardClaimed = false;
    };

    Tournament15LevelUnlimitedPlayerUI() = default;
    Tournament15LevelUnlimitedPlayerUI(const Tournament15LevelUnlimitedPlayerUI& other) : Cloneable(other) {}

    void Construct(std::weak_ptr<ui::popovers::PopoverProvider> popoverProvider);
    void SetPlayerInfo(const Info& info);
    void OpenChestPopover();
    // The marker's share of the track, 0 to 1 (past 1 while it runs over the finish).
    float markerShare() const { return _markerShare; }
    bool claimShown() const { return claimButton && claimButton->activeSelf(); }
    bool running() const { return _running; }
    float timeScale() const;

    platform::Ref<platform::GameObject> profileGroup;
    platform::Ref<platform::GameObject> progressArea;
    platform::Ref<platform::GameObject> tournamentProgressTransform;
    // The running character: a looping clip whose speed is the time scale.
    platform::Ref<platform::Animation> skeletonGraphic;
    platform::Ref<platform::UIText> usernameText;
    platform::Ref<platform::Image> profilePicture;
    platform::Ref<platform::UIText> scoreText;
    std::vector<platform::Ref<platform::GameObject>> medals;       // ranks 1, 2, 3
    std::vector<platform::Ref<platform::GameObject>> claimBadges;  // ranks 1, 2, 3
    std::vector<platform::Ref<platform::GameObject>> stateChests;  // ranks 1, 2, 3
    platform::Ref<platform::GameObject> claimButton;
    platform::Ref<platform::GameObject> levelUpVfxObject;
    platform::Ref<platform::Button> chestPopoverButton;
    platform::Ref<platform::Transform> chestPopoverTopPosition;
    platform::Ref<platform::Transform> arrowPosition;
    const ui::popovers::PopoverUI* popoverPrefab = nullptr;

private:
    void UpdateProgressBar(bool moving);
    void AnimateClaimButtonOnOpen();
    void RevealClaimButton();
    void SetTimeScale(float scale);
    // The marker's run along the track in canvas units, 0 when the layout has no length yet.
    float TrackLength() const;
    void PlaceMarker(float share);

    Info _info;
    float _markerShare = 0.0f;
    bool _running = false;
    std::optional<float> _claimHome;
    std::weak_ptr<ui::popovers::PopoverProvider> _popoverProvider;
    ui::layout::TweenKeeper _tweens;
};

class Tournament15LevelUnlimitedScreenUI final : public platform::Cloneable<Tournament15LevelUnlimitedScreenUI> {
public:
    static constexpr const char* HeaderKey = "Header_Popup_Competition";
    static constexpr const char* MainKey = "Description_Popup_Competition_Main";
    static constexpr const char* LoseKey = "Description_LoseState_Competition";
    static constexpr const char* EmptyName = "----";

    struct Services {
        std::shared_ptr<Tournament15LevelUnlimitedController> controller;
        std::shared_ptr<nakama::NakamaProfileController> profile;
        std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection;
        std::shared_ptr<ui::popups::PopupManager> popups;
        std::shared_ptr<ui::texts::FloatingTextProvider> notices;
        TournamentRewardFlights flights;
    };

    Tournament15LevelUnlimitedScreenUI() = default;
    Tournament15LevelUnlimitedScreenUI(const Tournament15LevelUnlimitedScreenUI& other) : Cloneable(other) {}

    void Construct(Services services);
    void InitializeUI(const std::vector<User>& list);
    void UpdateTexts();
    bool loading() const { return loadingContent && loadingContent->activeSelf(); }
    int32_t mainUserRank() const { return _mainUserRank; }

    platform::Ref<platform::UIText> titleText;
    platform::Ref<platform::UIText> descriptionText;
    std::vector<platform::Ref<Tournament15LevelUnlimitedPlayerUI>> _playerList;
    platform::Ref<platform::GameObject> loadingContent;
    platform::Ref<platform::GameObject> playerContent;

private:
    void ShowLoadingContent();
    void ShowPlayerContent();
    void WireClaim(Tournament15LevelUnlimitedPlayerUI& row, int32_t rank, const data::ConsumableData& reward);

    Services _services;
    std::string _mainUserID;
    int32_t _mainUserRank = 0;
    std::vector<UserModel> lastLeaderboard;
    int32_t _maxLevel = 0;
    platform::ConnectionList subscriptions_;
};

// The screen's window template for the catalog.
std::shared_ptr<ui::popups::Popup> FifteenScreenPopup(const std::string& name);
// The rules screen's window template: how the race is won and paid, and its Close.
std::shared_ptr<ui::popups::Popup> FifteenInfoPopup(const std::string& name);
void WireFifteenInfo(platform::GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                     const std::string& name);

// Gives an opened screen window its components.
void WireFifteenScreen(platform::GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                       std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                       std::shared_ptr<nakama::NakamaProfileController> profile,
                       std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                       std::shared_ptr<ui::texts::FloatingTextProvider> notices, TournamentRewardFlights flights = {},
                       TournamentRewardPopovers popovers = {});

}  // namespace ombrix::features::tournaments
