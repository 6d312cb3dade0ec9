// The loopback content server under bad input: Range headers that ask for a body many times over,
// and half-sent requests that must not hold back a whole one.
#include <gtest/gtest.h>

#include <httplib.h>
#include <string>

#include "tests/tools/HalfRequests.h"
#include "tools/content_server/ContentServer.h"

namespace velmora_test {

namespace {

using velmora::tools::ContentServer;

// Runs a real server on a loopback port and compares its replies byte for byte with the body it
// was given. Each test builds its own ServedBundle, which starts the server, finds the bundle's
// path and then sends requests. Status tells the outcomes apart: 206 for a part or merged parts,
// 200 for the whole body.
struct ServedBundle {
    ServedBundle() {
        const auto catalog = server.catalog();
        path = server.folder(false) + "/" + catalog.bundle(catalog.bundlesOf("Level_1")->front())->name;
    }
    httplib::Result get(const std::string& range) { return client.Get(path.c_str(), {{"Range", range}}); }

    static std::string Letters() {
        std::string letters;
        // The text repeats every 26 letters, so slices 26 apart look alike. The multipart offsets
        // 0, 50 and 100 leave 0, 24 and 22, so their slices differ.
        for (size_t i = 0; i < 42675; ++i) letters.push_back(static_cast<char>('a' + i % 26));
        return letters;
    }
    int serve() {
        server.setAsset("Level_1", body);
        return server.start();
    }

    // Members are built in this order: serve() needs the body and the server, and the client needs
    // the port.
    std::string body = Letters();
    ContentServer server{"Android", "1.0.0"};
    int port = serve();
    httplib::Client client{"127.0.0.1", port};
    std::string path;
};

TEST(ContentServerRanges, OverlappingPartsAreMergedAndManyPartsGetTheBodyOnce) {
    ServedBundle bundle;
    std::string repeated = "bytes=0-42674";
    for (int i = 1; i < 1000; ++i) repeated += ",0-42674";
    const auto whole = bundle.get(repeated);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 206);
    EXPECT_EQ(whole->body, bundle.body) << "one part, once";

    std::string overlapping = "bytes=0-99";
    // The last part is 199-298, so the union is bytes 0 to 298, 299 in all.
    for (int i = 1; i < 200; ++i) overlapping += "," + std::to_string(i) + "-" + std::to_string(i + 99);
    const auto merged = bundle.get(overlapping);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->status, 206);
    EXPECT_EQ(merged->body, bundle.body.substr(0, 299));

    std::string disjoint = "bytes=0-0";
    // Single bytes ten apart never touch, so merging cannot reduce the 500 parts.
    for (int i = 1; i < 500; ++i) disjoint += "," + std::to_string(i * 10) + "-" + std::to_string(i * 10);
    const auto many = bundle.get(disjoint);
    ASSERT_TRUE(many);
    EXPECT_EQ(many->status, 200);
    EXPECT_EQ(many->body, bundle.body);
}

TEST(ContentServerRanges, OneRangeAndAFewPartsAreServedAsAsked) {
    ServedBundle bundle;
    struct Case {
        const char* range;
        size_t offset;
        size_t length;
    };
    // Of 42675 bytes, the last 75 begin at 42600; an end past the body is cut to 42674.
    for (const Case& row : {Case{"bytes=100-199", 100, 100}, Case{"bytes=42000-", 42000, 675},
                            Case{"bytes=-75", 42600, 75}, Case{"bytes=42600-99999", 42600, 75}}) {
        SCOPED_TRACE(row.range);
        const auto reply = bundle.get(row.range);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 206);
        EXPECT_EQ(reply->body, bundle.body.substr(row.offset, row.length));
    }
    const auto parts = bundle.get("bytes=0-9,100-109,50-59");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->status, 206);
    EXPECT_NE(parts->get_header_value("Content-Type").find("multipart/byteranges"), std::string::npos);
    for (const size_t offset : {0u, 50u, 100u})
        EXPECT_NE(parts->body.find(bundle.body.substr(offset, 10)), std::string::npos);
    // The parts hold 30 bytes, so this bound leaves room for part headers but not the whole body.
    EXPECT_LT(parts->body.size(), 1000u);
}

TEST(ContentServerConnections, HalfSentRequestsDoNotHoldBackAWholeOne) {
    ServedBundle bundle;
    // No blank line follows the Host header, so the request stays unfinished.
    HalfRequests idle(bundle.port, 40, "GET " + bundle.path + " HTTP/1.1\r\nHost: x\r\n");
    ASSERT_EQ(idle.open(), 40u);
    // Well inside the half-sent requests' own 5 s read time-out.
    bundle.client.set_read_timeout(1, 0);
    const auto reply = bundle.client.Get(bundle.path.c_str());
    ASSERT_TRUE(reply) << "no answer within 1 s while 40 half-sent requests are open";
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, bundle.body);
}

}  // namespace

}  // namespace velmora_test
