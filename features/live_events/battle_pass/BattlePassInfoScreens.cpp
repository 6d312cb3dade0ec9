/*
 * Answers taps on the pass's start, info and close buttons and plays the rules page's sound, using
 * the services each component got in Construct. The popup manager is locked for each tap, so once
 * it is gone no popup opens or closes.
 */
#include "features/live_events/battle_pass/BattlePassInfoScreens.h"

#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/audio/AudioController.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

void BattlePassStartButtonListener::OnClickListener() {
    // The sequence starts before the popups are swapped, and starts even when the popup manager is
    // gone.
    services_.battlePassController->StartEventSequence(StartSource);
    if (const auto popups = services_.popupManager.lock())
        popups->CloseThenOpenPopup(std::string(BattlePassPopupNames::Start), std::string(BattlePassPopupNames::Screen),
                                   true);
}

void BattlePassScreenInfoButtonListener::OnClickListener() {
    if (const auto popups = services_.popupManager.lock())
        popups->OpenPopupAdditively(std::string(BattlePassPopupNames::InfoPopup), true);
}

void BattlePassInfoScreenUI::onEnable() {
    if (services_.audioController) services_.audioController->PlayOneShot(BattlePassTexts::SoundBank, InfoSound);
}

void BattlePassScreenCloseButtonListener::OnClickListener() {
    if (const auto popups = services_.popupManager.lock()) popups->ClosePopup(popupName_);
}

}  // namespace ombrix::features::liveevents
