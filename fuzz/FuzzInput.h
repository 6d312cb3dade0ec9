#pragma once
// What every fuzz entry function needs from its raw input: the bytes as text, and a console
// kept quiet, since the fuzzers run millions of inputs and what the game logs about each would
// drown the report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Log.h"

namespace velmora::fuzz {

inline std::string_view TextOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

inline void Quiet() {
    static const bool quiet = [] {
        platform::Log::setConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace velmora::fuzz
