#pragma once
// Puts the falling rules where the board looks for them: the physics classes and the portal
// among the content classes. The app calls Install once at start-up, before the first board is
// built.
namespace ombrix::gameplay::match3 {

struct FallingRules {
    static void Install();
};

}  // namespace ombrix::gameplay::match3
