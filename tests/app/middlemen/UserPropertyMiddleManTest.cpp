// The player's analytics user properties and last quit date: the first set once per run even when
// the bridge is made twice, "NakamaID" only with the session up, each watched flag only when it
// changes ("1"/"0"), the difficulty level only on change (a raise at the top writes nothing), and
// the quit date taken at each pause, not at the return.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/middlemen/ApplicationMiddleMen.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"
#include "platform/json/Json.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

namespace integration = ombrix::gameplay::integration;
namespace live = ombrix::features::liveevents;
using velmora::app::FirebaseUserPropertyMiddleMan;
using Writes = std::vector<std::pair<std::string, std::string>>;

struct UserPropertyRecorder final : integration::AnalyticsUserProperty {
    void SetUserProperty(const std::string& name, const std::string& value) override { set.emplace_back(name, value); }
    Writes set;
};

class UserPropertyTestSession final : public velmora::app::IGameServerUser {
public:
    bool IsInitialized() const override { return up; }
    std::string UserId() const override { return "user-7"; }
    bool up = false;
};

class UserPropertyTestBanners final : public ombrix::offers::BannersDataModel {
public:
    bool IsBought() const override { return bought; }
    // Raises OnChanged even when the value is the same, handing listeners the new and the previous
    // state. A repeated call therefore reaches the bridge with equal flags, and only the bridge's
    // own comparison can keep it silent.
    void SetBought(bool value) {
        UserPropertyTestBanners old;
        old.bought = bought;
        bought = value;
        OnChanged.raise(*this, old);
    }
    bool bought = false;
};

// The pass as a purchase leaves it: owned and bought, through the cloud save's Set.
void BuyTheUserPropertyPass(live::BattlePassDataModel& pass) {
    // Starting from the pass's own JSON keeps its other saved fields as they are, so Set brings in
    // a change of the two flags only.
    auto json = platform::Json::parse(platform::toJsonText(pass));
    json["_isOwned"] = true;
    json["_isBpBuyer"] = true;
    live::BattlePassDataModel bought;
    platform::JsonReadIssues issues;
    live::BattlePassDataModel::jsonFields().read(json, bought, &issues);
    ASSERT_TRUE(issues.empty());
    pass.Set(bought);
}

struct UserProperties : ::testing::Test {
    // The record of the first set outlives a bridge, so it is cleared before and after each test.
    // Otherwise a test's result would depend on which ones ran earlier in the process.
    UserProperties() { FirebaseUserPropertyMiddleMan::ForgetPropertiesSet(); }
    ~UserProperties() override { FirebaseUserPropertyMiddleMan::ForgetPropertiesSet(); }
    std::unique_ptr<FirebaseUserPropertyMiddleMan> Make() {
        return std::make_unique<FirebaseUserPropertyMiddleMan>(core, pass, session, banners, difficulty, analytics);
    }

    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<live::BattlePassDataModel> pass = std::make_shared<live::BattlePassDataModel>();
    std::shared_ptr<UserPropertyTestSession> session = std::make_shared<UserPropertyTestSession>();
    std::shared_ptr<UserPropertyTestBanners> banners = std::make_shared<UserPropertyTestBanners>();
    std::shared_ptr<integration::LevelDifficultyDataModel> difficulty =
        std::make_shared<integration::LevelDifficultyDataModel>();
    std::shared_ptr<UserPropertyRecorder> analytics = std::make_shared<UserPropertyRecorder>();
};

TEST_F(UserProperties, TheFirstSetIsWrittenOncePerRunAndWithoutTheSessionHasNoServerId) {
    core->SetIsBuyer(true);
    // Written straight to the field, with no event: no bridge exists yet, and it reads the value
    // when made.
    banners->bought = true;
    const auto first = Make();
    EXPECT_EQ(analytics->set,
              (Writes{{"isBuyer", "1"}, {"isBPActive", "0"}, {"isBPBuyer", "0"}, {"isBannerBuyer", "1"}}));
    first->Dispose();
    // With the session up, a repeated first set would now add five writes, the server id among
    // them. The count staying at 4 shows that the whole set is skipped, not just the four flags.
    session->up = true;
    const auto second = Make();
    EXPECT_EQ(analytics->set.size(), 4u) << "a rebuilt container does not write the first set again";
}

TEST_F(UserProperties, WithTheSessionUpTheFirstSetEndsWithTheServerId) {
    session->up = true;
    const auto bridge = Make();
    // Stops the test before back() could be called on an empty list.
    ASSERT_EQ(analytics->set.size(), 5u);
    EXPECT_EQ(analytics->set.back(), (std::pair<std::string, std::string>{"NakamaID", "user-7"}));
}

TEST_F(UserProperties, EachWatchedFlagIsWrittenOnlyWhenItChanges) {
    const auto bridge = Make();
    // Drops the writes made at construction, so what follows counts changes alone.
    analytics->set.clear();
    pass->SetTempKeyCount(3);
    core->SetCurrentLevel(12);
    EXPECT_TRUE(analytics->set.empty()) << "changes that touch no watched flag write nothing";
    BuyTheUserPropertyPass(*pass);
    core->SetIsBuyer(true);
    banners->SetBought(true);
    // Old and new are both true here, so no second "isBannerBuyer" is expected.
    banners->SetBought(true);
    EXPECT_EQ(analytics->set,
              (Writes{{"isBPActive", "1"}, {"isBPBuyer", "1"}, {"isBuyer", "1"}, {"isBannerBuyer", "1"}}));
}

TEST_F(UserProperties, TheDifficultyLevelIsWrittenOnEachMoveAndNotWhenItStays) {
    const auto bridge = Make();
    analytics->set.clear();
    difficulty->SetDifficultyLevel(integration::LevelDifficultyDataModel::MaxDifficultyLevel - 1);
    difficulty->SetDifficultyLevel(integration::LevelDifficultyDataModel::MaxDifficultyLevel);
    // One past the top leaves the level at the maximum, so three calls give two writes.
    difficulty->SetDifficultyLevel(integration::LevelDifficultyDataModel::MaxDifficultyLevel + 1);
    const std::string top = std::to_string(integration::LevelDifficultyDataModel::MaxDifficultyLevel);
    const std::string below = std::to_string(integration::LevelDifficultyDataModel::MaxDifficultyLevel - 1);
    EXPECT_EQ(analytics->set, (Writes{{"DifficultyLevel", below}, {"DifficultyLevel", top}}));
    bridge->Dispose();
    // The minimum differs from the current top level, so a bridge still listening would add a
    // third write.
    difficulty->SetDifficultyLevel(integration::LevelDifficultyDataModel::MinDifficultyLevel);
    EXPECT_EQ(analytics->set.size(), 2u);
}

TEST(LastQuitDate, EachPauseKeepsItsMomentAndComingBackWritesNothing) {
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    auto clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 5, 4, 10, 0, 0, platform::DateTimeKind::Utc));
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::utility::SignalApplicationPause>();
    velmora::app::ApplicationPauseLastQuitDateMiddleMan bridge(core, clock, bus);
    bus->Fire(ombrix::utility::SignalApplicationPause{true});
    const int64_t first = clock->utcNowTimestamp();
    clock->present = clock->present + platform::TimeSpan::FromMinutes(10);
    bus->Fire(ombrix::utility::SignalApplicationPause{true});
    const int64_t second = clock->utcNowTimestamp();
    // Ten minutes are 600 timestamp seconds, which proves the two pauses have distinct moments to
    // store.
    EXPECT_EQ(second - first, 600);
    EXPECT_EQ(core->lastAppQuitDate(), second);
    // Moves time on so that a write on the return would store second + 300 and be noticed.
    clock->present = clock->present + platform::TimeSpan::FromMinutes(5);
    bus->Fire(ombrix::utility::SignalApplicationPause{false});
    EXPECT_EQ(core->lastAppQuitDate(), second);
    bridge.Dispose();
    // The clock still stands 300 seconds past the stored date, so a write after Dispose would
    // show.
    bus->Fire(ombrix::utility::SignalApplicationPause{true});
    EXPECT_EQ(core->lastAppQuitDate(), second);
}

}  // namespace
}  // namespace velmora_test
