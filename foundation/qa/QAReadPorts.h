#pragma once
// What the QA logger reads from features above this library: the decoration progress. That
// feature implements the port and the wiring hands it to the logger; the crown stage is read
// through the crown's own port (match3/pieces/ports/ICrown.h).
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

}  // namespace ombrix::qa
