#include "platform/canvas/UIText.h"

#include <algorithm>

#include "platform/canvas/TextMeasure.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform {

namespace {

// Bounded steps down from the estimate, for a measurer that is not quite linear in the size.
constexpr int kFitSteps = 64;
constexpr float kFitStep = 0.1f;

// A hundredth of a unit over is rounding, not overflow.
constexpr float kFitSlack = 0.01f;

bool FitsIn(const std::string& line, float size, Vector2 room) {
    const Vector2 measured = TextMeasure::Measure(line, size);
    return measured.x <= room.x + kFitSlack && measured.y <= room.y + kFitSlack;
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
    const auto* layout = gameObject().getComponent<RectTransform>();
    const float low = std::min(fontSizeMin, fontSizeMax);
    const float high = std::max(fontSizeMin, fontSizeMax);
    if (!layout) {
        fontSize = high;
        return;
    }
    const Rect r = layout->rect();
    const Vector2 room{r.width, r.height};
    const std::string line = VisibleText();
    const Vector2 atHigh = TextMeasure::Measure(line, high);
    float size = high;
    if (!FitsIn(line, high, room)) {
        const float byWidth = atHigh.x > 0.0f ? room.x / atHigh.x : 1.0f;
        const float byHeight = atHigh.y > 0.0f ? room.y / atHigh.y : 1.0f;
        size = std::max(low, high * std::min(byWidth, byHeight));
        for (int i = 0; i < kFitSteps && size > low && !FitsIn(line, size, room); ++i)
            size = std::max(low, size - kFitStep);
    }
    fontSize = size;
    setVerticesDirty();
}

float UIText::preferredSize(int axis) const {
    const Vector2 measured = TextMeasure::Measure(VisibleText(), fontSize);
    return axis == 0 ? measured.x : measured.y;
}

}  // namespace platform
