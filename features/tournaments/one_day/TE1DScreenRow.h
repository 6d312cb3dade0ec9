#pragma once
// The one-day tournament's screens on the map, built in code and added to the scene's catalog:
// "Screen_TE1D" (the board with the player's own row highlighted and its close button),
// "Screen_TE1D_Finished" (the final board, "#N", the reward and the claim or continue button) and
// "Screen_TE1D_ClaimRewards" (the reached steps' rewards and the claim button) and "Popup_TE1D_Bar"
// (every reward step, opened by a tap on the board's progress bar) and "Popup_TE1D_Info" (how the
// tournament is played, from the board's "?"). Each opened
// window gets its components from the wiring, which holds the popup stack weakly.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"

namespace ombrix::features::tournaments::endless1d {

class TE1DPlayerRankUI;

struct TE1DScreenNames {
    static constexpr const char* List = "TE1DList";
    static constexpr const char* Content = "TE1DContent";
    static constexpr const char* Holder = "TE1DPlayerHolder";
    static constexpr const char* Row = "TE1DRow";
    static constexpr const char* OwnHighlight = "TE1DOwnRow";
    static constexpr const char* RankText = "TE1DRank";
    static constexpr const char* NameText = "TE1DName";
    static constexpr const char* ScoreText = "TE1DScore";
    static constexpr const char* FinishedRank = "TE1DFinishedRank";
    static constexpr const char* FinishedReward = "TE1DFinishedReward";
    static constexpr const char* FinishedRewardText = "TE1DFinishedRewardText";
    static constexpr const char* NoReward = "TE1DNoReward";
    static constexpr const char* Waiting = "TE1DWaiting";
    static constexpr const char* Claim = "Claim";
    static constexpr const char* Continue = "Continue";
    static constexpr const char* Close = "Close";
    static constexpr const char* RewardEntry = "TE1DRewardEntry";
    static constexpr const char* Middle = "TE1DMiddle";
    static constexpr const char* Dock = "TE1DDock";
    static constexpr const char* BottomBar = "TE1DBottomBar";
    static constexpr const char* Bar = "TE1DProgressBar";
    static constexpr const char* BarText = "TE1DProgressText";
    static constexpr const char* BarReward = "TE1DBarReward";
    static constexpr const char* StepsList = "TE1DStepsList";
    static constexpr const char* StepRow = "TE1DStepRow";
    static constexpr const char* Streak = "TE1DStreak";
    static constexpr const char* StreakWindow = "TE1DStreakWindow";
    static constexpr const char* StreakGlow = "TE1DStreakGlow";
    static constexpr const char* StreakSparks = "TE1DStreakSparks";
    static constexpr const char* Popover = "TE1DPopover";
    static constexpr const char* TutorialAnchor = "TE1DTutorialAnchor";
    static constexpr const char* Info = "TE1DInfo";
    static constexpr const char* DartBoard = "TE1DDarts";
    static constexpr const char* StreakInfo = "TE1DStreakInfo";
    static constexpr const char* StreakInfoAnchor = "TE1DStreakInfoAnchor";
};

// One row of the board under `parent`, with every part the row switches.
TE1DPlayerRankUI& MakeTE1DRow(platform::GameObject& parent);

// Adds the three screens to the scene's catalog and wires each opened window under `host`.
void AddTE1DScreens(platform::GameObject& host, platform::DiContainer& project, platform::DiContainer& sceneContainer);

}  // namespace ombrix::features::tournaments::endless1d
