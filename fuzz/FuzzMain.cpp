// The libFuzzer driver of one target: VELMORA_FUZZ_TARGET names the entry function it feeds.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return velmora::fuzz::VELMORA_FUZZ_TARGET(data, size);
}
