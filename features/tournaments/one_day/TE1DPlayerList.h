#pragma once
// A stand-alone sample of the one-day board on the recycling list, for testers: 36 fixed players
// "P1" to "P36", only "P18" being the player. While the player's row is out of view a copy of it
// sticks to the list's top or bottom edge, on the side where the row is; a tap on that copy
// eases the list over 0.5 s until the row is in view. Nothing of the tournament is read or changed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {
class Tween;
}  // namespace platform

namespace ombrix::features::tournaments::endless1d {

// The testers' popup that holds the sample list.
inline constexpr const char* TE1DPlayerListPopup = "Popup_TE1D_PlayerList";

struct TE1DScrollerData {
    std::string PlayerName;
    int PlayerRank = 0;
    int PlayerScore = 0;
    bool IsPlayer = false;
};

// A row of the sample list: a plain recycled view whose texts the list's ShowEntry fills.
class TE1DSampleRowView final : public platform::Cloneable<TE1DSampleRowView, platform::RecyclingCellView> {};

class TE1DPlayerListUI final : public platform::Cloneable<TE1DPlayerListUI>,
                               public platform::IRecyclingScrollerDelegate {
public:
    static constexpr float CellSize = 165.0f;
    static constexpr int SampleCount = 36;
    static constexpr float JumpSeconds = 0.5f;
    // Shows an entry on a row the list hands out; the layout's rows have texts for it.
    using ShowEntry = std::function<void(platform::RecyclingCellView& row, const TE1DScrollerData& entry)>;

    TE1DPlayerListUI() = default;
    TE1DPlayerListUI(const TE1DPlayerListUI& other) : Cloneable(other) {}

    // The 36 sample entries.
    static std::vector<TE1DScrollerData> SampleData();

    int GetNumberOfCells(platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(platform::RecyclingScroller& scroller, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) override;

    void JumpToPlayer();
    void SetPlayerContainerPosition();
    void SetPlayerStickContainerPosition(bool isHighlightedVisible);
    bool IsStickyCellAboveActiveRange();
    void MoveStickyCell(platform::Transform& target);

    platform::Ref<platform::RecyclingCellView> te1DPlayerRankPrefab;
    platform::Ref<platform::RecyclingScroller> _enhancedScroller;
    platform::Ref<platform::Button> _playerButton;
    platform::Ref<platform::Transform> _stickyCellTopPosition;
    platform::Ref<platform::Transform> _stickyCellBottomPosition;
    platform::Ref<platform::GameObject> te1DPlayerRankSticky;
    ShowEntry showEntry;
    int TotalPlayers = 60;

    const std::vector<TE1DScrollerData>& dataList() const { return _dataList; }
    bool isPlayerUp() const { return _isPlayerUp; }
    bool isPlayerDown() const { return _isPlayerDown; }

protected:
    void start() override;
    void onDestroy() override {
        scrolled_.disconnect();
        if (_jump) _jump->kill();
    }

private:
    // Whether the player's row is among the rows shown; the sticky copy follows.
    void CheckPlayerRow();

    std::vector<TE1DScrollerData> _dataList;
    TE1DScrollerData _playerData;
    bool _isPlayerUp = false;
    bool _isPlayerDown = false;
    platform::Connection scrolled_;
    std::shared_ptr<platform::Tween> _jump;
};

}  // namespace ombrix::features::tournaments::endless1d
