/*
 * Pins down the text format from both ends: the exact text the writer gives and what the reader
 * makes of good, odd and broken input. Object tests go through Serializator, which writes a type
 * name and uses the registry to create the object again, so the fixture registers the classes
 * first. Parser tests look at the raw entry tree, and the typed reads sit between the two. Many
 * failures are reported to the log and not thrown, so the tests count log records along with
 * results.
 */
#include <gtest/gtest.h>

#include <map>

#include "SerializationFixtures.h"
#include "core/serialization/KeyValue.h"
#include "core/serialization/SerializableContainer.h"
#include "core/serialization/Serializator.h"
#include "core/serialization/TypeNamePacker.h"
#include "platform/base/Log.h"

namespace velmora_test {

namespace {

using namespace brintel::serialization;
using velmora_test::Inner;
using velmora_test::Sample;

struct TextFormat : testing::Test {
    // Runs before each test, but only the first call in the process registers anything.
    void SetUp() override { velmora_test::RegisterTestClasses(); }
    // Belongs to one test, so the exact counts below are not disturbed by reports from other
    // tests.
    platform::LogCapture log;
};

// Sets notSerialized to 7, away from its default of 42, so that a clone shows whether the field
// was carried over.
std::shared_ptr<Sample> MakeSample() {
    auto sample = std::make_shared<Sample>();
    sample->count = 3;
    sample->name = "say \"hi\"";
    sample->inner = std::make_shared<Inner>();
    sample->inner->n = -5;
    sample->list = {1, 2};
    sample->notSerialized = 7;
    return sample;
}

// The document starts with a space, each object opens with its type, numbers are quoted like
// strings, and list items are bare values without a key. No comma follows the last entry of a
// block.
const char* const kGolden =
    " {\n"
    "\t\"type\":\"Tests.Sample\",\n"
    "\t\"count\":\"3\",\n"
    "\t\"name\":\"say \\\"hi\\\"\",\n"
    "\t\"inner\":{\n"
    "\t\t\"type\":\"Tests.Inner\",\n"
    "\t\t\"n\":\"-5\"\n"
    "\t},\n"
    "\t\"list\":{\n"
    "\t\t\"1\",\n"
    "\t\t\"2\"\n"
    "\t}\n"
    "}";

TEST_F(TextFormat, NestedObjectWritesTheGoldenText) {
    EXPECT_EQ(Serializator::ToTextData(MakeSample()), kGolden);
    // The flag changes nothing.
    EXPECT_EQ(Serializator::ToTextData(MakeSample(), true), kGolden);
}

TEST_F(TextFormat, CloneIsADeepCopyOfWhatIsSerialized) {
    auto source = MakeSample();
    auto copy = ISerializableExtensions::Clone(source);
    ASSERT_TRUE(copy);
    // Compares the pointers: the clone and its inner object must be new objects, or a change to
    // one would show in the other.
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->count, 3);
    EXPECT_EQ(copy->name, "say \"hi\"");  // escaped quotes survive
    ASSERT_TRUE(copy->inner);
    EXPECT_NE(copy->inner, source->inner);
    EXPECT_EQ(copy->inner->n, -5);
    EXPECT_EQ(copy->list, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(copy->notSerialized, 42);  // not written: the constructor's value
    // A null source gives null and, as the next line shows, is not reported.
    EXPECT_EQ(ISerializableExtensions::Clone(std::shared_ptr<Sample>()), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Exception), 0u);
}

TEST_F(TextFormat, UnknownTypeGivesNoneOnceReportedAndIsNotLookedUpAgain) {
    const char* text = " {\n\t\"type\":\"Tests.NoSuchClass\",\n\t\"n\":\"1\"\n}";
    EXPECT_EQ(Serializator::FromTextData(text), nullptr);
    ASSERT_EQ(log.count(platform::LogLevel::Exception), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Uknown type for deserialization: Tests.NoSuchClass"), 1u);

    // The failed name is remembered, so the second attempt starts no new scan of types, yet it is
    // reported again and the count goes from one to two.
    const uint64_t scans = TypeNamePacker::FindTypeScans();
    EXPECT_EQ(Serializator::FromTextData(text), nullptr);
    EXPECT_EQ(TypeNamePacker::FindTypeScans(), scans);
    EXPECT_EQ(log.count(platform::LogLevel::Exception), 2u);
}

TEST_F(TextFormat, OnlyRegisteredSerializableClassesAreCreated) {
    // A registered class that is not serializable, and a missing "type".
    EXPECT_EQ(Serializator::FromTextData(" {\"type\":\"Brintel.Serialization.IntPacker\"}"), nullptr);
    EXPECT_EQ(Serializator::FromTextData(" {\"n\":\"1\"}"), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "'type' parameter is empty or doesn't exist"), 1u);
    // One report for each of the two refused texts above.
    EXPECT_EQ(log.count(platform::LogLevel::Exception), 2u);
    // A class nobody registered cannot even be written with a type name.
    auto stray = std::make_shared<velmora_test::Unregistered>();
    EXPECT_THROW(ISerializableExtensions::Clone(stray), std::invalid_argument);
    EXPECT_EQ(Serializator::FromTextData(std::string()), nullptr);
    // The text creates a valid Inner, but the caller asked for a Sample: the mismatch throws and
    // does not come back as null.
    EXPECT_THROW(Serializator::FromTextData<Sample>(" {\"type\":\"Tests.Inner\"}"), std::bad_cast);
}

TEST_F(TextFormat, AliasesAndGenericNamesResolve) {
    // Both classes are registered under Tests.Deep; the attribute given at registration is what
    // lets the short name and the alias find them.
    auto shorty = Serializator::FromTextData(" {\"type\":\"Shorty\",\"n\":\"4\"}");
    ASSERT_TRUE(std::dynamic_pointer_cast<velmora_test::Shorty>(shorty));
    EXPECT_EQ(std::dynamic_pointer_cast<Inner>(shorty)->n, 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<velmora_test::Aliased>(Serializator::FromTextData(" {\"type\":\"alias\"}")));
    // The writer always writes the full name.
    EXPECT_NE(Serializator::ToTextData(std::make_shared<velmora_test::Shorty>()).find("\"Tests.Deep.Shorty\""),
              std::string::npos);

    auto box = std::make_shared<SerializableContainer<std::shared_ptr<Inner>>>();
    box->items = {std::make_shared<Inner>(), nullptr};
    box->items[0]->n = 9;
    const std::string text = Serializator::ToTextData(box);
    // The name of the container is built from the registered name of its item class, so the item
    // class has to be registered too.
    EXPECT_NE(text.find("\"type\":\"Brintel.Serialization.SerializableContainer<Tests.Inner>\""), std::string::npos);
    // The absent item is a lone colon and is skipped when read back.
    EXPECT_NE(text.find("\t\t:\n"), std::string::npos);
    auto back = Serializator::FromTextData<SerializableContainer<std::shared_ptr<Inner>>>(text);
    ASSERT_TRUE(back);
    // Two items went in and one comes back, so positions in a list holding null are not kept by a
    // round trip.
    ASSERT_EQ(back->items.size(), 1u);
    EXPECT_EQ(back->items[0]->n, 9);
}

TEST(TypeNames, ArgumentListsSplitAtTopLevelCommas) {
    // The comma between Ns.C and Ns.D is inside angle brackets and must not split, which leaves
    // three names and not four.
    EXPECT_EQ(TypeNamePacker::ParseArgumentNames("Ns.A,Ns.B<Ns.C,Ns.D>,Ns.E"),
              (std::vector<std::string>{"Ns.A", "Ns.B<Ns.C,Ns.D>", "Ns.E"}));
    EXPECT_EQ(TypeNamePacker::ParseArgumentNames("Ns.B<Ns.C>,Ns.E"), (std::vector<std::string>{"Ns.B<Ns.C>", "Ns.E"}));
    EXPECT_EQ(TypeNamePacker::ParseArgumentNames("Ns.A"), (std::vector<std::string>{"Ns.A"}));
}

// The returned tree must own its strings: several callers pass a temporary text that is gone
// before they look at the entries.
Reader::Entry Parsed(std::string_view text) { return Reader::Parse(text); }

TEST(Parser, TreeShapes) {
    // Text ahead of the first brace is skipped, and so is everything after the brace that closes
    // the root, here the ignored entry.
    auto root = Parsed(R"(junk {"a":{"x":"1"},{"y":"2"}, "b": " spaced "}, {"ignored":"1"})");
    EXPECT_FALSE(root.key);
    EXPECT_FALSE(root.value);
    ASSERT_EQ(root.childs.size(), 3u);
    EXPECT_EQ(root.childs[0].ToString(), "a:  (+1)");             // keyed block: empty value
    EXPECT_EQ(root.childs[1].ToString(), "<null>: <null> (+1)");  // block as a list item
    EXPECT_EQ(*root.childs[2].key, "b");
    EXPECT_EQ(*root.childs[2].value, " spaced ");  // white space inside quotes survives
    // An unfinished block keeps what was complete.
    auto cut = Parsed(R"({"a":"1","b":"2)");
    // The value of b never gets its closing quote, so b is dropped and only a remains.
    ASSERT_EQ(cut.childs.size(), 1u);
    EXPECT_EQ(Parsed("no braces at all").childs.size(), 0u);
    // The brace after a block value ends the entry and the enclosing block.
    auto nested = Parsed(R"({"k":{"a":{}}}, "after")");
    ASSERT_EQ(nested.childs.size(), 1u);
    ASSERT_EQ(nested.childs[0].childs.size(), 1u);
    // Escapes: the next character is taken literally, backslashes never kept (not even a
    // doubled one).
    auto escaped = Parsed(R"({"q\"k":"a\\b\"c"})");
    EXPECT_EQ(*escaped.childs[0].key, "q\"k");
    EXPECT_EQ(*escaped.childs[0].value, "ab\"c");
}

// Text of `depth` blocks, each but the innermost holding the next under the key "k" (or as a
// list item), the innermost holding "leaf":"1".
std::string Nested(size_t depth, bool keyed) {
    std::string text;
    // Opens depth - 1 blocks, and the leaf brings its own pair of braces. Depth 3 with keys gives
    // {"k":{"k":{"leaf":"1"}}}. Depth must be at least 1, as depth - 1 would wrap around at zero.
    for (size_t level = 1; level < depth; ++level) text += keyed ? "{\"k\":" : "{";
    text += R"({"leaf":"1"})";
    text += std::string(depth - 1, '}');
    return text;
}

TEST(Parser, NestingUpToTheBoundReadsAndDeeperIsRefusedWhole) {
    for (const bool keyed : {true, false}) {
        SCOPED_TRACE(keyed ? "keyed blocks" : "blocks as list items");
        platform::LogCapture log;
        // The extra text lies outside the root. Were a closing brace miscounted near the bound, it
        // could turn up as a second child, which the size checks below would catch.
        const auto deepest = Parsed(Nested(Reader::maxBlockDepth, keyed) + R"(, "after")");
        const Reader::Entry* entry = &deepest;
        // Starts at one because the root entry stands for the outermost block; each step down to a
        // first child adds one.
        size_t depth = 1;
        while (!entry->childs.empty() && !entry->childs[0].key.value_or("").starts_with("leaf")) {
            ASSERT_EQ(entry->childs.size(), 1u) << "at depth " << depth;
            entry = &entry->childs[0];
            ++depth;
        }
        EXPECT_EQ(depth, Reader::maxBlockDepth);
        ASSERT_EQ(entry->childs.size(), 1u);
        EXPECT_EQ(*entry->childs[0].value, "1");
        EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);

        const auto refused = Parsed(Nested(Reader::maxBlockDepth + 1, keyed));
        // One level too many discards the whole tree, with a single error, so a caller never gets
        // a partly read text.
        EXPECT_TRUE(refused.childs.empty());
        EXPECT_EQ(
            log.count(platform::LogLevel::Error, "nests blocks deeper than " + std::to_string(Reader::maxBlockDepth)),
            1u);
    }
    // A text of nothing but opening braces, far beyond the bound, is refused the same way.
    platform::LogCapture log;
    EXPECT_TRUE(Parsed(std::string(200000, '{')).childs.empty());
    // There is one error for the whole text, not one for each brace beyond the bound.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "nests blocks deeper than"), 1u);
}

// Many blocks side by side are not nesting: a long flat list of small blocks reads whole.
TEST(Parser, ManyBlocksSideBySideReadWhole) {
    std::string text = "{";
    constexpr size_t items = 50000;
    // Each block is followed by a comma, the last one too; the size check shows that a trailing
    // comma adds no entry.
    for (size_t i = 0; i < items; ++i) text += R"({"n":")" + std::to_string(i) + R"("},)";
    text += "}";
    const auto root = Parsed(text);
    ASSERT_EQ(root.childs.size(), items);
    EXPECT_EQ(*root.childs.back().childs[0].value, std::to_string(items - 1));
}

TEST_F(TextFormat, TypedReads) {
    // Entries are also reachable by position, and equal keys keep separate positions: n is 0 and
    // 1, q 2, empty 3, absent 4, s 5 and list 6.
    Reader r(R"({"n":7, "n":"8", "q":"5", "empty":"", "absent":, "s":"x", "list":{"1","bad","3"}})");
    int32_t n = -1;
    EXPECT_TRUE(r.Read("n", n));
    EXPECT_EQ(n, 7);  // unquoted, and the first of two equal keys
    int32_t untouched = 99;
    // A missing key returns false and leaves the target alone, unlike a value that fails to parse,
    // which resets it.
    EXPECT_FALSE(r.Read("missing", untouched));
    EXPECT_EQ(untouched, 99);
    std::optional<int32_t> maybe = 3;
    // For an optional the rule differs: a missing key clears the 3 that was there.
    r.ReadNullable("missing", maybe);
    EXPECT_FALSE(maybe);
    EXPECT_EQ(r.ReadNullable<int32_t>("q"), 5);
    std::string text = "before";
    EXPECT_TRUE(r.Read("empty", text));
    EXPECT_EQ(text, "");
    int32_t zero = 4;
    // A key with nothing after the colon counts as present, so the read succeeds and gives the
    // default value.
    EXPECT_TRUE(r.Read("absent", zero));
    EXPECT_EQ(zero, 0);
    // Positions outside 0 to Count() - 1 give the default value and do not fail.
    EXPECT_EQ(r.Read<std::string>(-1), "");
    EXPECT_EQ(r.Read<std::string>(r.Count()), "");
    EXPECT_EQ(r.Read<std::string>(5), "x");
    // A float that does not parse fails the read and is reported; the reader goes on.
    float f = 1.0f;
    EXPECT_FALSE(r.Read("s", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(log.count(platform::LogLevel::Exception), 1u);
    // The item that does not parse is left out, so the result is shorter than the list in the
    // text.
    EXPECT_EQ(r.ReadCollection<float>("list"), (std::vector<float>{1.0f, 3.0f}));
    // Lists are read only as collections.
    std::vector<int32_t> direct;
    EXPECT_FALSE(r.Read("list", direct));
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Use ReadCollection"), 1u);
}

TEST_F(TextFormat, WriterLayoutAndAbsentValues) {
    auto buffer = std::make_shared<std::string>();
    {
        // The inner scope destroys the writer before the buffer is compared, and the closing brace
        // is expected to be there by then.
        Writer w(buffer, 0);
        w.Write("absent", nullptr);
        // An empty optional leaves no trace, whereas the null above still writes its key and
        // colon.
        w.Write("skip", std::optional<int32_t>());
        w.Write("kept", std::optional<int32_t>(2));
        w.Write("unserved", 1.5);  // no packer for double: a separator and nothing
        w.Write(std::nullopt, nullptr);
    }
    EXPECT_EQ(*buffer, "{\n\t\"absent\":,\n\t\"kept\":\"2\",\n\t,\n\t:\n}");
    Reader r(*buffer);
    EXPECT_EQ(r.Read<int32_t>("kept"), 2);
    // absent and kept are two of the entries; the bare comma and the lone colon together add only
    // one more.
    EXPECT_EQ(r.Count(), 3);
}

TEST_F(TextFormat, DictionariesAndPairs) {
    std::map<int32_t, int32_t> numbers{{1, 2}};
    // With a key type other than string, as here, the block is written but its entries are not.
    EXPECT_EQ(Serializator::ToTextData(numbers), " {\n\t\n}");
    std::map<std::string, int32_t> named{{"", 1}, {"b", 2}};
    const std::string text = Serializator::ToTextData(named);
    // An entry with an empty key is written like a list item. On reading it has no key at all, so
    // empty and absent keys cannot be told apart afterwards.
    EXPECT_EQ(text, " {\n\t\"1\",\n\t\"b\":\"2\"\n}");
    // Values are read by key, so the finished document is embedded under one; its leading space
    // does no harm there.
    Reader r("{\"d\":" + text + "}");
    auto entries = r.ReadDictionary<int32_t>("d");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].first);
    EXPECT_EQ(entries[0].second, 1);
    EXPECT_EQ(entries[1].first, "b");

    brintel::core::KeyValue<std::string, std::shared_ptr<Inner>> pair{"k", std::make_shared<Inner>()};
    pair.value->n = 6;
    const std::string pairText = Serializator::ToTextData(pair);
    Reader pr("{\"p\":" + pairText + "}");
    auto back = pr.Read<brintel::core::KeyValue<std::string, std::shared_ptr<Inner>>>("p");
    EXPECT_EQ(back.key, "k");
    ASSERT_TRUE(back.value);
    EXPECT_EQ(back.value->n, 6);
}

}  // namespace

}  // namespace velmora_test
