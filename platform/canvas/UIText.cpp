#include "platform/canvas/UIText.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform {

namespace {

// Halvings of the size range: far below a hundredth of a unit.
constexpr int kFitSteps = 24;

// The text's layout at `size` fits the room without breaking a word: wholly inside it, without
// the layout's rounding slack, so that the fit holds once the lines are scaled to the screen.
bool FitsIn(const UIText& text, const std::string& shown, float size, Vector2 room) {
    const TextLayoutResult laid =
        TextLayout::Lay(shown, size, room, text.enableWordWrapping, TextOverflowModes::Overflow);
    return !laid.brokeWord && laid.width <= room.x && laid.height <= room.y;
}

Vector2 RoomOf(const UIText& text) {
    const auto* layout = text.gameObject().getComponent<RectTransform>();
    if (!layout) return {0.0f, 0.0f};
    const Rect r = layout->rect();
    return {r.width, r.height};
}

}  // namespace

std::string UIText::GetParsedText() const {
    std::string parsed;
    parsed.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A lone '<' is a character like any other.
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        parsed.push_back(text[i]);
    }
    return parsed;
}

std::string UIText::VisibleText() const {
    std::string parsed = GetParsedText();
    if (maxVisibleCharacters < 0) return parsed;
    int seen = 0;
    for (size_t i = 0; i < parsed.size(); ++i) {
        if ((static_cast<unsigned char>(parsed[i]) & 0xC0u) == 0x80u) continue;
        if (seen == maxVisibleCharacters) return parsed.substr(0, i);
        ++seen;
    }
    return parsed;
}

void UIText::ForceMeshUpdate(bool ignoreActiveState) {
    // An inactive text keeps its size unless asked to ignore that.
    if (!ignoreActiveState && !isActiveAndEnabled()) return;
    if (!enableAutoSizing) return;
    if (!gameObject().getComponent<RectTransform>()) {
        fontSize = std::max(fontSizeMin, fontSizeMax);
        return;
    }
    FitToRoom(RoomOf(*this));
}

void UIText::FitToRoom(Vector2 room) {
    if (!enableAutoSizing) return;
    const float low = std::min(fontSizeMin, fontSizeMax);
    const float high = std::max(fontSizeMin, fontSizeMax);
    // A rectangle of no size has nothing to fit to.
    if (room.x <= 0.0f || room.y <= 0.0f) {
        fontSize = high;
        return;
    }
    const std::string shown = VisibleText();
    float size = high;
    if (!FitsIn(*this, shown, high, room)) {
        // The largest fitting size between the bounds; the smallest when none fits. The size at
        // which the unbroken lines just fit is where the search starts from when it fits.
        const TextLayoutResult atHigh = TextLayout::Lay(shown, high, room, false, TextOverflowModes::Overflow);
        const float byWidth = atHigh.width > 0.0f ? room.x / atHigh.width : 1.0f;
        const float byHeight = atHigh.height > 0.0f ? room.y / atHigh.height : 1.0f;
        const float estimate = std::clamp(high * std::min(byWidth, byHeight), low, high);
        float fits = FitsIn(*this, shown, estimate, room) ? estimate : low;
        float fails = high;
        for (int i = 0; i < kFitSteps; ++i) {
            const float middle = (fits + fails) * 0.5f;
            if (FitsIn(*this, shown, middle, room))
                fits = middle;
            else
                fails = middle;
        }
        size = fits;
    }
    fontSize = size;
    setVerticesDirty();
}

TextLayoutResult UIText::Layout() const {
    return TextLayout::Lay(VisibleText(), fontSize, RoomOf(*this), enableWordWrapping, overflowMode);
}

float UIText::preferredSize(int axis) const {
    const TextLayoutResult unwrapped =
        TextLayout::Lay(VisibleText(), fontSize, {0.0f, 0.0f}, false, TextOverflowModes::Overflow);
    if (axis == 0 || !enableWordWrapping) return axis == 0 ? unwrapped.width : unwrapped.height;
    return Layout().height;
}

}  // namespace platform
