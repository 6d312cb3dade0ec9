#include <gtest/gtest.h>

#include "foundation/notifications/RemoteNotificationRegistration.h"
#include "platform/base/Log.h"

using ombrix::notifications::RemoteNotificationRegistration;
using platform::services::ScriptedPushNotifications;

namespace {

// The cloud services' start as a test drives it: callers wait until `finish` is called.
struct CloudStart {
    RemoteNotificationRegistration::CloudServicesStart starter() {
        return [this](std::function<void(bool)> done) { waiting.push_back(std::move(done)); };
    }
    void finish(bool started) {
        for (auto& done : waiting) done(started);
        waiting.clear();
    }
    std::vector<std::function<void(bool)>> waiting;
};

}  // namespace

TEST(RemoteNotificationRegistration, RegistersAfterTheCloudServicesAndKeepsTheTokenOutOfTheLog) {
    platform::LogCapture log;
    CloudStart cloud;
    ScriptedPushNotifications push;
    RemoteNotificationRegistration registration(cloud.starter(), push);
    registration.Start();
    EXPECT_TRUE(push.pending.empty()) << "nothing before the cloud services are up";
    cloud.finish(true);
    ASSERT_EQ(push.pending.size(), 1u);
    push.Answer({std::string("secret-device-token"), {}});
    EXPECT_EQ(log.countAny("secret-device-token"), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "device token obtained"), 1u);

    push.Deliver({{"campaign", "spring"}, {"level", "12"}});
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Received a notification!"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Notification data item: campaign - spring"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Notification data item: level - 12"), 1u);
}

TEST(RemoteNotificationRegistration, FailuresAreLoggedOnceAndNotRetried) {
    for (const bool cloudStarts : {false, true}) {
        platform::LogCapture log;
        CloudStart cloud;
        ScriptedPushNotifications push;
        RemoteNotificationRegistration registration(cloud.starter(), push);
        registration.Start();
        cloud.finish(cloudStarts);
        if (cloudStarts) push.Answer({std::nullopt, "no play services"});
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to retrieve a push notification token."), 1u);
        EXPECT_TRUE(push.pending.empty());
    }
}
