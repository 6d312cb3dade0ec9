/*
 * Sends the return-to-map signals over one injected bus with a pause between them, and registers
 * both ticks under string names.
 */
#include "gameplay/loop/ticks/ReturnToMapTicks.h"

#include <utility>

#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"

namespace ombrix::gameplay::loop {

void TickReturnToMap::Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }

platform::Routine TickReturnToMap::Tick() {
    // The routine holds its own share of the bus, so the second signal still has a live bus after
    // the pause.
    const auto bus = _signalBus;
    if (!bus) co_return;
    bus->Fire(signals::ILoadingEffectEvent::OnReturnMap{});
    co_yield utilities::common::WaitFor::Seconds(FadeStartSeconds);
    bus->Fire(signals::OmbSignalLoadScene{});
}

platform::Routine TickUnloadUnusedAssets::Tick() { co_return; }

void RegisterReturnToMapTicks(TickRegistry& registry) {
    registry.Register<TickReturnToMap>("TickReturnToMap");
    registry.Register<TickUnloadUnusedAssets>("TickUnloadUnusedAssets");
}

}  // namespace ombrix::gameplay::loop
