#pragma once
// The engine vendor's cloud services: started once with an environment name ("production"), and
// its crash reporter, which carries user metadata (key to text) in every later crash report.
//
// ScriptedCloudServices is the substitute of a game without them: a start succeeds, fails or
// stays pending as it is scripted (a pending start ends when the test or the game says so), and
// the metadata it is given is kept and recorded. It reports nothing anywhere.
#include <map>
#include <string>

#include "platform/services/SdkRecord.h"
#include "platform/task/Task.h"

namespace platform::services {

class CloudServices {
public:
    virtual ~CloudServices() = default;
    // Faults when the services refuse to start.
    virtual Task<> InitializeAsync(const std::string& environment) = 0;
    virtual void SetUserMetadata(const std::string& key, const std::string& value) = 0;
};

class ScriptedCloudServices final : public CloudServices {
public:
    enum class Start { Succeeds, Fails, Pending };

    explicit ScriptedCloudServices(Start scripted = Start::Succeeds) : scriptedStart(scripted) {}

    Task<> InitializeAsync(const std::string& environment) override;
    void SetUserMetadata(const std::string& key, const std::string& value) override;

    // Ends the pending start: a success, or a refusal.
    void FinishPendingStart(bool succeeded);

    Start scriptedStart;
    // The crash reporter's metadata as it stands now.
    const std::map<std::string, std::string>& userMetadata() const { return metadata_; }
    const SdkRecord& record() const { return record_; }

private:
    TaskCompletionSource<> pending_;
    bool hasPending_ = false;
    std::map<std::string, std::string> metadata_;
    SdkRecord record_{"cloud"};
};

}  // namespace platform::services
