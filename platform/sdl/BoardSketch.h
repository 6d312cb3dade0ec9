#pragma once
// Draws the board in play from its model for as long as its pieces have no scene bodies of their
// own: a slot tile under every visible cell and, on it, each content by its sprite name (a chip
// by the icon of its colour, any other piece by its id). A content that has a body is left to the
// scene's renderers, so the sketch gives way piece by piece as the board's presentation arrives.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/sdl/View.h"

namespace ombrix::gameplay::match3 {
class Field;
class GameplayPrefabsContainer;
class SlotContent;
}  // namespace ombrix::gameplay::match3

namespace platform::sdl {

class SceneDrawer;

class BoardSketch {
public:
    // The sprite names of the slot tile and of the board's border under it.
    static constexpr const char* slotSprite = "Slot";
    static constexpr const char* borderSprite = "SlotBorder";

    explicit BoardSketch(const ombrix::gameplay::match3::GameplayPrefabsContainer* container);

    void Draw(const ombrix::gameplay::match3::Field& board, SceneDrawer& drawer, const View& view) const;
    // The world rectangle the board's visible cells cover; empty for a board without any.
    static Rect Bounds(const ombrix::gameplay::match3::Field& board);
    // The sprite a content is drawn with.
    std::string SpriteOf(const ombrix::gameplay::match3::SlotContent& content) const;

private:
    std::vector<std::string> chipIcons_;
};

}  // namespace platform::sdl
