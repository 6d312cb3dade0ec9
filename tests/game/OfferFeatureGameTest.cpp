// The offer feature in the running game: a first start writes the current-data files, a map
// popup reaches the analytics through the offer handlers, the testers' switch makes an offer
// kind the offer, and a buyer who leaves within the offer's first 12 hours gets one reminder,
// from the active kind's notification alone, which coming back cancels with the other five.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "app/headless/HeadlessGame.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/composition/OffersTestPanelFunctions.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/TierDataModel.h"
#include "offers/views/EnchantedPathButtons.h"
#include "offers/views/OfferClaimActions.h"
#include "platform/base/Log.h"
#include "platform/canvas/InputField.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/LocalNotifications.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace offers = ombrix::offers;

// Past the shipped "Offers" tutorial level (12), so the offer may be shown to a new player.
constexpr int32_t kOfferFeatureLevel = 13;
// Runs the offer feature inside a fully loaded game and checks what it leaves behind: data files,
// logged analytics events, claim actions in the scene's container and scheduled notifications.
// TesterSwitch forces a chosen offer kind and tier, so those tests do not depend on which offer
// the game would pick, while the headless run leaves the choice to the game under a fixed clock.
// The reminder tests send pause and resume signals and read the recording notification service.
// That service may hold other notifications too, so its entries are filtered by these six ids.
const std::set<int32_t> kOfferReminderIds = {1401, 1402, 1403, 1404, 1405, 1406};

// The value of the logged event's parameter, or "-" when it has none of that name.
std::string OfferParameterOf(const nlohmann::ordered_json& call, const std::string& name) {
    // The first parameter with the name decides. Only a JSON string comes back as its text and
    // numbers are not converted, so the tier checked below has to be logged as the string "3".
    for (const auto& parameter : call["parameters"])
        if (parameter["name"] == name)
            return parameter["value"].is_string() ? parameter["value"].get<std::string>() : "";
    return "-";
}

// The testers' switch as the developer popup builds it, its tier field typed.
struct TesterSwitch {
    // Everything is resolved from the project's container, so build this only after the game has
    // loaded. The input field lives in a small scene of its own, declared before the panel so that
    // it outlives the panel's reference to it.
    explicit TesterSwitch(platform::DiContainer& project) {
        panel.offersTierInputField = platform::Ref<platform::InputField>(
            &scene.createGameObject("OfferTier").addComponent<platform::InputField>());
        panel.Construct(project.resolve<offers::TierDataModel>(), project.resolve<offers::ActiveOfferHolder>(),
                        project.resolve<offers::OfferSystemController>(),
                        project.resolve<offers::BannersSystemController>());
    }
    // The tier has to be typed before the switch is made, because SetCurrentOffer is handed only
    // the kind. The result must be checked: false means the offer was not switched.
    bool Choose(const std::string& tier, const std::string& kind) {
        panel.offersTierInputField->setText(tier);
        return panel.SetCurrentOffer(kind);
    }
    platform::Scene scene;
    offers::OffersTestPanelFunctions panel;
};

TEST(OfferFeatureGame, AFirstStartWritesTheCurrentDataFilesAndAnOfferPopupReachesTheAnalytics) {
    platform::LogCapture quiet;
    TempDataFolder data;
    velmora::app::HeadlessGame game(ShippedMovesRun(kOfferFeatureLevel, 1, 30000));
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    for (const char* name : {"bogtdjx", "codjx", "epdjx", "grwdjx", "pobadjx", "tradjx", "bandjx"})
        EXPECT_TRUE(std::filesystem::exists(data.path() / name)) << name;

    auto& project = game.composition().root->Project();
    TesterSwitch testers(project);
    // Tier 3 can be traced through the whole event: it must come back as the "_t3" ending of the
    // item id and as the Tier parameter.
    ASSERT_TRUE(testers.Choose("3", "TraditionalController"));
    const auto active = project.resolve<offers::ActiveOfferHolder>()->GetActiveOfferController();
    ASSERT_NE(active, nullptr);
    // Calls the controller's handler directly instead of opening a popup, so the source name in
    // the event is exactly the one passed here.
    active->SendPopupOpenEvent("traditional_map", "");
    const auto& sdk = *game.composition().root->Devices().analytics;
    size_t opens = 0;
    for (const auto& call : sdk.record().calls("logEvent")) {
        // Other events and other popups may have been logged while the game loaded; only the
        // traditional offer's popup_open is examined.
        if (call["name"] != "popup_open" || OfferParameterOf(call, "popup_name") != "Traditional") continue;
        ++opens;
        EXPECT_EQ(OfferParameterOf(call, "item_id"), "com.velmora.offer_traditional_t3");
        EXPECT_EQ(OfferParameterOf(call, "popup_source"), "traditional_map");
        EXPECT_EQ(OfferParameterOf(call, "Tier"), "3");
        EXPECT_EQ(OfferParameterOf(call, "FeatureType"), "Traditional");
    }
    // Without this count the checks inside the loop would pass unseen if no event matched; it also
    // catches an event sent twice.
    EXPECT_EQ(opens, 1u);
}

// The claim actions of the six kinds live with the map scene: a second map gets its own, and
// the first map's went with it.
TEST(OfferFeatureGame, EachMapSceneGetsFreshClaimActions) {
    platform::LogCapture quiet;
    TempDataFolder data;
    velmora::app::HeadlessGame game(ShippedMovesRun(kOfferFeatureLevel, 1, 30000));
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    using Claim = offers::TraditionalPackageAfterPurchaseCompleteClaimActions;
    using PathClaim = offers::EnchantedPathAfterPurchaseCompleteClaimActions;
    // This reference belongs to the first map's container and must not be used once the level is
    // entered; the second map's container is fetched anew further down.
    auto& scene = *game.composition().root->SceneContainer();
    // Held weakly, so the test itself does not keep the objects alive and their expiry shows what
    // the scene does.
    const std::weak_ptr<Claim> first = scene.resolve<Claim>();
    const std::weak_ptr<PathClaim> firstPath = scene.resolve<PathClaim>();
    EXPECT_NE(scene.tryResolve<offers::GrowingOfferAfterPurchaseCompleteClaimActions>(), nullptr);
    EXPECT_NE(scene.tryResolve<offers::BuyOneGetTwoOfferAfterPurchaseCompleteClaimActions>(), nullptr);
    EXPECT_NE(scene.tryResolve<offers::ChooseOneOfferAfterPurchaseCompleteClaimActions>(), nullptr);
    EXPECT_NE(scene.tryResolve<offers::PickOneBuyAllOfferAfterPurchaseCompleteClaimActions>(), nullptr);
    // The pointers returned by resolve are already gone here, so something in the game must own
    // the actions. That gives the expiry checked after the round trip its meaning.
    ASSERT_FALSE(first.expired());
    ASSERT_FALSE(firstPath.expired());
    ASSERT_TRUE(game.EnterLevel()) << game.error();
    game.Play();
    ASSERT_TRUE(game.ReturnToMap(30000)) << game.error();
    const auto second = game.composition().root->SceneContainer()->resolve<Claim>();
    const auto secondPath = game.composition().root->SceneContainer()->resolve<PathClaim>();
    EXPECT_TRUE(first.expired()) << "the first map's claim actions outlived it";
    EXPECT_TRUE(firstPath.expired()) << "the first map's enchanted path actions outlived it";
    EXPECT_NE(second, nullptr);
    EXPECT_NE(secondPath, nullptr);
}

// The headless run ends with the offer popups' analytics as the recorded SDK got them: the
// popup the map's offer step opens at the player's first return to the map, in June 2026, which
// the shipped records leave to the traditional offer.
TEST(OfferFeatureGame, TheHeadlessRunReportsTheMapsOfferPopupAnalytics) {
    platform::LogCapture quiet;
    TempDataFolder data;
    // The fixed clock and seed make the run repeatable, so the choice of offer does not shift with
    // the day the test is run.
    const auto line = velmora::app::CommandLine::Parse(
        {"--headless", "--level", "13", "--player", "moves", "--seed", "1", "--utc-now", "2026-06-15T12:00:00Z",
         "--assets", (std::filesystem::path(VELMORA_SOURCE_DIR) / "assets").string()});
    ASSERT_TRUE(line.error.empty()) << line.error;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(velmora::app::Run(line, out, err), velmora::app::PlayedToEnd) << err.str();
    std::vector<std::string> reported;
    std::istringstream lines(out.str());
    // Comparing the complete list of these lines checks their number as well as their text, so a
    // second offer popup in the run would fail the test.
    for (std::string text; std::getline(lines, text);)
        if (text.rfind("offer analytics: ", 0) == 0) reported.push_back(text);
    EXPECT_EQ(reported,
              std::vector<std::string>{"offer analytics: popup_open item_id=com.velmora.offer_traditional_t1 "
                                       "popup_source=traditional_start popup_name=Traditional type=inapp Tier=1 "
                                       "FeatureType=Traditional"})
        << out.str();
    for (const char* name : {"bogtdjx", "codjx", "epdjx", "grwdjx", "pobadjx", "tradjx", "bandjx"})
        EXPECT_TRUE(std::filesystem::exists(data.path() / name)) << name;
}

// Starts each test on the map with the growing offer active at tier 2, the player marked as a
// buyer, and the offer begun 11 hours ago. The switch is held by pointer because it can be built
// only once the game has loaded; declared after the game, it is also destroyed before it.
class OfferReminders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.LoadToMap()) << game.error();
        testers = std::make_unique<TesterSwitch>(project());
        ASSERT_TRUE(testers->Choose("2", "GrowingController"));
        project().resolve<ombrix::data::CoreDataModel>()->SetIsBuyer(true);
        const int64_t now = project().resolve<ombrix::utilities::common::IDateTimeNowProvider>()->utcNowTimestamp();
        // 11 × 3600 = 39600 seconds back, inside the first 12 hours (43200), which leaves one hour
        // before the reminder is due.
        start = now - 11 * 3600;
        project().resolve<offers::OffersDataModel>()->SetCurrentOfferStartUtcUnixSeconds(start);
    }
    platform::DiContainer& project() { return game.composition().root->Project(); }
    // Sends the signal on the project's bus, standing in for the player leaving the application
    // (true) or coming back (false).
    void Pause(bool paused) {
        project().resolve<platform::SignalBus>()->Fire(ombrix::utility::SignalApplicationPause{paused});
    }
    platform::services::RecordingLocalNotifications& Recorded() {
        return *project().resolve<platform::services::RecordingLocalNotifications>();
    }

    platform::LogCapture quiet;
    TempDataFolder data;
    velmora::app::HeadlessGame game{ShippedMovesRun(kOfferFeatureLevel, 1, 30000)};
    std::unique_ptr<TesterSwitch> testers;
    int64_t start = 0;
};

TEST_F(OfferReminders, ABuyerLeavingElevenHoursIntoTheOfferGetsOneReminderThatComingBackCancels) {
    Pause(true);
    size_t reminders = 0;
    for (const auto& [id, notification] : Recorded().scheduled) {
        if (!kOfferReminderIds.count(id)) continue;
        ++reminders;
        EXPECT_EQ(id, 1405) << "the growing offer's own reminder";
        // Turns the fire time from ticks into Unix seconds so that it can be compared with the
        // offer's start.
        const int64_t fires =
            (notification.fireTime.ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
        // Due at start + 43200, that is now - 39600 + 43200 = now + 3600. The tolerance of 2
        // seconds allows for the clock moving on between SetUp and the pause.
        EXPECT_NEAR(static_cast<double>(fires), static_cast<double>(start + 43200), 2.0);
    }
    EXPECT_EQ(reminders, 1u);
    Pause(false);
    // Gathered into a set, so neither the order of the cancellations nor a repeated id matters;
    // all six have to be there, although only one had been scheduled.
    std::set<int32_t> cancelled;
    for (const int32_t id : Recorded().cancelled)
        if (kOfferReminderIds.count(id)) cancelled.insert(id);
    EXPECT_EQ(cancelled, kOfferReminderIds);
    for (const int32_t id : kOfferReminderIds) EXPECT_EQ(Recorded().scheduled.count(id), 0u) << id;
}

TEST_F(OfferReminders, WithNotificationsOffNothingIsScheduledAndComingBackStillCancels) {
    // Has to come before the pause, since leaving is the moment at which reminders would be
    // scheduled.
    project().resolve<ombrix::data::SettingsDataModel>()->SetNotification(false);
    Pause(true);
    for (const int32_t id : kOfferReminderIds) EXPECT_EQ(Recorded().scheduled.count(id), 0u) << id;
    Pause(false);
    std::set<int32_t> cancelled;
    for (const int32_t id : Recorded().cancelled)
        if (kOfferReminderIds.count(id)) cancelled.insert(id);
    // Cancelling does not depend on the setting, so a reminder scheduled before the player turned
    // notifications off would be cancelled on return too.
    EXPECT_EQ(cancelled, kOfferReminderIds);
}

}  // namespace
}  // namespace velmora_test
