#pragma once
// Checks of a screen as drawn, read from the canvas's draw list (in drawing order, later items on
// top, screen pixels with the origin at the lower left): labels inside their boxes and the
// window, a caption or a picture on every button, what shows over the top popup, and which
// widgets of one group cover another's.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/scene/GameObject.h"

namespace velmora_test::drawn {

// Half a pixel over is the rounding of a placement, not text outside its box.
constexpr float kSlack = 0.5f;

inline bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// The part two rectangles share; of no size when they share none.
inline platform::Rect Overlap(const platform::Rect& a, const platform::Rect& b) {
    const float left = std::max(a.xMin(), b.xMin());
    const float bottom = std::max(a.yMin(), b.yMin());
    const float right = std::max(left, std::min(a.xMax(), b.xMax()));
    const float top = std::max(bottom, std::min(a.yMax(), b.yMax()));
    return platform::Rect::MinMaxRect(left, bottom, right, top);
}

// Whether two rectangles share more than the slack's rounding each way.
inline bool Cover(const platform::Rect& a, const platform::Rect& b) {
    const platform::Rect shared = Overlap(a, b);
    return shared.width > 2.0f * kSlack && shared.height > 2.0f * kSlack;
}

inline bool Seen(const platform::CanvasDrawItem& item) {
    if (item.color.a <= 0.01f) return false;
    return !item.clipped || (item.clip.width > 0.0f && item.clip.height > 0.0f);
}

// An item's rectangle as drawn, cut to its mask.
inline platform::Rect DrawnRect(const platform::CanvasDrawItem& item) {
    float left = item.corners[0].x, right = item.corners[0].x;
    float bottom = item.corners[0].y, top = item.corners[0].y;
    for (const platform::Vector2& corner : item.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    const platform::Rect rect = platform::Rect::MinMaxRect(left, bottom, right, top);
    return item.clipped ? Overlap(rect, item.clip) : rect;
}

inline std::string Where(const platform::GameObject* object) {
    std::string path;
    for (const platform::GameObject* up = object; up; up = up->parent())
        path = up->name() + (path.empty() ? "" : "/" + path);
    return path;
}
inline std::string Where(const platform::CanvasDrawItem& item) { return Where(item.object); }

inline bool Below(const platform::GameObject* object, const platform::GameObject& root) {
    for (const platform::GameObject* up = object; up; up = up->parent())
        if (up == &root) return true;
    return false;
}

// Every line of every label seen is inside the label's rectangle, and what of it is seen (inside
// any mask above it) inside the window.
inline std::vector<std::string> LabelFaults(const platform::CanvasDrawList& list, platform::Rect window) {
    std::vector<std::string> faults;
    for (const platform::CanvasDrawItem& item : list) {
        if (item.kind != platform::CanvasDrawKind::Text || !Seen(item)) continue;
        for (const platform::CanvasTextLine& line : item.lines) {
            if (line.text.empty()) continue;
            if (!Inside(line.rect, item.textClip)) {
                faults.push_back("\"" + line.text + "\" runs out of its box: " + Where(item));
                continue;
            }
            // A label wholly off the window (a page not in view) is not seen at all.
            const platform::Rect seen = item.clipped ? Overlap(line.rect, item.clip) : line.rect;
            const platform::Rect onWindow = Overlap(seen, window);
            if (onWindow.width > 0.0f && onWindow.height > 0.0f && !Inside(seen, window))
                faults.push_back("\"" + line.text + "\" runs out of the window: " + Where(item));
        }
    }
    return faults;
}

// A button says what it does: a text with something in it, or a picture, on it or below it.
inline bool Says(const platform::GameObject& object, const platform::CanvasDrawList& list) {
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || !Below(item.object, object)) continue;
        if (item.kind == platform::CanvasDrawKind::Text && !item.text.empty()) return true;
        if (item.kind == platform::CanvasDrawKind::Image && !item.sprite.name.empty()) return true;
        if (item.kind == platform::CanvasDrawKind::Mesh) return true;
    }
    return false;
}

inline std::vector<std::string> ButtonFaults(const platform::CanvasDrawList& list) {
    std::vector<std::string> faults;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || !item.raycastTarget || !item.object) continue;
        const auto* button = item.object->getComponent<platform::Button>();
        if (!button || !button->enabled()) continue;
        if (!Says(*item.object, list)) faults.push_back("a button with no caption and no picture: " + Where(item));
    }
    return faults;
}

// What shows over a popup that is meant to cover the screen below it: every item seen after the
// first of the popup's layer (`layer`: its canvas, with the dimming it lays over the screen),
// that is not the layer's own and lies on what the popup covers: the whole window when it dims
// the screen, else the rectangles of its own items. `allowed` are widgets meant to show over it.
inline std::vector<std::string> OverPopupFaults(const platform::CanvasDrawList& list, const platform::GameObject& layer,
                                                bool dims, platform::Rect window,
                                                const std::vector<const platform::GameObject*>& allowed = {}) {
    std::vector<std::string> faults;
    size_t first = list.size();
    std::vector<platform::Rect> covered;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!Seen(list[i]) || !Below(list[i].object, layer)) continue;
        first = std::min(first, i);
        covered.push_back(DrawnRect(list[i]));
    }
    if (dims) covered.assign(1, window);
    for (size_t i = first; i < list.size(); ++i) {
        const platform::CanvasDrawItem& item = list[i];
        if (!Seen(item) || Below(item.object, layer)) continue;
        if (std::any_of(allowed.begin(), allowed.end(),
                        [&](const platform::GameObject* root) { return root && Below(item.object, *root); }))
            continue;
        const platform::Rect rect = DrawnRect(item);
        if (std::any_of(covered.begin(), covered.end(), [&](const platform::Rect& on) { return Cover(rect, on); }))
            faults.push_back("shows over the popup: " + Where(item));
    }
    return faults;
}

// What of a popup lies on the screen below where it must not: a label of its own that floats
// (on no part of the popup drawn under it) over a button of `widgets` (a caption over the booster
// bar reads as the boosters'), and any of its items on `kept` (the moves counter beside an
// undimmed bar). `dimming` is the layer's dimming, which is no part of the popup.

inline std::vector<std::string> OnTheScreenBelowFaults(const platform::CanvasDrawList& list,
                                                       const platform::GameObject& layer,
                                                       const platform::GameObject* dimming,
                                                       const std::vector<const platform::GameObject*>& widgets,
                                                       const std::vector<const platform::GameObject*>& kept) {
    std::vector<platform::Rect> buttons, keptRects;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || !item.object || Below(item.object, layer)) continue;
        const auto below = [&](const std::vector<const platform::GameObject*>& roots) {
            return std::any_of(roots.begin(), roots.end(),
                               [&](const platform::GameObject* root) { return root && Below(item.object, *root); });
        };
        if (below(kept)) keptRects.push_back(DrawnRect(item));
        const auto* button = item.object->getComponent<platform::Button>();
        if (item.raycastTarget && button && button->enabled() && below(widgets)) buttons.push_back(DrawnRect(item));
    }
    const auto on = [](const platform::Rect& rect, const std::vector<platform::Rect>& rects) {
        return std::any_of(rects.begin(), rects.end(), [&](const platform::Rect& r) { return Cover(rect, r); });
    };
    std::vector<std::string> faults;
    std::vector<platform::Rect> backing;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || !Below(item.object, layer) || (dimming && Below(item.object, *dimming))) continue;
        const platform::Rect rect = DrawnRect(item);
        if (item.kind == platform::CanvasDrawKind::Text && !item.text.empty()) {
            const bool backed = std::any_of(backing.begin(), backing.end(),
                                            [&](const platform::Rect& under) { return Inside(rect, under); });
            if (!backed && on(rect, buttons))
                faults.push_back("\"" + item.text + "\" floats on a button below the popup: " + Where(item));
        } else {
            backing.push_back(rect);
        }
        if (on(rect, keptRects)) faults.push_back("covers what stays in sight beside the popup: " + Where(item));
    }
    return faults;
}

// A group of widgets meant to stand apart (a column of buttons, a bar): its root and its name.
struct WidgetGroup {
    const platform::GameObject* root = nullptr;
    std::string name;
};

// The interactive widgets (buttons) seen below each group, and every pair of two groups whose
// rectangles cover each other.
inline std::vector<std::string> GroupOverlapFaults(const platform::CanvasDrawList& list,
                                                   const std::vector<WidgetGroup>& groups) {
    struct Widget {
        size_t group;
        const platform::GameObject* object;
        platform::Rect rect;
    };
    std::vector<Widget> widgets;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || !item.raycastTarget || !item.object) continue;
        const auto* button = item.object->getComponent<platform::Button>();
        if (!button || !button->enabled()) continue;
        for (size_t g = 0; g < groups.size(); ++g)
            if (groups[g].root && Below(item.object, *groups[g].root)) {
                widgets.push_back({g, item.object, DrawnRect(item)});
                break;
            }
    }
    std::vector<std::string> faults;
    for (size_t a = 0; a < widgets.size(); ++a)
        for (size_t b = a + 1; b < widgets.size(); ++b)
            if (widgets[a].group != widgets[b].group && Cover(widgets[a].rect, widgets[b].rect))
                faults.push_back(groups[widgets[a].group].name + " " + Where(widgets[a].object) + " covers " +
                                 groups[widgets[b].group].name + " " + Where(widgets[b].object));
    return faults;
}

// Every two interactive widgets (buttons seen) below `root` whose rectangles cover each other,
// neither holding the other: a press on one would land on the other.
inline std::vector<std::string> OwnButtonOverlapFaults(const platform::CanvasDrawList& list,
                                                       const platform::GameObject& root) {
    struct Widget {
        const platform::GameObject* object;
        platform::Rect rect;
    };
    std::vector<Widget> widgets;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || !item.raycastTarget || !item.object || !Below(item.object, root)) continue;
        const auto* button = item.object->getComponent<platform::Button>();
        if (!button || !button->enabled()) continue;
        if (std::none_of(widgets.begin(), widgets.end(), [&](const Widget& w) { return w.object == item.object; }))
            widgets.push_back({item.object, DrawnRect(item)});
    }
    std::vector<std::string> faults;
    for (size_t a = 0; a < widgets.size(); ++a)
        for (size_t b = a + 1; b < widgets.size(); ++b)
            if (!Below(widgets[a].object, *widgets[b].object) && !Below(widgets[b].object, *widgets[a].object) &&
                Cover(widgets[a].rect, widgets[b].rect))
                faults.push_back(Where(widgets[a].object) + " covers " + Where(widgets[b].object));
    return faults;
}

// The buttons below `buttons` that something seen below `over`, drawn after them, lies on: a bar
// laid over a feature's button hides it and takes its presses.
inline std::vector<std::string> CoveredButtonFaults(const platform::CanvasDrawList& list,
                                                    const platform::GameObject& over,
                                                    const platform::GameObject& buttons) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < list.size(); ++i) {
        const platform::CanvasDrawItem& item = list[i];
        if (!Seen(item) || !item.raycastTarget || !item.object || !Below(item.object, buttons)) continue;
        const auto* button = item.object->getComponent<platform::Button>();
        if (!button || !button->enabled()) continue;
        const platform::Rect rect = DrawnRect(item);
        for (size_t j = i + 1; j < list.size(); ++j)
            if (Seen(list[j]) && Below(list[j].object, over) && Cover(rect, DrawnRect(list[j]))) {
                faults.push_back(Where(list[j]) + " lies on the button " + Where(item));
                break;
            }
    }
    return faults;
}

// The items seen below `root` drawn by an object named `name` that a mask above them cuts: a
// part meant to be seen whole (a character, a badge) pushed past the edge of what holds it.
inline std::vector<std::string> CutFaults(const platform::CanvasDrawList& list, const platform::GameObject& root,
                                          const std::string& name) {
    std::vector<std::string> faults;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || !item.object || item.object->name() != name || !Below(item.object, root)) continue;
        platform::CanvasDrawItem whole = item;
        whole.clipped = false;
        if (item.clipped && !Inside(DrawnRect(whole), item.clip))
            faults.push_back("cut at its mask's edge: " + Where(item));
    }
    return faults;
}

// The items seen below `root` drawn by an object of one of `names` as a plain coloured quad: a
// mark or a badge the screen shows wants its picture, not a flat square.
inline std::vector<std::string> UnpicturedFaults(const platform::CanvasDrawList& list, const platform::GameObject& root,
                                                 const std::vector<std::string>& names) {
    std::vector<std::string> faults;
    for (const platform::CanvasDrawItem& item : list) {
        if (!Seen(item) || item.kind != platform::CanvasDrawKind::Image || !item.object || !Below(item.object, root))
            continue;
        if (std::find(names.begin(), names.end(), item.object->name()) == names.end()) continue;
        if (item.sprite.name.empty()) faults.push_back("a flat square where a picture belongs: " + Where(item));
    }
    return faults;
}

// The labels below `widgets` (a bar of the screen below) that something of the popup's `layer`,
// drawn after them, covers in part: what the popup covers it covers whole, so that no word peeks
// out from under it.
inline std::vector<std::string> PeekingFaults(const platform::CanvasDrawList& list, const platform::GameObject& layer,
                                              const platform::GameObject& widgets) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < list.size(); ++i) {
        const platform::CanvasDrawItem& item = list[i];
        if (!Seen(item) || item.kind != platform::CanvasDrawKind::Text || item.text.empty() ||
            !Below(item.object, widgets))
            continue;
        const platform::Rect rect = DrawnRect(item);
        bool under = false, whole = false;
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (!Seen(list[j]) || !Below(list[j].object, layer)) continue;
            const platform::Rect over = DrawnRect(list[j]);
            if (!Cover(rect, over)) continue;
            under = true;
            whole = whole || Inside(rect, over);
        }
        if (under && !whole) faults.push_back("\"" + item.text + "\" peeks out from under the popup: " + Where(item));
    }
    return faults;
}

inline std::string Listed(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    return all;
}

}  // namespace velmora_test::drawn
