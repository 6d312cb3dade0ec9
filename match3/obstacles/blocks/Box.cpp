#include "match3/obstacles/blocks/Box.h"

#include "match3/model/dataholders/ObstacleData.h"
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

// The lock is held by the routine's frame, so it is released however the routine ends. A
// routine started inside another may be resumed again later in the same frame: the lock lasts
// until a new frame has begun, so gravity sees the freed cell locked for the rest of this one.
platform::Routine LeaveLocked(std::shared_ptr<Box> box) {
    std::shared_ptr<Slots::SlotLock> lock;
    const auto board = box->field.lock();
    if (const SlotModule* module = box->slotModule(); module && board && board->slots)
        lock = board->slots->Lock(module->Slots());
    box->BreakParent(false);
    const int64_t left = FrameNumber();
    do {
        co_yield nullptr;
    } while (FrameNumber() == left);
}

}  // namespace

// One layer worth one point until the record and the level say otherwise.
Box::Box() : LayeredObstacle(Start{1, 1, 1, 1}) {}

void Box::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, boxData)) return;
    LoadLayeredParts(*boxData);
}

platform::Enumerator Box::Destroying() { return LeaveLocked(std::static_pointer_cast<Box>(shared_from_this())); }

}  // namespace ombrix::gameplay::match3
