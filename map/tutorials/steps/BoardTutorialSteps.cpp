/*
 * Runs the tutorial steps that act on the match-3 board and registers the readers that build them
 * from JSON records. Steps that need the board first wait for the current field, then change its
 * touch layer, lay a mask, show a hand or watch its state, yielding once a frame while they wait.
 * The swipe step combines most of this: it limits touches to the provider's slots, waits for a
 * stable board, points the hand and restores the earlier layer after the move. Open masks live in
 * one list shared by the steps that lay and close them.
 */
#include "map/tutorials/steps/BoardTutorialSteps.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "map/tutorials/TutorialAssets.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/ExternalTask.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotLayerBase.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/BoardCover.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::tutorials {

namespace {

namespace m3 = gameplay::match3;

// The masks tutorials have laid and not yet removed, oldest first, with the board each covers.
struct OpenTutorialMask {
    // Weak, so the list does not keep a finished board alive; its expiry is the sign that the
    // board has gone.
    std::weak_ptr<m3::Field> field;
    std::shared_ptr<m3::BoardCover> cover;
};

// One list for the whole process, because the step that lays a mask and the one that removes it
// are different objects.
std::vector<OpenTutorialMask>& OpenTutorialMasks() {
    static std::vector<OpenTutorialMask> masks;
    return masks;
}

// A mask whose board has gone (its level ended before the tutorial closed it) is no longer in
// the scene: it is let go, so a later close reaches the mask of the board in play.
void ForgetTutorialMasksOfGoneBoards() {
    auto& masks = OpenTutorialMasks();
    for (auto it = masks.begin(); it != masks.end();) {
        if (it->field.expired()) {
            it->cover->Remove();
            // erase returns the next element, so the iterator moves on by itself only when the
            // mask is kept.
            it = masks.erase(it);
        } else {
            ++it;
        }
    }
}

// Null when the board has no slots or none at the coordinate. The result points into the board's
// own map and may refer to an empty pointer, so callers test both levels and copy the slot if they
// need it across frames.
const std::shared_ptr<m3::Slot>* BoardTutorialSlotAt(const m3::Field& field, int2 coordinate) {
    return field.slots ? field.slots->all.tryGet(coordinate) : nullptr;
}

// A layer of this board's slots (none for an empty list: no slot takes a touch), built on the
// board's own layout rather than on whichever board the first puzzle space shows.
std::shared_ptr<m3::SlotLayer> BoardTutorialLayer(const m3::Field& field,
                                                  const std::vector<std::shared_ptr<m3::Slot>>& slots) {
    auto layer = std::make_shared<m3::SlotLayer>();
    // The coordinates are filled in before Initialize is called with the level.
    for (const auto& slot : slots)
        if (slot) layer->coordinates.push_back(slot->coordinate);
    if (field.level) layer->Initialize(*field.level);
    return layer;
}

// The check of the content's base type is what makes the static_cast valid; null content and
// content of another base type both give null.
m3::Chip* BoardTutorialChipOf(const m3::SlotContent* content) {
    if (!content || content->GetContentBaseType() != typeid(m3::Chip)) return nullptr;
    return static_cast<m3::Chip*>(const_cast<m3::SlotContent*>(content));
}

// [x, y] or {"x": x, "y": y}; false for anything else.
bool ReadBoardTutorialCoordinate(const platform::Json& value, int2& coordinate) {
    // Exactly two integers are taken: [3, 4] reads as (3, 4), while [3, 4, 5] and [1.5, 2] are
    // refused. On false the caller's coordinate is left as it was.
    if (value.is_array() && value.size() == 2 && value[0].is_number_integer() && value[1].is_number_integer()) {
        coordinate = int2(value[0].get<int32_t>(), value[1].get<int32_t>());
        return true;
    }
    if (value.is_object()) {
        const auto x = value.find("x");
        const auto y = value.find("y");
        if (x != value.end() && y != value.end() && x->is_number_integer() && y->is_number_integer()) {
            coordinate = int2(x->get<int32_t>(), y->get<int32_t>());
            return true;
        }
    }
    return false;
}

// An absent name or a value that is not an array leaves the list as it was, while an array
// replaces it. Bad elements are reported and skipped without losing the rest: [[1, 2], "x", [3,
// 4]] gives (1, 2) and (3, 4) with one issue at index 1. With null `issues`, refusals are silent.
void ReadBoardTutorialCoordinates(const platform::Json& record, const char* name, std::vector<int2>& coordinates,
                                  platform::JsonReadIssues* issues) {
    const auto found = record.find(name);
    if (found == record.end()) return;
    const auto member = platform::JsonReadIssues::member(issues, name);
    if (!found->is_array()) {
        if (issues) issues->refuse(*found, "a list of coordinates");
        return;
    }
    coordinates.clear();
    for (size_t i = 0; i < found->size(); ++i) {
        int2 coordinate;
        if (ReadBoardTutorialCoordinate((*found)[i], coordinate)) {
            coordinates.push_back(coordinate);
        } else if (issues) {
            const auto element = platform::JsonReadIssues::element(issues, i);
            issues->refuse((*found)[i], "a coordinate [x, y]");
        }
    }
}

// An absent member keeps the value the step was constructed with, so a record only needs to name
// what differs from the defaults.
template <class T>
void ReadBoardTutorialMember(const platform::Json& record, const char* name, T& member,
                             platform::JsonReadIssues* issues) {
    const auto found = record.find(name);
    if (found == record.end()) return;
    const auto step = platform::JsonReadIssues::member(issues, name);
    platform::readJsonValue(*found, member, issues);
}

std::shared_ptr<TutorialSlotProviderBase> ReadBoardTutorialProvider(const platform::Json& record,
                                                                    platform::JsonReadIssues* issues) {
    const auto found = record.find("provider");
    // A missing or null provider is allowed and raises no issue; a value of an unknown type is
    // refused below. Both leave the step without a provider, which the swipe step treats as no
    // slots.
    if (found == record.end() || found->is_null()) return nullptr;
    const auto member = platform::JsonReadIssues::member(issues, "provider");
    // For a value that is not an object, end() stands for "no type", so the two comparisons below
    // need no separate check.
    const auto type = found->is_object() ? found->find("$type") : found->end();
    std::shared_ptr<TutorialSlotProviderBase> provider;
    if (type != found->end() && *type == "TutorialSlotsToSwipeProvider")
        provider = std::make_shared<TutorialSlotsToSwipeProvider>();
    else if (type != found->end() && *type == "TutorialSlotsToTapProvider")
        provider = std::make_shared<TutorialSlotsToTapProvider>();
    if (!provider) {
        if (issues) issues->refuse(*found, "a swipe or tap slot provider");
        return nullptr;
    }
    ReadBoardTutorialCoordinates(*found, "slotCoordinates", provider->slotCoordinates, issues);
    return provider;
}

// Registers a factory that makes a new step for each record, then lets `read` fill it in; a null
// `read` is for steps with nothing to read. Step is named explicitly at each call, which lets a
// captureless lambda convert to the function pointer.
template <class Step>
void RegisterBoardTutorialStep(TutorialStepKinds& kinds, const char* name,
                               void (*read)(Step&, const platform::Json&, platform::JsonReadIssues*)) {
    kinds.Register(name, [read](const platform::Json& record, platform::JsonReadIssues* issues) {
        auto step = std::make_shared<Step>();
        if (read) read(*step, record, issues);
        return std::static_pointer_cast<TutorialStepAbstract>(step);
    });
}

template <class Step>
void ReadBoardTutorialEnable(Step& step, const platform::Json& record, platform::JsonReadIssues* issues) {
    ReadBoardTutorialMember(record, "enable", step.enable, issues);
}

// Shared by the swipe and the tap step, whose records have the same two members.
template <class Step>
void ReadBoardTutorialSwipe(Step& step, const platform::Json& record, platform::JsonReadIssues* issues) {
    step.provider = ReadBoardTutorialProvider(record, issues);
    ReadBoardTutorialMember(record, "handPrefab", step.handPrefab, issues);
}

}  // namespace

// Fills the caller's pointer through the reference, so that variable must outlive the routine; the
// steps keep both as locals of their own coroutine. There is no time limit, but a board that is
// already there is taken without yielding.
platform::Routine WaitForTutorialField(std::shared_ptr<gameplay::match3::Field>& field) {
    field = m3::PuzzleSpace::CurrentField();
    while (!field) {
        co_yield nullptr;
        field = m3::PuzzleSpace::CurrentField();
    }
}

// Keeps the order of the coordinates, which decides where the hand points and which way it swipes.
// A coordinate without a slot is passed over silently, one without a swapable chip is logged, and
// the result may be shorter than the list: if only one of two slots qualifies, GetAnimationTrigger
// sees a single slot and picks the tap.
std::vector<std::shared_ptr<gameplay::match3::Slot>> TutorialSlotsToSwipeProvider::GetTutorialSlots(
    const gameplay::match3::Field& field) const {
    std::vector<std::shared_ptr<m3::Slot>> slots;
    for (const int2 coordinate : slotCoordinates) {
        const auto* slot = BoardTutorialSlotAt(field, coordinate);
        if (!slot || !*slot) continue;
        const m3::Chip* chip = BoardTutorialChipOf((*slot)->CurrentContent());
        if (chip && chip->swapable) {
            slots.push_back(*slot);
            continue;
        }
        platform::Log::exception(fmt::format(
            "EXCEPTION! TutorialSlotsToSwipeProvider: Given slot '({0})' either does not have a chip or it is not "
            "swapable!",
            coordinate.ToString()));
    }
    return slots;
}

// Unlike the swipe provider, takes a slot whatever it holds.
std::vector<std::shared_ptr<gameplay::match3::Slot>> TutorialSlotsToTapProvider::GetTutorialSlots(
    const gameplay::match3::Field& field) const {
    std::vector<std::shared_ptr<m3::Slot>> slots;
    for (const int2 coordinate : slotCoordinates)
        if (const auto* slot = BoardTutorialSlotAt(field, coordinate); slot && *slot) slots.push_back(*slot);
    return slots;
}

platform::Routine TutorialStepBlockFieldInteraction::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    std::shared_ptr<m3::Field> field;
    auto finding = WaitForTutorialField(field);
    co_yield finding;
    // A layer built from no slots lets no touch through, and it stays on the board after this step
    // ends, until something else sets the layer.
    field->interactionLayer = BoardTutorialLayer(*field, {});
}

platform::Routine TutorialStepUnBlockFieldInteraction::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    std::shared_ptr<m3::Field> field;
    auto finding = WaitForTutorialField(field);
    co_yield finding;
    // Clears whatever layer is set, without bringing back one that was there before the block.
    field->interactionLayer = nullptr;
}

platform::Routine TutorialStepApplyBlackMaskToNonTutorialSlots::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    std::shared_ptr<m3::Field> field;
    auto finding = WaitForTutorialField(field);
    co_yield finding;
    const auto& highlight = slotsToHighlightProvider.GetSlotsToHighlight();
    const std::set<int2> kept(highlight.begin(), highlight.end());
    // Holds the board's slots that are not highlighted: with slots (0, 0), (1, 0) and (2, 0) and
    // (1, 0) highlighted, it gets (0, 0) and (2, 0). A highlighted coordinate without a slot
    // changes nothing here.
    std::vector<int2> masked;
    if (field->slots)
        for (const auto& [coordinate, slot] : field->slots->all)
            if (!kept.count(coordinate)) masked.push_back(coordinate);
    // References, instantiator and maker may each be missing; any of these ends in the error
    // below, and the step finishes so that the tutorial can go on.
    const auto maker =
        references && references->instantiator ? references->instantiator->tryResolve<m3::BoardCoverMaker>() : nullptr;
    auto mask =
        maker ? maker->CoverAround(slotsMaskPrefab, field->slots ? field->slots->slotsBody : nullptr, masked, highlight)
              : nullptr;
    if (!mask) {
        platform::Log::error(
            fmt::format("TutorialStepApplyBlackMaskToNonTutorialSlots: no mask from '{0}' over the board; the board "
                        "stays uncovered",
                        slotsMaskPrefab));
        co_return;
    }
    ForgetTutorialMasksOfGoneBoards();
    OpenTutorialMasks().push_back({field, std::move(mask)});
}

platform::Routine TutorialStepCloseBlackTutorialMask::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    ForgetTutorialMasksOfGoneBoards();
    auto& masks = OpenTutorialMasks();
    if (!masks.empty()) {
        // The cover is copied out because erasing the entry drops the list's own reference. One
        // call removes one mask, the oldest: after masks A and B are laid, the first close takes A
        // and the second B. With no mask open, the step does nothing.
        const auto mask = masks.front().cover;
        masks.erase(masks.begin());
        mask->Remove();
    }
    co_return;
}

size_t TutorialStepCloseBlackTutorialMask::OpenMaskCount() {
    // Counting also drops the masks of gone boards, so the number covers only boards that still
    // exist.
    ForgetTutorialMasksOfGoneBoards();
    return OpenTutorialMasks().size();
}

std::string TutorialStepSwipeChips::GetAnimationTrigger(
    const std::vector<std::shared_ptr<gameplay::match3::Slot>>& slots) {
    // A single slot is a tap. With none, or with an empty pointer among the first two, the right
    // swipe is the fallback.
    if (slots.size() == 1) return TapTrigger;
    if (slots.size() < 2 || !slots[0] || !slots[1]) return SwipeRightTrigger;
    // The direction runs from the first slot to the second: (4, 2) then (3, 2) gives (-1, 0). The
    // comparison is exact, so a difference equal to none of the three directions also gets the
    // right swipe.
    const int2 d = slots[1]->coordinate - slots[0]->coordinate;
    if (d == int2::up) return SwipeUpTrigger;
    if (d == int2::down) return SwipeDownTrigger;
    if (d == int2::left) return SwipeLeftTrigger;
    return SwipeRightTrigger;
}

platform::Routine TutorialStepSwipeChips::ShowTutorialStep(std::shared_ptr<tutorials::TutorialReferences> references) {
    return Run(this, std::move(references));
}

// Works through a raw pointer to the step, which must therefore stay alive until the routine has
// ended.
platform::Routine TutorialStepSwipeChips::Run(TutorialStepSwipeChips* step,
                                              std::shared_ptr<tutorials::TutorialReferences> references) {
    // Kept on the step because WaitForSuccessfulMove takes no arguments: the swipe wait reads
    // Field and the tap wait reads TutorialReferences.
    step->TutorialReferences = references;
    step->Field = nullptr;
    std::shared_ptr<m3::Field> field;
    auto finding = WaitForTutorialField(field);
    co_yield finding;
    step->Field = field;
    std::vector<std::shared_ptr<m3::Slot>> slots;
    if (step->provider) slots = step->provider->GetTutorialSlots(*field);
    // Remembered before it is replaced, so that the layer of an earlier step comes back after the
    // move. The new layer is set before the wait for stability, which already limits touches while
    // the board settles.
    const std::shared_ptr<m3::SlotLayerBase> before = field->interactionLayer;
    field->interactionLayer = BoardTutorialLayer(*field, slots);
    const std::shared_ptr<m3::LevelGameplay> gameplay = field->gameplay;
    if (gameplay) {
        auto stable = gameplay->WaitStable();
        co_yield stable;
    }
    // Removes a hand left from an earlier run of this step. It has to come before handMaker_ is
    // resolved again below, so that the hand goes back to the maker that created it.
    step->RemoveHand();
    // Released however the routine ends, so a stopped tutorial never keeps the board's machine.
    struct HeldTask {
        std::shared_ptr<m3::ExternalTask> task;
        ~HeldTask() {
            if (task) task->Dispose();
        }
    } held{gameplay ? gameplay->NewExternalTask() : nullptr};
    // Access is awaited before the hint is hidden and the hand is placed, so both happen while
    // this step holds the board's task.
    if (held.task) {
        auto access = held.task->WaitAccess();
        co_yield access;
    }
    if (gameplay) {
        // The step's own address is its key in the list of hint lockers; the same address takes it
        // out again after the move.
        gameplay->hintLockers.push_back(step);
        gameplay->HideHintAndStopCoroutine();
    }
    step->handMaker_ =
        references && references->instantiator ? references->instantiator->tryResolve<TutorialHandMaker>() : nullptr;
    step->ShowHand(slots);
    // The task is given back before the wait for the player's move, not at the end of the routine.
    // Clearing the pointer keeps the destructor from disposing of it a second time.
    if (held.task) {
        held.task->Dispose();
        held.task = nullptr;
    }
    auto waiting = step->WaitForSuccessfulMove();
    co_yield waiting;
    field->interactionLayer = before;
    if (gameplay) {
        auto& lockers = gameplay->hintLockers;
        // Removes each entry equal to this step and leaves other lockers in place, so hints stay
        // locked if something else still asks for it.
        lockers.erase(std::remove(lockers.begin(), lockers.end(), static_cast<const void*>(step)), lockers.end());
    }
    step->RemoveHand();
}

// Each way out without a hand simply returns, so the step still waits for the move. An empty
// prefab name is a valid choice and logs nothing; a missing piece or maker is logged.
void TutorialStepSwipeChips::ShowHand(const std::vector<std::shared_ptr<gameplay::match3::Slot>>& slots) {
    if (handPrefab.empty()) return;
    // Designer data that names no slot to point at, or a first slot without a piece, shows no hand.
    const m3::SlotContent* piece = !slots.empty() && slots.front() ? slots.front()->CurrentContent() : nullptr;
    if (!piece) {
        platform::Log::error(
            fmt::format("TutorialStepSwipeChips: no piece in the first tutorial slot to point '{0}' at; no hand is "
                        "shown",
                        handPrefab));
        return;
    }
    if (!handMaker_) {
        platform::Log::error(
            fmt::format("TutorialStepSwipeChips: nothing makes the hand '{0}'; no hand is shown", handPrefab));
        return;
    }
    // The board is stable here, so a piece drawn without a body of its own stands at its slot.
    const m3::SpaceObject* body = piece->body();
    hand_ = handMaker_->CreateHand(handPrefab, body ? body->transform().position() : slots.front()->WorldPosition());
    if (!hand_) return;
    // The animator is looked for on the hand itself and then among its children. A hand without
    // one is still shown, just without a trigger.
    auto* animator = hand_->getComponent<platform::Animator>();
    if (!animator) animator = hand_->getComponentInChildren<platform::Animator>(true);
    if (animator) animator->SetTrigger(GetAnimationTrigger(slots));
}

void TutorialStepSwipeChips::RemoveHand() {
    if (!hand_) return;
    platform::GameObject* shown = hand_;
    // Cleared before the hand is destroyed, so a second call finds nothing to do; Run relies on
    // this by calling it both before and after the move.
    hand_ = nullptr;
    if (handMaker_) handMaker_->DestroyHand(*shown);
}

// Wait is set before the handler is attached, so a move reported right after subscribing is not
// overwritten. The local copy of the field keeps the board and its events alive until the handler
// is disconnected.
platform::Routine TutorialStepSwipeChips::WaitForSuccessfulMove() {
    const auto field = Field;
    Wait = true;
    platform::Connection moved;
    if (field && field->events) moved = field->events->onMoveSuccess.Add([this] { Wait = false; });
    while (Wait) co_yield nullptr;
    moved.disconnect();
}

// The tap counterpart of the wait above: it ends on the booster's target signal instead of a
// successful swap. The local copy of the references is held for as long as the subscription lasts.
platform::Routine TutorialStepTapToSlot::WaitForSuccessfulMove() {
    const auto references = TutorialReferences;
    const auto bus = references ? references->signalBus : nullptr;
    Wait = true;
    // A signal the bus does not know is never fired: waiting for it would hold the tutorial for ever.
    if (!bus || !bus->IsSignalDeclared<gameplay::match3::OmbSignalBoosterTargetSelected>()) {
        platform::Log::error("TutorialStepTapToSlot: the booster's target signal is not on the bus; the step ends");
        co_return;
    }
    auto selected = bus->Subscribe<gameplay::match3::OmbSignalBoosterTargetSelected>([this] { Wait = false; });
    while (Wait) co_yield nullptr;
    selected.unsubscribe();
}

platform::Routine TutorialStepWaitGameplayStable::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    std::shared_ptr<m3::Field> field;
    auto finding = WaitForTutorialField(field);
    co_yield finding;
    float elapsed = 0.0f;
    // The board is looked at before time is counted, so a stable board, one without gameplay, or a
    // timeout of 0 ends the step without a yield. With a timeout of 1 and frames of 0.25 s, an
    // unstable board holds it for four frames.
    while (field->gameplay && !field->gameplay->IsStable() && elapsed < timeout) {
        co_yield nullptr;
        const auto* loop = platform::FrameLoop::main();
        elapsed += loop ? loop->time().deltaTime() : 0.0f;
    }
}

platform::Routine TutorialStepWaitUntilSlotHasGivenChip::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    std::shared_ptr<m3::Field> field;
    auto finding = WaitForTutorialField(field);
    co_yield finding;
    const auto* found = BoardTutorialSlotAt(*field, slotCoords);
    // A coordinate without a slot ends the step at once, since no chip could ever arrive there.
    if (!found || !*found) co_return;
    // Copied out of the board's map, so the slot stays valid over the frames of the wait.
    const std::shared_ptr<m3::Slot> slot = *found;
    // Looks through all contents of the slot, not just the current one, and needs both a chip and
    // the matching ID. It is run again each frame, with no time limit.
    const auto holdsChip = [&] {
        for (const auto& content : slot->GetAllContent())
            if (BoardTutorialChipOf(content.get()) && content->ID() == chipID) return true;
        return false;
    };
    while (!holdsChip()) co_yield nullptr;
}

// The strings are the names that tutorial records use, so changing one stops existing records from
// finding their step. Steps registered with a null reader take nothing from their record.
void RegisterBoardTutorialSteps(TutorialStepKinds& kinds) {
    RegisterBoardTutorialStep<TutorialStepBlockFieldInteraction>(kinds, "TutorialStepBlockFieldInteraction", nullptr);
    RegisterBoardTutorialStep<TutorialStepUnBlockFieldInteraction>(kinds, "TutorialStepUnBlockFieldInteraction",
                                                                   nullptr);
    RegisterBoardTutorialStep<TutorialStepCloseBlackTutorialMask>(kinds, "TutorialStepCloseBlackTutorialMask", nullptr);
    RegisterBoardTutorialStep<TutorialStepApplyBlackMaskToNonTutorialSlots>(
        kinds, "TutorialStepApplyBlackMaskToNonTutorialSlots",
        [](TutorialStepApplyBlackMaskToNonTutorialSlots& step, const platform::Json& record,
           platform::JsonReadIssues* issues) {
            // A provider that is absent or not an object is passed over without an issue and
            // leaves the default highlight, which is looser than the reading of slotCoords below.
            if (const auto provider = record.find("slotsToHighlightProvider");
                provider != record.end() && provider->is_object()) {
                const auto member = platform::JsonReadIssues::member(issues, "slotsToHighlightProvider");
                ReadBoardTutorialCoordinates(*provider, "highlightSlots", step.slotsToHighlightProvider.highlightSlots,
                                             issues);
            }
            ReadBoardTutorialMember(record, "slotsMaskPrefab", step.slotsMaskPrefab, issues);
        });
    RegisterBoardTutorialStep<TutorialStepSwipeChips>(kinds, "TutorialStepSwipeChips",
                                                      &ReadBoardTutorialSwipe<TutorialStepSwipeChips>);
    RegisterBoardTutorialStep<TutorialStepTapToSlot>(kinds, "TutorialStepTapToSlot",
                                                     &ReadBoardTutorialSwipe<TutorialStepTapToSlot>);
    RegisterBoardTutorialStep<TutorialStepWaitGameplayStable>(
        kinds, "TutorialStepWaitGameplayStable",
        [](TutorialStepWaitGameplayStable& step, const platform::Json& record, platform::JsonReadIssues* issues) {
            ReadBoardTutorialMember(record, "timeout", step.timeout, issues);
        });
    RegisterBoardTutorialStep<TutorialStepWaitUntilSlotHasGivenChip>(
        kinds, "TutorialStepWaitUntilSlotHasGivenChip",
        [](TutorialStepWaitUntilSlotHasGivenChip& step, const platform::Json& record,
           platform::JsonReadIssues* issues) {
            if (const auto coords = record.find("slotCoords"); coords != record.end()) {
                const auto member = platform::JsonReadIssues::member(issues, "slotCoords");
                // A malformed coordinate is reported, and the step keeps its default slotCoords.
                if (!ReadBoardTutorialCoordinate(*coords, step.slotCoords) && issues)
                    issues->refuse(*coords, "a coordinate [x, y]");
            }
            ReadBoardTutorialMember(record, "chipID", step.chipID, issues);
        });
    // The five booster button steps share one reader, as each takes only `enable` from its record.
    RegisterBoardTutorialStep<TutorialStepEnableBoosterButtonGPBooster1>(
        kinds, "TutorialStepEnableBoosterButtonGPBooster1",
        &ReadBoardTutorialEnable<TutorialStepEnableBoosterButtonGPBooster1>);
    RegisterBoardTutorialStep<TutorialStepEnableBoosterButtonGPBooster2>(
        kinds, "TutorialStepEnableBoosterButtonGPBooster2",
        &ReadBoardTutorialEnable<TutorialStepEnableBoosterButtonGPBooster2>);
    RegisterBoardTutorialStep<TutorialStepEnableBoosterButtonGPBooster3>(
        kinds, "TutorialStepEnableBoosterButtonGPBooster3",
        &ReadBoardTutorialEnable<TutorialStepEnableBoosterButtonGPBooster3>);
    RegisterBoardTutorialStep<TutorialStepEnableBoosterButtonGPBooster4>(
        kinds, "TutorialStepEnableBoosterButtonGPBooster4",
        &ReadBoardTutorialEnable<TutorialStepEnableBoosterButtonGPBooster4>);
    RegisterBoardTutorialStep<TutorialStepEnableAllBoosterButtons>(
        kinds, "TutorialStepEnableAllBoosterButtons", &ReadBoardTutorialEnable<TutorialStepEnableAllBoosterButtons>);
}

// A new registry with the board's steps alone; records that name other steps need
// AllTutorialStepKinds.
std::shared_ptr<TutorialStepKinds> BoardTutorialStepKinds() {
    auto kinds = std::make_shared<TutorialStepKinds>();
    RegisterBoardTutorialSteps(*kinds);
    return kinds;
}

}  // namespace ombrix::map::tutorials
