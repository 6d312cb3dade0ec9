#pragma once
// The two ticks that end a level from inside a list: the return to the map covers the screen
// with the loading transition, waits for it to begin, then asks the match-3 scene to load the
// map (a load-scene signal that names no scene means the map); the scene's controller stops
// every routine of the game loop as it handles that signal, so no later tick of the list runs.
// The unused-assets tick is one step: the asset store of this game keeps no loaded asset that
// could be freed, so the engine's unloading has nothing to do here.
#include <memory>

#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "platform/di/SignalBus.h"

namespace ombrix::gameplay::loop {

class TickReturnToMap final : public TickBase {
public:
    // The loading transition's fade is under way after this long (scaled game time).
    static constexpr float FadeStartSeconds = 0.2f;

    void Construct(std::shared_ptr<platform::SignalBus> signalBus);
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

class TickUnloadUnusedAssets final : public TickBase {
public:
    bool willWait() const override { return false; }
    platform::Routine Tick() override;
};

}  // namespace ombrix::gameplay::loop
