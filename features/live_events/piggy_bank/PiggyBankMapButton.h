#pragma once
// The piggy bank's button on the map, three components on the button's object:
//   PiggyBankMapButtonController        the bar of the current step as the player last saw it, the
//                                       "!" badge while the step is full, the finished state once
//                                       the week's steps are all broken, and the fly-in after a won
//                                       level: the button flies in, then the bar fills to the
//                                       collected coins in 1 s; a step that became full shows the
//                                       claim badge (and hides the timer) at the start of the
//                                       fill. The coins-won holder is emptied then, so the fly-in
//                                       plays once per won level.
//   PiggyBankMapButtonActiveController  shows the button while the bank runs and is not complete,
//                                       and at every start; it never hides it again in the scene.
//   PiggyBankMapButtonListener          the tap: "Popup_PiggyBank" (with the "piggy_map"
//                                       analytics for a paid step).
// PiggyBankTimer is the countdown: the time left, "Finished" once it is up (then it stops), read
// again from the rules at every pause and resume of the application.
// The listener and the countdown are the live events' own (features/live_events/LiveEventMapButton.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "economy/flights/MapButton.h"
#include "features/live_events/LiveEventMapButton.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/DataCarrier.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Tween;
}

namespace ombrix::features::liveevents {

class PiggyBankController;
class PiggyBankDataModel;

class PiggyBankMapButtonController final
    : public platform::Cloneable<PiggyBankMapButtonController, economy::flights::MapButton> {
public:
    static constexpr float BarFillSeconds = 1.0f;
    static constexpr const char* FullBadge = "!";

    PiggyBankMapButtonController() = default;
    PiggyBankMapButtonController(const PiggyBankMapButtonController& other);

    void Construct(std::shared_ptr<PiggyBankController> piggyBankController,
                   std::shared_ptr<PiggyBankDataModel> piggyBankDataModel,
                   std::shared_ptr<data::DataCarrier<int32_t>> gameWinPiggyBankReward);

    void SetUI();
    void UpdateUI();
    bool CheckInOut(std::function<void()> inoutFinished) override;
    const std::pair<int32_t, int32_t>& uiBarValues() const { return _uiBarValues; }

    platform::Ref<platform::GameObject> _notifGroup;
    platform::Ref<platform::UIText> _notifText;
    platform::Ref<platform::Image> _progressBar;
    platform::Ref<platform::GameObject> _claimGroup;
    platform::Ref<platform::GameObject> _finishedGroup;
    platform::Ref<platform::GameObject> _timerText;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void SetFill(int32_t progress, int32_t limit);
    void OnFlownIn(std::function<void()> inoutFinished);

    std::pair<int32_t, int32_t> _uiBarValues{0, 1};
    std::shared_ptr<PiggyBankController> _piggyBankController;
    std::shared_ptr<PiggyBankDataModel> _piggyBankDataModel;
    std::shared_ptr<data::DataCarrier<int32_t>> _gameWinPiggyBankReward;
    std::shared_ptr<platform::Tween> tween_;
    platform::Connection changed_;
};

class PiggyBankMapButtonActiveController final : public platform::Cloneable<PiggyBankMapButtonActiveController> {
public:
    PiggyBankMapButtonActiveController() = default;
    PiggyBankMapButtonActiveController(const PiggyBankMapButtonActiveController& other);

    void Construct(std::shared_ptr<PiggyBankController> piggyBankController);
    void CheckAndOpenButton();

    platform::Ref<platform::GameObject> buttonParent;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    std::shared_ptr<PiggyBankController> _piggyBankController;
    platform::Connection started_;
};

class PiggyBankMapButtonListener final
    : public platform::Cloneable<PiggyBankMapButtonListener, LiveEventMapButtonListener<PiggyBankController>> {};

class PiggyBankTimer final
    : public platform::Cloneable<PiggyBankTimer, LiveEventRulesTimer<PiggyBankController, LastSecond::Finished>> {};

}  // namespace ombrix::features::liveevents
