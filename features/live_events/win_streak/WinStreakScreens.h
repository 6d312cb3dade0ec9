#pragma once
// The win streak's screens and map button built in code:
//   "Popup_WinStreak"                    a header (title, slogan, the streak's number, the info
//                                        and close buttons), the claim-all button of an ended
//                                        streak, and a scroll view of two columns: the temples
//                                        with their chests, and the bars with their markers,
//                                        badges, claim buttons and the climbing cat;
//   "Screen_WinStreak_Info"              the rules page;
//   "Screen_WinStreak_UnclaimedRewards"  the reward lines and the claim button;
//   the map button                       its bar, three balloons, badge, countdown and claim
//                                        sign, and its fly-in.
// Each window's parts are named, so tests and tools reach them in the shown window.
#include <memory>
#include <string>

#include "features/live_events/win_streak/WinStreakTower.h"
#include "platform/di/SignalBus.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::ui::popups {
class Popup;
class PopupCatalog;
}  // namespace ombrix::ui::popups

namespace ombrix::features::liveevents {

class LevelResultDataModel;
class WinStreakMapButtonUI;

struct WinStreakScreenNames {
    static constexpr const char* Header = "WinStreakHeader";
    static constexpr const char* Title = "Title";
    static constexpr const char* Slogan = "Slogan";
    static constexpr const char* Number = "StreakNumber";
    static constexpr const char* Info = "Info";
    static constexpr const char* Close = "Close";
    static constexpr const char* ClaimAll = "ClaimAll";
    static constexpr const char* ClaimAllBackground = "ClaimAllBackground";
    static constexpr const char* Scroll = "Tower";
    static constexpr const char* Content = "TowerContent";
    static constexpr const char* Temples = "Temples";
    static constexpr const char* Bars = "Bars";
    static constexpr const char* Temple = "Temple";
    static constexpr const char* FinalTemple = "FinalTemple";
    static constexpr const char* Chest = "Chest";
    static constexpr const char* Bar = "Bar";
    static constexpr const char* BarFill = "Fill";
    static constexpr const char* Line = "Marker";
    static constexpr const char* Claim = "Claim";
    static constexpr const char* Cat = "Cat";
    static constexpr const char* Rewards = "Rewards";
    static constexpr const char* RewardLine = "Reward";
    static constexpr const char* MapButton = "WinStreakButton";
    static constexpr const char* MapBar = "WinStreakBar";
    static constexpr const char* MapTimer = "WinStreakTimer";
    static constexpr const char* MapClaim = "WinStreakClaimSign";
    static constexpr const char* MapBadge = "WinStreakBadge";
    static constexpr const char* MapBalloons = "WinStreakBalloons";
};

// The sprites the screens show besides the rewards' own icons and the chests.
struct WinStreakSprites {
    static constexpr const char* Temple = "WinStreakTemple";
    static constexpr const char* FinalTemple = "WinStreakTempleFinal";
    static constexpr const char* Balloon = "WinStreakBalloon";
    // The cat with one, two and three balloons.
    static constexpr const char* Cats[3] = {"WinStreakCat_1", "WinStreakCat_2", "WinStreakCat_3"};
};

inline constexpr float WinStreakRowHeight = 240.0f;

// A button that closes the named popup of the stack.
class WinStreakCloseButtonListener final
    : public platform::Cloneable<WinStreakCloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager, std::string popup) {
        _popupManager = std::move(popupManager);
        popup_ = std::move(popup);
    }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    std::string popup_;
};

std::shared_ptr<ui::popups::Popup> MakeWinStreakPopup(const WinStreakScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeWinStreakInfoScreen(const WinStreakScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeWinStreakUnclaimedScreen(const WinStreakScreenServices& services);
// The three screens into the catalogue (a popup of the same name is replaced).
void AddWinStreakScreens(ui::popups::PopupCatalog& catalog, const WinStreakScreenServices& services);

// The button under `parent`, hidden until its controller (beside it) shows it.
WinStreakMapButtonUI& BuildWinStreakMapButton(platform::GameObject& parent, const WinStreakScreenServices& services,
                                              std::shared_ptr<LevelResultDataModel> levelResults,
                                              std::shared_ptr<platform::SignalBus> signalBus);

}  // namespace ombrix::features::liveevents
