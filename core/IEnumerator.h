#pragma once
// A step-wise process as the core library's helpers see it: each step may expose a value, and
// a value that holds a std::shared_ptr<IEnumerator> is a nested routine. The frame loop's own
// routines adapt to this to be flattened or collected.
#include <any>
#include <memory>

namespace brintel {

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    // Advances one step; false once the routine has ended.
    virtual bool MoveNext() = 0;
    // The value of the last step; empty for a plain pause.
    virtual std::any Current() const { return {}; }
    // Starts over; false when the routine cannot be rewound.
    virtual bool Reset() { return false; }

    static std::shared_ptr<IEnumerator> AsRoutine(const std::any& value) {
        const auto* routine = std::any_cast<std::shared_ptr<IEnumerator>>(&value);
        return routine ? *routine : nullptr;
    }
};

}  // namespace brintel
