#pragma once
// The scroll view and the recycling list drawn inside it.
//
// ScrollRect moves its content rectangle inside its viewport, by drag or by a normalized position
// (0 .. 1 per axis: horizontal 0 is the content's left edge at the viewport's, vertical 1 its top
// edge at the viewport's top, as the engine counts). The content hangs from the viewport's top
// (its anchors there) and is measured by its upper-left corner whatever its pivot; its range is what it is larger than
// the viewport, and an axis without range reads its start (0 across, 1 down). Every change of the position raises
// onValueChanged with the new normalized position. A viewport with a RectMask clips the rows.
//
// RecyclingScroller is a list of rows over a ScrollRect that keeps only the rows in view: it asks
// its data source for the number of rows, each row's length along the list and, for each row that
// comes into view, a row view; a row that leaves the view is put aside and handed out again by
// GetCellView for a row of the same template that comes in. It runs down (rows from the top) or,
// `horizontal`, across (cells from the left edge, over a content pinned by its left edge).
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/canvas/PointerEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;
class RectTransform;

class ScrollRect final : public Cloneable<ScrollRect>,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    ScrollRect() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    ScrollRect(const ScrollRect& other)
        : Cloneable<ScrollRect>(other),
          content(other.content),
          viewport(other.viewport),
          horizontal(other.horizontal),
          vertical(other.vertical) {}
    // A copied window scrolls its own content.
    void onCloned(const CloneMap& map) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    // Clamped to 0 .. 1 on each axis that scrolls; the other axis keeps its place.
    void setNormalizedPosition(Vector2 position);
    // How far the content can move on each axis, in canvas units (0 when it fits).
    Vector2 range() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override {}

private:
    // Places the content at an anchored position held inside the range; raises the event when
    // the position moved.
    void placeContent(Vector2 anchored);
    Vector2 cornerOffset(Vector2 anchored) const;

    Vector2 dragStart_;
};

class RecyclingScroller;

// One row of a recycling list. Rows made from one template share its cellIdentifier, which is
// what GetCellView matches a put-aside row by.
class RecyclingCellView : public Component {
public:
    std::string cellIdentifier;
    // The row of the data it shows now, and its place in the list (the same for a plain list);
    // -1 while put aside.
    int dataIndex = -1;
    int cellIndex = -1;
};

class IRecyclingScrollerDelegate {
public:
    virtual ~IRecyclingScrollerDelegate() = default;
    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    // The view for the row coming into view; the list places and sizes it.
    virtual RecyclingCellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;
};

class RecyclingScroller final : public Cloneable<RecyclingScroller> {
public:
    RecyclingScroller() = default;
    // A copy has no data source and no rows: those belong to the original.
    RecyclingScroller(const RecyclingScroller& other)
        : Cloneable<RecyclingScroller>(other), scrollRect(other.scrollRect), horizontal(other.horizontal) {}
    void onCloned(const CloneMap& map) override;

    Ref<ScrollRect> scrollRect;
    bool horizontal = false;

    // The source is a component of the scene (the list forgets it when it is destroyed).
    template <class Source>
    void SetDelegate(Source& source) {
        delegateOwner_ = static_cast<Component*>(&source);
        delegate_ = static_cast<IRecyclingScrollerDelegate*>(&source);
    }
    bool HasDelegate() const { return delegate_ && delegateOwner_; }

    // Asks the source for everything again, puts every row aside and shows the rows in view with
    // the list scrolled to that share of its length (0: the top).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Scrolls so that the row's top stands at the viewport's top, or as near as the list's end
    // allows; a row outside the list moves nothing.
    void JumpToDataIndex(int dataIndex);
    // The list's position and a row's start, in canvas units along the list from its start; a
    // position is held inside the list's range.
    float ScrollOffset() const;
    void ScrollToOffset(float offset);
    float CellOffset(int dataIndex) const;
    // A put-aside row made from this template, else a new copy of the template under the list's
    // content. The row is active and not put aside any more.
    RecyclingCellView& GetCellView(const RecyclingCellView& cellPrefab);

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The rows shown now, in order of their data index.
    const std::vector<Ref<RecyclingCellView>>& ActiveCellViews() const { return active_; }
    size_t RecycledCount() const { return recycled_.size(); }

protected:
    void onDestroy() override { listening_.disconnect(); }

private:
    void Refresh();
    // The list's position as a share of its range, from its start.
    void SetShare(float share);
    float AxisRange() const;
    void Recycle(RecyclingCellView& view);
    void Place(RecyclingCellView& view, int dataIndex) const;

    Ref<Component> delegateOwner_;
    IRecyclingScrollerDelegate* delegate_ = nullptr;
    std::vector<float> sizes_;
    // The top of each row below the content's top edge.
    std::vector<float> tops_;
    std::vector<Ref<RecyclingCellView>> active_;
    std::vector<Ref<RecyclingCellView>> recycled_;
    // The data indices of the rows shown now (none: last below first).
    int shownFirst_ = 0;
    int shownLast_ = -1;
    Connection listening_;
};

}  // namespace platform
