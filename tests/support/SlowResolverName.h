#pragma once
// The host name the preloaded slow resolver (SlowResolver.cpp) answers late, and how late. The
// name lies under the ".test" domain, which no real name server answers.
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace velmora_test {

inline constexpr const char* SlowResolverName = "slow-time-server.test";
inline constexpr double SlowResolverSeconds = 6.0;

// Whether the slow resolver is preloaded into this process.
inline bool slowResolverLoaded() { return ::dlsym(RTLD_DEFAULT, "velmora_slow_resolver_loaded") != nullptr; }

// Whether the process was started asking for it (ctest does), so that its absence is a fault
// rather than a test run by hand without it.
inline bool slowResolverRequested() {
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "slow_resolver") != nullptr;
}

}  // namespace velmora_test
