#pragma once
// The countdown of the map's coming-soon popup "Popup_NewLevelsComingSoon": a text under its
// title showing the time to the next weekly unlock, run by the weekly schedule on the map's popup
// stack (it closes the popup when every level is open, gives way to "Popup_NewLevels" when new
// levels are due, and asks for "Popup_NoConnection" without network time). The popup's window
// gets the schedule and the stack when it opens; a run without a weekly schedule shows no count.
namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace ombrix::systems::levels {

struct NewLevelsCountdownParts {
    static constexpr const char* Countdown = "Countdown";
};

// The map scene's container must answer its popup stack and catalogue (logged and left out
// otherwise).
void AddNewLevelsCountdown(platform::Scene& scene, platform::DiContainer& project,
                           platform::DiContainer& sceneContainer);

}  // namespace ombrix::systems::levels
