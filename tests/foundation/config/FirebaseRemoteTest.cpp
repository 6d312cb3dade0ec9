// The remote configuration against the project's config server on 127.0.0.1: the one fetch with
// its 10 s limit on the game's clock, the typed reads of a good reply, every bad reply ending on
// the readers' defaults, and the configuration records fed from it.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/SyncContextUtil.h"
#include "foundation/config/FirebaseRemote.h"
#include "foundation/config/PathData.h"
#include "foundation/config/RemoteConfigValues.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/files/TextFile.h"
#include "platform/json/JsonFields.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/TempDataFolder.h"
#include "tools/content_server/ContentServer.h"

namespace velmora_test {
namespace {

using ombrix::config::FirebaseRemote;
using ombrix::utilities::common::SyncContextUtil;
using platform::LogLevel;
using velmora::tools::ContentServer;
using velmora::tools::ReplyMode;

// The analytics SDK's start as the fetch sees it: up or not once its start ends.
class ScriptedSdkStart final : public ombrix::utilities::common::IInitializeAsync {
public:
    // The flag given here shows only after InitializeAsync has run; until then IsInitialized() is
    // false in either case.
    explicit ScriptedSdkStart(bool available) : available_(available) {}
    bool IsInitialized() const override { return initialized_; }
    // The task ends well even when the SDK is not up. Whoever waits on it has to ask
    // IsInitialized() afterwards, as the task does not carry the failure.
    platform::Task<> InitializeAsync() override {
        initialized_ = available_;
        return platform::completedTask();
    }

private:
    bool available_;
    bool initialized_ = false;
};

// Member order matters: the main-loop scope, the timers and the HTTP client are built on the loop,
// so it is declared before them and destroyed after them. The raised list holds one entry for each
// end of a fetch, which lets a test check both the outcome and that it was told once.
struct RemoteRig : ::testing::Test {
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks timers{loop};
    std::unique_ptr<ContentServer> server = std::make_unique<ContentServer>("Android", "1.4.0");
    std::unique_ptr<platform::net::HttpClient> http = std::make_unique<platform::net::HttpClient>(loop.queue());
    ScriptedSdkStart sdk{true};
    std::vector<bool> raised;
    platform::Task<> started;

    // start() answers 0 when the server did not come up. The check is an EXPECT because
    // GoogleTest's fatal ASSERT cannot be used in a constructor.
    RemoteRig() {
        SyncContextUtil::Initialize(loop.queue());
        EXPECT_NE(server->start(), 0);
    }
    // The server stops first and the client goes next, while the loop whose queue it was given
    // still exists; the shared context is cleared last.
    ~RemoteRig() override {
        server->stop();
        http.reset();
        SyncContextUtil::Reset();
    }

    // An empty url stands for the running server's config route and a null start for the rig's own
    // SDK. A start passed in is held by reference, so it must outlive the remote.
    std::unique_ptr<FirebaseRemote> makeRemote(std::string url = {}, uint64_t fetchTimeoutInMS = 60000,
                                               ombrix::utilities::common::IInitializeAsync* start = nullptr) {
        auto remote = std::make_unique<FirebaseRemote>(
            start ? *start : sdk, *http, timers, url.empty() ? server->configUrl() : url, fetchTimeoutInMS, false);
        // Subscribed before the start, so that a fetch ending inside InitializeAsync is recorded
        // too. A second call replaces the connection and the task of the first.
        counted = remote->OnFetchCompleted([this](bool ok) { raised.push_back(ok); });
        started = remote->InitializeAsync();
        return remote;
    }
    bool waitForEnd(const FirebaseRemote& remote) {
        return stepUntilNetwork(loop, [&] { return remote.IsFetchComplete(); });
    }
    platform::Connection counted;
};

// The remote is given 60000 ms and still gives up at ten seconds, so the longer limit does not
// extend the wait.
TEST_F(RemoteRig, AReplyHeldPastTenSecondsIsCanceledAtTenSecondsAndItsLateAnswerIsNeverUsed) {
    server->setConfig({{"k", "1"}});
    server->setReply(ContentServer::ConfigFile, ReplyMode::Hold);
    auto remote = makeRemote({}, 60000);
    ASSERT_TRUE(stepUntilNetwork(loop, [&] { return server->countRequests("remote_config.json") == 1; }));
    // A quarter second is exact in binary, so 39 steps make exactly 9.75 s and the next one lands
    // on 10 s without rounding. This relies on the wait above using less than one such step of the
    // game's clock.
    for (int i = 0; i < 39; ++i) loop.step(0.25f);  // 9.75 s
    EXPECT_FALSE(remote->IsFetchComplete());
    loop.step(0.25f);
    ASSERT_TRUE(remote->IsFetchComplete());
    EXPECT_FALSE(remote->IsFetchSuccessful());
    EXPECT_EQ(log.count(LogLevel::Error, "FirebaseRemote fetch was canceled"), 1u);
    EXPECT_EQ(log.countAny("Fetch canceled."), 1u);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_TRUE(started.isCompletedSuccessfully());

    server->release();
    // A second request on the same client, answered after the released one has gone out.
    bool later = false;
    http->get({server->configUrl()}, [&](const platform::net::HttpResult&) { later = true; });
    ASSERT_TRUE(stepUntilNetwork(loop, [&] { return later; }));
    // Steps of zero length run work that is still queued without moving the clock.
    for (int i = 0; i < 20; ++i) loop.step(0.0f);
    EXPECT_FALSE(remote->IsFetchSuccessful());
    EXPECT_TRUE(remote->Keys().empty());
    EXPECT_EQ(raised, std::vector<bool>{false});
    // Starts at 7 to show that a read that fails still overwrites its output, with 0.
    int32_t value = 7;
    EXPECT_FALSE(remote->TryGetInt("k", value));
    EXPECT_EQ(value, 0);
}

TEST_F(RemoteRig, TypedReadsAfterAGoodFetchAreInvariantAndStrict) {
    server->setConfig({{"answer", "42"},
                       {"half", "4.5"},
                       {"empty", ""},
                       {"flag", " true "},
                       {"yes", "yes"},
                       {"blanks", "   "},
                       {"big", "4294967296"},
                       {"grouped", "1,234.5e1"}});
    auto remote = makeRemote();
    ASSERT_TRUE(waitForEnd(*remote));
    ASSERT_TRUE(remote->IsFetchSuccessful());
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(log.count(LogLevel::Info, "Fetch completed successfully!"), 1u);

    // A comma-decimal device reads the same numbers as any other.
    std::optional<std::locale> german;
    try {
        // The constructor throws when the system does not have this locale; the reads below are
        // then checked under the current one instead of failing the test.
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
    }
    const std::locale previous = german ? std::locale::global(*german) : std::locale();
    // Sets the C library's locale as well, which functions such as strtod follow.
    if (german) std::setlocale(LC_ALL, "de_DE.UTF-8");

    int32_t i = -1;
    EXPECT_TRUE(remote->TryGetInt("answer", i));
    EXPECT_EQ(i, 42);
    // A fraction is not cut to 4 for an integer read: the read is refused and the output set to 0.
    EXPECT_FALSE(remote->TryGetInt("half", i));
    EXPECT_EQ(i, 0);
    double d = -1;
    EXPECT_TRUE(remote->TryGetDouble("half", d));
    EXPECT_DOUBLE_EQ(d, 4.5);
    // The commas are dropped as grouping marks and the exponent is applied: 1234.5 times 10 is
    // 12345.
    EXPECT_TRUE(remote->TryGetDouble("grouped", d));
    EXPECT_DOUBLE_EQ(d, 12345.0);
    float f = -1;
    EXPECT_TRUE(remote->TryGetFloat("half", f));
    EXPECT_FLOAT_EQ(f, 4.5f);
    i = -1;
    EXPECT_TRUE(remote->TryGetInt("empty", i));  // the service's own conversion of no text
    EXPECT_EQ(i, 0);
    // 4294967296 is 2 to the power of 32, which would wrap to 0. The output is 0 on a refusal too,
    // so it is the false answer that tells the two apart.
    EXPECT_FALSE(remote->TryGetInt("big", i));  // past 32 bits: refused, not wrapped or thrown
    EXPECT_EQ(i, 0);
    int64_t l = 0;
    EXPECT_TRUE(remote->TryGetLong("big", l));
    EXPECT_EQ(l, 4294967296LL);
    bool b = false;
    EXPECT_TRUE(remote->TryGetBool("flag", b));
    EXPECT_TRUE(b);
    // Set to true first, so that the false left by the refused read can be seen.
    b = true;
    EXPECT_FALSE(remote->TryGetBool("yes", b));
    EXPECT_FALSE(b);
    std::string s;
    // Unlike the refused number reads, this one hands out the text it found while answering false,
    // so a caller must go by the answer and not by the output.
    EXPECT_FALSE(remote->TryGetString("blanks", s));
    EXPECT_EQ(s, "   ");

    if (german) {
        std::locale::global(previous);
        std::setlocale(LC_ALL, "C");
    }
    // Cleared so that only the warning of the next read is counted.
    log.clear();
    EXPECT_FALSE(remote->TryGetDouble("K", d));
    EXPECT_EQ(log.count(LogLevel::Warning, "Remote key K not found on remote config provider."), 1u);
    EXPECT_FALSE(remote->HasKey("ANSWER"));  // keys are case-sensitive
}

TEST_F(RemoteRig, ReadsBeforeTheFetchEndsAreFalseWithoutWarning) {
    server->setConfig({{"answer", "42"}});
    // The reply is held back so that the reads below run while the fetch is still open. A key not
    // found after a good fetch gives a warning; here none may appear.
    server->setReply(ContentServer::ConfigFile, ReplyMode::Hold);
    auto remote = makeRemote();
    int32_t i = 5;
    std::string s = "x";
    EXPECT_FALSE(remote->TryGetInt("answer", i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(remote->TryGetString("answer", s));
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
    server->release();
    ASSERT_TRUE(waitForEnd(*remote));
    EXPECT_TRUE(remote->TryGetInt("answer", i));
}

TEST_F(RemoteRig, EveryBadReplyEndsTheFetchOnceWithoutValues) {
    struct Case {
        const char* name;
        // Runs on a server that is already started, before the remote is made, so the request
        // meets the arranged reply.
        std::function<void(ContentServer&)> arrange;
        std::string url;  // empty: the config route
        bool sdkUp;
        const char* line;
        LogLevel level;
    };
    // Relies on nothing listening on port 1 of this machine.
    const std::string refused = "http://127.0.0.1:1/Velmora/remote_config.json";
    const std::vector<Case> cases = {
        {"server error",
         [](ContentServer& s) { s.setReply(ContentServer::ConfigFile, ReplyMode::ServerError); },
         {},
         true,
         "Fetch encountered an error.",
         LogLevel::Error},
        {"array body (activation fails)",
         [](ContentServer& s) { s.setConfigText("[\"a\"]"); },
         {},
         true,
         "activation refused the reply: reply is not a JSON object",
         LogLevel::Error},
        {"number value (activation fails)",
         [](ContentServer& s) { s.setConfigText("{\"a\":1}"); },
         {},
         true,
         "activation refused the reply: value of key a is not a text",
         LogLevel::Error},
        {"not JSON (activation fails)",
         [](ContentServer& s) { s.setConfigText("{\"a\":"); },
         {},
         true,
         "activation refused the reply: reply is not JSON",
         LogLevel::Error},
        {"refused connection", [](ContentServer&) {}, refused, true, "Fetch encountered an error.", LogLevel::Error},
        {"stopped mid-reply",
         [](ContentServer& s) {
             // The values themselves are good, so only the broken-off reply can make the fetch
             // fail.
             s.setConfig({{"a", "0123456789"}});
             s.setReply(ContentServer::ConfigFile, ReplyMode::Cut, 5);
         },
         {},
         true,
         "Fetch encountered an error.",
         LogLevel::Error},
        {"analytics SDK not up", [](ContentServer&) {}, {}, false, "Fetch canceled.", LogLevel::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->stop();
        // A new server for each case starts its request count at zero and carries over no reply
        // mode or text from the case before.
        server = std::make_unique<ContentServer>("Android", "1.4.0");
        ASSERT_NE(server->start(), 0);
        c.arrange(*server);
        log.clear();
        raised.clear();
        // Declared before the remote, which refers to it, and so destroyed after it.
        ScriptedSdkStart start(c.sdkUp);
        auto remote = makeRemote(c.url, 60000, &start);
        ASSERT_TRUE(waitForEnd(*remote));
        EXPECT_TRUE(remote->IsFetchComplete());
        EXPECT_FALSE(remote->IsFetchSuccessful());
        EXPECT_TRUE(remote->Keys().empty());
        EXPECT_EQ(raised, std::vector<bool>{false});
        EXPECT_EQ(log.count(c.level, c.line), 1u);
        EXPECT_TRUE(started.isCompletedSuccessfully());
        // One request and no more, so a failed fetch is not tried again. With the SDK not up no
        // request is sent at all, and the refused address never reaches this server.
        EXPECT_EQ(server->countRequests("remote_config.json"), c.sdkUp && c.url.empty() ? 1u : 0u);
    }
}

TEST(RemoteConfigReply, RepliesPastTheLimitsAreRefusedWhole) {
    using ombrix::config::ParseRemoteConfigReply;
    using ombrix::config::RemoteConfigLimits;
    std::string many = "{";
    // The bound is inclusive, so the object gets MaxKeys + 1 different keys, one more than
    // allowed.
    for (size_t i = 0; i <= RemoteConfigLimits::MaxKeys; ++i)
        many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
    many += "}";
    // Well-formed JSON with 5000 arrays inside one another; a parser that goes one call deeper for
    // each bracket would need that much stack.
    const std::string deep = "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    // The value alone fills the byte limit, so the key, quotes and braces push the reply past it.
    const std::string large = "{\"a\":\"" + std::string(RemoteConfigLimits::MaxReplyBytes, 'x') + "\"}";
    const std::string longKey = "{\"" + std::string(RemoteConfigLimits::MaxKeyBytes + 1, 'k') + "\":\"v\"}";
    for (const std::string& body : {many, deep, large, longKey, std::string("{\"\":\"v\"}")}) {
        const auto reply = ParseRemoteConfigReply(body);
        EXPECT_FALSE(reply.ok());
        // Nothing is kept from a refused reply, not even the keys that came before the limit was
        // reached.
        EXPECT_TRUE(reply.values.empty());
    }
    const auto good = ParseRemoteConfigReply("{\"a\":\"{\\\"x\\\":[1,[2]]}\",\"b\":\"\"}");
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.values.at("a"), "{\"x\":[1,[2]]}");  // brackets inside a text are no nesting
    EXPECT_EQ(good.values.at("b"), "");
}

TEST(RemoteConfigReply, NumbersAreReadInvariantly) {
    using ombrix::config::ParseInvariantDouble;
    using ombrix::config::ParseInvariantInt64;
    struct Case {
        const char* text;
        // An empty optional means the text must be refused. Both parsers read every text, so one
        // row shows where they differ.
        std::optional<int64_t> integer;
        std::optional<double> real;
    };
    // In "4,5" the comma counts as grouping for a real number, giving 45, while the integer parser
    // refuses it. 9223372036854775808 is 2 to the power of 63, one past the largest 64-bit integer
    // but exact as a double. "1e999" is beyond a double's range and is refused instead of becoming
    // infinity.
    const std::vector<Case> cases = {
        {" -17 ", -17, -17.0},
        {"+8", 8, 8.0},
        {"4.5", std::nullopt, 4.5},
        {"4,5", std::nullopt, 45.0},
        {"1e3", std::nullopt, 1000.0},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {"1 2", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"-+5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInvariantInt64(c.text), c.integer);
        EXPECT_EQ(ParseInvariantDouble(c.text), c.real);
    }
}

}  // namespace
}  // namespace velmora_test
