#pragma once
// What the map scene lends reward flights: its one bundle of flight references, whose holder
// carries the counters' targets, the parent of flying items and the place where claim screens
// open. A feature that starts a flight asks this for the bundle it passes to the controller.
#include <memory>

#include "economy/flights/InOutController.h"

namespace ombrix::economy::flights {

class IInOutFlightScene {
public:
    virtual ~IInOutFlightScene() = default;
    virtual std::shared_ptr<InOutControllerReferences> FlightReferences() = 0;
};

}  // namespace ombrix::economy::flights
