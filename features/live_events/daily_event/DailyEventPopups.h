#pragma once
// The daily event's three popups and the steps popup's parts:
//   "Popup_DailyEvent_Target"    the type's title and description, the big prize (the first item
//                                of the last step's gift), Play and Close; made, it marks the
//                                event viewed in memory (the next save stores it);
//   "Popup_DailyEvent_Steps"     the title, the progress of the shown state with its time left,
//                                the stage list (the last step on top), Info and Close;
//   "Popup_DailyEvent_Finished"  the title and OK.
// The stage list's rows: row i is step (steps - i); a step below the stored one is completed,
// the stored one in progress, the rest locked; the last step is the big prize; the list scrolls
// to row (steps - stored step). A chest of two or more gifts shows them in the chest popover,
// at most as many as it has slots (the rest are logged).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "foundation/data/ConsumableData.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class GameObject;
class UIText;
}  // namespace platform

namespace ombrix::systems::levels {
class ILevelPlayOpener;
}  // namespace ombrix::systems::levels

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::liveevents {

struct EventStepData {
    std::shared_ptr<data::ConsumableData> stepGifts;
    int32_t stepIndex = 0;
};

enum class DailyEventStageState { Completed, InProgress, Locked };

struct DailyEventStageLook {
    DailyEventStageState state = DailyEventStageState::Locked;
    bool bigPrize = false;
    // The step's number as the row writes it.
    int32_t number = 0;
};

// The rows of the list, the last step first.
std::vector<EventStepData> DailyEventStageRows(const Event& event);
DailyEventStageLook DailyEventStageLookOf(int32_t stepIndex, int32_t storedStep, int32_t stepCount);
// The row the list scrolls to: one past the last row when no step is done.
int32_t DailyEventStageScrollRow(int32_t stepCount, int32_t storedStep);

class DailyEventTargetPopupUI final : public platform::Cloneable<DailyEventTargetPopupUI> {
public:
    std::shared_ptr<DailyEventManager> manager;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::UIText> descriptionText;
    platform::Ref<platform::UIText> bigPrizeCountText;
    platform::Ref<platform::GameObject> bigPrizeImage;

protected:
    void awake() override;
    void onEnable() override;
    void onCloned(const platform::CloneMap& map) override;
};

class DailyEventTargetPlayButtonListener final
    : public platform::Cloneable<DailyEventTargetPlayButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    std::shared_ptr<ui::popups::Popup> popup;
    std::shared_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener;
    std::shared_ptr<platform::SignalBus> signalBus;
};

// The steps popup: its title, its bar from the shown state and the stage list.
class DailyEventPopupUI final : public platform::Cloneable<DailyEventPopupUI> {
public:
    std::shared_ptr<DailyEventManager> manager;
    std::shared_ptr<DailyEventDataModel> dataModel;
    std::shared_ptr<platform::SignalBus> signalBus;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::UIText> progressText;
    platform::Ref<platform::UIText> remainingTimeText;
    platform::Ref<platform::GameObject> rows;
    // The row the list was scrolled to.
    int32_t scrolledRow = 0;

protected:
    void onEnable() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    void BuildRows();
};

class DailyEventStepsCloseButtonListener final
    : public platform::Cloneable<DailyEventStepsCloseButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    std::shared_ptr<ui::popups::Popup> popup;
    std::shared_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<platform::SignalBus> signalBus;
};

// A stage row's chest: shows the step's gifts in the steps popup's chest popover.
class DailyEventStageChestButtonListener final
    : public platform::Cloneable<DailyEventStageChestButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    std::shared_ptr<data::ConsumableData> stepGifts;
    std::shared_ptr<platform::SignalBus> signalBus;
};

// Back from the steps popup to the target popup.
class DailyEventInfoButtonListener final
    : public platform::Cloneable<DailyEventInfoButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    std::shared_ptr<ui::popups::PopupManager> popupManager;
};

class DailyEventCompletedPopupUI final : public platform::Cloneable<DailyEventCompletedPopupUI> {
public:
    std::shared_ptr<DailyEventManager> manager;
    platform::Ref<platform::UIText> headerText;

protected:
    void awake() override;
    void onCloned(const platform::CloneMap& map) override;
};

// Lists a chest's gifts in its slots while the popover is open.
class DailyEventChestPopover final : public platform::Cloneable<DailyEventChestPopover> {
public:
    DailyEventChestPopover() = default;
    DailyEventChestPopover(const DailyEventChestPopover& other)
        : Cloneable(other),
          rewardGroups(other.rewardGroups),
          rewardTexts(other.rewardTexts),
          _signalBus(other._signalBus) {}

    // The bus it listens on once it is made in a scene.
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    void ShowPopover(const data::ConsumableData& gifts);
    void ClosePopover();

    std::vector<platform::Ref<platform::GameObject>> rewardGroups;
    std::vector<platform::Ref<platform::UIText>> rewardTexts;

protected:
    void awake() override;
    void onDestroy() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription open_;
    platform::SignalSubscription close_;
};

struct DailyEventPopupServices {
    std::shared_ptr<DailyEventManager> manager;
    std::shared_ptr<DailyEventDataModel> dataModel;
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener;
    std::shared_ptr<platform::SignalBus> signalBus;
};

std::shared_ptr<ui::popups::Popup> MakeDailyEventTargetPopup(const DailyEventPopupServices& services);
std::shared_ptr<ui::popups::Popup> MakeDailyEventStepsPopup(const DailyEventPopupServices& services);
std::shared_ptr<ui::popups::Popup> MakeDailyEventFinishedPopup(const DailyEventPopupServices& services);

}  // namespace ombrix::features::liveevents
