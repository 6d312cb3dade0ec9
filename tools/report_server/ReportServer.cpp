/*
 * Takes HTTP posts on the server's own threads and keeps what they carried, while a test reads
 * copies from its thread. The constructor registers both handlers, start() opens the port, and
 * stop() ends the server before joining its thread. One mutex guards the reports, the pings and
 * the status to answer. host_ and port_ lie outside it, so url() belongs after start() has
 * returned.
 */
#include "tools/report_server/ReportServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tools/loopback/HttpServerThread.h"

namespace velmora::tools {

ReportServer::ReportServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Post(ReportPath, [this](const httplib::Request& request, httplib::Response& response) {
        const auto record = request.files.find("report");
        // The order matters: the part must be known to exist before its content is parsed. A
        // missing part and broken JSON both end in 400.
        if (!request.is_multipart_form_data() || record == request.files.end() ||
            !nlohmann::json::accept(record->second.content)) {
            response.status = 400;
            return;
        }
        ReceivedReport report{record->second.content, {}};
        for (const auto& [name, file] : request.files)
            if (name == "attachment") report.attachments.push_back({file.filename, file.content_type, file.content});
        const std::lock_guard lock(mutex_);
        response.status = reportStatus_;
        if (reportStatus_ >= 200 && reportStatus_ < 300) reports_.push_back(std::move(report));
    });
    server_->Post(PingPath, [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        pings_.push_back({request.body, request.get_header_value("Content-Type")});
        response.status = 200;
    });
}

ReportServer::~ReportServer() { stop(); }

int ReportServer::start(const std::string& host, int port) {
    host_ = host;
    port_ = StartHttpServerThread(*server_, thread_, host, port);
    return port_;
}

void ReportServer::stop() {
    // Not joinable before start() or after the join below, so the destructor may follow an
    // explicit stop().
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string ReportServer::url(const std::string& path) const {
    return "http://" + host_ + ":" + std::to_string(port_) + path;
}

void ReportServer::setReportStatus(int status) {
    const std::lock_guard lock(mutex_);
    reportStatus_ = status;
}

std::vector<ReceivedReport> ReportServer::reports() const {
    const std::lock_guard lock(mutex_);
    return reports_;
}

std::vector<ReceivedPing> ReportServer::pings() const {
    const std::lock_guard lock(mutex_);
    return pings_;
}

}  // namespace velmora::tools
