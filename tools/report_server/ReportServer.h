#pragma once
// The project's loopback user-report server: POST /v1/reports takes one multipart report (a part
// "report" of JSON and a part "attachment" per file) and keeps it; POST /v1/ping keeps the body
// and content type of each ping. A body that is no multipart report with JSON is refused with 400.
// For tests every report can be answered with another status.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}  // namespace httplib

namespace velmora::tools {

struct ReceivedAttachment {
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct ReceivedReport {
    std::string recordJson;
    std::vector<ReceivedAttachment> attachments;
};

struct ReceivedPing {
    std::string body;
    std::string contentType;
};

class ReportServer {
public:
    static constexpr const char* ReportPath = "/v1/reports";
    static constexpr const char* PingPath = "/v1/ping";

    ReportServer();
    ~ReportServer();
    ReportServer(const ReportServer&) = delete;
    ReportServer& operator=(const ReportServer&) = delete;

    // Binds the host (127.0.0.1 by default) and the port (0: a free one); the port, or 0.
    int start(const std::string& host = "127.0.0.1", int port = 0);
    void stop();
    std::string url(const std::string& path) const;

    // Every later report is answered with this status (and not kept unless it is 2xx).
    void setReportStatus(int status);
    std::vector<ReceivedReport> reports() const;
    std::vector<ReceivedPing> pings() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string host_;
    int port_ = 0;
    mutable std::mutex mutex_;
    int reportStatus_ = 200;
    std::vector<ReceivedReport> reports_;
    std::vector<ReceivedPing> pings_;
};

}  // namespace velmora::tools
