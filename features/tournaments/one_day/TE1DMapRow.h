#pragma once
// The one-day tournament on the map scene, built in code: its button on the map's canvas (the
// tournament's colour with the rank panel, the badge of steps waiting, the claim marker, the
// countdown, the streak banner, the first-win banner and the tokens of the fly-in), hidden while
// the player may not open the tournament; its start popup in the map's catalog ("Popup_TE1D_Start",
// with Play and Close); and its map step over the button, bound under "TournamentEndless1D".
#include <functional>
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"

namespace ombrix::features::tournaments::endless1d {

class TE1DMapButtonAnimation;
class TE1DProgressBarMapButton;
class TE1DMapSequence;

struct TE1DMapNames {
    static constexpr const char* Button = "TE1DMapButton";
    static constexpr const char* Visibility = "TE1DMapButtonVisibility";
    static constexpr const char* RankPanel = "TE1DRankPanel";
    static constexpr const char* Badge = "TE1DBadge";
    static constexpr const char* ClaimMarker = "TE1DClaim";
    static constexpr const char* Timer = "TE1DTimer";
    static constexpr const char* StreakBanner = "TE1DStreakBanner";
    static constexpr const char* StartBanner = "TE1DStartBanner";
    static constexpr const char* Token = "TE1DToken";
    static constexpr const char* PlayButton = "Play";
    static constexpr const char* CloseButton = "Close";
    static constexpr int TokenCount = 7;
};

struct TE1DMapParts {
    TE1DMapButtonAnimation* button = nullptr;
    std::shared_ptr<TE1DMapSequence> step;
};

// Builds the button under `canvas`, the start popup in the scene's catalog and the map step (bound
// in the scene's container); nothing when the one-day controller does not run this session.
TE1DMapParts BuildTE1DMapParts(platform::GameObject& canvas, platform::DiContainer& project,
                               platform::DiContainer& sceneContainer);

// The map button's bar variant under `parent` (a button in the tournament's colour with its bar
// group, hidden until the animation slides it out), with the scene's popups and flights; the
// testers' preview starts it.
TE1DProgressBarMapButton& BuildTE1DProgressBarMapButton(platform::GameObject& parent, platform::DiContainer& project,
                                                        platform::DiContainer& sceneContainer);

}  // namespace ombrix::features::tournaments::endless1d
