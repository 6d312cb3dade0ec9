#pragma once
// Tweens and callbacks laid out on one time line and played as one tween. Children are placed
// by the sequence's time, so a sequence can be paused, looped or played backwards as a whole.
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

class Sequence final : public Tween {
public:
    Sequence();

    // After everything added so far.
    Sequence& append(std::shared_ptr<Tween> tween);
    // Together with the tween appended last.
    Sequence& join(std::shared_ptr<Tween> tween);
    Sequence& insert(float at, std::shared_ptr<Tween> tween);
    Sequence& appendInterval(float seconds);
    // Pushes everything already in the sequence later by that many seconds (a stagger built
    // from the back: each tween added before the push waits one more interval).
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(Callback callback);
    Sequence& insertCallback(float at, Callback callback);

protected:
    void apply(float) override {}
    void applyTime(float loopTime) override;

private:
    struct Entry {
        float at = 0.0f;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    void grow(float end);

    std::vector<Entry> entries_;
    float lastAppendAt_ = 0.0f;
    float time_ = -1.0f;
    int lastLoop_ = 0;
};

}  // namespace platform
