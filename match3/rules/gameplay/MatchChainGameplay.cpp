/*
 * Turns a finger's drag into an ordered chain of slots and plays it when the finger lifts.
 * OnTouchBegin opens the chain and remembers the finger, and OnTouch then grows or shortens it
 * through Select and UnselectLast. Both of these end in OnStackChanged, which derives the colour
 * and the line from the stack again. OnTouchEnd takes the chain out of the shared stack, checks
 * that a turn is allowed, and starts either a mix of two chips or HitChain. The touch handlers
 * share the stack, its colour, the filling flag and the finger id, while the routines work on
 * their own copies.
 */
#include "match3/rules/gameplay/MatchChainGameplay.h"

#include <algorithm>

#include "core/random/QRandom.h"
#include "core/serialization/Reader.h"
#include "core/serialization/Writer.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/SwapData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LazyColorBake.h"
#include "match3/rules/gameplay/GameplayModeParts.h"
#include "match3/rules/gameplay/MatchClickGameplay.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceTime.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Exceptions.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

using SlotList = std::vector<std::shared_ptr<Slot>>;

constexpr const char* HitSource = "MatchChainGameplay_HitChain";
constexpr const char* ChainMixSource = "MatchChainGameplay_Mix";

bool AreStraightNeighbours(const Slot& a, const Slot& b) { return a.coordinate.FourSideDistanceTo(b.coordinate) == 1; }

// The first chained slot that holds an ordinary chip, where the chain's power-up appears.
std::shared_ptr<Slot> FirstOrdinaryChipSlot(const SlotList& chain) {
    // Chips that are not default ones are passed over. A chain without an ordinary chip gives
    // null, and HitChain then leaves no power-up.
    for (const auto& slot : chain)
        if (const auto chip = ChipIn(*slot); chip && chip->IsDefault()) return slot;
    return nullptr;
}

}  // namespace

bool ChainCombination::Fits(const SlotList& chain) const {
    const GroupShape shape = GroupShape::Of(chain);
    // A chain runs through every row and column between its ends: it covers one more of each
    // than it spans.
    if (shape.pieces < std::max(1, count)) return false;
    // Spans are differences of coordinates, so one is added to get rows and columns. Four slots
    // side by side have a row span of 0 and a column span of 3, which gives 1 row and 4 columns.
    // They fit a row asking for count 4, vertical 1 and horizontal 4.
    return GroupShape::Fits(shape.pieces, shape.rowSpan + 1, shape.columnSpan + 1, count, verticalCount,
                            horizontalCount);
}

void ChainCombination::Serialize(brintel::serialization::Writer& writer) const {
    // The keys are shorter than the field names and have to stay the same as those in Deserialize,
    // or written tables no longer read back.
    writer.Write("bomb", bomb);
    writer.Write("count", count);
    writer.Write("vertical", verticalCount);
    writer.Write("horizontal", horizontalCount);
}

void ChainCombination::Deserialize(const brintel::serialization::Reader& reader) {
    reader.Read("bomb", bomb);
    reader.Read("count", count);
    reader.Read("vertical", verticalCount);
    reader.Read("horizontal", horizontalCount);
}

MatchChainGameplay::MatchChainGameplay() = default;
MatchChainGameplay::~MatchChainGameplay() = default;

void MatchChainGameplay::Register(platform::Instantiator& instantiator) {
    instantiator.registerClass<MatchChainGameplay, LevelContent, LevelGameplay>();
}

void MatchChainGameplay::Construct(std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                                   std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                                   std::shared_ptr<match3::AudioController> audioController) {
    // Copied before the parameter is moved into the base call below, which leaves it empty.
    _prefabsContainer = prefabsContainer;
    // As in the match-three mode: the slot grid is no class the container builds, so the mode
    // keeps the container's instantiator away from the board's content.
    LevelContent::Construct(nullptr, std::move(prefabsContainer), std::move(itemCreator), std::move(audioController));
}

std::shared_ptr<IColorBake> MatchChainGameplay::GetColorBake() { return std::make_shared<LazyColorBake>(); }

std::shared_ptr<IChipColorStrategy> MatchChainGameplay::CreateChipColorStrategy() {
    return MakeBuildColorStrategy(*this);
}

void MatchChainGameplay::SetupControl(TouchControl& touch) {
    // The handlers capture the bare this, so the connections are kept as members for ClearControl
    // to cut.
    touchBegan = touch.onTouchBegin.connect([this](const std::shared_ptr<TouchStory>& story) { OnTouchBegin(story); });
    touchMoved = touch.onTouch.connect([this](const std::shared_ptr<TouchStory>& story) { OnTouch(story); });
    touchEnded = touch.onTouchEnd.connect([this](const std::shared_ptr<TouchStory>& story) { OnTouchEnd(story); });
}

void MatchChainGameplay::ClearControl(TouchControl&) {
    touchBegan.disconnect();
    touchMoved.disconnect();
    touchEnded.disconnect();
}

// Whether a turn is allowed is not asked here but on release, so a chain can be drawn on a busy
// board and is then dropped.
void MatchChainGameplay::OnTouchBegin(const std::shared_ptr<TouchStory>& story) {
    // One chain at a time: a second finger does not start another.
    if (!story || stackFilling || story->IsOverUI || !IsPlaying() || IsLevelComplete() || !space) return;
    const auto slot = space->clickables.Cast<Slot>(story->currentWorldPosition, Slot::Offset);
    if (!slot || !ChipIn(*slot)) return;
    stack.clear();
    stackFilling = true;
    stackFinger = story->fingerId;
    // Raised while the stack is still empty; the count of 1 follows from Select.
    onStartFillingStack.raise();
    Select(slot);
}

// Each call adds or removes at most one slot, and touches of any finger but the one that began the
// chain are ignored.
void MatchChainGameplay::OnTouch(const std::shared_ptr<TouchStory>& story) {
    if (!story || !stackFilling || story->fingerId != stackFinger || stack.empty() || !space) return;
    const platform::Vector2 last = stack.back()->position();
    platform::Vector2 point = space->clickables.GetPoint(story->currentWorldPosition);
    const platform::Vector2 offset = point - last;
    // The limit is applied in board units. With the last slot at (3, 1) and the finger at (5, 1),
    // the offset is 2 long, so the point looked up becomes (3.7, 1).
    if (offset.magnitude() > MaxReach) point = last + offset.normalized() * MaxReach;
    const auto slot = space->clickables.Cast<Slot>(space->clickables.GetWorldPoint(point), Slot::Offset);
    if (!slot || slot == stack.back()) return;
    // Tested before CanJoin, which refuses slots already in the chain. With A, B and C chained,
    // moving back over B takes off C, while moving onto A does nothing.
    if (stack.size() >= 2 && slot == stack[stack.size() - 2]) {
        UnselectLast();
        return;
    }
    if (CanJoin(slot)) Select(slot);
}

void MatchChainGameplay::OnTouchEnd(const std::shared_ptr<TouchStory>& story) {
    if (!story || !stackFilling || story->fingerId != stackFinger) return;
    stackFilling = false;
    SlotList chain = std::move(stack);
    // Saved now, because OnStackChanged below works on the emptied stack and resets the colour to
    // none.
    const ItemColorInfo colour = stackColor;
    stack.clear();
    // The count of 0 and the release are announced for chains that are too short or blocked as
    // well, so the drawn line goes away in those cases too.
    OnStackChanged();
    onReleaseStack.raise();
    if (chain.size() < 2 || PlayerTurnBlocked(*this, chain)) return;
    // The turn is counted once, here, for both the mix and the hit chain. Chains dropped above
    // cost none.
    OnNextTurn();
    if (chain.size() == 2)
        if (const auto* recipe = FindMix(mixes, ChipIn(*chain[0]), ChipIn(*chain[1]))) {
            // The first chained chip travels and the second one's slot receives the mix. The mix
            // id is handed over as a copy, so the routine does not depend on the recipe table.
            RunRoutine(ApproachAndMix(Self(), _prefabsContainer, chain[1], chain[0], recipe->Mix, MixApproachDuration,
                                      dataholders::SwapData::DefaultMoveCurve(), ChainMixSource));
            return;
        }
    RunRoutine(HitChain(std::move(chain), colour));
}

bool MatchChainGameplay::CanJoin(const std::shared_ptr<Slot>& slot) const {
    if (!slot || stack.empty() || std::find(stack.begin(), stack.end(), slot) != stack.end()) return false;
    if (!AreStraightNeighbours(*slot, *stack.back())) return false;
    const auto chip = ChipIn(*slot);
    if (!chip) return false;
    // A recipe counts only for the second slot and regardless of colour. If the two chips have no
    // matchable colour, the colour test below then refuses a third.
    if (stack.size() == 1 && FindMix(mixes, ChipIn(*stack.front()), chip)) return true;
    const auto colour = MatchableColour(chip.get());
    if (!colour) return false;
    // The new piece is compared with the whole chain and not just its end. After a red and a
    // universal piece, a blue one might match the universal piece, but the red one keeps it out.
    return std::all_of(stack.begin(), stack.end(), [&](const auto& chained) {
        const auto chainedColour = MatchableColour(chained->GetCurrentContent().get());
        return chainedColour && ItemColorInfoExtensions::IsMatchWith(*chainedColour, *colour);
    });
}

void MatchChainGameplay::Select(std::shared_ptr<Slot> slot) {
    // The push comes first because the slot pointer is moved into the stack on the next line.
    if (const auto board = field.lock()) Bounce(*board, slot->position(), selectBouncing);
    stack.push_back(std::move(slot));
    OnStackChanged();
}

// Needs a chain that is not empty. OnTouch calls it with two or more slots, so dragging back never
// takes off the first.
void MatchChainGameplay::UnselectLast() {
    const auto removed = stack.back();
    stack.pop_back();
    if (const auto board = field.lock()) Bounce(*board, removed->position(), unselectBouncing);
    OnStackChanged();
}

void MatchChainGameplay::OnStackChanged() {
    // The colour is worked out anew each time, which serves adding and removing alike. A lone
    // universal piece gives none, a red one joining it gives red, and taking the red one off gives
    // none again.
    stackColor = ItemColorInfo::None();
    for (const auto& slot : stack)
        if (const auto colour = MatchableColour(slot->GetCurrentContent().get()); colour && colour->IsKnown()) {
            stackColor = *colour;
            break;
        }
    line.clear();
    for (const auto& slot : stack) line.push_back(slot->position());
    // Raised last, so listeners already see the new colour and line.
    onStackCountChanged.raise(static_cast<int32_t>(stack.size()));
}

const ChainCombination* MatchChainGameplay::GetCombo(const SlotList& chain) const {
    // The order of the table decides: a loose row placed early hides stricter rows after it. The
    // result points into the table.
    for (const auto& row : combinations)
        if (row.Fits(chain)) return &row;
    return nullptr;
}

// The inner routine gets its values as parameters, which are kept in its own frame. Captures would
// live in the temporary lambda and be gone by the first resume. The shared pointer to the mode
// keeps the mode alive while the routine runs.
platform::Routine MatchChainGameplay::HitChain(SlotList chain, ItemColorInfo colour) {
    // Only the yields below wait; the steps between them run within one frame.
    return [](std::shared_ptr<MatchChainGameplay> self, SlotList cells, ItemColorInfo tint) -> platform::Routine {
        const auto board = self->field.lock();
        const auto owner = self->context();
        if (!board || !owner) co_return;
        // Both are released when the routine ends, however it ends.
        auto lock = self->slots ? self->slots->Lock(cells) : nullptr;
        auto ticket = MatchingPool::Get(owner)->Use(HitSource);

        // The slot and the record are settled before the first hit, while the chips still stand in
        // their cells. A record left null means no power-up from here on.
        const auto bombSlot = FirstOrdinaryChipSlot(cells);
        std::shared_ptr<dataholders::BombChipBaseData> bombRecord;
        if (const auto* combo = self->GetCombo(cells); combo && bombSlot && self->_prefabsContainer)
            self->_prefabsContainer->TryGetData(combo->bomb, bombRecord);

        // One id ties together all hits of the chain, the pieces struck and the power-up.
        const int64_t id = brintel::utilities::QRandom::main().Seed();
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            // The pause comes before each hit but the first, so five slots take four pauses, 0.2
            // in board time. Without a clock the hits follow each other at once.
            if (it != cells.rbegin()) {
                SpaceTime* clock = self->time();
                auto pause = clock ? clock->Wait(HitSpacing) : platform::Routine();
                if (pause) co_yield pause;
            }
            const auto& cell = *it;
            // Each cell gets a hit of its own, so that only the one on the power-up's slot is
            // marked as making it.
            auto hit = std::make_shared<HitContext>(owner, SlotList{cell}, HitReason::Matching, tint, nullptr, nullptr,
                                                    false, false, false, MixHitType::Null);
            hit->solutionID = id;
            hit->willMakePowerUp = bombRecord && cell == bombSlot;
            hit->TriggerOnHit();
            // The content is read again after the pause, as the cell may have changed or emptied
            // meanwhile. It is marked before the hit so that the id is already on it when the hit
            // arrives.
            if (const auto content = cell->GetCurrentContent()) content->solutionID = id;
            cell->Hit(hit);
            Bounce(*board, cell->position(), self->unselectBouncing);
        }
        if (!bombRecord) co_return;
        // The power-up is tinted only by a known colour; a chain without one passes no colour on.
        const std::optional<ItemColorInfo> bombColour =
            tint.type == ItemColor::Known ? std::optional<ItemColorInfo>(tint) : std::nullopt;
        // Placed after the last hit, with the chain's slots still locked.
        if (const auto made = PlacePowerUp(*board, *bombSlot, *bombRecord, bombColour, id, self->events.get(),
                                           "MatchChainGameplay.HitChain"))
            if (auto* motion = made->kinds().motion) motion->StartSimulation(-1.0f);
    }(std::static_pointer_cast<MatchChainGameplay>(Self()), std::move(chain), colour);
}

bool MatchChainGameplay::IsThereAnyPotentialTurns() {
    if (!slots) return false;
    for (const auto& [coordinate, slot] : slots->all) {
        // An empty cell or a missing slot has no colour and is passed over. Only colours are
        // compared here; the mix recipes are not consulted.
        const auto colour = slot ? MatchableColour(slot->GetCurrentContent().get()) : std::nullopt;
        if (!colour) continue;
        for (const Side side : sidesToCheck) {
            const auto near = (*slot)[side];
            const auto nearColour = near ? MatchableColour(near->GetCurrentContent().get()) : std::nullopt;
            if (nearColour && ItemColorInfoExtensions::IsMatchWith(*colour, *nearColour)) return true;
        }
    }
    return false;
}

std::pair<SlotList, std::shared_ptr<Slot>> MatchChainGameplay::GetSlotsForPredeterminedShuffleSolution(
    const std::shared_ptr<Slot>&, int32_t) {
    throw platform::InvalidOperationException("MatchChainGameplay has no predetermined shuffle patterns");
}

}  // namespace ombrix::gameplay::match3
