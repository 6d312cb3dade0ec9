// Preloaded into a test binary (LD_PRELOAD) to stand in for a name server that is slow to
// answer: a lookup of SlowResolverName waits SlowResolverSeconds and then answers with the
// loopback address; every other lookup goes straight to the system's resolver. It lets a test
// show that no frame waits for a name lookup still running on a worker.
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <netdb.h>
#include <thread>

#include "tests/support/SlowResolverName.h"

namespace {

using GetAddrInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

GetAddrInfo systemResolver() {
    static const auto real = reinterpret_cast<GetAddrInfo>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return real;
}

}  // namespace

extern "C" {

// Tells a test the shim is in place.
__attribute__((visibility("default"))) int velmora_slow_resolver_loaded() { return 1; }

__attribute__((visibility("default"))) int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                                                       addrinfo** result) {
    const GetAddrInfo real = systemResolver();
    if (!real) return EAI_SYSTEM;
    if (node && std::strcmp(node, velmora_test::SlowResolverName) == 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(velmora_test::SlowResolverSeconds));
        return real("127.0.0.1", service, hints, result);
    }
    return real(node, service, hints, result);
}
}
