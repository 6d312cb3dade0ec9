#pragma once
// The daily event on the map, apart from its bar:
// - DailyEventMapInOutController flies the items a won level collected onto the bar's icon: a
//   copy of the type's object grows with "+N" on `scaleCurve`, pauses, shrinks (in-quad), jumps
//   onto the target on `mapInOutEase`, and bursts there; then the rules step up. The glow and the
//   sparkle show while it flies; the background routines dim the map around it. An end at once
//   pops the flying object where it is and lets it go 999 ms later.
// - DailyEventInOutObject is the flying object's number; DailyEventInOutHolder holds the flying
//   object's template of each type.
// - DailyEventProgressBarController shows a bar exactly while the event is open and not complete.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventTypes.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UIText.h"
#include "platform/content/AnimationCurve.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"
#include "platform/tween/Ease.h"

namespace platform {
class GameObject;
class Image;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::features::liveevents {

// The motion of the map's fly-in, in seconds, the map canvas's units and eases.
struct DailyEventMapInOutParameters {
    float growDuration = 0.5f;
    float growScale = 1.5f;
    float pauseDuration = 0.2f;
    float mapInOutWaitDuration = 0.3f;
    float mapInOutScaleDuration = 0.25f;
    float shrinkScale = 0.7f;
    float mapInOutDuration = 0.6f;
    float mapInOutBackgroundOpenDuration = 0.3f;
    float mapInOutBackgroundCloseDuration = 0.3f;
    // The landed object goes this long after its burst.
    float burstDuration = 0.5f;
    float jumpPower = 120.0f;
    platform::Ease mapInOutEase = platform::Ease::InOutSine;
    // The first growth's shape over its time: a small overshoot before it settles.
    platform::AnimationCurve scaleCurve{
        {{0.0f, 0.0f, 0.0f, 2.4f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
};

class DailyEventInOutObject final : public platform::Cloneable<DailyEventInOutObject> {
public:
    void SetCurrentEventTargetInOut(int32_t count);
    // The number shows only above 0, as "+" and the count.
    void UpdateVisibility();
    int32_t count() const { return _count; }

    platform::Ref<platform::UIText> countText;

protected:
    void onCloned(const platform::CloneMap& map) override { countText = map.map(countText); }

private:
    int32_t _count = 0;
};

class DailyEventInOutHolder final : public platform::Cloneable<DailyEventInOutHolder> {
public:
    static constexpr const char* MissingLine = "DailyEventInOutHolder | No flying object for the type ";

    std::vector<std::pair<std::shared_ptr<const DailyEventType>, std::shared_ptr<const platform::GameObject>>>
        _eventInOuts;

    // The template of the type; a type the table lacks is logged and has none.
    std::shared_ptr<const platform::GameObject> GetInOutObject(const DailyEventType& dailyEventType) const;
};

// The flying object of each type of the table that has a picture: the picture with its number.
void AddDailyEventInOuts(DailyEventInOutHolder& holder, const DailyEventTypesPlaceHolder& types);

class DailyEventMapInOutController final : public platform::Cloneable<DailyEventMapInOutController> {
public:
    static constexpr const char* FlyingObjectName = "DailyEventInOutObject";
    static constexpr int64_t KilledObjectLifeMs = 999;
    static constexpr float BackgroundAlpha = 0.6f;

    DailyEventMapInOutController() = default;
    DailyEventMapInOutController(const DailyEventMapInOutController& other);

    void Construct(std::shared_ptr<DailyEventManager> dailyEventManager, platform::FrameTasks* tasks) {
        _dailyEventManager = std::move(dailyEventManager);
        tasks_ = tasks;
    }

    // Moves the target's burst to `target` and flies `count` items of `eventType` onto it; the
    // task ends after the rules have stepped up.
    platform::Task<> CenterToTargetInOut(platform::Vector3 target, std::shared_ptr<const DailyEventType> eventType,
                                         int32_t count);
    void PlayParticleAndDestroyInOut();
    void DailyEventParticleToggle(bool toggle);
    platform::Task<> OpenBackground();
    platform::Task<> CloseBackground();

    platform::GameObject* FlyingObject() const { return _inOutObject.get(); }

    platform::Ref<platform::Image> background;
    platform::Ref<platform::Transform> inOutParent;
    platform::Ref<DailyEventInOutHolder> holder;
    DailyEventMapInOutParameters dailyEventInOutParameters;
    platform::Ref<platform::GameObject> dailyEventTargetParticle;
    platform::Ref<platform::GameObject> dailyEventGlowParticle;
    platform::Ref<platform::GameObject> dailyEventSparkleParticle;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onDestroy() override;

private:
    platform::Task<> Wait(float seconds);
    platform::Task<> FadeBackground(float to, float duration);

    std::shared_ptr<DailyEventManager> _dailyEventManager;
    platform::FrameTasks* tasks_ = nullptr;
    platform::Ref<platform::GameObject> _inOutObject;
    // The running flights are numbered; an end at once marks the one it popped, which never lands.
    uint64_t flightSerial_ = 0;
    uint64_t poppedFlight_ = 0;
};

class DailyEventProgressBarController final : public platform::Cloneable<DailyEventProgressBarController> {
public:
    DailyEventProgressBarController() = default;
    // A copy listens to nothing until it is constructed.
    DailyEventProgressBarController(const DailyEventProgressBarController& other)
        : Cloneable(other), dailyEventBar(other.dailyEventBar) {}

    void Construct(std::shared_ptr<DailyEventManager> dailyEventManager);
    void Check();

    platform::Ref<platform::GameObject> dailyEventBar;

protected:
    void onCloned(const platform::CloneMap& map) override { dailyEventBar = map.map(dailyEventBar); }
    void onDisable() override { finished_.disconnect(); }

private:
    std::shared_ptr<DailyEventManager> _dailyEventManager;
    platform::Connection finished_;
};

}  // namespace ombrix::features::liveevents
