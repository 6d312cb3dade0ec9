/*
 * Sizes and moves rectangles once or in response to layout and scrolling. The fitter works inside
 * the layout passes and the scroll listener on each value change, while the height copy and the
 * bar offset are applied once from start. Missing references end the work quietly, except a
 * missing own rectangle, which is logged.
 */
#include "ui/layout/LayoutHelpers.h"

#include <algorithm>

#include "foundation/common/WaitFor.h"
#include "platform/base/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

namespace ombrix::ui::layout {

// The base pass runs first because it sets the size that Clamp then bounds.
void ContentSizeFitterEx::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    Clamp(0);
}

void ContentSizeFitterEx::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    Clamp(1);
}

void ContentSizeFitterEx::Clamp(int axis) {
    auto* rect = gameObject().getComponent<platform::RectTransform>();
    if (!rect) return;
    const float size = axis == 0 ? rect->sizeDelta.x : rect->sizeDelta.y;
    const float low = axis == 0 ? sizeMin.x : sizeMin.y;
    const float high = axis == 0 ? sizeMax.x : sizeMax.y;
    // std::clamp needs its low bound not above its high one, so crossed limits resolve to the
    // minimum: with 300 and 200, every size becomes 300.
    SetSizeWithCurrentAnchors(*rect, axis, std::clamp(size, low, std::max(low, high)));
}

void GenericContentSizeFixer::onCloned(const platform::CloneMap& map) { _targetContent = map.map(_targetContent); }

void GenericContentSizeFixer::start() {
    platform::Ref<platform::RectTransform> own = gameObject().getComponent<platform::RectTransform>();
    if (!own) {
        platform::Log::error(kRectNotFound);
        return;
    }
    StartCoroutine(FixSize(own).share());
}

platform::Routine GenericContentSizeFixer::FixSize(platform::Ref<platform::RectTransform> own) {
    const auto endOfFrame = utilities::common::WaitFor::EndOfFrame();
    co_yield endOfFrame;
    // Checked after the wait, since either rectangle may be destroyed before the routine resumes.
    if (!own || !_targetContent) co_return;
    own->sizeDelta = {own->sizeDelta.x, _targetContent->rect().height + _offset};
}

void MapCanvasBarController::onCloned(const platform::CloneMap& map) {
    barContainer = map.map(barContainer);
    mapButtonsContainer = map.map(mapButtonsContainer);
}

void MapCanvasBarController::start() {
    if (!mapButtonsContainer) return;
    const bool barShown = barContainer && barContainer->activeSelf();
    const platform::Vector2 offset = mapButtonsContainer->offsetMax();
    // The offset is negated because y grows upward: a hasBarOffset of 120 gives -120, lowering the
    // top edge. The bar's state is read only here, so showing or hiding it later moves nothing.
    mapButtonsContainer->setOffsetMax({offset.x, barShown ? -hasBarOffset : -normalOffset});
}

void ScrollRectParallaxEffect::awake() {
    if (!_scrollRect) return;
    listener_ =
        _scrollRect->onValueChanged.connect([this](platform::Vector2 position) { OnScrollValueChanged(position); });
}

// The listener captures this, so it must not outlive the component.
void ScrollRectParallaxEffect::onDestroy() { listener_.disconnect(); }

void ScrollRectParallaxEffect::OnScrollValueChanged(platform::Vector2 normalizedPosition) {
    // With a speed of 200 and y at 0.5 the layer stands at -100; x and z are reset to 0 each time.
    transform().setLocalPosition({0.0f, -_scrollSpeed * normalizedPosition.y, 0.0f});
}

void DistanceCalculator::onCloned(const platform::CloneMap& map) {
    firstObject = map.map(firstObject);
    secondObject = map.map(secondObject);
}

float DistanceCalculator::CalculateDistance() const {
    if (!firstObject || !secondObject) return 0.0f;
    return (firstObject->transform().position() - secondObject->transform().position()).magnitude();
}

}  // namespace ombrix::ui::layout
