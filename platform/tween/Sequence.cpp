#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

Sequence::Sequence() : Tween(0.0f) { setEase(Ease::Linear); }

Sequence& Sequence::append(std::shared_ptr<Tween> tween) { return insert(duration(), std::move(tween)); }

Sequence& Sequence::join(std::shared_ptr<Tween> tween) {
    const float at = lastAppendAt_;
    insert(at, std::move(tween));
    return *this;
}

Sequence& Sequence::insert(float at, std::shared_ptr<Tween> tween) {
    if (!tween) return *this;
    at = std::max(at, 0.0f);
    // A child is placed by the sequence's time line; its own manager step and kill no longer
    // apply, and it must stay alive to be rewound.
    tween->setAutoKill(false);
    tween->pause();
    const float length =
        tween->delay() + (std::isinf(tween->fullDuration()) ? tween->duration() : tween->fullDuration());
    lastAppendAt_ = at;
    entries_.push_back({at, std::move(tween), {}});
    grow(at + length);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    grow(duration() + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    seconds = std::max(seconds, 0.0f);
    if (seconds == 0.0f) return *this;
    for (auto& entry : entries_) entry.at += seconds;
    lastAppendAt_ += seconds;
    setDuration(duration() + seconds);
    return *this;
}

Sequence& Sequence::appendCallback(Callback callback) { return insertCallback(duration(), std::move(callback)); }

Sequence& Sequence::insertCallback(float at, Callback callback) {
    at = std::max(at, 0.0f);
    entries_.push_back({at, nullptr, std::move(callback)});
    grow(at);
    return *this;
}

void Sequence::grow(float end) {
    if (end > duration()) setDuration(end);
}

void Sequence::applyTime(float loopTime) {
    const float length = duration();
    const float t = length > 0.0f ? evaluateEase(ease(), loopTime / length) * length : loopTime;
    // A new loop starts before its own time 0, so a callback at 0 fires once per loop.
    const float previous = completedLoops() != lastLoop_ ? -1.0f : time_;
    lastLoop_ = completedLoops();
    time_ = t;
    for (const auto& entry : entries_) {
        if (entry.callback) {
            if (previous < entry.at && entry.at <= t) entry.callback();
            continue;
        }
        Tween& child = *entry.tween;
        const float local = t - entry.at - child.delay();
        if (local < 0.0f && child.elapsed() == 0.0f) continue;
        child.goTo(local);
        // At the end of the time line every child is over, whatever rounding the sum of the
        // places and lengths that made the sequence's length left in `local`.
        if (local >= child.fullDuration() || (length > 0.0f && t >= length)) {
            child.complete();
        }
    }
}

}  // namespace platform
