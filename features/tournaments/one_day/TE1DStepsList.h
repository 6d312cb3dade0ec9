#pragma once
// The list of every reward step of the one-day tournament's progress bar, on "Popup_TE1D_Bar":
// the highest step at the top. Steps the points have passed look claimed (a tick), the step the
// points are in is highlighted, later steps are locked and explain themselves in a popover when
// tapped. A passed step looks claimed whether or not its reward has been collected.
//
// TE1DProgressBarPopupManager fills a recycling list one frame after it starts and scrolls it to
// the step reached; each row (TE1DProgressBarRewardsView) rebuilds its look whenever the list
// shows it for a step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}  // namespace platform

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::tournaments::endless1d {

class TE1DDataController;
class TE1DDataModel;

struct ProgressBarStepData {
    ProgressBarStepData(data::ConsumableData reward, int32_t progress, int32_t maxProgressStep)
        : MaxProgressStep(maxProgressStep), ConsumableData(reward), Progress(progress) {}
    // The row's place counted from the top (0 for the highest step).
    int32_t MaxProgressStep = 0;
    data::ConsumableData ConsumableData;
    // The step's index in the tournament's steps.
    int32_t Progress = 0;
};

class TE1DProgressBarRewardsView final
    : public platform::Cloneable<TE1DProgressBarRewardsView, platform::RecyclingCellView> {
public:
    static constexpr const char* PopoverText = "Description_Popover_TournamentEndless1D";

    // A row copied from the template points at its own parts (the popover template stays shared).
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<TE1DDataModel> model, std::weak_ptr<ui::popovers::PopoverProvider> popovers,
                   std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals);
    void SetProgressBarStepData(const ProgressBarStepData& data);
    const ProgressBarStepData* GetProgressBarStepData() const { return _progressBarStepData.get(); }
    void SetRewardContainers(int32_t currentIndex);
    void OpenPopover();

    platform::Ref<ui::popovers::PopoverUI> _popoverPrefab;
    platform::Ref<platform::GameObject> bottomPopoverPosition;
    platform::Ref<platform::Button> _popoverButton;
    platform::Ref<platform::GameObject> _currentStepParticle;
    platform::Ref<platform::GameObject> _badgeBackground;
    platform::Ref<platform::UIText> _stepText;
    platform::Color _claimedMaterialText{};
    platform::Color _unClaimedMaterialText{};
    platform::Ref<platform::GameObject> _rewardParent;
    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::UIText> _rewardText;
    platform::Ref<platform::Image> _chestImage;
    platform::Ref<platform::GameObject> _tickGroup;
    platform::Ref<platform::GameObject> _claimedStepBackground;
    platform::Ref<platform::GameObject> _claimedRewardBackground;
    platform::Ref<platform::GameObject> _rewardsGroup;
    platform::Ref<platform::GameObject> _unClaimedStepBackground;
    platform::Ref<platform::GameObject> _lockedImage;

private:
    void SetClaimedStep();
    void SetInProgressStep();
    void SetLockedStep();
    void SetRewardUI();

    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::weak_ptr<ui::popovers::PopoverProvider> _popoverProvider;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> _consumableItemUIHelper;
    std::shared_ptr<ProgressBarStepData> _progressBarStepData;
};

class TE1DProgressBarPopupManager final : public platform::Cloneable<TE1DProgressBarPopupManager>,
                                          public platform::IRecyclingScrollerDelegate {
public:
    TE1DProgressBarPopupManager() = default;
    TE1DProgressBarPopupManager(const TE1DProgressBarPopupManager& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<TE1DDataModel> model, std::shared_ptr<const TE1DDataController> dataController);
    void RetrieveData();
    // The list has one row template, so every row it hands out is a step row.
    void PopulateItem(TE1DProgressBarRewardsView& view, int index);

    int GetNumberOfCells(platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(platform::RecyclingScroller& scroller, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) override;

    platform::Ref<platform::RecyclingScroller> _recyclingListViewItem;
    // The row template and its height.
    platform::Ref<TE1DProgressBarRewardsView> rowTemplate;
    float rowHeight = 150.0f;

    const std::vector<ProgressBarStepData>& StepData() const { return _stepData; }
    bool filled() const { return _filled; }

protected:
    void start() override;

private:
    void update() override;

    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::shared_ptr<const TE1DDataController> _dataController;
    std::vector<ProgressBarStepData> _stepData;
    bool _waitingFrame = false;
    bool _filled = false;
};

}  // namespace ombrix::features::tournaments::endless1d
