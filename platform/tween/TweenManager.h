#pragma once
// Runs the live tweens once per frame with the scaled and unscaled frame times; tweens that
// ignore the time scale take the unscaled one. Killed tweens are dropped after the step in which
// they died. A manager attached to a frame loop is stepped by it; main() is the game's own,
// stepped by the main loop, so whoever starts a tween there never steps it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"

namespace platform {

class FrameLoop;

class TweenManager {
public:
    // Where in the loop's update phase tweens advance: after the scene's scripts, so a tween
    // started by a script in a frame moves in that same frame.
    static constexpr int kUpdateOrder = 1000;

    // The process-wide manager. Every read hooks it into the main frame loop when it is not
    // hooked into that loop yet (a new main loop takes it over from the last one).
    static TweenManager& main();

    template <class T>
    std::shared_ptr<ValueTween<T>> to(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                                      T end, float duration) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end), duration);
        add(tween);
        return tween;
    }

    std::shared_ptr<Sequence> sequence();
    void add(std::shared_ptr<Tween> tween);

    void step(float scaledDt, float unscaledDt);
    void step(float dt) { step(dt, dt); }

    // Steps the manager from the loop's update phase with its scaled and unscaled frame times,
    // replacing an earlier attachment, until detach or the manager's death.
    void attach(FrameLoop& loop);
    void detach();

    // Kills the tweens carrying the id (all of them with nullptr); returns how many.
    size_t kill(const void* id, bool complete = false);
    size_t killAll(bool complete = false);
    size_t activeCount() const;

private:
    void dropKilled();

    std::vector<std::shared_ptr<Tween>> tweens_;
    Connection loopStep_;
    uint64_t attachedLoop_ = 0;
};

}  // namespace platform
