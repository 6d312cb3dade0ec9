#pragma once
// What the booster buttons ask the game scene's tutorial controller, by the tutorial's name: the
// level whose tutorial list holds it, and whether it is the tutorial about to be shown. The
// tutorials side answers it; a scene without tutorials binds NoBoosterTutorials.
#include <string>

namespace ombrix::systems::levels {

class IBoosterTutorials {
public:
    virtual ~IBoosterTutorials() = default;
    // The level of the first list that holds the tutorial; false (and 0) when none does.
    virtual bool TryGetTutorialLevel(const std::string& tutorialName, int& level) const = 0;
    // The tutorial about to be shown is the one of that name.
    virtual bool WillShowTutorial(const std::string& tutorialName) const = 0;
};

class NoBoosterTutorials final : public IBoosterTutorials {
public:
    bool TryGetTutorialLevel(const std::string&, int& level) const override {
        level = 0;
        return false;
    }
    bool WillShowTutorial(const std::string&) const override { return false; }
};

}  // namespace ombrix::systems::levels
