#pragma once
// A tween of one value read and written through accessors: a position, a scale, a colour, an
// alpha. The start value is read from the target when the tween first runs (after its delay),
// so a tween made now moves from wherever the target is then.
#include <functional>
#include <utility>

#include "platform/tween/Tween.h"

namespace platform {

template <class T>
T tweenLerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    // Starts from this value instead of the target's value at start-up.
    ValueTween& setStart(T start) {
        start_ = std::move(start);
        hasStart_ = true;
        return *this;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void startup() override {
        if (!hasStart_ && getter_) start_ = getter_();
        hasStart_ = true;
    }

    void apply(float easedProgress) override {
        if (setter_) setter_(tweenLerp(start_, end_, easedProgress));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool hasStart_ = false;
};

}  // namespace platform
