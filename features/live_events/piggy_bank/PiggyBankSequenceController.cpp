#include "features/live_events/piggy_bank/PiggyBankSequenceController.h"

#include "features/live_events/piggy_bank/PiggyBankController.h"

namespace ombrix::features::liveevents {

void PiggyBankSequenceController::StartElementSequence() {
    const auto name = _piggyBankController && _popupManager ? _piggyBankController->SequenceActions() : std::nullopt;
    // A popup that cannot open reports no action (logged by the watch) rather than holding the list.
    if (!name || !_popupWatch.OpenAndWatch(_popupManager.get(), *name, true, "PiggyBankSequenceController",
                                           [this] { OnSequenceElementCompleted(); })) {
        OnSequenceElementNoAction();
    }
}

}  // namespace ombrix::features::liveevents
