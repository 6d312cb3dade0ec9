/*
 * Plays a board on which a tap makes the move. OnTouchBegin only notes the tapped slot and prompts
 * the matching processor; Matching takes up that slot and decides what the tap means. A power-up
 * is mixed with a neighbour or set off by itself, and any other piece is matched together with the
 * group GetGroup finds around it. MatchGroup pulls the group together, hits it and may leave a
 * power-up in the tapped slot. The turn is counted in Matching, once a move is certain. The shape
 * measurements here also serve the chain mode.
 */
#include "match3/rules/gameplay/MatchClickGameplay.h"

#include <algorithm>
#include <climits>
#include <deque>

#include "core/random/QRandom.h"
#include "core/serialization/Reader.h"
#include "core/serialization/Writer.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/IContentWithOverlay.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LazyColorBake.h"
#include "match3/rules/gameplay/GameplayModeParts.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/rules/matching/MatchingProcessor.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Exceptions.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

namespace {

using SlotList = std::vector<std::shared_ptr<Slot>>;

constexpr const char* ClickMatchSource = "MatchClickGameplay_Matching";
constexpr const char* ClickMixSource = "MatchClickGameplay_Mix";

// Gives 0 when there is no frame loop, which MatchGroup takes as the sign to finish its pull at
// once.
float UnscaledFrameDelta() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledDeltaTime() : 0.0f;
}

// The colour of the group: that of its first piece with a known colour, else unknown.
ItemColorInfo GroupColour(const SlotList& group) {
    // Universal pieces are skipped, so a universal piece followed by a red one gives red.
    for (const auto& slot : group)
        if (const auto colour = MatchableColour(slot->GetCurrentContent().get()); colour && colour->IsKnown())
            return *colour;
    return ItemColorInfoExtensions::Unknown();
}

// Runs evenly from 0 to 1, where the chain mode's mix uses the default swap curve.
platform::AnimationCurve Linear() {
    return platform::AnimationCurve{{platform::Keyframe{0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f},
                                     platform::Keyframe{1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f}}};
}

}  // namespace

GroupShape GroupShape::Of(const SlotList& group) {
    GroupShape shape;
    if (group.empty()) return shape;
    // The limits start inverted, so the first slot sets all four of them.
    int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (const auto& slot : group) {
        minX = std::min(minX, slot->coordinate.X());
        maxX = std::max(maxX, slot->coordinate.X());
        minY = std::min(minY, slot->coordinate.Y());
        maxY = std::max(maxY, slot->coordinate.Y());
    }
    shape.pieces = static_cast<int32_t>(group.size());
    // These are spans and not counts. Slots at (2, 3), (3, 3) and (4, 3) give 3 pieces, a row span
    // of 0 and a column span of 2.
    shape.rowSpan = maxY - minY;
    shape.columnSpan = maxX - minX;
    return shape;
}

bool GroupShape::Fits(int32_t pieces, int32_t rows, int32_t columns, int32_t count, int32_t vertical,
                      int32_t horizontal) {
    if (pieces < count || rows < vertical || columns < horizontal) return false;
    // Equal minimums ask for no direction. Otherwise the shape must also lie the way the larger
    // minimum points. With vertical 3 and horizontal 1, a shape of 4 by 2 passes, while 3 rows by
    // 5 columns fails although both minimums are met.
    if (vertical == horizontal) return true;
    // A square counts as upright, so 3 by 3 fits vertical 3 and horizontal 1 but not the reverse.
    const bool upright = rows >= columns;
    return vertical > horizontal ? upright : !upright;
}

bool ClickCombination::Fits(const GroupShape& shape) const {
    // The plain spans are compared here, without the one the chain mode adds. Four pieces in one
    // column have a row span of 3, so vertCount 3 asks for four rows, while the chain table would
    // say 4 for the same shape.
    return GroupShape::Fits(shape.pieces, shape.rowSpan, shape.columnSpan, count, vertCount, horizCount);
}

void ClickCombination::Serialize(brintel::serialization::Writer& writer) const {
    // These keys differ from those of the chain table, so rows of the two kinds are not
    // interchangeable.
    writer.Write("bomb", bomb);
    writer.Write("count", count);
    writer.Write("vertCount", vertCount);
    writer.Write("horizCount", horizCount);
}

void ClickCombination::Deserialize(const brintel::serialization::Reader& reader) {
    reader.Read("bomb", bomb);
    reader.Read("count", count);
    reader.Read("vertCount", vertCount);
    reader.Read("horizCount", horizCount);
}

MatchClickGameplay::MatchClickGameplay() = default;
MatchClickGameplay::~MatchClickGameplay() = default;

void MatchClickGameplay::Register(platform::Instantiator& instantiator) {
    instantiator.registerClass<MatchClickGameplay, LevelContent, LevelGameplay>();
}

void MatchClickGameplay::Construct(std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                                   std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                                   std::shared_ptr<match3::AudioController> audioController) {
    _prefabsContainer = prefabsContainer;
    // As in the match-three mode: the slot grid is no class the container builds, so the mode
    // keeps the container's instantiator away from the board's content.
    LevelContent::Construct(nullptr, std::move(prefabsContainer), std::move(itemCreator), std::move(audioController));
}

std::shared_ptr<IColorBake> MatchClickGameplay::GetColorBake() { return std::make_shared<LazyColorBake>(); }

std::shared_ptr<IChipColorStrategy> MatchClickGameplay::CreateChipColorStrategy() {
    return MakeBuildColorStrategy(*this);
}

std::shared_ptr<LevelContent> MatchClickGameplay::CreateMatchingProcessor() {
    MatchingPool::Get(context());
    return std::make_shared<MatchingProcessor>();
}

void MatchClickGameplay::InitializeAsActive() {
    LevelGameplay::InitializeAsActive();
    SetState(State::MatchingAllowed, true);
}

void MatchClickGameplay::SetupControl(TouchControl& touch) {
    touchBegan = touch.onTouchBegin.connect([this](const std::shared_ptr<TouchStory>& story) { OnTouchBegin(story); });
}

void MatchClickGameplay::ClearControl(TouchControl&) { touchBegan.disconnect(); }

void MatchClickGameplay::OnStateChanged(State previous, State current) {
    // Acts only when the Playing flag flips, in either direction; changes of other flags leave the
    // overlays alone.
    if (HasFlag(previous, State::Playing) == HasFlag(current, State::Playing) || !slots) return;
    for (const auto& [coordinate, slot] : slots->all) {
        const auto content = slot ? slot->GetCurrentContent() : nullptr;
        if (auto* overlaid = dynamic_cast<IContentWithOverlay*>(content.get())) overlaid->SetOverlay({});
    }
}

// Whether the tap is a move is left to Matching, so the slot bounces even when nothing comes of
// it.
void MatchClickGameplay::OnTouchBegin(const std::shared_ptr<TouchStory>& story) {
    if (!story || story->IsOverUI || IsLevelComplete() || !space) return;
    const auto slot = space->clickables.Cast<Slot>(story->currentWorldPosition, Slot::Offset);
    if (!slot) return;
    // Noted before the processor is prompted, so that Matching finds it. Only one tap is
    // remembered: a second one before Matching runs replaces the first.
    matchingSlot = slot;
    if (const auto board = field.lock()) Bounce(*board, slot->position(), clickBouncing);
    if (const auto processor = std::dynamic_pointer_cast<MatchingProcessor>(matchingProcessor)) processor->MatchForce();
}

SlotList MatchClickGameplay::GetGroup(const std::shared_ptr<Slot>& slot) const {
    if (!slot || !slot->GetCurrentContent()) return {};
    const auto colour = MatchableColour(slot->GetCurrentContent().get());
    // A piece without a matchable colour forms a group of one, which Matching does not count as a
    // move.
    if (!colour) return {slot};
    SlotList group{slot};
    // Slots whose neighbours are still to be looked at. The search spreads in rings, so the result
    // starts with the tapped slot and goes on to those more steps away.
    std::deque<std::shared_ptr<Slot>> open{slot};
    while (!open.empty()) {
        const auto from = open.front();
        open.pop_front();
        for (const Side side : Sides::straight) {
            auto near = (*from)[side];
            // A slot enters the group at the moment it is queued, so the group also serves as the
            // list of visited slots and none is queued twice.
            if (!near || std::find(group.begin(), group.end(), near) != group.end()) continue;
            const auto nearColour = MatchableColour(near->GetCurrentContent().get());
            // Neighbours are compared with the tapped piece and not with the one they were reached
            // from. From a red piece the group can pass through a universal one, but a blue piece
            // behind it is still measured against red.
            if (!nearColour || !ItemColorInfoExtensions::IsMatchWith(*colour, *nearColour)) continue;
            group.push_back(near);
            open.push_back(std::move(near));
        }
    }
    return group;
}

const ClickCombination* MatchClickGameplay::GetCombo(const SlotList& group) const {
    const GroupShape shape = GroupShape::Of(group);
    // The first fitting row wins, so the order of the table sets the priority.
    for (const auto& row : combinations)
        if (row.Fits(shape)) return &row;
    return nullptr;
}

std::pair<std::shared_ptr<Slot>, const dataholders::ChipMixRecipeData*> MatchClickGameplay::FindMixPartner(
    const Slot& tapped) const {
    const auto chip = ChipIn(tapped);
    // When several neighbours form a recipe, the order of the sides picks one. The recipe is set
    // whenever a partner is, and a tapped piece that is no chip finds neither.
    for (const Side side : Sides::straight) {
        const auto near = tapped[side];
        if (!near) continue;
        if (const auto* recipe = FindMix(mixes, chip, ChipIn(*near))) return {near, recipe};
    }
    return {nullptr, nullptr};
}

platform::Routine MatchClickGameplay::Matching() {
    const auto tapped = matchingSlot.lock();
    // The tap is used up here, whatever comes of it, so a later run without a new tap finds no
    // slot and does nothing.
    matchingSlot.reset();
    if (!tapped || PlayerTurnBlocked(*this, {tapped})) return {};
    const auto content = tapped->GetCurrentContent();
    if (const auto* bomb = dynamic_cast<BombChipBase*>(content.get())) {
        // If the partner found is blocked, the tap falls through to setting off the power-up
        // alone.
        if (const auto [partner, recipe] = FindMixPartner(*tapped); partner && !PlayerTurnBlocked(*this, {partner})) {
            OnNextTurn();
            return MixWith(tapped, partner, recipe->Mix);
        }
        // A power-up without a partner is a move of its own when a tap may set it off.
        if (!HasAll(bomb->activationType, BombActivationType::Tap)) return {};
        OnNextTurn();
        // The content pointer held above keeps the power-up alive through its own hit.
        content->HitAndScore(std::make_shared<HitContext>(context(), tapped, HitReason::Player));
        return {};
    }
    auto group = GetGroup(tapped);
    // A lone piece is no move, and returning here leaves the turn uncounted.
    if (group.size() < 2) return {};
    OnNextTurn();
    return MatchGroup(tapped, std::move(group));
}

// As in the chain mode, the values go in as parameters because captures would be lost with the
// temporary lambda. The lock on the slots is held from before the pull until the routine ends.
platform::Routine MatchClickGameplay::MatchGroup(std::shared_ptr<Slot> tapped, SlotList group) {
    // Only the yields below wait for a frame; the steps between them run within one.
    return [](std::shared_ptr<MatchClickGameplay> self, std::shared_ptr<Slot> target,
              SlotList cells) -> platform::Routine {
        const auto board = self->field.lock();
        const auto owner = self->context();
        if (!board || !owner) co_return;
        // Both are released when the routine ends, however it ends.
        auto lock = self->slots ? self->slots->Lock(cells) : nullptr;
        auto ticket = MatchingPool::Get(owner)->Use(ClickMatchSource);

        const ItemColorInfo colour = GroupColour(cells);
        // The row points into the table and is used only before the first yield. What is needed
        // later is held by the record, and a null record means no power-up.
        const ClickCombination* combo = self->GetCombo(cells);
        std::shared_ptr<dataholders::BombChipBaseData> bombRecord;
        if (combo && self->_prefabsContainer) self->_prefabsContainer->TryGetData(combo->bomb, bombRecord);

        // Shared pointers keep the pieces valid over the frames of the pull, even if one dies or
        // leaves its cell meanwhile.
        std::vector<std::shared_ptr<SlotContent>> pieces;
        for (const auto& cell : cells)
            if (auto content = cell->GetCurrentContent()) pieces.push_back(std::move(content));

        const auto& simulation = board->simulation();
        // Without a simulation that allows animations the pull is skipped and the group is hit
        // straight away.
        if (simulation && simulation->AllowAnimations()) {
            const platform::Vector2 to = target->position();
            for (float progress = 0.0f; progress < 1.0f;) {
                // The step is capped below so that the last one lands exactly on the target. With
                // steps of 0.25 the pull takes four frames.
                const float step = UnscaledFrameDelta() * PullSpeed;
                // Without a frame clock there is no time to pull in: the group arrives at once.
                progress = step > 0.0f ? std::min(1.0f, progress + step) : 1.0f;
                for (const auto& piece : pieces) {
                    // Pieces that died or have no slot any more are left where they are.
                    const auto cell = piece->IsAlive() ? piece->currentSlot() : nullptr;
                    if (!cell) continue;
                    // The position is measured from the cell and not from where the piece is now,
                    // so no error builds up. From x 2 to a target at x 5, progress 0.5 gives 3.5.
                    piece->SetPosition(cell->position() + (to - cell->position()) * progress);
                    if (auto* chip = piece->kinds().chip) chip->lockPosition = true;
                }
                // Yields after the last step too, so the gathered group stands for a frame before
                // it is hit.
                co_yield nullptr;
            }
        }

        const int64_t id = brintel::utilities::QRandom::main().Seed();
        // One hit is shared by the whole group, unlike the chain mode's hit for each cell.
        auto hit = std::make_shared<HitContext>(owner, cells, HitReason::Matching, colour, nullptr, nullptr, false,
                                                false, false, MixHitType::Null);
        hit->willMakePowerUp = static_cast<bool>(bombRecord);
        hit->solutionID = id;
        hit->TriggerOnHit();
        // All pieces are marked before the first cell is hit, so a hit that reaches another piece
        // of the group finds the id there already.
        for (const auto& piece : pieces) piece->solutionID = id;
        for (const auto& cell : cells) cell->Hit(hit);
        // The power-up goes into the tapped slot, where the pieces were gathered, and only after
        // all cells have been hit.
        if (bombRecord)
            if (const auto made = PlacePowerUp(*board, *target, *bombRecord, colour, id, self->events.get(),
                                               "MatchClickGameplay.Matching"))
                if (auto* motion = made->kinds().motion) motion->StartSimulation(-1.0f);
        Bounce(*board, target->position(), self->matchBouncing);
    }(std::static_pointer_cast<MatchClickGameplay>(Self()), std::move(tapped), std::move(group));
}

// The partner travels and the tapped slot receives the combination, so the mix appears under the
// finger.
platform::Routine MatchClickGameplay::MixWith(std::shared_ptr<Slot> tapped, std::shared_ptr<Slot> partner,
                                              std::string mixId) {
    return ApproachAndMix(Self(), _prefabsContainer, std::move(tapped), std::move(partner), std::move(mixId),
                          MixApproachDuration, Linear(), ClickMixSource);
}

bool MatchClickGameplay::IsThereAnyPotentialTurns() {
    if (!slots) return false;
    for (const auto& [coordinate, slot] : slots->all) {
        const auto content = slot ? slot->GetCurrentContent() : nullptr;
        if (!content) continue;
        // A power-up counts as a turn without regard to its neighbours, so its colour is not
        // looked at.
        if (dynamic_cast<BombChipBase*>(content.get())) return true;
        const auto colour = MatchableColour(content.get());
        if (!colour) continue;
        // All four sides are looked at, and the first match ends the search.
        for (const Side side : Sides::straight) {
            const auto near = (*slot)[side];
            const auto nearColour = near ? MatchableColour(near->GetCurrentContent().get()) : std::nullopt;
            if (nearColour && ItemColorInfoExtensions::IsMatchWith(*colour, *nearColour)) return true;
        }
    }
    return false;
}

std::pair<SlotList, std::shared_ptr<Slot>> MatchClickGameplay::GetSlotsForPredeterminedShuffleSolution(
    const std::shared_ptr<Slot>&, int32_t) {
    throw platform::InvalidOperationException("MatchClickGameplay has no predetermined shuffle patterns");
}

}  // namespace ombrix::gameplay::match3
