#include "match3/rules/FallingRules.h"

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/rules/Portal.h"
#include "match3/rules/RealisticChipPhysic.h"
#include "match3/rules/StraightChipPhysic.h"

namespace ombrix::gameplay::match3 {

// Registers the two chip physics and the portal under their class names with LevelContentTypes;
// the strings are the lookup keys, so they must stay stable.
void FallingRules::Install() {
    LevelContentTypes::Register<RealisticChipPhysic>("RealisticChipPhysic");
    LevelContentTypes::Register<StraightChipPhysic>("StraightChipPhysic");
    LevelContentTypes::Register<Portal>("Portal");
}

}  // namespace ombrix::gameplay::match3
