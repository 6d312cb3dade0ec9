// The loopback servers' request log keeps the newest entries up to its cap, oldest first.
#include <gtest/gtest.h>

#include <string>

#include "tools/loopback/RequestLog.h"

namespace velmora_test {

namespace {

TEST(RequestLog, KeepsTheNewestEntriesUpToItsCap) {
    velmora::tools::RequestLog<std::string> log(3);
    for (const char* line : {"GET /a", "GET /b", "POST /c", "GET /d", "GET /e"}) log.add(line);
    EXPECT_EQ(log.entries(), (std::vector<std::string>{"POST /c", "GET /d", "GET /e"}));
    EXPECT_EQ(log.count([](const std::string& line) { return line.rfind("GET", 0) == 0; }), 2u);
    log.clear();
    EXPECT_TRUE(log.entries().empty());
    log.add("GET /f");
    EXPECT_EQ(log.entries(), std::vector<std::string>{"GET /f"});
}

}  // namespace

}  // namespace velmora_test
