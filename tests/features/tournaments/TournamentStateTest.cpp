// The tournaments' record through its real enciphered file "tnmt": nothing written before the
// first change, a change for an unknown id leaves the file as it was, a reset record reads back
// empty, copies share no rows, and a newer model replaces every record in one change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "features/tournaments/TournamentDataModel.h"
#include "foundation/data/ModelFile.h"
#include "platform/base/Log.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace tnmt = ombrix::features::tournaments;
using platform::LogLevel;

// Reads the stored file raw, in binary mode, so two snapshots can be compared byte for byte. A
// file that cannot be opened gives an empty string, so the caller asserts that the file exists
// before taking a snapshot.
std::string FileBytes() {
    const auto path = ombrix::data::ModelFile::pathFor("tnmt");
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets these fields away from empty, zero and false, so a field lost in storage or left over after
// a reset shows up in a comparison. The two time stamps lie 86,400 seconds apart, which is one
// day, and the score of 9 agrees with the first row of the board.
tnmt::TournamentModel Joined() {
    tnmt::TournamentModel record;
    record.CurrentTournamentId = "tournament-endless2d:0:1";
    record.Tier = 2;
    record.Score = 9;
    record.EndActiveTimeStamp = 1'900'000'000;
    record.NextResetTimeStamp = 1'900'086'400;
    record.EntryRewardClaimed = true;
    record.LeaderBoard = {{"u1", "one", "Ann", "2", 9}, {"u2", "two", "Bo", "3", 4}};
    return record;
}

TEST(TournamentStateTest, TheFileFollowsEveryChangeAndOnlyChanges) {
    TempDataFolder folder;
    const auto path = ombrix::data::ModelFile::pathFor("tnmt");
    {
        tnmt::TournamentDataProvider provider;
        EXPECT_TRUE(provider.Model->GetTournamentDict().empty());
        // Opening the provider and reading the empty dictionary must not create the file; the
        // first AddTournamentToDict does.
        EXPECT_FALSE(std::filesystem::exists(path));
        provider.Model->AddTournamentToDict("tournament-endless2d", Joined());
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string before = FileBytes();
        platform::LogCapture log;
        provider.Model->SetScore("tournament-unknown", 40);
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(log.count(LogLevel::Exception, "This tournament id not exist in your data model tournament-unknown"),
                  1u);
        // The reset is the last change before this provider goes out of scope, so the next one can
        // learn of it only from the file.
        provider.Model->ResetTournament("tournament-endless2d");
    }
    tnmt::TournamentDataProvider reloaded;
    const auto& model = *reloaded.Model;
    // Joined() had a tier of 2, two rows and a claimed entry reward, so these empty values show
    // that the reset itself was stored.
    EXPECT_EQ(model.GetCurrentTournamentId("tournament-endless2d"), "");
    EXPECT_EQ(model.GetTier("tournament-endless2d"), 0);
    EXPECT_TRUE(model.GetLeaderBoard("tournament-endless2d").empty());
    EXPECT_FALSE(model.GetEntryRewardClaimed("tournament-endless2d"));
    EXPECT_EQ(model.GetEndActiveTimeStamp("tournament-endless2d"), 0);

    // A record the device wrote reads back as it was.
    reloaded.Model->AddTournamentToDict("tournament-15levelUnlimited", Joined());
    // This provider opens while the previous one is still alive, so the record must have been
    // written by the change itself and not when the provider is destroyed.
    tnmt::TournamentDataProvider again;
    EXPECT_EQ(again.Model->GetTournamentModel("tournament-15levelUnlimited"), Joined());
}

TEST(TournamentStateTest, CopiesShareNoRowsAndANewerModelReplacesAllInOneChange) {
    tnmt::TournamentDataModel original;
    original.AddTournamentToDict("tournament-endless2d", Joined());
    const auto copy = original.Copy();
    // The rows are replaced after the copy was taken, so the copy must still show the two old
    // ones. Emptying the copy next checks the other direction: the original keeps its single new
    // row.
    original.SetLeaderBoard("tournament-endless2d", {{"u9", "nine", "Cy", "1", 99}});
    EXPECT_EQ(copy->GetLeaderBoard("tournament-endless2d"), Joined().LeaderBoard);
    copy->SetLeaderBoard("tournament-endless2d", {});
    EXPECT_EQ(original.GetLeaderBoard("tournament-endless2d").size(), 1u);

    tnmt::TournamentDataModel remote;
    remote.AddTournamentToDict("tournament-time-one-day", Joined());
    auto newer = std::make_shared<tnmt::TournamentDataModel>();
    newer->Set(remote);
    // A version only Set changes: a copy read from the server with version 3.
    platform::JsonReadIssues issues;
    auto json = platform::toJson(remote);
    json["_version"] = 3;
    tnmt::TournamentDataModel::jsonFields().read(json, *newer, &issues);
    ASSERT_TRUE(issues.empty());
    int changes = 0;
    // The handler gets the model after the change and its state before it. The old version is
    // still 0 although two local edits came first, so those edits do not raise it.
    auto watch =
        original.OnChanged().connect([&](tnmt::TournamentDataModel& now, const tnmt::TournamentDataModel& before) {
            ++changes;
            EXPECT_EQ(before.Version(), 0);
            EXPECT_EQ(now.Version(), 3);
        });
    // The incoming model lacks one record and brings another, yet the handler may run only once
    // for both. The endless record must be gone afterwards, because Set replaces the dictionary
    // and does not merge it.
    original.Set(*newer);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(original.Version(), 3);
    EXPECT_FALSE(original.HasTournament("tournament-endless2d"));
    EXPECT_EQ(original.GetTournamentModel("tournament-time-one-day"), Joined());
}

}  // namespace
}  // namespace velmora_test
