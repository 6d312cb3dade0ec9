#pragma once
// What the board asks of the level's goals and fail reasons; the match rules implement them.
// They are found among the items of the field's context.
#include <string>

namespace ombrix::gameplay::match3 {

// An item that can name why the level was lost; empty when it names no reason.
class IFailReason {
public:
    virtual ~IFailReason() = default;
    virtual std::string GetFailReason() = 0;
};

class ILevelGoal : public virtual IFailReason {
public:
    // An unmet answer is asked again only once the board version or the gameplay's state has
    // moved: a goal whose answer changes otherwise (its own counters) calls BoardChanged().
    virtual bool IsComplete() = 0;
    virtual bool IsFailed() = 0;
};

// A goal of collecting items, which the developer panel may mark as reached.
class ICollectionGoal : public virtual ILevelGoal {
public:
    virtual void SetMissionForceComplete() = 0;
};

}  // namespace ombrix::gameplay::match3
