// The debug panel's model: a second post under the same name and group keeps or replaces the
// message by the value's exact run-time type, telling the views only what changed; the typed
// variables, removals, milestone cases and the bounded log-record table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "devtools/debug_panel/DebugCases.h"
#include "devtools/debug_panel/DebugPanel.h"
#include "devtools/debug_panel/DebugPanelUnityLogHandler.h"
#include "devtools/debug_panel/DebugVariable.h"
#include "devtools/debug_panel/DebugVariableMessage.h"
#include "foundation/common/OmbUtil.h"
#include "platform/base/Log.h"

namespace {

using ombrix::gameplay::match3::DebugCases;
using ombrix::gameplay::match3::DebugPanel;
using ombrix::gameplay::match3::DebugPanelUnityLogHandler;
using ombrix::gameplay::match3::DebugValue;
using ombrix::gameplay::match3::DebugVariableMessage;
using ombrix::gameplay::match3::DebugVariableOf;
using ombrix::gameplay::match3::DebugVariableRange;
using ombrix::qa::LogType;

// The model is static and outlives any one test, so each test clears it before and after itself.
// The three listeners write one word per signal into events_, which lets a test compare both which
// signals were raised and in what order.
class DebugPanelModel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Posting is a development build's: the switch is read once per process.
        setenv("VELMORA_BUILD_DEVELOPMENTBUILD", "true", 1);
        // Asking here, straight after the variable is set, fixes the answer for the rest of the
        // process. If something had already read the switch as off, the suite stops at this line
        // instead of failing later on missing entries.
        ASSERT_TRUE(ombrix::utilities::common::OmbUtil::IsEditorOrDevBuild());
    }
    void SetUp() override {
        // Clearing comes before the listeners are connected, so nothing it may signal ends up in
        // events_.
        DebugPanel::Clear();
        connections_ += DebugPanel::onLog().connect([this] { events_.push_back("log"); });
        connections_ += DebugPanel::onNewEntry().connect([this](const auto&) { events_.push_back("entry"); });
        connections_ += DebugPanel::onNewMessage().connect([this](const auto&) { events_.push_back("message"); });
    }
    void TearDown() override { DebugPanel::Clear(); }

    // Gives null for no entry and for several alike, so a non-null result also proves that the
    // group holds exactly one.
    static std::shared_ptr<DebugPanel::Entry> Only(const std::string& group) {
        const auto entries = DebugPanel::GetEntries(group);
        return entries.size() == 1 ? entries.front() : nullptr;
    }

    // Declared before connections_ and so destroyed after it; the connected lambdas push into this
    // vector through the fixture.
    std::vector<std::string> events_;
    platform::ConnectionList connections_;
};

// One row of the table below: first and second are posted in turn under one name and group. The
// last three fields describe the state after the second post, where keptMessage means the very
// same message object, not merely an equal one.
struct SecondPost {
    const char* title;
    DebugValue first;
    DebugValue second;
    std::type_index kind;
    std::string shown;
    bool keptMessage;
};

// The text a message shows, for the kinds that hold one.
std::string Shown(const DebugPanel::IMessage& message) {
    // The exact type is compared, which is what makes the unchecked cast valid. A type not named
    // here, NullMessage among them, falls through to the empty text.
    if (typeid(message) == typeid(DebugPanel::TextMessage))
        return static_cast<const DebugPanel::TextMessage&>(message).Value;
    if (typeid(message) == typeid(DebugPanel::OtherMessage))
        return static_cast<const DebugPanel::OtherMessage&>(message).text;
    return "";
}

TEST_F(DebugPanelModel, ASecondPostKeepsTheMessageOnlyForAValueOfTheSameKind) {
    // The fourth row is the telling one: 5.0 is shown as "5" just like the int before it, yet the
    // message is replaced because a double is not an int. Equal text does not keep a message.
    const std::vector<SecondPost> cases = {
        {"a longer text", std::string("abc"), std::string("abcdef"), typeid(DebugPanel::TextMessage), "abcdef", true},
        {"an int after a text", std::string("abc"), 5, typeid(DebugPanel::OtherMessage), "5", false},
        {"6 after 5", 5, 6, typeid(DebugPanel::OtherMessage), "6", true},
        {"5.0 after 5", 5, 5.0, typeid(DebugPanel::OtherMessage), "5", false},
        {"nothing twice", DebugValue(), DebugValue(), typeid(DebugPanel::NullMessage), "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        DebugPanel::Clear();
        DebugPanel::Log("value", "Numbers", c.first);
        const auto entry = Only("Numbers");
        ASSERT_NE(entry, nullptr);
        const auto before = entry->message;
        // Drops the signals of the first post, so that only those of the second are compared.
        events_.clear();

        DebugPanel::Log("value", "Numbers", c.second);
        // The entry itself stays the same object even in the rows where its message is replaced.
        ASSERT_EQ(Only("Numbers"), entry);
        ASSERT_NE(entry->message, nullptr);
        const auto& message = *entry->message;
        EXPECT_EQ(std::type_index(typeid(message)), c.kind);
        EXPECT_EQ(Shown(*entry->message), c.shown);
        EXPECT_EQ(entry->message == before, c.keptMessage);
        // A replaced message is announced before the log signal, while a kept one raises the log
        // signal alone. Neither list has "entry", as the entry was made by the first post.
        const std::vector<std::string> told =
            c.keptMessage ? std::vector<std::string>{"log"} : std::vector<std::string>{"message", "log"};
        EXPECT_EQ(events_, told);
    }
}

TEST_F(DebugPanelModel, AFirstPostMakesTheEntryAndItsMessageThenTellsTheLog) {
    DebugPanel::Log("flag", "Flags", true);
    // The order is part of the contract: the entry is announced first, then its message, then the
    // post.
    EXPECT_EQ(events_, (std::vector<std::string>{"entry", "message", "log"}));
    const auto entry = Only("Flags");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->hash, DebugPanel::Hash("flag", "Flags"));
    EXPECT_EQ(Shown(*entry->message), "True");
}

TEST_F(DebugPanelModel, TextsAreExtendablePastTwentyCharacters) {
    DebugPanel::Log("twenty", "Texts", std::string(20, 'x'));
    DebugPanel::Log("twentyOne", "Texts", std::string(21, 'x'));
    // Twenty-one characters, more bytes: the length is the characters'.
    DebugPanel::Log("wide", "Texts", std::string("\xC3\xA9") + std::string(19, 'x'));
    // The checks by index rely on entries coming back in the order they were posted.
    const auto entries = DebugPanel::GetEntries("Texts");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0]->message->IsExtendable());
    EXPECT_TRUE(entries[1]->message->IsExtendable());
    // The two leading bytes are one UTF-8 character, so this text has 2 + 19 = 21 bytes but 1 + 19
    // = 20 characters. Counting bytes would make it extendable.
    EXPECT_FALSE(entries[2]->message->IsExtendable());
}

TEST_F(DebugPanelModel, AnEmptyGroupIsUntitledAndAnEmptyNameIsRefused) {
    DebugPanel::Log("loose", "", std::string("x"));
    ASSERT_NE(Only("Untitled"), nullptr);
    EXPECT_EQ(DebugPanel::GroupToColor("Untitled"), platform::Color(0.8f, 0.8f, 0.8f, 1.0f));
    EXPECT_EQ(DebugPanel::GroupToColor("Error"), DebugPanel::errorColor);
    EXPECT_EQ(DebugPanel::GroupToColor("error"), platform::Color::white()) << "names compare exactly";

    events_.clear();
    // Caught by hand instead of with EXPECT_THROW, since the text of the exception is checked too.
    try {
        DebugPanel::Log("", "Untitled", std::string("y"));
        FAIL() << "an empty name was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "name");
    }
    // The refusal comes before any signal or change: no listener is told, and the one entry from
    // above is still the only one.
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(DebugPanel::GetEntries().size(), 1u);
}

// For variables the identity of the object decides, not its type. The last post is also a
// DebugVariableOf<int>, but as it is another object it gets a new message; its missing accessors
// do not matter to that.
TEST_F(DebugPanelModel, AVariableIsKeptOnlyWhileTheSameObjectIsPosted) {
    int stored = 3;
    auto variable = std::make_shared<DebugVariableOf<int>>([&] { return stored; }, [&](int v) { stored = v; });
    DebugPanel::Log("level", "Vars", variable);
    const auto entry = Only("Vars");
    const auto first = entry->message;
    const auto& firstMessage = *first;
    ASSERT_EQ(typeid(firstMessage), typeid(DebugVariableMessage));
    DebugPanel::Log("level", "Vars", variable);
    EXPECT_EQ(entry->message, first);
    DebugPanel::Log("level", "Vars", std::make_shared<DebugVariableOf<int>>(nullptr, nullptr));
    EXPECT_NE(entry->message, first);
}

TEST(DebugVariables, RangesStoreTheirBoundsInOrderAndMissingAccessorsAreHarmless) {
    // The bounds are passed the wrong way round on purpose: 10 and -10 come out as min -10 and max
    // 10.
    const DebugVariableRange<int> range(nullptr, nullptr, 10, -10);
    EXPECT_EQ(range.min, -10);
    EXPECT_EQ(range.max, 10);
    EXPECT_EQ(range.AsRange(), &range);

    // Without a getter a variable reads as its type's zero value, and without a setter Set does
    // nothing, so 2.5 survives the attempt to store 7.
    EXPECT_EQ(DebugVariableOf<int>(nullptr, nullptr).Get(), 0);
    EXPECT_FALSE(DebugVariableOf<bool>(nullptr, nullptr).Get());
    EXPECT_EQ(DebugVariableOf<std::string>(nullptr, nullptr).Get(), "");
    float stored = 2.5f;
    const DebugVariableOf<float> readOnly([&] { return stored; }, nullptr);
    readOnly.Set(7.0f);
    EXPECT_EQ(readOnly.Get(), 2.5f);
    // A plain variable answers null where a range answers itself, so a caller can tell them apart
    // without a cast.
    EXPECT_EQ(readOnly.AsRange(), nullptr);
    EXPECT_EQ(readOnly.GetVariableType(), std::type_index(typeid(float)));
}

TEST_F(DebugPanelModel, RemovingAnUnknownEntryChangesNothingAndAKnownOneLeavesItsGroup) {
    DebugPanel::Log("a", "G", 1);
    DebugPanel::Log("b", "G", 2);
    // Each of these two calls matches a known entry in one half only, the group or the name. Both
    // halves must match for an entry to go.
    DebugPanel::RemoveEntry("c", "G");
    DebugPanel::RemoveEntry("a", "H");
    EXPECT_EQ(DebugPanel::GetEntries().size(), 2u);
    EXPECT_EQ(DebugPanel::GetEntries("G").size(), 2u);

    events_.clear();
    DebugPanel::RemoveEntry("a", "G");
    const auto left = DebugPanel::GetEntries("G");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front()->name, "b");
    EXPECT_EQ(DebugPanel::GetEntries().size(), 1u);
    // Removal raises none of the three signals, so a listener to them does not learn of it.
    EXPECT_TRUE(events_.empty());

    DebugPanel::RemoveGroup("G");
    EXPECT_TRUE(DebugPanel::GetEntries().empty());
    EXPECT_TRUE(DebugPanel::GetEntries("G").empty());
}

// The number returned is the count of lines so far, and "Start" is already the first, hence 2 for
// the first milestone. Passing 2 rewinds to two lines before adding: "second" is dropped, "third"
// takes its place and the count is 3 again.
TEST(DebugCasesTest, MilestonesCountRewindAndReleaseNumbered) {
    const int key = 0;
    DebugCases::NewCase(&key);
    EXPECT_TRUE(DebugCases::initialized());
    EXPECT_EQ(DebugCases::Milestone(&key, "first"), 2);
    EXPECT_EQ(DebugCases::Milestone(&key, "second"), 3);
    EXPECT_EQ(DebugCases::Milestone(&key, "third", 2), 3);
    EXPECT_EQ(DebugCases::Release(&key), "1. Start\n2. first\n3. third");
    EXPECT_THROW(DebugCases::Milestone(&key, "x", -1), std::out_of_range);
    // The case is keyed by the address of a local, so it is removed before that address can come
    // to mean something else.
    DebugCases::RemoveCase(&key);
    EXPECT_THROW(DebugCases::Release(&key), std::out_of_range);
}

TEST(DebugPanelLogRecords, ALineLoggedTwiceIsOneRecordCountedTwice) {
    setenv("VELMORA_BUILD_DEVELOPMENTBUILD", "true", 1);
    // The handler has to be initialized before the lines are logged, or they would not reach the
    // table.
    ASSERT_TRUE(DebugPanelUnityLogHandler::Initialize());
    platform::Log::error("the board lost a piece");
    platform::Log::error("the board lost a piece");
    const int32_t hash = DebugPanelUnityLogHandler::RecordHash("the board lost a piece", "", LogType::Error);
    const auto record = DebugPanelUnityLogHandler::Find(hash);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->count, 2);
    EXPECT_EQ(record->key(), "~Error (" + std::to_string(hash) + ")");
    // Type and stack trace are both part of the hash: the same text as a warning, or with a trace,
    // is a separate record.
    EXPECT_NE(DebugPanelUnityLogHandler::RecordHash("the board lost a piece", "", LogType::Warning), hash);
    EXPECT_NE(DebugPanelUnityLogHandler::RecordHash("the board lost a piece", "at Board.cpp:3", LogType::Error), hash);
}

TEST(DebugPanelLogRecords, TheTableIsBoundedAndDropsTheRecordCountedLeastRecently) {
    constexpr size_t most = DebugPanelUnityLogHandler::maxRecords;
    int filler = 0;
    // The rising number makes each line a new text, so each call adds a record instead of counting
    // an old one.
    const auto fill = [&] {
        DebugPanelUnityLogHandler::GetMessage("line " + std::to_string(filler++), "", LogType::Log);
    };
    while (DebugPanelUnityLogHandler::recordCount() < most) fill();
    const auto kept = DebugPanelUnityLogHandler::GetMessage("kept", "", LogType::Log);
    const auto dropped = DebugPanelUnityLogHandler::GetMessage("dropped", "", LogType::Log);
    // Counting "kept" again makes "dropped" the older of the two, though it was added later.
    DebugPanelUnityLogHandler::GetMessage("kept", "", LogType::Log);
    // Every older record goes first, then the one counted least recently.
    for (size_t i = 0; i + 2 < most; ++i) fill();
    // With a limit of 4, say, two filler lines, "dropped" and "kept" are in the table before the
    // loop; its 4 - 2 = 2 turns push out the fillers and leave "dropped" next in line. This lookup
    // must not refresh the record, or the next fill would evict "kept" instead.
    ASSERT_EQ(DebugPanelUnityLogHandler::Find(dropped->hashCode), dropped);

    fill();
    EXPECT_EQ(DebugPanelUnityLogHandler::recordCount(), most);
    // The hash is read from a record that has already left the table, so the result of GetMessage
    // has to outlive the table's hold on it.
    EXPECT_EQ(DebugPanelUnityLogHandler::Find(dropped->hashCode), nullptr);
    EXPECT_EQ(DebugPanelUnityLogHandler::Find(kept->hashCode), kept);
    EXPECT_EQ(kept->count, 2);
}

}  // namespace
