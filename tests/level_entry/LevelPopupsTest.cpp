// The level popups' components: the level-play popup's header, goal items and emptied power-up
// list, the retry popup's goal item, the light popup's level field and the quit popup's life.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "level_entry/popups/LevelPopups.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "tests/support/StandInGoals.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

namespace levels = ombrix::systems::levels;
namespace integration = ombrix::gameplay::integration;
using Texts = ombrix::localization::GetTranslationFromLocalizedTexts;

// Shares one level model, one goal list and one chosen-power-up carrier among the popups, so a
// test sets the data first and then opens a popup on it.
struct LevelPopupsTest : ::testing::Test {
    // A goal item template: its picture and its target text.
    std::shared_ptr<platform::GameObject> GoalTemplate() {
        // The item is created outside the scene and serves only as a source for copies. Its
        // children are found by position in the tests: child 0 is the picture, child 1 the target
        // text.
        std::shared_ptr<platform::GameObject> item = platform::GameObject::createDetached("Goal");
        auto& ui = item->addComponent<levels::MissionObjectUILevelPlay>();
        // Only the template is given the goals; copies made from it are expected to reach the same
        // ones without a Construct of their own.
        ui.Construct(goals);
        auto& picture = item->createChild("Picture");
        ui.missionImage = &picture.addComponent<platform::Image>();
        auto& target = item->createChild("Target");
        ui.targetCountText = &target.addComponent<platform::UIText>();
        return item;
    }
    levels::LevelPlayPopupUI& Popup(platform::GameObject& holder) {
        // The holder is switched off while the popup is added and wired. Switching it on at the
        // end starts the popup with its fields set; otherwise it could start without a template,
        // parent or header. Tests read the result straight after this call, without stepping a
        // frame.
        holder.setActive(false);
        auto& popup = holder.addComponent<levels::LevelPlayPopupUI>();
        popup.Construct(core, goals, chosen);
        popup.missionObjectTemplate = GoalTemplate();
        popup.missionsInstantiateParent = &ui.Rect("Goals", &holder);
        popup.popupHeaderText = &ui.Rect("Header", &holder).addComponent<platform::UIText>();
        holder.setActive(true);
        return popup;
    }

    UiScene ui;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<StandInGoals> goals = std::make_shared<StandInGoals>();
    std::shared_ptr<integration::MenuPlayPowerUpsCarrier> chosen =
        std::make_shared<integration::MenuPlayPowerUpsCarrier>();
};

// The header is the table's text with the level filled in; a text that is no valid format shows
// the key, with one error naming it, and the popup still opens with its goals.
TEST_F(LevelPopupsTest, TheLevelPlayHeaderIsTheTablesTextOrItsKeyWhenTheTextIsNoFormat) {
    // One row: the table's text for the key, what the header must then show, and how many format
    // errors are logged.
    struct HeaderCase {
        const char* text;
        const char* shown;
        size_t errors;
    };
    // With level 12 the first text becomes "Stage 12!". The second has an unclosed brace, so the
    // header falls back to the bare key with its placeholder left unfilled.
    const HeaderCase cases[] = {{"Stage {0}!", "Stage 12!", 0u}, {"Stage {0", "Level {0}", 1u}};
    core->SetCurrentLevel(12);
    goals->goals = {std::make_shared<StandInGoal>("Red", 20, false, "Normal")};
    for (const auto& headerCase : cases) {
        SCOPED_TRACE(headerCase.text);
        // Lives for one turn of the loop, so each case has its own table while its popup opens.
        EnglishTexts texts(std::vector<std::pair<std::string, std::string>>{{"Level {0}", headerCase.text}});
        platform::LogCapture log;
        auto& popup = Popup(ui.Rect("Popup_LevelPlay"));
        EXPECT_EQ(popup.popupHeaderText->text, headerCase.shown);
        EXPECT_EQ(log.count(platform::LogLevel::Error, "is not a valid format"), headerCase.errors);
        EXPECT_EQ(popup.missionsInstantiateParent->childCount(), 1u);
    }
}

TEST_F(LevelPopupsTest, TheLevelPlayPopupWritesItsHeaderOneGoalItemPerGoalAndEmptiesTheChosenList) {
    core->SetCurrentLevel(57);
    // Three goals with different names and targets, so an item that showed its neighbour's goal
    // would be noticed.
    goals->goals = {std::make_shared<StandInGoal>("Red", 20, false, "Normal"),
                    std::make_shared<StandInGoal>("Box", 7, false, "Normal"),
                    std::make_shared<StandInGoal>("Jelly", 31, false, "Normal")};
    // One chosen power-up is put in first; without it the null check at the end would prove
    // nothing.
    chosen->SetData(std::make_shared<std::vector<integration::MPPowerUpData>>(
        std::vector<integration::MPPowerUpData>{{{"Bomb", "Normal"}, false}}));
    auto& popup = Popup(ui.Rect("Popup_LevelPlay"));
    EXPECT_EQ(popup.popupHeaderText->text, fmt::format(fmt::runtime(Texts::GetLocalizedText("Level {0}")), 57));
    // The expected header above is built from the same table text, so it would match even if that
    // text had no placeholder. This line makes sure the level really appears.
    EXPECT_NE(popup.popupHeaderText->text.find("57"), std::string::npos);
    auto& list = *popup.missionsInstantiateParent;
    // Must hold before the loop below, which reaches into the children by index.
    ASSERT_EQ(list.childCount(), 3u);
    // The picture's sprite name is "Goal_" plus the goal's name, and the target is shown as plain
    // digits: "Red" with 20 gives "Goal_Red" and "20".
    const std::vector<std::pair<std::string, std::string>> shown{
        {"Goal_Red", "20"}, {"Goal_Box", "7"}, {"Goal_Jelly", "31"}};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.child(i).child(0).getComponent<platform::Image>()->sprite.name, shown[i].first);
        EXPECT_EQ(list.child(i).child(1).getComponent<platform::UIText>()->text, shown[i].second);
    }
    // The popup drops the list itself, so the carrier holds null afterwards and not an empty
    // vector.
    EXPECT_EQ(chosen->Data, nullptr);
}

TEST_F(LevelPopupsTest, AGoalItemWithoutAGoalAtItsPlaceLogsAndKeepsItsLook) {
    platform::LogCapture log;
    // One goal for two items: the first copy finds its goal at place 0, the second looks at place
    // 1 and finds none.
    goals->goals = {std::make_shared<StandInGoal>("Red", 20, false, "Normal")};
    auto& parent = ui.Rect("Goals");
    auto item = GoalTemplate();
    ui.scene.instantiate(*item, &parent);
    auto& second = ui.scene.instantiate(*item, &parent);
    // Exactly one line for two items, so the copy that has a goal must stay silent.
    EXPECT_EQ(log.count(platform::LogLevel::Error, levels::MissionObjectUIBase::NoGoalLine), 1u);
    // The item without a goal keeps the template's picture and text as they were, rather than
    // taking over the first goal's.
    EXPECT_EQ(second.child(0).getComponent<platform::Image>()->sprite.name, "");
    EXPECT_EQ(second.child(1).getComponent<platform::UIText>()->text, "");
}

TEST_F(LevelPopupsTest, TheRetryGoalShowsATickOrACross) {
    // The third argument marks the goal as completed: Red is done and Box is not, so the two
    // copies must show opposite marks.
    goals->goals = {std::make_shared<StandInGoal>("Red", 20, true, "Normal"),
                    std::make_shared<StandInGoal>("Box", 7, false, "Normal")};
    auto& parent = ui.Rect("Goals");
    std::shared_ptr<platform::GameObject> item = platform::GameObject::createDetached("Goal");
    auto& retry = item->addComponent<levels::MissionObjectUIRetryLevel>();
    retry.Construct(goals);
    // These fields point at the template's own children, yet the checks below read the children of
    // the copies. The test therefore also relies on each copy's fields leading to its own tick and
    // cross.
    retry.missionCompletedTick = &item->createChild("Tick");
    retry.missionFailedCross = &item->createChild("Cross");
    for (int i = 0; i < 2; ++i) ui.scene.instantiate(*item, &parent);
    EXPECT_TRUE(parent.child(0).child(0).activeSelf());
    EXPECT_FALSE(parent.child(0).child(1).activeSelf());
    EXPECT_FALSE(parent.child(1).child(0).activeSelf());
    EXPECT_TRUE(parent.child(1).child(1).activeSelf());
}

TEST_F(LevelPopupsTest, TheLightPopupOffersTheLevelBeforeAndTakesOnlyAWholeLevelFromOne) {
    core->SetCurrentLevel(12);
    auto& holder = ui.Rect("Popup_GameLiteLevelPlay");
    // Switched off until the field and button are set, because the popup fills in its offer when
    // it becomes active.
    holder.setActive(false);
    auto& popup = holder.addComponent<levels::GameLiteLevelPlayPopupUI>();
    popup.Construct(core);
    popup.levelInputField = &ui.Rect("Field", &holder).addComponent<platform::InputField>();
    popup.levelPlayButton = &ui.Rect("Play", &holder).addComponent<platform::Button>();
    holder.setActive(true);
    // The offer is the current level less one: 12 gives 11. Clicking without typing stores that
    // offer as the current level.
    EXPECT_EQ(popup.levelInputField->text(), "11");
    popup.levelPlayButton->onClick.Invoke();
    EXPECT_EQ(core->currentLevel(), 11);

    platform::LogCapture log;
    // The inputs cover both ways to fail: whole numbers below one, and text that does not convert,
    // namely nothing at all, digits with a letter behind them, letters only, and twenty digits
    // that overflow even 64 bits.
    for (const char* typed : {"0", "-3", "", "7a", "abc", "99999999999999999999"}) {
        SCOPED_TRACE(typed);
        popup.levelInputField->setText(typed);
        popup.levelPlayButton->onClick.Invoke();
        // Each refused input leaves the level at 11; in particular "7a" must not be read as 7.
        EXPECT_EQ(core->currentLevel(), 11);
    }
    // Six inputs, six warnings: the accepted click came before the capture began.
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "is not a level"), 6u);
    // A valid number after the refusals shows that they did not disable the button.
    popup.levelInputField->setText("40");
    popup.levelPlayButton->onClick.Invoke();
    EXPECT_EQ(core->currentLevel(), 40);
}

TEST_F(LevelPopupsTest, TheQuitPopupShowsTheUnlimitedLifeOnlyWhileItRuns) {
    for (const bool unlimited : {true, false}) {
        SCOPED_TRACE(unlimited);
        auto player = std::make_shared<ombrix::data::PlayerData>();
        // Has to come before consumableData() is used below to add the item.
        player->SetConsumableData(std::make_shared<ombrix::data::ConsumableData>());
        // The second value is the end time in device seconds: 600 seconds ahead in the first case,
        // and the present moment in the second, which has already been reached when the popup
        // looks.
        auto item = std::make_shared<ombrix::data::ConsumableItem>(
            "UnlimitedEnergy", ombrix::data::ConsumableItemExtensions::DeviceNowSeconds() + (unlimited ? 600 : 0));
        // Set in both cases, so the flag alone must not give the unlimited look; only the end time
        // differs.
        item->SetIsUnlimited(true);
        player->consumableData()->ConsumableItems.push_back(item);
        auto& holder = ui.Rect("Popup_LevelQuit");
        holder.setActive(false);
        auto& popup = holder.addComponent<levels::LevelQuitPopupUI>();
        popup.Construct(player);
        popup.lifeImage = &ui.Rect("Life", &holder).addComponent<platform::Image>();
        popup.descriptionText = &ui.Rect("Text", &holder).addComponent<platform::UIText>();
        // The icons are told apart by name alone, so no real pictures are needed.
        popup.normalLifeIcon.name = "Life";
        popup.unlimitedLifeIcon.name = "UnlimitedLife";
        holder.setActive(true);
        EXPECT_EQ(popup.lifeImage->sprite.name, unlimited ? "UnlimitedLife" : "Life");
        EXPECT_EQ(popup.descriptionText->text,
                  Texts::GetLocalizedText(unlimited ? "Description_Popup_Quit_UnlimitedLife"
                                                    : "Description_Popup_QuitLevel_1"));
        // Removes this turn's popup before the next turn builds another of the same name in the
        // same scene.
        holder.destroy();
    }
}

}  // namespace
}  // namespace velmora_test
