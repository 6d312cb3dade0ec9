#include "match3/obstacles/blocks/cell/B_Blocker.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3 {

namespace {

platform::Routine OneFrame() { co_yield nullptr; }

}  // namespace

// One layer worth one point until the record and the level say otherwise.
B_Blocker::B_Blocker() : LayeredObstacle(Start{1, 1, 1, 1}) {}

void B_Blocker::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, bBlockerData)) return;
    LoadLayeredParts(*bBlockerData);
}

// The goal hears of a layer only once the hit has taken it: a refused hit (a repeated mix, a
// hidden cage) must not count an item the cage never gave.
int32_t B_Blocker::Hit(const std::shared_ptr<HitContext>& hit) {
    const int32_t before = layer();
    const int32_t points = Block::Hit(hit);
    if (before > 1 && layer() < before)
        if (const auto collecting = goal.Find(*this)) collecting->OnStartCollecting(*this, hit.get(), nullptr);
    return points;
}

platform::Enumerator B_Blocker::Destroying() { return OneFrame(); }

std::shared_ptr<Chip> B_Blocker::chip() const {
    const auto slot = currentSlot();
    return slot ? slot->GetContent<Chip>() : nullptr;
}

ItemColorInfo B_Blocker::colorInfo() const {
    const auto held = chip();
    return held ? held->colorInfo() : ItemColorInfo{ItemColor::None, 0};
}

void B_Blocker::SetColorInfo(ItemColorInfo value) {
    if (const auto held = chip()) held->SetColorInfo(value);
}

}  // namespace ombrix::gameplay::match3
