// The battle-pass, endless-treasure and piggy-bank records as the cloud save uses them: a save
// file read back into a copy, Set taking over what it should (and the piggy bank's start level
// staying), the change raised once, and the property names of the full backup object.
#include <gtest/gtest.h>

#include "features/live_events/LiveEventSaveModels.h"
#include "platform/json/Json.h"

namespace {

namespace live = ombrix::features::liveevents;

template <class T>
std::shared_ptr<T> SaveModelsTestRead(const std::string& text) {
    auto copy = std::make_shared<T>();
    platform::JsonReadIssues issues;
    T::jsonFields().read(platform::Json::parse(text), *copy, &issues);
    return issues.empty() ? copy : nullptr;
}

TEST(LiveEventSaveModelsTest, TheBattlePassTravelsWhole) {
    auto json = platform::Json::parse(platform::toJsonText(live::BattlePassDataModel()));
    json["_isOwned"] = true;
    json["_keyCount"] = 4;
    json["_tempKeyCount"] = 2;
    // Earlier files wrote the claim flags as 0 and 1.
    json["_claimedList"] = platform::Json::array(
        {platform::Json{{"Item1", 1}, {"Item2", 0}}, platform::Json{{"Item1", false}, {"Item2", true}}});
    json["_version"] = 6;
    const auto server = SaveModelsTestRead<live::BattlePassDataModel>(json.dump());
    ASSERT_TRUE(server);
    live::BattlePassDataModel device;
    int changes = 0;
    auto watch = device.OnChanged().connect([&](live::BattlePassDataModel& now, const live::BattlePassDataModel& old) {
        ++changes;
        EXPECT_FALSE(old.IsOwned());
        EXPECT_TRUE(now.IsOwned());
    });
    device.Set(*server);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(platform::toJsonText(device), platform::toJsonText(*server));
    const auto properties = device.PropertyJson();
    std::vector<std::string> names;
    for (const auto& [name, value] : properties.items()) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Version", "PlayerStartingDate", "IsOwned", "IsBpBuyer", "SeeFinishedPopup",
                                        "KeyCount", "TempKeyCount", "ClaimedList", "BonusBankClaimed"}));
    EXPECT_EQ(properties["ClaimedList"][0]["Item1"], true);
    EXPECT_EQ(device.ClaimedList()[1], (live::BattlePassDataModel::ClaimedStep{false, true}));
    // A field of the wrong kind is no copy, nor is a claim flag other than 0 or 1.
    json["_claimedList"][0]["Item1"] = 3;
    EXPECT_FALSE(SaveModelsTestRead<live::BattlePassDataModel>(json.dump()));
    json["_claimedList"][0]["Item1"] = true;
    json["_keyCount"] = "four";
    EXPECT_FALSE(SaveModelsTestRead<live::BattlePassDataModel>(json.dump()));
}

TEST(LiveEventSaveModelsTest, ThePiggyBankKeepsItsStepStartLevel) {
    auto json = platform::Json::parse(platform::toJsonText(live::PiggyBankDataModel()));
    json["_currentStep"] = 3;
    json["_stepStartLevel"] = 40;
    json["_version"] = 2;
    const auto server = SaveModelsTestRead<live::PiggyBankDataModel>(json.dump());
    ASSERT_TRUE(server);
    live::PiggyBankDataModel device;
    device.SetStepStartLevel(12);
    device.Set(*server);
    EXPECT_EQ(device.CurrentStep(), 3);
    EXPECT_EQ(device.Version(), 2);
    EXPECT_EQ(device.StepStartLevel(), 12);
}

TEST(LiveEventSaveModelsTest, TheEndlessTreasureTravelsWhole) {
    auto json = platform::Json::parse(platform::toJsonText(live::EndlessTreasureDataModel()));
    json["_currentStepProgress"] = 5;
    json["_currentCustomKey"] = "winter";
    json["_currentRewardedStepFinishUtcUnixSeconds"] = 1800000000;
    json["_isEndlessTreasureTutorialPopupShown"] = true;
    json["_version"] = 9;
    const auto server = SaveModelsTestRead<live::EndlessTreasureDataModel>(json.dump());
    ASSERT_TRUE(server);
    live::EndlessTreasureDataModel device;
    device.Set(*server);
    EXPECT_EQ(platform::toJsonText(device), platform::toJsonText(*server));
    EXPECT_EQ(device.PropertyJson()["CurrentCustomKey"], "winter");
    EXPECT_EQ(device.PropertyJson().size(), 9u);
}

}  // namespace
