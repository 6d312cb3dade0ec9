#pragma once
// The endless treasure's two steps of the map's lists, "EndlessTreasureMapSequence" (after a
// level) and "EndlessTreasureSessionSequence" (at the start of play): the first run after the
// treasure opened to the player shows its chain popup by itself, once per player.
// 1. Nothing to do unless the treasure is open and its first-show flag is down: the step ends.
// 2. Else the chain popup opens with the shared background; the flag goes up (saved, never
//    cleared) and the popup's open event is sent with the source "et_tutorial".
// 3. The step ends when that popup closes; another popup's close is ignored.
#include <memory>
#include <string>

#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Event.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

class EndlessTreasureSystemController;
class EndlessTreasureDataModel;

class EndlessTreasureSequenceControllerBaseNew : public map::sequence::NewSequenceElement {
public:
    EndlessTreasureSequenceControllerBaseNew(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                             std::shared_ptr<EndlessTreasureSystemController> systemController,
                                             std::shared_ptr<EndlessTreasureDataModel> model);
    ~EndlessTreasureSequenceControllerBaseNew() override { closed_.disconnect(); }

    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void KillElement() override;

    void OnPopupClosed(const ui::popups::PopupManager::PopupPtr& popup);
    void SequenceElementCompleted();
    void SendPopupOpenEvent();

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<EndlessTreasureSystemController> _systemController;
    std::shared_ptr<EndlessTreasureDataModel> _model;
    platform::Connection closed_;
};

class EndlessTreasureMapSequenceControllerNew final : public EndlessTreasureSequenceControllerBaseNew {
public:
    static constexpr const char* StepName = "EndlessTreasureMapSequence";
    using EndlessTreasureSequenceControllerBaseNew::EndlessTreasureSequenceControllerBaseNew;
    std::string Name() const override { return StepName; }
};

class EndlessTreasureSessionSequenceControllerNew final : public EndlessTreasureSequenceControllerBaseNew {
public:
    static constexpr const char* StepName = "EndlessTreasureSessionSequence";
    using EndlessTreasureSequenceControllerBaseNew::EndlessTreasureSequenceControllerBaseNew;
    std::string Name() const override { return StepName; }
};

}  // namespace ombrix::features::liveevents
