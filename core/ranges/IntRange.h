#pragma once
// An inclusive range of integers from designer data, printed as "(min;max)".
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ranges/RangeBase.h"

namespace ombrix::gameplay::match3 {

class IntRange : public RangeBase<int32_t, IntRange> {
public:
    using RangeBase::RangeBase;

    int32_t Count() const { return Interval() + 1; }
    // Rounded to the nearest integer, halves to the even one.
    int32_t Lerp(float t) const;
    std::string ToString() const;
    // The first "(a;b)", "(a,b)" or "(axb)" of unsigned integers anywhere in the text.
    static IntRange Parse(std::string_view text);

    class iterator {
    public:
        using value_type = int32_t;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const IntRange* range, int64_t at) : range_(range), at_(at) {}
        int32_t operator*() const { return static_cast<int32_t>(at_); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            auto old = *this;
            ++at_;
            return old;
        }
        bool operator==(const iterator& o) const {
            const bool done = !range_ || at_ > range_->Max();
            const bool otherDone = !o.range_ || o.at_ > o.range_->Max();
            return done && otherDone ? true : (done == otherDone && at_ == o.at_);
        }

    private:
        const IntRange* range_ = nullptr;
        int64_t at_ = 0;
    };
    iterator begin() const { return {this, Min()}; }
    iterator end() const { return {}; }

    bool operator==(const IntRange&) const = default;
};

}  // namespace ombrix::gameplay::match3
