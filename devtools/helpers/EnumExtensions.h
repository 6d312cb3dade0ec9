#pragma once
// Every value of an enumeration in its declaration order, and a value's integer. The language
// cannot list an enumeration's values, so each enumeration a tool walks lists them once in
// `EnumElements<T>::values`, beside this helper.
#include <array>
#include <type_traits>

#include "foundation/time/TestUserTimeOption.h"

namespace ombrix::devtools {

template <class T>
struct EnumElements;

template <>
struct EnumElements<utilities::common::TestUserTimeOption> {
    using T = utilities::common::TestUserTimeOption;
    static constexpr std::array<T, 3> values{T::NetworkTime, T::DeviceTime, T::DeviceTimeAsNetworkTime};
};

class EnumExtensions {
public:
    template <class T>
    static constexpr const auto& Elements() {
        return EnumElements<T>::values;
    }
    template <class T>
    static constexpr std::underlying_type_t<T> AsInt(T value) {
        return static_cast<std::underlying_type_t<T>>(value);
    }
};

}  // namespace ombrix::devtools
