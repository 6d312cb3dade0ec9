/*
 * Binds leaderboard data to recycled rows and keeps a pinned copy of the player's row in step with
 * what is scrolled into view. InitializeScroller stores the rows, the player's index and the paid
 * rank count, then reloads the list, which reads them back through the delegate methods. Binding
 * or disabling the player's row raises a static event. The controller only notes its value and
 * decides in lateUpdate, when Settle compares it with the range of active rows. The entrance
 * slides and the jump's glide share one tween keeper, so starting an entrance or destroying the
 * controller stops both.
 */
#include "features/tournaments/two_dimensional/TournamentEndless2DScroller.h"

#include <algorithm>
#include <utility>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/tween/TweenManager.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments {

using Looks = TournamentEndless2DRowLooks;

// --- row ------------------------------------------------------------------------------------------

platform::Event<bool>& TournamentEndless2DScrollerCellView::OnHighlightedItemVisibilityChanged() {
    static platform::Event<bool> event;
    return event;
}

// The bound data and the highlight flag are not copied, so a fresh copy raises nothing from
// onDisable until SetCellData binds the player's row to it.
TournamentEndless2DScrollerCellView::TournamentEndless2DScrollerCellView(
    const TournamentEndless2DScrollerCellView& other)
    : Cloneable(other),
      background(other.background),
      rankBadge(other.rankBadge),
      rankText(other.rankText),
      usernameText(other.usernameText),
      scoreText(other.scoreText),
      chestButton(other.chestButton),
      chestImage(other.chestImage),
      chestPopoverTopPosition(other.chestPopoverTopPosition),
      chestPopoverBottomPosition(other.chestPopoverBottomPosition),
      popoverPrefab(other.popoverPrefab),
      popoverProvider(other.popoverProvider),
      raisesVisibility(other.raisesVisibility) {}

void TournamentEndless2DScrollerCellView::onCloned(const platform::CloneMap& map) {
    background = map.map(background);
    rankBadge = map.map(rankBadge);
    rankText = map.map(rankText);
    usernameText = map.map(usernameText);
    scoreText = map.map(scoreText);
    chestButton = map.map(chestButton);
    chestImage = map.map(chestImage);
}

// Clearing the listeners first leaves exactly one handler on the chest button. The handler goes
// through a Ref that it tests on each tap, so a tap after the row is gone does nothing.
void TournamentEndless2DScrollerCellView::start() {
    if (!chestButton) return;
    chestButton->onClick.RemoveAllListeners();
    const platform::Ref<TournamentEndless2DScrollerCellView> self = this;
    chestButton->onClick.AddListener([self] {
        if (auto* row = self.get()) row->OpenChestPopover();
    });
}

void TournamentEndless2DScrollerCellView::onDisable() {
    if (_isHighlighted && raisesVisibility) OnHighlightedItemVisibilityChanged().raise(false);
}

// Rebinds a recycled view completely: each part present is set or hidden for every rank, so
// nothing of the previous row stays visible. Parts that are not assigned are skipped.
void TournamentEndless2DScrollerCellView::SetCellData(const TournamentEndless2DScrollerData& row,
                                                      int32_t rankRewardCount) {
    // Kept because OpenChestPopover reads the rewards later, when the chest is tapped.
    _data = row;
    _isHighlighted = row.IsMainUser;
    if (_isHighlighted && raisesVisibility) OnHighlightedItemVisibilityChanged().raise(true);
    // Also guards the index into Ranks below: rank 2 takes Ranks[1], while rank 0 or 4 hides the
    // badge and reads no colour.
    const bool badge = row.Rank >= 1 && row.Rank <= 3;
    if (rankBadge) {
        rankBadge->gameObject().setActive(badge);
        if (badge) rankBadge->setColor(Looks::Ranks[row.Rank - 1]);
    }
    if (rankText) rankText->text = std::to_string(row.Rank);
    if (usernameText) usernameText->text = row.Username;
    if (avatarImage) avatarImage->sprite = row.Avatar;
    if (scoreText) scoreText->text = std::to_string(row.Score);
    if (background) background->setColor(_isHighlighted ? Looks::Green : Looks::Blue);
    // With a reward count of 10, rank 10 shows its chest and rank 11 hides it. A count of 0 hides
    // every chest, and so does rank 0.
    if (chestButton) chestButton->gameObject().setActive(row.Rank >= 1 && row.Rank <= rankRewardCount);
    if (chestImage) chestImage->setColor(Looks::Chest(row.Rank));
}

// Does nothing when the provider has expired, or when the prefab, the rewards or the button is
// missing. The lock keeps the provider alive for the length of the call.
void TournamentEndless2DScrollerCellView::OpenChestPopover() {
    const auto provider = popoverProvider.lock();
    if (!provider || !popoverPrefab || !_data.Rewards || !chestButton) return;
    // A row within one row height of the list's top opens its popover below itself.
    bool nearTop = false;
    // For a row 110 high at y -550 with the content at y 500, 550 - 110 = 440 is less than 500, so
    // the popover goes below. At y -700 the result is 590 and it goes above. A row without a
    // parent or a rect counts as not near the top.
    auto* rect = gameObject().getComponent<platform::RectTransform>();
    auto* content = gameObject().parent() ? gameObject().parent()->getComponent<platform::RectTransform>() : nullptr;
    if (rect && content)
        nearTop = std::abs(rect->anchoredPosition.y) - rect->rect().height < content->anchoredPosition.y;
    auto* parent = nearTop ? chestPopoverBottomPosition.get() : chestPopoverTopPosition.get();
    if (!parent) return;
    provider->CreatePopover(*popoverPrefab, nearTop, _data.Rewards, *parent, chestButton->transform().position().x);
}

// --- list -----------------------------------------------------------------------------------------

TournamentEndless2DScrollerController::TournamentEndless2DScrollerController(
    const TournamentEndless2DScrollerController& other)
    : Cloneable(other),
      scroller(other.scroller),
      cellPrefab(other.cellPrefab),
      stickyCell(other.stickyCell),
      stickyCellBottomPosition(other.stickyCellBottomPosition),
      animationRowOffset(other.animationRowOffset),
      animationDuration(other.animationDuration),
      animationDelay(other.animationDelay),
      animationEase(other.animationEase) {}

// May be called again with new rows: the event connection is made once, and the entrance is not
// replayed after it has moved rows.
void TournamentEndless2DScrollerController::InitializeScroller(std::vector<TournamentEndless2DScrollerData> rows,
                                                               int32_t userCellIndex, int32_t rankRewardCount) {
    // These three fields are set before the reload because the delegate methods and the placing of
    // the pinned copy read them.
    _rows = std::move(rows);
    _userCellIndex = userCellIndex;
    _rankRewardCount = rankRewardCount;
    // Connected ahead of the reload so that the player's row being bound during it is already
    // heard.
    if (!_visibility.connected())
        _visibility = TournamentEndless2DScrollerCellView::OnHighlightedItemVisibilityChanged().connect(
            [this](bool visible) { OnHighlightedItemVisibilityChanged(visible); });
    if (scroller) {
        scroller->SetDelegate(*this);
        scroller->ReloadData();
    }
    // From here on, onEnable may scroll and animate; before this it returns at once.
    _loaded = true;
    SetScrollerPosition();
    InitializeStickyCell();
    // The rows slide in once the list first has them (an enabling before the data moved nothing).
    if (!_animated) AnimateScrollerItems();
}

int TournamentEndless2DScrollerController::GetNumberOfCells(platform::RecyclingScroller&) {
    return static_cast<int>(_rows.size());
}

float TournamentEndless2DScrollerController::GetCellViewSize(platform::RecyclingScroller&, int) { return CellSize; }

// Gives the list no view for an index outside the rows or without a prefab. The cast is unchecked,
// so cellPrefab's views must be of this row type.
platform::RecyclingCellView* TournamentEndless2DScrollerController::GetCellView(platform::RecyclingScroller& list,
                                                                                int dataIndex, int) {
    if (!cellPrefab || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _rows.size()) return nullptr;
    auto& view = static_cast<TournamentEndless2DScrollerCellView&>(list.GetCellView(*cellPrefab));
    view.SetCellData(_rows[static_cast<size_t>(dataIndex)], _rankRewardCount);
    return &view;
}

// Turns the player's index into a normalized position, where 1 is the top. Index 10 gives 110 * 10
// - 600 = 500, which over a range of 2000 sets 0.75. Index 3 gives -270, is clamped to 0 and stays
// at the top.
void TournamentEndless2DScrollerController::SetScrollerPosition() {
    if (!scroller || !scroller->scrollRect || _userCellIndex < 0) return;
    auto& scroll = *scroller->scrollRect;
    const float range = scroll.range().y;
    // Without a scrollable range there is nothing to move, and the division below would be by
    // zero.
    if (range <= 0.0f) return;
    const float top = CellSize * static_cast<float>(_userCellIndex) - OwnRowDrop;
    scroll.setNormalizedPosition({scroll.normalizedPosition().x, 1.0f - std::clamp(top, 0.0f, range) / range});
}

void TournamentEndless2DScrollerController::InitializeStickyCell() {
    auto* sticky = stickyCell.get();
    if (!sticky) return;
    // Must precede SetCellData: the copy holds the player's row too, and binding it would
    // otherwise report that row as visible.
    sticky->raisesVisibility = false;
    // A player without a row, such as index -1, gets no pinned copy.
    if (_userCellIndex < 0 || static_cast<size_t>(_userCellIndex) >= _rows.size()) {
        sticky->gameObject().setActive(false);
        return;
    }
    sticky->SetCellData(_rows[static_cast<size_t>(_userCellIndex)], _rankRewardCount);
    if (auto* button = sticky->gameObject().getComponent<platform::Button>()) {
        // Repeated initialization would otherwise stack a jump for each call on the same tap.
        button->onClick.RemoveAllListeners();
        const platform::Ref<TournamentEndless2DScrollerController> self = this;
        button->onClick.AddListener([self] {
            if (auto* list = self.get()) list->JumpToPlayerItem();
        });
    }
    // Whether the own row is among the rows in view now decides the copy at once.
    bool shown = false;
    if (scroller)
        for (const auto& view : scroller->ActiveCellViews())
            if (view && view->dataIndex == _userCellIndex) shown = true;
    // Overwrites whatever the reload's events left, and Settle then clears the pending flag, so
    // lateUpdate does not decide a second time.
    _lastVisible = shown;
    Settle();
}

void TournamentEndless2DScrollerController::OnHighlightedItemVisibilityChanged(bool visible) {
    // Rows tell while the list is still placing the frame's rows: the copy is settled in the late
    // update, over the rows in view then.
    _lastVisible = visible;
    // Several events in one frame collapse into one decision, and the last one wins: false
    // followed by true counts as visible.
    _pending = true;
}

void TournamentEndless2DScrollerController::lateUpdate() {
    if (_pending) Settle();
}

void TournamentEndless2DScrollerController::Settle() {
    // Cleared before the early returns, so a request that cannot be acted on is dropped and not
    // retried each frame.
    _pending = false;
    auto* sticky = stickyCell.get();
    if (!sticky || !scroller || _userCellIndex < 0) return;
    // -1 means that no active row has been found. The loop takes the lowest and highest index and
    // so needs no order among the views.
    int first = -1;
    int last = -1;
    for (const auto& view : scroller->ActiveCellViews()) {
        if (!view) continue;
        if (first < 0 || view->dataIndex < first) first = view->dataIndex;
        last = std::max(last, view->dataIndex);
    }
    // The own row above the rows in view: the copy keeps its state.
    if (first >= 0 && _userCellIndex < first) return;
    // With rows 4 to 12 active, player index 20 is out of view, 8 is in view, and 2 has already
    // returned above.
    const bool inView = first >= 0 && _userCellIndex >= first && _userCellIndex <= last;
    // Both sources must agree that the row is absent. With no active rows, the last event alone
    // decides.
    sticky->gameObject().setActive(!_lastVisible && !inView);
    MoveStickyCell();
}

void TournamentEndless2DScrollerController::MoveStickyCell() {
    auto* sticky = stickyCell.get();
    auto* anchor = stickyCellBottomPosition.get();
    if (!sticky || !anchor) return;
    sticky->transform().setParent(anchor, true);
    // Set after the parent changes, so the copy ends exactly on the anchor.
    sticky->transform().setPosition(anchor->position());
}

void TournamentEndless2DScrollerController::JumpToPlayerItem() {
    if (!scroller || !scroller->scrollRect || _userCellIndex < 0) return;
    auto& scroll = *scroller->scrollRect;
    // The jump measures where the list ends; the list then eases there.
    const platform::Vector2 from = scroll.normalizedPosition();
    // The jump is used only as a measurement: its end position is read and the old one put back
    // within this call, leaving the tween to cover the distance.
    scroller->JumpToDataIndex(_userCellIndex);
    const platform::Vector2 to = scroll.normalizedPosition();
    scroll.setNormalizedPosition(from);
    const platform::Ref<platform::ScrollRect> held = &scroll;
    auto glide = std::make_shared<ui::tweens::UiTween<platform::Vector2>>(
        [held] { return held ? held->normalizedPosition() : platform::Vector2{}; },
        [held](const platform::Vector2& at) {
            if (held) held->setNormalizedPosition(at);
        },
        to, JumpSeconds);
    glide->setEase(platform::Ease::InOutQuad);
    // Held by the same keeper as the row slides, so a new entrance also cuts this glide short.
    _tweens.Keep(ui::tweens::Play(std::move(glide)));
}

void TournamentEndless2DScrollerController::AnimateScrollerItems() {
    if (!scroller || !scroller->scrollRect || !scroller->scrollRect->content) return;
    auto& content = scroller->scrollRect->content->gameObject();
    // Stays false while the content has no children, which lets InitializeScroller try the
    // entrance again once there are rows.
    _animated = content.childCount() > 0;
    // Rows still sliding from the last entrance go home first, so their home is not a midpoint.
    _tweens.KillAll();
    for (const auto& [slid, home] : _slidHomes)
        if (auto* moved = slid.get()) moved->anchoredPosition.x = home;
    _slidHomes.clear();
    // With the default offset of 100 and a screen 1080 wide, rows start at x 1180.
    const float start = animationRowOffset + static_cast<float>(platform::Screen::width());
    for (size_t i = 0; i < content.childCount(); ++i) {
        auto* rect = content.child(i).getComponent<platform::RectTransform>();
        if (!rect) continue;
        const float home = rect->anchoredPosition.x;
        rect->anchoredPosition.x = start;
        const platform::Ref<platform::RectTransform> held = rect;
        // Remembered so that an entrance interrupted halfway can be undone. For a slide that has
        // finished, putting the row back changes nothing.
        _slidHomes.emplace_back(held, home);
        auto slide = platform::TweenManager::main().to<float>([held] { return held ? held->anchoredPosition.x : 0.0f; },
                                                              [held](const float& x) {
                                                                  if (auto* moved = held.get())
                                                                      moved->anchoredPosition.x = x;
                                                              },
                                                              home, animationDuration);
        // At the default 0.05 s step, the first child starts at once and the fourth after 0.15 s.
        // A child without a rect still uses up its step.
        slide->setDelay(animationDelay * static_cast<float>(i)).setEase(animationEase);
        _tweens.Keep(slide);
    }
}

// Each later enabling scrolls back to the player's row and replays the entrance.
void TournamentEndless2DScrollerController::onEnable() {
    if (!_loaded) return;
    SetScrollerPosition();
    AnimateScrollerItems();
}

void TournamentEndless2DScrollerController::onDestroy() {
    // The event is static and outlives this object, and its handler captures a bare this, so the
    // connection has to end here.
    _visibility.disconnect();
    _tweens.KillAll();
}

}  // namespace ombrix::features::tournaments
