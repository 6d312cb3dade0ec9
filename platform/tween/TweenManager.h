#pragma once
// Runs the live tweens once per frame. The frame loop (or a test) calls step with the scaled and
// unscaled frame times; tweens that ignore the time scale take the unscaled one. Killed tweens
// are dropped after the step in which they died.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"

namespace platform {

class TweenManager {
public:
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

    // Kills the tweens carrying the id (all of them with nullptr); returns how many.
    size_t kill(const void* id, bool complete = false);
    size_t killAll(bool complete = false);
    size_t activeCount() const;

private:
    void dropKilled();

    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace platform
