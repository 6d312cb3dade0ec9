#pragma once
// The battle pass's step in the older, report-driven form of the map's lists: it asks the rules
// for the pass's popup (with the choice's own changes, a pass started or finished), reports no
// action when there is none, else opens it (the bank's screen without the shared background) and
// reports completed when that popup closes; other popups closing above it change nothing.
#include <memory>
#include <optional>
#include <string>

#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/PopupOpening.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

class BattlePassController;

class BattlePassSequenceController final
    : public platform::Cloneable<BattlePassSequenceController, map::sequence::AbstractSequenceElement> {
public:
    BattlePassSequenceController() = default;
    // A copy shares the services; it has not run.
    BattlePassSequenceController(const BattlePassSequenceController& other)
        : Cloneable(other), _battlePassController(other._battlePassController), _popupManager(other._popupManager) {}

    void Construct(std::shared_ptr<BattlePassController> battlePassController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _battlePassController = std::move(battlePassController);
        _popupManager = std::move(popupManager);
    }
    void StartElementSequence() override;

protected:
    void onDestroy() override { _popupWatch.Stop(); }

private:
    std::shared_ptr<BattlePassController> _battlePassController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    map::sequence::PopupCloseWatch _popupWatch;
};

}  // namespace ombrix::features::liveevents
