#include <gtest/gtest.h>

#include <string>

#include "platform/audio/EventReference.h"

namespace velmora_test {

using platform::audio::EventReference;

// The journal of the recording engine names an unnamed event by this text: two lower-case hex
// digits a byte, grouped 4-2-2-2-6 as a GUID is written.
TEST(EventReference, ToStringWritesEveryByteAsTwoHexDigitsInGuidGroups) {
    EXPECT_EQ(EventReference{}.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(EventReference::FromNumber(0x0a).ToString(), "00000000-0000-0000-0000-00000000000a");
    EventReference mixed;
    for (size_t i = 0; i < mixed.Guid.size(); ++i) mixed.Guid[i] = static_cast<uint8_t>(i * 17 + 0x0f);
    EXPECT_EQ(mixed.ToString(), "0f203142-5364-7586-97a8-b9cadbecfd0e");
}

}  // namespace velmora_test
