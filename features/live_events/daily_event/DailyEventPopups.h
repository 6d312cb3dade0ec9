#pragma once
// The daily event's three popups and the steps popup's parts:
//   "Popup_DailyEvent_Target"    the type's title and description, the big prize (the first item
//                                of the last step's gift), Play and Close; made, it marks the
//                                event viewed in memory (the next save stores it);
//   "Popup_DailyEvent_Steps"     the title, the progress of the shown state with its time left,
//                                the stage list (the last step on top), Info and Close;
//   "Popup_DailyEvent_Finished"  the title and OK.
// The stage list (DailyEventStageList.h): row i is step (steps - i); a step below the stored one
// is completed, the stored one in progress, the rest locked; the last step is the big prize; the
// list scrolls to row (steps - stored step). A chest of two or more gifts shows them in the chest
// popover, at most as many as it has slots (the rest are logged).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventTypes.h"
#include "features/live_events/daily_event/DailyEventUIEvents.h"
#include "foundation/data/ConsumableData.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::systems::levels {
class ILevelPlayOpener;
}  // namespace ombrix::systems::levels

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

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
    platform::Ref<platform::Image> eventConceptBackgroundImage;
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

    // The name of the popup it closes, and the stack held weakly: the popup's own content holding
    // either would keep the popup, or the stack whose catalogue holds this template, alive.
    std::string popupName;
    std::weak_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener;
    std::shared_ptr<platform::SignalBus> signalBus;
};

// The steps popup: its title, its bar from the shown state and the stage list.
class DailyEventPopupUI final : public platform::Cloneable<DailyEventPopupUI>, public IDailyEventUIEvents {
public:
    // Puts the chest popover under this popup; with `toggle` it also shows `gifts` at `at`.
    void ToggleChestWithGivenGifts(bool toggle, std::shared_ptr<const data::ConsumableData> gifts,
                                   platform::Vector3 at);

    std::shared_ptr<DailyEventManager> manager;
    std::shared_ptr<DailyEventDataModel> dataModel;
    std::shared_ptr<platform::SignalBus> signalBus;
    platform::Ref<platform::UIText> headerText;

protected:
    void onEnable() override;
    void onDisable() override { PopoverParentShouldReset.raise(); }
    void onCloned(const platform::CloneMap& map) override;
};

class DailyEventStepsCloseButtonListener final
    : public platform::Cloneable<DailyEventStepsCloseButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    // The name of the popup it closes, and the stack held weakly: the popup's own content holding
    // either would keep the popup, or the stack whose catalogue holds this template, alive.
    std::string popupName;
    std::weak_ptr<ui::popups::PopupManager> popupManager;
    std::shared_ptr<platform::SignalBus> signalBus;
};

// Back from the steps popup to the target popup.
class DailyEventInfoButtonListener final
    : public platform::Cloneable<DailyEventInfoButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    std::weak_ptr<ui::popups::PopupManager> popupManager;
};

// The steps popup's bar: the shown state's progress with its step's reward and the event's
// picture, and the time left written every second while it is open. It shows the state once, when
// enabled, and does not follow later changes of the event.
class DailyEventPopupBarUI final : public platform::Cloneable<DailyEventPopupBarUI, platform::RoutineBehaviour>,
                                   public IDailyEventUIEvents {
public:
    DailyEventPopupBarUI() = default;
    DailyEventPopupBarUI(const DailyEventPopupBarUI& other);

    void Construct(std::shared_ptr<DailyEventManager> manager, std::shared_ptr<DailyEventTypesPlaceHolder> types) {
        _dailyEventManager = std::move(manager);
        _types = std::move(types);
    }
    void SetUIWithTempData();
    void SetRemainingTimeText();
    void ToggleChest(bool toggle);
    int32_t capacity() const { return _capacity; }

    platform::Ref<platform::Slider> progressBar;
    platform::Ref<platform::UIText> progressText;
    platform::Ref<platform::GameObject> chest;
    platform::Ref<platform::GameObject> popoverButton;
    platform::Ref<platform::Transform> rewardPopoverSpawn;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::UIText> rewardAmount;
    platform::Ref<platform::UIText> remainingTimeText;
    platform::Ref<platform::Image> targetImage;

protected:
    void onEnable() override;
    void onDisable() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    platform::Routine RemainingTime();

    std::shared_ptr<DailyEventManager> _dailyEventManager;
    std::shared_ptr<DailyEventTypesPlaceHolder> _types;
    int32_t _capacity = 0;
};

class DailyEventCompletedPopupUI final : public platform::Cloneable<DailyEventCompletedPopupUI> {
public:
    std::shared_ptr<DailyEventManager> manager;
    platform::Ref<platform::UIText> headerText;

protected:
    void awake() override;
    void onCloned(const platform::CloneMap& map) override;
};

// Lists a chest's gifts in its slots: each slot's picture and amount and the background fade in
// (fadeInDuration), stay (idleDuration) and fade out (fadeOutDuration); then the gift area hides
// itself, while the popover stays until ClosePopover. A new open restarts it with its gifts; the
// slots it does not need keep their state. More gifts than slots show the first slots' worth.
class DailyEventChestPopover final : public platform::Cloneable<DailyEventChestPopover> {
public:
    DailyEventChestPopover() = default;
    DailyEventChestPopover(const DailyEventChestPopover& other)
        : Cloneable(other),
          rewardGroup(other.rewardGroup),
          backGround(other.backGround),
          rewardGroups(other.rewardGroups),
          rewardImages(other.rewardImages),
          rewardTexts(other.rewardTexts),
          closePopoverButton(other.closePopoverButton),
          fadeOutDuration(other.fadeOutDuration),
          idleDuration(other.idleDuration),
          fadeInDuration(other.fadeInDuration),
          _signalBus(other._signalBus) {}

    // The bus it listens on, from now on when it is in a scene, else from when it is copied into
    // one: it hears the open signal while its own object is still hidden.
    void Construct(std::shared_ptr<platform::SignalBus> signalBus);
    void ShowPopover(const data::ConsumableData& gifts);
    void ClosePopover();
    void HideRewards();
    // Moves the fade on by `seconds` (the frame's delta while it runs).
    void Tick(float seconds);
    bool IsAnimating() const { return elapsed_ >= 0.0f; }

    platform::Ref<platform::GameObject> rewardGroup;
    platform::Ref<platform::Image> backGround;
    std::vector<platform::Ref<platform::GameObject>> rewardGroups;
    std::vector<platform::Ref<platform::Image>> rewardImages;
    std::vector<platform::Ref<platform::UIText>> rewardTexts;
    platform::Ref<platform::GameObject> closePopoverButton;
    float fadeOutDuration = 0.5f;
    float idleDuration = 2.0f;
    float fadeInDuration = 0.5f;

protected:
    void update() override;
    void onDestroy() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    void SetAlpha(float alpha);
    void Listen();

    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription open_;
    platform::SignalSubscription close_;
    // Seconds into the running fade; negative when none runs.
    float elapsed_ = -1.0f;
    size_t shownSlots_ = 0;
};

// A description over a background that fades in at a place (fadeInDuration), stays a second and
// fades out (fadeOutDuration); any touch or held mouse button hides it. Asked again while it
// shows, it does nothing. The stage list's locked rows float a hint instead, so the game's
// screens place none.
class DailyEventLockPopover final : public platform::Cloneable<DailyEventLockPopover> {
public:
    static constexpr float HoldDuration = 1.0f;

    void onCloned(const platform::CloneMap& map) override;
    void ShowPopover(platform::Vector3 position);
    void HidePopover();
    void Tick(float seconds);
    bool IsShown() const;

    platform::Ref<platform::Image> background;
    platform::Ref<platform::UIText> description;
    float fadeOutDuration = 0.5f;
    float fadeInDuration = 0.5f;

protected:
    void update() override;

private:
    void SetAlpha(float alpha);

    float elapsed_ = -1.0f;
};

// The chest popover's own close button.
class DailyEventChestCloseButtonListener final
    : public platform::Cloneable<DailyEventChestCloseButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<DailyEventChestPopover> popover;
};

struct DailyEventPopupServices {
    std::shared_ptr<DailyEventManager> manager;
    std::shared_ptr<DailyEventDataModel> dataModel;
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener;
    std::shared_ptr<platform::SignalBus> signalBus;
    platform::DiContainer* container = nullptr;
};

std::shared_ptr<ui::popups::Popup> MakeDailyEventTargetPopup(const DailyEventPopupServices& services);
std::shared_ptr<ui::popups::Popup> MakeDailyEventStepsPopup(const DailyEventPopupServices& services);
std::shared_ptr<ui::popups::Popup> MakeDailyEventFinishedPopup(const DailyEventPopupServices& services);

}  // namespace ombrix::features::liveevents
