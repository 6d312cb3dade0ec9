/*
 * Finds the animators of retractor pieces and sources, and ties a source's haptic to its
 * piece-moving event from the subscription until the source leaves the board or is killed.
 */
#include "match3/obstacles/retractors/RetractorBlocks.h"

#include "match3/model/contents/ContentAnimatorLookup.h"

namespace ombrix::gameplay::match3 {

platform::Animator* RetractorPieceBlock::GetAnimator() { return ContentAnimatorLookup::SimpleKind(animator_, body()); }

platform::Animator* RetractorSourceBlock::GetAnimator() { return ContentAnimatorLookup::SimpleKind(animator_, body()); }

void RetractorSourceBlock::PlaySpecialHaptic() {
    if (gameplayHapticController) gameplayHapticController->StartConstant(SpecialGameHapticSo, SpecialHapticSource());
}

void RetractorSourceBlock::SubscribeToSpecialHaptic() {
    // The handler holds a bare `this`, so the connection has to be dropped before the source is
    // destroyed.
    specialHaptic_ = PieceAnimateEvent().connect([this] { PlaySpecialHaptic(); });
}

void RetractorSourceBlock::UnSubscribeToSpecialHaptic() { specialHaptic_.disconnect(); }

void RetractorSourceBlock::OnRemoveFromSpace(Space& left) {
    UnSubscribeToSpecialHaptic();
    Block::OnRemoveFromSpace(left);
}

}  // namespace ombrix::gameplay::match3
