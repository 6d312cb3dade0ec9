#pragma once
// Sizes its own rectangle to what the element on its object asks for (a text's measure, a grid's
// cells), per axis: unconstrained leaves the axis alone, min size takes the element's smallest
// size, preferred size its preferred one. The canvas runs it before the rectangle is placed, the
// horizontal pass first; a derived fitter may change the size each pass set.
#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    virtual void SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
    virtual void SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }
    std::unique_ptr<Component> clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

    // The rectangle's size along the axis becomes `size`, whatever its anchors stretch over.
    static void SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size);

protected:
    void HandleSelfFittingAlongAxis(int axis);
};

}  // namespace platform
