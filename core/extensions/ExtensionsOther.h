#pragma once
// Small number, time and flag-set tests, and running an action with its failure logged instead
// of raised.
#include <chrono>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/base/Clock.h"

namespace brintel::extensions {

struct ExtensionsOther {
    static bool InRange(int32_t value, int32_t min, int32_t max) { return min <= value && value <= max; }
    static bool IsEven(int32_t value) { return (value & 1) == 0; }

    // How long ago the wall time (microseconds since 1970) was; negative for a time ahead.
    static std::chrono::microseconds TimeSpanFromNow(int64_t wallMicros,
                                                     const platform::Clock& clock = platform::ambientClock()) {
        return std::chrono::microseconds(clock.wallMicros() - wallMicros);
    }

    template <class E>
        requires std::is_enum_v<E>
    static bool OverlapFlag(E value, E mask) { return (static_cast<int32_t>(value) & static_cast<int32_t>(mask)) != 0; }
    template <class E>
        requires std::is_enum_v<E>
    static E With(E value, E mask) {
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(value) |
                              static_cast<std::underlying_type_t<E>>(mask));
    }
    template <class E>
        requires std::is_enum_v<E>
    static E Without(E value, E mask) {
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(value) &
                              ~static_cast<std::underlying_type_t<E>>(mask));
    }

    // Never raises: a failure of the action, a missing action included, becomes a logged
    // exception message.
    static void InvokeSafe(const std::function<void()>& action);
};

}  // namespace brintel::extensions
