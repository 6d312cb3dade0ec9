/*
 * Moves a UI rectangle between its default position and an offset one with a short tween, and
 * raises the completion event at its end.
 */
#include "ui/statemodifiers/ChangePositionBase.h"

#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::utilities::common::ui::statemodifiers {

void ChangePositionBase::MoveTest(bool moveToDefault) {
    if (moveToDefault)
        MoveToDefaultPosition();
    else
        MoveToNewPosition();
}

void ChangeLocalPositionBase::awake() {
    // Fetched before the base subscribes, since ChangePosition does nothing while the rectangle is
    // missing.
    _rectTransform = gameObject().getComponent<platform::RectTransform>();
    ChangePositionBase::awake();
}

void ChangeLocalPositionBase::start() {
    if (useCustomDefaultPosition) return;
    platform::CanvasSystem::RefreshPlacement(gameObject());
    // Read after the placement refresh, so the stored default is the refreshed position.
    defaultPosition = transform().localPosition();
}

void ChangeLocalPositionBase::ChangePosition(platform::Vector3 position) {
    platform::RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    auto sequence = platform::TweenManager::main().sequence();
    auto move = ombrix::ui::tweens::LocalMove(rect->transform(), position, moveDuration);
    move->setEase(ease);
    sequence->join(move);
    // The sequence can outlive this modifier, so the callback holds a Ref and tests it before
    // raising the event.
    platform::Ref<ChangeLocalPositionBase> self(this);
    sequence->onComplete([self] {
        if (self) self->TriggerAnimationCompleted();
    });
}

}  // namespace ombrix::utilities::common::ui::statemodifiers
