#pragma once
// The two-dimensional leaderboard's list: every player of the group on a recycling list, each row
// with its rank (ranks 1 to 3 on their badges), name, score and, while the rank pays, the rank's
// chest, whose tap shows the rank's reward in a popover (below the row near the list's top, else
// above it). The own row is green, the others blue. The list opens scrolled so that the own row
// stands 600 units below the top, and its rows slide in from the right, one after another.
//
// While the own row lies below the rows in view, a pinned copy of it stands at the list's bottom
// edge; a tap on the copy eases the list to the own row in 0.5 s. Rows tell of the own row coming
// into view or leaving it through one event shared by every row of this kind; the list settles
// the pinned copy once a frame, after the rows of the frame are placed.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/layout/TweenKeeper.h"

namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::tournaments {

struct TournamentEndless2DScrollerData {
    int32_t Rank = 0;
    // What the rank pays, none when it pays nothing.
    std::shared_ptr<const data::ConsumableData> Rewards;
    std::string Username;
    int32_t Score = 0;
    bool IsMainUser = false;
    // The player's picture, from the avatar key of the row.
    platform::Sprite Avatar;
};

// The looks a row takes: the badges' and chests' colours of ranks 1 to 3, then the default chest.
struct TournamentEndless2DRowLooks {
    static constexpr platform::Color Green{0.2f, 0.62f, 0.3f, 1.0f};
    static constexpr platform::Color Blue{0.2f, 0.35f, 0.7f, 1.0f};
    static constexpr platform::Color Ranks[4] = {
        {1.0f, 0.8f, 0.15f, 1.0f}, {0.78f, 0.8f, 0.85f, 1.0f}, {0.8f, 0.5f, 0.25f, 1.0f}, {0.55f, 0.4f, 0.25f, 1.0f}};
    static platform::Color Chest(int32_t rank) { return Ranks[rank >= 1 && rank <= 3 ? rank - 1 : 3]; }
};

class TournamentEndless2DScrollerCellView final
    : public platform::Cloneable<TournamentEndless2DScrollerCellView, platform::RecyclingCellView> {
public:
    // Raised with true when the own row is put into a row, with false when such a row goes.
    static platform::Event<bool>& OnHighlightedItemVisibilityChanged();

    TournamentEndless2DScrollerCellView() = default;
    TournamentEndless2DScrollerCellView(const TournamentEndless2DScrollerCellView& other);

    // A row made from the template points at its own parts.
    void onCloned(const platform::CloneMap& map) override;
    void SetCellData(const TournamentEndless2DScrollerData& row, int32_t rankRewardCount);
    void OpenChestPopover();
    const TournamentEndless2DScrollerData& data() const { return _data; }
    bool highlighted() const { return _isHighlighted; }

    platform::Ref<platform::Image> background;
    platform::Ref<platform::Image> rankBadge;
    platform::Ref<platform::UIText> rankText;
    platform::Ref<platform::UIText> usernameText;
    platform::Ref<platform::UIText> scoreText;
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::Button> chestButton;
    platform::Ref<platform::Image> chestImage;
    platform::Ref<platform::Transform> chestPopoverTopPosition;
    platform::Ref<platform::Transform> chestPopoverBottomPosition;
    const ui::popovers::PopoverUI* popoverPrefab = nullptr;
    std::weak_ptr<ui::popovers::PopoverProvider> popoverProvider;
    // The pinned copy raises nothing: the list settles it itself.
    bool raisesVisibility = true;

protected:
    void start() override;
    void onDisable() override;

private:
    TournamentEndless2DScrollerData _data;
    bool _isHighlighted = false;
};

class TournamentEndless2DScrollerController final : public platform::Cloneable<TournamentEndless2DScrollerController>,
                                                    public platform::IRecyclingScrollerDelegate {
public:
    static constexpr float CellSize = 110.0f;
    static constexpr float OwnRowDrop = 600.0f;
    static constexpr float JumpSeconds = 0.5f;

    TournamentEndless2DScrollerController() = default;
    TournamentEndless2DScrollerController(const TournamentEndless2DScrollerController& other);

    void InitializeScroller(std::vector<TournamentEndless2DScrollerData> rows, int32_t userCellIndex,
                            int32_t rankRewardCount);
    void SetScrollerPosition();
    void JumpToPlayerItem();
    void AnimateScrollerItems();
    bool stickyShown() const { return stickyCell && stickyCell->gameObject().activeSelf(); }
    const std::vector<TournamentEndless2DScrollerData>& rows() const { return _rows; }

    int GetNumberOfCells(platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(platform::RecyclingScroller& scroller, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) override;

    platform::Ref<platform::RecyclingScroller> scroller;
    platform::Ref<TournamentEndless2DScrollerCellView> cellPrefab;
    platform::Ref<TournamentEndless2DScrollerCellView> stickyCell;
    platform::Ref<platform::Transform> stickyCellBottomPosition;
    float animationRowOffset = 100.0f;
    float animationDuration = 0.35f;
    float animationDelay = 0.05f;
    platform::Ease animationEase = platform::Ease::OutCubic;

protected:
    void onEnable() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void InitializeStickyCell();
    void OnHighlightedItemVisibilityChanged(bool visible);
    void Settle();
    void MoveStickyCell();

    std::vector<TournamentEndless2DScrollerData> _rows;
    int32_t _userCellIndex = -1;
    int32_t _rankRewardCount = 0;
    bool _loaded = false;
    bool _animated = false;
    // The last visibility a row told of, settled in the frame's late update.
    bool _pending = false;
    bool _lastVisible = false;
    platform::Connection _visibility;
    std::vector<std::pair<platform::Ref<platform::RectTransform>, float>> _slidHomes;
    ui::layout::TweenKeeper _tweens;
};

}  // namespace ombrix::features::tournaments
