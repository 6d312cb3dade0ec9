/*
 * Stores the content, held weakly, before raising the event, so listeners already read the new
 * one.
 */
#include "match3/model/SlotContentBody.h"

namespace ombrix::gameplay::match3 {

void SlotContentBody::SetSlotContent(const std::shared_ptr<SlotContent>& value) {
    _slotContent = value;
    OnSlotContentAdded.raise(*this);
}

}  // namespace ombrix::gameplay::match3
