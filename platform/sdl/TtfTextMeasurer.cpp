/*
 * Sizes a text with SDL_ttf at referenceSize and scales the result linearly to the font size asked
 * for, turning to fallback_ when there is no font or SDL_ttf cannot size the text.
 */
#include "platform/sdl/TtfTextMeasurer.h"

#include <SDL_ttf.h>
#include <string>

#include "platform/base/Log.h"
#include "platform/sdl/TextPainter.h"

namespace platform::sdl {

TtfTextMeasurer::TtfTextMeasurer() {
    const std::string file = TextPainter::DefaultFont();
    font_ = TTF_OpenFont(file.c_str(), referenceSize);
    if (font_ == nullptr) Log::error("no font at " + file + " to measure texts with: the fixed advance measures them");
}

TtfTextMeasurer::~TtfTextMeasurer() {
    if (font_ != nullptr) TTF_CloseFont(font_);
}

Vector2 TtfTextMeasurer::Measure(std::string_view text, float fontSize) const {
    if (font_ == nullptr) return fallback_.Measure(text, fontSize);
    const float scale = fontSize / static_cast<float>(referenceSize);
    const float height = static_cast<float>(TTF_FontHeight(font_)) * scale;
    if (text.empty()) return {0.0f, height};
    int width = 0;
    int lineHeight = 0;
    // A string_view need not end in a null character, which TTF_SizeUTF8 relies on.
    const std::string line(text);
    if (TTF_SizeUTF8(font_, line.c_str(), &width, &lineHeight) != 0) return fallback_.Measure(text, fontSize);
    return {static_cast<float>(width) * scale, height};
}

}  // namespace platform::sdl
