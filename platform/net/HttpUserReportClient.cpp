/*
 * Creates user reports, packs each into a single multipart body and posts it, and sends pings.
 * CreateUserReport hands out a record prefilled from the endpoints; SendUserReport takes the
 * filled one, checks address and size, and reports every outcome through one shared finish step.
 * Failures found before the request goes out are posted to the queue, so they never call back from
 * inside SendUserReport. The callbacks watch alive_ through a weak pointer and do nothing once the
 * client is destroyed.
 */
#include "platform/net/HttpUserReportClient.h"

#include <random>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/json/Json.h"

namespace platform::net {

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The boundary must not occur inside any part, and attachments may hold arbitrary bytes; 24 random
// hex digits make a match very unlikely.
std::string ReportBoundary() {
    std::random_device device;
    std::mt19937_64 generator(device());
    static constexpr char digits[] = "0123456789abcdef";
    std::string boundary = "velmora-report-";
    for (int i = 0; i < 24; ++i) boundary += digits[generator() % 16];
    return boundary;
}

// A list of name/value objects, not one object keyed by name, keeps the order and repeated names:
// two pairs called "tag" both arrive.
Json PairsAsJson(const std::vector<std::pair<std::string, std::string>>& pairs) {
    Json list = Json::array();
    for (const auto& [name, value] : pairs) list.push_back(Json{{"name", name}, {"value", value}});
    return list;
}

void AppendPart(std::string& body, const std::string& boundary, const std::string& disposition,
                const std::string& contentType, const std::string& bytes) {
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; " + disposition + "\r\n";
    // The empty line ends the part's headers; everything after it is content.
    body += "Content-Type: " + contentType + "\r\n\r\n";
    body += bytes;
    // This line break belongs to the delimiter that follows, not to the content, so a receiver
    // gets the bytes back unchanged.
    body += "\r\n";
}

// A file name inside a quoted header value: quotes, backslashes and line breaks would end it.
std::string QuotedFileName(const std::string& name) {
    std::string safe;
    for (const char c : name) safe += (c == '"' || c == '\\' || c == '\r' || c == '\n') ? '_' : c;
    return safe;
}

}  // namespace

UserReportEndpoints UserReportEndpoints::FromSettings(std::map<std::string, std::string> deviceMetadata) {
    UserReportEndpoints endpoints;
    endpoints.projectIdentifier = Settings::getOr("support.projectIdentifier", "");
    endpoints.reportUrl = Settings::getOr("support.reportEndpoint", "");
    endpoints.pingUrl = Settings::getOr("support.pingEndpoint", "");
    endpoints.deviceMetadata = std::move(deviceMetadata);
    return endpoints;
}

HttpUserReportClient::HttpUserReportClient(HttpClient& http, MainThreadQueue& queue, UserReportEndpoints endpoints)
    : http_(http), queue_(queue), endpoints_(std::move(endpoints)) {}

bool HttpUserReportClient::IsReportAddress(const std::string& url) {
    if (StartsWith(url, "https://")) return url.size() > 8;
    for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://[::1]:"})
        if (StartsWith(url, loopback)) return true;
    return false;
}

void HttpUserReportClient::CreateUserReport(Created created) {
    auto report = std::make_shared<UserReport>();
    report->projectIdentifier = endpoints_.projectIdentifier;
    report->deviceMetadata = endpoints_.deviceMetadata;
    // The queue may run the entry after the client died; the weak pointer then fails to lock and
    // the callback is dropped.
    std::weak_ptr<int> alive = alive_;
    queue_.post([alive, created = std::move(created), report] {
        if (alive.lock() && created) created(report);
    });
}

std::string HttpUserReportClient::MultipartBody(const UserReport& report, const std::string& boundary) {
    // deviceMetadata starts as an empty object, so it is still an object when there is no
    // metadata.
    Json record{{"projectIdentifier", report.projectIdentifier},
                {"summary", report.summary},
                {"fields", PairsAsJson(report.fields)},
                {"dimensions", PairsAsJson(report.dimensions)},
                {"deviceMetadata", Json::object()}};
    for (const auto& [name, value] : report.deviceMetadata) record["deviceMetadata"][name] = value;
    std::string body;
    AppendPart(body, boundary, "name=\"report\"", "application/json", dumpJson(record));
    for (const UserReportAttachment& file : report.attachments)
        AppendPart(body, boundary, "name=\"attachment\"; filename=\"" + QuotedFileName(file.fileName) + "\"",
                   file.contentType.empty() ? "application/octet-stream" : file.contentType, file.bytes);
    // The trailing "--" marks the last delimiter; without it a receiver would expect another part.
    body += "--" + boundary + "--\r\n";
    return body;
}

void HttpUserReportClient::SendUserReport(std::shared_ptr<const UserReport> report, Progress progress, Sent sent) {
    std::weak_ptr<int> alive = alive_;
    // Holds copies of the callbacks and no pointer to the client, so it may outlive both the call
    // and the client. Progress is told 1 before the result, on failure too.
    const auto finish = [alive, progress, sent](bool success) {
        if (!alive.lock()) return;
        if (progress) progress(1.0f);
        if (sent) sent(success);
    };
    if (!report || !IsReportAddress(endpoints_.reportUrl)) {
        Log::error("UserReportClient | no https report endpoint is set; the report is not sent");
        queue_.post([finish] { finish(false); });
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = endpoints_.reportUrl;
    const std::string boundary = ReportBoundary();
    request.headers.push_back("Content-Type: multipart/form-data; boundary=" + boundary);
    request.body = MultipartBody(*report, boundary);
    // Measures the finished body, so the JSON record and part headers count along with the
    // attachments; exactly MaxReportBytes still goes out.
    if (request.body.size() > MaxReportBytes) {
        Log::error("UserReportClient | the report is too large to send");
        queue_.post([finish] { finish(false); });
        return;
    }
    request.timeoutMilliseconds = 60000;
    http_.send(std::move(request), [finish](const HttpResult& result) {
        // A status of 0 stands for no HTTP answer, in which case the log shows the error text
        // instead.
        const bool success = result.status >= 200 && result.status < 300;
        if (!success)
            Log::warning("UserReportClient | the report was refused: " +
                         (result.status ? std::to_string(result.status) : result.error));
        finish(success);
    });
}

void HttpUserReportClient::Ping(std::string body, std::string contentType) {
    // There is no callback to tell, so a ping without an acceptable address is dropped silently.
    if (!IsReportAddress(endpoints_.pingUrl)) return;
    HttpRequest request;
    request.method = "POST";
    request.url = endpoints_.pingUrl;
    request.headers.push_back("Content-Type: " + contentType);
    request.body = std::move(body);
    http_.send(std::move(request), [](const HttpResult&) {});
}

}  // namespace platform::net
