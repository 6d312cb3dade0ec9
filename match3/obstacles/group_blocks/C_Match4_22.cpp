/*
 * Runs the box's ending as one short routine: leave the tracker, play the close sound if sound
 * container and audio port are both present, then wait one frame.
 */
#include "match3/obstacles/group_blocks/C_Match4_22.h"

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/ports/BoardSoundPort.h"

namespace ombrix::gameplay::match3 {

platform::Enumerator C_Match4_22::Destroying() {
    return Close(std::static_pointer_cast<C_Match4_22>(shared_from_this()));
}

// The shared pointer parameter lives in the routine, so the box stays alive across the yield.
platform::Routine C_Match4_22::Close(std::shared_ptr<C_Match4_22> self) {
    self->LeaveTracker();
    if (self->SlotContentSoundContainer && self->AudioController)
        self->AudioController->PlayOneShot(BoardSoundBank, self->SlotContentSoundContainer->closeSound);
    co_yield nullptr;
}

void C_Match4_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    E_C_Match8_22::LoadData(data);
    ValidateData(data, cMatch422Data);
}

}  // namespace ombrix::gameplay::match3
