#pragma once
// The steps every tutorial is composed of, on the map and in the level scene:
// - popups: open one (with extra content), close one, wait until one closes, wait for a
//   tap-to-continue popup's buttons, and the two that open a popup, wait for the player and close
//   it again (the booster one waits for the booster's choice instead of a tap);
// - waits: a delay of scaled time, a tap anywhere;
// - signals: fire or await those of the battle-pass screen and of the decoration game, and the
//   game-input block;
// - one-time gifts: a configured bundle, two stars, one of each pre-level power-up, each given at
//   most once per player (its key in the shown-tutorial record says it was).
//
// Popups are named by their asset names. The references a step keeps on its asset are held
// weakly: the bundle and its scene end together, the asset lives on. A waiting step holds its subscriptions in its
// routine, so a routine stopped with its scene leaves none behind on the step asset, which lives for the run. One step
// asset serves one running tutorial at a time.
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "map/tutorials/steps/TutorialStepAbstract.h"
#include "platform/routine/Routine.h"

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

namespace ombrix::map::tutorials {

class Match3TutorialReferences;
class TapToContinueTutorialStepPopupUI;
class TutorialStepKinds;

// A step whose close callback ends its wait; the popup steps bind it to a popup's tap-to-continue
// buttons or to the signal they wait for.
class ClosableTutorialStep : public TutorialStepAbstract {
public:
    void CloseTutorialStep() override { isTutorialStepFinished = true; }

    static constexpr const char* MissingTapToContinueError =
        "Error : Can't find TapToContinueTutorialStepPopupUI script on ActivePopupObjectInScene. Aborting tutorial!";

protected:
    // Every tap-to-continue button of the popup then ends this step; without the component the
    // error is logged and the step ends at once.
    void BindTapToContinue(TapToContinueTutorialStepPopupUI* popupUI);
};

// A step that never waits: its close has nothing to end.
class ActingTutorialStep : public TutorialStepAbstract {
public:
    void CloseTutorialStep() override {}
};

// Fires SignalOnTutorialShow, opens the popup without waiting for it (it stays open for later
// steps) and puts the content template, when there is one, under the content parent of the popup
// active after the request: its TutorialPopupContentParentReferencer, else its sub-container.
class TutorialStepOpenPopup final : public ClosableTutorialStep {
public:
    std::string popupToOpen;
    bool openAdditive = false;
    // A template of the scene's tutorial templates (platform::Prefabs), made through the
    // instantiator so it gets its services; none when empty.
    std::string contentTemplate;
    bool openBackground = true;

    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Closes the popup and waits for the close (one frame when the popup is not on top).
class TutorialStepClosePopup final : public ActingTutorialStep {
public:
    std::string popup;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Ends at the first close of its popup after it started; opens and closes nothing.
class TutorialStepWaitForPopupClose final : public ActingTutorialStep {
public:
    std::string tutorialPopup;
    void PopupControl(const std::string& closedPopup);
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    bool _popupClosed = false;
};

// Ends once no popup of its name stands in the stack, at once when none does: a tutorial that
// follows a screen only some visits show (a room's opening dialogue) waits for it without waiting
// for good when it is not there.
class TutorialStepWaitWhilePopupInStack final : public ActingTutorialStep {
public:
    std::string popup;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Waits for a tap-to-continue button of the active popup, then closes popupToClose when it is set.
class TutorialStepWaitForButtonsPressedAndClosePopup final : public ClosableTutorialStep {
public:
    std::string popupToClose;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Opens its popup with the background, waits for a tap on it and closes it again.
class TutorialStepPressMetaQuestsButtonAndOpenPopup final : public ClosableTutorialStep {
public:
    std::string tutorialPopup;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Opens its popup, waits for the first booster chosen, takes the booster-usage screen down and
// closes the popup.
class TutorialStepPressBoosterButtonAndOpenPopup final : public ClosableTutorialStep {
public:
    std::string tutorialPopup;
    // A plain copy (no services) under the popup's sub-container; none when empty.
    std::string popupContent;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Waits that many seconds of scaled time; 0 or less waits exactly one frame.
class TutorialStepDelay final : public ActingTutorialStep {
public:
    float waitForSeconds = 0.0f;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Ends in the first frame, from the one it starts in, in which the pointer went down.
class TutorialStepWaitForTapAnywhere final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

class TutorialStepBlockGameInput final : public ActingTutorialStep {
public:
    bool blockInput = false;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

class TutorialStepBattlePassInvokeOpenedScreenForTutorialEvent final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    std::weak_ptr<TutorialReferences> _references;
};

// Starts the battle-pass screen's tutorial scroll and waits until it has finished.
class TutorialStepBattlePassInvokeAnimationStartEvent final : public ActingTutorialStep {
public:
    void CheckAnimationEnd() { isTutorialStepFinished = true; }
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    std::weak_ptr<TutorialReferences> _references;
};

class TutorialStepInvokeDecorationTutorialFinishedEvent final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Ends at the first decoration item choice completed after it started, whatever the item.
class TutorialStepListenDecorationQuestCompletedEvent final : public ActingTutorialStep {
public:
    void CheckAndContinueTutorial() { _isCanContinue = true; }
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    bool _isCanContinue = false;
};

// Adds ToGift to the persistent inventory once per key (no transaction; the UI copy is left to
// the gift popup's flight).
class TutorialStepGiftConsumables final : public ActingTutorialStep {
public:
    std::string uniqueStepKey;
    const std::shared_ptr<data::ConsumableData>& ToGift() const { return _toGift; }
    void SetToGift(std::shared_ptr<data::ConsumableData> gift) { _toGift = std::move(gift); }
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    std::shared_ptr<data::ConsumableData> _toGift = std::make_shared<data::ConsumableData>();
};

// Two stars, once: by a transaction on the persistent inventory and, when it commits, straight
// onto the UI copy, so the star counter shows them without a flight.
class TutorialStepGiveLotus final : public ActingTutorialStep {
public:
    static constexpr const char* GivenKey = "DecorationTutorialGivenLotus";
    static std::shared_ptr<data::ConsumableData> GetLotusConsumableData();
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    std::weak_ptr<Match3TutorialReferences> _references;
};

// One of each pre-level power-up, once (an item at its cap keeps its amount).
class TutorialStepGivePowerUps final : public ActingTutorialStep {
public:
    static constexpr const char* GivenKey = "GiftedLevelPlayTutorialPowerUps";
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Registers every step kind above under its class name.
void RegisterGenericTutorialSteps(TutorialStepKinds& kinds);

}  // namespace ombrix::map::tutorials
