/*
 * Lays item records out along one axis and lends bodies to those in view. SetList and
 * RefreshDimensions give each record its offset, then the scroll position is clamped and Build
 * compares the records with the view, taking bodies from the provider or giving them back.
 * Dragging, inertia and centring all work by changing the position and going through Build. The
 * inertia and centring routines run outside the object on a reference to it, and both give way
 * once a drag has started.
 */
#include "match3/runtime/ui/VirtualizedScroll.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/EasingFunctions.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/base/Mathf.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"

namespace ombrix::gameplay::match3 {

using platform::Mathf;

namespace {

// Without a running loop the answer is 0, so the routines below make no progress rather than fail.
float UnscaledDelta() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledDeltaTime() : 0.0f;
}

// The reference is tested before each step, since the scroll may be gone or disabled by the time
// the routine resumes.
platform::Routine Inertia(platform::Ref<VirtualizedScroll> scroll) {
    while (scroll && scroll->isActiveAndEnabled() && scroll->InertiaStep(UnscaledDelta())) co_yield nullptr;
}

// The duration must be above zero, as it divides the frame time: with 0.5 seconds and frames of
// 0.1, t grows by 0.2 a frame. CenterOn starts this routine only for such durations.
platform::Routine Centring(platform::Ref<VirtualizedScroll> scroll, float target, float duration) {
    const float start = scroll->position;
    float t = 0.0f;
    while (true) {
        t += UnscaledDelta() / duration;
        if (!scroll) co_return;
        if (!scroll->isActiveAndEnabled() || scroll->drag) {
            // The handle is cleared on leaving, so that a later CenterOn does not try to stop a
            // routine that has already ended.
            scroll->centering = nullptr;
            co_return;
        }
        if (t >= 1.0f) break;
        scroll->position = scroll->ClampPosition(
            Mathf::LerpUnclamped(start, target, EasingFunctions::Ease(t, EasingFunctions::Easing::InOutCubic)));
        scroll->Build();
        co_yield nullptr;
    }
    // Time is up: land on the item, which the last eased frame only nears.
    scroll->position = target;
    scroll->Build();
    scroll->centering = nullptr;
}

}  // namespace

// The visible flag makes a second call harmless. The record is reset even when there is no
// provider to take the body back.
void VirtualizedScroll::ItemInfo::Hide() {
    if (!visible) return;
    if (list && list->provider && body) list->provider->Remove(*body);
    body = nullptr;
    visible = false;
}

void VirtualizedScroll::ItemInfo::Refresh() {
    if (visible && body && source) source->SetupBody(*body);
}

// Turns pointer movement along the axis into scroll movement. Left to right gives -1: dragging to
// the right lowers the position and brings back earlier items. Align uses the same sign negated to
// place items.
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

platform::Rect VirtualizedScroll::ViewRect() const {
    const auto* own = rectTransform();
    return own ? own->rect() : platform::Rect{};
}

float VirtualizedScroll::ViewSize() const {
    const platform::Rect view = ViewRect();
    return Horizontal() ? view.width : view.height;
}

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

// The old records are hidden before they are dropped, because they hold the only link to the
// bodies that must go back to the provider. The scroll position is kept, as far as the new content
// allows.
void VirtualizedScroll::SetList(std::vector<std::pair<std::shared_ptr<IVirtualizedScrollItem>, float>> items) {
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
            // Sizes 100 and 50 with spacing 10 give offsets 0 and 110. The running total is then
            // 170, and taking off the gap after the last item leaves 160.
            info.position = total;
            total += info.size + spacing;
        }
        totalSize = total - spacing;
    }
    // Clamping needs the new total, and Build needs the clamped position, so the order matters.
    position = ClampPosition(position);
    Build();
}

// Content of 1000 with 20 of padding in a view of 300 scrolls from 0 to 720.
float VirtualizedScroll::ClampPosition(float p) const {
    // A view longer than the content has nowhere to scroll: the range is just 0.
    const float end = std::max(totalSize - ViewSize() + PaddingSize(), 0.0f);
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
        // The comparisons are strict, so an item that just touches an edge of the view still
        // counts as in view. At position 100, an item ending at exactly 100 keeps its body.
        if (end < viewStart || start > viewEnd) {
            info.Hide();
            continue;
        }
        if (provider && !info.visible && info.source) Show(info);
    }
}

// Build calls this only with a provider and a source present. If no body is given, the record
// stays hidden and the next Build asks again.
void VirtualizedScroll::Show(ItemInfo& info) {
    VirtualizedScrollItemBody* body = provider->Emit(provider->GetPrefab(info.source->GetBodyPrefabName()));
    if (!body) return;
    info.body = body;
    info.visible = true;
    if (auto* rect = body->rectTransform()) Align(*rect, FloatRange(info.position, info.position + info.size));
    info.source->SetupBody(*body);
}

// With friction the position may run past the ends, and the velocity is pulled back by ten times
// the overshoot per second: 20 too far over a frame of 0.1 changes it by 20 towards the range.
// Without friction the position stops hard at the end.
void VirtualizedScroll::Move(float delta, float unscaledDeltaTime) {
    position += delta;
    const float c = ClampPosition(position);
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

void VirtualizedScroll::OnBeginDrag() {
    if ((options & AllowUserToScroll) == 0 || ViewSize() >= totalSize) return;
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    if (canvasRect && width > 0 && height > 0) {
        const platform::Rect canvas = canvasRect->rect();
        // Pointer movement comes in screen pixels, while items are laid out in canvas units. A
        // canvas 1000 wide on a screen of 2000 pixels gives a scale of 0.5.
        canvasScale = {canvas.width / static_cast<float>(width), canvas.height / static_cast<float>(height)};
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
    // Without friction a throw would never slow down, and a zero frame time cannot be divided by.
    if (friction <= 0.0f || unscaledDeltaTime <= 0.0f) return;
    // This replaces whatever pull Move built up in the velocity during the drag.
    velocity = lastMove_ / unscaledDeltaTime;
    GlobalCoroutine::Run(Inertia(platform::Ref<VirtualizedScroll>(this)));
}

bool VirtualizedScroll::InertiaStep(float dt) {
    if (drag) return false;
    Move(velocity * dt, dt);
    // Friction works only inside the range; outside it the pull in Move governs the velocity and
    // the routine keeps going. With friction 1 and a step of 0.1 the velocity keeps nine tenths,
    // and below 1 unit per second it is set to rest.
    if (position == ClampPosition(position)) {
        velocity *= Mathf::Clamp01(1.0f - friction * dt);
        if (std::fabs(velocity) < 1.0f) {
            velocity = 0.0f;
            return false;
        }
    }
    return true;
}

void VirtualizedScroll::CenterTo(const IVirtualizedScrollItem& item, float duration) {
    for (const auto& info : infos) {
        if (info.source.get() == &item) return CenterOn(info, duration);
    }
}

void VirtualizedScroll::CenterOn(const ItemInfo& info, float duration) {
    // A running inertia routine sees the zero velocity at its next step and ends, if the position
    // is in range, instead of working against the centring.
    velocity = 0.0f;
    const float target = ClampPosition(info.position + info.size / 2.0f - ViewSize() / 2.0f);
    // Two centring routines at once would both write the position, so the earlier one is stopped
    // first.
    if (centering) GlobalCoroutine::Stop(centering);
    centering = nullptr;
    if (duration > 0.0f) {
        centering = GlobalCoroutine::Run(Centring(platform::Ref<VirtualizedScroll>(this), target, duration));
        return;
    }
    position = target;
    Build();
}

void VirtualizedScroll::Align(platform::RectTransform& target, const FloatRange& range) {
    target.gameObject().setParent(&gameObject(), false);
    const float sign = DirectionSign();
    // From top to bottom, a range of 0 to 100 at position 30 without padding gives 30 and -70 from
    // the top anchor. The sign can swap the two ends, hence the sorting into low and high.
    const float a = -sign * (StartPadding() + range.min - position);
    const float b = -sign * (StartPadding() + range.max - position);
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    platform::Vector2 offsetMin;
    platform::Vector2 offsetMax;
    switch (orientation) {
        case Orientation::LeftToRight:
            target.anchorMin = {0, 0};
            target.anchorMax = {0, 1};
            break;
        case Orientation::RightToLeft:
            target.anchorMin = {1, 0};
            target.anchorMax = {1, 1};
            break;
        case Orientation::BottomToTop:
            target.anchorMin = {0, 0};
            target.anchorMax = {1, 0};
            break;
        case Orientation::TopToBottom:
            target.anchorMin = {0, 1};
            target.anchorMax = {1, 1};
            break;
    }
    if (Horizontal()) {
        // Across the axis the anchors stretch over the whole view, so the offsets are the margins
        // themselves, negative at the right and top because they point inwards from there.
        offsetMin = {low, static_cast<float>(padding[3])};
        offsetMax = {high, -static_cast<float>(padding[2])};
    } else {
        offsetMin = {static_cast<float>(padding[0]), low};
        offsetMax = {-static_cast<float>(padding[1]), high};
    }
    target.setOffsetMin(offsetMin);
    target.setOffsetMax(offsetMax);
}

void VirtualizedScroll::awake() {
    Behaviour::awake();
    for (platform::GameObject* up = gameObject().parent(); up; up = up->parent()) {
        // The loop does not stop at the first find: each rectangle higher up replaces the nearer
        // one, which leaves the outermost.
        if (auto* rect = up->getComponent<platform::RectTransform>()) canvasRect = rect;
    }
}

void VirtualizedScroll::onEnable() {
    if ((options & BreakPositionOnEnable) != 0) {
        position = 0.0f;
        velocity = 0.0f;
    }
    RefreshDimensions();
}

void VirtualizedScroll::update() {
    const platform::Rect view = ViewRect();
    const platform::Vector2 size{view.width, view.height};
    // Layout can resize the view without calling the scroll, so the size is compared every frame,
    // and Build runs only when it differs.
    if (size.x == builtSize_.x && size.y == builtSize_.y) return;
    builtSize_ = size;
    Build();
}

}  // namespace ombrix::gameplay::match3
