#pragma once
// Hands the board being prepared its falling directions and cell arrows to the scene's arrow
// manager, before the board's play starts them. One step; never holds its list.
#include <memory>

#include "gameplay/integration/gravity/GravityHintsManager.h"
#include "gameplay/loop/ticks/WaitTicks.h"

namespace ombrix::gameplay::loop {

class TickSetGravityHintsData final : public TickBase {
public:
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                   std::shared_ptr<integration::GravityHintsManager> gravityHintsManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<integration::GravityHintsManager> _gravityHintsManager;
};

void RegisterGravityHintTicks(TickRegistry& registry);

}  // namespace ombrix::gameplay::loop
