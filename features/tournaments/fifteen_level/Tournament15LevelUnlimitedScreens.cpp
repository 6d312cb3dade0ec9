#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedScreens.h"

#include <algorithm>
#include <utility>

#include "features/tournaments/common/TournamentMapButtons.h"
#include "features/tournaments/common/TournamentScreenParts.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::tournaments {

namespace {

namespace palette = ui::palette;
using platform::GameObject;

constexpr int RowCount = 5;
constexpr const char* RowName = "PlayerRow";
constexpr const char* LoadingName = "LoadingContent";
constexpr const char* PlayersName = "PlayerContent";
constexpr const char* DescriptionName = "Description";
constexpr const char* CloseName = "Close";
constexpr const char* ClaimName = "Claim";
constexpr platform::Color ScreenFace{0.25f, 0.2f, 0.45f, 1.0f};
constexpr platform::Color RowOther{0.35f, 0.3f, 0.6f, 1.0f};
constexpr platform::Color RowOwn{0.2f, 0.6f, 0.35f, 1.0f};
constexpr platform::Color Track{0.15f, 0.12f, 0.3f, 1.0f};
constexpr platform::Color Marker{1.0f, 0.55f, 0.15f, 1.0f};
constexpr platform::Color Medals[3] = {
    {1.0f, 0.8f, 0.15f, 1.0f}, {0.78f, 0.8f, 0.85f, 1.0f}, {0.8f, 0.5f, 0.25f, 1.0f}};

int32_t RankIn(const std::vector<User>& list, const std::string& id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].userId == id) return static_cast<int32_t>(i) + 1;
    return 0;
}

const char* RankKey(int32_t rank) {
    switch (rank) {
        case 1: return "Description_Popup_Competition_First";
        case 2: return "Description_Popup_Competition_Second";
        case 3: return "Description_Popup_Competition_Third";
        default: return Tournament15LevelUnlimitedScreenUI::LoseKey;
    }
}

}  // namespace

// --- claim ----------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedClaimRewardButtonListener::Construct(
    std::shared_ptr<Tournament15LevelUnlimitedController> controller, std::shared_ptr<ui::popups::PopupManager> popups,
    std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider, int32_t rank,
    const data::ConsumableData& reward) {
    _tournamentController = std::move(controller);
    _popupManager = std::move(popups);
    _floatingTextProvider = std::move(floatingTextProvider);
    _playerRank = rank;
    _rewardConsumable.ConsumableItems = reward.ConsumableItems;
}

void Tournament15LevelUnlimitedClaimRewardButtonListener::OnClickListener() {
    if (!_tournamentController) return;
    if (auto* button = Button()) button->interactable = false;
    if (_buttonText) _buttonText->setActive(false);
    if (_loadingObject) _loadingObject->setActive(true);
    utilities::common::extensions::async::TaskExtensions::FireAndForget(ClaimRewardAsync());
}

void Tournament15LevelUnlimitedClaimRewardButtonListener::ResetButtonUI() {
    if (auto* button = Button()) button->interactable = true;
    if (_loadingObject) _loadingObject->setActive(false);
    if (_buttonText) _buttonText->setActive(true);
}

platform::Task<> Tournament15LevelUnlimitedClaimRewardButtonListener::ClaimRewardAsync() {
    const auto alive = _alive;
    const auto controller = _tournamentController;
    auto giving = controller->GiveReward(std::make_shared<platform::CancellationTokenSource>());
    const bool ok = co_await giving;
    if (!*alive) co_return;
    const auto notice = [this](const char* key) {
        if (_floatingTextProvider) _floatingTextProvider->GenerateText(TournamentText(key), nullptr, &transform());
    };
    if (!ok) {
        notice(NoConnectionKey);
        ResetButtonUI();
        co_return;
    }
    if (_rewardConsumable.ConsumableItems.empty()) {
        platform::Log::warning("Reward consumable is invalid or empty.");
        notice(RewardNotFoundKey);
        ResetButtonUI();
        co_return;
    }
    if (_popupManager) _popupManager->ClosePopup(controller->GetTournamentPopupNames().MainScreen);
}

// --- row ------------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedPlayerUI::PlaceMarker(float share) {
    _markerShare = std::clamp(share, 0.0f, 1.0f);
    if (!tournamentProgressTransform) return;
    auto* rect = tournamentProgressTransform->getComponent<platform::RectTransform>();
    if (!rect) return;
    const float width = rect->anchorMax.x - rect->anchorMin.x;
    rect->anchorMin.x = _markerShare * (1.0f - width);
    rect->anchorMax.x = rect->anchorMin.x + width;
}

void Tournament15LevelUnlimitedPlayerUI::SetPlayerInfo(const Info& info) {
    _info = info;
    if (usernameText) usernameText->text = info.displayName;
    if (claimButton) claimButton->setActive(false);
    for (auto& medal : medals)
        if (medal) medal->setActive(false);
    if (info.empty) {
        if (progressArea) progressArea->setActive(false);
        if (profileGroup) profileGroup->setActive(false);
        if (scoreText) scoreText->text = "";
        return;
    }
    if (progressArea) progressArea->setActive(true);
    if (profileGroup) profileGroup->setActive(true);
    if (scoreText) scoreText->text = std::to_string(info.level);
    const float max = static_cast<float>(std::max(info.maxLevel, 1));
    PlaceMarker(static_cast<float>(info.level) / max);
    const bool atMax = info.maxLevel > 0 && info.level >= info.maxLevel;
    // The own row at the count trades its medal for the claim; another player's keeps its medal.
    const bool medal = info.rank >= 1 && info.rank <= 3 && (!atMax || !info.highlighted);
    if (medal && static_cast<size_t>(info.rank) <= medals.size() && medals[info.rank - 1])
        medals[info.rank - 1]->setActive(true);
    if (atMax && info.highlighted && !info.rewardClaimed && claimButton) {
        claimButton->setActive(true);
        if (tournamentProgressTransform) tournamentProgressTransform->setActive(false);
    }
}

// --- screen ---------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedScreenUI::Construct(Services services) {
    _services = std::move(services);
    auto& c = *_services.controller;
    for (const auto& row : c.Model()->GetLeaderBoard(c.TournamentId())) lastLeaderboard.push_back(row);
    c.SyncTournamentData();
    _maxLevel = c.GetLevelsRequired();
    _mainUserID = c.OwnPlayerId();
    UpdateTexts();
    const bool online = _services.connection && _services.connection->CanConnect();
    if (c.IsJoinedTournamentFinished()) {
        if (c.TournamentResultData()) {
            InitializeUI(c.TournamentResultData()->leaderboard);
            return;
        }
        ShowLoadingContent();
        subscriptions_ += c.OnTournamentResultReady.connect([this](const std::optional<NakamaTournamentData>& data) {
            if (data) InitializeUI(data->leaderboard);
        });
        return;
    }
    if (!online) {
        InitializeUI(c.GetSortedLocalLeaderBoard());
        return;
    }
    if (c.IsLastRequestSuccess()) {
        InitializeUI(c.LastRequestData()->leaderboard);
        return;
    }
    ShowLoadingContent();
    subscriptions_ += c.OnRequestDataChangedSuccess.connect(
        [this](const NakamaTournamentData& data) { InitializeUI(data.leaderboard); });
}

void Tournament15LevelUnlimitedScreenUI::ShowLoadingContent() {
    if (loadingContent) loadingContent->setActive(true);
    if (playerContent) playerContent->setActive(false);
}

void Tournament15LevelUnlimitedScreenUI::ShowPlayerContent() {
    if (loadingContent) loadingContent->setActive(false);
    if (playerContent) playerContent->setActive(true);
}

void Tournament15LevelUnlimitedScreenUI::UpdateTexts() {
    const auto& c = *_services.controller;
    if (titleText) titleText->text = TournamentText(HeaderKey);
    if (!descriptionText) return;
    descriptionText->text = TournamentText(MainKey);
    if (c.IsTournamentFinishedWithWinner() || c.IsTournamentWinner())
        descriptionText->text = TournamentText(RankKey(_mainUserRank));
}

void Tournament15LevelUnlimitedScreenUI::WireClaim(Tournament15LevelUnlimitedPlayerUI& row, int32_t rank,
                                                   const data::ConsumableData& reward) {
    if (!row.claimButton) return;
    auto* listener = row.claimButton->getComponent<Tournament15LevelUnlimitedClaimRewardButtonListener>();
    if (!listener) return;
    listener->Construct(_services.controller, _services.popups, _services.notices, rank, reward);
}

void Tournament15LevelUnlimitedScreenUI::InitializeUI(const std::vector<User>& list) {
    ShowPlayerContent();
    auto& c = *_services.controller;
    const User* main = nullptr;
    std::vector<const User*> others;
    for (const auto& user : list) {
        if (user.userId == _mainUserID) {
            if (!main) main = &user;
        } else {
            others.push_back(&user);
        }
    }
    std::stable_sort(others.begin(), others.end(), [](const User* a, const User* b) { return a->level > b->level; });
    if (others.size() + 1 > _playerList.size() && !_playerList.empty()) others.resize(_playerList.size() - 1);
    _mainUserRank = RankIn(list, _mainUserID);
    const bool claimed = c.Model()->GetTournamentModel(c.TournamentId()).RewardClaimed;
    const auto previousOf = [this](const std::string& id) {
        for (const auto& row : lastLeaderboard)
            if (row.UserID == id) return row.Level;
        return 0;
    };
    const auto fill = [&](Tournament15LevelUnlimitedPlayerUI& row, const User& user, bool isMain) {
        Tournament15LevelUnlimitedPlayerUI::Info info;
        info.displayName = user.displayName.empty() ? user.username : user.displayName;
        info.level = user.level;
        info.highlighted = isMain;
        info.rank = RankIn(list, user.userId);
        data::ConsumableData reward;
        info.hasReward = c.TryGetGivenRankReward(info.rank, reward);
        info.previousLevel = previousOf(user.userId);
        info.maxLevel = _maxLevel;
        info.rewardClaimed = claimed;
        row.SetPlayerInfo(info);
        if (isMain) WireClaim(row, info.rank, reward);
    };
    const auto empty = [this](Tournament15LevelUnlimitedPlayerUI& row) {
        Tournament15LevelUnlimitedPlayerUI::Info info;
        info.displayName = EmptyName;
        info.maxLevel = _maxLevel;
        info.empty = true;
        row.SetPlayerInfo(info);
    };
    for (size_t i = 0; i < _playerList.size(); ++i) {
        auto* row = _playerList[i].get();
        if (!row) continue;
        if (i == 0) {
            // An own player missing from the list has no standing to show: the row stays empty.
            if (main)
                fill(*row, *main, true);
            else
                empty(*row);
        } else if (i > others.size()) {
            empty(*row);
        } else {
            fill(*row, *others[i - 1], false);
        }
    }
    UpdateTexts();
    if ((c.IsJoinedTournamentFinished() || c.IsTournamentFinishedWithWinner()) && !c.IsTournamentWinner()) {
        subscriptions_.clear();
        c.ResetTournamentData();
    }
}

// --- window ---------------------------------------------------------------------------------------

std::shared_ptr<ui::popups::Popup> FifteenScreenPopup(const std::string& name) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, {0.05f, 0.1f}, {0.95f, 0.9f});
    panel->addComponent<platform::Image>().setColor(ScreenFace);
    TournamentLabel(*panel, "Title", {0.05f, 0.9f}, {0.95f, 0.98f}, "Level Race", 32.0f);
    TournamentLabel(*panel, DescriptionName, {0.05f, 0.8f}, {0.95f, 0.9f}, "", 22.0f);
    auto& loading = ui::AnchoredScreenPart(*panel, LoadingName, {0.05f, 0.14f}, {0.95f, 0.78f});
    TournamentLabel(loading, "Label", {0.2f, 0.4f}, {0.8f, 0.6f}, "Loading...", 26.0f);
    loading.setActive(false);
    auto& players = ui::AnchoredScreenPart(*panel, PlayersName, {0.05f, 0.14f}, {0.95f, 0.78f});
    for (int i = 0; i < RowCount; ++i) {
        const float top = 1.0f - 0.2f * static_cast<float>(i);
        auto& row = TournamentPart(players, RowName, {0.0f, top - 0.19f}, {1.0f, top}, i == 0 ? RowOwn : RowOther);
        auto& profile = ui::AnchoredScreenPart(row, "Profile", {0.02f, 0.5f}, {0.5f, 0.98f});
        TournamentLabel(profile, "Name", {0.0f, 0.0f}, {1.0f, 1.0f}, "", 20.0f);
        TournamentLabel(row, "Score", {0.85f, 0.5f}, {0.98f, 0.98f}, "", 22.0f);
        auto& area = TournamentPart(row, "Track", {0.02f, 0.08f}, {0.8f, 0.42f}, Track);
        TournamentPart(area, "Marker", {0.0f, 0.0f}, {0.08f, 1.0f}, Marker);
        TournamentPart(row, "Finish", {0.8f, 0.08f}, {0.83f, 0.42f}, palette::Label);
        for (int m = 0; m < 3; ++m)
            TournamentPart(row, "Medal" + std::to_string(m + 1), {0.6f, 0.5f}, {0.68f, 0.98f}, Medals[m])
                .setActive(false);
        auto& claim = TournamentPart(row, ClaimName, {0.55f, 0.05f}, {0.98f, 0.95f}, palette::Go);
        claim.addComponent<platform::Button>();
        TournamentLabel(claim, "Label", {0, 0}, {1, 1}, "Claim", 24.0f);
        auto& busy = TournamentLabel(claim, "Busy", {0, 0}, {1, 1}, "...", 24.0f);
        busy.gameObject().setActive(false);
        claim.setActive(false);
    }
    auto& close = TournamentPart(*panel, CloseName, {0.3f, 0.02f}, {0.7f, 0.11f}, palette::Muted);
    close.addComponent<platform::Button>();
    TournamentLabel(close, "Label", {0, 0}, {1, 1}, "Close", 24.0f);
    return ui::popups::PopupFrom(name, std::move(panel));
}

void WireFifteenScreen(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                       std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                       std::shared_ptr<nakama::NakamaProfileController> profile,
                       std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                       std::shared_ptr<ui::texts::FloatingTextProvider> notices) {
    if (!controller) return;
    const auto child = [](GameObject& parent, const std::string& name) -> GameObject* {
        for (auto* rect : parent.getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    };
    auto& screen = window.addComponent<Tournament15LevelUnlimitedScreenUI>();
    if (auto* title = child(window, "Title")) screen.titleText = title->getComponent<platform::UIText>();
    if (auto* description = child(window, DescriptionName))
        screen.descriptionText = description->getComponent<platform::UIText>();
    screen.loadingContent = child(window, LoadingName);
    screen.playerContent = child(window, PlayersName);
    if (auto* players = screen.playerContent.get()) {
        for (auto* rect : players->getComponentsInChildren<platform::RectTransform>(true)) {
            auto& row = rect->gameObject();
            if (row.name() != RowName) continue;
            auto& ui = row.addComponent<Tournament15LevelUnlimitedPlayerUI>();
            ui.profileGroup = child(row, "Profile");
            ui.progressArea = child(row, "Track");
            ui.tournamentProgressTransform = child(row, "Marker");
            if (auto* name = child(row, "Name")) ui.usernameText = name->getComponent<platform::UIText>();
            if (auto* score = child(row, "Score")) ui.scoreText = score->getComponent<platform::UIText>();
            for (int m = 1; m <= 3; ++m) ui.medals.emplace_back(child(row, "Medal" + std::to_string(m)));
            ui.claimButton = child(row, ClaimName);
            if (auto* claim = ui.claimButton.get()) {
                auto& listener = claim->addComponent<Tournament15LevelUnlimitedClaimRewardButtonListener>();
                listener._buttonText = child(*claim, "Label");
                listener._loadingObject = child(*claim, "Busy");
            }
            screen._playerList.emplace_back(&ui);
        }
    }
    if (auto* close = child(window, CloseName)) {
        if (auto* button = close->getComponent<platform::Button>()) {
            const std::weak_ptr<ui::popups::PopupManager> weak = popups;
            const std::string own = controller->GetTournamentPopupNames().MainScreen;
            button->onClick.AddListener([weak, own] {
                if (const auto held = weak.lock()) held->ClosePopup(own);
            });
        }
    }
    Tournament15LevelUnlimitedScreenUI::Services services;
    services.controller = std::move(controller);
    services.profile = std::move(profile);
    services.connection = std::move(connection);
    services.popups = popups;
    services.notices = std::move(notices);
    screen.Construct(std::move(services));
}

}  // namespace ombrix::features::tournaments
