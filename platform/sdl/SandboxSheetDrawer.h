#pragma once
// The sandbox store's and ads' sheets drawn over the game, as a phone draws its test purchase
// and test ad: the purchase a sheet rising from the bottom over a dimmed game (its title, the
// product's title and price, Buy and Cancel), an ad the whole screen (its title, the countdown,
// and Close once the ad may be closed). The same layout places the drawing and answers a press,
// so a click lands on what was drawn.
#include <optional>
#include <string>

#include "platform/sdl/Frame.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/View.h"
#include "platform/services/SandboxSheets.h"

struct SDL_Renderer;

namespace platform::sdl {

class SandboxSheetDrawer {
public:
    using Sheets = platform::services::SandboxSheets;

    // Where a sheet's parts lie on a screen of that size, in renderer pixels (top-left origin).
    struct Layout {
        PixelRect panel;
        PixelRect buy;
        PixelRect cancel;
        PixelRect close;
    };
    static Layout LayoutOf(const Sheets::Sheet& sheet, int width, int height);
    // The button of the sheet at the pixel, none off its buttons (a Close not yet shown included).
    static std::optional<Sheets::Answer> ButtonAt(const Sheets::Sheet& sheet, int width, int height, int x, int y);
    // The countdown's text: "Reward in 4 s", "Close in 2 s".
    static std::string CountdownText(const Sheets::Sheet& sheet);

    static constexpr Rgba panelColour{250, 250, 252, 255};
    static constexpr Rgba adColour{18, 18, 22, 255};
    static constexpr Rgba buyColour{0, 122, 255, 255};
    static constexpr Rgba cancelColour{226, 226, 232, 255};
    static constexpr Rgba closeColour{236, 236, 240, 255};

    SandboxSheetDrawer(SDL_Renderer* renderer, int screenHeight);

    // Draws the open sheet, if any, over what is drawn; gives whether one was.
    bool Draw(int width, int height);
    void EndFrame();

private:
    void Fill(const PixelRect& rect, Rgba colour);
    void Button(const PixelRect& rect, Rgba colour, const std::string& label, Rgba labelColour);

    SDL_Renderer* renderer_;
    TextPainter title_;
    TextPainter text_;
};

}  // namespace platform::sdl
