#pragma once
// What the board asks of the level's goals; the match rules implement them. They are found among
// the items of the field's context.
#include "match3/model/ports/IFailReason.h"

namespace ombrix::gameplay::match3 {

class ILevelGoal : public virtual IFailReason {
public:
    // An unmet answer is asked again only once the board version or the gameplay's state has
    // moved: a goal whose answer changes otherwise (its own counters) calls BoardChanged().
    virtual bool IsComplete() = 0;
    virtual bool IsFailed() = 0;
};

}  // namespace ombrix::gameplay::match3
