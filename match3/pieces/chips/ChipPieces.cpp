#include "match3/pieces/chips/ChipPieces.h"

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/pieces/chips/B_Match1.h"
#include "match3/pieces/chips/CoconutCandy.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/chips/SpecialChip.h"

namespace ombrix::gameplay::match3 {

// A chip takes the board's effect creator and haptics when the board builds it: without them a
// matched chip would burst into no particle.
void ChipPieces::Install() {
    LevelContentTypes::RegisterInjected<B_Match1, SlotContent, LevelContent>("B_Match1");
    LevelContentTypes::RegisterInjected<CoconutCandy, SlotContent, LevelContent>("CoconutCandy");
    LevelContentTypes::RegisterInjected<SimpleChip, SlotContent, LevelContent>("SimpleChip");
    LevelContentTypes::RegisterInjected<SpecialChip, SlotContent, LevelContent>("SpecialChip");
}

}  // namespace ombrix::gameplay::match3
