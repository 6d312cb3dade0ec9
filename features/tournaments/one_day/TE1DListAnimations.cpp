/*
 * Opens the leaderboard at the player's old place, slides the rows in, plays the climb past
 * overtaken rows, and docks the player's row at the bottom edge while its own place is scrolled
 * out below. AddSubscribedUser has to be connected before the manager sizes a board, as that event
 * supplies the TOP and BOTTOM scroll targets. FirstActions then needs finished rows: it finds the
 * player's row and records the index and content offset that the later scrolling works from.
 * SetPositionContentContainerToPlayer comes next, and StartScrollRectMovementToUp scrolls back
 * from the position it stored. Animations pass through Keep, so StopTweens can kill those still
 * held.
 */
#include "features/tournaments/one_day/TE1DListAnimations.h"

#include <algorithm>

#include "features/tournaments/one_day/TE1DDataModel.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

namespace tweens = ui::tweens;

// Rows sit 180 apart; the list opens so that the row of an index sits three rows below the top.
constexpr float RowPitch = 180.0f;
// A docked row's tap scrolls by a slightly larger step per row.
constexpr float TapPitch = 190.0f;
// Per place gained the climb scrolls this far (less than a row, so the view lags the row).
constexpr float ClimbPitch = 150.0f;
// Rows near the top of the list, and near its end, are reached without centring them.
constexpr int32_t TopRows = 6;
// Counted from the end: on a board of 20, indices 15 to 19 belong to this group.
constexpr int32_t BottomRows = 5;
// From this index on the list opens at its bottom.
constexpr int32_t DeepIndex = 45;

void SetTouchable(platform::Image* image, bool touchable) {
    if (image) image->raycastTarget = touchable;
}

// Brings the transforms from the root down to `rect` in line with their anchored positions, which
// the canvas otherwise does only before it lays out or draws: the docking measures world heights
// right after a scroll, and a row moved under another parent keeps the world place it has now.
void SyncChain(const platform::RectTransform* rect) {
    std::vector<platform::RectTransform*> chain;
    for (auto* up = rect ? &rect->gameObject() : nullptr; up; up = up->parent())
        if (auto* placed = up->getComponent<platform::RectTransform>()) chain.push_back(placed);
    // The chain was gathered from the row upwards, so it is walked backwards: a parent has to be
    // placed before a child whose world place depends on it.
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) (*at)->syncPlacement();
}

// Moves a row under `parent`; keeping its world place, that place becomes its anchored position.
void Reparent(platform::RectTransform& row, platform::GameObject& parent, bool keepWorld) {
    // The first sync makes the world place that is about to be kept a current one; the second
    // brings the row in line under its new parent.
    if (keepWorld) SyncChain(&row);
    row.gameObject().setParent(&parent, keepWorld);
    if (keepWorld) SyncChain(&row);
}

}  // namespace

void TE1DUserListAnimations::Construct(std::shared_ptr<TE1DDataModel> model) { _te1DDataModel = std::move(model); }

// Without a model this gives -1, the same as for an absent player, so no climb can start.
int32_t TE1DUserListAnimations::NewIndex() const { return _te1DDataModel ? _te1DDataModel->PlayerRank() : -1; }

int32_t TE1DUserListAnimations::SeenIndex() const { return _te1DDataModel ? _te1DDataModel->PlayerRankUI() : 0; }

void TE1DUserListAnimations::AddSubscribedUser() {
    if (!_te1DUserManager) return;
    _usersCreated = _te1DUserManager->OnUsersCreated.connect(
        [this](float top, float bottom) { SetTopBottomPosition(top, bottom); });
}

// Raised for boards of eight rows or more only; on a shorter board both targets keep the values
// they had.
void TE1DUserListAnimations::SetTopBottomPosition(float top, float bottom) {
    TOP = top;
    BOTTOM = bottom;
}

// The row lookup runs first because the tap and the scroll handler both depend on the index and
// row it finds.
void TE1DUserListAnimations::FirstActions() {
    SetPlayerContainer();
    SetMainContentRectTransformBottomPosY();
    // The flag keeps a second call from adding a second listener to the button. The scroll
    // connection needs no such flag, since onDisable drops it and this method makes it again.
    if (_stickyButton && !_tapWired) {
        _stickyButton->onClick.AddListener([this] { ScrollRectMovementToPlayer(); });
        _tapWired = true;
    }
    if (_scrollRect)
        _scrolled = _scrollRect->onValueChanged.connect([this](platform::Vector2) { SetStickyContainerPosition(); });
}

bool TE1DUserListAnimations::CanMoveUpAnimation() const {
    // A player missing from the board has no row to climb with.
    const int32_t u = NewIndex();
    // The climb needs a better index than the one last seen, and the old index must still lie on
    // the board. With 10 rows, new 2 and seen 5 climbs; new 5 and seen 5 does not, nor does a seen
    // index of 10. These bounds also keep the slice taken in StartScrollRectMovementToUp inside
    // the list.
    return u >= 0 && u < SeenIndex() && SeenIndex() < RowCount() && _te1DPlayer;
}

void TE1DUserListAnimations::SetPlayerContainer() {
    _totalUsersList.clear();
    _te1DPlayer = nullptr;
    _playerRectContainer = nullptr;
    if (!_te1DUserManager) return;
    const auto& own = _te1DUserManager->MainPlayerData();
    for (const auto& pair : _te1DUserManager->UsersDataDictionary()) {
        _totalUsersList.push_back(pair);
        // The own row is recognised by sharing the manager's data object, not by comparing names
        // or scores.
        if (own && pair.first == own) _te1DPlayer = pair.second;
    }
    if (_te1DPlayer) _playerRectContainer = _te1DPlayer->GetUserRectTransform();
    // This check reads _te1DPlayer, so it has to come after the loop. Before a climb the row still
    // sits at the place last seen, so that index is the one to scroll to; otherwise it is the
    // row's position among the containers, or 0 when there is none.
    if (CanMoveUpAnimation()) {
        _playerContainerIndex = SeenIndex();
    } else {
        const auto& rows = _te1DUserManager->UserContainer();
        const auto at = std::find(rows.begin(), rows.end(), _te1DPlayer);
        _playerContainerIndex = at == rows.end() ? 0 : static_cast<int32_t>(at - rows.begin());
    }
    _movementPosition = static_cast<float>(_playerContainerIndex) * RowPitch;
    // The content's resting offset, to which row distances are added. It must be read before the
    // content is moved to the player.
    if (_contentTransform) _parentContainerInitPosY = _contentTransform->anchoredPosition.y;
}

void TE1DUserListAnimations::SetMainContentRectTransformBottomPosY() {
    if (!_mainContentTransform) return;
    SyncChain(_mainContentTransform.get());
    _mainContentBottomY = _mainContentTransform->GetWorldCorners()[0].y;
}

void TE1DUserListAnimations::SetPlayerParentRectTransformBottomPosY() {
    if (!_playerParentRectTransform) return;
    SyncChain(_playerParentRectTransform.get());
    _playerParentBottomY = _playerParentRectTransform->GetWorldCorners()[0].y;
}

// Runs on every scroll and moves the player's row between its holder in the list and the dock at
// the bottom.
void TE1DUserListAnimations::SetStickyContainerPosition() {
    // During the climb the row hangs under _midPosition, and docking would pull it out of the
    // animation.
    if (_isMoving || !_te1DPlayer || !_playerRectContainer) return;
    SyncChain(_playerRectContainer.get());
    _playerContainerInitPosY = _te1DPlayer->GetBottomPosition();
    SetPlayerParentRectTransformBottomPosY();
    auto& row = _te1DPlayer->gameObject();
    // The row docks once its bottom edge falls below that of the visible area. With the area
    // ending at 100, a row bottom of 90 docks and one of exactly 100 stays.
    if (_playerContainerInitPosY < _mainContentBottomY && !_isSticky && _bottomPosition) {
        Reparent(*_playerRectContainer, _bottomPosition->gameObject(), true);
        // First among its siblings, so the dock's other children are drawn over it.
        row.setSiblingIndex(0);
        _te1DPlayer->SetRectTransformAnchorsToNormal();
        _playerRectContainer->anchoredPosition = {_playerRectContainer->anchoredPosition.x, 0.0f};
        SetTouchable(_buttonImage.get(), true);
        _isSticky = true;
    }
    // A docked row no longer scrolls, so its own height cannot tell when to go back. The holder it
    // left behind is measured instead, and the row returns when the holder's bottom reaches the
    // edge again.
    if (_isSticky && _mainContentBottomY <= _playerParentBottomY && _playerParentRectTransform) {
        Reparent(*_playerRectContainer, _playerParentRectTransform->gameObject(), true);
        _playerRectContainer->anchoredPosition = {_playerRectContainer->anchoredPosition.x, 0.0f};
        SetTouchable(_buttonImage.get(), false);
        _isSticky = false;
    }
}

void TE1DUserListAnimations::ScrollContentTo(float y, float duration, bool linear) {
    if (!_contentTransform) return;
    auto move = tweens::AnchorMove(*_contentTransform, {_contentTransform->anchoredPosition.x, y}, duration);
    if (linear) move->setEase(platform::Ease::Linear);
    Keep(tweens::Play(move));
}

// On a board of 20, index 5 scrolls to TOP and index 15 to BOTTOM, while index 10 goes to (10 - 3)
// * 190 = 1330 beyond the resting offset.
void TE1DUserListAnimations::ScrollRectMovementToPlayer() {
    const int32_t p = _playerContainerIndex;
    if (p < TopRows) {
        ScrollContentTo(TOP, 1.0f, false);
    } else if (p >= RowCount() - BottomRows) {
        ScrollContentTo(BOTTOM, 1.0f, false);
    } else {
        _movementPosition = static_cast<float>(p) * TapPitch - 3.0f * TapPitch;
        ScrollContentTo(_parentContainerInitPosY + _movementPosition, 1.0f, false);
    }
}

// The entrance when nobody climbs: up to six rows fly in from the side, overshoot to -15 and
// settle at 0. StartPositions and Durations need an entry for each of these six rows.
void TE1DUserListAnimations::ContainersSlideAnimationsNoMoveUp(Done done) {
    const size_t first = std::min<size_t>(_totalUsersList.size(), TopRows);
    _firstUsers.assign(_totalUsersList.begin(), _totalUsersList.begin() + static_cast<std::ptrdiff_t>(first));
    _slideableUsersList = _firstUsers;
    for (size_t k = 0; k < _slideableUsersList.size(); ++k) {
        auto* rect = _slideableUsersList[k].second ? _slideableUsersList[k].second->GetUserRectTransform() : nullptr;
        if (!rect) continue;
        rect->anchoredPosition = {StartPositions[k], rect->anchoredPosition.y};
        auto slide = std::make_shared<platform::Sequence>();
        slide->append(tweens::AnchorMove(*rect, {-15.0f, rect->anchoredPosition.y}, Durations[k]));
        slide->append(tweens::AnchorMove(*rect, {0.0f, rect->anchoredPosition.y}, 0.15f));
        Keep(tweens::Play(slide));
    }
    // Completion is tied to the bottom bar alone, after 0.5 + 0.15 seconds; without a bar it is
    // reported at once, while the rows may still be sliding.
    if (!_bottomStickyContainer) {
        if (done) done();
        return;
    }
    auto& bar = *_bottomStickyContainer;
    bar.anchoredPosition = {1550.0f, bar.anchoredPosition.y};
    auto slide = std::make_shared<platform::Sequence>();
    slide->append(tweens::AnchorMove(bar, {-15.0f, bar.anchoredPosition.y}, 0.5f));
    slide->append(tweens::AnchorMove(bar, {0.0f, bar.anchoredPosition.y}, 0.15f));
    slide->onComplete(std::move(done));
    Keep(tweens::Play(slide));
}

// Jumps without animation, so the list opens at the player's old place. Index 10 gives (10 - 3) *
// 180 = 1260 plus the resting offset; below index 6 the list stays put and _contentPlaced is left
// unset.
void TE1DUserListAnimations::SetPositionContentContainerToPlayer() {
    const int32_t p = _playerContainerIndex;
    if (p < TopRows || !_contentTransform) return;
    auto& content = *_contentTransform;
    if (p < DeepIndex) {
        _movementPosition = static_cast<float>(p) * RowPitch - 3.0f * RowPitch;
        content.anchoredPosition = {content.anchoredPosition.x, _movementPosition + _parentContainerInitPosY};
    } else {
        content.anchoredPosition = {content.anchoredPosition.x, BOTTOM};
    }
    // The climb scrolls back from this height.
    _upmovement = {0.0f, content.anchoredPosition.y};
    _contentPlaced = true;
}

void TE1DUserListAnimations::StartScrollRectMovementToUp(Done done) {
    // Callers get their completion call even when there is nothing to climb.
    if (!CanMoveUpAnimation() || !_playerRectContainer) {
        if (done) done();
        return;
    }
    _isMoving = true;
    // The list takes no touches until the climb has finished.
    SetTouchable(_contentImage.get(), false);
    const int32_t n = RowCount();
    const int32_t p = _playerContainerIndex;
    auto& row = _te1DPlayer->gameObject();
    if (_midPosition) {
        // The row leaves the list so that it can hover while the rows move beneath it. In the
        // middle of the board it takes a fixed spot; near either end the list is not centred on
        // it, so it keeps the place it has on screen.
        if (p >= TopRows && p < n - BottomRows) {
            Reparent(*_playerRectContainer, _midPosition->gameObject(), false);
            _playerRectContainer->anchoredPosition = {0.0f, -75.0f};
        } else {
            Reparent(*_playerRectContainer, _midPosition->gameObject(), true);
        }
    }
    const auto u = static_cast<size_t>(NewIndex());
    const auto s = static_cast<size_t>(SeenIndex());
    // Both ends are included: with new index 2 and old index 5 this takes rows 2 to 5, the player
    // first and then the three overtaken.
    std::vector<UserPair> moving(_totalUsersList.begin() + static_cast<std::ptrdiff_t>(u),
                                 _totalUsersList.begin() + static_cast<std::ptrdiff_t>(s) + 1);
    auto grow = tweens::Scale(row.transform(), {1.05f, 1.05f, 1.05f}, 0.3f);
    // The lambda is mutable because it moves done onwards. List scroll and row steps start
    // together, once the row has grown; a board of four rows or fewer is not scrolled.
    grow->onComplete([this, n, moving, done = std::move(done)]() mutable {
        if (n > 4) ScrollMovementToPlayer(1.25f);
        NonPlayerContainerMovements(moving, [this, done = std::move(done)] {
            SetTouchable(_contentImage.get(), true);
            _isMoving = false;
            if (done) done();
        });
    });
    Keep(tweens::Play(grow));
}

void TE1DUserListAnimations::ScrollMovementToPlayer(float duration) {
    const int32_t u = NewIndex();
    const int32_t gained = SeenIndex() - u;
    // Starting at 1260 with three places gained, the list scrolls to 1260 - 3 * 150 = 810.
    const float target = _upmovement.y - static_cast<float>(gained) * ClimbPitch;
    _movementPosition = target;
    // A list that was not moved to the player's old place (he was near the top) has no base to
    // scroll back from: the top shows where he lands.
    const bool toTop = u < 4 || !_contentPlaced;
    ScrollContentTo(toTop ? TOP : target, duration, true);
}

void TE1DUserListAnimations::NonPlayerContainerMovements(const std::vector<UserPair>& rows, Done done) {
    _userDatas.clear();
    _userUIs.clear();
    for (const auto& [data, row] : rows) {
        _userDatas.push_back(data);
        _userUIs.push_back(row);
    }
    const size_t m = rows.size();
    // The first entry is the player, so fewer than two means no row to step down.
    if (m < 2 || !_playerParentRectTransform || !_playerRectContainer) {
        if (done) done();
        return;
    }
    const float c = _playerRectContainer->rect().height;
    // More rows take shorter steps: three overtaken rows need 3 * 0.25 = 0.75 seconds, seven need
    // 7 * 0.12 = 0.84.
    const float d = m < 6 ? 0.25f : 0.12f;
    const float d2 = m < 6 ? 0.5f : 0.25f;
    auto steps = std::make_shared<platform::Sequence>();
    // Starts with the lowest overtaken row, which moves into the place the player has left, and
    // works upwards; each step frees the place for the next. Index 0 is the player and is skipped.
    for (size_t k = m - 1; k >= 1; --k) {
        auto* rect = _userUIs[k] ? _userUIs[k]->GetUserRectTransform() : nullptr;
        if (rect) {
            const platform::Vector2 to{rect->anchoredPosition.x, rect->anchoredPosition.y - c};
            steps->append(tweens::AnchorMove(*rect, to, d));
        }
        const auto next = _userDatas[k];
        // Ranks change only after the row has stepped down, so the numbers follow the movement.
        steps->appendCallback([this, k, next] {
            if (next) DataChange(k, *next, k == 1);
        });
    }
    // The player's new place: where the row just below it stood before stepping down.
    if (auto* landing = _userUIs[1] ? _userUIs[1]->GetUserRectTransform() : nullptr)
        _playerParentRectTransform->anchoredPosition = landing->anchoredPosition;

    // Drops the player's row into its holder, drawn over the rows it passes, and shrinks it.
    auto settle = [this](float glide) {
        auto& holder = _playerParentRectTransform->gameObject();
        if (auto* parent = holder.parent()) holder.setSiblingIndex(parent->childCount() - 1);
        auto& row = _te1DPlayer->gameObject();
        // Keeping the world place lets the row glide from where it hovers instead of jumping into
        // the holder.
        Reparent(*_playerRectContainer, holder, true);
        auto drop = std::make_shared<platform::Sequence>();
        drop->append(
            tweens::AnchorMove(*_playerRectContainer, {_playerRectContainer->anchoredPosition.x, -75.0f}, glide));
        drop->append(tweens::Scale(row.transform(), {1.0f, 1.0f, 1.0f}, 0.3f));
        return drop;
    };
    if (_playerContainerIndex < TopRows) {
        // Near the top the drop runs alongside the steps. With m = 4 it glides for 4 * 0.25 = 1
        // second against 0.75 for the steps.
        auto drop = settle(d * static_cast<float>(m));
        // Both run together; the climb ends when the later of them does.
        auto left = std::make_shared<int>(2);
        // Each sequence holds its own copy of this callback, but the counter is shared, so done
        // runs once.
        auto finish = [left, done = std::move(done)] {
            if (--*left == 0 && done) done();
        };
        steps->onComplete(finish);
        drop->onComplete(finish);
        Keep(tweens::Play(steps));
        Keep(tweens::Play(drop));
    } else {
        // Further down, the row keeps hovering until all the steps are over and only then drops.
        // Here done is called as the drop starts, not when it ends.
        steps->onComplete([this, settle, d2, done = std::move(done)] {
            Keep(tweens::Play(settle(d2)));
            if (done) done();
        });
        Keep(tweens::Play(steps));
    }
}

void TE1DUserListAnimations::DataChange(size_t k, const TE1DUserData& next, bool isLast) {
    // The index is read from the model again at every step, hence the repeated range check.
    const auto u = NewIndex();
    if (u < 0 || static_cast<size_t>(u) >= _totalUsersList.size()) return;
    const auto& [own, ownRow] = _totalUsersList[static_cast<size_t>(u)];
    if (!own || !ownRow) return;
    // A copy, because the original is shared with the manager and must keep its real rank. A
    // passed row of Rank 5 gives the player 4 for this step.
    TE1DUserData shown = *own;
    // The row adds one: it is given the 0-based rank.
    shown.Rank = next.Rank - 1;
    ownRow->SetChangedDatasUI(shown);
    if (k < _userUIs.size() && _userUIs[k] && _userDatas[k]) _userUIs[k]->SetChangedDatasUI(*_userDatas[k]);
    if (isLast) {
        // The final rank comes from the player's index itself rather than from a neighbour's data.
        shown.Rank = u;
        ownRow->SetChangedDatasUI(shown);
    }
}

void TE1DUserListAnimations::Keep(const std::shared_ptr<platform::Tween>& tween) {
    // Clearing finished tweens on each call keeps the list from growing with every tap on the
    // dock.
    std::erase_if(_tweens, [](const auto& held) { return !held || held->isKilled() || held->isComplete(); });
    _tweens.push_back(tween);
}

void TE1DUserListAnimations::StopTweens() {
    for (const auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
}

// After this, both AddSubscribedUser and FirstActions have to run again before the list reacts to
// a new board or to scrolling. The button's listener stays, which matches _tapWired remaining set.
void TE1DUserListAnimations::onDisable() {
    _scrolled.disconnect();
    _usersCreated.disconnect();
}

}  // namespace ombrix::features::tournaments::endless1d
