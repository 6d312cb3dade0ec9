/*
 * Holds the start callback until Answer runs it, at most once, called directly or from the
 * main-thread queue.
 */
#include "platform/services/SocialSdk.h"

#include <utility>

namespace platform::services {

void ScriptedSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    record_.add("init");
    pendingInit_ = std::move(onInitComplete);
    onHideUnity_ = std::move(onHideUnity);
    if (available_ && queue_)
        queue_->post([this, alive = alive_] {
            if (*alive) Answer();
        });
}

void ScriptedSocialSdk::Answer() {
    if (!available_ || !pendingInit_) return;
    auto done = std::move(pendingInit_);
    // A moved-from function has an unspecified state; clearing it makes a second Answer do
    // nothing.
    pendingInit_ = nullptr;
    initialized_ = true;
    record_.add("initialized");
    done();
}

}  // namespace platform::services
