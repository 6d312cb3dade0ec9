#include <gtest/gtest.h>

#include "match3/runtime/context/EngineException.h"
#include "platform/base/Log.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

// Every board diagnostic is written through these two forms, and players' reports and the tests
// of the callers search the log for the exact lines: the prefix, the separator and the level are
// part of the text.
TEST(EngineException, WritesTheExactLineAtTheExceptionLevel) {
    platform::LogCapture log;
    LogException("ColorBake.Bake", "no layout");
    LogException("RandomColorId is STILL -1! Will return 0.");
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "EXCEPTION! ColorBake.Bake: no layout");
    EXPECT_EQ(entries[1].text, "EXCEPTION! RandomColorId is STILL -1! Will return 0.");
    for (const auto& entry : entries) EXPECT_EQ(entry.level, platform::LogLevel::Exception);
}

TEST(EngineException, TextAloneIsLeftToTheCallerToLog) {
    platform::LogCapture log;
    EXPECT_EQ(ExceptionText("MatchThreeGameplay.InstantiateMix", "Could not instantiate mix 'M'"),
              "EXCEPTION! MatchThreeGameplay.InstantiateMix: Could not instantiate mix 'M'");
    EXPECT_EQ(ExceptionText(""), "EXCEPTION! ");
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace velmora_test
