#include "devtools/players/RandomPlayer.h"

#include <algorithm>
#include <vector>

#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/matching/MoveComparer.h"
#include "platform/scene/Camera.h"

namespace velmora::devtools {

using namespace ombrix::gameplay::match3;

namespace {

using State = LevelGameplay::State;

const char* SideName(Side side) {
    switch (side) {
        case Side::Right: return "Right";
        case Side::Top: return "Top";
        case Side::Left: return "Left";
        case Side::Bottom: return "Bottom";
        case Side::Null: return "Tap";
        default: return "Null";
    }
}

std::string CellText(const int2& cell) {
    return "(" + std::to_string(cell.X()) + ", " + std::to_string(cell.Y()) + ")";
}

// Where the finger goes to touch the cell: its centre, as the screen sees it.
platform::Vector3 ScreenPointOf(const Field& field, const Slot& slot, const platform::Camera* camera) {
    const platform::Vector2 local = slot.position();
    const platform::Vector3 world =
        field.root ? field.root->TransformPoint(platform::Vector3(local)) : platform::Vector3(local);
    if (!camera) return world;
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0.0f};
}

}  // namespace

const char* ToString(PlayerKind kind) { return kind == PlayerKind::Moves ? "moves" : "drag"; }

std::string PlayerMove::ToString() const {
    const std::string head = "move " + std::to_string(number) + " " + CellText(from) + " " + SideName(side);
    return side == Side::Null ? head : head + " -> " + CellText(to);
}

bool RandomPlayer::WaitsForTurn(const Field& field) {
    const auto& gameplay = field.gameplay;
    if (!gameplay) return false;
    const State state = gameplay->state();
    return HasFlag(state, State::Playing | State::WaitTurn) &&
           !HasAnyFlag(state, State::Swapping | State::LevelComplete | State::LevelFailed | State::PowerUpSpawning);
}

std::optional<PlayerMove> RandomPlayer::BeforeFrame(const Field& field, const platform::Camera* camera, int64_t frame) {
    if (!pending_.empty()) {
        const Feed next = pending_.front();
        pending_.pop_front();
        monkey_.Feed(next.start, next.end, next.position);
        return std::nullopt;
    }
    if (resting_ > 0) {
        --resting_;
        return std::nullopt;
    }
    if (!WaitsForTurn(field)) return std::nullopt;
    auto move = Pick(field, frame);
    if (!move) return std::nullopt;

    const auto& cells = field.slots->all;
    const platform::Vector3 from = ScreenPointOf(field, **cells.tryGet(move->from), camera);
    const platform::Vector3 to = ScreenPointOf(field, **cells.tryGet(move->to), camera);
    monkey_.Feed(true, false, from);
    for (int step = 1; step < dragSteps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(dragSteps);
        pending_.push_back({false, false, from + (to - from) * share});
    }
    pending_.push_back({false, true, to});
    // The release stays fed until fed again; an idle feed after it keeps the next frames quiet.
    constexpr float nowhere = std::numeric_limits<float>::lowest();
    pending_.push_back({false, false, platform::Vector3(nowhere, nowhere, nowhere)});
    resting_ = restFrames;
    return move;
}

// A tutorial may open only the cells it teaches: the player touches no other.
bool RandomPlayer::TakesTouch(const Field& field, int2 cell) {
    const auto* slot = field.slots ? field.slots->all.tryGet(cell) : nullptr;
    return slot && *slot && field.IsInteractable(**slot);
}

std::optional<PlayerMove> RandomPlayer::Pick(const Field& field, int64_t frame) {
    return kind_ == PlayerKind::Moves ? PickOfferedMove(field, frame) : PickAnyDrag(field, frame);
}

std::optional<PlayerMove> RandomPlayer::PickOfferedMove(const Field& field, int64_t frame) {
    const auto mode = std::dynamic_pointer_cast<MatchThreeGameplay>(field.gameplay);
    if (!mode) return std::nullopt;
    // The search's order is the board's own, so the same board offers the same list; a move
    // found twice (a tap from both directions) is one choice.
    std::vector<Move> offered;
    const MoveComparer same;
    mode->FindMoves([&](const Move& move) {
        const bool known =
            std::any_of(offered.begin(), offered.end(), [&](const Move& kept) { return same.Equals(kept, move); });
        if (!known && TakesTouch(field, move.A)) offered.push_back(move);
        return true;
    });
    if (offered.empty()) return std::nullopt;
    // A patient player plays the move the board rates best (a mix of power-ups, a power-up made
    // or set off, then the larger match), drawing among the moves of that rating.
    int32_t best = offered.front().potencial;
    for (const Move& move : offered) best = std::max(best, move.potencial);
    std::vector<const Move*> top;
    for (const Move& move : offered)
        if (move.potencial == best) top.push_back(&move);
    const Move& chosen = *top[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(top.size()) - 1))];
    if (chosen.IsTap()) return PlayerMove{++moves_, frame, chosen.A, Side::Null, chosen.A};
    const int2 step = chosen.B - chosen.A;
    const auto side = std::find_if(Sides::straight.begin(), Sides::straight.end(),
                                   [&](Side candidate) { return Sides::ToInt2(candidate) == step; });
    if (side == Sides::straight.end()) return std::nullopt;
    return PlayerMove{++moves_, frame, chosen.A, *side, chosen.B};
}

std::optional<PlayerMove> RandomPlayer::PickAnyDrag(const Field& field, int64_t frame) {
    if (!field.slots) return std::nullopt;
    std::vector<int2> cells;
    for (const auto& [coordinate, slot] : field.slots->all)
        if (slot && field.IsInteractable(*slot)) cells.push_back(coordinate);
    if (cells.empty()) return std::nullopt;
    // Drawn in board order, not in the order the cells were made, so a record that lists its
    // cells differently still plays the same.
    std::sort(cells.begin(), cells.end());
    // A cell at the board's edge has no neighbour on one side; a few draws find a pair.
    constexpr int attempts = 32;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int2 from = cells[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(cells.size()) - 1))];
        const Side side = Sides::straight[static_cast<size_t>(random_.Range(0, 3))];
        const int2 to = from + side;
        if (!field.slots->all.tryGet(to)) continue;
        return PlayerMove{++moves_, frame, from, side, to};
    }
    return std::nullopt;
}

}  // namespace velmora::devtools
