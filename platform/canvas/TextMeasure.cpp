/*
 * Measures text by a fixed advance unless another measurer is installed in the one program-wide
 * pointer.
 */
#include "platform/canvas/TextMeasure.h"

namespace platform {

namespace {

const ITextMeasurer* installedTextMeasurer = nullptr;

}  // namespace

Vector2 FixedAdvanceTextMeasurer::Measure(std::string_view text, float fontSize) const {
    int codePoints = 0;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++codePoints;
    // At size 20, two characters measure 20 by 24. Empty text keeps the full height, which
    // TextLayout reads as its line height.
    return {static_cast<float>(codePoints) * advance * fontSize, lineHeight * fontSize};
}

const ITextMeasurer& TextMeasure::measurer() {
    static const FixedAdvanceTextMeasurer fixed;
    return installedTextMeasurer ? *installedTextMeasurer : fixed;
}

// Null brings the fixed advance back.
void TextMeasure::setMeasurer(const ITextMeasurer* measurer) { installedTextMeasurer = measurer; }

const ITextMeasurer* TextMeasure::installed() { return installedTextMeasurer; }

}  // namespace platform
