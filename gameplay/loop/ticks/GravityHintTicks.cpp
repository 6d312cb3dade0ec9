/*
 * Gives the arrow manager the current board's falling directions and hints in one step without a
 * wait, or resets it when there is no board. The carrier, its data and the field may each be null,
 * and all three cases end in the reset.
 */
#include "gameplay/loop/ticks/GravityHintTicks.h"

#include <utility>

#include "match3/model/field/Field.h"

namespace ombrix::gameplay::loop {

void TickSetGravityHintsData::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                        std::shared_ptr<integration::GravityHintsManager> gravityHintsManager) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _gravityHintsManager = std::move(gravityHintsManager);
}

platform::Routine TickSetGravityHintsData::Tick() {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    const auto field = data ? data->CurrentField : nullptr;
    if (!_gravityHintsManager) co_return;
    if (!field) {
        // No board: no arrows of an earlier one may start with the next.
        _gravityHintsManager->SetGravityHintData(nullptr, {});
        co_return;
    }
    // The directions go over as a const GravityData built for this call, not as a pointer to the
    // field's own member.
    _gravityHintsManager->SetGravityHintData(
        std::make_shared<const integration::GravityHintsManager::GravityData>(field->GravityDirections),
        field->GravityHints);
    co_return;
}

void RegisterGravityHintTicks(TickRegistry& registry) {
    registry.Register<TickSetGravityHintsData>("TickSetGravityHintsData");
}

}  // namespace ombrix::gameplay::loop
