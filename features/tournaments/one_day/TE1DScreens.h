#pragma once
// The one-day tournament's finished and claim-rewards screens.
//
// "Screen_TE1D_Finished" opens once the joined tournament has ended: the final board, every row in
// its own place, its first seven rows sliding in from the right (TE1DFinishedScreen), the player's
// final rank as "#N" and what it pays (TE1DFinishedUI): a chest for a bundle of several items, the
// item and its amount for one item, with the claim button; or the no-reward picture with the
// continue button, and then the tournament is closed for the player at the screen's first frame
// (after the list beside it is built from the result the close drops). A player who is not
// on the final board, or whose rank pays nothing, is in the second case too: otherwise neither
// button would show and the screen would come back at every tap. Until the result arrives only the
// waiting indicator shows.
//
// "Screen_TE1D_ClaimRewards" lists the reached steps' bundles not yet claimed, added together, one
// entry per consumable in the order they first appear (TE1DRewardScreenUI, TE1DRewardScreen).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "features/tournaments/common/TournamentRecords.h"
#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "foundation/data/ConsumableData.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Sequence;
}  // namespace platform

namespace ombrix::features::tournaments::endless1d {

class TE1DController;
class TE1DDataController;
class TE1DDataModel;

// The finished screen's close: the popup set on the button closes, nothing more.
class TE1DFinishedCloseButtonListener final
    : public platform::Cloneable<TE1DFinishedCloseButtonListener, systems::levels::CloseButtonListener> {
public:
    static constexpr const char* TE1DClaimRewardScreen = "Screen_TE1D_ClaimRewards";

    void Construct(std::shared_ptr<TE1DDataModel> model, std::shared_ptr<ui::popups::PopupManager> popupManager);
    void OnClickListener() override { CloseButtonListener::OnClickListener(); }

private:
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

// What the reached, unclaimed steps pay, added together.
data::ConsumableData TE1DUnclaimedSteps(const TE1DDataController& dataController);

class TE1DFinishedScreen final : public platform::Cloneable<TE1DFinishedScreen> {
public:
    static constexpr float ContainerSize = 180.0f;
    static constexpr float ProgressBarRoom = -652.3f;
    static constexpr float StartPositions[7] = {862, 1052, 1152, 1252, 1350, 1500, 1550};
    static constexpr float Durations[7] = {0.3f, 0.32f, 0.36f, 0.4f, 0.45f, 0.5f, 0.5f};

    TE1DFinishedScreen() = default;
    TE1DFinishedScreen(const TE1DFinishedScreen& other) : Cloneable(other), progressBarRoom(other.progressBarRoom) {}

    void Construct(std::shared_ptr<TE1DController> controller,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                   std::shared_ptr<TE1DDataModel> model, TE1DRowMaker rowMaker);
    void CheckProgressBarOpen();
    void InitializeUserData();
    void GetUserIndex();
    void SetActiveUsersData();
    // Where the list goes while the bar shows; a layout that keeps the bar's strip free sets 0.
    float progressBarRoom = ProgressBarRoom;
    void ContainersSlideAnimationsNoMoveUp();

    int32_t UserCellIndex = -1;
    platform::Ref<platform::GameObject> _containerParent;
    platform::Ref<platform::RectTransform> _playerRectParent;
    platform::Ref<platform::RectTransform> _containerParentRect;
    platform::Ref<platform::RectTransform> _scrollParentRectTransform;

    const std::vector<std::pair<std::shared_ptr<TE1DUserData>, TE1DPlayerRankUI*>>& Rows() const {
        return _userDataDictionary;
    }
    size_t SlidingRows() const { return _slideableUsersList.size(); }

protected:
    void start() override;
    void onDisable() override;
    void onDestroy() override { StopSlides(); }

private:
    void StopSlides();

    std::shared_ptr<TE1DController> _te1DController;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    TE1DRowMaker _rowMaker;
    TE1DShownBoard _board;
    std::vector<std::pair<std::shared_ptr<TE1DUserData>, TE1DPlayerRankUI*>> _userDataDictionary;
    std::vector<TE1DPlayerRankUI*> _slideableUsersList;
    std::vector<std::shared_ptr<platform::Sequence>> _slides;
    float _containerPosition = 0.0f;
    platform::Connection resultReady_;
};

class TE1DFinishedUI final : public platform::Cloneable<TE1DFinishedUI> {
public:
    // Starts the progress bar's reward sequence.
    using BarSequence = std::function<void()>;

    TE1DFinishedUI() = default;
    TE1DFinishedUI(const TE1DFinishedUI& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<TE1DDataModel> model, std::shared_ptr<TE1DController> controller,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                   std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals, BarSequence barSequence);
    void InitializeUserData();
    void GetUserIndex();
    void InitializeRewardData();
    void SetUI();
    // The rank (0-based index, -1 when absent) and what it pays, shown at once.
    void ShowRank(int32_t userCellIndex, const data::ConsumableData& reward);
    void CheckProgressBarCanOpen();

    platform::Ref<platform::GameObject> _te1dProgressBarGo;
    platform::Ref<platform::UIText> _rankText;
    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::UIText> _rewardText;
    platform::Ref<platform::Image> _noRewardImage;
    platform::Ref<platform::GameObject> _continueButton;
    platform::Ref<platform::GameObject> _claimButton;
    std::vector<platform::Sprite> _chestSprites;
    platform::Ref<platform::GameObject> scrollerContent;
    platform::Ref<platform::GameObject> loadingContent;

    int32_t userCellIndex() const { return _userCellIndex; }
    const data::ConsumableData& consumableData() const { return _consumableData; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void update() override;
    void EndTournamentIfDue();

    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::shared_ptr<TE1DController> _te1DController;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> _consumableItemUIHelper;
    BarSequence _barSequence;
    int32_t _userCellIndex = -1;
    data::ConsumableData _consumableData;
    platform::Connection resultReady_;
    bool resetDue_ = false;
};

class TE1DRewardScreen final : public platform::Cloneable<TE1DRewardScreen> {
public:
    TE1DRewardScreen() = default;
    TE1DRewardScreen(const TE1DRewardScreen& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<const data::ConsumableItem> reward,
                   std::shared_ptr<const economy::flights::ConsumableItemUIHelper> uiHelper);
    void SetUI();

    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::UIText> _rewardCount;
    const std::shared_ptr<const data::ConsumableItem>& reward() const { return _reward; }

private:
    std::shared_ptr<const data::ConsumableItem> _reward;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> _uiHelper;
};

// Builds one entry of the claim list under a parent.
using TE1DRewardEntryMaker = std::function<TE1DRewardScreen&(platform::GameObject& parent)>;

class TE1DRewardScreenUI final : public platform::Cloneable<TE1DRewardScreenUI> {
public:
    TE1DRewardScreenUI() = default;
    TE1DRewardScreenUI(const TE1DRewardScreenUI& other) : Cloneable(other) {}

    // The list is fixed here: later changes of the model do not reach it.
    void Construct(std::shared_ptr<const TE1DDataController> dataController,
                   std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals,
                   TE1DRewardEntryMaker entryMaker);
    void SetRewardUI();

    platform::Ref<platform::GameObject> _rewardsParentTransform;
    const std::vector<TE1DRewardScreen*>& Entries() const { return _entries; }

protected:
    void start() override { SetRewardUI(); }

private:
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> _visuals;
    TE1DRewardEntryMaker _entryMaker;
    data::ConsumableData _consumableData;
    std::vector<TE1DRewardScreen*> _entries;
    bool _shown = false;
};

}  // namespace ombrix::features::tournaments::endless1d
