#pragma once
// The tutorials as the power-up placement asks them: whether a tutorial is due at this level
// and whether it blocks play. Placement waits for a hard tutorial; the map flow implements it.
namespace ombrix::gameplay::match3 {

class TutorialControllerAbstract {
public:
    virtual ~TutorialControllerAbstract() = default;
    // A tutorial is due at the current level and has not been shown yet.
    virtual bool WillShowTutorial() const = 0;
    // The due tutorial blocks play until it is done.
    virtual bool IsCurrentTutorialHard() const = 0;
};

// A game without tutorials has none due.
class NoTutorials final : public TutorialControllerAbstract {
public:
    bool WillShowTutorial() const override { return false; }
    bool IsCurrentTutorialHard() const override { return false; }
};

}  // namespace ombrix::gameplay::match3
