#include "match3/rules/falling/FallingRules.h"

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/rules/falling/Portal.h"
#include "match3/rules/falling/RealisticChipPhysic.h"
#include "match3/rules/falling/StraightChipPhysic.h"

namespace ombrix::gameplay::match3 {

void FallingRules::Install() {
    // Made with the board's services: it asks the scene's soil controller whether a group has fallen.
    LevelContentTypes::RegisterInjected<RealisticChipPhysic, LevelContent>("RealisticChipPhysic");
    LevelContentTypes::Register<StraightChipPhysic>("StraightChipPhysic");
    LevelContentTypes::Register<Portal>("Portal");
}

}  // namespace ombrix::gameplay::match3
