#pragma once
// The user-report client over HTTP. Its wire form is the project's own: one multipart/form-data
// POST to the report endpoint, whose part "report" is the record as JSON (project, device
// metadata, summary, fields, dimensions) and whose part "attachment" per file carries the file
// under its name and content type; an answer of 2xx is success. The ping is a POST of the given
// body to the ping endpoint, its answer unread. Addresses must be https (plain http only to the
// loopback host, for tests); a report to any other address fails at once, logged.
//
// The records it creates carry the metadata it was given and arrive on the main thread, through
// the queue, as the request answers do. Upload progress is told once, when the upload ended.
#include <map>
#include <memory>
#include <string>

#include "platform/base/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UserReportClient.h"

namespace platform::net {

struct UserReportEndpoints {
    std::string projectIdentifier;
    std::string reportUrl;
    std::string pingUrl;
    std::map<std::string, std::string> deviceMetadata;

    // The settings "support.projectIdentifier", "support.reportEndpoint", "support.pingEndpoint".
    static UserReportEndpoints FromSettings(std::map<std::string, std::string> deviceMetadata);
};

class HttpUserReportClient final : public UserReportClient {
public:
    static constexpr size_t MaxReportBytes = 80 * 1024 * 1024;

    HttpUserReportClient(HttpClient& http, MainThreadQueue& queue, UserReportEndpoints endpoints);

    void CreateUserReport(Created created) override;
    void SendUserReport(std::shared_ptr<const UserReport> report, Progress progress, Sent sent) override;
    void Ping(std::string body, std::string contentType) override;

    // Whether an address is one a report may go to.
    static bool IsReportAddress(const std::string& url);
    // The multipart body and the boundary it uses.
    static std::string MultipartBody(const UserReport& report, const std::string& boundary);

private:
    HttpClient& http_;
    MainThreadQueue& queue_;
    UserReportEndpoints endpoints_;
    // Callbacks that arrive after the client died find this gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::net
