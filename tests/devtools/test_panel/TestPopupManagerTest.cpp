// The test panel as a tester meets it: the twelve most recent presses open it, the password
// (its digest a setting) unlocks it and makes the player a test user, leaving test mode locks the
// next panel; the clock option, the test-ads flag and the difficulty cheats with their label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/helpers/EnumExtensions.h"
#include "devtools/test_panel/CheatCommand.h"
#include "devtools/test_panel/TestPanelInstaller.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/encryption/EncryptionTool.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/task/Task.h"
#include "tests/support/ScopedSetting.h"

namespace {

using ombrix::devtools::TestPopupManager;
using velmora_test::ScopedSetting;

struct AnalyticsStart final : ombrix::utilities::common::IInitializeAsync {
    bool initialized = true;
    bool IsInitialized() const override { return initialized; }
    // Finishes at once and leaves the flag alone, so a test alone decides whether the service
    // counts as started.
    platform::Task<> InitializeAsync() override { co_return; }
};

struct RecordedProperties final : ombrix::gameplay::integration::AnalyticsUserProperty {
    std::vector<std::pair<std::string, std::string>> set;
    // Appends every call, repeated names included, so a comparison with the whole list also proves
    // how many calls there were and in what order.
    void SetUserProperty(const std::string& name, const std::string& value) override { set.emplace_back(name, value); }
};

// The same twelve presses twice, as the setting's text and as the numbers the tests press. The two
// have to be changed together.
constexpr const char* Sequence = "1,1,2,2,1,2,1,1,2,2,1,2";
const std::vector<int> Presses{1, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1, 2};

struct TestPanel : ::testing::Test {
    ScopedSetting sequence{"VELMORA_DEVTOOLS_BUTTONSEQUENCE", Sequence};
    // The digest is a tester's setting: only a development build takes it from the environment.
    ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
    // The setting holds the MD5 digest, while the tests type the text it was made from.
    ScopedSetting digest{"VELMORA_DEVTOOLS_PASSWORDTESTHASH",
                         ombrix::utilities::encryption::EncryptionTool().CreateMD5("open sesame")};
    platform::Scene scene;
    platform::DiContainer container;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<AnalyticsStart> analytics = std::make_shared<AnalyticsStart>();
    std::shared_ptr<RecordedProperties> properties = std::make_shared<RecordedProperties>();
    std::shared_ptr<ombrix::gameplay::integration::LevelDifficultyDataModel> difficulty =
        std::make_shared<ombrix::gameplay::integration::LevelDifficultyDataModel>();

    // Stored preferences outlast a test. Both keys are deleted here and again in the destructor,
    // so the tests start from the defaults and leave nothing to others.
    TestPanel() {
        platform::PlayerPrefs::DeleteKey(TestPopupManager::TimeOptionIndexKey);
        platform::PlayerPrefs::DeleteKey(TestPopupManager::TestAdsStatusKey);
        container.bindInstance(core);
        // Bound under the interface and with an id, as distinct from the plain bindings around it.
        container.bindInstance<ombrix::utilities::common::IInitializeAsync>(analytics, "FirebaseInitializer");
        container.bindInstance<ombrix::gameplay::integration::AnalyticsUserProperty>(properties);
        container.bindInstance(difficulty);
        // The starting level is 3, which the label shows as \"3 (Default)\" and the tests below
        // count on.
        difficulty->SetDifficultyLevel(ombrix::gameplay::integration::LevelDifficultyDataModel::InitialDifficultyLevel);
    }
    ~TestPanel() override {
        platform::PlayerPrefs::DeleteKey(TestPopupManager::TimeOptionIndexKey);
        platform::PlayerPrefs::DeleteKey(TestPopupManager::TestAdsStatusKey);
    }
    // Can be called repeatedly in one test. The new panel has no presses yet, but it reads the
    // same core data, which is how a change made in one panel reaches the next.
    TestPopupManager& NewPanel() {
        TestPopupManager& panel = ombrix::devtools::InstallTestPanel(scene, container);
        scene.update();  // the panel starts
        return panel;
    }
    static void Press(TestPopupManager& panel, const std::vector<int>& presses) {
        for (const int press : presses) panel.PressTestButton(press);
    }
};

TEST_F(TestPanel, TheTwelveMostRecentPressesDecide) {
    TestPopupManager& panel = NewPanel();
    EXPECT_FALSE(panel.IsOpenButtonShown());
    // A stray first press does not matter.
    Press(panel, {2});
    Press(panel, Presses);
    EXPECT_TRUE(panel.IsOpenButtonShown());

    TestPopupManager& other = NewPanel();
    // Eleven correct presses followed by a 1 in place of the final 2, so the outcome hangs on the
    // last press.
    std::vector<int> wrongLast(Presses.begin(), Presses.end() - 1);
    wrongLast.push_back(1);
    Press(other, wrongLast);
    EXPECT_FALSE(other.IsOpenButtonShown());
    // Now 24 presses have been made. The wrong ones have moved out of the most recent twelve, and
    // the panel needs no reset in between.
    Press(other, Presses);
    EXPECT_TRUE(other.IsOpenButtonShown()) << "once the twelve most recent equal the sequence again";
}

TEST_F(TestPanel, ThePasswordIsTrimmedWithinItsFirst32Characters) {
    struct Case {
        std::string typed;
        bool opens;
    };
    // The text is cut first and trimmed afterwards: \"open sesame\" has 11 characters, and 21
    // spaces fill it up to 32, so \"ignored\" is cut off and trimming leaves the password.
    // Trimming first would keep the whole text and refuse it.
    const Case cases[] = {{"open sesame", true},   {"open sesame   ", true},
                          {" open sesame", true},  {"open sesame" + std::string(21, ' ') + "ignored", true},
                          {"open sesame!", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestPopupManager& panel = NewPanel();
        panel.passwordInput = c.typed;
        EXPECT_EQ(panel.IsPasswordCorrect(), c.opens);
    }
}

TEST_F(TestPanel, AnEmptyDigestUnlocksNothing) {
    ScopedSetting shipped{"VELMORA_DEVTOOLS_PASSWORDTESTHASH", ""};
    TestPopupManager& panel = NewPanel();
    panel.passwordInput = "";
    EXPECT_FALSE(panel.IsPasswordCorrect());
    panel.passwordInput = "open sesame";
    EXPECT_FALSE(panel.IsPasswordCorrect());
}

TEST_F(TestPanel, AWrongPasswordClearsTheFieldAndTheRightOneMakesATestUser) {
    TestPopupManager& panel = NewPanel();
    // The presses merely reveal the button; OpenPopup still leads to the password prompt, not to
    // the panel.
    Press(panel, Presses);
    panel.OpenPopup();
    EXPECT_TRUE(panel.lockPasswordShown);
    EXPECT_FALSE(panel.testPanelShown);
    panel.passwordInput = "guess";
    // Reads the password from the field and empties the field whether or not it was right, so the
    // next attempt starts afresh.
    panel.ActiveTest();
    EXPECT_EQ(panel.passwordInput, "");
    EXPECT_EQ(panel.lockStatusText, " WRONG PASSWORD! \nPlease try again..");
    EXPECT_FALSE(core->isTestUser());

    panel.passwordInput = "open sesame";
    panel.ActiveTest();
    EXPECT_TRUE(core->isTestUser());
    EXPECT_TRUE(panel.testPanelShown);
    EXPECT_FALSE(panel.lockPasswordShown);
    EXPECT_EQ(panel.passwordInput, "");
    // One entry in all: the wrong attempt reported nothing to analytics.
    EXPECT_EQ(properties->set, (std::vector<std::pair<std::string, std::string>>{{"isTestUser", "True"}}));
}

TEST_F(TestPanel, AnAnalyticsServiceNotYetStartedLeavesThePropertyUnset) {
    analytics->initialized = false;
    TestPopupManager& panel = NewPanel();
    panel.passwordInput = "open sesame";
    panel.ActiveTest();
    // Test mode does not wait for analytics. The property is skipped, but the player becomes a
    // test user all the same.
    EXPECT_TRUE(core->isTestUser());
    EXPECT_TRUE(properties->set.empty());
}

// The property is written when the flag changes, not each time a panel starts, so a player who
// already is a test user causes no write.
TEST_F(TestPanel, ATestUsersPanelIsOpenAtOnceAndChangesNoProperty) {
    core->SetIsTestUser(true);
    TestPopupManager& panel = NewPanel();
    EXPECT_TRUE(panel.IsOpenButtonShown());
    EXPECT_TRUE(panel.passwordActive());
    EXPECT_TRUE(properties->set.empty());
}

TEST_F(TestPanel, CloseTestsLeavesTestModeAndTheNextPanelIsHiddenAndLocked) {
    core->SetIsTestUser(true);
    TestPopupManager& panel = NewPanel();
    panel.OpenPopup();
    panel.CloseTests();
    EXPECT_FALSE(core->isTestUser());
    EXPECT_FALSE(panel.IsOpenButtonShown());
    EXPECT_FALSE(panel.mainPanelShown);
    EXPECT_EQ(properties->set, (std::vector<std::pair<std::string, std::string>>{{"isTestUser", "False"}}));
    // A fresh panel over the same core data: it starts locked because the flag was cleared there,
    // not because the old panel was hidden.
    TestPopupManager& next = NewPanel();
    EXPECT_FALSE(next.IsOpenButtonShown());
    EXPECT_FALSE(next.passwordActive());
}

// The first call finds no test user and just logs. The same call on the same panel does its work
// once the flag is set, so the flag is read at each call.
TEST_F(TestPanel, CloseTestUserForAnOrdinaryPlayerOnlySaysSo) {
    TestPopupManager& panel = NewPanel();
    platform::LogCapture log;
    panel.CloseTestUser();
    EXPECT_EQ(log.countAny("TestManager | Test User Settings | You aren't already TestUser!"), 1u);
    core->SetIsTestUser(true);
    panel.CloseTestUser();
    EXPECT_FALSE(core->isTestUser());
}

TEST_F(TestPanel, TheClockOptionCyclesThroughItsThreeLabelsAndIsStored) {
    TestPopupManager& panel = NewPanel();
    const char* labels[] = {"DeviceTime", "DeviceTime as NetworkTime", "NetworkTime"};
    for (int i = 0; i < 3; ++i) {
        panel.ToggleNetworkDeviceTime();
        EXPECT_EQ(panel.timeToggleLabel, labels[i]);
        // With no stored option the cycle begins at index 0, so the three presses store 1, 2 and
        // then 0. The last press is back at the start, which the check after the loop confirms.
        EXPECT_EQ(platform::PlayerPrefs::GetInt(TestPopupManager::TimeOptionIndexKey), (i + 1) % 3);
    }
    EXPECT_EQ(TestPopupManager::CurrentTimeOption(), ombrix::utilities::common::TestUserTimeOption::NetworkTime);
    // The options the panel cycles through are the clock option's values in declaration order.
    using Option = ombrix::utilities::common::TestUserTimeOption;
    // The stored index is a position in this list, so the order of the enum's values matters:
    // reordering them would change what a saved index means.
    const auto& options = ombrix::devtools::EnumExtensions::Elements<Option>();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0], Option::NetworkTime);
    EXPECT_EQ(options[1], Option::DeviceTime);
    EXPECT_EQ(options[2], Option::DeviceTimeAsNetworkTime);
    EXPECT_EQ(ombrix::devtools::EnumExtensions::AsInt(Option::DeviceTimeAsNetworkTime), 2);
}

// A missing key counts as off, so the first press stores 1 and the second returns to 0.
TEST_F(TestPanel, TheTestAdsFlagFlips) {
    TestPopupManager& panel = NewPanel();
    panel.SetTestAdsStatus();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(TestPopupManager::TestAdsStatusKey), 1);
    EXPECT_EQ(panel.testAdsLabel, "TestAds Enabled");
    panel.SetTestAdsStatus();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(TestPopupManager::TestAdsStatusKey), 0);
    EXPECT_EQ(panel.testAdsLabel, "TestAds Disabled");
}

TEST_F(TestPanel, DifficultyCheatsClampAndTheLabelNamesTheBounds) {
    TestPopupManager& panel = NewPanel();
    EXPECT_EQ(panel.difficultyLevelText, "3 (Default)");
    int changes = 0;
    // The connection is kept in a variable so that the listener stays attached while the changes
    // are counted.
    const auto heard = difficulty->OnChanged().connect([&](auto&, const auto&) { ++changes; });
    panel.levelDifficultyInputField = "6";
    panel.SetDifficulty();
    EXPECT_EQ(panel.levelDifficultyInputField, "Done");
    EXPECT_EQ(panel.difficultyLevelText, "6 (Max)");
    // 6 is the top, so the level stays there. The count still goes from 1 to 2, because the
    // listeners are told of the raise even though the number is the same.
    panel.IncreaseDifficulty();
    EXPECT_EQ(difficulty->DifficultyLevel(), 6);
    EXPECT_EQ(changes, 2) << "a raise at the top still tells its listeners";
    EXPECT_EQ(panel.difficultyLevelText, "6 (Max)");
    panel.levelDifficultyInputField = "0";
    panel.SetDifficulty();
    EXPECT_EQ(panel.difficultyLevelText, "0 (Min)");
    // From 0 to 1, a level that is neither a bound nor the default, so the label is the bare
    // number.
    panel.IncreaseDifficulty();
    EXPECT_EQ(panel.difficultyLevelText, "1");
}

TEST(CheatCommandLine, NamesAValueOnlyForACheatWithAField) {
    std::string error;
    // The text before the equals sign is the cheat's name and the text after it the value, kept as
    // text.
    const auto coins = ombrix::devtools::CheatCommand::Parse("SetCoin=500", error);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->value, "500");
    EXPECT_TRUE(ombrix::devtools::CheatCommand::Parse("GameWin", error));
    // The same cheat was accepted a line earlier without a value. It is the value that is refused,
    // and error says so in words meant for the command line.
    EXPECT_FALSE(ombrix::devtools::CheatCommand::Parse("GameWin=1", error));
    EXPECT_EQ(error, "--cheat GameWin takes no value");
    EXPECT_FALSE(ombrix::devtools::CheatCommand::Parse("MakeMeRich", error));
    EXPECT_EQ(error, "--cheat names no cheat \"MakeMeRich\"");
    // A known cheat with a field is still refused when its value is far too long, here 300 digits.
    EXPECT_FALSE(ombrix::devtools::CheatCommand::Parse("SetCoin=" + std::string(300, '9'), error));
}

// RunCheat tries the password before the cheat, so a refused one leaves the difficulty at 3. With
// the right one the level becomes 5, the reply quotes the \"Done\" from the field, and the player
// stays a test user afterwards.
TEST_F(TestPanel, ACheatUnlocksThePanelWithThePasswordFirst) {
    TestPopupManager& panel = NewPanel();
    EXPECT_EQ(ombrix::devtools::RunCheat(panel, {"SetDifficulty", "5"}, "nope"),
              "cheat: SetDifficulty: the password was refused");
    EXPECT_EQ(difficulty->DifficultyLevel(), 3);
    EXPECT_EQ(ombrix::devtools::RunCheat(panel, {"SetDifficulty", "5"}, "open sesame"),
              "cheat: SetDifficulty done (Done)");
    EXPECT_EQ(difficulty->DifficultyLevel(), 5);
    EXPECT_TRUE(core->isTestUser());
}

}  // namespace

namespace {

// The map's top bar carries the two hidden buttons: a tester's presses on its ends show the open
// button.
TEST_F(TestPanel, TheTopBarsHiddenEndsTakeThePresses) {
    auto& bar = scene.createGameObject("TopBar");
    // Passing the bar is what makes the installer put the two buttons on it. NewPanel() passes
    // none, so the installer is called directly and the update that starts the panel follows by
    // hand.
    TestPopupManager& panel = ombrix::devtools::InstallTestPanel(scene, container, &bar);
    scene.update();
    auto* left = scene.find(ombrix::devtools::LeftTestButtonName);
    auto* right = scene.find(ombrix::devtools::RightTestButtonName);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->parent(), &bar);
    for (const int press : Presses) {
        // Goes through the buttons' own click events instead of PressTestButton, so the test also
        // covers which button stands for which number: 1 is the left one, 2 the right one.
        auto* button = (press == 1 ? left : right)->getComponent<platform::Button>();
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    EXPECT_TRUE(panel.IsOpenButtonShown());
}

}  // namespace

namespace {

// Two entries, 6 and 8, lead to the same language. An index outside the list, whether 40 or -1,
// gives Italian, the same answer as 12, rather than an error.
TEST(TestPanelLanguage, TheDropdownsEntriesNameTheirLanguages) {
    using platform::SystemLanguage;
    const std::pair<int, SystemLanguage> cases[] = {{0, SystemLanguage::English},    {1, SystemLanguage::Turkish},
                                                    {6, SystemLanguage::Portuguese}, {8, SystemLanguage::Portuguese},
                                                    {11, SystemLanguage::Russian},   {12, SystemLanguage::Italian},
                                                    {40, SystemLanguage::Italian},   {-1, SystemLanguage::Italian}};
    for (const auto& [index, language] : cases)
        EXPECT_EQ(TestPopupManager::LanguageOfDropdown(index), language) << index;
}

}  // namespace
