#pragma once
// How the clock behaves for test users; the test panel stores the choice in the integer
// preference "testTimeOptionIndex".
#include <cstdint>

namespace ombrix::utilities::common {

enum class TestUserTimeOption : int32_t { NetworkTime = 0, DeviceTime = 1, DeviceTimeAsNetworkTime = 2 };

}  // namespace ombrix::utilities::common
