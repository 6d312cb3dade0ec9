#pragma once
// The battle pass's step of the map, first of the map-button group: at most one popup of the
// pass, the one the rules choose (the bank, a reminder, an end screen, a new pass), after the
// map button's fly-in of the keys won in the last level.
// 1. HasAction asks the rules for the popup, with the choice's own changes (a pass started or
//    finished); a later answer without a popup keeps the popup chosen before.
// 2. The task: unless the pass's screen was opened during this map visit, the button plays its
//    fly-in; when it plays one and the rules still have a popup, the popup waits for the end of
//    the fly-in. With nothing to show the task ends, without waiting for the fly-in.
// 3. The popup opens (the bank's screen without the shared background) and the task ends when
//    that popup closes; other popups opening and closing above it do not end it.
// The step lives with the map scene: each map visit makes a new one.
#include <memory>
#include <optional>
#include <string>

#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace ombrix::features::liveevents {

class BattlePassController;

class BattlePassSequenceControllerNew final : public map::sequence::FeaturesWithFlyerSequenceElement {
public:
    static constexpr const char* StepName = "BattlePass";

    BattlePassSequenceControllerNew(std::shared_ptr<BattlePassController> battlePassController,
                                    std::shared_ptr<ui::popups::PopupManager> popupManager,
                                    economy::flights::MapButton* mapButton);

    std::string Name() const override { return StepName; }
    std::string PopupName() const override;
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void Dispose() override;

    const std::optional<std::string>& sequencePopup() const { return _sequencePopup; }

private:
    void OpPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup);

    std::shared_ptr<BattlePassController> _battlePassController;
    std::optional<std::string> _sequencePopup;
    std::shared_ptr<ui::popups::Popup> _openedPopup;
    bool asked_ = false;
    platform::Connection closed_;
};

}  // namespace ombrix::features::liveevents
