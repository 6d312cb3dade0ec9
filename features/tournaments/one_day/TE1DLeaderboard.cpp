/*
 * Chooses which leaderboard to show, finds the player in it and builds the list's rows in the
 * standings the player last saw. TE1DShownLeaderboard is the common source for the row list, the
 * close button and the player index. The row list compares the player's present index with the
 * model's PlayerRankUI to lay out the earlier order. The close button then stores the present
 * index in PlayerRankUI, which makes it the starting point for the next time the list is built.
 */
#include "features/tournaments/one_day/TE1DLeaderboard.h"

#include <utility>

#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/scene/CloneMap.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

// No checker counts as offline, so the local board is used.
bool BoardOnline(utilities::connectivity::INetworkConnectionChecker* connection) {
    return connection && connection->CanConnect();
}

// Online the game-server account's id (the stored id when the account carries none); offline
// the stored id.
std::string BoardPlayerId(const TE1DController& controller, bool online) {
    const auto& profile = controller.NakamaProfileController();
    // An empty id tells the caller that there is no player to look for.
    if (!profile) return {};
    if (online)
        if (const auto& account = profile->ApiAccount(); account && account->User && !account->User->Id.empty())
            return account->User->Id;
    const auto& stored = profile->Model()->UserID();
    return stored ? *stored : std::string();
}

}  // namespace

// Offline the sorted local rows are shown, online the result of a finished tournament or else the
// last request's rows. The cases do not fall back on each other: a finished tournament without
// result data gives an empty board, even if a last request exists.
TE1DShownBoard TE1DShownLeaderboard(const TE1DController& controller,
                                    utilities::connectivity::INetworkConnectionChecker* connection) {
    TE1DShownBoard board;
    const bool online = BoardOnline(connection);
    if (!online) {
        board.rows = controller.GetSortedLocalLeaderBoard();
    } else if (controller.IsJoinedTournamentFinished()) {
        if (const auto& result = controller.TournamentResultData()) board.rows = result->leaderboard;
    } else if (const auto& last = controller.LastRequestData()) {
        board.rows = last->leaderboard;
    }
    const std::string self = BoardPlayerId(controller, online);
    // Stops here so that an empty id cannot match a row whose userId is empty too. The index then
    // keeps its initial value.
    if (self.empty()) return board;
    for (size_t i = 0; i < board.rows.size(); ++i)
        if (board.rows[i].userId == self) {
            // The index counts from 0, so the player's rank is one more. The first matching row
            // wins.
            board.index = static_cast<int32_t>(i);
            break;
        }
    return board;
}

std::string TE1DShownName(const User& user) { return user.displayName.empty() ? user.username : user.displayName; }

// Lays out n rows as they stood when the player, now at index u, was at index s. With n 5, u 1, s
// 3 and a pitch of 150, the rows at 2 and 3 go up one slot to -250 and -400 with ranks 2 and 3,
// and the player's holder stands at -550 with rank 4. The rows at 0 and 4 keep -100 and -700 with
// ranks 1 and 5. If the player fell or stayed (s not above u), the others keep their places and
// the holder stands at the player's present slot.
TE1DPreviousStandings TE1DLayoutPreviousStandings(int32_t n, int32_t u, int32_t s, float pitch) {
    TE1DPreviousStandings layout;
    float position = -100.0f;
    // A player absent from the board overtook no one: every row keeps its own place and rank.
    const bool shifted = u >= 0;
    for (int32_t i = 0; i < n; ++i) {
        const bool overtaken = shifted && u < i && i <= s;
        // An overtaken row was one rank better before the player passed it, which is its index
        // counted from 0.
        int32_t rank = overtaken ? i : i + 1;
        const bool movedUp = shifted && u <= i && i <= s;
        layout.positions.push_back(movedUp ? position + pitch : position);
        if (i == u) {
            layout.holderPosition = s > u ? static_cast<float>(s) * -pitch - 100.0f : position;
            // The player shows the earlier rank after a climb; after a fall the present rank i + 1
            // stays.
            if (s >= u) rank = s + 1;
        }
        layout.ranks.push_back(rank);
        position -= pitch;
    }
    return layout;
}

// --- one row ----------------------------------------------------------------------------------

void TE1DPlayerRankUI::SetUI(const TE1DUserData& data) {
    if (_playerNameText) _playerNameText->text = data.Username;
    if (_playerRankText) _playerRankText->text = std::to_string(data.Rank);
    if (_playerScoreText) _playerScoreText->text = std::to_string(data.Score);
    if (_playerImage) _playerImage->sprite = data.Avatar;
    // Both halves of each pair are set, so the row comes out right whatever state its objects were
    // in.
    const bool own = data.IsMainUser;
    if (PlayerBackground) PlayerBackground->setActive(own);
    if (PlayerScorebackground) PlayerScorebackground->setActive(own);
    if (NonPlayerBackground) NonPlayerBackground->setActive(!own);
    if (NonPlayerScorebackground) NonPlayerScorebackground->setActive(!own);
    // PlayerScoreBackground is an image whose sprite is swapped; PlayerScorebackground above,
    // which differs only in letter case, is an object switched on and off.
    if (PlayerScoreBackground)
        PlayerScoreBackground->sprite = own ? MainPlayerScoreBackground : DefaultPlayerScoreBackground;
}

// Returns nothing in spite of its name: it styles the row by rank. Ranks up to TOP_Three get the
// chest and the rank background, those up to TOP_FIVE the reward group, and the others neither.
// Outside these ranges _consumableData is left as it was.
void TE1DPlayerRankUI::IsPlayerHighRanked(const TE1DUserData& data) {
    if (_playerRankText) {
        const auto& l = looks;
        _playerRankText->setColor(data.Rank == 1   ? l.rank1
                                  : data.Rank == 2 ? l.rank2
                                  : data.Rank == 3 ? l.rank3
                                                   : l.rankDefault);
    }
    if (_playerNameText) _playerNameText->setColor(data.IsMainUser ? looks.mainName : looks.defaultName);
    // Other players' scores keep the colour they already have.
    if (_playerScoreText && data.IsMainUser) _playerScoreText->setColor(looks.mainScore);
    const auto pick = [](const std::vector<platform::Sprite>& list, int32_t rank) {
        // Rank 1 takes the first sprite. A rank below 1 or past the list's end gives an empty
        // sprite, so a list of two is not overrun by rank 3.
        return rank >= 1 && static_cast<size_t>(rank) <= list.size() ? list[static_cast<size_t>(rank - 1)]
                                                                     : platform::Sprite{};
    };
    const auto show = [](auto& part, bool on) {
        if (part) part->gameObject().setActive(on);
    };
    if (data.Rank >= 1 && data.Rank <= TOP_Three) {
        show(ChestImage, true);
        if (RewardGroup) RewardGroup->setActive(false);
        if (ChestImage) ChestImage->sprite = pick(ChestImages, data.Rank);
        if (PlayerRankbackgroundImage) PlayerRankbackgroundImage->sprite = pick(RankBackgroundImages, data.Rank);
        show(PlayerRankbackgroundImage, true);
        _consumableData = data.Rewards;
    } else if (data.Rank > TOP_Three && data.Rank <= TOP_FIVE) {
        _consumableData = data.Rewards;
        if (RewardGroup) RewardGroup->setActive(true);
        show(ChestImage, false);
        show(PlayerRankbackgroundImage, false);
    } else {
        if (RewardGroup) RewardGroup->setActive(false);
        show(ChestImage, false);
        show(PlayerRankbackgroundImage, false);
    }
}

// Shows the row one rank lower than its data says, in text and in style, working on a copy so that
// the caller's data stays as it is. A row with rank 3 shows 4 and gets the default rank colour.
void TE1DPlayerRankUI::SetChangedDatasUI(const TE1DUserData& data) {
    TE1DUserData copy = data;
    copy.Rank = data.Rank + 1;
    if (_playerRankText) _playerRankText->text = std::to_string(copy.Rank);
    // Set here because IsPlayerHighRanked skips it when the raised rank is past TOP_FIVE. The
    // rewards remain those of the rank in the data.
    _consumableData = data.Rewards;
    IsPlayerHighRanked(copy);
}

// Writes the rank as given, without the added one, and leaves colours and images alone.
void TE1DPlayerRankUI::SetChangedDataUI(const TE1DUserData& data) {
    if (_playerRankText) _playerRankText->text = std::to_string(data.Rank);
}

void TE1DPlayerRankUI::SetRewardUI(const TE1DUserData& data) { _consumableData = data.Rewards; }

// The pointer is not owned and can be null; callers test it before use.
platform::RectTransform* TE1DPlayerRankUI::GetUserRectTransform() const {
    return gameObject().getComponent<platform::RectTransform>();
}

void TE1DPlayerRankUI::SetRectTransformAnchorsToNormal() {
    if (auto* rect = GetUserRectTransform()) rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
}

// The anchor's y is 1.0, and the negative row positions of the layout are measured from this
// anchor.
void TE1DPlayerRankUI::SetRectTransformAnchorsToBottom() {
    if (auto* rect = GetUserRectTransform()) rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
}

float TE1DPlayerRankUI::GetBottomPosition() const {
    const auto* rect = GetUserRectTransform();
    // A row without a rectangle reports 0, which looks the same as a real position of 0.
    return rect ? rect->GetWorldCorners()[0].y : 0.0f;
}

// --- the rows ---------------------------------------------------------------------------------

TE1DUserManager::TE1DUserManager(const TE1DUserManager& other)
    : Cloneable(other),
      _containerParent(other._containerParent),
      _containerParentRect(other._containerParentRect),
      _playerRectParent(other._playerRectParent),
      _te1DController(other._te1DController),
      _networkConnectionChecker(other._networkConnectionChecker),
      _te1DDataModel(other._te1DDataModel),
      _rowMaker(other._rowMaker) {}

// The copy constructor took over references into the original's hierarchy; these lines turn them
// to the matching objects of the clone. The services stay shared, and the clone starts without
// rows.
void TE1DUserManager::onCloned(const platform::CloneMap& map) {
    _containerParent = map.map(_containerParent);
    _containerParentRect = map.map(_containerParentRect);
    _playerRectParent = map.map(_playerRectParent);
}

// Only stores the services. Without the controller, the model or the row maker SetActiveUsersData
// builds nothing, while a missing connection checker just means offline.
void TE1DUserManager::Construct(std::shared_ptr<TE1DController> controller,
                                std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                                std::shared_ptr<TE1DDataModel> model, TE1DRowMaker rowMaker) {
    _te1DController = std::move(controller);
    _networkConnectionChecker = std::move(connection);
    _te1DDataModel = std::move(model);
    _rowMaker = std::move(rowMaker);
}

void TE1DUserManager::GetUserIndex() {
    if (!_te1DController) return;
    // The whole board is kept, so the rows built later and the player's index come from the same
    // reading.
    _board = TE1DShownLeaderboard(*_te1DController, _networkConnectionChecker.get());
    UserCellIndex = _board.index;
}

// Rebuilds the list from scratch: old rows are destroyed, the board is read again and each entry
// gets a new row placed by TE1DLayoutPreviousStandings.
void TE1DUserManager::SetActiveUsersData() {
    if (!_te1DController || !_te1DDataModel || !_rowMaker || !_containerParent) return;
    GetUserIndex();
    const int32_t u = UserCellIndex;
    const int32_t s = _te1DDataModel->PlayerRankUI();
    // The rows are destroyed before the lists are cleared, because these pointers are how the
    // earlier rows are found, including the one moved into the player's holder.
    for (auto* row : _userContainers)
        if (row) row->gameObject().destroy();
    _userContainers.clear();
    _userPrefabDictionary.clear();
    _userDataDictionary.clear();
    _mainPlayerData.reset();
    _containerPosition = -100.0f;
    // Stores the index counted from 0, not the rank. The setter raises its change event even if
    // the index is the same.
    _te1DDataModel->SetPlayerRank(u);
    const auto n = static_cast<int32_t>(_board.rows.size());
    const auto layout = TE1DLayoutPreviousStandings(n, u, s, ContainerSize);
    const auto& profile = _te1DController->NakamaProfileController();
    for (int32_t i = 0; i < n; ++i) {
        const auto& entry = _board.rows[static_cast<size_t>(i)];
        std::shared_ptr<const data::ConsumableData> reward;
        // The reward goes by the present place i + 1, while the rank shown comes from the layout,
        // so the two can differ for the player and the overtaken rows. Without a reward for the
        // place the pointer stays null.
        if (data::ConsumableData bundle; _te1DController->TryGetGivenRankReward(i + 1, bundle))
            reward = std::make_shared<const data::ConsumableData>(bundle);
        if (i >= 13) {
            bottomPos = _startIndex * 100.0f;
            _startIndex += static_cast<float>(_indexOffset);
        }
        const auto avatar =
            profile ? profile->GetUserSprite(std::optional<std::string>(entry.avatarUrl)) : platform::Sprite{};
        auto data = std::make_shared<TE1DUserData>(i == u, layout.ranks[static_cast<size_t>(i)], TE1DShownName(entry),
                                                   avatar, entry.level, reward);
        auto& row = _rowMaker(*_containerParent);
        auto* rect = row.GetUserRectTransform();
        if (rect) rect->anchoredPosition = {0.0f, layout.positions[static_cast<size_t>(i)]};
        if (i == u) {
            _mainPlayerData = data;
            // The holder takes the player's earlier slot and the row sits at a fixed -75 inside
            // it, replacing the list position set just before. This lets the player's row be moved
            // apart from the others.
            if (_playerRectParent) {
                _playerRectParent->anchoredPosition = {0.0f, layout.holderPosition};
                row.gameObject().setParent(&_playerRectParent->gameObject(), false);
                if (rect) rect->anchoredPosition = {0.0f, -75.0f};
            }
        }
        row.SetRectTransformAnchorsToBottom();
        row.SetUI(*data);
        row.IsPlayerHighRanked(*data);
        _userContainers.push_back(&row);
        // Counted for the player's row too, although it sits elsewhere. SetSizeContentRect relies
        // on this value being one slot past the current row.
        _containerPosition -= ContainerSize;
        _userPrefabDictionary[i] = &row;
        _userDataDictionary.emplace_back(data, &row);
        // Boards of fewer than eight rows leave the content's size alone and raise no
        // OnUsersCreated.
        if (n >= 8 && i == n - 1 && rect) SetSizeContentRect(*rect, n);
    }
}

void TE1DUserManager::SetSizeContentRect(const platform::RectTransform& lastContainerRect, int32_t) {
    // A last row that is the player's sits at -75 inside its holder: the content then follows
    // that row's own slot, or a board ending with the player could not scroll to its end.
    float y = lastContainerRect.anchoredPosition.y;
    // Another parent means that the row is in the player's holder. With a ContainerSize of 150 and
    // ten rows, _containerPosition is -1600 by now, and adding one slot back gives the last row's
    // -1450.
    if (lastContainerRect.gameObject().parent() != _containerParent.get()) y = _containerPosition + ContainerSize;
    // For a last row at -1450 the content is placed at -755 and gets a height of 1525.
    const float position = y * 0.5f - 30.0f;
    if (_containerParentRect) {
        _containerParentRect->anchoredPosition = {_containerParentRect->anchoredPosition.x, position};
        _containerParentRect->sizeDelta = {_containerParentRect->sizeDelta.x, 75.0f - y};
        _containerParentRect->anchorMin = _containerParentRect->anchorMax = {0.5f, 1.0f};
    }
    // Raised even when there is no content rectangle to resize.
    OnUsersCreated.raise(position, bottomPos);
}

// --- the close button ---------------------------------------------------------------------------

void TE1DPlayerListCloseButtonListener::Construct(
    std::shared_ptr<TE1DDataModel> model, std::shared_ptr<TE1DController> controller,
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection) {
    _te1DDataModel = std::move(model);
    _te1DController = std::move(controller);
    _popupManager = std::move(popupManager);
    _networkConnectionChecker = std::move(connection);
    // If the button was enabled before it had its controller, onEnable could not read an index, so
    // it is read now.
    if (gameObject().activeInHierarchy()) GetUserIndex();
}

// The index is read when the button is enabled, not when it is clicked, so a click stores the
// standing from that moment.
void TE1DPlayerListCloseButtonListener::onEnable() { GetUserIndex(); }

void TE1DPlayerListCloseButtonListener::GetUserIndex() {
    if (_te1DController) UserCellIndex = TE1DShownLeaderboard(*_te1DController, _networkConnectionChecker.get()).index;
}

// The model is updated before the popups are looked at, so the seen rank is kept even when there
// is nothing to close.
void TE1DPlayerListCloseButtonListener::OnClickListener() {
    if (!_te1DDataModel) return;
    _te1DDataModel->SetClaimableRewardAmount(0);
    _te1DDataModel->SetPlayerRankUI(UserCellIndex);
    if (!_popupManager) return;
    const auto top = _popupManager->ActivePopup();
    // A set popupName takes precedence over the popup on top; with neither, nothing is closed.
    const std::string closing = !popupName.empty() ? popupName : (top ? top->name() : std::string());
    if (closing.empty()) return;
    // Equal indices mean that no reached step awaits its claim. With the first unclaimed step at 2
    // and step 4 being filled, steps 2 and 3 are open, so the claim screen follows.
    if (_te1DDataModel->RewardIndex() == _te1DDataModel->CurrentProgressIndex())
        _popupManager->ClosePopup(closing);
    else
        _popupManager->CloseThenOpenPopup(closing, TE1DClaimRewardScreen, true);
}

// Reads no index here, unlike the close button; SetPlayerRankUI does so when it is called.
void TE1DPlayerIndex::Construct(std::shared_ptr<TE1DDataModel> model, std::shared_ptr<TE1DController> controller,
                                std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection) {
    _te1DDataModel = std::move(model);
    _te1DController = std::move(controller);
    _networkConnectionChecker = std::move(connection);
}

void TE1DPlayerIndex::SetPlayerRankUI() {
    if (!_te1DController || !_te1DDataModel) return;
    // Online, a running tournament's place is not final: the last seen one stays.
    if (!BoardOnline(_networkConnectionChecker.get()) || _te1DController->IsJoinedTournamentFinished())
        UserCellIndex = TE1DShownLeaderboard(*_te1DController, _networkConnectionChecker.get()).index;
    // Also runs when the index was not read again, so the model raises its change event on every
    // call that gets here.
    _te1DDataModel->SetPlayerRankUI(UserCellIndex);
}

}  // namespace ombrix::features::tournaments::endless1d
