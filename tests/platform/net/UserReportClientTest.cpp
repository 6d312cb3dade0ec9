// The user-report client against the loopback report server: the record and the zip arrive as
// the multipart parts of one POST, the ping carries its body and type, a refused report is a
// failure, and no report goes to an address that is neither https nor the loopback host.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/base/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpUserReportClient.h"
#include "tests/support/NetTestSupport.h"
#include "tools/report_server/ReportServer.h"

namespace velmora_test {

namespace {

using platform::net::HttpUserReportClient;

// Wires one client stack to a report server that runs inside the test. Every test builds its own
// HttpUserReportClient from these members, so it can change the endpoints first.
class UserReportClient : public ::testing::Test {
protected:
    UserReportClient() {
        server.start();
        endpoints.projectIdentifier = "velmora";
        endpoints.reportUrl = server.url(velmora::tools::ReportServer::ReportPath);
        endpoints.pingUrl = server.url(velmora::tools::ReportServer::PingPath);
        endpoints.deviceMetadata = {{"Platform", "LinuxPlayer"}, {"Version", "1.0.0"}};
    }
    // Drains the queue until the new record arrives and hands it back; null if it never came,
    // which the caller has to check before using it.
    std::shared_ptr<platform::net::UserReport> Created(HttpUserReportClient& client) {
        std::shared_ptr<platform::net::UserReport> made;
        client.CreateUserReport([&](std::shared_ptr<platform::net::UserReport> report) { made = std::move(report); });
        EXPECT_FALSE(made) << "the record arrives through the main-thread queue";
        EXPECT_TRUE(drainQueueUntil(queue, [&] { return made != nullptr; }));
        return made;
    }
    // Sends a report and drains the queue until its outcome is known. The result has three states:
    // true, false, or empty when no outcome came. An empty optional equals neither true nor false,
    // so comparing with either one also fails on a missing answer.
    std::optional<bool> Send(HttpUserReportClient& client, std::shared_ptr<const platform::net::UserReport> report,
                             float* progress = nullptr) {
        std::optional<bool> sent;
        client.SendUserReport(
            std::move(report),
            [progress](float value) {
                if (progress) *progress = value;
            },
            [&](bool success) { sent = success; });
        EXPECT_TRUE(drainQueueUntil(queue, [&] { return sent.has_value(); }));
        return sent;
    }

    // The order of these members matters: http is built on queue, and as members are destroyed in
    // reverse, it goes before the queue it refers to.
    velmora::tools::ReportServer server;
    platform::MainThreadQueue queue;
    platform::net::HttpClient http{queue};
    platform::net::UserReportEndpoints endpoints;
};

TEST_F(UserReportClient, TheRecordAndTheZipArriveAsThePartsOfOneReport) {
    HttpUserReportClient client(http, queue, endpoints);
    auto report = Created(client);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->projectIdentifier, "velmora");
    EXPECT_EQ(report->Metadata("Platform", "Unknown"), "LinuxPlayer");
    report->summary = "///Summary///s///Summary///";
    report->fields.emplace_back("Description", "d");
    report->dimensions.emplace_back("Platform.Version", "LinuxPlayer.1.0.0");
    // The length is given because the bytes hold a NUL, at which a plain literal would end after
    // four bytes. The line break and two dashes that follow resemble the start of a multipart
    // boundary, so a body split carelessly would cut the attachment short.
    report->attachments.push_back({"logs.zip", "logs.zip", "application/zip", std::string("PK\x03\x04\0\r\n--x", 10)});
    float progress = 0.0f;
    EXPECT_EQ(Send(client, report, &progress), true);
    // Progress keeps the last value reported, so this asks that the upload finishes at exactly 1.
    EXPECT_EQ(progress, 1.0f);

    const auto received = server.reports();
    ASSERT_EQ(received.size(), 1u);
    const auto record = nlohmann::json::parse(received[0].recordJson);
    EXPECT_EQ(record["summary"], "///Summary///s///Summary///");
    EXPECT_EQ(record["fields"][0]["name"], "Description");
    EXPECT_EQ(record["dimensions"][0]["value"], "LinuxPlayer.1.0.0");
    EXPECT_EQ(record["deviceMetadata"]["Version"], "1.0.0");
    ASSERT_EQ(received[0].attachments.size(), 1u);
    EXPECT_EQ(received[0].attachments[0].fileName, "logs.zip");
    EXPECT_EQ(received[0].attachments[0].contentType, "application/zip");
    EXPECT_EQ(received[0].attachments[0].bytes, std::string("PK\x03\x04\0\r\n--x", 10));
}

TEST_F(UserReportClient, ThePingCarriesItsBodyAndType) {
    HttpUserReportClient client(http, queue, endpoints);
    client.Ping("\"Ping\"", "application/json");
    // A ping has no callback here, so the server's own list is what shows that it arrived.
    ASSERT_TRUE(drainQueueUntil(queue, [&] { return !server.pings().empty(); }));
    EXPECT_EQ(server.pings()[0].body, "\"Ping\"");
    EXPECT_EQ(server.pings()[0].contentType, "application/json");
}

TEST_F(UserReportClient, ARefusedReportIsAFailureAndAPlainHttpServerGetsNothing) {
    server.setReportStatus(503);
    HttpUserReportClient client(http, queue, endpoints);
    // The server did answer, so this failure comes from the 503 status and not from a lost
    // connection.
    EXPECT_EQ(Send(client, Created(client)), false);

    // Only the report address differs from the working setup, so the address alone can cause the
    // refusal.
    auto remote = endpoints;
    remote.reportUrl = "http://reports.example.com/v1/reports";
    HttpUserReportClient plain(http, queue, remote);
    // The refusal still reaches the callback through Send, so a caller is not left waiting for an
    // outcome.
    EXPECT_EQ(Send(plain, Created(plain)), false);
    // Creating the two records made no request either; the count holds the first report alone.
    EXPECT_EQ(http.requestCount(), 1u) << "only the loopback report went out";
    EXPECT_TRUE(HttpUserReportClient::IsReportAddress("https://reports.example.com/v1/reports"));
    // The loopback host does not excuse any scheme: ftp is refused there too.
    EXPECT_FALSE(HttpUserReportClient::IsReportAddress("ftp://127.0.0.1/"));
}

}  // namespace

}  // namespace velmora_test
