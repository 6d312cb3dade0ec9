#pragma once
// The tutorial steps that act on the board in play and its buttons: block and open the board to
// touches, lay a dark mask over every slot but the taught ones, point a hand at the chips to
// swipe or the slot to tap and wait for that move, wait until the board is stable or a slot holds
// a given chip, and switch the in-level booster buttons. The slot providers name the taught
// slots by board coordinate.
//
// Every step that names a board waits, a frame at a time, until the puzzle space in play has one;
// it never gives up. Steps are shared assets: one asset runs one tutorial at a time.
//
// Records: {"$type": step kind, members}. Coordinates are [x, y] or {"x": x, "y": y}. A
// provider is an object {"$type": "TutorialSlotsToSwipeProvider" | "TutorialSlotsToTapProvider",
// "slotCoordinates": [...]}; the highlight provider {"highlightSlots": [...]}. Templates
// ("handPrefab", "slotsMaskPrefab") are named body templates of the board.
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/int2.h"
#include "foundation/signals/GameSignals.h"
#include "map/tutorials/steps/TutorialStepAbstract.h"
#include "platform/base/Vector.h"
#include "platform/routine/Routine.h"

namespace platform {
class GameObject;
}

namespace ombrix::gameplay::match3 {
class Field;
class Slot;
class GPBooster;
class LollipopBooster;
class LinedBoosterHorizontal;
class LinedBoosterVertical;
class ShuffleBooster;
}  // namespace ombrix::gameplay::match3

namespace ombrix::map::tutorials {

using gameplay::match3::int2;
class TutorialStepKinds;

// The board of the puzzle space in play; waits a frame at a time until there is one.
platform::Routine WaitForTutorialField(std::shared_ptr<gameplay::match3::Field>& field);

class TutorialSlotProviderBase {
public:
    virtual ~TutorialSlotProviderBase() = default;
    std::vector<int2> slotCoordinates;
    // The board's slots at the coordinates, in their order.
    virtual std::vector<std::shared_ptr<gameplay::match3::Slot>> GetTutorialSlots(
        const gameplay::match3::Field& field) const = 0;
};

// The chips to swap, first the one the hand starts on: a coordinate without a slot is left out
// silently, one whose piece is not a swappable chip is logged and left out.
class TutorialSlotsToSwipeProvider final : public TutorialSlotProviderBase {
public:
    std::vector<std::shared_ptr<gameplay::match3::Slot>> GetTutorialSlots(
        const gameplay::match3::Field& field) const override;
};

// The slots to tap; a coordinate without a slot is left out silently.
class TutorialSlotsToTapProvider final : public TutorialSlotProviderBase {
public:
    std::vector<std::shared_ptr<gameplay::match3::Slot>> GetTutorialSlots(
        const gameplay::match3::Field& field) const override;
};

class TutorialSlotsToHighlightProvider {
public:
    std::vector<int2> highlightSlots;
    const std::vector<int2>& GetSlotsToHighlight() const { return highlightSlots; }
};

// Makes and removes the pointing hand; the game scene binds it in its instantiator. Without one a
// step with a hand template shows no hand (logged).
class TutorialHandMaker {
public:
    virtual ~TutorialHandMaker() = default;
    // None when the template does not exist.
    virtual platform::GameObject* CreateHand(const std::string& templateName,
                                             const platform::Vector3& worldPosition) = 0;
    virtual void DestroyHand(platform::GameObject& hand) = 0;
};

// A step that ends at once and waits for nothing: its close has nothing to end.
class ImmediateTutorialStep : public TutorialStepAbstract {
public:
    void CloseTutorialStep() override {}
};

// No slot of the board takes a touch.
class TutorialStepBlockFieldInteraction final : public ImmediateTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Every slot of the board takes touches again.
class TutorialStepUnBlockFieldInteraction final : public ImmediateTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Lays the mask over every slot of the board but the highlighted ones; it stays until the close
// step removes it.
class TutorialStepApplyBlackMaskToNonTutorialSlots final : public ImmediateTutorialStep {
public:
    TutorialSlotsToHighlightProvider slotsToHighlightProvider;
    std::string slotsMaskPrefab = "TutorialBlackMask";
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Removes the mask a tutorial laid, if there is one, in the same frame.
class TutorialStepCloseBlackTutorialMask final : public ImmediateTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
    // Masks laid by tutorials and not yet removed.
    static size_t OpenMaskCount();
};

// Only the taught slots take touches, hints are held back and the hand points at the first
// slot's piece until the taught move has happened; then the touches, hints and hand are as they
// were before the step.
class TutorialStepSwipeChips : public ImmediateTutorialStep {
public:
    static constexpr const char* SwipeUpTrigger = "SwipeUp";
    static constexpr const char* SwipeDownTrigger = "SwipeDown";
    static constexpr const char* SwipeLeftTrigger = "SwipeLeft";
    static constexpr const char* SwipeRightTrigger = "SwipeRight";
    static constexpr const char* TapTrigger = "Tap";

    std::shared_ptr<TutorialSlotProviderBase> provider;
    std::string handPrefab;
    bool Wait = true;
    std::shared_ptr<gameplay::match3::Field> Field;
    std::shared_ptr<tutorials::TutorialReferences> TutorialReferences;

    platform::Routine ShowTutorialStep(std::shared_ptr<tutorials::TutorialReferences> references) override;
    static std::string GetAnimationTrigger(const std::vector<std::shared_ptr<gameplay::match3::Slot>>& slots);
    // Ends in the frame after the board has counted a move; a swap it undoes does not count.
    virtual platform::Routine WaitForSuccessfulMove();

    // The hand shown now, for the game's window and its tests.
    platform::GameObject* hand() const { return hand_; }

private:
    static platform::Routine Run(TutorialStepSwipeChips* step,
                                 std::shared_ptr<tutorials::TutorialReferences> references);
    void ShowHand(const std::vector<std::shared_ptr<gameplay::match3::Slot>>& slots);
    void RemoveHand();

    platform::GameObject* hand_ = nullptr;
    std::shared_ptr<TutorialHandMaker> handMaker_;
};

// The swipe step ended by the booster's choice of its target slot.
class TutorialStepTapToSlot final : public TutorialStepSwipeChips {
public:
    platform::Routine WaitForSuccessfulMove() override;
};

// Ends when the board has no gameplay, is stable, or after `timeout` seconds.
class TutorialStepWaitGameplayStable final : public ImmediateTutorialStep {
public:
    float timeout = 1.0f;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Ends when the slot holds a chip of the content id (exact text); at once outside the board.
class TutorialStepWaitUntilSlotHasGivenChip final : public ImmediateTutorialStep {
public:
    int2 slotCoords;
    std::string chipID;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Fires the button switch of the booster kind T; a button hears its own kind and the kind of
// every booster.
template <class T>
class TutorialStepEnableBoosterButtonBase : public ImmediateTutorialStep {
public:
    bool enable = false;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override {
        if (references && references->signalBus)
            references->signalBus->TryFire(signals::SignalEnableBoosterButton<T>{enable});
        co_return;
    }
};

class TutorialStepEnableBoosterButtonGPBooster1 final
    : public TutorialStepEnableBoosterButtonBase<gameplay::match3::LollipopBooster> {};
class TutorialStepEnableBoosterButtonGPBooster2 final
    : public TutorialStepEnableBoosterButtonBase<gameplay::match3::LinedBoosterHorizontal> {};
class TutorialStepEnableBoosterButtonGPBooster3 final
    : public TutorialStepEnableBoosterButtonBase<gameplay::match3::LinedBoosterVertical> {};
class TutorialStepEnableBoosterButtonGPBooster4 final
    : public TutorialStepEnableBoosterButtonBase<gameplay::match3::ShuffleBooster> {};
// The kind every in-level booster is.
class TutorialStepEnableAllBoosterButtons final
    : public TutorialStepEnableBoosterButtonBase<gameplay::match3::GPBooster> {};

// Registers every step kind above under its class name.
void RegisterBoardTutorialSteps(TutorialStepKinds& kinds);
// The step kinds of the game: the board's.
std::shared_ptr<TutorialStepKinds> BoardTutorialStepKinds();

}  // namespace ombrix::map::tutorials
