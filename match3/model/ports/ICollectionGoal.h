#pragma once
// A goal of collecting items, which the developer panel may mark as reached.
#include "match3/model/ports/ILevelGoal.h"

namespace ombrix::gameplay::match3 {

class ICollectionGoal : public virtual ILevelGoal {
public:
    virtual void SetMissionForceComplete() = 0;
};

}  // namespace ombrix::gameplay::match3
