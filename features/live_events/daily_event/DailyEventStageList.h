#pragma once
// The steps popup's stage list: one row per step of the current event, the big prize at the top,
// on the recycling list, so only the rows in view exist. The panel fills its rows one frame after
// it first runs and scrolls to row (steps - stored step), the row of the step just before the
// stored one (one past the last row when none is done: the list stops at its end). The rows show
// the stored step and do not follow later changes while the popup is open.
//
// A row: completed, in progress or locked (its frames, tick, lock, backgrounds, text material and
// the current step's sparkle), the big prize's badge and background on the last step, and its
// reward: one gift's picture and amount (an unlimited gift as the time it gives), or a chest for
// two or more whose tap shows its gifts in the chest popover, except on a completed step. A tap on
// a locked row's lock plays its "Click" and floats the hint.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/live_events/daily_event/DailyEventPopups.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class Animator;
class Button;
class Material;
}  // namespace platform

namespace ombrix::features::liveevents {

class DailyEventStageView;

class DailyEventPanel final : public platform::Cloneable<DailyEventPanel, platform::RoutineBehaviour>,
                              public platform::IRecyclingScrollerDelegate {
public:
    static constexpr const char* ObjectName = "Stages";

    DailyEventPanel() = default;
    DailyEventPanel(const DailyEventPanel& other)
        : Cloneable(other),
          platform::IRecyclingScrollerDelegate(),
          theList(other.theList),
          rowTemplate(other.rowTemplate),
          rowHeight(other.rowHeight),
          _dailyEventDataModel(other._dailyEventDataModel),
          _dailyEventManager(other._dailyEventManager),
          _signalBus(other._signalBus),
          _container(other._container) {}

    // The row views also take the bus and the container that makes the locked rows' hint.
    void Construct(std::shared_ptr<DailyEventDataModel> dataModel, std::shared_ptr<DailyEventManager> manager,
                   std::shared_ptr<platform::SignalBus> signalBus = nullptr,
                   platform::DiContainer* container = nullptr);
    void RetrieveData();
    void PopulateItem(platform::RecyclingCellView& item, int rowIndex);
    void ScrollIndexTest(int row);

    const std::vector<EventStepData>& Data() const { return _data; }
    // The row the list was last asked to scroll to; -1 before.
    int ScrolledRow() const { return scrolledRow_; }
    bool Filled() const { return filled_; }

    int GetNumberOfCells(platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(platform::RecyclingScroller& scroller, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) override;

    platform::Ref<platform::RecyclingScroller> theList;
    platform::Ref<DailyEventStageView> rowTemplate;
    float rowHeight = 44.0f;

protected:
    void start() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    platform::Routine FillAfterAFrame();
    int32_t StoredStep() const;

    std::shared_ptr<DailyEventDataModel> _dailyEventDataModel;
    std::shared_ptr<DailyEventManager> _dailyEventManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::DiContainer* _container = nullptr;
    std::shared_ptr<ui::texts::FloatingTextProvider> _hints;
    std::vector<EventStepData> _data;
    int scrolledRow_ = -1;
    bool filled_ = false;
};

class DailyEventStageView final : public platform::Cloneable<DailyEventStageView, platform::RecyclingCellView> {
public:
    static constexpr const char* ClickTrigger = "Click";
    static constexpr const char* HintKey = "Description_DailyEvent_FlyText_Target";

    void Construct(std::shared_ptr<DailyEventManager> manager, std::shared_ptr<DailyEventDataModel> dataModel,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider);
    // Keeps the row's record and sets the row up from it.
    void SetDailyEventStepData(const EventStepData& data);
    const EventStepData& DailyEventStepData() const { return _data; }
    void OpenPopoverForChest(platform::Vector3 position, std::shared_ptr<data::ConsumableData> gifts);
    // The lock feedback: the lock's "Click", then the hint floating from the row.
    void PlayLockFeedback();
    DailyEventStageState State() const { return _state; }

    platform::Ref<platform::GameObject> inProgressStep;
    platform::Ref<platform::GameObject> completedStep;
    platform::Ref<platform::GameObject> lockStep;
    platform::Ref<platform::UIText> step;
    platform::Ref<platform::GameObject> texTick;
    platform::Ref<platform::Animator> lockAnimator;
    platform::Ref<platform::GameObject> texLock;
    platform::Ref<platform::GameObject> rewardParents;
    platform::Ref<platform::GameObject> chest;
    platform::Ref<platform::Image> rewardSprite;
    platform::Ref<platform::UIText> rewardAmount;
    platform::Ref<platform::GameObject> normalBackground;
    platform::Ref<platform::GameObject> normalBackgroundGreen;
    platform::Ref<platform::GameObject> currentStepParticle;
    platform::Ref<platform::Button> lockButton;
    platform::Ref<platform::Transform> animationTextPosition;
    std::shared_ptr<platform::Material> normalTextMaterial;
    std::shared_ptr<platform::Material> normalTextRewardMaterial;
    std::shared_ptr<platform::Material> completedTextMaterial;
    std::shared_ptr<platform::Material> lockTextMaterial;
    platform::Ref<platform::GameObject> bigPrizeBackground;
    platform::Ref<platform::GameObject> bigPrizeBadge;
    std::shared_ptr<platform::Material> bigPrizeTextMaterial;
    platform::Ref<platform::Button> popoverButton;
    platform::Ref<platform::Transform> rewardPopoverSpawn;

protected:
    void onCloned(const platform::CloneMap& map) override;

private:
    void SetUpRow();
    void SetRewardUI();
    void SetLook(DailyEventStageState state);
    void SetBigPrize(bool on);

    std::shared_ptr<DailyEventManager> _manager;
    std::shared_ptr<DailyEventDataModel> _dataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ui::texts::FloatingTextProvider> _floatingTextProvider;
    EventStepData _data;
    DailyEventStageState _state = DailyEventStageState::Locked;
};

}  // namespace ombrix::features::liveevents
