#pragma once
// The walk along a source's chain of children on the board, shared by the obstacles whose
// source owns chains of pieces (the stacked group, both retractor families). From the piece
// beside the source, each next piece is the first straight neighbour, in the board's order of
// sides, that continues the current one and the chain does not hold yet: a chain never branches
// and never loops back on itself.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/geometry/Side.h"
#include "match3/model/slots/Slot.h"
#include "match3/runtime/context/GameEntity.h"

namespace ombrix::gameplay::match3 {

// The first living piece of the kind in the slot, none for no slot.
template <class Kind>
std::shared_ptr<Kind> ChildOfKindIn(const std::shared_ptr<Slot>& slot) {
    if (!slot) return nullptr;
    for (const auto& content : slot->GetAllContent())
        if (auto piece = std::dynamic_pointer_cast<Kind>(content); piece && Alive(piece)) return piece;
    return nullptr;
}

// `follows(current, neighbour)` gives the piece in the neighbour slot (which may be null) that
// continues the chain after `current`, or null when none does.
template <class Chain, class Piece, class Follows>
Chain WalkChainOfChildren(std::shared_ptr<Piece> first, Follows&& follows) {
    Chain chain;
    auto current = std::move(first);
    while (current) {
        chain.push_back(current);
        const auto slot = current->currentSlot();
        if (!slot) break;
        std::shared_ptr<Piece> next;
        for (const Side side : Sides::straight) {
            auto candidate = follows(*current, (*slot)[side]);
            if (!candidate || std::find(chain.begin(), chain.end(), candidate) != chain.end()) continue;
            next = std::move(candidate);
            break;
        }
        current = std::move(next);
    }
    return chain;
}

// Whether `candidate` lies on the same chain of the source `sourceId` as `current`.
template <class Candidate, class Current>
bool ContinuesChain(const Candidate& candidate, const Current& current, int32_t sourceId) {
    return candidate.SideID() == current.SideID() && candidate.SourceParentID() == sourceId;
}

// The walk over pieces of one kind: each next piece is a piece of the kind on the same chain.
template <class Chain, class Kind>
Chain WalkChainOfKind(std::shared_ptr<Kind> first, int32_t sourceId) {
    return WalkChainOfChildren<Chain>(std::move(first),
                                      [sourceId](const Kind& current, const std::shared_ptr<Slot>& neighbour) {
                                          auto candidate = ChildOfKindIn<Kind>(neighbour);
                                          if (!candidate || !ContinuesChain(*candidate, current, sourceId))
                                              return std::shared_ptr<Kind>();
                                          return candidate;
                                      });
}

}  // namespace ombrix::gameplay::match3
