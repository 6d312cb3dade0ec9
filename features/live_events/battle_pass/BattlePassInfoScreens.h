#pragma once
// The buttons and pages around the pass's main screen:
//   BattlePassStartButtonListener       on "Popup_BattlePass_Start": opens the analytics
//                                       sequence "bp_start" and swaps the start popup for
//                                       "Screen_BattlePass";
//   BattlePassScreenInfoButtonListener  on the main screen: "Screen_BattlePass_Info" over it;
//   BattlePassInfoScreenUI              the rules page: "BattlePassInfo" when it shows;
//   BattlePassScreenCloseButtonListener a window's close button, by the popup's name.
#include <string>

#include "features/live_events/battle_pass/BattlePassRows.h"

namespace ombrix::features::liveevents {

class BattlePassStartButtonListener final
    : public platform::Cloneable<BattlePassStartButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* StartSource = "bp_start";
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassScreenInfoButtonListener final
    : public platform::Cloneable<BattlePassScreenInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassInfoScreenUI final : public platform::Cloneable<BattlePassInfoScreenUI> {
public:
    static constexpr const char* InfoSound = "BattlePassInfo";
    void Construct(const BattlePassScreenServices& services) { services_ = services; }

protected:
    void onEnable() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassScreenCloseButtonListener final
    : public platform::Cloneable<BattlePassScreenCloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services, std::string popupName) {
        services_ = services;
        popupName_ = std::move(popupName);
    }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
    std::string popupName_;
};

}  // namespace ombrix::features::liveevents
