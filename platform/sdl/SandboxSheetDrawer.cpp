/*
 * Draws the open sandbox sheet with filled rectangles and centred text, and tells which of its
 * buttons a pixel hits. LayoutOf works out the rectangles from the sheet's kind and the screen
 * size; Draw and ButtonAt both start from it, so they agree as long as they are given the same
 * size. Nothing about the sheet is stored here: Draw asks for the open one each time.
 */
#include "platform/sdl/SandboxSheetDrawer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr Rgba dim{0, 0, 0, 140};
constexpr Rgba dark{28, 28, 30, 255};
constexpr Rgba grey{110, 110, 118, 255};
constexpr Rgba white{255, 255, 255, 255};

// The right and bottom edges are outside: x 10 with width 5 covers pixels 10 to 14, so touching
// rectangles share no pixel and an empty one holds none.
bool Inside(const PixelRect& rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

}  // namespace

SandboxSheetDrawer::Layout SandboxSheetDrawer::LayoutOf(const Sheets::Sheet& sheet, int width, int height) {
    Layout layout;
    const int margin = std::max(8, width / 20);
    // On a 720 by 1280 screen the margin is 36 and the button height 91. The purchase panel is
    // then 512 high, its buttons 306 wide at x 36 and 378, which leaves 36 at the right edge.
    const int buttonHeight = std::max(32, height / 14);
    if (sheet.kind == Sheets::Kind::Purchase) {
        // A sheet over the lower part of the screen, its buttons side by side at its foot.
        const int panelHeight = std::max(4 * buttonHeight, height * 2 / 5);
        layout.panel = {0, height - panelHeight, width, panelHeight};
        const int buttonWidth = (width - 3 * margin) / 2;
        const int buttonsTop = height - margin - buttonHeight;
        layout.cancel = {margin, buttonsTop, buttonWidth, buttonHeight};
        layout.buy = {2 * margin + buttonWidth, buttonsTop, buttonWidth, buttonHeight};
        return layout;
    }
    // An ad fills the screen; its Close stands in the top right corner.
    layout.panel = {0, 0, width, height};
    // On the same 720 by 1280 screen this is 182 wide, starting at x 502.
    const int closeWidth = std::max(buttonHeight * 2, width / 5);
    layout.close = {width - margin - closeWidth, margin, closeWidth, buttonHeight};
    return layout;
}

std::optional<SandboxSheetDrawer::Sheets::Answer> SandboxSheetDrawer::ButtonAt(const Sheets::Sheet& sheet, int width,
                                                                               int height, int x, int y) {
    const Layout layout = LayoutOf(sheet, width, height);
    if (sheet.kind == Sheets::Kind::Purchase) {
        if (Inside(layout.buy, x, y)) return Sheets::Answer::Buy;
        if (Inside(layout.cancel, x, y)) return Sheets::Answer::Cancel;
        return std::nullopt;
    }
    // The same Closable test decides in Draw whether the button is shown.
    if (sheet.Closable() && Inside(layout.close, x, y)) return Sheets::Answer::Close;
    return std::nullopt;
}

std::string SandboxSheetDrawer::CountdownText(const Sheets::Sheet& sheet) {
    // Rounded up, so 3.2 seconds read as 4 and 0 appears once no time is left. An empty text tells
    // Draw to leave the line out.
    const int seconds = static_cast<int>(std::ceil(sheet.SecondsLeft()));
    if (sheet.kind == Sheets::Kind::RewardedAd) return "Reward in " + std::to_string(seconds) + " s";
    if (sheet.kind == Sheets::Kind::InterstitialAd && !sheet.Closable())
        return "Close in " + std::to_string(seconds) + " s";
    return {};
}

SandboxSheetDrawer::SandboxSheetDrawer(SDL_Renderer* renderer, int screenHeight)
    : renderer_(renderer),
      title_(renderer, std::max(16, screenHeight / 24)),
      text_(renderer, std::max(12, screenHeight / 36)) {}

// Blending is set for each fill so that the translucent dim darkens the game instead of replacing
// it. The colour and blend mode stay set on the renderer afterwards.
void SandboxSheetDrawer::Fill(const PixelRect& rect, Rgba colour) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_Rect where{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRect(renderer_, &where);
}

void SandboxSheetDrawer::Button(const PixelRect& rect, Rgba colour, const std::string& label, Rgba labelColour) {
    Fill(rect, colour);
    text_.DrawCentred(label, rect.x + rect.width / 2, rect.y + rect.height / 2, labelColour);
}

bool SandboxSheetDrawer::Draw(int width, int height) {
    const Sheets::Sheet* sheet = Sheets::Open();
    if (!sheet) return false;
    const Layout layout = LayoutOf(*sheet, width, height);
    const int line = text_.lineHeight();
    if (sheet->kind == Sheets::Kind::Purchase) {
        Fill({0, 0, width, height}, dim);
        Fill(layout.panel, panelColour);
        const int centre = width / 2;
        // Each y is the centre of a text line, stepped down from the panel's top in units of the
        // small text's line height, for the title as well.
        int y = layout.panel.y + 2 * line;
        title_.DrawCentred(sheet->title, centre, y, dark);
        y += 2 * line;
        text_.DrawCentred(sheet->product, centre, y, dark);
        y += line * 3 / 2;
        text_.DrawCentred(sheet->price, centre, y, grey);
        Button(layout.cancel, cancelColour, "Cancel", dark);
        Button(layout.buy, buyColour, "Buy", white);
        return true;
    }
    Fill(layout.panel, adColour);
    title_.DrawCentred(sheet->title, width / 2, height / 3, white);
    const std::string countdown = CountdownText(*sheet);
    if (!countdown.empty()) text_.DrawCentred(countdown, width / 2, height / 3 + 2 * line, grey);
    if (sheet->Closable()) Button(layout.close, closeColour, "Close", dark);
    return true;
}

void SandboxSheetDrawer::EndFrame() {
    title_.EndFrame();
    text_.EndFrame();
}

}  // namespace platform::sdl
