/*
 * Checks how records are written to and read from JSON through tables of named fields, and which
 * texts the parser refuses. Inner, Base and Record each offer a static jsonFields table, and
 * toJsonText and fromJsonText walk it. Reading is lenient: a value that does not fit leaves the
 * member as it was and the read still succeeds, while a JsonReadIssues passed along collects the
 * reasons. Text that does not parse or is not an object makes the read return false. The JsonParse
 * tests cover the bounds on depth, object members and size.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/json/JsonEngineTypes.h"
#include "platform/json/JsonFields.h"

namespace velmora_test {

namespace {

// The gap between 1 and 7 shows that enums travel as their numeric value and not as a position in
// the list.
enum class Facing { Left = 0, Right = 1, Up = 7 };

struct Inner {
    int32_t count = 0;
    static const platform::JsonFields<Inner>& jsonFields() {
        // The table is a function-local static, built on the first call and shared afterwards, so
        // returning a reference to it is valid for the rest of the program.
        static const auto table = platform::JsonFields<Inner>().field("count", &Inner::count);
        return table;
    }
};

struct Base {
    std::string id;
    float weight = 1.0f;
    static const platform::JsonFields<Base>& jsonFields() {
        static const auto table = platform::JsonFields<Base>().field("id", &Base::id).field("weight", &Base::weight);
        return table;
    }
};

struct Record : Base {
    bool open = true;
    Facing facing = Facing::Right;
    std::vector<Inner> inners;
    std::shared_ptr<Inner> optional;
    std::vector<std::pair<std::string, int32_t>> table;
    static const platform::JsonFields<Record>& jsonFields() {
        static const auto fields = platform::JsonFields<Record>()
                                       .inherit(Base::jsonFields())
                                       .field("open", &Record::open)
                                       .field("facing", &Record::facing)
                                       .field("inners", &Record::inners)
                                       .field("optional", &Record::optional)
                                       .dictionary("table", &Record::table);
        return fields;
    }
};

TEST(JsonFields, WritesMembersInDeclarationOrderBaseFirst) {
    Record record;
    record.id = "Chip";
    record.weight = 0.2f;
    record.facing = Facing::Up;
    record.inners = {Inner{3}};
    // Keys are given out of alphabetical order to show that a dictionary keeps its own order. It
    // is written as two parallel lists, where keyData[i] belongs to valueData[i].
    record.table = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(platform::toJsonText(record),
              R"({"id":"Chip","weight":0.2,"open":true,"facing":7,"inners":[{"count":3}],)"
              R"("optional":null,"table":{"keyData":["b","a"],"valueData":[2,1]}})");
}

TEST(JsonFields, MissingMembersKeepDefaultsAndUnknownOnesArePassedOver) {
    Record record;
    ASSERT_TRUE(platform::fromJsonText(R"({"unknown":5,"open":false,"optional":{"count":4}})", record));
    EXPECT_FALSE(record.open);
    EXPECT_EQ(record.facing, Facing::Right);
    EXPECT_FLOAT_EQ(record.weight, 1.0f);
    // The pointer was null before the read: an object in the text creates the Inner it points to,
    // then fills it.
    ASSERT_TRUE(record.optional);
    EXPECT_EQ(record.optional->count, 4);
}

TEST(JsonFields, ValuesOfTheWrongKindLeaveTheDefault) {
    // 7.5 would truncate to Up and -4294967296 would wrap to Left: neither is the default.
    for (const char* text : {R"({"id":3,"open":"yes","facing":7.5,"weight":"x"})",
                             R"({"id":null,"open":1,"facing":-4294967296,"weight":[]})"}) {
        SCOPED_TRACE(text);
        Record record;
        ASSERT_TRUE(platform::fromJsonText(text, record));
        EXPECT_EQ(record.id, "");
        EXPECT_TRUE(record.open);
        EXPECT_EQ(record.facing, Facing::Right);
        EXPECT_FLOAT_EQ(record.weight, 1.0f);
    }
}

TEST(JsonFields, IntegersOutOfRangeAreRefused) {
    // Each is beyond the member's range or beyond int64 itself; none may wrap or truncate.
    for (const char* text :
         {R"({"count":4294967296})", R"({"count":1e300})", R"({"count":-1e300})", R"({"count":9223372036854775808.0})",
          R"({"count":18446744073709551615})", R"({"count":-2147483649})"}) {
        SCOPED_TRACE(text);
        // Starting from 9 tells a refusal apart from a reset to the default 0, and from wrapping:
        // 4294967296 is 2^32 and would wrap to 0 in 32 bits.
        Inner inner{9};
        ASSERT_TRUE(platform::fromJsonText(text, inner));
        EXPECT_EQ(inner.count, 9);
    }
    Inner edge{9};
    // A number written with a fraction point is accepted when it is whole and in range, here
    // exactly the lowest int32.
    ASSERT_TRUE(platform::fromJsonText(R"({"count":-2147483648.0})", edge));
    EXPECT_EQ(edge.count, -2147483648);
}

TEST(JsonFields, FloatsBeyondTheFloatRangeAreRefused) {
    Base record;
    ASSERT_TRUE(platform::fromJsonText(R"({"weight":1e300})", record));
    EXPECT_FLOAT_EQ(record.weight, 1.0f);
    // The float limit is about 3.4028235e38, so -3.5e38 lies just beyond it and is refused, while
    // the limit itself is taken below.
    ASSERT_TRUE(platform::fromJsonText(R"({"weight":-3.5e38})", record));
    EXPECT_FLOAT_EQ(record.weight, 1.0f);
    ASSERT_TRUE(platform::fromJsonText(R"({"weight":-3.4028235e38})", record));
    EXPECT_EQ(record.weight, -std::numeric_limits<float>::max());
}

TEST(JsonFields, AStrictReadNamesEveryMemberItCouldNotTake) {
    Record record;
    platform::JsonReadIssues issues;
    // Refused members do not fail the read: it returns true, and open is still taken although it
    // comes after them. A dictionary entry is named by its index when the key is the bad part, and
    // by its key when the value is.
    ASSERT_TRUE(platform::fromJsonText(
        R"({"id":3,"facing":7.5,"inners":[{"count":1},{"count":"20"}],"optional":{"count":99999999999},)"
        R"("table":{"keyData":[1,"a"],"valueData":[1,true]},"open":false})",
        record, &issues));
    EXPECT_EQ(issues.lines(), (std::vector<std::string>{
                                  "id is 3, not a string",
                                  "facing is 7.5, not an integer from -2147483648 to 2147483647",
                                  R"(inners[1].count is "20", not an integer from -2147483648 to 2147483647)",
                                  "optional.count is 99999999999, not an integer from -2147483648 to 2147483647",
                                  "table[0] is 1, not a string",
                                  "table['a'] is true, not an integer from -2147483648 to 2147483647",
                              }));
    EXPECT_FALSE(record.open);

    // Neither missing members nor unknown ones count as issues, so a partial record from another
    // layout reads without complaint.
    platform::JsonReadIssues none;
    ASSERT_TRUE(platform::fromJsonText(R"({"id":"Chip","inners":[{"count":2}],"unknown":[1]})", record, &none));
    EXPECT_TRUE(none.empty());

    // Engine values inside a record are named member by member too.
    platform::Color colour;
    platform::JsonReadIssues colourIssues;
    ASSERT_TRUE(platform::fromJsonText(R"({"r":0.5,"g":"red","a":1})", colour, &colourIssues));
    EXPECT_EQ(colourIssues.lines(), (std::vector<std::string>{R"(g is "red", not a number within float range)"}));
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.0f);

    platform::JsonReadIssues broken;
    // With no object there is no member to name, so the issue speaks of the record as a whole, and
    // this time the read returns false.
    EXPECT_FALSE(platform::fromJsonText("[1,2]", record, &broken));
    EXPECT_EQ(broken.lines(), (std::vector<std::string>{"the record is [1,2], not an object"}));
}

TEST(JsonParse, RefusesTextNestedBeyondTheDepthBound) {
    // Builds that many arrays inside each other, so nested(2) is [[]].
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(platform::parseJsonText(nested(platform::MaxJsonDepth)).ok());
    const auto deeper = platform::parseJsonText(nested(platform::MaxJsonDepth + 1));
    EXPECT_EQ(deeper.error, "nests deeper than 64 levels");
    EXPECT_EQ(platform::parseJsonText(nested(25000)).error, "nests deeper than 64 levels");
    EXPECT_FALSE(platform::parseJson(nested(25000)));
    // Brackets inside strings, escaped quotes included, are text and open nothing.
    const std::string quoted = R"({"a":"\"[[[[{{{{"})";
    // 63 arrays and the object make 64 levels, exactly the bound. Counting the eight brackets
    // inside the string would push it to 72.
    EXPECT_TRUE(platform::parseJsonText(std::string(63, '[') + quoted + std::string(63, ']')).ok());
}

TEST(JsonParse, RefusesObjectsOfTooManyMembersButNotLongLists) {
    // Every member holds a small object of its own, so object(4096) has 8192 members in total. It
    // still passes, because the bound applies to each object separately.
    const auto object = [](size_t members) {
        std::string text = "{";
        for (size_t i = 0; i < members; ++i) {
            text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":{\"x\":1}";
        }
        return text + "}";
    };
    EXPECT_TRUE(platform::parseJsonText(object(platform::MaxJsonObjectMembers)).ok());
    EXPECT_EQ(platform::parseJsonText(object(platform::MaxJsonObjectMembers + 1)).error,
              "holds an object of more than 4096 members");
    std::string list = "[";
    for (int i = 0; i < 100000; ++i) {
        list += i ? ",{\"x\":1}" : "{\"x\":1}";
    }
    const auto parsed = platform::parseJsonText(list + "]");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.json.size(), 100000u);
}

TEST(JsonParse, RefusesTextLargerThanTheSizeBoundAndMalformedText) {
    // With its two quotes the text is one byte over the bound: 8388607 + 2 = 8388609. Dropping the
    // opening quote below brings it to exactly 8388608, so it passes the size check and fails as
    // malformed instead.
    const std::string large = "\"" + std::string(platform::MaxJsonTextBytes - 1, 'a') + "\"";
    EXPECT_EQ(platform::parseJsonText(large).error, "is 8388609 bytes, more than the 8388608 a JSON text may hold");
    EXPECT_TRUE(platform::parseJsonText(large.substr(1)).error == "is not valid JSON");
}

TEST(JsonFields, MalformedTextLeavesTheRecordUntouched) {
    Record record;
    record.id = "kept";
    // The closing brace is missing, so id is already complete when the error appears. It must not
    // reach the record, which means parsing finishes before any member is set.
    EXPECT_FALSE(platform::fromJsonText(R"({"id":"lost")", record));
    EXPECT_FALSE(platform::fromJsonText(R"([1,2])", record));
    EXPECT_EQ(record.id, "kept");
}

TEST(JsonFields, DictionaryRoundTripKeepsOrderAndLaterDuplicateWins) {
    Record record;
    ASSERT_TRUE(platform::fromJsonText(R"({"table":{"keyData":["z","a","z"],"valueData":[1,2,3]}})", record));
    ASSERT_EQ(record.table.size(), 2u);
    // The repeated z keeps the place of its first appearance but takes the last value, so [z=1,
    // a=2, z=3] becomes [z=3, a=2].
    EXPECT_EQ(record.table[0], (std::pair<std::string, int32_t>{"z", 3}));
    EXPECT_EQ(record.table[1], (std::pair<std::string, int32_t>{"a", 2}));
}

TEST(JsonFields, FloatsPrintAsTheirShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    // Printing through double would show 0.2f as 0.20000000298023224. A whole value keeps its .0,
    // and reading the text back must give the identical float, hence the exact comparison below.
    for (const Case& c : {Case{0.2f, "0.2"}, Case{0.23333333f, "0.23333333"}, Case{1.5f, "1.5"}, Case{17.0f, "17.0"},
                          Case{0.1f, "0.1"}, Case{-3.4028235e38f, "-3.4028235e+38"}}) {
        EXPECT_EQ(platform::dumpJson(platform::toJson(c.value)), c.text);
        float back = 0;
        ASSERT_TRUE(platform::readJsonValue(*platform::parseJson(c.text), back));
        EXPECT_EQ(back, c.value);
    }
}

}  // namespace

}  // namespace velmora_test
