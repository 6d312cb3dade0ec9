// The level-result history: each attempt is appended and stretches its level's span of
// positions, the change event already sees the new entry, the file holds the two lists in their
// stored form, and a dictionary whose lists differ in length keeps only the paired keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace le = ombrix::features::liveevents;
using le::LevelResult;
using ombrix::utilities::common::LevelRange;

std::filesystem::path LevelResultsFile(const TempDataFolder& folder) { return folder.path() / "PD" / "lrdm.json"; }

TEST(LevelResultDataModelTest, AttemptsStretchTheirLevelsSpan) {
    le::LevelResultDataModel model;
    model.AddLevelResult(LevelResult::Lose, 7);
    EXPECT_EQ(model.LevelRanges().at(7), LevelRange(1, 1));
    model.AddLevelResult(LevelResult::Lose, 7);
    model.AddLevelResult(LevelResult::Win, 7);
    EXPECT_EQ(model.LevelResults(), (std::vector<LevelResult>{LevelResult::Lose, LevelResult::Lose, LevelResult::Win}));
    EXPECT_EQ(model.LevelRanges().at(7), LevelRange(1, 3));

    model.AddLevelResult(LevelResult::Win, 8);
    EXPECT_EQ(model.LevelRanges().at(8), LevelRange(4, 4));
    // A later attempt on 7 covers the other level's entry in between.
    model.AddLevelResult(LevelResult::Lose, 7);
    EXPECT_EQ(model.LevelRanges().at(7), LevelRange(1, 5));
    EXPECT_EQ(model.LevelRanges().at(8), LevelRange(4, 4));
}

TEST(LevelResultDataModelTest, TheChangeEventSeesTheNewEntry) {
    le::LevelResultDataModel model;
    std::vector<size_t> seenInNew;
    std::vector<size_t> seenInOld;
    auto watch = model.OnChanged().connect([&](le::LevelResultDataModel& now, const le::LevelResultDataModel& old) {
        seenInNew.push_back(now.LevelResults().size());
        seenInOld.push_back(old.LevelResults().size());
    });
    model.AddLevelResult(LevelResult::Win, 3);
    model.AddLevelResult(LevelResult::Lose, 4);
    EXPECT_EQ(seenInNew, (std::vector<size_t>{1, 2}));
    // The previous state shares the live list: it already holds the entry too.
    EXPECT_EQ(seenInOld, (std::vector<size_t>{1, 2}));
}

TEST(LevelResultDataModelTest, EveryAttemptIsWrittenToItsFile) {
    const TempDataFolder folder;
    {
        le::LevelResultDataProvider provider;
        // A new player's model writes nothing until its first change.
        EXPECT_FALSE(std::filesystem::exists(LevelResultsFile(folder)));
        provider.Model->AddLevelResult(LevelResult::Lose, 7);
        provider.Model->AddLevelResult(LevelResult::Lose, 7);
        provider.Model->AddLevelResult(LevelResult::Win, 7);
        provider.Model->AddLevelResult(LevelResult::Win, 8);
    }
    const auto json = ReadModelFileJson(LevelResultsFile(folder));
    EXPECT_EQ(json["_levelResults"], platform::Json::parse("[0, 0, 1, 1]"));
    EXPECT_EQ(json["_levelRanges"],
              platform::Json::parse(R"({"keyData": [7, 8], "valueData": [{"minLevel": 1, "maxLevel": 3},
                                        {"minLevel": 4, "maxLevel": 4}]})"));

    // The next run reads the history back and goes on from it.
    le::LevelResultDataProvider again;
    again.Model->AddLevelResult(LevelResult::Win, 7);
    EXPECT_EQ(again.Model->LevelRanges().at(7), LevelRange(1, 5));
}

TEST(LevelResultDataModelTest, UnpairedKeysOfASavedFileAreDropped) {
    const TempDataFolder folder;
    WriteModelFileJson(LevelResultsFile(folder), platform::Json::parse(R"({"_levelResults": [1, 0, 1],
        "_levelRanges": {"keyData": [5, 6, 9], "valueData": [{"minLevel": 1, "maxLevel": 1},
                                                              {"minLevel": 2, "maxLevel": 3}]}})"));
    le::LevelResultDataProvider provider;
    const auto& ranges = provider.Model->LevelRanges();
    EXPECT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges.at(6), LevelRange(2, 3));
    EXPECT_FALSE(ranges.contains(9));
    EXPECT_EQ(provider.Model->LevelResults().size(), 3u);
}

TEST(LevelResultDataModelTest, AnEditedRangeThatCannotHoldTheEntryStartsAgain) {
    const TempDataFolder folder;
    WriteModelFileJson(LevelResultsFile(folder), platform::Json::parse(R"({"_levelResults": [1],
        "_levelRanges": {"keyData": [5], "valueData": [{"minLevel": 0, "maxLevel": 0}]}})"));
    le::LevelResultDataProvider provider;
    provider.Model->AddLevelResult(LevelResult::Win, 5);
    EXPECT_EQ(provider.Model->LevelRanges().at(5), LevelRange(2, 2));
}

}  // namespace
}  // namespace velmora_test
