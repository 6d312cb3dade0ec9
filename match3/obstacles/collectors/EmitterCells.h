#pragma once
// What the goal-item emitters ask of a cell before they throw into it, and how they make room:
// whether its current piece may give way to a thrown item, and clearing it for one. Shared by
// the line-collect generators and the under-collect emitters.
#include <memory>
#include <string_view>

namespace ombrix::gameplay::match3 {

class Slot;
class SlotContent;

namespace emitter_cells {

// The cell has no current content, or an ordinary chip, or a layered under-collect sheet.
bool HoldsGiveWayPiece(const Slot& slot);
// The cell's current content is a power-up piece.
bool HoldsPowerUp(const Slot& slot);
// The content's class is the registered obstacle kind of that name, or one derived from it.
bool IsKindOrDerived(const SlotContent& content, std::string_view kindName);
// Makes room for a thrown piece: a live power-up piece goes at once without its blast, another
// live chip takes one player hit; a layered content then takes as many player hits as it had
// layers, each while it lives.
void ClearForThrownPiece(const std::shared_ptr<Slot>& slot);
// Player hits until the content is gone: as many as its layers when layered (each while it
// lives), else one while it lives.
void HitUntilGone(const std::shared_ptr<SlotContent>& content, const std::shared_ptr<Slot>& slot);

}  // namespace emitter_cells
}  // namespace ombrix::gameplay::match3
