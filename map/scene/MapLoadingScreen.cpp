/*
 * Remembers whether the loading screen has lifted, and answers for a whole scene whether one is
 * still up.
 */
#include "map/scene/MapLoadingScreen.h"

#include "foundation/signals/GameSignals.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map {

void MapLoadingScreen::Construct(platform::SignalBus& bus) {
    fadeOut_ = bus.Subscribe<ombrix::signals::ILoadingEffectEvent::OnFadeOut>([this] {
        lifted_ = true;
        // One signal is enough, as `lifted_` never goes back to false.
        fadeOut_.unsubscribe();
    });
}

bool MapLoadingScreen::IsUp(const platform::Scene& scene) {
    // Searches inactive objects too, under every root.
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* screen : scene.root(i).getComponentsInChildren<MapLoadingScreen>(true))
            if (!screen->lifted()) return true;
    return false;
}

}  // namespace ombrix::map
