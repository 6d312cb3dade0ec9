/*
 * Builds the finished board of the one-day tournament and the list of step rewards to claim. The
 * board's list and its rank panel each get the controller through Construct, then fill themselves
 * at once if the result is there, or else when OnTournamentResultReady fires. Both take the
 * player's place from TE1DShownLeaderboard. Ending the tournament drops the result the list still
 * needs, so the panel only marks the reset and carries it out in its next update or when disabled.
 * The claim list stands apart: it sums the unclaimed steps once in Construct and makes its entries
 * on start.
 */
#include "features/tournaments/one_day/TE1DScreens.h"

#include <algorithm>
#include <utility>

#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ConsumableItem.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Log.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

// Sums from RewardIndex up to but not including CurrentProgressIndex: with 2 and 5 it adds steps
// 2, 3 and 4, and leaves out step 5, which is still in progress. Equal indexes or a missing model
// give an empty bundle.
data::ConsumableData TE1DUnclaimedSteps(const TE1DDataController& dataController) {
    data::ConsumableData sum;
    const auto& model = dataController.Model();
    if (!model) return sum;
    for (int32_t i = model->RewardIndex(); i < model->CurrentProgressIndex(); ++i)
        sum.Add(dataController.GetConsumableReward(i));
    return sum;
}

// --- the finished board -----------------------------------------------------------------------

void TE1DFinishedScreen::Construct(std::shared_ptr<TE1DController> controller,
                                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                                   std::shared_ptr<TE1DDataModel> model, TE1DRowMaker rowMaker) {
    _te1DController = std::move(controller);
    _networkConnectionChecker = std::move(connection);
    _te1DDataModel = std::move(model);
    _rowMaker = std::move(rowMaker);
    CheckProgressBarOpen();
}

// Moves the list only when something can be claimed; otherwise it keeps the position it has, and
// nothing here puts a moved list back. It runs at the end of Construct, so the list is in place
// before start fills it.
void TE1DFinishedScreen::CheckProgressBarOpen() {
    if (_te1DDataModel && _te1DDataModel->ClaimableRewardAmount() > 0 && _scrollParentRectTransform)
        _scrollParentRectTransform->anchoredPosition = {0.0f, progressBarRoom};
}

void TE1DFinishedCloseButtonListener::Construct(std::shared_ptr<TE1DDataModel> model,
                                                std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _te1DDataModel = std::move(model);
    // Copied, not moved, because the call below still has to hand the same manager to the base
    // class.
    _popupManager = popupManager;
    CloseButtonListener::Construct(std::move(popupManager));
}

void TE1DFinishedScreen::start() {
    if (!_te1DController || !_te1DController->IsJoinedTournamentFinished()) return;
    if (_te1DController->TournamentResultData()) {
        InitializeUserData();
        return;
    }
    resultReady_ = _te1DController->OnTournamentResultReady.connect(
        [this](const std::optional<NakamaTournamentData>&) { InitializeUserData(); });
}

void TE1DFinishedScreen::onDisable() {
    resultReady_.disconnect();
    StopSlides();
}

// Each sequence is killed before its pointer is dropped, because letting go of the pointer alone
// might leave it playing and still moving its row.
void TE1DFinishedScreen::StopSlides() {
    for (const auto& slide : _slides)
        if (slide) slide->kill();
    _slides.clear();
}

// The order matters: GetUserIndex fetches the board, SetActiveUsersData turns it into rows, and
// the slides then work on those rows. Disconnecting first keeps a later result from building the
// board again.
void TE1DFinishedScreen::InitializeUserData() {
    resultReady_.disconnect();
    GetUserIndex();
    SetActiveUsersData();
    ContainersSlideAnimationsNoMoveUp();
}

void TE1DFinishedScreen::GetUserIndex() {
    if (!_te1DController) return;
    // The whole board is kept because SetActiveUsersData reads its rows. The index is compared
    // with row numbers there, so a negative one marks no row as the player's.
    _board = TE1DShownLeaderboard(*_te1DController, _networkConnectionChecker.get());
    UserCellIndex = _board.index;
}

// Makes the rows in board order, so a row's position in _userDataDictionary is its rank minus one,
// and the slides rely on that order. A second call destroys the earlier rows and clears their
// pointers before it starts again from the top.
void TE1DFinishedScreen::SetActiveUsersData() {
    if (!_te1DController || !_rowMaker || !_containerParent) return;
    for (const auto& [data, row] : _userDataDictionary)
        if (row) row->gameObject().destroy();
    _userDataDictionary.clear();
    // The first slot's height. Each further slot lies one ContainerSize lower, at -280, -460 and
    // so on.
    _containerPosition = -100.0f;
    const auto& profile = _te1DController->NakamaProfileController();
    const auto n = static_cast<int32_t>(_board.rows.size());
    for (int32_t i = 0; i < n; ++i) {
        const auto& entry = _board.rows[static_cast<size_t>(i)];
        std::shared_ptr<const data::ConsumableData> reward;
        // Rewards are looked up by rank, which starts at 1, so row 0 asks for rank 1. When the
        // lookup fails, the row gets a null reward.
        if (data::ConsumableData bundle; _te1DController->TryGetGivenRankReward(i + 1, bundle))
            reward = std::make_shared<const data::ConsumableData>(bundle);
        const auto avatar =
            profile ? profile->GetUserSprite(std::optional<std::string>(entry.avatarUrl)) : platform::Sprite{};
        auto data = std::make_shared<TE1DUserData>(i == UserCellIndex, i + 1, TE1DShownName(entry), avatar, entry.level,
                                                   reward);
        auto& row = _rowMaker(*_containerParent);
        auto* rect = row.GetUserRectTransform();
        if (rect) rect->anchoredPosition = {0.0f, _containerPosition};
        // The player's row moves out of the list into a holder placed at the row's own slot, so
        // the other rows keep their places around the gap. The holder already carries the slot's
        // offset, so inside it the row sits at a fixed -75. Without a holder the row stays in the
        // list like the others.
        if (i == UserCellIndex && _playerRectParent) {
            _playerRectParent->anchoredPosition = {0.0f, _containerPosition};
            row.gameObject().setParent(&_playerRectParent->gameObject(), false);
            if (rect) rect->anchoredPosition = {rect->anchoredPosition.x, -75.0f};
        }
        row.SetRectTransformAnchorsToBottom();
        row.SetUI(*data);
        row.IsPlayerHighRanked(*data);
        _containerPosition -= ContainerSize;
        _userDataDictionary.emplace_back(data, &row);
    }
    // Shorter boards keep the list's size as it is. The loop ends one slot past the last row, so
    // one ContainerSize is added back. With 8 rows _containerPosition ends at -1540, y is -1360,
    // the list's anchored height becomes -710 and its size 1435.
    if (n >= 8 && _containerParentRect) {
        // The last row's own slot, whether or not it is the player's (held in the holder).
        const float y = _containerPosition + ContainerSize;
        _containerParentRect->anchoredPosition = {_containerParentRect->anchoredPosition.x, y * 0.5f - 30.0f};
        _containerParentRect->sizeDelta = {_containerParentRect->sizeDelta.x, 75.0f - y};
        _containerParentRect->anchorMin = _containerParentRect->anchorMax = {0.5f, 1.0f};
    }
}

// Puts each row at its own start to the right, runs it slightly past its place to -15 and settles
// it at 0. The first row starts at 862 and takes 0.3 and then 0.15 seconds. Only x changes, so the
// slots set before must already be right.
void TE1DFinishedScreen::ContainersSlideAnimationsNoMoveUp() {
    StopSlides();
    _slideableUsersList.clear();
    // Seven is the length of StartPositions and Durations; a higher limit would read past their
    // ends. Rows from the eighth on stand still.
    const size_t first = std::min<size_t>(_userDataDictionary.size(), 7);
    for (size_t k = 0; k < first; ++k) {
        auto* row = _userDataDictionary[k].second;
        auto* rect = row ? row->GetUserRectTransform() : nullptr;
        if (!rect) continue;
        _slideableUsersList.push_back(row);
        rect->anchoredPosition = {StartPositions[k], rect->anchoredPosition.y};
        auto slide = std::make_shared<platform::Sequence>();
        slide->append(ui::tweens::AnchorMove(*rect, {-15.0f, rect->anchoredPosition.y}, Durations[k]));
        slide->append(ui::tweens::AnchorMove(*rect, {0.0f, rect->anchoredPosition.y}, 0.15f));
        _slides.push_back(ui::tweens::Play(slide));
    }
}

// --- the finished rank and reward ---------------------------------------------------------------

void TE1DFinishedUI::Construct(std::shared_ptr<TE1DDataModel> model, std::shared_ptr<TE1DController> controller,
                               std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                               std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals,
                               BarSequence barSequence) {
    _te1DDataModel = std::move(model);
    _te1DController = std::move(controller);
    _networkConnectionChecker = std::move(connection);
    _consumableItemUIHelper = std::move(visuals);
    _barSequence = std::move(barSequence);
    // An onEnable that ran before the controller was set returned without doing anything, so an
    // object that is already active goes through it again here.
    if (gameObject().activeInHierarchy()) onEnable();
}

// Can run again each time the object is enabled: onDisable has dropped the earlier connection, so
// only one is held while waiting.
void TE1DFinishedUI::onEnable() {
    if (!_te1DController || !_te1DController->IsJoinedTournamentFinished()) return;
    if (_te1DController->TournamentResultData()) {
        InitializeUserData();
        return;
    }
    if (loadingContent) loadingContent->setActive(true);
    if (scrollerContent) scrollerContent->setActive(false);
    resultReady_ = _te1DController->OnTournamentResultReady.connect(
        [this](const std::optional<NakamaTournamentData>&) { InitializeUserData(); });
}

void TE1DFinishedUI::update() { EndTournamentIfDue(); }

void TE1DFinishedUI::onDisable() {
    resultReady_.disconnect();
    EndTournamentIfDue();
}

// The flag is cleared before the reset, so if the reset leads to this object being disabled,
// onDisable does not reset a second time.
void TE1DFinishedUI::EndTournamentIfDue() {
    if (!resetDue_) return;
    resetDue_ = false;
    if (_te1DController) _te1DController->ResetTournamentData();
}

// The index has to come before the reward, which stays empty for a negative index, and both before
// SetUI, which chooses the picture and the button from them.
void TE1DFinishedUI::InitializeUserData() {
    resultReady_.disconnect();
    if (loadingContent) loadingContent->setActive(false);
    if (scrollerContent) scrollerContent->setActive(true);
    GetUserIndex();
    InitializeRewardData();
    SetUI();
    CheckProgressBarCanOpen();
}

void TE1DFinishedUI::GetUserIndex() {
    if (_te1DController) _userCellIndex = TE1DShownLeaderboard(*_te1DController, _networkConnectionChecker.get()).index;
}

// The bundle is emptied first, so an early return leaves no reward behind and SetUI takes the
// no-reward case.
void TE1DFinishedUI::InitializeRewardData() {
    _consumableData.ConsumableItems.clear();
    if (!_te1DController || _userCellIndex < 0) return;
    // After the result has arrived the last reply is the result itself.
    const auto& last = _te1DController->LastRequestData();
    const std::string self = _te1DController->OwnPlayerId();
    // The place in the last reply decides the pay: the player's id at index 2 asks for the reward
    // of rank 3. The shown index serves only when there is no reply or the id is not in it.
    int32_t index = -1;
    if (last)
        for (size_t i = 0; i < last->leaderboard.size(); ++i)
            if (last->leaderboard[i].userId == self) {
                index = static_cast<int32_t>(i);
                break;
            }
    if (index < 0) index = _userCellIndex;
    _te1DController->TryGetGivenRankReward(index + 1, _consumableData);
}

// Reads _userCellIndex and _consumableData, so both must be set before the call. Claim and
// continue are switched together, one on and the other off.
void TE1DFinishedUI::SetUI() {
    if (_rankText) _rankText->text = "#" + std::to_string(_userCellIndex + 1);
    if (_noRewardImage) _noRewardImage->gameObject().setActive(false);
    const auto shown = [](auto& part, bool on) {
        if (part) part->gameObject().setActive(on);
    };
    const auto& items = _consumableData.ConsumableItems;
    // Rank 7 or worse, a player missing from the final board, or a rank that pays nothing: the
    // tournament ends here for the player, with the continue button.
    if (_userCellIndex > 5 || _userCellIndex < 0 || items.empty()) {
        shown(_noRewardImage, true);
        shown(_rewardImage, false);
        shown(_rewardText, false);
        if (_continueButton) _continueButton->setActive(true);
        if (_claimButton) _claimButton->setActive(false);
        // The reset drops the result the list beside this is built from, and that list is
        // built when its object starts (or when the same result arrives): the tournament ends
        // for the player at this screen's first frame, or when it closes before one.
        resetDue_ = true;
        return;
    }
    if (items.size() > 1) {
        shown(_rewardImage, true);
        // The chest goes by place, the first sprite for index 0. A place beyond the sprites keeps
        // the picture already set.
        if (_rewardImage && static_cast<size_t>(_userCellIndex) < _chestSprites.size())
            _rewardImage->sprite = _chestSprites[static_cast<size_t>(_userCellIndex)];
        shown(_rewardText, false);
    } else {
        shown(_rewardImage, true);
        shown(_rewardText, true);
        if (_consumableItemUIHelper) {
            // The lookup can throw for an item it has no picture for. The plain amount is shown
            // then, and the claim button below still appears, so the reward can be taken.
            try {
                const auto [visual, text] =
                    _consumableItemUIHelper->GetConsumableItemByDataStringSingle(_consumableData);
                if (_rewardImage && visual) _rewardImage->sprite = visual->sprite;
                if (_rewardText) _rewardText->text = text;
            } catch (const std::exception&) {
                platform::Log::error("TE1DFinishedUI | No picture for the reward " + items.front()->name());
                if (_rewardText) _rewardText->text = std::to_string(items.front()->amount());
            }
        } else if (_rewardText) {
            _rewardText->text = std::to_string(items.front()->amount());
        }
    }
    if (_continueButton) _continueButton->setActive(false);
    if (_claimButton) _claimButton->setActive(true);
}

// Shows a given place and reward without asking the controller. It ends in SetUI like the usual
// path, so a place that pays nothing marks the tournament for its end here too.
void TE1DFinishedUI::ShowRank(int32_t userCellIndex, const data::ConsumableData& reward) {
    _userCellIndex = userCellIndex;
    _consumableData.ConsumableItems.clear();
    _consumableData.Add(reward);
    SetUI();
}

// The bar's object is switched on before the sequence starts, so the sequence has an active bar to
// work on.
void TE1DFinishedUI::CheckProgressBarCanOpen() {
    if (!_te1DDataModel || _te1DDataModel->ClaimableRewardAmount() <= 0) return;
    if (_te1dProgressBarGo) _te1dProgressBarGo->setActive(true);
    if (_barSequence) _barSequence();
}

// --- the claim list -----------------------------------------------------------------------------

void TE1DRewardScreen::Construct(std::shared_ptr<const data::ConsumableItem> reward,
                                 std::shared_ptr<const economy::flights::ConsumableItemUIHelper> uiHelper) {
    _reward = std::move(reward);
    _uiHelper = std::move(uiHelper);
    SetUI();
}

void TE1DRewardScreen::SetUI() {
    if (!_reward) return;
    // The plain amount is the fallback: it stays when there is no helper or when the lookup throws
    // before the text replaces it.
    std::string count = std::to_string(_reward->amount());
    if (_uiHelper) {
        try {
            const auto [visual, text] = _uiHelper->GetSingleItemDataString(*_reward);
            if (_rewardImage && visual) _rewardImage->sprite = visual->sprite;
            count = text;
        } catch (const std::exception&) {
            platform::Log::error("TE1DRewardScreen | No picture for the reward " + _reward->name());
        }
    }
    if (_rewardCount) _rewardCount->text = count;
}

void TE1DRewardScreenUI::Construct(std::shared_ptr<const TE1DDataController> dataController,
                                   std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals,
                                   TE1DRewardEntryMaker entryMaker) {
    _visuals = std::move(visuals);
    _entryMaker = std::move(entryMaker);
    // Emptied so that a second Construct does not add its steps to the first sum. The data
    // controller is read here and not kept.
    _consumableData.ConsumableItems.clear();
    if (dataController) _consumableData.Add(TE1DUnclaimedSteps(*dataController));
}

void TE1DRewardScreenUI::SetRewardUI() {
    // The flag is set only once the maker and the parent are there, so a call that comes too early
    // can be repeated. After that, further calls add no second set of entries.
    if (_shown || !_entryMaker || !_rewardsParentTransform) return;
    _shown = true;
    for (const auto& item : _consumableData.ConsumableItems) {
        if (!item) continue;
        auto& entry = _entryMaker(*_rewardsParentTransform);
        // The entry gets its own copy of the item, so it does not depend on this list's bundle.
        entry.Construct(std::make_shared<const data::ConsumableItem>(*item), _visuals);
        _entries.push_back(&entry);
    }
}

}  // namespace ombrix::features::tournaments::endless1d
