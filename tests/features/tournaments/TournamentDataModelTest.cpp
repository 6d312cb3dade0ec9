// The tournament records as the device and the cloud save keep them: a record and its rows
// travel through the file unchanged, a record that is not an object refuses the copy, Set takes
// the records and the version, and the backup object writes them by tournament id.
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
    tnmt::TournamentModel twoD;
    twoD.CurrentTournamentId = "instance-1";
    twoD.Tier = 2;
    twoD.Score = 120;
    twoD.EndActiveTimeStamp = 1'900'000'000;
    twoD.LeaderBoard = {{"u1", "user1", "Ann", "3", 120}, {"u2", "user2", "Bo", "", 80}};
    device.AddTournamentToDict("tournament-endless2d", twoD);
    device.AddTournamentToDict("tournament-time-one-day", {});
    twoD.Score = 130;
    device.AddTournamentToDict("tournament-endless2d", twoD);
    ASSERT_EQ(device.GetTournamentDict().size(), 2u);
    const auto copy = TournamentTestRead(platform::Json::parse(platform::toJsonText(device)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTournamentDict(), device.GetTournamentDict());

    tnmt::TournamentDataModel other;
    int changes = 0;
    auto watch =
        other.OnChanged().connect([&](tnmt::TournamentDataModel&, const tnmt::TournamentDataModel&) { ++changes; });
    other.Set(*copy);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(other.PropertyJson()["TournamentDict"]["tournament-endless2d"]["Score"], 130);
    EXPECT_EQ(other.PropertyJson()["TournamentDict"]["tournament-endless2d"]["LeaderBoard"][1]["DisplayName"], "Bo");

    auto json = platform::Json::parse(platform::toJsonText(device));
    json["_tournamentDict"]["valueData"][0] = "not a record";
    EXPECT_FALSE(TournamentTestRead(json));
}

}  // namespace
