/*
 * Lets the simple chip join first, then overwrites its colour with id 4.
 */
#include "match3/pieces/SpecialChip.h"

namespace ombrix::gameplay::match3 {

void SpecialChip::OnAddToSpace(Space& joined) {
    SimpleChip::OnAddToSpace(joined);
    SlotContent::SetColorInfo(ItemColorInfo::ByID(SpecialColorID));
}

}  // namespace ombrix::gameplay::match3
