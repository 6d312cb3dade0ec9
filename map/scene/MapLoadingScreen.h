#pragma once
// Whether the map is still behind its loading screen: until the run's load-screen step fires
// OnFadeOut the player cannot reach the map's buttons.
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace ombrix::map {

class MapLoadingScreen final : public platform::Cloneable<MapLoadingScreen> {
public:
    MapLoadingScreen() = default;
    MapLoadingScreen(const MapLoadingScreen&) : platform::Cloneable<MapLoadingScreen>() {}
    void Construct(platform::SignalBus& bus);
    bool lifted() const { return lifted_; }
    // The map's loading screen in the scene is up; false when there is none or it has lifted.
    static bool IsUp(const platform::Scene& scene);

private:
    bool lifted_ = false;
    platform::SignalSubscription fadeOut_;
};

}  // namespace ombrix::map
