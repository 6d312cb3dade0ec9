#pragma once
// What a layout asks of the element on an object: its smallest and its preferred size, per axis
// (0 horizontal, 1 vertical). A text answers from its font's measure, a layout group from its
// children.
namespace platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
};

// A component that places the children of its object (a grid); the canvas calls it once its own
// rectangle is placed, before the children are.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void SetLayout() = 0;
};

}  // namespace platform
