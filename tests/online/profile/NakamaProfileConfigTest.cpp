// The online profile's avatar lists: the shipped asset, positions that wrap into a list from
// either end, and damaged assets that leave a list empty with one line instead of a bad picture.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/profile/NakamaProfileConfig.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "tests/support/TempDataFolder.h"

namespace {

using ombrix::nakama::NakamaProfileAvatar;
using ombrix::nakama::NakamaProfileConfig;
using platform::Json;
using platform::LogLevel;

std::vector<std::string> NamesOf(const NakamaProfileAvatar& list) {
    std::vector<std::string> names;
    for (const auto& sprite : list) names.push_back(sprite.name);
    return names;
}

TEST(NakamaProfileConfig, TheShippedAssetHoldsBothListsOfPictures) {
    platform::LogCapture log;
    const auto config = NakamaProfileConfig::Read(*platform::ContentStore::shipped());
    // More than one picture is asked of each list, not an exact number, so pictures can be added
    // to the asset without touching this test.
    EXPECT_GT(config->ProfileAvatar.Count(), 1);
    EXPECT_GT(config->TeamAvatar.Count(), 1);
    EXPECT_EQ(NamesOf(config->ProfileAvatar).front(), "ProfileAvatar_1");
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST(NakamaProfileConfig, AnyPositionWrapsIntoTheList) {
    const NakamaProfileAvatar list({platform::Sprite{"A"}, platform::Sprite{"B"}, platform::Sprite{"C"}});
    ASSERT_EQ(list.Count(), 3);
    // The remainder keeps the sign of the position in C++, so a negative one needs lifting into
    // the range: -4 % 3 is -1, and adding 3 gives 2, "C". Likewise -3000001 leaves -1 and ends at
    // "C", while 7 leaves 1, "B".
    const std::vector<std::pair<int, std::string>> cases{{0, "A"},  {2, "C"},  {3, "A"},  {7, "B"},
                                                         {-1, "C"}, {-3, "A"}, {-4, "C"}, {-3000001, "C"}};
    for (const auto& [position, name] : cases) EXPECT_EQ(list[position].name, name) << "position " << position;
    // An empty list has no position to wrap to, and a remainder by zero is undefined, so the
    // access has to throw. Callers must check Count() first.
    EXPECT_THROW(NakamaProfileAvatar()[0], std::out_of_range);
}

TEST(NakamaProfileConfig, ADamagedListIsLeftEmptyWithOneLine) {
    Json tooMany = Json::array();
    // The loop includes MaxAvatars itself and so makes one name more than the limit, the smallest
    // list that must be refused.
    for (size_t i = 0; i <= NakamaProfileConfig::MaxAvatars; ++i) tooMany.push_back("P" + std::to_string(i));
    const Json good = {{"Avatars", {"T1", "T2"}}};
    struct Case {
        const char* name;
        Json profileAvatar;
    };
    const std::vector<Case> cases{
        {"no record", Json("pictures")},
        {"no list", Json{{"Pictures", {"P1"}}}},
        {"a number among the names", Json{{"Avatars", Json::array({"P1", 2})}}},
        {"an empty name", Json{{"Avatars", {"P1", ""}}}},
        {"more pictures than any design", Json{{"Avatars", tooMany}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        const auto config =
            NakamaProfileConfig::FromJson(Json{{"ProfileAvatar", c.profileAvatar}, {"TeamAvatar", good}});
        EXPECT_EQ(config->ProfileAvatar.Count(), 0);
        // The sound list beside the damaged one must come through whole, as each list is judged by
        // itself.
        EXPECT_EQ(NamesOf(config->TeamAvatar), (std::vector<std::string>{"T1", "T2"}));
        EXPECT_EQ(log.count(LogLevel::Error, "NakamaProfileConfig | ProfileAvatar"), 1u);
    }

    platform::LogCapture log;
    EXPECT_EQ(NakamaProfileConfig::FromJson(Json{{"TeamAvatar", good}})->ProfileAvatar.Count(), 0);
    EXPECT_EQ(log.count(LogLevel::Error, "the asset has no list ProfileAvatar"), 1u);
    // Here the record itself is of the wrong kind, so neither list can be looked up and the
    // message is about the record, not about one list.
    EXPECT_EQ(NakamaProfileConfig::FromJson(Json::array())->TeamAvatar.Count(), 0);
    EXPECT_EQ(log.count(LogLevel::Error, "no record of avatar lists"), 1u);
}

TEST(NakamaProfileConfig, AMissingOrUnreadableAssetGivesEmptyLists) {
    velmora_test::TempDataFolder folder;
    const platform::ContentStore empty({folder.path()});
    platform::LogCapture log;
    EXPECT_EQ(NakamaProfileConfig::Read(empty)->ProfileAvatar.Count(), 0);
    EXPECT_EQ(log.count(LogLevel::Error, "are not in the content"), 1u);

    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the next store is made and read.
    std::ofstream(folder.path() / "NakamaProfileConfig.json") << "{\"ProfileAvatar\": [";
    const platform::ContentStore damaged({folder.path()});
    EXPECT_EQ(NakamaProfileConfig::Read(damaged)->ProfileAvatar.Count(), 0);
    EXPECT_EQ(log.count(LogLevel::Error, "cannot be read"), 1u);
}

}  // namespace
