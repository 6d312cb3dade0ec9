/*
 * Turns a text and colour into a texture through SDL_ttf and keeps it in cache_, which Measure,
 * Draw and DrawCentred share through Find. Measuring a text therefore renders it and counts as a
 * use, while Width asks the font and leaves the cache alone. EndFrame runs after a frame's calls
 * to age the entries and free old ones. Without a font the sizes are zero and nothing is drawn.
 */
#include "platform/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdlib>

#include "platform/base/Log.h"

namespace platform::sdl {

std::string TextPainter::DefaultFont() {
    // A variable set to the empty string counts as unset.
    if (const char* chosen = std::getenv("VELMORA_FONT"); chosen != nullptr && *chosen != '\0') return chosen;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TextPainter::TextPainter(SDL_Renderer* renderer, int pixelHeight) : renderer_(renderer), pixelHeight_(pixelHeight) {
    const std::string file = DefaultFont();
    font_ = TTF_OpenFont(file.c_str(), pixelHeight);
    if (font_ == nullptr) Log::error("no font at " + file + " (install fonts-dejavu-core): texts are not drawn");
}

TextPainter::~TextPainter() {
    for (auto& [key, cached] : cache_) SDL_DestroyTexture(cached.texture);
    if (font_ != nullptr) TTF_CloseFont(font_);
}

TextPainter::Cached* TextPainter::Find(const std::string& text, Rgba color) {
    if (font_ == nullptr || text.empty()) return nullptr;
    // The colour's bytes come first and have a fixed length, so colour and text cannot run into
    // each other; one text in two colours is two entries with a texture each.
    const std::string key = std::string(reinterpret_cast<const char*>(&color), sizeof color) + text;
    if (auto found = cache_.find(key); found != cache_.end()) {
        found->second.unusedFrames = 0;
        return &found->second;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    if (surface == nullptr) return nullptr;
    Cached made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, 0};
    SDL_FreeSurface(surface);
    if (made.texture == nullptr) return nullptr;
    return &cache_.emplace(key, made).first->second;
}

TextPainter::Size TextPainter::Measure(const std::string& text, Rgba color) {
    const Cached* cached = Find(text, color);
    if (cached == nullptr) return {};
    return {cached->width, cached->height};
}

int TextPainter::Width(const std::string& text) const {
    int width = 0;
    int height = 0;
    if (font_ == nullptr || text.empty() || TTF_SizeUTF8(font_, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

int TextPainter::Draw(const std::string& text, int x, int y, Rgba color) {
    const Cached* cached = Find(text, color);
    if (cached == nullptr) return 0;
    const SDL_Rect where{x, y, cached->width, cached->height};
    if (stats_ != nullptr) stats_->Copy(cached->texture, where.w, where.h);
    SDL_RenderCopy(renderer_, cached->texture, nullptr, &where);
    return cached->width;
}

void TextPainter::DrawCentred(const std::string& text, int x, int y, Rgba color) {
    const Cached* cached = Find(text, color);
    if (cached == nullptr) return;
    // Halves round down: a text 101 wide centred on x = 200 starts at 150 and ends before 251.
    const SDL_Rect where{x - cached->width / 2, y - cached->height / 2, cached->width, cached->height};
    if (stats_ != nullptr) stats_->Copy(cached->texture, where.w, where.h);
    SDL_RenderCopy(renderer_, cached->texture, nullptr, &where);
}

void TextPainter::EndFrame() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A use puts the count back to 0, so a text drawn in each frame stays at 1 here.
        if (++it->second.unusedFrames > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
