#pragma once
// Puts the match rules where the board looks for them: the mode, the palette and the chip
// generators among the content classes, the makers of a board's colour settings and of its
// colour strategies. The app calls Install once at
// start-up, before the first board is built; tests that built boards call Uninstall.
namespace ombrix::gameplay::match3 {

struct MatchThreeRules {
    static void Install();
    // Takes the makers back; the content classes stay registered.
    static void Uninstall();
};

}  // namespace ombrix::gameplay::match3
