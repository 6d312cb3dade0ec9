#pragma once
// Puts the match rules where the board looks for them: the mode and the palette among the
// content classes, and the maker of a board's colour settings. The app calls Install once at
// start-up, before the first board is built; tests that built boards call Uninstall.
namespace ombrix::gameplay::match3 {

struct MatchThreeRules {
    static void Install();
    // Takes the colour-settings maker back; the content classes stay registered.
    static void Uninstall();
};

}  // namespace ombrix::gameplay::match3
