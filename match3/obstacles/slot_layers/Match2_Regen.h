#pragma once
// The regrowing chip-like obstacle: a layered item that wins back one lost layer at the next
// accepted move after the move it was hit in, unless that hit or a later one destroyed it. Two
// hits within one move therefore finish a two-layer item, one hit is undone a move later. It
// waits for the move to settle before it regrows, never regrows beyond its layer count or more
// than one layer per move, and not while a blind or a cage covers it (it regrows at the first
// move after the cover is gone). Seeking pieces prefer it while it is damaged.
#include <cstdint>
#include <memory>
#include <string>

#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/blocks/layers/LayeredItem.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class BombReactionTracker;

namespace dataholders {
class Match2_RegenData;
}

class Match2_Regen : public Match1, public LayeredItem {
public:
    static constexpr float StateChangeDelay = 0.1f;
    static constexpr int32_t IncreaseLayerTrigger = platform::Animator::StringToHash("_increaseLayer");

    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker);

    std::shared_ptr<const dataholders::Match2_RegenData> match2RegenData;
    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
    // The moves left as last announced.
    int32_t _movesCount = 0;
    // Move-counter refreshes seen since the item was hit.
    int32_t _layerIncreaseWaitCount = 0;
    bool _isGetHit = false;
    bool waitingStateChange = false;

    void OnAddToSpace(Space& space) override;
    // Listens to the moves once its board is built.
    void SubscribeObjectEvents();
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void SetMovesCount(int32_t movesLeft);
    // Starts the delayed regrowth of this move; one at a time.
    void IncreaseObjectLayer();
    bool CanChangeState() const;
    // One layer back, when one is missing.
    void IncreaseLayer();
    void PlayAnimation();

    // A damaged item is a better target for seeking pieces, by 2 per missing layer.
    int32_t GetRating(bool inMission) const override;
    platform::Animator* GetAnimator() override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Match2_Regen"; }

private:
    static platform::Routine IncreaseObjectLayerCor(std::weak_ptr<Match2_Regen> self);

    platform::Connection fieldInitialized_;
    platform::Connection moveChange_;
    platform::Connection moveSuccess_;
};

}  // namespace ombrix::gameplay::match3
