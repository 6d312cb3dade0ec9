#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/rules/hints/SlotHintBorderData.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;
using ContentList = std::vector<std::shared_ptr<SlotContent>>;
using Direction = MatchThreeGameplay::Direction;

// The slide goes this part of the way toward the partner, there and back in one showing.
constexpr float SlideShare = 0.125f;

// The marker is drawn for the top edge; the others turn it about the screen axis.
float Rotation(Direction direction) {
    switch (direction) {
        case Direction::Top: return 0.0f;
        case Direction::Left: return 90.0f;
        case Direction::Right: return 270.0f;
        case Direction::Bottom: return 180.0f;
    }
    throw std::out_of_range("direction");
}

// The edges of a piece in the order the outline is traced.
constexpr std::array<std::pair<Side, Direction>, 4> Edges{{
    {Side::Left, Direction::Left},
    {Side::Right, Direction::Right},
    {Side::Top, Direction::Top},
    {Side::Bottom, Direction::Bottom},
}};

bool Contains(const ContentList& list, const std::shared_ptr<SlotContent>& content) {
    return std::find(list.begin(), list.end(), content) != list.end();
}

std::shared_ptr<SlotContent> CurrentIn(const std::shared_ptr<Slot>& slot) {
    return slot ? slot->GetCurrentContent() : nullptr;
}

// The chips now standing in the cells of the solution's pieces.
template <class Action>
void ForEachSolutionChip(const Move& move, Action action) {
    if (!move.solution) return;
    for (const auto& content : move.solution->contents) {
        if (!content) continue;
        if (const auto chip = std::dynamic_pointer_cast<Chip>(CurrentIn(content->currentSlot()))) action(*chip);
    }
}

}  // namespace

void MatchThreeGameplay::TakeHintPool() {
    const auto markers = space && space->context() ? space->context()->GetArgument<MoveHintUIPool>() : nullptr;
    _moveHintPool = markers ? markers->pool : nullptr;
}

void MatchThreeGameplay::LoadHintTimings() {
    const auto context = space ? space->context() : nullptr;
    const auto borders = context ? context->GetArgument<SlotHintBorderDataSO>() : nullptr;
    if (!borders) return;
    const auto level = context->GetArgument<ScriptableLevel>();
    const int32_t number = level ? level->LevelNumber : 0;
    DelayBeforeHighlight = borders->ChangeDelayBeforeHighlight(number);
    highlightDurationBetweenHighlights = borders->ChangeHighlightDurationBetweenHighlights(number);
}

// Most hints are never shown: the player moves before the delay ends, and the moves are ranked
// again on the next board. So the moves are ranked when the first one is due, and a board with
// none then shows nothing. Whatever moves a piece in between stops the cycle first (the wait
// processor when the board stirs, a swap, a mix, a booster, the tutorial), so the ranking sees
// the board it would have seen here. Only a running cycle needs an answer now: a board without a
// move leaves it as it is. In play there is none, since the board stirred since the last one.
void MatchThreeGameplay::ShowHints() {
    if (_showHintsCor && !_showHintsCor->IsComplete() && !IsThereAnyPotentialTurns()) return;
    const size_t count = KeptHintCount();
    StopHintsRoutine();
    if (count == 0) return;
    _showHintsCor = RunRoutine(ShowHintsRoutine({}, HintMoves::RankedWhenDue));
}

size_t MatchThreeGameplay::KeptHintCount() const { return static_cast<size_t>(std::max(MaxConsecutiveHints, 0)); }

void MatchThreeGameplay::StopHintsRoutine() {
    if (!_showHintsCor) return;
    _showHintsCor->Destroy();
    _showHintsCor.reset();
}

void MatchThreeGameplay::KeepFirstHints(std::vector<Move>& ranked) const {
    const size_t count = KeptHintCount();
    if (ranked.size() > count) ranked.erase(ranked.begin() + static_cast<std::ptrdiff_t>(count), ranked.end());
}

void MatchThreeGameplay::StartHints(const std::vector<Move>& ranked) {
    if (ranked.empty()) return;
    std::vector<Move> kept = ranked;
    KeepFirstHints(kept);
    StopHintsRoutine();
    // With nothing kept there is no cycle: one that only waited would spin without showing.
    if (kept.empty()) return;
    _showHintsCor = RunRoutine(ShowHintsRoutine(std::move(kept), HintMoves::Given));
}

platform::Routine MatchThreeGameplay::ShowHintsRoutine(std::vector<Move> moves, HintMoves source) {
    if (source == HintMoves::Given && moves.empty()) co_return;
    // When the cycle ends its moves are let go as before, and the solutions nothing else holds
    // go back to the search's spares for the next ranking to fill: while the mode stands only.
    struct GiveBack {
        decltype(std::declval<MatchThreeGameplay&>().weak_from_this()) alive;
        MatchThreeGameplay& mode;
        std::vector<Move>& moves;
        ~GiveBack() {
            if (alive.expired()) return;
            for (Move& move : moves) mode.RecycleSolution(std::move(move.solution));
        }
    } giveBack{weak_from_this(), *this, moves};
    {
        auto delay = std::make_shared<Wait>(DelayBeforeHighlight);
        co_yield delay;
    }
    if (source == HintMoves::RankedWhenDue) {
        moves = RankMoves();
        KeepFirstHints(moves);
        // A board without a move: there is nothing to cycle.
        if (moves.empty()) co_return;
    }
    for (;;) {
        for (const Move& move : moves) {
            currentMove = move;
            ShowHint(move);
            MoveSwipedChip(move);
            SetBrightnessForChip(move);
            {
                auto shown = std::make_shared<Wait>(highlightAnimationDuration);
                co_yield shown;
            }
            HideHint();
            RemoveBrightnessForChip(move);
            {
                auto pause = std::make_shared<Wait>(highlightDurationBetweenHighlights);
                co_yield pause;
            }
        }
    }
}

void MatchThreeGameplay::ShowHint(const Move& move) {
    if (move.solution)
        for (const auto& content : move.solution->contents)
            if (Alive(content)) {
                content->Flashing();
                if (content->flashingAnimationLayer) NoteFlashing(content);
            }
    AddHintBorders(move);
}

void MatchThreeGameplay::NoteFlashing(const std::shared_ptr<SlotContent>& content) {
    for (const auto& noted : _flashingPieces)
        if (!noted.owner_before(content) && !content.owner_before(noted)) return;
    _flashingPieces.push_back(content);
}

void MatchThreeGameplay::AddHintBorders(const Move& move) {
    if (!move.solution) return;
    ContentList group = move.solution->contents;
    if (!_hintBorders.empty()) RemoveBorders();
    // The swap partner belongs inside the border even when the match does not hold it.
    for (const int2 at : {move.B, move.A}) {
        const auto* slot = slots ? slots->all.tryGet(at) : nullptr;
        const auto content = slot ? CurrentIn(*slot) : nullptr;
        if (content && !Contains(group, content)) group.push_back(content);
    }
    for (const auto& content : group) {
        if (!Alive(content)) continue;
        const auto slot = content->currentSlot();
        if (!slot) continue;
        for (const auto& [side, direction] : Edges) {
            const auto neighbour = CurrentIn((*slot)[side]);
            if (!neighbour || !Contains(group, neighbour)) AddHintBorder(content, direction);
        }
    }
}

void MatchThreeGameplay::AddHintBorder(const std::shared_ptr<SlotContent>& content, Direction direction) {
    SpaceObject* body = content ? content->body() : nullptr;
    if (!body) return;
    const float rotation = Rotation(direction);
    if (!_moveHintPool) return;
    const platform::Ref<SpaceObject> marker = _moveHintPool->Get();
    auto* hint = dynamic_cast<MoveHintUI*>(marker.get());
    if (!hint) return;
    hint->SetData(body->transform().parent(), body->transform().position(), rotation);
    _hintBorders.push_back(marker);
}

void MatchThreeGameplay::RemoveBorders() {
    for (const auto& marker : _hintBorders) {
        auto* pooled = dynamic_cast<IPooledObject*>(marker.get());
        if (!pooled || pooled->IsInPool()) continue;
        if (const auto pool = pooled->ParentPool()) pool->Release(*marker);
    }
    _hintBorders.clear();
}

void MatchThreeGameplay::MoveSwipedChip(const Move& move) {
    if (!move.solution) return;
    for (const auto& content : move.solution->contents) {
        const auto slot = content ? content->currentSlot() : nullptr;
        if (!slot) continue;
        std::shared_ptr<Slot> destination;
        if (slot->coordinate == move.A)
            destination = move.BSlot;
        else if (slot->coordinate == move.B)
            destination = move.ASlot;
        else
            continue;
        PlaySlideAnimation(slot, destination, std::dynamic_pointer_cast<Chip>(slot->GetCurrentContent()));
        return;
    }
}

void MatchThreeGameplay::PlaySlideAnimation(const std::shared_ptr<Slot>& slideChipSlot,
                                            const std::shared_ptr<Slot>& destinationSlot,
                                            const std::shared_ptr<Chip>& slideChip) {
    if (!destinationSlot || !slideChip || !slideChipSlot) return;
    // The slide of the move shown before has long come back; it is dropped rather than kept
    // with the tweens for the rest of the level.
    if (swipeAnimationForHintTween) swipeAnimationForHintTween->kill();
    const Vector2 from = slideChipSlot->position();
    const Vector2 target = from + (destinationSlot->position() - from) * SlideShare;
    const std::weak_ptr<Chip> chip = slideChip;
    auto tween = platform::TweenManager::main().to<Vector2>(
        [chip] {
            const auto moving = chip.lock();
            return moving ? moving->position() : Vector2::zero();
        },
        [chip](const Vector2& at) {
            if (const auto moving = chip.lock(); Alive(moving)) moving->SetPosition(at);
        },
        target, highlightAnimationDuration * 0.5f);
    tween->setAutoKill(false);
    const std::weak_ptr<platform::Tween> self = tween;
    tween->onComplete([self] {
        if (const auto there = self.lock()) there->playBackwards();
    });
    swipeAnimationForHintTween = std::move(tween);
}

void MatchThreeGameplay::SetBrightnessForChip(const Move& move) {
    ForEachSolutionChip(move, [](Chip& chip) { chip.PlaySwipeHighlight(); });
}

void MatchThreeGameplay::RemoveBrightnessForChip(const Move& move) {
    ForEachSolutionChip(move, [](Chip& chip) { chip.CloseHighlight(); });
}

void MatchThreeGameplay::HideHint() {
    // Only a shown hint makes a piece flash: while no piece it flashed lives on flashing, the walk
    // of the board would stop nothing, and most hides (a touch with no hint up) skip it.
    const auto stillFlashing = [](const std::weak_ptr<SlotContent>& noted) {
        const auto content = noted.lock();
        return content != nullptr && content->flashingAnimationLayer != nullptr;
    };
    if (slots && std::any_of(_flashingPieces.begin(), _flashingPieces.end(), stillFlashing))
        for (const auto& [coordinate, slot] : slots->all)
            if (const auto content = slot->GetCurrentContent()) content->StopFlashing();
    // A flashing piece that stood in no cell (on its way between two) flashes on: the next hide
    // that finds it in a cell stops it.
    std::erase_if(_flashingPieces, [&](const std::weak_ptr<SlotContent>& noted) { return !stillFlashing(noted); });
    RemoveBorders();
}

void MatchThreeGameplay::HideHintAndStopCoroutine() {
    HideHint();
    StopHintsRoutine();
    if (swipeAnimationForHintTween) {
        swipeAnimationForHintTween->playBackwards();
        swipeAnimationForHintTween->kill(false);
        swipeAnimationForHintTween.reset();
    }
    if (currentMove) RemoveBrightnessForChip(*currentMove);
}

}  // namespace ombrix::gameplay::match3
