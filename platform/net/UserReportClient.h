#pragma once
// The client of the user-report service that carries a player's message to support. It creates a
// report filled with the device's metadata (handed back later, on the main thread), takes the
// game's summary, named fields, named dimensions and file attachments, sends the report with its
// upload progress and a success flag, and posts to the service's ping endpoint. Update is its
// per-frame routine. The scripted substitute answers only when a test says so.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

struct UserReportAttachment {
    std::string title;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct UserReport {
    std::string projectIdentifier;
    std::map<std::string, std::string> deviceMetadata;
    std::string summary;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::pair<std::string, std::string>> dimensions;
    std::vector<UserReportAttachment> attachments;

    // The device metadata's value of that name, or the fallback.
    std::string Metadata(const std::string& name, const std::string& fallback) const {
        const auto found = deviceMetadata.find(name);
        return found == deviceMetadata.end() ? fallback : found->second;
    }
};

class UserReportClient {
public:
    using Created = std::function<void(std::shared_ptr<UserReport>)>;
    using Progress = std::function<void(float)>;
    using Sent = std::function<void(bool success)>;

    virtual ~UserReportClient() = default;
    virtual void CreateUserReport(Created created) = 0;
    virtual void SendUserReport(std::shared_ptr<const UserReport> report, Progress progress, Sent sent) = 0;
    // Posts the body to the ping endpoint; the answer is not read.
    virtual void Ping(std::string body, std::string contentType) = 0;
    virtual void Update() {}
};

class ScriptedUserReportClient final : public UserReportClient {
public:
    void CreateUserReport(Created created) override { creates.push_back(std::move(created)); }
    void SendUserReport(std::shared_ptr<const UserReport> report, Progress progress, Sent sent) override {
        sends.push_back({std::move(report), std::move(progress), std::move(sent)});
    }
    void Ping(std::string body, std::string contentType) override {
        pings.emplace_back(std::move(body), std::move(contentType));
    }
    void Update() override { ++updates; }

    // Hands the oldest pending create a report with this metadata.
    void AnswerCreate(std::map<std::string, std::string> metadata, std::string projectIdentifier = "velmora") {
        if (creates.empty()) return;
        auto created = std::move(creates.front());
        creates.erase(creates.begin());
        auto report = std::make_shared<UserReport>();
        report->projectIdentifier = std::move(projectIdentifier);
        report->deviceMetadata = std::move(metadata);
        created(report);
    }
    void AnswerSend(bool success, float progress = 1.0f) {
        if (sends.empty()) return;
        auto send = std::move(sends.front());
        sends.erase(sends.begin());
        if (send.progress) send.progress(progress);
        if (send.sent) send.sent(success);
    }

    struct Send {
        std::shared_ptr<const UserReport> report;
        Progress progress;
        Sent sent;
    };
    std::vector<Created> creates;
    std::vector<Send> sends;
    std::vector<std::pair<std::string, std::string>> pings;
    int updates = 0;
};

}  // namespace platform::net
