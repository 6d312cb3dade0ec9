#pragma once
// The successive flights: one kind at a time, the kind's icons leave the start one after another
// and pour into the place the caller chose (the controller's `target`, read as each kind
// starts), not into the kind's own counter. At each kind's landing the copy gains the kind's
// amount (the reverse style: loses it, a refused removal is logged and leaves the copy as it
// was), then the caller's end action runs and "All inout finish" is logged: once per kind.
//
// The running count is let go once, when every kind has landed; an empty bundle runs the end
// action once and lets go at once. A kill ends the flight: no further kind flies, the shares
// not yet landed are credited, a landing still in the air credits nothing twice and runs no
// end action, and the count is let go.
#include <memory>

#include "economy/flights/InOutController.h"

namespace ombrix::economy::flights {

class SuccessiveInoutController : public InOutController {
public:
    static constexpr const char* kFinishLine = "All inout finish";

    void StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition, EndAction& onEnded,
                            std::shared_ptr<InOutControllerReferences> references, const std::string& source = {},
                            int layerOrder = kDefaultLayerOrder) override;
    // The runner argument is not used.
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override;

protected:
    // Applies a landed kind to the copy: adds it here, removes it in the reverse style.
    virtual void UpdateUIData(const data::ConsumableData& bundle,
                              const std::shared_ptr<ui::timers::UIPlayerData>& copy) const;

private:
    static platform::Routine StartInoutCor(std::shared_ptr<SuccessiveInoutController> self,
                                           std::shared_ptr<data::ConsumableData> data, EndAction allInOutfinish,
                                           platform::Vector3 startPosition, platform::Ref<platform::GameObject> parent,
                                           std::shared_ptr<FlightState> flight);
    void Landed(const FlightKind& kind, const EndAction& allInOutfinish, const std::shared_ptr<FlightState>& flight,
                const std::shared_ptr<size_t>& landings, size_t kinds);
};

class ReverseSuccessiveInoutController final : public SuccessiveInoutController {
protected:
    void UpdateUIData(const data::ConsumableData& bundle,
                      const std::shared_ptr<ui::timers::UIPlayerData>& copy) const override;
};

}  // namespace ombrix::economy::flights
