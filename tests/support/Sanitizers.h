#pragma once
// Whether this test program is built with the address sanitizer, for the tests that play less or
// skip a case under it (gcc says so by a macro, clang by a feature test).

namespace velmora_test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UnderAddressSanitizer = true;
#else
inline constexpr bool UnderAddressSanitizer = false;
#endif
#else
inline constexpr bool UnderAddressSanitizer = false;
#endif

}  // namespace velmora_test
