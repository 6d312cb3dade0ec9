#pragma once
// What the window knows of the board beyond its scene: the world rectangle its visible cells
// cover, which the camera is fitted to, and the sprite a content shows (a chip the icon of its
// colour, any other piece its id), which the tests read the drawn frame by. The board itself is
// drawn as its scene: its cells, pieces and effects are scene bodies.
#include <string>
#include <vector>

#include "platform/base/Rect.h"

namespace ombrix::gameplay::match3 {
class Field;
class GameplayPrefabsContainer;
class SlotContent;
}  // namespace ombrix::gameplay::match3

namespace velmora::devtools {

class BoardSketch {
public:
    explicit BoardSketch(const ombrix::gameplay::match3::GameplayPrefabsContainer* container);

    // The world rectangle the board's visible cells cover; empty for a board without any.
    static platform::Rect Bounds(const ombrix::gameplay::match3::Field& board);
    // The sprite a content is shown with.
    std::string SpriteOf(const ombrix::gameplay::match3::SlotContent& content) const;

private:
    std::vector<std::string> chipIcons_;
};

}  // namespace velmora::devtools
