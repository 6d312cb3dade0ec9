#pragma once
// Small scene components that keep a screen in shape: a fitter that grows with its content only
// up to a limit, a one-time height copied from another rectangle after layout, the map buttons'
// top offset below an optional bar, a parallax layer that follows a scroll view, and a distance
// probe between two elements.
#include <memory>

#include "platform/base/UnityEvent.h"
#include "platform/base/Vector.h"
#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace ombrix::ui::layout {

// After each pass of the base fitter the size of that axis is held within [sizeMin, sizeMax].
class ContentSizeFitterEx final : public platform::ContentSizeFitter {
public:
    platform::Vector2 sizeMin{0.0f, 0.0f};
    platform::Vector2 sizeMax{1920.0f, 1080.0f};

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<ContentSizeFitterEx>(*this); }

private:
    void Clamp(int axis);
};

// Once, at the end of the frame it starts in (after layout): its own height becomes the
// target's plus the offset, its width stays.
class GenericContentSizeFixer final : public platform::Cloneable<GenericContentSizeFixer, platform::RoutineBehaviour> {
public:
    static constexpr const char* kRectNotFound = "GenericContentSizeFixer | Rect not found!";

    platform::Ref<platform::RectTransform> _targetContent;
    float _offset = 0.0f;
    void onCloned(const platform::CloneMap& map) override;

protected:
    void start() override;

private:
    platform::Routine FixSize(platform::Ref<platform::RectTransform> own);
};

class MapCanvasBarController final : public platform::Cloneable<MapCanvasBarController> {
public:
    platform::Ref<platform::GameObject> barContainer;
    platform::Ref<platform::RectTransform> mapButtonsContainer;
    float normalOffset = 0.0f;
    float hasBarOffset = 0.0f;
    void onCloned(const platform::CloneMap& map) override;

protected:
    // The buttons' top edge sits hasBarOffset below the top with the bar shown, normalOffset without.
    void start() override;
};

// Follows a scroll view's normalized position: at y (0 bottom, 1 top) its local position is
// (0, -scrollSpeed x y, 0). It listens to the value-change event of the scroll view set in
// _scrollRect from its creation and takes its own listener off again when destroyed (the scroll
// view's other listeners, a recycling list's, are not its own).
class ScrollRectParallaxEffect final : public platform::Cloneable<ScrollRectParallaxEffect> {
public:
    ScrollRectParallaxEffect() = default;
    ScrollRectParallaxEffect(const ScrollRectParallaxEffect& other)
        : Cloneable(other), _scrollRect(other._scrollRect), _scrollSpeed(other._scrollSpeed) {}

    platform::Ref<platform::ScrollRect> _scrollRect;
    float _scrollSpeed = 0.0f;

    void OnScrollValueChanged(platform::Vector2 normalizedPosition);
    bool IsListening() const { return listener_.connected(); }
    void onCloned(const platform::CloneMap& map) override { _scrollRect = map.map(_scrollRect); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    platform::Connection listener_;
};

class DistanceCalculator final : public platform::Cloneable<DistanceCalculator> {
public:
    platform::Ref<platform::RectTransform> firstObject;
    platform::Ref<platform::RectTransform> secondObject;

    // Between the two world positions, all three axes; 0 without both.
    float CalculateDistance() const;
    void onCloned(const platform::CloneMap& map) override;
};

}  // namespace ombrix::ui::layout
