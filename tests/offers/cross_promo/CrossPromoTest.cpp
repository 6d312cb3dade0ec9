// Cross-promotion: the controller over its two records, the map step over a popup stack, and the
// views the map's row builds (map button, popup, the new-levels screen's game buttons).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/cross_promo/CrossPromoData.h"
#include "offers/cross_promo/CrossPromoViews.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/services/UrlOpener.h"
#include "platform/task/FrameTasks.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace cp = ombrix::offers::crosspromo;
using Range = cp::CrossPromoLevelRangeModel;

// Midnight in UTC, so the campaign bounds and the settable clock built from it compare as whole
// days.
platform::DateTime Utc(int year, int month, int day) {
    return platform::DateTime(year, month, day, 0, 0, 0, platform::DateTimeKind::Utc);
}

// The range runs from 1 January of fromYear up to, not including, 1 January of toYear, so
// Campaign(2027, 2028, ...) covers exactly the year 2027. Keep the bounds on 1 January: the view
// tests write a campaign out as JSON by its years alone, and another day or month would be lost on
// the way.
cp::CrossPromoModel Campaign(int fromYear, int toYear, const std::string& first, const std::string& second,
                             const std::string& firstLink = "https://first.example/game",
                             const std::string& secondLink = "https://second.example/game") {
    cp::CrossPromoModel campaign;
    campaign.UtcDateRange = ombrix::utilities::common::DateTimeUtcRange(Utc(fromYear, 1, 1), Utc(toYear, 1, 1), false);
    campaign.FirstGameName = first;
    campaign.SecondGameName = second;
    campaign.FirstGameCrossPromoLink = firstLink;
    campaign.SecondGameCrossPromoLink = secondLink;
    return campaign;
}

// The shipped look's two games, so the views find their pictures and texts.
constexpr const char* kFirst = "Lanternbay Solitaire";
constexpr const char* kSecond = "Mossgrove Farm";

// The inputs of one controller, ready to run: the clock stands at 1 March 2027, inside the one
// default campaign of 2027. The pointers are shared with each controller made from them, so a test
// changes the records or the clock first and then calls Make.
struct Records {
    std::shared_ptr<SettableUtcClock> clock = std::make_shared<SettableUtcClock>(Utc(2027, 3, 1));
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<cp::CrossPromoData> campaigns = [] {
        auto made = std::make_shared<cp::CrossPromoData>();
        made->DataList.push_back(Campaign(2027, 2028, kFirst, kSecond));
        return made;
    }();
    std::shared_ptr<cp::CrossPromoLevel> levels = std::make_shared<cp::CrossPromoLevel>();

    // The level has to go into the core model, not only into the controller's calls:
    // LevelRangePosition and the map button's choice take no level argument. Calling Make again
    // gives a new controller over the same records.
    std::shared_ptr<cp::CrossPromoDataController> Make(int currentLevel) {
        core->SetCurrentLevel(currentLevel);
        return std::make_shared<cp::CrossPromoDataController>(cp::MakeShippedCrossPromoInGameData(), levels, campaigns,
                                                              clock, core);
    }
};

TEST(CrossPromoController, TheFirstRunningCampaignInListOrderIsTheOne) {
    Records records;
    // On 1 March 2027 the second and third campaigns both run, and the third started a year before
    // the second. "Earlier" still wins, so the place in the list decides and not the start date.
    // At 1 January 2029 the second has just ended while the third runs until 2030.
    records.campaigns->DataList = {Campaign(2020, 2021, "Ended", ""), Campaign(2027, 2029, "Earlier", "E2"),
                                   Campaign(2026, 2030, "Later", "L2")};
    auto controller = records.Make(1);
    controller->SetGameNameAndLinkForFirstGame();
    EXPECT_EQ(controller->GetCurrentGameName(), "Earlier");
    controller->SetGameNameAndLinkForSecondGame();
    EXPECT_EQ(controller->GetCurrentGameName(), "E2");

    // The end is exclusive: at the first campaign's end the second one runs.
    records.clock->present = Utc(2029, 1, 1);
    controller = records.Make(1);
    controller->SetGameNameAndLinkForFirstGame();
    EXPECT_EQ(controller->GetCurrentGameName(), "Later");
}

TEST(CrossPromoController, LevelRangesGivePositionsAndTheGameOfEachPosition) {
    Records records;
    // Both ends of a range belong to it, and positions count from 1 in list order; 0 means that
    // the level lies in no range.
    records.levels->LevelRangeList = {{10, 20}, {30, 40}};
    struct Case {
        int level;
        bool inRange;
        int position;
        std::string game;
    };
    // The cases take the gap between the ranges (25), both edges of the first (10 and 20) and the
    // levels outside both (5 and 41). Only position 1 chooses the first game. Position 2 and
    // position 0 both choose the second, so the map button's choice has a name even where the
    // level is in no range.
    for (const Case& c : {Case{25, false, 0, kSecond}, Case{35, true, 2, kSecond}, Case{10, true, 1, kFirst},
                          Case{20, true, 1, kFirst}, Case{41, false, 0, kSecond}, Case{5, false, 0, kSecond}}) {
        const auto controller = records.Make(c.level);
        EXPECT_EQ(controller->IsCurrentLevelInNormalRange(c.level), c.inRange) << c.level;
        EXPECT_EQ(controller->LevelRangePosition(), c.position) << c.level;
        controller->SetGameNameAndLinkForMapButton();
        EXPECT_EQ(controller->GetCurrentGameName(), c.game) << c.level;
    }
}

TEST(CrossPromoController, ASecondGameWithoutLinkSplitsNameAndLinkOnlyOnTheMapButton) {
    Records records;
    records.campaigns->DataList = {Campaign(2027, 2028, kFirst, kSecond, "https://first.example/game", "")};
    records.levels->LevelRangeList = {{10, 20}, {30, 40}};
    records.levels->WinLevelList = {15, 40};
    // Level 35 is in the second range, so the map button picks the second game's name. As that
    // game has no link, the link falls back to the first game's, and name and link then belong to
    // different games.
    const auto controller = records.Make(35);
    controller->SetGameNameAndLinkForMapButton();
    EXPECT_EQ(controller->GetCurrentGameName(), kSecond);
    EXPECT_EQ(controller->GetCurrentGameLink(), "https://first.example/game");
    // The win sequence goes by the level passed in, not by the core model's 35. Level 40 is second
    // in the win list, so it picks the second game, and here the empty link is kept with no
    // fallback to the first.
    controller->SetGameNameAndLinkForWinSequence(40);
    EXPECT_EQ(controller->GetCurrentGameName(), kSecond);
    EXPECT_EQ(controller->GetCurrentGameLink(), "");
    // A game needs its link to count as available; the second one has a name and still does not.
    EXPECT_TRUE(controller->IsFirstGameAvailable());
    EXPECT_FALSE(controller->IsSecondGameAvailable());
}

TEST(CrossPromoController, WinLevelsPromoteByTheirPlaceInTheList) {
    Records records;
    // The place in the list picks the game: 15 is first and gives the first game, 40 is second and
    // gives the second game.
    records.levels->WinLevelList = {15, 40};
    const auto controller = records.Make(15);
    EXPECT_TRUE(controller->IsCurrentLevelWinLevel(15));
    controller->SetGameNameAndLinkForWinSequence(15);
    EXPECT_EQ(controller->GetCurrentGameName(), kFirst);
    EXPECT_EQ(controller->GetCurrentGameLink(), "https://first.example/game");
    controller->SetGameNameAndLinkForWinSequence(40);
    EXPECT_EQ(controller->GetCurrentGameName(), kSecond);
    // The campaign record holds just names and links. The localization key comes from the in-game
    // data, which is looked up by the chosen game's name.
    EXPECT_EQ(controller->GetCurrentGameHeaderLocalizationKey(), "CrossPromo_Mossgrove_Header");
    // A level that is not in the list clears the earlier choice: the name set for level 40 a
    // moment ago becomes empty and no popup background is found, so nothing of the previous game
    // lingers.
    controller->SetGameNameAndLinkForWinSequence(16);
    EXPECT_EQ(controller->GetCurrentGameName(), "");
    EXPECT_FALSE(controller->GetPopupBg());
}

TEST(CrossPromoController, WithoutACampaignEveryTriggerAndGameIsOff) {
    Records records;
    records.levels->WinLevelList = {15};
    records.levels->LevelRangeList = {{10, 20}};
    records.levels->LoseLevelRangeList = {{10, 20}};
    // The default campaign ended at the start of 2028, so none runs now. Level 15 sits in all
    // three lists on purpose: the triggers can then be off only because there is no campaign.
    records.clock->present = Utc(2030, 6, 1);
    const auto controller = records.Make(15);
    EXPECT_FALSE(controller->HasCampaign());
    EXPECT_FALSE(controller->IsCurrentLevelWinLevel(15));
    EXPECT_FALSE(controller->IsCurrentLevelInNormalRange(15));
    EXPECT_FALSE(controller->IsCurrentLevelInLoseLevelRange(15));
    EXPECT_FALSE(controller->IsFirstGameAvailable());
    EXPECT_FALSE(controller->IsSecondGameAvailable());
    EXPECT_FALSE(controller->GetMapButtonBg());
}

TEST(CrossPromoController, AClockOutsideItsYearsIsLoggedAndStillUsed) {
    platform::LogCapture capture;
    Records records;
    // The year 2080 is past the upper limit of 2077 named in the message, yet the campaign of 2079
    // to 2090 is found by it. The clock check reports and does not replace the time.
    records.clock->present = Utc(2080, 1, 2);
    records.campaigns->DataList = {Campaign(2079, 2090, kFirst, "")};
    EXPECT_TRUE(records.Make(1)->HasCampaign());
    // The two counts are added so that the message may come at either log level, but it must come
    // once in total.
    EXPECT_EQ(
        capture.count(platform::LogLevel::Error, "_dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception") +
            capture.count(platform::LogLevel::Exception, "_dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception"),
        1u);
}

// --- the records as the game loads them ---

std::string Shipped(const std::string& file) {
    // The path is built from the source tree, so these tests read the real asset files. A file
    // that cannot be opened gives an empty string here, and the failure shows up later, when the
    // record is loaded.
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/assets/resources/CrossPromo/" + file + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Member order matters. The timers are built on the loop, so the loop comes first, and the
// container comes last so that it is destroyed before the timers, resources and folder that its
// objects may use.
struct RecordRig {
    TempDataFolder folder;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    std::string campaigns = Shipped("CrossPromoData");
    std::string levels = Shipped("CrossPromoLevelData");
    // The lambda captures the rig and reads the two strings when a record is asked for, not now. A
    // test may therefore replace the strings until Start is called. Any other path gives a null
    // asset.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        if (path == "CrossPromo/CrossPromoData") return std::make_shared<platform::TextAsset>(campaigns);
        if (path == "CrossPromo/CrossPromoLevelData") return std::make_shared<platform::TextAsset>(levels);
        return std::shared_ptr<platform::TextAsset>();
    }}};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::unique_ptr<platform::DiContainer> container;

    void Start() {
        // The bindings go in before the installer runs and the container starts, so that what the
        // installer sets up can find the remote config and the timers.
        container = std::make_unique<platform::DiContainer>();
        container->bindInstance<ombrix::config::IRemoteConfig>(remote);
        // This pointer has an empty owner: it points at the member without ever deleting it. The
        // rig keeps ownership, so the timers have to outlive the container.
        container->bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &timers));
        cp::CrossPromoInstaller installer;
        container->install(installer);
        container->start();
    }
};

TEST(CrossPromoRecords, TheShippedRecordsLoadAndARemoteRangeBackwardsIsRefused) {
    platform::LogCapture capture;
    RecordRig rig;
    // Version 5 is newer than the shipped version 1, so the record is not passed over for its age.
    // What stops it is the lose range, which starts at 9 and ends at 4.
    rig.remote->strings["CrossPromoLevelData"] =
        R"({"version": 5, "WinLevelList": [3], "LoseLevelRangeList": [{"StartLevel": 9, "EndLevel": 4}],
            "LevelRangeList": []})";
    rig.Start();
    // The remote strings have to be in place before the fetch ends, since this is the moment at
    // which the remote record is offered to the loaded one.
    rig.remote->finish(true);
    const auto levels = rig.container->resolve<cp::CrossPromoLevelInitializer>()->CurrentData();
    const auto campaigns = rig.container->resolve<cp::CrossPromoDataInitializer>()->CurrentData();
    ASSERT_TRUE(levels);
    ASSERT_TRUE(campaigns);
    // A refused record is refused whole: its win list [3] would be valid by itself, yet the
    // shipped list stays. These numbers are the shipped file's own, so a change to that asset has
    // to be made here too.
    EXPECT_EQ(levels->Version(), 1);
    EXPECT_EQ(levels->WinLevelList, (std::vector<int32_t>{9, 18, 27, 36}));
    EXPECT_EQ(capture.count(platform::LogLevel::Error, "LoseLevelRangeList has a range from 9 to 4"), 1u);
    ASSERT_EQ(campaigns->DataList.size(), 1u);
    EXPECT_EQ(campaigns->DataList[0].SecondGameName, kSecond);
    EXPECT_TRUE(campaigns->DataList[0].UtcDateRange.ContainsUtc(Utc(2027, 6, 1)));
    // The saved choices start empty.
    const auto model = rig.container->resolve<cp::CrossPromoDataModel>();
    EXPECT_FALSE(model->DoNotShowAgain());
    EXPECT_FALSE(model->IsLosePopupShown());
}

// --- the map step ---

class CrossPromoStep : public ::testing::Test {
protected:
    // The second popup is there so that a test can open and close something that is not the step's
    // own popup. The two lose ranges let a test leave one range and enter another.
    CrossPromoStep() {
        stack.Add(cp::CrossPromoDataController::PopupName);
        stack.Add("Popup_Other");
        records.levels->WinLevelList = {15};
        records.levels->LoseLevelRangeList = {{20, 30}, {40, 50}};
    }

    // A return to the map at that level after a win (fails 0) or a loss: a fresh step.
    platform::Task<> Visit(int level, int fails) {
        // Controller and step are new on each visit while the model is kept, as the saved flags
        // must carry over from one visit to the next. HasAction is asked before the task starts,
        // because after a lose popup the shown flag is set and the same level no longer has an
        // action. The returned task may still be waiting for its popup to close.
        records.core->SetLevelFailCount(fails);
        controller = records.Make(level);
        step = std::make_shared<cp::CrossPromoSequenceControllerNew>();
        step->Construct(controller, records.core, stack.manager, model);
        hadAction = step->HasAction();
        auto running = step->StartTaskAsync({});
        stack.ui.Step(30);
        return running;
    }
    void CloseTop() {
        stack.manager->ClosePopup(stack.manager->ActivePopup());
        stack.ui.Step(30);
    }

    PopupStack stack;
    Records records;
    std::shared_ptr<cp::CrossPromoDataModel> model = std::make_shared<cp::CrossPromoDataModel>();
    std::shared_ptr<cp::CrossPromoDataController> controller;
    // Held by the fixture so that the step is still there while its task waits after Visit has
    // returned. The next Visit replaces it, so a test closes the popup and lets the task complete
    // first.
    std::shared_ptr<cp::CrossPromoSequenceControllerNew> step;
    bool hadAction = false;
};

TEST_F(CrossPromoStep, AWonLevelWhoseNextIsListedOpensThePopupUntilItCloses) {
    // No fails means the previous level was won, and 15 is first in the win list, so the first
    // game is promoted.
    auto running = Visit(15, 0);
    EXPECT_TRUE(hadAction);
    EXPECT_EQ(stack.Names(), "Popup_CrossPromo");
    EXPECT_EQ(controller->GetCurrentGameName(), kFirst);
    // The step waits for the close of its own popup by name. If it took any close as its own, the
    // map would go on while the promotion is still open.
    stack.manager->OpenPopupAdditively("Popup_Other");
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    EXPECT_FALSE(running.isCompleted()) << "another popup's close";
    CloseTop();
    EXPECT_TRUE(running.isCompleted());
}

TEST_F(CrossPromoStep, DoNotShowAgainEndsTheStepAtOnce) {
    // Level 15 without fails opens the popup in the test above, so this flag is the only thing
    // that keeps it shut here.
    model->SetDoNotShowAgain(true);
    auto running = Visit(15, 0);
    EXPECT_FALSE(hadAction);
    EXPECT_TRUE(running.isCompleted());
    EXPECT_EQ(stack.Names(), "");
}

TEST_F(CrossPromoStep, ALoseRangeOpensOnceAndMovingPastItClearsTheFlag) {
    // Level 22 lies in the range 20 to 30. Opening the popup stores both the shown flag and the
    // range's end, 30, and later visits are measured against that end.
    auto first = Visit(22, 1);
    EXPECT_TRUE(hadAction);
    EXPECT_EQ(stack.Names(), "Popup_CrossPromo");
    EXPECT_TRUE(model->IsLosePopupShown());
    EXPECT_EQ(model->LoseRangeEndLevel(), 30);
    CloseTop();
    EXPECT_TRUE(first.isCompleted());

    // Both levels are still within the stored end of 30, so the range counts as shown, whether the
    // same level is failed again or another one in it.
    for (const int level : {22, 25}) {
        EXPECT_TRUE(Visit(level, 2).isCompleted()) << level;
        EXPECT_FALSE(hadAction) << level;
        EXPECT_EQ(stack.Names(), "") << level;
    }
    // Level 31 is past the stored end of 30, so the flag is cleared even though this visit was a
    // win and opens nothing. With the flag cleared, the range 40 to 50 can open its own popup.
    EXPECT_TRUE(Visit(31, 0).isCompleted());
    EXPECT_FALSE(model->IsLosePopupShown()) << "past the range's end";

    auto again = Visit(41, 1);
    EXPECT_EQ(stack.Names(), "Popup_CrossPromo");
    EXPECT_EQ(model->LoseRangeEndLevel(), 50);
    EXPECT_EQ(controller->GetCurrentGameName(), kSecond) << "the second lose range";
    CloseTop();
    EXPECT_TRUE(again.isCompleted());
}

TEST_F(CrossPromoStep, AFailedListedLevelFollowsTheLoseRuleOnly) {
    // Level 22 is now both a listed win level and inside a lose range. With a fail the lose rule
    // decides, which the stored end of 30 shows: opening by the win list would not store one.
    records.levels->WinLevelList = {22};
    auto running = Visit(22, 1);
    EXPECT_EQ(stack.Names(), "Popup_CrossPromo");
    EXPECT_EQ(model->LoseRangeEndLevel(), 30);
    CloseTop();
    EXPECT_TRUE(running.isCompleted());
    // Listed, but failed again inside the range already shown: nothing.
    EXPECT_TRUE(Visit(22, 2).isCompleted());
    // A lose rule that says no does not fall back to the win list, even though 22 is listed there.
    EXPECT_FALSE(hadAction);
    EXPECT_EQ(stack.Names(), "");
}

// The older, report-driven step on a list of the older runner built here, over the same rule: the
// lose range's popup completes the step when it closes, a second loss in the range and
// do-not-show-again report no action.
TEST_F(CrossPromoStep, TheOlderStepReportsCompletedWhenItsPopupClosesAndNoActionWhenNothingOpens) {
    OlderStepList list{stack.ui.scene};
    // The counterpart of Visit for the older runner: the same order of fail count, level and
    // construction, but the outcome is read from the list instead of from a task.
    const auto run = [&](int level, int fails) {
        records.core->SetLevelFailCount(fails);
        controller = records.Make(level);
        auto& older = list.Make<cp::CrossPromoSequenceController>("CrossPromoSequenceController");
        older.Construct(controller, records.core, stack.manager, model);
        list.RunStep(older);
        stack.ui.Step(30);
    };
    run(22, 1);
    EXPECT_EQ(stack.Names(), "Popup_CrossPromo");
    EXPECT_EQ(model->LoseRangeEndLevel(), 30);
    stack.manager->OpenPopupAdditively("Popup_Other");
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    EXPECT_TRUE(list.Pending()) << "another popup's close";
    CloseTop();
    EXPECT_TRUE(list.Completed());

    run(25, 2);
    EXPECT_TRUE(list.NoAction()) << "the range was shown";
    // Set only now, so that the result for level 25 above comes from the shown range alone. Level
    // 15 as a win would otherwise open the popup.
    model->SetDoNotShowAgain(true);
    run(15, 0);
    EXPECT_TRUE(list.NoAction());
    EXPECT_EQ(stack.Names(), "");
}

// --- the views on the map ---

class CrossPromoViews : public ::testing::Test {
protected:
    // Only the new-levels popup is registered here. The cross-promotion popup comes from the map
    // row itself, so BuildMap has to run before a test can open it. The clock and core model are
    // the ones in the records, which lets a test move the time through them.
    CrossPromoViews() {
        stack.Add("Popup_NewLevelsComingSoon");
        sceneContainer.bindInstance(stack.manager);
        sceneContainer.bindInstance(stack.catalog);
        project.bindInstance(records.core);
        project.bindInstance<ombrix::utilities::common::IDateTimeNowProvider>(records.clock);
        project.bindInstance(model);
        project.bindInstance<platform::UrlOpener>(opener);
        records.levels->LevelRangeList = {{10, 20}};
    }

    // The map scene at that level, over records the test set.
    void BuildMap(int level) {
        // The records go through JSON and the real loading path rather than straight into the
        // views. Both strings have to be filled before Start, because the resources read them
        // while loading. Changes to the campaigns or ranges after this call do not reach the
        // loaded data.
        records.core->SetCurrentLevel(level);
        rig.campaigns = Text(*records.campaigns);
        rig.levels = Text(*records.levels);
        rig.Start();
        // The row finds the two initializers in the project container, so they are handed over
        // from the rig's container before Build.
        project.rebindInstance(rig.container->resolve<cp::CrossPromoLevelInitializer>());
        project.rebindInstance(rig.container->resolve<cp::CrossPromoDataInitializer>());
        cp::CrossPromoMapRow::Build(stack.ui.Canvas(), project, sceneContainer);
        stack.ui.Step(2);
    }
    // Names and links are pasted in without escaping, so they must not contain quotes or
    // backslashes. Only the years of the date range are written.
    static std::string Text(const cp::CrossPromoData& data) {
        std::string list;
        for (const auto& campaign : data.DataList) {
            if (!list.empty()) list += ",";
            list += R"({"UtcDateRange": {"_start": ")" + std::to_string(campaign.UtcDateRange.start().year()) +
                    R"(-01-01 00:00:00", "_end": ")" + std::to_string(campaign.UtcDateRange.end().year()) +
                    R"(-01-01 00:00:00", "_isRepeating": false}, "FirstGameName": ")" + campaign.FirstGameName +
                    R"(", "SecondGameName": ")" + campaign.SecondGameName + R"(", "FirstGameCrossPromoLink": ")" +
                    campaign.FirstGameCrossPromoLink + R"(", "SecondGameCrossPromoLink": ")" +
                    campaign.SecondGameCrossPromoLink + R"("})";
        }
        return R"({"version": 1, "DataList": [)" + list + "]}";
    }
    // Only the normal ranges are carried over. The win and lose lists are written empty, so
    // setting them in the records has no effect on a view test.
    static std::string Text(const cp::CrossPromoLevel& data) {
        std::string ranges;
        for (const auto& range : data.LevelRangeList) {
            if (!ranges.empty()) ranges += ",";
            ranges += R"({"StartLevel": )" + std::to_string(range.StartLevel) + R"(, "EndLevel": )" +
                      std::to_string(range.EndLevel) + "}";
        }
        return R"({"version": 1, "WinLevelList": [], "LoseLevelRangeList": [], "LevelRangeList": [)" + ranges + "]}";
    }

    platform::GameObject* MapButton() { return stack.ui.scene.find(cp::CrossPromoMapRow::MapButtonName); }
    // Searches the active popup only, so the same name can mean another object once a popup opens
    // on top, as "Header" does. Inactive children are included, which lets a test check that a
    // button exists but is hidden. The first match wins, and without an open popup the result is
    // null.
    platform::GameObject* InTop(const std::string& name) {
        auto* window = stack.manager->ActivePopupObjectInScene();
        if (!window) return nullptr;
        for (auto* rect : window->getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    }
    // The ASSERT lines leave this helper only; the test that called it goes on after a failure.
    // The steps after the click give popups time to open or close.
    void Click(platform::GameObject* object) {
        ASSERT_TRUE(object);
        auto* button = object->getComponent<platform::Button>();
        ASSERT_TRUE(button);
        button->OnPointerClick({});
        stack.ui.Step(30);
    }
    std::string TextOf(platform::GameObject* object) {
        auto* text = object ? object->getComponentInChildren<platform::UIText>(true) : nullptr;
        return text ? text->text : "<none>";
    }
    void OpenComingSoon() {
        stack.manager->OpenPopup(std::string("Popup_NewLevelsComingSoon"));
        stack.ui.Step(30);
    }

    // The stack is declared first and so destroyed last, after the two containers that are bound
    // to its manager and catalog.
    PopupStack stack;
    RecordRig rig;
    Records records;
    platform::DiContainer project;
    platform::DiContainer sceneContainer;
    std::shared_ptr<cp::CrossPromoDataModel> model = std::make_shared<cp::CrossPromoDataModel>();
    // Records the links it is asked to open, so no browser is started.
    std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();
};

TEST_F(CrossPromoViews, DoNotShowAgainHidesTheMapButtonAtOnceAndClosesThePopup) {
    BuildMap(15);
    ASSERT_TRUE(MapButton());
    ASSERT_TRUE(MapButton()->activeSelf());
    Click(MapButton());
    EXPECT_EQ(stack.Names(), "Popup_CrossPromo");
    EXPECT_TRUE(InTop("LanternbayPopupBg(Clone)")) << "the first range's game";
    // One click has three effects that are checked without rebuilding the map: the choice is
    // saved, the map button hides, and the popup closes.
    Click(InTop("DoNotShowAgain"));
    EXPECT_TRUE(model->DoNotShowAgain());
    EXPECT_FALSE(MapButton()->activeSelf());
    EXPECT_EQ(stack.Names(), "");
}

TEST_F(CrossPromoViews, OutsideItsRangesOrWithoutACampaignTheMapButtonStaysHidden) {
    BuildMap(25);
    EXPECT_FALSE(MapButton()->activeSelf());
}

TEST_F(CrossPromoViews, TheSecondGameButtonOpensThePopupOfTheSecondGameAndGetOpensItsLink) {
    // Level 25 is outside the range of 10 to 20, so the map button is hidden here, yet the
    // new-levels screen still offers the games. Its buttons depend on the campaign and not on the
    // level ranges.
    BuildMap(25);
    OpenComingSoon();
    auto* second = InTop("SecondGame");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(InTop("MossgroveNewLevelsButtonBg(Clone)"));
    EXPECT_EQ(TextOf(InTop("Header")),
              ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText("CrossPromo_NewLevels_Header"));
    // The popup opens on top of the new-levels screen, which stays in the stack. From here on
    // InTop searches the new popup.
    Click(second);
    EXPECT_EQ(stack.Names(), "Popup_NewLevelsComingSoon Popup_CrossPromo");
    EXPECT_TRUE(InTop("MossgrovePopupBg(Clone)"));
    // Only the chosen game's background may be built; the first game's would mean that the choice
    // came from somewhere other than the clicked button.
    EXPECT_FALSE(InTop("LanternbayPopupBg(Clone)"));
    using ombrix::localization::GetTranslationFromLocalizedTexts;
    EXPECT_EQ(TextOf(InTop("Header")),
              GetTranslationFromLocalizedTexts::GetLocalizedText("CrossPromo_Mossgrove_Header"));
    EXPECT_EQ(TextOf(InTop("Slogan")),
              GetTranslationFromLocalizedTexts::GetLocalizedText("CrossPromo_Mossgrove_Slogan"));
    Click(InTop("Get"));
    EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://second.example/game"});
    EXPECT_EQ(stack.Names(), "Popup_NewLevelsComingSoon Popup_CrossPromo") << "the popup stays";
}

TEST_F(CrossPromoViews, ALinkThatIsNoWebAddressIsRefusedAndThePopupStays) {
    platform::LogCapture capture;
    // The first game's link uses the file scheme. Level 15 promotes that game, so Get tries
    // exactly this link: the opener must not be reached, and a warning names the game.
    records.campaigns->DataList = {Campaign(2027, 2028, kFirst, kSecond, "file:///etc/passwd", "")};
    BuildMap(15);
    Click(MapButton());
    Click(InTop("Get"));
    EXPECT_TRUE(opener->opened().empty());
    EXPECT_EQ(capture.count(platform::LogLevel::Warning, "The link of Lanternbay Solitaire was not opened"), 1u);
    EXPECT_EQ(stack.Names(), "Popup_CrossPromo");
}

TEST_F(CrossPromoViews, WithDoNotShowAgainTheNewLevelsScreenShowsNoGameAndNoHeader) {
    model->SetDoNotShowAgain(true);
    BuildMap(15);
    EXPECT_FALSE(MapButton()->activeSelf());
    OpenComingSoon();
    ASSERT_TRUE(InTop(cp::CrossPromoMapRow::NewLevelsPartName));
    // With a running campaign the part itself stays active and only its two buttons and the header
    // text are switched off. Without a campaign the whole part is hidden instead.
    EXPECT_TRUE(InTop(cp::CrossPromoMapRow::NewLevelsPartName)->activeSelf());
    EXPECT_FALSE(InTop("FirstGame")->activeSelf());
    EXPECT_FALSE(InTop("SecondGame")->activeSelf());
    EXPECT_EQ(TextOf(InTop("Header")), "");
}

TEST_F(CrossPromoViews, WithoutACampaignTheNewLevelsPartHidesItself) {
    // Level 15 is in the range, so the missing campaign is what hides both the map button and the
    // new-levels part. The part is still built, only inactive.
    records.clock->present = Utc(2030, 6, 1);
    BuildMap(15);
    EXPECT_FALSE(MapButton()->activeSelf());
    OpenComingSoon();
    ASSERT_TRUE(InTop(cp::CrossPromoMapRow::NewLevelsPartName));
    EXPECT_FALSE(InTop(cp::CrossPromoMapRow::NewLevelsPartName)->activeSelf());
}

}  // namespace
}  // namespace velmora_test
