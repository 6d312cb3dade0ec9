// The difficulty level as an analytics user property: each move to another level is written as
// decimal text; a change that leaves the level where it is writes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/integration/difficulty/FirebaseUserPropertyMiddleMan.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"

namespace velmora_test {
namespace {

namespace integration = ombrix::gameplay::integration;

// Keeps each write in order and without merging repeats, so a needless second write of the same
// level would show up as an extra entry.
struct DifficultyPropertyRecorder final : integration::AnalyticsUserProperty {
    void SetUserProperty(const std::string& name, const std::string& value) override { set.emplace_back(name, value); }
    std::vector<std::pair<std::string, std::string>> set;
};

TEST(DifficultyUserProperty, EachMoveToAnotherLevelIsWrittenAndAnUnchangedLevelIsNot) {
    auto model = std::make_shared<integration::LevelDifficultyDataModel>();
    auto analytics = std::make_shared<DifficultyPropertyRecorder>();
    // The bridge has to exist before the level changes, as it passes on changes made while it
    // listens.
    integration::FirebaseUserPropertyMiddleMan bridge(model, analytics);
    // The levels are relative to MaxDifficultyLevel because it is a static that can be assigned
    // elsewhere. With a maximum of 4 the calls ask for 3, 4 and 5: the first two are written as
    // "3" and "4", and 5 is held at 4, which is no move and adds nothing.
    model->SetDifficultyLevel(integration::LevelDifficultyDataModel::MaxDifficultyLevel - 1);
    model->SetDifficultyLevel(integration::LevelDifficultyDataModel::MaxDifficultyLevel);
    model->SetDifficultyLevel(integration::LevelDifficultyDataModel::MaxDifficultyLevel + 1);
    const std::string top = std::to_string(integration::LevelDifficultyDataModel::MaxDifficultyLevel);
    const std::string below = std::to_string(integration::LevelDifficultyDataModel::MaxDifficultyLevel - 1);
    EXPECT_EQ(analytics->set,
              (std::vector<std::pair<std::string, std::string>>{{"DifficultyLevel", below}, {"DifficultyLevel", top}}))
        << "a raise at the top leaves the level and writes nothing";
}

}  // namespace
}  // namespace velmora_test
