#pragma once
// The one-time announcement for players who had the game before an update.
//
// NewCorvUpdateSequenceController, a step of the older report-driven lists, in order:
//   1. listens for closed popups, in every case;
//   2. at level 1 or lower marks the device as having seen it (a fresh player never does);
//   3. below level 2, or once marked, reports no action;
//   4. else opens "Popup_NewCorvFirstTimeUpdate" with the shared background; its close marks the
//      device and completes the step. Other popups' closes are ignored.
// A popup that cannot open (no asset, or the stack refuses it) reports no action at once with
// one log line and marks nothing, so the list goes on and a later visit tries again.
//
// NewCorvUpdateManager plays the popup content's introduction each time the content is enabled:
// the mascot slides in, the bar grows, the item boxes grow one after another, and after a 2 s
// hold the bar gives way to the tap prompt.
#include <memory>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "map/sequence/AbstractSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {

class NewCorvUpdateSequenceController final
    : public platform::Cloneable<NewCorvUpdateSequenceController, AbstractSequenceElement> {
public:
    static constexpr const char* SequencePopup = "Popup_NewCorvFirstTimeUpdate";
    static constexpr const char* PreferenceKey = "FirsTimeNewCorv";
    static constexpr const char* StepName = "NewCorvUpdateSequence";

    NewCorvUpdateSequenceController() = default;
    // A copy listens to nothing: the subscription belongs to the run of the original.
    NewCorvUpdateSequenceController(const NewCorvUpdateSequenceController& other)
        : platform::Cloneable<NewCorvUpdateSequenceController, AbstractSequenceElement>(other),
          _coreDataModel(other._coreDataModel),
          _popupManager(other._popupManager) {}

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager) {
        _coreDataModel = std::move(coreDataModel);
        _popupManager = std::move(popupManager);
    }

    // The device preference: true when it holds 1 (absent reads 0); writes 1 or 0.
    static bool FirsTimeNewCorv();
    static void SetFirsTimeNewCorv(bool value);

    void StartElementSequence() override;

protected:
    void onDestroy() override { popupClosed_.disconnect(); }

private:
    void OnPopupClosed(const std::shared_ptr<ombrix::ui::popups::Popup>& popup);
    void CompleteSequence();

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;
    platform::Connection popupClosed_;
};

class NewCorvUpdateManager final : public platform::Cloneable<NewCorvUpdateManager> {
public:
    NewCorvUpdateManager() = default;
    // A copy shares the scene references but none of the original's running tweens.
    NewCorvUpdateManager(const NewCorvUpdateManager& other)
        : platform::Cloneable<NewCorvUpdateManager>(other),
          itemBoxes(other.itemBoxes),
          itemBoxesScaleDuration(other.itemBoxesScaleDuration),
          itemBoxesNextItemDuration(other.itemBoxesNextItemDuration),
          corvane(other.corvane),
          bar(other.bar),
          corvaneTargetPos(other.corvaneTargetPos),
          corvaneMovementDuration(other.corvaneMovementDuration),
          tapToContinue(other.tapToContinue) {}

    // Seconds the prompt waits after the last box.
    static constexpr float HoldAfterBoxes = 2.0f;
    static constexpr float BarScaleDuration = 0.1f;

    std::vector<platform::Ref<platform::GameObject>> itemBoxes;
    float itemBoxesScaleDuration = 0.0f;
    // Delays the whole box sequence once, before the first box.
    float itemBoxesNextItemDuration = 0.0f;
    platform::Ref<platform::GameObject> corvane;
    platform::Ref<platform::GameObject> bar;
    platform::Ref<platform::Transform> corvaneTargetPos;
    float corvaneMovementDuration = 0.0f;
    platform::Ref<platform::GameObject> tapToContinue;

    void onCloned(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void FirstActions();
    void CorvaneActions();
    void ItemBoxAnimationAction();
    void KillIntroduction();

    std::vector<std::shared_ptr<platform::Tween>> running_;
};

// The tap prompt: closes the announcement, which completes its step.
class NewCorvTapToContinueButtonListener final
    : public platform::Cloneable<NewCorvTapToContinueButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    void OnClickListener() override {
        if (_popupManager) _popupManager->ClosePopup(NewCorvUpdateSequenceController::SequencePopup);
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;
};

// The announcement's popup as the game ships it: a panel with the mascot sliding in from the left,
// the bar, three item boxes and the tap prompt, played by its introduction. The prompt closes the
// popup on the given stack (the template holds it; the stack's scene clears its catalogue when it
// ends, which lets both go).
std::shared_ptr<ombrix::ui::popups::Popup> MakeNewCorvUpdatePopup(
    std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager);

}  // namespace ombrix::map::sequence
