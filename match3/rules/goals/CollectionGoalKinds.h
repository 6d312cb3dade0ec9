#pragma once
// What the mode says of a collection goal when a board starts: the content it collects or the
// colour it collects. The goals of the level implement the one that fits them.
#include <string>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/ports/ICollectionGoal.h"

namespace ombrix::gameplay::match3 {

class IContentCollectionGoal : public virtual ICollectionGoal {
public:
    virtual std::string GoalContentID() const = 0;
};

class IColorCollectionGoal : public virtual ICollectionGoal {
public:
    virtual ItemColorInfo GoalColor() const = 0;
};

}  // namespace ombrix::gameplay::match3
