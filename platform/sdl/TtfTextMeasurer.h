#pragma once
// Text measures from the font the window draws with (SDL_ttf over the shipped DejaVu font): the
// font is opened once at a reference size and its measures scale with the size asked for, as the
// drawn text does within a pixel. Without the font every text measures as the fixed advance does,
// so fitting still gives sizes. Needs an SdlSession (SDL_ttf started) while it lives.
#include <string_view>

#include "platform/canvas/TextMeasure.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class TtfTextMeasurer final : public ITextMeasurer {
public:
    static constexpr int referenceSize = 64;

    TtfTextMeasurer();
    ~TtfTextMeasurer() override;
    TtfTextMeasurer(const TtfTextMeasurer&) = delete;
    TtfTextMeasurer& operator=(const TtfTextMeasurer&) = delete;

    bool ok() const { return font_ != nullptr; }
    Vector2 Measure(std::string_view text, float fontSize) const override;

private:
    TTF_Font* font_ = nullptr;
    FixedAdvanceTextMeasurer fallback_;
};

}  // namespace platform::sdl
