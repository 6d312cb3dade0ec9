#pragma once
// The daily event's bar on the map: the current step's progress toward its target ("{0}/{1}"),
// the step's reward, the icon of what the event collects and the time left. After a level the
// map's step asks it to fly the new items in; then, as the rules report:
//   1. the flying object (the type's icon with "+N") grows, pauses, shrinks and jumps onto the
//      bar's icon, bursts there, and StepUp runs once;
//   2. a step not completed (ProgressChange): the bar counts up to the new progress, copies it to
//      the shown state, saves, and ends the map's step (or pays first when steps were passed);
//   3. a step completed (OnValuesChange): the bar fills to the old target, counts the passed step,
//      pulses the reward, then StepUp again for the carried surplus;
//   4. the passed steps' gifts are granted in one transaction with their earn signal and one
//      flight; after the last step the finished popup opens and its closing ends the map's step.
// A refused grant logs its line and ends the map's step: nothing else would.
// Its button opens the target popup at step 0 and the steps popup from step 1 on.
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventMapInOut.h"
#include "features/live_events/daily_event/DailyEventSequenceStarterNew.h"
#include "features/live_events/daily_event/DailyEventUIEvents.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Event.h"
#include "platform/base/TimeSpan.h"
#include "platform/base/Vector.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Image;
class Slider;
class UIText;
class GameObject;
class Transform;
}  // namespace platform

namespace ombrix::economy::flights {
class InOutController;
class InOutControllerReferences;
class InOutMapTargetReferenceHolder;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::features::liveevents {

// The map's texts of the time left: "24h 30m" for one day and no hour, "2d 05h", "05h 30m", "45m 07".
std::string DailyEventMapTimeText(platform::TimeSpan remaining);
// The steps popup's: as the map's, but one day and less than an hour reads "1d 00h".
std::string DailyEventPopupTimeText(platform::TimeSpan remaining);

class DailyEventProgressBarUI final : public platform::Cloneable<DailyEventProgressBarUI>, public IDailyEventUIEvents {
public:
    // The reward's pulse: it grows by this share over the first part, then shrinks away and
    // comes back as the new step's reward.
    static constexpr float PulseScale = 1.3f;
    static constexpr float PulseGrowDuration = 0.6f;
    static constexpr float PulseShrinkDuration = 0.3f;
    static constexpr const char* GiveRewardsFailedLine = "DailyEvent give rewards failed. Transaction failed.";
    static constexpr float FillDuration = 0.5f;

    struct Services {
        std::shared_ptr<DailyEventManager> manager;
        std::shared_ptr<DailyEventSequenceStarterNew> step;
        std::shared_ptr<data::PlayerData> playerData;
        std::shared_ptr<ui::popups::PopupManager> popups;
        std::shared_ptr<platform::SignalBus> signalBus;
        platform::FrameTasks* tasks = nullptr;
        std::shared_ptr<economy::flights::InOutController> flight;
        std::shared_ptr<economy::flights::InOutControllerReferences> flightReferences;
        // The map's flight-target holder, where the paid gifts start their flight.
        std::shared_ptr<economy::flights::InOutMapTargetReferenceHolder> mapTargets;
    };

    DailyEventProgressBarUI() = default;
    DailyEventProgressBarUI(const DailyEventProgressBarUI& other);

    void Construct(Services services);

    void SetUIWithTempData();
    void SetUI();
    void UpdateFillBarWithoutGift();
    void FlightCollectImages(int32_t amount);
    void OnKillInOut();
    void SetRemainingTimeText();
    // Puts the chest popover under this bar; with `toggle` it also shows the working step's gifts
    // at the popover's spawn point.
    void ToggleChest(bool toggle);

    platform::Ref<platform::Slider> progressBar;
    platform::Ref<platform::UIText> progressText;
    platform::Ref<platform::UIText> remainingTimeText;
    platform::Ref<platform::Image> targetImage;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::UIText> rewardAmount;
    platform::Ref<platform::GameObject> chest;
    platform::Ref<platform::Transform> rewardPopoverSpawn;
    // On from the start of the reward's pulse until its shrink ends.
    platform::Ref<platform::GameObject> _rewardChangeParticle;
    platform::Ref<platform::GameObject> bar;
    // The map's fly-in, which flies the collected items onto targetImage.
    platform::Ref<DailyEventMapInOutController> dailyEventMapInOutController;

    int32_t passedSteps() const { return _passedSteps; }
    // The object of the running flight, if any.
    platform::GameObject* FlyingObject() const {
        return dailyEventMapInOutController ? dailyEventMapInOutController->FlyingObject() : nullptr;
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    using Alive = std::shared_ptr<bool>;

    platform::Task<> FillProgressGiveRewards(Alive alive);
    platform::Task<> FillProgressBar(Alive alive);
    platform::Task<> SetProgress(int32_t target, int32_t capacity, float duration, Alive alive);
    platform::Task<> RemainingTimeLoop(Alive alive);
    // Ends when the growth ends; the shrink, the return and the new reward follow on their own.
    platform::Task<> AnimateRewardImage(Alive alive);
    void GiveRewards(bool openFinishedAfter);
    void UpdateRewardImage(int32_t step);
    void ShowBar();
    void SetText(int32_t value, int32_t capacity, const char* separator);
    int32_t TargetOf(int32_t step) const;

    Services services_;
    int32_t _progress = 0;
    int32_t _capacity = 0;
    int32_t _passedSteps = 0;
    Alive alive_;
    platform::ConnectionList heard_;
    // The running reward pulse's tween id.
    char pulseId_ = 0;
};

class DailyEventProgressBarButtonListener final
    : public platform::Cloneable<DailyEventProgressBarButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<DailyEventManager> dailyEventManager) {
        _popupManager = std::move(popupManager);
        _dailyEventManager = std::move(dailyEventManager);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<DailyEventManager> _dailyEventManager;
};

}  // namespace ombrix::features::liveevents
