#pragma once
// The two simplest flight styles. The default flight flies the kinds one after the other from
// the start position into their counters; each kind's share reaches the interface's copy when
// its item lands. The float flight gives the copy the whole grant at once, then shows the kinds
// one after the other floating up and fading on the spot, alternating between the start and
// half a unit to its right.
//
// A kill ends the flight for good: the walk goes no further and runs no end action, the shares
// not yet landed are credited at once (a landing still in the air credits nothing twice), and
// the flight lets go of the running count.
#include <memory>

#include "economy/flights/InOutController.h"

namespace ombrix::economy::flights {

class DefaultInOutController final : public InOutController {
public:
    void StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<InOutControllerReferences> references, const std::string& source = {},
                            int layerOrder = kDefaultLayerOrder) override;
    // The runner argument is not used: the routine stops on the runner kept at the start.
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;

private:
    static platform::Routine DefaultInOutSequence(std::shared_ptr<DefaultInOutController> self,
                                                  std::shared_ptr<data::ConsumableData> data,
                                                  platform::Vector3 startPosition, EndAction onEnded,
                                                  std::shared_ptr<FlightState> flight);
    static platform::Routine PlayDefaultAnimationByGivenConsumableDataCor(std::shared_ptr<DefaultInOutController> self,
                                                                          platform::Vector3 startPosition,
                                                                          FlightKind kind,
                                                                          std::shared_ptr<FlightState> flight);

    std::shared_ptr<platform::Coroutine> _currentCoroutine;
};

class FloatInOutController final : public InOutController {
public:
    // Flight units between the two float places.
    static constexpr float kSlotOffsetUnits = 0.5f;

    void StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<InOutControllerReferences> references, const std::string& source = {},
                            int layerOrder = kDefaultLayerOrder) override;
    // Stops the routine on the given runner (the kept one when none is given) and kills every
    // item still there.
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;

private:
    static platform::Routine PLayFloatAnimationByGivenConsumableDataCor(std::shared_ptr<FloatInOutController> self,
                                                                        std::shared_ptr<data::ConsumableData> data,
                                                                        platform::Vector3 startPosition,
                                                                        EndAction onEnded,
                                                                        std::shared_ptr<FlightState> flight);

    std::shared_ptr<platform::Coroutine> _currentCoroutine;
};

}  // namespace ombrix::economy::flights
