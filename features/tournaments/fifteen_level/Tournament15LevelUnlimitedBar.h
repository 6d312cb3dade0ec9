#pragma once
// The fifteen-level tournament's bar on the level-play popup. Hidden while the tournament may not
// be opened, has ended or has a winner. Not joined, it offers a start button that joins on the
// spot (without a display name it opens the set-name popup instead; a refused join logs "Failed
// to join the tournament." and floats "Description_Popup_NoConnect"). Joined, it shows a short
// standings list: the own row first, then the others by won levels, each with its rank badge
// (gold, silver, bronze for 1 to 3, the number alone from 4) and "{0}/15". An own player missing
// from the list leaves row 0 empty ("----").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/tournaments/common/TournamentRecords.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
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

class Tournament15LevelUnlimitedLevelPlayPlayerUI final
    : public platform::Cloneable<Tournament15LevelUnlimitedLevelPlayPlayerUI> {
public:
    static constexpr platform::Color Gold{1.0f, 0.8f, 0.15f, 1.0f};
    static constexpr platform::Color Silver{0.78f, 0.8f, 0.85f, 1.0f};
    static constexpr platform::Color Bronze{0.8f, 0.5f, 0.25f, 1.0f};

    void UpdatePlayerInfo(const std::string& playerName, const platform::Sprite& avatar, int32_t level);
    void UpdateRankBadge(int32_t rank);

    platform::Ref<platform::GameObject> rankBadge;
    platform::Ref<platform::UIText> rankBadgeText;
    platform::Ref<platform::Image> rankBadgeImage;
    platform::Ref<platform::UIText> playerNameText;
    platform::Ref<platform::Image> playerAvatarImage;
    platform::Ref<platform::UIText> playerScore;
};

class Tournament15LevelUnlimitedBottomBarUI final : public platform::Cloneable<Tournament15LevelUnlimitedBottomBarUI> {
public:
    static constexpr const char* NoConnectKey = "Description_Popup_NoConnect";

    struct Services {
        std::shared_ptr<Tournament15LevelUnlimitedController> controller;
        std::shared_ptr<nakama::NakamaProfileController> profile;
        std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection;
        std::weak_ptr<ui::popups::PopupManager> popups;
        std::shared_ptr<ui::texts::FloatingTextProvider> notices;
    };

    Tournament15LevelUnlimitedBottomBarUI() = default;
    Tournament15LevelUnlimitedBottomBarUI(const Tournament15LevelUnlimitedBottomBarUI& other) : Cloneable(other) {}
    ~Tournament15LevelUnlimitedBottomBarUI() override { *_alive = false; }

    void Construct(Services services);
    void UpdateUI();
    void OnStartButtonClicked();
    platform::Task<> JoinTournament();

    platform::Ref<platform::GameObject> _parent;
    platform::Ref<platform::Button> _startButton;
    std::vector<platform::Ref<Tournament15LevelUnlimitedLevelPlayPlayerUI>> _playerList;
    platform::Ref<platform::GameObject> _tournamentActiveUI;
    platform::Ref<platform::GameObject> _tournamentInactiveUI;
    platform::Ref<platform::GameObject> _loadingIndicator;

private:
    void UpdateActiveUI();

    Services _services;
    std::string _currentUserId;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Adds the bar under a level-play popup's window and gives it its components.
void AddFifteenLevelBar(platform::GameObject& window, Tournament15LevelUnlimitedBottomBarUI::Services services);

}  // namespace ombrix::features::tournaments
