/*
 * Stores a body's content before telling listeners, so they can already read it, and tries the
 * pool first on a kill.
 */
#include "match3/model/contents/SlotContentBody.h"

namespace ombrix::gameplay::match3 {

void SlotContentBody::SetSlotContent(const std::shared_ptr<SlotContent>& value) {
    _slotContent = value;
    OnSlotContentAdded.raise(*this);
}

void SlotContentBody::OnKill() {
    if (ReleaseToParentPool(*this)) return;
    SpaceObject::OnKill();
}

}  // namespace ombrix::gameplay::match3
