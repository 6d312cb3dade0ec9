#pragma once
// The piggy bank's step in the older, report-driven form of the map's lists: it asks the rules for
// the popup (with the rules' own effects: a new week starts, the popup's analytics open), reports
// no action when there is none, else opens it with the shared background and reports completed
// when that popup closes; other popups closing above it change nothing.
#include <memory>

#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/PopupOpening.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

class PiggyBankController;

class PiggyBankSequenceController final
    : public platform::Cloneable<PiggyBankSequenceController, map::sequence::AbstractSequenceElement> {
public:
    PiggyBankSequenceController() = default;
    // A copy shares the services; it has not run.
    PiggyBankSequenceController(const PiggyBankSequenceController& other)
        : Cloneable(other), _piggyBankController(other._piggyBankController), _popupManager(other._popupManager) {}

    void Construct(std::shared_ptr<PiggyBankController> piggyBankController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _piggyBankController = std::move(piggyBankController);
        _popupManager = std::move(popupManager);
    }
    void StartElementSequence() override;

protected:
    void onDestroy() override { _popupWatch.Stop(); }

private:
    std::shared_ptr<PiggyBankController> _piggyBankController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    map::sequence::PopupCloseWatch _popupWatch;
};

}  // namespace ombrix::features::liveevents
