// The device's network answer is kept between the kernel's notices: read again only when a link
// or an address changed, or when the watch cannot tell.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "platform/net/Reachability.h"

namespace platform::net {
namespace {

using Heard = DeviceReachability::ChangeWatch::Heard;

class ScriptedWatch final : public DeviceReachability::ChangeWatch {
public:
    explicit ScriptedWatch(std::deque<Heard> script) : script_(std::move(script)) {}
    Heard Drain() override {
        if (script_.empty()) return Heard::Nothing;
        const Heard next = script_.front();
        script_.pop_front();
        return next;
    }

private:
    std::deque<Heard> script_;
};

struct Case {
    const char* what;
    std::deque<Heard> heard;  // what the watch says at each question
    bool withWatch;
    std::vector<bool> readAt;  // whether the interfaces were read at each question
};

TEST(DeviceReachability, TheInterfacesAreReadAgainOnlyAfterANoticeOrWhenNothingCanTell) {
    const std::vector<Case> cases = {
        {"quiet: read once", {Heard::Nothing, Heard::Nothing, Heard::Nothing}, true, {true, false, false}},
        {"a change between questions", {Heard::Nothing, Heard::Change, Heard::Nothing}, true, {true, true, false}},
        {"a change before the first question", {Heard::Change, Heard::Nothing}, true, {true, false}},
        {"notices lost, then quiet again",
         {Heard::Nothing, Heard::Unknown, Heard::Nothing, Heard::Nothing},
         true,
         {true, true, true, false}},
        {"no watch: every question reads", {}, false, {true, true, true}},
    };
    for (const Case& c : cases) {
        int reads = 0;
        NetworkReachability answer = NetworkReachability::NotReachable;
        auto scan = [&] {
            ++reads;
            return answer;
        };
        DeviceReachability device(scan, c.withWatch ? std::make_unique<ScriptedWatch>(c.heard) : nullptr);
        NetworkReachability lastRead = answer;
        for (size_t i = 0; i < c.readAt.size(); ++i) {
            const int before = reads;
            // The reading changes at every question: a kept answer is the one of the last reading.
            answer = i % 2 == 0 ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
            const NetworkReachability got = device.reachability();
            EXPECT_EQ(reads - before, c.readAt[i] ? 1 : 0) << c.what << ", question " << i;
            if (c.readAt[i]) lastRead = answer;
            EXPECT_EQ(got, lastRead) << c.what << ", question " << i;
        }
    }
}

TEST(DeviceReachability, TheWatchedSystemAnswerIsTheInterfacesReadNow) {
    const DeviceReachability device;
    const NetworkReachability now = DeviceReachability::ScanInterfaces();
    EXPECT_EQ(device.reachability(), now);
    EXPECT_EQ(device.reachability(), now);
}

}  // namespace
}  // namespace platform::net
