#pragma once
// The treasure's count-downs and its map button.
//
// Two counting timers tick once a second (both SlowBehaviours): the treasure's remaining time
// on the map button, broadcast as text through the rules to every EndlessTreasureTimer, and a
// rewarded step's wait, shown on its own text. Each reads its count when enabled and when the
// application comes back from the background. A tick shows the count, then counts one down; at
// zero it shows "00:00" and finishes on that same tick, ending at -1 unless the finish started
// it again.
//   - The treasure's timer finishes at once when it reads a count below zero (a treasure that
//     ended while the map was away): the rules build the next treasure and refresh the button.
//   - The rewarded timer also finishes at once on a count below zero: a wait that ran out while
//     the game was closed shows the watch button straight away.
//
// The map button shows while a treasure is open to the player, with a background of the
// treasure's layout and a marker lit while the current step is free; a tap opens the chain
// popup ("et_map"). A refresh whose new treasure is over as well leaves the button hidden until
// the button's next tick, instead of rebuilding the treasure again within the same call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/endless_treasure/EndlessTreasureData.h"
#include "foundation/common/SlowBehaviour.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::features::liveevents {

class EndlessTreasureSystemController;

class EndlessTreasureExtensions {
public:
    // "01d 02h" from a day on (localized "d" and "h"), "01:01:01" from an hour on, else "00:59".
    static std::string GetFormattedTimerStringWithDays(int64_t secs);
};

class EndlessTreasureAbstractTimerBase : public utilities::common::SlowBehaviour {
public:
    EndlessTreasureAbstractTimerBase() = default;
    EndlessTreasureAbstractTimerBase(const EndlessTreasureAbstractTimerBase& other)
        : SlowBehaviour(other), RemainingTime(other.RemainingTime) {}

    int64_t RemainingTime = -1;

    virtual void GetValues() = 0;
    virtual void UpdateText(int64_t value) = 0;
    virtual void OnTimerFinishActions() = 0;

    // One tick of the count-down.
    void Tick();

protected:
    void onEnable() override;
    void onApplicationPause(bool paused) override;
    void SlowLateUpdate() override { Tick(); }
};

class RewardedEndlessTreasureTimer final
    : public platform::Cloneable<RewardedEndlessTreasureTimer, EndlessTreasureAbstractTimerBase> {
public:
    void Construct(std::shared_ptr<EndlessTreasureSystemController> controller) {
        _endlessTreasureSystemController = std::move(controller);
    }
    void GetValues() override;
    void UpdateText(int64_t value) override;
    void OnTimerFinishActions() override;

    platform::Ref<platform::UIText> _timerText;

private:
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
};

class EndlessTreasureWhileActiveDurationTimer final
    : public platform::Cloneable<EndlessTreasureWhileActiveDurationTimer, EndlessTreasureAbstractTimerBase> {
public:
    void Construct(std::shared_ptr<EndlessTreasureSystemController> controller) {
        _endlessTreasureSystemController = std::move(controller);
    }
    void GetValues() override;
    void UpdateText(int64_t value) override;
    void OnTimerFinishActions() override;

private:
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
};

// Repeats the treasure's remaining time as the map button's timer broadcasts it.
class EndlessTreasureTimer final : public platform::Cloneable<EndlessTreasureTimer> {
public:
    EndlessTreasureTimer() = default;
    EndlessTreasureTimer(const EndlessTreasureTimer& other) : Cloneable(other), _timerText(other._timerText) {}
    void Construct(std::shared_ptr<EndlessTreasureSystemController> controller);
    void UpdateText(const std::string& timerText);

    platform::Ref<platform::UIText> _timerText;

protected:
    void onEnable() override;
    void onDisable() override { changed_.disconnect(); }

private:
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
    platform::Connection changed_;
};

class EndlessTreasureMapButtonController final
    : public platform::Cloneable<EndlessTreasureMapButtonController, utilities::common::SlowBehaviour> {
public:
    EndlessTreasureMapButtonController() = default;
    EndlessTreasureMapButtonController(const EndlessTreasureMapButtonController& other)
        : Cloneable(other), activeTimer(other.activeTimer), mapButtonObject(other.mapButtonObject) {}

    void Construct(std::shared_ptr<EndlessTreasureSystemController> controller);
    void ControlCurrentStep();
    void StartWhileActiveTimer();
    void CloseMapButton();
    void UpdateEndlessMapButton();
    bool Shown() const;

    platform::Ref<EndlessTreasureWhileActiveDurationTimer> activeTimer;
    platform::Ref<platform::GameObject> mapButtonObject;

protected:
    void onEnable() override;
    void onDisable() override { update_.disconnect(); }
    void SlowLateUpdate() override;

private:
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
    platform::Connection update_;
    bool waitingForNextTick_ = false;
};

// The background of one layout: the look the map button wears for it.
struct LayoutMapButtonBgModel {
    EndlessTreasureLayOutTypeEnum EndlessTreasureLayOutType = EndlessTreasureLayOutTypeEnum::Three;
    std::shared_ptr<const platform::GameObject> MapButtonBgObject;
};

struct EndlessTreasureMapButtonBgHelper {
    std::vector<LayoutMapButtonBgModel> LayoutMapButtonBgModels;
    // The first entry's template for the layout; none when no entry has it.
    std::shared_ptr<const platform::GameObject> GetMapButtonBg(EndlessTreasureLayOutTypeEnum layOutType) const;
};

class EndlessTreasureMapButtonUI final : public platform::Cloneable<EndlessTreasureMapButtonUI> {
public:
    EndlessTreasureMapButtonUI() = default;
    EndlessTreasureMapButtonUI(const EndlessTreasureMapButtonUI& other)
        : Cloneable(other),
          leftNotificationButton(other.leftNotificationButton),
          MapButtonBgTransform(other.MapButtonBgTransform),
          mapButtonBgHelper(other.mapButtonBgHelper) {}

    void Construct(std::shared_ptr<EndlessTreasureSystemController> controller);
    void ControlInfoButtonState();
    void SetBg();

    platform::Ref<platform::GameObject> leftNotificationButton;
    // The parent of the background instance.
    platform::Ref<platform::GameObject> MapButtonBgTransform;
    std::shared_ptr<const EndlessTreasureMapButtonBgHelper> mapButtonBgHelper;

protected:
    void onEnable() override;
    void onDisable() override { claimed_.disconnect(); }

private:
    std::shared_ptr<EndlessTreasureSystemController> _endlessTreasureSystemController;
    platform::Connection claimed_;
    platform::Ref<platform::GameObject> bg_;
};

}  // namespace ombrix::features::liveevents
