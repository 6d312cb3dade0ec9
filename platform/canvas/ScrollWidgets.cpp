/*
 * Moves content inside a viewport and, on top of that, shows a long list with rows for the visible
 * cells only. Drags and normalized positions both end in placeContent, which clamps the content
 * and raises onValueChanged when it moved. RecyclingScroller listens to that event and runs
 * Refresh, which asks the delegate for rows that came into view and puts those that left into
 * recycled_. ReloadData has to run first: it fills sizes_ and tops_, sets the content's length and
 * connects the listener.
 */
#include "platform/canvas/ScrollWidgets.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Written so that a NaN fails the comparison and becomes 0 instead of reaching a position.
float ScrollUnit(float value) { return value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }

// Finds the component by identity, so its index can pick out the counterpart on a copy of the
// object.
size_t RowTemplateComponentIndex(const GameObject& object, const Component& component) {
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (&object.component(i) == &component) return i;
    throw std::logic_error("a row template is named by a component of its object");
}

}  // namespace

// How far the content can travel: 500 in a viewport of 200 gives 300, and content that fits gives
// 0, which every caller must guard before dividing.
Vector2 ScrollRect::range() const {
    if (!content || !viewport) return {};
    const Vector2 inside = content->rect().size();
    const Vector2 view = viewport->rect().size();
    return {std::max(0.0f, inside.x - view.x), std::max(0.0f, inside.y - view.y)};
}

// Where the content's upper-left corner sits from its anchor: the anchored position of its pivot
// moved to that corner. For content pinned by that corner it is the anchored position itself.
Vector2 ScrollRect::cornerOffset(Vector2 anchored) const {
    // Content of 200 by 400 with a centred pivot at (100, -200) has its corner at (0, 0). The
    // callers check that content is set.
    const Vector2 size = content->rect().size();
    return {anchored.x - content->pivot.x * size.x, anchored.y + (1.0f - content->pivot.y) * size.y};
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {0.0f, 1.0f};
    const Vector2 span = range();
    const Vector2 at = cornerOffset(content->anchoredPosition);
    // The corner travels from 0 to -span.x and from 0 to span.y, with y reported from the bottom:
    // 75 of 300 scrolled down reads 0.75. An axis without range reports its start, left or top.
    return {span.x > 0.0f ? ScrollUnit(-at.x / span.x) : 0.0f, span.y > 0.0f ? ScrollUnit(1.0f - at.y / span.y) : 1.0f};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    if (!content) return;
    const Vector2 span = range();
    const Vector2 corner = cornerOffset(content->anchoredPosition);
    Vector2 anchored = content->anchoredPosition;
    // Adds the gap between the wanted and the present corner, so the result holds for whatever
    // pivot the content has.
    if (horizontal) anchored.x += -ScrollUnit(position.x) * span.x - corner.x;
    if (vertical) anchored.y += (1.0f - ScrollUnit(position.y)) * span.y - corner.y;
    placeContent(anchored);
}

void ScrollRect::placeContent(Vector2 anchored) {
    // Only the axes that scroll are held in their range; the other keeps the layout's place.
    const Vector2 span = range();
    const Vector2 corner = cornerOffset(anchored);
    // The corner is clamped and the correction applied to the pivot's position: a corner 20 too
    // far right moves the content back by 20.
    if (horizontal) anchored.x += std::clamp(corner.x, -span.x, 0.0f) - corner.x;
    if (vertical) anchored.y += std::clamp(corner.y, 0.0f, span.y) - corner.y;
    // Stops here when nothing moved, so a listener that sets the same position again does not
    // raise another event.
    if (anchored == content->anchoredPosition) return;
    content->anchoredPosition = anchored;
    onValueChanged.raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    // OnDrag adds the whole movement since the press to this start, so clamped moves do not build
    // up an error.
    if (content) dragStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!content) return;
    // The finger moves in pixels; the content in the units of the canvas it lies on.
    const Vector3 scale = viewport ? viewport->transform().lossyScale() : Vector3::one();
    const Vector2 moved = data.position - data.pressPosition;
    Vector2 anchored = dragStart_;
    // At a scale of 2, a 50 pixel move shifts the content by 25 units; an axis with zero scale
    // stays at its start, as there is nothing to divide by.
    if (horizontal && scale.x != 0.0f) anchored.x += moved.x / scale.x;
    if (vertical && scale.y != 0.0f) anchored.y += moved.y / scale.y;
    placeContent(anchored);
}

void RecyclingScroller::ReloadData(float scrollPositionFactor) {
    // The rows go back to the pool before the tables are rebuilt, since their indexes belong to
    // the old data.
    for (const Ref<RecyclingCellView>& view : active_)
        if (view) Recycle(*view);
    active_.clear();
    sizes_.clear();
    tops_.clear();
    // The range 0 to -1 means no rows shown, so the Refresh below rebuilds whenever a cell is
    // visible.
    shownFirst_ = 0;
    shownLast_ = -1;
    if (!HasDelegate() || !scrollRect || !scrollRect->content) return;
    const int count = std::max(0, delegate_->GetNumberOfCells(*this));
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.0f, delegate_->GetCellViewSize(*this, i));
        // Each top is the sum of the sizes before it: sizes 30, 50 and 20 give tops 0, 30 and 80
        // and a total of 100. Negative sizes count as 0, which keeps the tops in order for the
        // binary search in Refresh.
        tops_.push_back(total);
        sizes_.push_back(size);
        total += size;
    }
    (horizontal ? scrollRect->content->sizeDelta.x : scrollRect->content->sizeDelta.y) = total;
    if (!listening_.connected()) listening_ = scrollRect->onValueChanged.connect([this](Vector2) { Refresh(); });
    SetShare(ScrollUnit(scrollPositionFactor));
    // SetShare raises no event if the content stays where it was, so the rows are also refreshed
    // directly; when the listener has already done it, the unchanged range ends this call early.
    Refresh();
}

void RecyclingScroller::SetShare(float share) {
    const Vector2 at = scrollRect->normalizedPosition();
    // A share of 0 is the start of the list, but the vertical normalized position is 1 at the top,
    // hence the flip. The other axis keeps its value.
    scrollRect->setNormalizedPosition(horizontal ? Vector2{share, at.y} : Vector2{at.x, 1.0f - share});
}

float RecyclingScroller::AxisRange() const {
    const Vector2 range = scrollRect->range();
    return horizontal ? range.x : range.y;
}

void RecyclingScroller::JumpToDataIndex(int dataIndex) {
    if (!scrollRect || dataIndex < 0 || dataIndex >= NumberOfCells()) return;
    const float range = AxisRange();
    // A thousandth of a unit past the row's top, so the float round trip of the normalized
    // position cannot leave the row before it first.
    const float top = tops_[static_cast<size_t>(dataIndex)] + (dataIndex > 0 ? 0.001f : 0.0f);
    // A row too near the end to reach the leading edge, say a top of 80 with a range of 60,
    // scrolls to the end instead.
    SetShare(range > 0.0f ? std::min(top / range, 1.0f) : 0.0f);
    Refresh();
}

float RecyclingScroller::ScrollOffset() const {
    if (!scrollRect || !scrollRect->content) return 0.0f;
    // The content moves left or up as the list advances, so x is negated and y is not. This takes
    // the anchored position as the distance scrolled, which holds for content pinned by its
    // upper-left corner.
    return horizontal ? -scrollRect->content->anchoredPosition.x : scrollRect->content->anchoredPosition.y;
}

void RecyclingScroller::ScrollToOffset(float offset) {
    if (!scrollRect || !scrollRect->content) return;
    const float range = AxisRange();
    SetShare(range > 0.0f ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f);
    Refresh();
}

float RecyclingScroller::CellOffset(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0.0f;
    return tops_[static_cast<size_t>(dataIndex)];
}

void RecyclingScroller::Refresh() {
    if (!HasDelegate() || !scrollRect || !scrollRect->content || !scrollRect->viewport) return;
    const float top = ScrollOffset();
    const Rect viewport = scrollRect->viewport->rect();
    const float bottom = top + (horizontal ? viewport.width : viewport.height);
    // Finds the first top past the offset and steps back one: tops 0, 30, 80 at offset 30 give
    // index 2, then row 1. An offset before the first top would give -1, raised to 0 below.
    int first = static_cast<int>(std::upper_bound(tops_.begin(), tops_.end(), top) - tops_.begin()) - 1;
    first = std::max(first, 0);
    // Starting one before first leaves an empty range when no row fits, the same 0 to -1 that
    // ReloadData sets.
    int last = first - 1;
    while (last + 1 < NumberOfCells() && tops_[static_cast<size_t>(last + 1)] < bottom) ++last;
    // Most frames of a scroll only move the rows that are already there.
    if (first == shownFirst_ && last == shownLast_) return;
    // Stored before the delegate is called, so a nested Refresh over the same range returns at
    // once.
    shownFirst_ = first;
    shownLast_ = last;

    // Rows out of range are recycled before new ones are requested, so GetCellView can hand them
    // out again in this same pass.
    std::vector<Ref<RecyclingCellView>> kept;
    for (const Ref<RecyclingCellView>& view : active_) {
        if (!view) continue;
        if (view->dataIndex >= first && view->dataIndex <= last)
            kept.push_back(view);
        else
            Recycle(*view);
    }
    active_.clear();
    // active_ is filled in index order, and so is kept, so one forward cursor is enough to match
    // rows to indexes.
    size_t next = 0;
    for (int index = first; index <= last; ++index) {
        if (next < kept.size() && kept[next]->dataIndex == index) {
            active_.push_back(kept[next++]);
            continue;
        }
        RecyclingCellView* view = delegate_->GetCellView(*this, index, index);
        // An index the delegate gives no view for stays empty and is not asked for again until the
        // range changes.
        if (!view) continue;
        view->dataIndex = index;
        view->cellIndex = index;
        Place(*view, index);
        active_.push_back(view);
    }
}

// Reuses the first pooled row with the same cellIdentifier, dropping dead references on the way,
// and instantiates the prefab under the content if there is none.
RecyclingCellView& RecyclingScroller::GetCellView(const RecyclingCellView& cellPrefab) {
    for (auto it = recycled_.begin(); it != recycled_.end();) {
        RecyclingCellView* view = it->get();
        if (!view) {
            it = recycled_.erase(it);
            continue;
        }
        if (view->cellIdentifier == cellPrefab.cellIdentifier) {
            recycled_.erase(it);
            view->gameObject().setActive(true);
            return *view;
        }
        ++it;
    }
    Scene* scene = gameObject().scene();
    if (!scene || !scrollRect || !scrollRect->content) throw std::logic_error("a list outside a scene makes no rows");
    const GameObject& original = cellPrefab.gameObject();
    const size_t index = RowTemplateComponentIndex(original, cellPrefab);
    GameObject& made = scene->instantiate(original, &scrollRect->content->gameObject());
    made.setActive(true);
    // The cast relies on the copy holding its components in the same order as the prefab.
    return static_cast<RecyclingCellView&>(made.component(index));
}

void RecyclingScroller::Recycle(RecyclingCellView& view) {
    // The row is kept and only switched off; index -1 matches no cell until Refresh assigns a new
    // one.
    view.gameObject().setActive(false);
    view.dataIndex = -1;
    view.cellIndex = -1;
    recycled_.push_back(&view);
}

void RecyclingScroller::Place(RecyclingCellView& view, int dataIndex) const {
    GameObject& row = view.gameObject();
    GameObject& content = scrollRect->content->gameObject();
    if (row.parent() != &content) row.setParent(&content, false);
    auto* rect = row.getComponent<RectTransform>();
    if (!rect) rect = &row.addComponent<RectTransform>();
    const auto at = static_cast<size_t>(dataIndex);
    if (horizontal) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {0.0f, 1.0f};
        rect->pivot = {0.0f, 0.5f};
        // The anchors span the content's height, so a zero y in sizeDelta means full height, and
        // the left pivot makes the x position the row's leading edge.
        rect->sizeDelta = {sizes_[at], 0.0f};
        rect->anchoredPosition = {tops_[at], 0.0f};
        return;
    }
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, sizes_[at]};
    // Positions grow upward from the top anchor, so a row whose top is 80 sits at -80.
    rect->anchoredPosition = {0.0f, -tops_[at]};
}

void ScrollRect::onCloned(const CloneMap& map) {
    content = map.map(content);
    viewport = map.map(viewport);
}

void RecyclingScroller::onCloned(const CloneMap& map) { scrollRect = map.map(scrollRect); }

}  // namespace platform
