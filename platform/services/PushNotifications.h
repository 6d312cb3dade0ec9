#pragma once
// The platform's push service: registering the device yields its token (or a failure), and
// remote notifications that arrive are raised with their data. ScriptedPushNotifications
// answers registrations as a test or a desktop game tells it and raises what it is handed.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace platform::services {

using PushData = std::map<std::string, std::string>;

struct PushRegistration {
    std::optional<std::string> token;
    std::string error;
};

class PushNotifications {
public:
    virtual ~PushNotifications() = default;
    // `done` runs once, on the main thread, with the token or the reason there is none.
    virtual void RegisterForPush(std::function<void(const PushRegistration&)> done) = 0;
    virtual Event<const PushData&>& NotificationReceived() = 0;
};

class ScriptedPushNotifications final : public PushNotifications {
public:
    void RegisterForPush(std::function<void(const PushRegistration&)> done) override {
        pending.push_back(std::move(done));
    }
    Event<const PushData&>& NotificationReceived() override { return received_; }

    // Answers the registrations waiting so far.
    void Answer(const PushRegistration& registration) {
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& done : waiting) done(registration);
    }
    void Deliver(const PushData& data) { received_.raise(data); }

    std::vector<std::function<void(const PushRegistration&)>> pending;

private:
    Event<const PushData&> received_;
};

}  // namespace platform::services
