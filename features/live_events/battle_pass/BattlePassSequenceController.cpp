#include "features/live_events/battle_pass/BattlePassSequenceController.h"

#include "features/live_events/battle_pass/BattlePassController.h"

namespace ombrix::features::liveevents {

void BattlePassSequenceController::StartElementSequence() {
    const auto name = _battlePassController && _popupManager ? _battlePassController->GetSequencePopup() : std::nullopt;
    // A popup that cannot open reports no action (logged by the watch) rather than holding the list.
    if (!name || !_popupWatch.OpenAndWatch(_popupManager.get(), *name, *name != BattlePassPopupNames::BonusBank,
                                           "BattlePassSequenceController", [this] { OnSequenceElementCompleted(); })) {
        OnSequenceElementNoAction();
    }
}

}  // namespace ombrix::features::liveevents
