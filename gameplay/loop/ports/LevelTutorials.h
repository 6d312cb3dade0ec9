#pragma once
// The level's tutorials as the level-start steps ask them: whether one of a kind is due, start
// it, hear it finish. The tutorial controller of the game scene answers it.
#include <cstdint>

#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

enum class LevelTutorialKind : int32_t {
    // Steps the player may follow at their pace.
    TutorialMultiStepsSoft = 0,
    // Steps that hold the board until they are done.
    TutorialMultiStepsHard = 1,
};

class LevelTutorials {
public:
    virtual ~LevelTutorials() = default;
    // Tutorials are on and the current level has one of the kind not shown yet.
    virtual bool WillShowTutorial(LevelTutorialKind kind) const = 0;
    virtual void TryShowCurrentLevelTutorial() = 0;
    // A tutorial has started and not finished.
    virtual bool IsTutorialRunning() const = 0;
    platform::Event<> OnTutorialFinished;
};

}  // namespace ombrix::gameplay::loop
