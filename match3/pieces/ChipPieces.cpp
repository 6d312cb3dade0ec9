/*
 * Ties four chip classes to the names that level records use for them, so each string has to stay
 * as the records write it.
 */
#include "match3/pieces/ChipPieces.h"

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/pieces/B_Match1.h"
#include "match3/pieces/CoconutCandy.h"
#include "match3/pieces/SimpleChip.h"
#include "match3/pieces/SpecialChip.h"

namespace ombrix::gameplay::match3 {

void ChipPieces::Install() {
    LevelContentTypes::Register<B_Match1>("B_Match1");
    LevelContentTypes::Register<CoconutCandy>("CoconutCandy");
    LevelContentTypes::Register<SimpleChip>("SimpleChip");
    LevelContentTypes::Register<SpecialChip>("SpecialChip");
}

}  // namespace ombrix::gameplay::match3
