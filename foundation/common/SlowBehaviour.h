#pragma once
// The base of every on-screen timer and periodic probe: a behaviour whose SlowUpdate runs once
// every `updatePeriod` seconds of scaled game time, and whose SlowLateUpdate runs in the same
// frame after every object's per-frame update. The per-frame cost is one subtraction and one
// comparison.
//
// With `syncWithOthers` the count is aligned, each time the behaviour is enabled, to the
// multiples of the period since the game started, so timers of one period tick in the same
// frame. The period is added back once per slow update: after a frame longer than the period
// the count stays due and the next frames fire again, one slow update a frame, until it has
// caught up. At a time scale of 0 nothing fires.
//
// Abstract: a concrete timer derives from platform::Cloneable<Its, SlowBehaviour>.
#include "platform/scene/Component.h"

namespace ombrix::utilities::common {

class SlowBehaviour : public platform::Component {
public:
    SlowBehaviour() = default;
    SlowBehaviour(const SlowBehaviour& other)
        : platform::Component(other), updatePeriod(other.updatePeriod), syncWithOthers(other.syncWithOthers) {}

    // Seconds between slow updates; set per object in scene data.
    float updatePeriod = 1.0f;
    bool syncWithOthers = true;

    // Seconds until the next slow update.
    double remaining() const { return _remaining; }

protected:
    // Subclasses that extend it call it.
    void onEnable() override;
    void update() override;
    void lateUpdate() override;
    virtual void SlowUpdate() {}
    virtual void SlowLateUpdate() {}

private:
    bool _shouldLateUpdateRun = false;
    double _remaining = 0.0;
};

}  // namespace ombrix::utilities::common
