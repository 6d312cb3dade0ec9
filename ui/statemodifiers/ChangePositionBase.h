#pragma once
// The position family of state modifiers: the element slides between its default position and
// the default plus an offset. The new position is always measured from the default, so hearing
// the same signal twice does not move it twice as far. The default is the element's local
// position when it starts, unless the designer set one.
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class RectTransform;
}

namespace ombrix::utilities::common::ui::statemodifiers {

class ChangePositionBase : public platform::Component {
public:
    ChangePositionBase() = default;
    ChangePositionBase(const ChangePositionBase& other)
        : platform::Component(other),
          offset(other.offset),
          moveDuration(other.moveDuration),
          ease(other.ease),
          useCustomDefaultPosition(other.useCustomDefaultPosition),
          defaultPosition(other.defaultPosition) {}

    platform::Vector3 offset;
    float moveDuration = 0.2f;
    platform::Ease ease = platform::Ease::Linear;
    bool useCustomDefaultPosition = false;
    platform::Vector3 defaultPosition;
    // A move has finished.
    platform::Event<> OnAnimationCompleted;

    void MoveToDefaultPosition() { ChangePosition(defaultPosition); }
    void MoveToNewPosition() { ChangePosition(GetNewPosition()); }
    // A designer's test entry.
    void MoveTest(bool moveToDefault);
    void TriggerAnimationCompleted() { OnAnimationCompleted.raise(); }

protected:
    void awake() override { SubscribeToEvents(); }
    void onDestroy() override { UnsubscribeFromEvents(); }
    virtual void ChangePosition(platform::Vector3 position) = 0;
    virtual platform::Vector3 GetNewPosition() = 0;
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeFromEvents() = 0;
};

// Moves the element's UI rectangle by its local position.
class ChangeLocalPositionBase : public ChangePositionBase {
public:
    ChangeLocalPositionBase() = default;
    ChangeLocalPositionBase(const ChangeLocalPositionBase& other) : ChangePositionBase(other) {}

protected:
    void awake() override;
    void start() override;
    // Starts at once; a move still running is not stopped by a new one.
    void ChangePosition(platform::Vector3 position) override;
    platform::Vector3 GetNewPosition() override { return defaultPosition + offset; }

    platform::Ref<platform::RectTransform> _rectTransform;
};

}  // namespace ombrix::utilities::common::ui::statemodifiers
