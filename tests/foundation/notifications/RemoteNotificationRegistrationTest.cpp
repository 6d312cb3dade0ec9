/*
 * Drives push registration by hand, with no frame loop: a test ends the cloud services' start with
 * finish, then answers or delivers through the scripted push service. The task from Start ends
 * once the token request is out, before any answer to it. Continuations run inside those calls, so
 * each expectation is checked straight after the call that causes it. The captured log shows the
 * outcome of both success and failure.
 */
#include <gtest/gtest.h>

#include "foundation/async/IInitializeAsync.h"
#include "foundation/notifications/RemoteNotificationRegistration.h"
#include "platform/base/Log.h"
#include "platform/task/Task.h"

using ombrix::notifications::RemoteNotificationRegistration;
using platform::services::ScriptedPushNotifications;

namespace {

// The cloud services' start as a test drives it: its one start-up task ends when `finish` is
// called, completed or failed.
struct CloudServices final : ombrix::utilities::common::IInitializeAsync {
    bool IsInitialized() const override { return initialized; }
    platform::Task<> InitializeAsync() override {
        ++calls;
        return start.task();
    }
    // The flag is set before the task ends because whoever waits on the task resumes inside
    // setResult or trySetError and must already see the matching state.
    void finish(bool started) {
        initialized = started;
        if (started)
            start.setResult();
        else
            start.trySetError(std::make_exception_ptr(std::runtime_error("cloud services unavailable")));
    }
    platform::TaskCompletionSource<> start;
    bool initialized = false;
    int calls = 0;
};

}  // namespace

TEST(RemoteNotificationRegistration, RegistersAfterTheCloudServicesAndKeepsTheTokenOutOfTheLog) {
    platform::LogCapture log;
    auto cloud = std::make_shared<CloudServices>();
    ScriptedPushNotifications push;
    RemoteNotificationRegistration registration(cloud, push);
    const platform::Task<> started = registration.Start();
    EXPECT_EQ(cloud->calls, 1);
    EXPECT_TRUE(push.pending.empty()) << "nothing before the cloud services are up";
    EXPECT_FALSE(started.isCompleted());
    cloud->finish(true);
    EXPECT_TRUE(started.isCompletedSuccessfully());
    ASSERT_EQ(push.pending.size(), 1u);
    // An answer is a token plus an error text; here the token is present and the error empty.
    push.Answer({std::string("secret-device-token"), {}});
    EXPECT_EQ(log.countAny("secret-device-token"), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "device token obtained"), 1u);

    // Two data items give three lines: one heading, then one line for each item.
    push.Deliver({{"campaign", "spring"}, {"level", "12"}});
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Received a notification!"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Notification data item: campaign - spring"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Notification data item: level - 12"), 1u);
}

TEST(RemoteNotificationRegistration, FailuresAreLoggedOnceAndNotRetried) {
    // In the first round the cloud start fails, so no token is requested and nothing needs an
    // answer. In the second the start succeeds and the push service answers without a token. Both
    // must end in the same single error line.
    for (const bool cloudStarts : {false, true}) {
        platform::LogCapture log;
        auto cloud = std::make_shared<CloudServices>();
        ScriptedPushNotifications push;
        RemoteNotificationRegistration registration(cloud, push);
        const platform::Task<> started = registration.Start();
        cloud->finish(cloudStarts);
        EXPECT_TRUE(started.isCompletedSuccessfully()) << "a failed start is logged, not raised";
        if (cloudStarts) push.Answer({std::nullopt, "no play services"});
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to retrieve a push notification token."), 1u);
        EXPECT_TRUE(push.pending.empty());
    }
}

TEST(RemoteNotificationRegistration, ARegistrationGoneBeforeTheCloudServicesStartDoesNothing) {
    platform::LogCapture log;
    auto cloud = std::make_shared<CloudServices>();
    ScriptedPushNotifications push;
    auto registration = std::make_unique<RemoteNotificationRegistration>(cloud, push);
    const platform::Task<> started = registration->Start();
    // The registration goes while its start is still waiting. The test's own pointer keeps the
    // cloud services alive, so finish can still resume that wait, which must end without a
    // request.
    registration.reset();
    cloud->finish(true);
    EXPECT_TRUE(push.pending.empty());
    EXPECT_EQ(log.countAny("Failed to retrieve a push notification token."), 0u);
    EXPECT_TRUE(started.isCompleted());
}
