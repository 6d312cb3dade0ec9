#pragma once
// The two guards the layered multi-slot kinds put before the base hit: one layer per hit
// context (a match or blast reaches a multi-slot item once through every slot it touches, and
// once more as a near hit), and a mask of the reasons a kind takes.
#include <cstdint>
#include <memory>

#include "match3/model/hits/HitContext.h"
#include "match3/model/hits/HitReason.h"

namespace ombrix::gameplay::match3 {

class LastHitContext {
public:
    bool IsRepeat(const HitContext& hit) const { return last_.lock().get() == &hit; }
    // Kept weakly: a hit holds its slots, and through them the board.
    void Remember(const std::shared_ptr<HitContext>& hit) { last_ = hit; }

private:
    std::weak_ptr<HitContext> last_;
};

// No bit of the reason lies outside the mask.
inline bool ReasonWithin(HitReason reason, HitReason mask) {
    const auto bits = static_cast<int32_t>(reason);
    return (bits & static_cast<int32_t>(mask)) == bits;
}

}  // namespace ombrix::gameplay::match3
