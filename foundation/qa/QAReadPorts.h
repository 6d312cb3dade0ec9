#pragma once
// What the QA logger reads from features above this library: the decoration progress and the
// crown stage. Those features implement these ports and the wiring hands them to the logger.
#include <vector>

namespace ombrix::qa {

// The decoration progress model's current room.
class IConceptProgressReader {
public:
    virtual ~IConceptProgressReader() = default;
    // The number of the current room, counted from 1.
    virtual int CurrentConcept() const = 0;
    // The current room's completion reward has been claimed.
    virtual bool RewardClaimed() const = 0;
    // The current room's completed-quest list, in order.
    virtual std::vector<int> CurrentCompletedQuests() const = 0;
};

// The crown model's current stage.
class ICrownStageReader {
public:
    virtual ~ICrownStageReader() = default;
    virtual int Stage() const = 0;
};

// The crown service's stage remembered when the current level started.
class ICrownLevelStartReader {
public:
    virtual ~ICrownLevelStartReader() = default;
    virtual int CachedCrownStage() const = 0;
};

}  // namespace ombrix::qa
