#pragma once
// The fifteen-level and the two-dimensional tournaments on the map scene, built in code: each
// one's button on the map's canvas (its colour, the dot or badge, the rank, the claim badge of
// the fifteen-level race, the countdown, the race's turning clock and the icon of the fly-in) with its visibility
// switch beside it; its start popup and its main screen in the map's catalog, given their components when they open;
// and its map step over the button, bound in the scene's container under the step's name ("Tournament15LevelUnlimited",
// "TournamentEndless2D"). A kind whose controller does not run this session gets nothing, and the map's list keeps its
// stand-in step.
//
// The fifteen-level button stands at the lower left of the map, the two-dimensional one at the
// lower right, both above the play button's row and under the other feature buttons.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::features::tournaments {

class Tournament15LevelUnlimitedMapButtonUI;
class TournamentEndless2DMapButtonController;
class Tournament15LevelUnlimitedSequenceControllerNew;
class TournamentEndless2DSequenceControllerNew;

struct TournamentMapNames {
    static constexpr const char* FifteenButton = "Tournament15LevelUnlimitedMapButton";
    static constexpr const char* FifteenVisibility = "Tournament15LevelUnlimitedMapButtonController";
    static constexpr const char* Endless2DButton = "TournamentEndless2DMapButton";
    static constexpr const char* Endless2DVisibility = "TournamentEndless2DMapButtonActive";
    static constexpr const char* Dot = "NotificationIcon";
    static constexpr const char* RankGroup = "RankGroup";
    static constexpr const char* RankText = "RankText";
    static constexpr const char* ClaimGroup = "ClaimGroup";
    static constexpr const char* Timer = "Timer";
    static constexpr const char* Clock = "Clock";
    static constexpr const char* MinuteHand = "MinuteHand";
    static constexpr const char* HourHand = "HourHand";
    static constexpr const char* FlyIcon = "FlyInIcon";
    static constexpr const char* Start = "Start";
    static constexpr const char* Play = "Play";
    static constexpr const char* Info = "Info";
    static constexpr const char* Close = "Close";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* Description = "Description";
};

struct TournamentMapParts {
    Tournament15LevelUnlimitedMapButtonUI* fifteenButton = nullptr;
    std::shared_ptr<Tournament15LevelUnlimitedSequenceControllerNew> fifteenStep;
    TournamentEndless2DMapButtonController* endless2DButton = nullptr;
    std::shared_ptr<TournamentEndless2DSequenceControllerNew> endless2DStep;
};

TournamentMapParts BuildTournamentMapParts(platform::GameObject& canvas, platform::DiContainer& project,
                                           platform::DiContainer& sceneContainer, platform::FrameTasks& frames);

}  // namespace ombrix::features::tournaments
