/*
 * Animates the items a won level collected as they fly to the daily event's icon on the map, then
 * steps the rules up. AddDailyEventInOuts builds one detached template per type, and
 * CenterToTargetInOut copies the matching one into the scene and leads it through timed waits. The
 * controller's _inOutObject and two flight numbers are how PlayParticleAndDestroyInOut tells a
 * sleeping flight that it was popped. The tweens carry the controller as their id, so they end
 * with it. A separate controller shows or hides the bar.
 */
#include "features/live_events/daily_event/DailyEventMapInOut.h"

#include <string>

#include "economy/flights/ConsumableItemInOut.h"
#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::liveevents {

namespace {

// Takes empty references, so a map without one of the particles still runs the whole sequence.
void DailyEventMapInOutShow(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Scales the object evenly from its scale now, with `shape` (given) or `ease` over the time.
std::shared_ptr<platform::Tween> DailyEventMapInOutScale(const platform::Ref<platform::GameObject>& object, float to,
                                                         float duration, platform::Ease ease,
                                                         const platform::AnimationCurve* shape = nullptr) {
    // The start scale is read once, when the tween is made, so the caller must set any wanted
    // start scale beforehand.
    const float from = object ? object->transform().localScale().x : 0.0f;
    auto tween =
        std::make_shared<platform::ValueTween<float>>([] { return 0.0f; },
                                                      [object, from, to, shape](const float& t) {
                                                          if (!object) return;
                                                          // The curve is held by pointer and must outlive the
                                                          // tween. The controller passes its own member, and
                                                          // its onDestroy kills the tween.
                                                          const float share = shape ? shape->Evaluate(t) : t;
                                                          const float value = from + (to - from) * share;
                                                          object->transform().setLocalScale({value, value, 1.0f});
                                                      },
                                                      1.0f, duration);
    // A curve already bends the time, so the tween itself stays linear or it would be bent twice.
    // Growing from 0 to 1.5, the default curve's 1.08 at 0.7 gives a scale of 1.62, which then
    // settles to 1.5.
    tween->setEase(shape ? platform::Ease::Linear : ease);
    platform::TweenManager::main().add(tween);
    return tween;
}

}  // namespace

// ---- DailyEventInOutObject ----

void DailyEventInOutObject::SetCurrentEventTargetInOut(int32_t count) {
    _count = count;
    UpdateVisibility();
}

void DailyEventInOutObject::UpdateVisibility() {
    if (!countText) return;
    // A count of 3 shows "+3"; at 0 or below the number is hidden, though its text is still
    // written.
    countText->gameObject().setActive(_count > 0);
    countText->text = "+" + std::to_string(_count);
}

// ---- DailyEventInOutHolder ----

std::shared_ptr<const platform::GameObject> DailyEventInOutHolder::GetInOutObject(
    const DailyEventType& dailyEventType) const {
    // Types are matched by address, not by key, so the caller must pass the very object held in
    // the table; an equal copy finds nothing.
    for (const auto& [type, made] : _eventInOuts)
        if (type.get() == &dailyEventType) return made;
    platform::Log::error(std::string(MissingLine) + dailyEventType.MapInOutObject);
    return nullptr;
}

void AddDailyEventInOuts(DailyEventInOutHolder& holder, const DailyEventTypesPlaceHolder& types) {
    for (const auto& [key, type] : types.EventTypes) {
        // A type without a picture gets no template, so asking the holder for it later logs the
        // missing line and returns null.
        if (!type || type->MapInOutObject.empty()) continue;
        std::shared_ptr<platform::GameObject> made =
            platform::GameObject::createDetached(DailyEventMapInOutController::FlyingObjectName);
        made->addComponent<platform::RectTransform>().sizeDelta = {90.0f, 90.0f};
        auto& picture = made->addComponent<platform::Image>();
        picture.sprite = platform::Sprite{type->MapInOutObject};
        // Neither the picture nor the number takes part in raycasts, so the flying object does not
        // catch touches meant for the map.
        picture.raycastTarget = false;
        auto& number = made->createChild("Count");
        auto& place = number.addComponent<platform::RectTransform>();
        place.anchoredPosition = {0.0f, -70.0f};
        place.sizeDelta = {160.0f, 50.0f};
        auto& text = number.addComponent<platform::UIText>();
        text.fontSize = 40.0f;
        text.raycastTarget = false;
        // When the template is copied, onCloned points countText at the copy's own child, so
        // setting a count leaves the template unchanged.
        made->addComponent<DailyEventInOutObject>().countText = &text;
        holder._eventInOuts.emplace_back(type, std::move(made));
    }
}

// ---- DailyEventMapInOutController ----

DailyEventMapInOutController::DailyEventMapInOutController(const DailyEventMapInOutController& other)
    : Cloneable(other),
      background(other.background),
      inOutParent(other.inOutParent),
      holder(other.holder),
      dailyEventInOutParameters(other.dailyEventInOutParameters),
      dailyEventTargetParticle(other.dailyEventTargetParticle),
      dailyEventGlowParticle(other.dailyEventGlowParticle),
      dailyEventSparkleParticle(other.dailyEventSparkleParticle),
      _dailyEventManager(other._dailyEventManager),
      tasks_(other.tasks_) {}

void DailyEventMapInOutController::onCloned(const platform::CloneMap& map) {
    background = map.map(background);
    inOutParent = map.map(inOutParent);
    holder = map.map(holder);
    dailyEventTargetParticle = map.map(dailyEventTargetParticle);
    dailyEventGlowParticle = map.map(dailyEventGlowParticle);
    dailyEventSparkleParticle = map.map(dailyEventSparkleParticle);
    // A flight belongs to the controller that started it, so a copy begins with nothing in the
    // air.
    _inOutObject = {};
}

// The scale, jump and fade tweens were given this as their id, so one call stops them all.
void DailyEventMapInOutController::onDestroy() { platform::TweenManager::main().kill(this); }

void DailyEventMapInOutController::DailyEventParticleToggle(bool toggle) {
    DailyEventMapInOutShow(dailyEventSparkleParticle, toggle);
    DailyEventMapInOutShow(dailyEventGlowParticle, toggle);
}

// Without frame tasks the wait ends at once, and a flight runs through its steps without pausing.
platform::Task<> DailyEventMapInOutController::Wait(float seconds) {
    if (tasks_) co_await tasks_->delay(seconds);
}

platform::Task<> DailyEventMapInOutController::CenterToTargetInOut(platform::Vector3 target,
                                                                   std::shared_ptr<const DailyEventType> eventType,
                                                                   int32_t count) {
    const auto& p = dailyEventInOutParameters;
    // The controller can be destroyed while this coroutine sleeps, so self is tested after the
    // waits before members are touched again.
    const platform::Ref<DailyEventMapInOutController> self(this);
    // Numbers start at 1 because of the pre-increment, so the initial poppedFlight_ of 0 matches
    // no flight.
    const uint64_t flight = ++flightSerial_;
    if (dailyEventTargetParticle) dailyEventTargetParticle->transform().setPosition(target);
    DailyEventParticleToggle(true);
    const auto made = holder && eventType ? holder->GetInOutObject(*eventType) : nullptr;
    if (made && inOutParent && inOutParent->gameObject().scene()) {
        auto& flying = inOutParent->gameObject().scene()->instantiate(*made, &inOutParent->gameObject());
        flying.setName(FlyingObjectName);
        if (auto* canvas = flying.getComponent<platform::UICanvas>()) canvas->sortingOrder = -1;
        // The growth starts from the scale found on the object, so it has to be zero before the
        // tween is made.
        flying.transform().setLocalScale({0.0f, 0.0f, 1.0f});
        if (auto* number = flying.getComponent<DailyEventInOutObject>()) number->SetCurrentEventTargetInOut(count);
        _inOutObject = platform::Ref<platform::GameObject>(&flying);
        DailyEventMapInOutScale(_inOutObject, p.growScale, p.growDuration, platform::Ease::Linear, &p.scaleCurve)
            ->setId(this);
    }
    // These waits run even when no object could be made, so the step up still comes after them.
    // With the defaults they add up to 0.5 + 0.2 + 0.3 = 1 second.
    co_await Wait(p.growDuration);
    co_await Wait(p.pauseDuration);
    co_await Wait(p.mapInOutWaitDuration);
    if (!self) co_return;
    // Empty when there was no template or the object was popped during the waits; both cases skip
    // the shrink and the jump.
    if (_inOutObject) {
        DailyEventMapInOutShow(dailyEventTargetParticle, false);
        // In-quad starts slowly: halfway through, the share is 0.25, so going from 1.5 to 0.7 the
        // scale is still 1.3.
        DailyEventMapInOutScale(_inOutObject, p.shrinkScale, p.mapInOutScaleDuration, platform::Ease::InQuad)
            ->setId(this);
        co_await Wait(p.mapInOutScaleDuration);
        if (!self) co_return;
    }
    if (_inOutObject) {
        auto jump = ui::tweens::WorldJump(_inOutObject->transform(), target, p.jumpPower, 1, p.mapInOutDuration);
        jump->setEase(p.mapInOutEase).setId(this);
        ui::tweens::Play(jump);
        co_await Wait(p.mapInOutDuration);
        if (!self) co_return;
        if (flight != poppedFlight_ && _inOutObject) {
            // Landed: the burst at the target, and the object goes a moment later.
            const platform::Ref<platform::GameObject> landed = _inOutObject;
            // Cleared before the burst, so an end requested from here on finds nothing to pop and
            // the landed flight still steps up.
            _inOutObject = {};
            landed->setActive(false);
            DailyEventMapInOutShow(dailyEventTargetParticle, true);
            DailyEventParticleToggle(false);
            auto gone = [](DailyEventMapInOutController* owner, platform::Ref<platform::GameObject> held,
                           float seconds) -> platform::Task<> {
                co_await owner->Wait(seconds);
                if (held) held->destroy();
            };
            // Not awaited, so the rules step up at the landing and not after the burst's time.
            utilities::common::extensions::async::TaskExtensions::FireAndForget(gone(this, landed, p.burstDuration));
        }
    }
    // A popped flight never lands, so it steps nothing up: the bar has shown the progress already.
    if (poppedFlight_ == flight || !_dailyEventManager) co_return;
    // Also reached when nothing flew, so a type without a template does not hold back the player's
    // progress.
    _dailyEventManager->DailyEventController().StepUp();
}

void DailyEventMapInOutController::PlayParticleAndDestroyInOut() {
    if (!_inOutObject) return;
    // The flight's coroutine is still asleep in a wait. When it wakes it finds _inOutObject empty,
    // skips the remaining motion and, seeing its own number here, returns before StepUp.
    poppedFlight_ = flightSerial_;
    const platform::Ref<platform::GameObject> flying = _inOutObject;
    _inOutObject = {};
    if (dailyEventTargetParticle) {
        // The burst moves from the icon to where the object is now, since this flight will not
        // reach the icon.
        dailyEventTargetParticle->transform().setPosition(flying->transform().position());
        dailyEventTargetParticle->setActive(true);
    }
    flying->setActive(false);
    // The lambda captures nothing and gets its values as parameters, because a coroutine keeps its
    // parameters in its frame while captures would be gone once this function returns.
    auto gone = [](platform::FrameTasks* tasks, platform::Ref<platform::GameObject> held) -> platform::Task<> {
        if (tasks) co_await tasks->delayMilliseconds(KilledObjectLifeMs);
        if (held) held->destroy();
    };
    // The tasks pointer is passed instead of the controller, so the delayed removal does not
    // depend on the controller still existing.
    utilities::common::extensions::async::TaskExtensions::FireAndForget(gone(tasks_, flying));
}

platform::Task<> DailyEventMapInOutController::FadeBackground(float to, float duration) {
    if (!background) co_return;
    const platform::Ref<platform::Image> image = background;
    // The fade begins at the alpha the image has, so closing a half-opened background goes down
    // from there without a jump. The lambdas hold their own reference and test it, as the image
    // may go first.
    auto fade = std::make_shared<platform::ValueTween<float>>([image] { return image ? image->color().a : 0.0f; },
                                                              [image](const float& alpha) {
                                                                  if (!image) return;
                                                                  auto colour = image->color();
                                                                  colour.a = alpha;
                                                                  image->setColor(colour);
                                                              },
                                                              to, duration);
    fade->setId(this);
    platform::TweenManager::main().add(fade);
    co_await Wait(duration);
}

platform::Task<> DailyEventMapInOutController::OpenBackground() {
    // Switched on before the fade so that the dimming can be seen; closing does the reverse and
    // switches off only after the alpha has reached 0.
    if (background) background->gameObject().setActive(true);
    co_await FadeBackground(BackgroundAlpha, dailyEventInOutParameters.mapInOutBackgroundOpenDuration);
    DailyEventParticleToggle(true);
}

platform::Task<> DailyEventMapInOutController::CloseBackground() {
    co_await FadeBackground(0.0f, dailyEventInOutParameters.mapInOutBackgroundCloseDuration);
    if (background) background->gameObject().setActive(false);
}

// ---- DailyEventProgressBarController ----

void DailyEventProgressBarController::Construct(std::shared_ptr<DailyEventManager> dailyEventManager) {
    _dailyEventManager = std::move(dailyEventManager);
    if (!_dailyEventManager) return;
    finished_ = _dailyEventManager->DailyEventController().OnDailyEventFinish.connect([this] { Check(); });
    // The connection reports only later finishes, so the bar's present state is worked out once
    // here.
    Check();
}

void DailyEventProgressBarController::Check() {
    if (!_dailyEventManager || !dailyEventBar) return;
    const auto& controller = _dailyEventManager->DailyEventController();
    const bool shown = controller.IsEventAvailable() && !controller.IsCurrentEventCompleted();
    // The bar and this controller's own object are switched together, from one answer, so they
    // cannot disagree.
    dailyEventBar->setActive(shown);
    gameObject().setActive(shown);
}

}  // namespace ombrix::features::liveevents
