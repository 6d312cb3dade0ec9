#include <gtest/gtest.h>

#include "platform/json/JsonFields.h"

namespace {

enum class Facing { Left = 0, Right = 1, Up = 7 };

struct Inner {
    int32_t count = 0;
    static const platform::JsonFields<Inner>& jsonFields() {
        static const auto table = platform::JsonFields<Inner>().field("count", &Inner::count);
        return table;
    }
};

struct Base {
    std::string id;
    float weight = 1.0f;
    static const platform::JsonFields<Base>& jsonFields() {
        static const auto table =
            platform::JsonFields<Base>().field("id", &Base::id).field("weight", &Base::weight);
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
    ASSERT_TRUE(record.optional);
    EXPECT_EQ(record.optional->count, 4);
}

TEST(JsonFields, ValuesOfTheWrongKindLeaveTheDefault) {
    Record record;
    ASSERT_TRUE(platform::fromJsonText(R"({"id":3,"open":"yes","facing":1.5,"weight":"x"})", record));
    EXPECT_EQ(record.id, "");
    EXPECT_TRUE(record.open);
    EXPECT_EQ(record.facing, Facing::Right);
    EXPECT_FLOAT_EQ(record.weight, 1.0f);
}

TEST(JsonFields, IntegersOutOfRangeAreRefused) {
    Inner inner{9};
    ASSERT_TRUE(platform::fromJsonText(R"({"count":4294967296})", inner));
    EXPECT_EQ(inner.count, 9);
}

TEST(JsonFields, MalformedTextLeavesTheRecordUntouched) {
    Record record;
    record.id = "kept";
    EXPECT_FALSE(platform::fromJsonText(R"({"id":"lost")", record));
    EXPECT_FALSE(platform::fromJsonText(R"([1,2])", record));
    EXPECT_EQ(record.id, "kept");
}

TEST(JsonFields, DictionaryRoundTripKeepsOrderAndLaterDuplicateWins) {
    Record record;
    ASSERT_TRUE(platform::fromJsonText(R"({"table":{"keyData":["z","a","z"],"valueData":[1,2,3]}})", record));
    ASSERT_EQ(record.table.size(), 2u);
    EXPECT_EQ(record.table[0], (std::pair<std::string, int32_t>{"z", 3}));
    EXPECT_EQ(record.table[1], (std::pair<std::string, int32_t>{"a", 2}));
}

TEST(JsonFields, FloatsPrintAsTheirShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{0.2f, "0.2"}, Case{0.23333333f, "0.23333333"}, Case{1.5f, "1.5"},
                          Case{17.0f, "17.0"}, Case{0.1f, "0.1"}, Case{-3.4028235e38f, "-3.4028235e+38"}}) {
        EXPECT_EQ(platform::dumpJson(platform::toJson(c.value)), c.text);
        float back = 0;
        ASSERT_TRUE(platform::readJsonValue(*platform::parseJson(c.text), back));
        EXPECT_EQ(back, c.value);
    }
}

}  // namespace
