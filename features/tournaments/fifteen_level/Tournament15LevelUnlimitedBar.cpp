/*
 * Builds the tournament bar and then drives it. AddFifteenLevelBar lays out the join panel and the
 * standings rows, hands their references to the bar component and calls Construct last. Construct
 * either hides the bar or lets UpdateUI pick one of the two panels. The start button leads through
 * OnStartButtonClicked into the JoinTournament coroutine, which comes back to UpdateUI once the
 * join succeeds. That coroutine can outlast the component, so it carries a shared copy of _alive,
 * which the destructor sets to false, and tests it before using members after the await.
 */
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedBar.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "features/tournaments/common/TournamentScreenParts.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::tournaments {

namespace {

namespace palette = ui::palette;
using platform::GameObject;

// One row for the player and two for the others.
constexpr int BarRows = 3;
constexpr platform::Color BarFace{0.45f, 0.25f, 0.7f, 1.0f};
constexpr platform::Color RowFace{0.3f, 0.18f, 0.5f, 1.0f};

}  // namespace

// --- row ------------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedLevelPlayPlayerUI::UpdatePlayerInfo(const std::string& playerName,
                                                                   const platform::Sprite& avatar, int32_t level) {
    if (playerNameText) playerNameText->text = playerName;
    if (playerAvatarImage) playerAvatarImage->sprite = avatar;
    // The fixed count of the race's name, whatever the tier requires.
    if (playerScore) playerScore->text = std::to_string(level) + "/15";
}

// Ranks 1 to 3 colour the badge image by index, so rank 2 takes Badges[1], Silver. From rank 4
// only the image is disabled and the number stays visible, because the badge object itself is
// switched on first. That switch also brings back a badge that an earlier fill without the own
// player had turned off.
void Tournament15LevelUnlimitedLevelPlayPlayerUI::UpdateRankBadge(int32_t rank) {
    if (rankBadge) rankBadge->setActive(true);
    if (rank >= 1 && rank <= 3) {
        static constexpr platform::Color Badges[3] = {Gold, Silver, Bronze};
        if (rankBadgeImage) {
            rankBadgeImage->setColor(Badges[rank - 1]);
            rankBadgeImage->setEnabled(true);
        }
    } else if (rankBadgeImage) {
        rankBadgeImage->setEnabled(false);
    }
    if (rankBadgeText) rankBadgeText->text = std::to_string(rank);
}

// --- bar ------------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedBottomBarUI::Construct(Services services) {
    _services = std::move(services);
    auto& c = *_services.controller;
    // A bar hidden here returns before the player id is read and before the start button gets its
    // listener.
    if (!c.MapButtonCanOpen() || c.IsJoinedTournamentFinished() || c.IsTournamentFinishedWithWinner()) {
        if (_parent) _parent->setActive(false);
        return;
    }
    try {
        // The id has to be known before UpdateUI, which picks the own row by it. If anything in
        // this block throws, the bar is hidden instead of being left half filled.
        _currentUserId = c.OwnPlayerId();
        UpdateUI();
        if (_startButton) _startButton->onClick.AddListener([this] { OnStartButtonClicked(); });
    } catch (const std::exception& error) {
        if (_parent) _parent->setActive(false);
        platform::Log::error(std::string("Error initializing BottomBarUI: ") + error.what());
    }
}

void Tournament15LevelUnlimitedBottomBarUI::UpdateUI() {
    if (_services.controller->IsJoinedTournament()) {
        UpdateActiveUI();
        return;
    }
    if (_tournamentActiveUI) _tournamentActiveUI->setActive(false);
    if (_tournamentInactiveUI) _tournamentInactiveUI->setActive(true);
}

void Tournament15LevelUnlimitedBottomBarUI::UpdateActiveUI() {
    if (_tournamentActiveUI) _tournamentActiveUI->setActive(true);
    if (_tournamentInactiveUI) _tournamentInactiveUI->setActive(false);
    const auto& c = *_services.controller;
    const bool online = _services.connection && _services.connection->CanConnect();
    // Held by value, as main and others below store pointers into it. Online with a successful
    // last request it is that reply's leaderboard; offline, or after a failed request, it is the
    // controller's sorted local one.
    const std::vector<User> list =
        online && c.IsLastRequestSuccess() ? c.LastRequestData()->leaderboard : c.GetSortedLocalLeaderBoard();
    const User* main = nullptr;
    std::vector<const User*> others;
    for (const auto& user : list) {
        if (user.userId == _currentUserId) {
            // Should the own id occur twice, the first entry counts and later ones are dropped
            // rather than listed among the others.
            if (!main) main = &user;
        } else {
            others.push_back(&user);
        }
    }
    std::stable_sort(others.begin(), others.end(), [](const User* a, const User* b) { return a->level > b->level; });
    // Ranks come from the position in the list, not from the row, since the own entry is pulled
    // out to row 0. With a list of A at 9, the player at 7 and B at 7, the rows read player, A, B
    // and their ranks 2, 1, 3.
    const auto rankOf = [&list](const User& user) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].userId == user.userId) return static_cast<int32_t>(i) + 1;
        return 0;
    };
    const auto show = [&](Tournament15LevelUnlimitedLevelPlayPlayerUI& row, const User& user) {
        row.gameObject().setActive(true);
        // The own row shows the picture the player has now; the server's copy may lag behind it.
        platform::Sprite avatar;
        if (_services.profile)
            avatar = user.userId == _currentUserId
                         ? _services.profile->GetUserSprite()
                         : _services.profile->GetUserSprite(std::optional<std::string>(user.avatarUrl));
        row.UpdatePlayerInfo(user.displayName.empty() ? user.username : user.displayName, avatar, user.level);
        row.UpdateRankBadge(rankOf(user));
    };
    for (size_t i = 0; i < _playerList.size(); ++i) {
        auto* row = _playerList[i].get();
        if (!row) continue;
        if (i == 0) {
            if (main) {
                show(*row, *main);
            } else {
                // Not in the list the reply holds: an empty row, not another player's standing.
                row->UpdatePlayerInfo("----",
                                      _services.profile ? _services.profile->GetUserSprite() : platform::Sprite{}, 0);
                if (row->rankBadge) row->rankBadge->setActive(false);
            }
        } else if (i > others.size()) {
            // Row i takes others[i - 1], so with one other player row 1 is filled and row 2 is
            // hidden. show switches a hidden row on again when a later list is longer.
            row->gameObject().setActive(false);
        } else {
            show(*row, *others[i - 1]);
        }
    }
}

// The busy state is set before the join starts, so the button cannot start a second join while the
// first is waiting. JoinTournament ends it through restore.
void Tournament15LevelUnlimitedBottomBarUI::OnStartButtonClicked() {
    if (_loadingIndicator) _loadingIndicator->setActive(true);
    if (_startButton) _startButton->interactable = false;
    utilities::common::extensions::async::TaskExtensions::FireAndForget(JoinTournament());
}

platform::Task<> Tournament15LevelUnlimitedBottomBarUI::JoinTournament() {
    const auto alive = _alive;
    // Undoes the busy state of OnStartButtonClicked. It tests the flag itself, so the catch block
    // can call it even after the bar has been destroyed.
    const auto restore = [this, alive] {
        if (!*alive) return;
        if (_loadingIndicator) _loadingIndicator->setActive(false);
        if (_startButton) _startButton->interactable = true;
    };
    if (!(_services.profile && _services.profile->HasDisplayName())) {
        if (const auto popups = _services.popups.lock())
            popups->OpenPopup(TournamentController::SetUsernamePopup, true);
        restore();
        co_return;
    }
    // A local copy keeps the controller alive while the join is awaited, even if the bar and its
    // _services go in the meantime.
    const auto controller = _services.controller;
    std::optional<NakamaTournamentData> joined;
    try {
        auto joining = controller->JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
        joined = co_await joining;
    } catch (...) {
        restore();
        throw;
    }
    if (!*alive) co_return;
    if (joined) {
        platform::Log::info("Successfully joined the tournament.");
        UpdateUI();
    } else {
        platform::Log::info("Failed to join the tournament.");
        if (_services.notices)
            _services.notices->GenerateText(
                localization::GetTranslationFromLocalizedTexts::GetLocalizedText(NoConnectKey), nullptr,
                _parent ? &_parent->transform() : nullptr);
    }
    restore();
}

// --- layout ---------------------------------------------------------------------------------------

void AddFifteenLevelBar(GameObject& window, Tournament15LevelUnlimitedBottomBarUI::Services services) {
    // A window that already holds the bar is left as it is, so a second call adds nothing.
    if (!services.controller || window.getComponentInChildren<Tournament15LevelUnlimitedBottomBarUI>(true)) return;
    // Under the level-play panel, across its width.
    auto& bar = TournamentPart(window, "Tournament15LevelUnlimitedBar", {0.15f, 0.12f}, {0.85f, 0.29f}, BarFace);
    auto& ui = bar.addComponent<Tournament15LevelUnlimitedBottomBarUI>();
    ui._parent = &bar;
    TournamentLabel(bar, "Header", {0.02f, 0.78f}, {0.98f, 0.98f}, "Level Race", 20.0f);
    auto& inactive = ui::AnchoredScreenPart(bar, "Inactive", {0.0f, 0.0f}, {1.0f, 0.78f});
    auto& start = TournamentPart(inactive, "Start", {0.3f, 0.15f}, {0.7f, 0.85f}, palette::Go);
    TournamentLabel(start, "Label", {0, 0}, {1, 1}, "Join", 22.0f);
    ui._startButton = &start.addComponent<platform::Button>();
    auto& loading = TournamentLabel(inactive, "Loading", {0.72f, 0.15f}, {0.98f, 0.85f}, "...", 22.0f);
    loading.gameObject().setActive(false);
    ui._loadingIndicator = &loading.gameObject();
    auto& active = ui::AnchoredScreenPart(bar, "Active", {0.0f, 0.0f}, {1.0f, 0.78f});
    // The rows start at 0.01, 0.34 and 0.67 and are 0.32 wide, which leaves a gap of 0.01 between
    // them. The order in which they are pushed fixes their roles: UpdateActiveUI treats the first
    // as the own row.
    for (int i = 0; i < BarRows; ++i) {
        const float left = 0.01f + 0.33f * static_cast<float>(i);
        auto& row = TournamentPart(active, "BarRow", {left, 0.05f}, {left + 0.32f, 0.95f}, RowFace);
        auto& player = row.addComponent<Tournament15LevelUnlimitedLevelPlayPlayerUI>();
        auto& badge = TournamentPart(row, "RankBadge", {0.02f, 0.2f}, {0.22f, 0.8f},
                                     Tournament15LevelUnlimitedLevelPlayPlayerUI::Gold);
        player.rankBadge = &badge;
        player.rankBadgeImage = badge.getComponent<platform::Image>();
        player.rankBadgeText = &TournamentLabel(badge, "Rank", {0, 0}, {1, 1}, "", 18.0f);
        player.playerAvatarImage =
            &ui::AnchoredScreenPart(row, "Avatar", {0.24f, 0.1f}, {0.4f, 0.9f}).addComponent<platform::Image>();
        player.playerNameText = &TournamentLabel(row, "Name", {0.42f, 0.5f}, {0.98f, 0.95f}, "", 16.0f);
        player.playerScore = &TournamentLabel(row, "Score", {0.42f, 0.05f}, {0.98f, 0.5f}, "", 16.0f);
        ui._playerList.emplace_back(&player);
    }
    ui._tournamentActiveUI = &active;
    ui._tournamentInactiveUI = &inactive;
    ui.Construct(std::move(services));
}

}  // namespace ombrix::features::tournaments
