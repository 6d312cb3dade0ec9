/*
 * Plays a cloud start as scripted: the task comes back already ended, or stays open until
 * FinishPendingStart ends it, with the outcome recorded before the task ends.
 */
#include "platform/services/CloudServices.h"

#include <stdexcept>

namespace platform::services {

namespace {

std::exception_ptr refusal() {
    return std::make_exception_ptr(std::runtime_error("the cloud services refused to start"));
}

}  // namespace

Task<> ScriptedCloudServices::InitializeAsync(const std::string& environment) {
    record_.add("initialize", {{"environment", environment}});
    TaskCompletionSource<> start;
    if (scriptedStart == Start::Succeeds) {
        record_.add("started");
        start.trySetResult();
    } else if (scriptedStart == Start::Fails) {
        record_.add("refused");
        start.trySetError(refusal());
    } else {
        // FinishPendingStart ends this copy while the caller holds the local source's task, so
        // both must share one state.
        pending_ = start;
        hasPending_ = true;
    }
    return start.task();
}

void ScriptedCloudServices::FinishPendingStart(bool succeeded) {
    if (!hasPending_) return;
    // Cleared first, so a second call returns without recording another outcome.
    hasPending_ = false;
    record_.add(succeeded ? "started" : "refused");
    if (succeeded)
        pending_.trySetResult();
    else
        pending_.trySetError(refusal());
}

void ScriptedCloudServices::SetUserMetadata(const std::string& key, const std::string& value) {
    record_.add("setUserMetadata", {{"key", key}, {"value", value}});
    metadata_[key] = value;
}

}  // namespace platform::services
