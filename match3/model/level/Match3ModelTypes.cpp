#include "match3/model/level/Match3ModelTypes.h"

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/field/Gravitation.h"

namespace ombrix::gameplay::match3 {

// Walls are left out: no settings record names them, so a level cannot place them yet.
void Match3ModelTypes::Install() { LevelContentTypes::Register<Gravitation>("Gravitation"); }

}  // namespace ombrix::gameplay::match3
