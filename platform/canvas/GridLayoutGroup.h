#pragma once
// Places the active children of its object in a grid of equal cells, row by row from the upper
// left, inside its rectangle less the padding. The constraint fixes the number of columns or of
// rows (the other follows from the child count); flexible fits as many columns as the width
// takes. The whole block of cells sits in the rectangle by childAlignment (fractions: 0 the left
// or bottom edge, 1 the right or top). Its preferred size is that block's with the padding.
#include "platform/base/Vector.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/scene/Component.h"

namespace platform {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class GridLayoutGroup final : public Cloneable<GridLayoutGroup>, public ILayoutGroup, public ILayoutElement {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    RectOffset padding;
    Vector2 childAlignment{0.0f, 1.0f};
    Constraint constraint = Constraint::Flexible;
    // Below 1 counts as 1.
    int constraintCount = 2;

    void SetLayout() override;
    float minSize(int axis) const override { return preferredSize(axis); }
    float preferredSize(int axis) const override;

    struct Cells {
        int columns = 1;
        int rows = 0;
    };
    // The columns and rows the active children fill now (no rows without a child).
    Cells CellCounts() const;
};

}  // namespace platform
