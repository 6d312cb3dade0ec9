#pragma once
// Draws the board in play from its model for as long as its pieces have no scene bodies of their
// own: a slot tile under every visible cell and, on it, each content by its sprite name (a chip
// by the icon of its colour, any other piece by its id). A content that has a body is left to the
// scene's renderers, so the sketch gives way piece by piece as the board's presentation arrives.
// The tiles change only when the board's cells or its place on the screen do, so they are drawn
// once into a texture of their own, on the backdrop, and that is copied every frame as it is.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/sdl/Frame.h"
#include "platform/sdl/View.h"

namespace ombrix::gameplay::match3 {
class Field;
class GameplayPrefabsContainer;
class SlotContent;
}  // namespace ombrix::gameplay::match3

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class SceneDrawer;

class BoardSketch {
public:
    // The sprite names of the slot tile and of the board's border under it.
    static constexpr const char* slotSprite = "Slot";
    static constexpr const char* borderSprite = "SlotBorder";

    // The backdrop is the colour the frame is cleared with, under the board.
    BoardSketch(SDL_Renderer* renderer, const ombrix::gameplay::match3::GameplayPrefabsContainer* container,
                Rgba backdrop);
    ~BoardSketch();
    BoardSketch(const BoardSketch&) = delete;
    BoardSketch& operator=(const BoardSketch&) = delete;

    void Draw(const ombrix::gameplay::match3::Field& board, SceneDrawer& drawer, const View& view);
    // The world rectangle the board's visible cells cover; empty for a board without any.
    static Rect Bounds(const ombrix::gameplay::match3::Field& board);
    // The sprite a content is drawn with.
    std::string SpriteOf(const ombrix::gameplay::match3::SlotContent& content) const;

private:
    struct Tile {
        Vector3 centre;
        float size;
        bool border;
    };
    void DrawTiles(const std::vector<Tile>& tiles, SceneDrawer& drawer, const View& view);

    SDL_Renderer* renderer_;
    Rgba backdrop_;
    std::vector<std::string> chipIcons_;
    // The tiles as last drawn into the texture, in renderer pixels, and where it goes.
    std::vector<int> tilesKey_;
    SDL_Texture* tiles_ = nullptr;
    PixelRect tilesArea_;
};

}  // namespace platform::sdl
