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
#include <string>
#include <vector>

#include "features/tournaments/TournamentDataModel.h"
#include "features/tournaments/common/TournamentRecords.h"
#include "foundation/data/ConsumableData.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/Popup.h"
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

namespace ombrix::features::tournaments {

class Tournament15LevelUnlimitedController;

class Tournament15LevelUnlimitedClaimRewardButtonListener final
    : public platform::Cloneable<Tournament15LevelUnlimitedClaimRewardButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NoConnectionKey = "No Connection";
    static constexpr const char* RewardNotFoundKey = "Reward not found";

    void Construct(std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider, int32_t rank,
                   const data::ConsumableData& reward);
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
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~Tournament15LevelUnlimitedClaimRewardButtonListener() override { *_alive = false; }
};

class Tournament15LevelUnlimitedPlayerUI final : public platform::Cloneable<Tournament15LevelUnlimitedPlayerUI> {
public:
    struct Info {
        std::string displayName;
        int32_t level = 0;
        bool highlighted = false;
        int32_t rank = 0;
        bool hasReward = false;
        int32_t previousLevel = 0;
        int32_t maxLevel = 0;
        bool empty = false;
        bool rewardClaimed = false;
    };

    void SetPlayerInfo(const Info& info);
    // The marker's share of the track, 0 to 1.
    float markerShare() const { return _markerShare; }
    bool claimShown() const { return claimButton && claimButton->activeSelf(); }

    platform::Ref<platform::GameObject> profileGroup;
    platform::Ref<platform::GameObject> progressArea;
    platform::Ref<platform::GameObject> tournamentProgressTransform;
    platform::Ref<platform::UIText> usernameText;
    platform::Ref<platform::UIText> scoreText;
    std::vector<platform::Ref<platform::GameObject>> medals;  // ranks 1, 2, 3
    platform::Ref<platform::GameObject> claimButton;

private:
    void PlaceMarker(float share);

    Info _info;
    float _markerShare = 0.0f;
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

// Gives an opened screen window its components.
void WireFifteenScreen(platform::GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                       std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                       std::shared_ptr<nakama::NakamaProfileController> profile,
                       std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                       std::shared_ptr<ui::texts::FloatingTextProvider> notices);

}  // namespace ombrix::features::tournaments
