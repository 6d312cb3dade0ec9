#pragma once
// How wide and how tall a one-line text is drawn at a font size, in canvas units. Fitting and
// layout ask TextMeasure; the window installs a measurer over its font, and without one the fixed
// advance below answers, so that headless fitting gives the same sizes on every machine.
#include <string_view>

#include "platform/base/Vector.h"

namespace platform {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual Vector2 Measure(std::string_view text, float fontSize) const = 0;
};

// Every character (a UTF-8 code point) advances half the font size; a line is 1.2 font sizes tall.
class FixedAdvanceTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float advance = 0.5f;
    static constexpr float lineHeight = 1.2f;
    Vector2 Measure(std::string_view text, float fontSize) const override;
};

class TextMeasure {
public:
    // The installed measurer, or the fixed advance.
    static const ITextMeasurer& measurer();
    // Not owned; remove it (set null) before it dies (ScopedTextMeasurer does).
    static void setMeasurer(const ITextMeasurer* measurer);
    static const ITextMeasurer* installed();
    static Vector2 Measure(std::string_view text, float fontSize) { return measurer().Measure(text, fontSize); }
};

class ScopedTextMeasurer {
public:
    explicit ScopedTextMeasurer(const ITextMeasurer& measurer) : previous_(TextMeasure::installed()) {
        TextMeasure::setMeasurer(&measurer);
    }
    ~ScopedTextMeasurer() { TextMeasure::setMeasurer(previous_); }
    ScopedTextMeasurer(const ScopedTextMeasurer&) = delete;
    ScopedTextMeasurer& operator=(const ScopedTextMeasurer&) = delete;

private:
    const ITextMeasurer* previous_;
};

}  // namespace platform
