// The tournament records as the cloud save uses them: records pass through a save file as the
// JSON objects they are, a record that is not an object refuses the copy, Set takes the records
// and the version, and the backup object writes them by tournament id.
#include <gtest/gtest.h>

#include "features/tournaments/TournamentDataModel.h"
#include "platform/json/Json.h"

namespace {

namespace tnmt = ombrix::features::tournaments;

std::shared_ptr<tnmt::TournamentDataModel> TournamentTestRead(const platform::Json& json) {
    auto copy = std::make_shared<tnmt::TournamentDataModel>();
    platform::JsonReadIssues issues;
    tnmt::TournamentDataModel::jsonFields().read(json, *copy, &issues);
    return issues.empty() ? copy : nullptr;
}

TEST(TournamentDataModelTest, RecordsTravelAsTheyAre) {
    tnmt::TournamentDataModel device;
    device.SetRecord("tournament-endless2d", {platform::Json{{"Score", 120}, {"Tier", 2}}});
    device.SetRecord("tournament-time-one-day", {platform::Json{{"Joined", true}}});
    device.SetRecord("tournament-endless2d", {platform::Json{{"Score", 130}, {"Tier", 2}}});
    ASSERT_EQ(device.TournamentDict().size(), 2u);
    const auto copy = TournamentTestRead(platform::Json::parse(platform::toJsonText(device)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->TournamentDict(), device.TournamentDict());

    tnmt::TournamentDataModel other;
    int changes = 0;
    auto watch =
        other.OnChanged().connect([&](tnmt::TournamentDataModel&, const tnmt::TournamentDataModel&) { ++changes; });
    other.Set(*copy);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(other.PropertyJson()["TournamentDict"]["tournament-endless2d"]["Score"], 130);

    auto json = platform::Json::parse(platform::toJsonText(device));
    json["_tournamentDict"]["valueData"][0] = "not a record";
    EXPECT_FALSE(TournamentTestRead(json));
}

}  // namespace
