#pragma once
// The piggy bank's step of the map's button group: the button's fly-in of the coins won in the
// last level, then "Popup_PiggyBank" when the rules name it.
// 1. The step has something to do when the rules name the popup or the button has coins won to
//    fly in: the map's button group runs only steps with something to do, and a fly-in left for
//    a later visit would show that visit the coins of an older level. HasAction asks the rules (SequenceActions, with
//    its effects: a new week starts, the popup's analytics open). The step asks once per run: the fly-in changes
//    nothing the rules read, so a second question would only send the popup's open analytics twice.
// 2. The task: unless the popup was opened during this map visit, the button plays its fly-in
//    and the step waits for the end of its fill. Then, with no popup named, the step ends.
// 3. The popup opens with the shared background and the step ends when that popup closes.
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/DataCarrier.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace ombrix::features::liveevents {

class PiggyBankController;

class PiggyBankSequenceControllerNew final : public map::sequence::FeaturesWithFlyerSequenceElement {
public:
    static constexpr const char* StepName = "PiggyBank";

    PiggyBankSequenceControllerNew(std::shared_ptr<PiggyBankController> piggyBankController,
                                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                                   economy::flights::MapButton* mapButton,
                                   std::shared_ptr<const data::DataCarrier<int32_t>> gameWinPiggyBankReward = nullptr);

    std::string Name() const override { return StepName; }
    std::string PopupName() const override;
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void Dispose() override;

private:
    void OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup);

    std::shared_ptr<PiggyBankController> _piggyBankController;
    std::shared_ptr<const data::DataCarrier<int32_t>> _gameWinPiggyBankReward;
    std::optional<std::string> _sequencePopupName;
    std::shared_ptr<ui::popups::Popup> _sequencePopup;
    bool asked_ = false;
    platform::Connection closed_;
};

}  // namespace ombrix::features::liveevents
