/*
 * Copies a board's falling settings from its data record and answers whether a cell can take a
 * falling chip.
 */
#include "match3/rules/falling/ChipPhysic.h"

#include "match3/model/ports/Block.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3::rules {

bool ChipPhysic::IsAvailableForFalling(const Slot* slot) {
    return slot != nullptr && !slot->HasBaseContent<match3::Chip>() && !slot->HasBaseContent<Block>();
}

void ChipPhysic::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LevelContent::LoadData(data);
    auto record = std::dynamic_pointer_cast<const dataholders::ChipPhysicData>(data);
    // Data of another kind, or none, leaves the settings as they were, which on a new object are
    // the defaults in the header.
    if (!record) return;
    _chipPhysicData = record;
    acceleration = record->Acceleration;
    speedMax = record->SpeedMax;
    speedInitial = record->SpeedInitial;
    speedInitialGen = record->SpeedInitialGen;
    bouncing = record->Bouncing;
    impulsMin = record->ImpulseMin;
    impulsMax = record->ImpulseMax;
    // Reset first, so a record without landing data does not keep the radius and force of an
    // earlier one.
    landBouncing = ExplosionParameters{};
    if (record->LandBouncingData) {
        landBouncing.radius = record->LandBouncingData->Radius;
        landBouncing.force = record->LandBouncingData->Force;
    }
}

}  // namespace ombrix::gameplay::match3::rules
