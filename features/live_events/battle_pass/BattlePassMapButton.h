#pragma once
// The battle pass's button on the map, three components on the button's object:
//   BattlePassMapButtonController        the bar of the current step (or bank step), the badge of
//                                        rewards waiting, the countdown or the claim label, and
//                                        the pop-in after a won level: the bar starts where the
//                                        keys stood before the level, "HomeItemInOutBarLoad"
//                                        plays, the button pops in, then the bar fills to the new
//                                        keys in 1 s; a filled step shows the claim label at the
//                                        start of the fill. The keys-won holder is emptied then,
//                                        so the pop-in plays once per won level.
//   BattlePassMapButtonActiveController  shows the button while a pass runs or waits for its end
//                                        screen, hides it when the end is seen; a pass started
//                                        while it is disabled still shows it.
//   BattlePassMapButtonListener          the tap: the popup the rules name for the button.
// BattlePassTimer is the countdown: the time left, "Finished" once it is up, counted down once a
// slow update and read again from the rules at every pause and resume of the application.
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

class BattlePassController;
class BattlePassDataModel;

class BattlePassMapButtonController final
    : public platform::Cloneable<BattlePassMapButtonController, economy::flights::MapButton> {
public:
    static constexpr const char* SoundBank = "BattlePassSounds";
    static constexpr const char* BarLoadSound = "HomeItemInOutBarLoad";
    static constexpr float BarFillSeconds = 1.0f;

    BattlePassMapButtonController() = default;
    // The parts and services; a copy follows the model once it is enabled.
    BattlePassMapButtonController(const BattlePassMapButtonController& other);

    void Construct(std::shared_ptr<BattlePassController> battlePassController,
                   std::shared_ptr<BattlePassDataModel> battlePassDataModel,
                   std::shared_ptr<data::DataCarrier<int32_t>> battlePassGameWinRewards,
                   std::shared_ptr<audio::AudioController> audioController);

    bool CheckInOut(std::function<void()> inoutFinished) override;
    void UpdateUI();
    const std::pair<int32_t, int32_t>& uiBarValues() const { return _uiBarValues; }

    platform::Ref<platform::GameObject> _notifGroup;
    platform::Ref<platform::UIText> _notifCountText;
    platform::Ref<platform::Image> _progressBar;
    platform::Ref<platform::GameObject> _claimGroup;
    platform::Ref<platform::GameObject> _timerText;
    platform::Ref<platform::GameObject> _claimText;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void SetUI();
    void ShowBadge(int32_t unclaimed);
    void ShowClaim(bool claim);
    void SetBar(const std::pair<int32_t, int32_t>& values);
    void OnPopIn(std::function<void()> inoutFinished);

    std::pair<int32_t, int32_t> _uiBarValues{0, 1};
    std::shared_ptr<BattlePassController> _battlePassController;
    std::shared_ptr<BattlePassDataModel> _battlePassDataModel;
    std::shared_ptr<data::DataCarrier<int32_t>> _battlePassGameWinRewards;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<platform::Tween> tween_;
    platform::Connection changed_;
};

class BattlePassMapButtonActiveController final : public platform::Cloneable<BattlePassMapButtonActiveController> {
public:
    BattlePassMapButtonActiveController() = default;
    BattlePassMapButtonActiveController(const BattlePassMapButtonActiveController& other);

    void Construct(std::shared_ptr<BattlePassController> battlePassController,
                   std::shared_ptr<BattlePassDataModel> battlePassDataModel);
    void CheckAndOpenButton();
    void CloseButton();

    platform::Ref<platform::GameObject> buttonParent;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    std::shared_ptr<BattlePassController> _battlePassController;
    std::shared_ptr<BattlePassDataModel> _battlePassDataModel;
    platform::Connection started_;
    platform::Connection finished_;
};

class BattlePassMapButtonListener final
    : public platform::Cloneable<BattlePassMapButtonListener, LiveEventMapButtonListener<BattlePassController>> {};

class BattlePassTimer final
    : public platform::Cloneable<BattlePassTimer, LiveEventRulesTimer<BattlePassController, LastSecond::Clock>> {};

}  // namespace ombrix::features::liveevents
