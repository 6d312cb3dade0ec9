#pragma once
// The battle pass's screens built in code for a scene's catalogue:
//   "Screen_BattlePass"                  the header (badge, keys "{0}/{1}", slider, bursts), the
//                                        info and close buttons, and a scroll view of 31 rows
//                                        (free cell, bar segment, paid cell) over the bank row;
//   "Screen_BattlePass_BonusBank"        the bank's payout;
//   "Popup_BattlePass_Purchase"          the paid pass's contents, price and buy button;
//   "Popup_BattlePass_PurchaseForPlayOn" the same inside a level, its purchase resuming the lost
//                                        level ("playon");
//   "Screen_BattlePass_Purchase"         the confirmation after a purchase, with its sound;
//   "Screen_BattlePass_Info"             the rules page, opened over the screen.
// Each window's parts are named, so tests and tools reach them in the shown window.
#include <memory>

#include "features/live_events/battle_pass/BattlePassRows.h"

namespace ombrix::ui::popups {
class Popup;
class PopupCatalog;
}  // namespace ombrix::ui::popups

namespace ombrix::features::liveevents {

struct BattlePassScreenNames {
    static constexpr const char* Header = "BattlePassHeader";
    static constexpr const char* ProgressText = "ProgressText";
    static constexpr const char* Slider = "ProgressSlider";
    static constexpr const char* SliderFill = "ProgressFill";
    static constexpr const char* Badge = "StepBadge";
    static constexpr const char* BadgeText = "StepText";
    static constexpr const char* RewardGroup = "RewardGroup";
    static constexpr const char* Scroll = "Rows";
    static constexpr const char* Content = "RowsContent";
    static constexpr const char* Row = "Row_";
    static constexpr const char* FreeCell = "FreeCell";
    static constexpr const char* PaidCell = "PaidCell";
    static constexpr const char* Segment = "Segment";
    static constexpr const char* Claim = "Claim";
    static constexpr const char* Tick = "Tick";
    static constexpr const char* Padlock = "Padlock";
    static constexpr const char* BankRow = "BonusBankRow";
    static constexpr const char* BankBar = "BankBar";
    static constexpr const char* BankText = "BankText";
    static constexpr const char* BankDescription = "BankDescription";
    static constexpr const char* Blocker = "ContentBlocker";
    static constexpr const char* TutorialBlocker = "InteractionBlocker";
    static constexpr const char* Info = "Info";
    static constexpr const char* Close = "Close";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* Owned = "Owned";
    static constexpr const char* Price = "Price";
    static constexpr const char* PopoverTemplate = "PopoverTemplate";
    static constexpr const char* StartButton = "Start";
};

// The sprites the screens show besides the rewards' own icons.
struct BattlePassSprites {
    static constexpr const char* Padlock = "BattlePassPadlock";
    static constexpr const char* Tick = "BattlePassTick";
    static constexpr const char* Key = "BattlePassKey";
};

inline constexpr float BattlePassRowHeight = 120.0f;
inline constexpr float BattlePassBankRowHeight = 160.0f;

std::shared_ptr<ui::popups::Popup> MakeBattlePassScreen(const BattlePassScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeBattlePassBonusBankScreen(const BattlePassScreenServices& services);
// The plain purchase popup, or its level-scene form whose buy button carries "playon".
std::shared_ptr<ui::popups::Popup> MakeBattlePassPurchasePopup(const BattlePassScreenServices& services, bool playOn);
std::shared_ptr<ui::popups::Popup> MakeBattlePassPurchaseCompleteScreen(const BattlePassScreenServices& services);
std::shared_ptr<ui::popups::Popup> MakeBattlePassInfoScreen(const BattlePassScreenServices& services);

// Every screen above into the catalogue (a popup of the same name is replaced), and the start
// button onto the start popup already there.
void AddBattlePassScreens(ui::popups::PopupCatalog& catalog, const BattlePassScreenServices& services);

}  // namespace ombrix::features::liveevents
