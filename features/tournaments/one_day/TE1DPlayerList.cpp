/*
 * Feeds fixed entries to the recycling scroller through its delegate calls and keeps a sticky copy
 * of the player's row in step with the scrolling. Each scroll event looks for the player among the
 * active rows, shows or hides the copy and notes a side, and JumpToPlayer relies on that note and
 * on the player entry stored along the way. The data has to be filled before the scroller reloads,
 * because the reload works from it.
 */
#include "features/tournaments/one_day/TE1DPlayerList.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

std::vector<TE1DScrollerData> TE1DPlayerListUI::SampleData() {
    std::vector<TE1DScrollerData> entries;
    entries.reserve(SampleCount);
    // Scores fall strictly with the rank: rank 1 has 1000, rank 14 has 987, rank 19 has 810 and
    // rank 36 has 810 - 170 = 640.
    const auto score = [](int rank) {
        if (rank <= 14) return 1001 - rank;
        switch (rank) {
            case 15: return 976;
            case 16: return 966;
            case 17: return 830;
            case 18: return 820;
            default: return 810 - 10 * (rank - 19);
        }
    };
    for (int rank = 1; rank <= SampleCount; ++rank)
        entries.push_back({"P" + std::to_string(rank), rank, score(rank), rank == 18});
    return entries;
}

void TE1DPlayerListUI::start() {
    _dataList = SampleData();
    if (!_enhancedScroller) return;
    _enhancedScroller->SetDelegate(*this);
    _enhancedScroller->ReloadData();
    if (_playerButton) _playerButton->onClick.AddListener([this] { JumpToPlayer(); });
    if (_enhancedScroller->scrollRect)
        scrolled_ =
            _enhancedScroller->scrollRect->onValueChanged.connect([this](platform::Vector2) { CheckPlayerRow(); });
    // No scroll event has come yet, so this first check places the copy and sets a side; with
    // neither side set, JumpToPlayer would ignore a tap.
    CheckPlayerRow();
}

int TE1DPlayerListUI::GetNumberOfCells(platform::RecyclingScroller&) { return static_cast<int>(_dataList.size()); }

float TE1DPlayerListUI::GetCellViewSize(platform::RecyclingScroller&, int) { return CellSize; }

// Rows are recycled and may still show another entry, so showEntry has to overwrite everything it
// displays. Without a prefab there is no row to hand out and the result is null.
platform::RecyclingCellView* TE1DPlayerListUI::GetCellView(platform::RecyclingScroller& scroller, int dataIndex, int) {
    if (!te1DPlayerRankPrefab) return nullptr;
    auto& row = scroller.GetCellView(*te1DPlayerRankPrefab);
    if (showEntry && dataIndex >= 0 && static_cast<size_t>(dataIndex) < _dataList.size())
        showEntry(row, _dataList[static_cast<size_t>(dataIndex)]);
    return &row;
}

void TE1DPlayerListUI::CheckPlayerRow() {
    if (!_enhancedScroller) return;
    bool visible = false;
    // Only rows the scroller holds active are searched; an index outside the data is skipped
    // before it is used to read an entry.
    for (const auto& row : _enhancedScroller->ActiveCellViews())
        if (row && row->dataIndex >= 0 && static_cast<size_t>(row->dataIndex) < _dataList.size() &&
            _dataList[static_cast<size_t>(row->dataIndex)].IsPlayer)
            visible = true;
    SetPlayerStickContainerPosition(visible);
}

void TE1DPlayerListUI::SetPlayerContainerPosition() {
    if (te1DPlayerRankSticky) te1DPlayerRankSticky->setActive(false);
}

// Leaves exactly one of the two side flags set, even while the player's row is in view and the
// copy is hidden, so a jump is possible after any call.
void TE1DPlayerListUI::SetPlayerStickContainerPosition(bool isHighlightedVisible) {
    if (te1DPlayerRankSticky) te1DPlayerRankSticky->setActive(!isHighlightedVisible);
    _isPlayerUp = false;
    _isPlayerDown = false;
    if (IsStickyCellAboveActiveRange()) {
        _isPlayerUp = true;
        if (_stickyCellTopPosition) MoveStickyCell(*_stickyCellTopPosition);
    } else {
        _isPlayerDown = true;
        if (_stickyCellBottomPosition) MoveStickyCell(*_stickyCellBottomPosition);
    }
}

// Also refreshes _playerData, which JumpToPlayer reads for the rank, so this has to run before a
// jump. With no active rows the answer is false and the copy goes to the bottom.
bool TE1DPlayerListUI::IsStickyCellAboveActiveRange() {
    for (const auto& entry : _dataList)
        if (entry.IsPlayer) _playerData = entry;
    if (!_enhancedScroller || _enhancedScroller->ActiveCellViews().empty()) return false;
    const auto& first = _enhancedScroller->ActiveCellViews().front();
    return first && _playerData.PlayerRank < first->dataIndex;
}

void TE1DPlayerListUI::MoveStickyCell(platform::Transform& target) {
    if (!te1DPlayerRankSticky) return;
    te1DPlayerRankSticky->transform().setParent(&target, true);
    te1DPlayerRankSticky->transform().setPosition(target.position());
}

void TE1DPlayerListUI::JumpToPlayer() {
    if (!_enhancedScroller || (!_isPlayerUp && !_isPlayerDown)) return;
    // From either side the list stops with the player's row fourth from the top (the rank is one
    // more than the row's index), or higher when fewer rows fit, so the row comes into view
    // whichever way the list moved.
    const auto& scroll = _enhancedScroller->scrollRect;
    const float view = scroll && scroll->viewport ? scroll->viewport->rect().height : CellSize;
    // A viewport 1320 high fits 8 rows, and 7 is capped to 3 rows above, so rank 18 gives index 18
    // - 1 - 3 = 14. At 330 high one row stays above and the index is 16; below one row's height
    // the -1 becomes 0.
    const int above = std::clamp(static_cast<int>(view / CellSize) - 1, 0, 3);
    // The first ranks have fewer rows above them than asked for, so the index stops at 0.
    const int index = std::max(0, _playerData.PlayerRank - 1 - above);
    if (!scroll) {
        _enhancedScroller->JumpToDataIndex(index);
        CheckPlayerRow();
        return;
    }
    // The list eases there: the jump only measures where it ends.
    const platform::Vector2 from = scroll->normalizedPosition();
    _enhancedScroller->JumpToDataIndex(index);
    const platform::Vector2 to = scroll->normalizedPosition();
    // The position is put back within the same call, so the glide starts from where the list
    // stood.
    scroll->setNormalizedPosition(from);
    // An earlier glide would go on writing the same scroll position against the new one.
    if (_jump) _jump->kill();
    // The tween can outlive this call and the list, so it holds its own Ref by value and tests it
    // at each step.
    const platform::Ref<platform::ScrollRect> held = scroll;
    auto glide = std::make_shared<ui::tweens::UiTween<platform::Vector2>>(
        [held] { return held ? held->normalizedPosition() : platform::Vector2{}; },
        [held](const platform::Vector2& at) {
            if (held) held->setNormalizedPosition(at);
        },
        to, JumpSeconds);
    glide->setEase(platform::Ease::InOutQuad);
    _jump = ui::tweens::Play(std::move(glide));
}

}  // namespace ombrix::features::tournaments::endless1d
