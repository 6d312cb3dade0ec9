/*
 * Turns the constraint, the child count and the available width into column and row counts, then
 * writes anchors, size and position into each child. preferredSize and SetLayout both take their
 * counts from CellCounts, so the size reported and the block placed agree. A child takes a cell if
 * it is active itself and has a RectTransform; LaidOutCount and LaidOutChildren must keep that
 * same test, or the counts stop matching the children placed.
 */
#include "platform/canvas/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform {

namespace {

// A child's place in this list is its cell number, so a skipped child leaves no hole in the grid.
std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (!child.activeSelf()) continue;
        if (auto* rect = child.getComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

int LaidOutCount(const GameObject& object) {
    int count = 0;
    for (size_t i = 0; i < object.childCount(); ++i) {
        const GameObject& child = object.child(i);
        if (child.activeSelf() && child.getComponent<RectTransform>()) ++count;
    }
    return count;
}

// Rounds up, so 7 children by 3 give (7 + 2) / 3 = 3. The divisor must be at least 1, which both
// kinds of caller ensure by clamping.
int CeilDiv(int count, int by) { return (count + by - 1) / by; }

}  // namespace

GridLayoutGroup::Cells GridLayoutGroup::CellCounts() const {
    const int count = LaidOutCount(gameObject());
    if (count == 0) return {1, 0};
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: {
            // Fewer children than columns narrow the block: 2 children with 5 fixed columns make 2
            // columns and 1 row, and alignment then moves just those two cells.
            const int columns = std::min(fixed, count);
            return {columns, CeilDiv(count, fixed)};
        }
        case Constraint::FixedRowCount: {
            const int columns = CeilDiv(count, fixed);
            return {columns, std::min(fixed, count)};
        }
        case Constraint::Flexible: break;
    }
    int columns = 1;
    if (const auto* rect = gameObject().getComponent<RectTransform>(); rect && cellSize.x + spacing.x > 0.0f) {
        // Adding one spacing pairs each cell with a gap: 320 of room, cells of 100 and gaps of 10
        // give 330 / 110 = 3 columns. The 0.001 below keeps a quotient a hair under 3 from
        // flooring to 2.
        const float room = rect->rect().width - padding.left - padding.right + spacing.x;
        columns = std::max(1, static_cast<int>(std::floor(room / (cellSize.x + spacing.x) + 0.001f)));
    }
    columns = std::min(columns, count);
    return {columns, CeilDiv(count, columns)};
}

float GridLayoutGroup::preferredSize(int axis) const {
    const Cells cells = CellCounts();
    if (axis == 0) {
        // An empty grid still reports one column, which must not add a cell's width to the
        // padding.
        const int n = cells.rows == 0 ? 0 : cells.columns;
        return padding.left + padding.right + cellSize.x * n + spacing.x * std::max(0, n - 1);
    }
    return padding.top + padding.bottom + cellSize.y * cells.rows + spacing.y * std::max(0, cells.rows - 1);
}

void GridLayoutGroup::SetLayout() {
    auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LaidOutChildren(gameObject());
    if (children.empty()) return;
    const Cells cells = CellCounts();
    const Rect r = own->rect();
    const float blockWidth = cellSize.x * cells.columns + spacing.x * (cells.columns - 1);
    const float blockHeight = cellSize.y * cells.rows + spacing.y * (cells.rows - 1);
    const float roomWidth = r.width - padding.left - padding.right;
    const float roomHeight = r.height - padding.top - padding.bottom;
    // Offsets from the upper-left corner, x to the right and y down.
    const float startX = padding.left + (roomWidth - blockWidth) * childAlignment.x;
    // childAlignment.y counts upward while this offset counts downward, hence the flip: 1 leaves
    // only the top padding and 0 puts all the spare height above the block.
    const float startY = padding.top + (roomHeight - blockHeight) * (1.0f - childAlignment.y);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const int column = static_cast<int>(i) % cells.columns;
        const int row = static_cast<int>(i) / cells.columns;
        const float x = startX + (cellSize.x + spacing.x) * column;
        const float y = startY + (cellSize.y + spacing.y) * row;
        // With both anchors on the parent's upper-left corner, sizeDelta is the child's full size
        // and anchoredPosition is measured from that corner.
        child.anchorMin = {0.0f, 1.0f};
        child.anchorMax = {0.0f, 1.0f};
        child.sizeDelta = cellSize;
        // Goes from the cell's corner to the child's pivot: a 100 by 100 cell at x 110, y 0 with a
        // centred pivot lands at (160, -50).
        child.anchoredPosition = {x + cellSize.x * child.pivot.x, -(y + cellSize.y * (1.0f - child.pivot.y))};
    }
}

}  // namespace platform
