#pragma once
// Ticks that reset the scene-wide bookkeeping of obstacle kinds that outlive a single field, and
// refresh the look of their items, at the moments the template places them. Each makes one call
// on its controller in its first step and is waited for.
#include <memory>
#include <utility>

#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "match3/obstacles/collectors/SackController.h"
#include "match3/presentation/Seamless.h"
#include "match3/rules/ports/InfectionController.h"

namespace ombrix::gameplay::loop {

// Forgets every registered joinable item.
class TickSeamlessControllerClear final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::SeamlessController> seamlessController);
    void Construct(std::shared_ptr<match3::SeamlessController> seamlessController) { Constructor(seamlessController); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::SeamlessController> _seamlessController;
};

// Updates the joined look of every registered joinable item.
class TickSeamlessItemsSetLooking final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::SeamlessController> seamlessController);
    void Construct(std::shared_ptr<match3::SeamlessController> seamlessController) { Constructor(seamlessController); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::SeamlessController> _seamlessController;
};

// Empties the list of sacks, so the sacks of a finished level are never told to go.
class TickSackControllerClear final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::SackController> sackController);
    void Construct(std::shared_ptr<match3::SackController> sackController) { Constructor(sackController); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::SackController> _sackController;
};

// Forgets the jelly of the finished level: its boards' jelly, the cells waiting for a rocket's
// wave, the spread rules and the jelly goal.
class TickInfectionControllerClear final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::InfectionController> _infectionController;
};

}  // namespace ombrix::gameplay::loop
