#pragma once
// Puts the ordinary chips where the board looks for them: their classes among the content
// classes, under the names their records give. The app calls Install once at start-up, before
// the content storage first loads.
namespace ombrix::gameplay::match3 {

struct ChipPieces {
    static void Install();
};

}  // namespace ombrix::gameplay::match3
