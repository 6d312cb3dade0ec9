#pragma once
// Texts drawn with SDL_ttf in the DejaVu font the game ships with on Debian
// (fonts-dejavu-core). A text is rendered once and its texture kept while it is drawn every
// frame; texts not drawn for a while are let go so that a changing count does not pile up.
#include <map>
#include <string>

#include "platform/sdl/DrawStats.h"
#include "platform/sdl/Frame.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class TextPainter {
public:
    // The font file; the environment's VELMORA_FONT overrides it.
    static std::string DefaultFont();

    TextPainter(SDL_Renderer* renderer, int pixelHeight);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    struct Size {
        int width = 0;
        int height = 0;
    };

    bool ok() const { return font_ != nullptr; }
    // The size the text is drawn at, in renderer pixels (none without a font).
    Size Measure(const std::string& text, Rgba color);
    // The text's advance in renderer pixels, measured without drawing it (0 without a font).
    int Width(const std::string& text) const;
    // Draws the text with its top left at (x, y) in renderer pixels; gives its width.
    int Draw(const std::string& text, int x, int y, Rgba color);
    // Draws the text centred on (x, y).
    void DrawCentred(const std::string& text, int x, int y, Rgba color);
    int lineHeight() const { return pixelHeight_; }
    // Ends a frame: texts not drawn in the last frames are let go.
    void EndFrame();
    // Where the texts' renderer calls are counted (none: not counted).
    void CountInto(DrawStats* stats) { stats_ = stats; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int unusedFrames = 0;
    };
    Cached* Find(const std::string& text, Rgba color);

    // Frames a text may go undrawn before its texture is freed.
    static constexpr int keepFrames = 120;

    SDL_Renderer* renderer_;
    int pixelHeight_;
    TTF_Font* font_ = nullptr;
    std::map<std::string, Cached> cache_;
    DrawStats* stats_ = nullptr;
};

}  // namespace platform::sdl
