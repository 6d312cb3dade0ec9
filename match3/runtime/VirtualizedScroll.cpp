/*
 * Lays items out along one axis and scrolls a view over them. SetList fills the records,
 * RefreshDimensions gives them offsets and a total size, and Build hides those outside the view.
 * Drag events and InertiaStep both feed Move, which shifts the position and, with friction, lets
 * it overshoot the range and be pulled back through the velocity.
 */
#include "match3/runtime/VirtualizedScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

using platform::Mathf;

void VirtualizedScroll::ItemInfo::Hide() {
    if (!visible) return;
    body = nullptr;
    visible = false;
}

void VirtualizedScroll::ItemInfo::Refresh() {
    // A hidden item has dropped its body, so only a shown one is set up again by its source.
    if (visible && body && source) source->SetupBody(*body);
}

// Turns pointer movement into scroll movement: content follows the pointer, so with LeftToRight a
// pointer delta of -5 moves the position by +5.
float VirtualizedScroll::DirectionSign() const {
    switch (orientation) {
        case Orientation::LeftToRight: return -1.0f;
        case Orientation::RightToLeft: return 1.0f;
        case Orientation::BottomToTop: return -1.0f;
        case Orientation::TopToBottom: return 1.0f;
    }
    return 1.0f;
}

bool VirtualizedScroll::Horizontal() const {
    return orientation == Orientation::LeftToRight || orientation == Orientation::RightToLeft;
}

float VirtualizedScroll::ViewSize() const { return Horizontal() ? rect.width : rect.height; }

float VirtualizedScroll::StartPadding() const {
    switch (orientation) {
        case Orientation::LeftToRight: return static_cast<float>(padding[0]);
        case Orientation::RightToLeft: return static_cast<float>(padding[1]);
        case Orientation::BottomToTop: return static_cast<float>(padding[3]);
        case Orientation::TopToBottom: return static_cast<float>(padding[2]);
    }
    return 0.0f;
}

float VirtualizedScroll::PaddingSize() const {
    return Horizontal() ? static_cast<float>(padding[0] + padding[1]) : static_cast<float>(padding[2] + padding[3]);
}

void VirtualizedScroll::SetList(std::vector<std::pair<std::shared_ptr<IVirtualizedScrollItem>, float>> items) {
    // Bodies are released before their records go, and the position is kept until
    // RefreshDimensions clamps it to the new content.
    for (auto& info : infos) info.Hide();
    infos.clear();
    for (auto& [source, size] : items) {
        ItemInfo info;
        info.source = std::move(source);
        info.size = size;
        info.list = this;
        infos.push_back(std::move(info));
    }
    RefreshDimensions();
}

void VirtualizedScroll::RefreshDimensions() {
    if (!infos.empty()) {
        float total = 0.0f;
        for (auto& info : infos) {
            info.position = total;
            total += info.size + spacing;
        }
        // Spacing lies between items only, so the last one is taken off again: sizes 100 and 50
        // with spacing 10 give offsets 0 and 110 and a total of 160.
        totalSize = total - spacing;
    }
    position = ClampPosition(position);
    Build();
}

float VirtualizedScroll::ClampPosition(float p) const {
    // A view longer than the content has nowhere to scroll: the range is just 0.
    const float end = std::max(totalSize - ViewSize() + PaddingSize(), 0.0f);
    // Content of 500 in a view of 200 with 20 of padding scrolls from 0 to 320.
    return Mathf::Clamp(p, 0.0f, end);
}

void VirtualizedScroll::Build() {
    // A scroll outside any scene (a detached template, a test) is laid out all the same.
    if (!isActiveAndEnabled() && gameObject().scene() != nullptr) return;
    const float viewStart = position;
    const float viewEnd = position + ViewSize();
    for (auto& info : infos) {
        const float start = StartPadding() + info.position;
        const float end = start + info.size;
        // An item that just touches an edge of the view is not hidden. At position 100, an item
        // ending at 90 is hidden and one ending at 100 is left as it is.
        if (end < viewStart || start > viewEnd) info.Hide();
    }
}

void VirtualizedScroll::Move(float delta, float unscaledDeltaTime) {
    position += delta;
    const float c = ClampPosition(position);
    // With friction the position may leave the range, and the velocity gains a pull back in
    // proportion to the overshoot: at -20 with a step of 0.02 it gains 4. Without friction the
    // position stops hard at the edge.
    if (friction > 0.0f && position != c) {
        velocity += (c - position) * 10.0f * unscaledDeltaTime;
    } else if (friction <= 0.0f) {
        position = c;
    }
    if (delta != 0.0f) Build();
}

void VirtualizedScroll::Refresh() {
    for (auto& info : infos) info.Refresh();
}

void VirtualizedScroll::OnBeginDrag(int screenWidth, int screenHeight) {
    // Content that fits the view cannot be dragged, and OnDrag and OnEndDrag then do nothing
    // because drag stays false.
    if ((options & AllowUserToScroll) == 0 || ViewSize() >= totalSize) return;
    if (screenWidth > 0 && screenHeight > 0) {
        // Screen pixels to UI units: a canvas 1000 wide on a screen of 2000 halves the pointer's
        // movement. With an unknown screen size the previous scale stays.
        canvasScale = {canvasRect.width / static_cast<float>(screenWidth), canvasRect.height / static_cast<float>(screenHeight)};
    }
    drag = true;
}

void VirtualizedScroll::OnDrag(platform::Vector2 pointerDelta, float unscaledDeltaTime) {
    if (!drag) return;
    const float along = Horizontal() ? pointerDelta.x * canvasScale.x : pointerDelta.y * canvasScale.y;
    lastMove_ = along * DirectionSign();
    Move(lastMove_, unscaledDeltaTime);
}

void VirtualizedScroll::OnEndDrag(float unscaledDeltaTime) {
    if (!drag) return;
    drag = false;
    // The last drag movement becomes the starting speed: 10 units in 0.02 seconds give 500 per
    // second. The check on the time step keeps the division from a zero.
    if (friction > 0.0f && unscaledDeltaTime > 0.0f) velocity = lastMove_ / unscaledDeltaTime;
}

bool VirtualizedScroll::InertiaStep(float dt) {
    if (drag) return false;
    Move(velocity * dt, dt);
    // Friction acts, and the scroll may come to rest, only inside the range. Outside it the steps
    // go on so that the pull from Move can bring the position back.
    if (position == ClampPosition(position)) {
        // Friction 1 with a step of 0.02 keeps 98% of the speed. The clamp keeps a long step from
        // reversing the direction.
        velocity *= Mathf::Clamp01(1.0f - friction * dt);
        if (std::fabs(velocity) < 1.0f) {
            velocity = 0.0f;
            return false;
        }
    }
    return true;
}

void VirtualizedScroll::CenterTo(const IVirtualizedScrollItem& item) {
    for (const auto& info : infos) {
        // Items are matched by address, and an item not in the list changes nothing.
        if (info.source.get() != &item) continue;
        // Leftover inertia would carry the view away from the item again.
        velocity = 0.0f;
        // An item at 300 of size 50 in a view of 200 asks for position 225 before clamping.
        position = ClampPosition(info.position + info.size / 2.0f - ViewSize() / 2.0f);
        Build();
        return;
    }
}

}  // namespace ombrix::gameplay::match3
