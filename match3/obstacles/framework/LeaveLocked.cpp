#include "match3/obstacles/framework/LeaveLocked.h"

#include <cstdint>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

namespace {

int64_t FrameNumber() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().frameCount() : 0;
}

}  // namespace

// A routine started inside another may be resumed again later in the same frame: the lock lasts
// until a new frame has begun, so gravity sees the freed cell locked for the rest of this one.
platform::Routine LeaveLocked(std::shared_ptr<SlotContent> item) {
    std::shared_ptr<Slots::SlotLock> lock;
    const auto board = item->field.lock();
    if (const SlotModule* module = item->slotModule(); module && board && board->slots)
        lock = board->slots->Lock(module->Slots());
    item->BreakParent(false);
    const int64_t left = FrameNumber();
    do {
        co_yield nullptr;
    } while (FrameNumber() == left);
}

platform::Routine LeaveForOneFrame(std::shared_ptr<SlotContent> item) {
    item->BreakParent(false);
    co_yield nullptr;
}

}  // namespace ombrix::gameplay::match3
