// The hard-level marks: the state of the current level from the two lists (hard wins over
// super-hard), the same answers by level and by hardness for level entry, and the popup names
// each variant gives by the state, whatever name it is handed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/challenges/hard_levels/HardLevelsBaseSO.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "level_entry/ports/IHardLevels.h"

namespace velmora_test {
namespace {

namespace ch = ombrix::features::challenges;
namespace gl = ombrix::gameplay::loop;
namespace levels = ombrix::systems::levels;

// Level 10 is in both lists, 20 only super-hard, 30 only hard.
struct HardLevelsRig {
    // Shared with the lists, so a level set here later is the one they answer for.
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ch::HardLevelsBaseSO> lists = std::make_shared<ch::HardLevelsBaseSO>();

    // Passing true leaves both lists without a level; otherwise they overlap at 10, so that
    // precedence can be tested.
    explicit HardLevelsRig(bool empty = false) {
        if (!empty) {
            lists->hardLevels._levelIndex = {10, 30};
            lists->superHardLevels._levelIndex = {10, 20};
        }
        // Comes after the lists are filled, because Construct takes in their contents and later
        // additions go unseen. The current level is different: it is read at each question.
        lists->Construct(core);
    }
    // Returns the rig itself, so a level can be set and used in one expression, as in
    // rig.at(11).core.
    HardLevelsRig& at(int level) {
        core->SetCurrentLevel(level);
        return *this;
    }
};

TEST(HardLevelsTest, TheStateOfALevelComesFromTheTwoLists) {
    struct Case {
        int level;
        int32_t state;
        levels::LevelHardness hardness;
        bool hard;
        bool superHard;
    };
    // Level 10 has state 1 because hard wins, yet IsLevelSuperHard is still true for it: that
    // question asks about one list only and ignores precedence. Level 11 is in neither list and
    // gets 3, not 0.
    const Case cases[] = {
        {10, 1, levels::LevelHardness::Hard, true, true},
        {20, 2, levels::LevelHardness::SuperHard, false, true},
        {30, 1, levels::LevelHardness::Hard, true, false},
        {11, 3, levels::LevelHardness::Normal, false, false},
    };
    // One rig serves all the rows, so a state remembered from the row before would show up as a
    // failure.
    HardLevelsRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        rig.at(c.level);
        EXPECT_EQ(rig.lists->GetLevelState(), c.state);
        // Takes the level as an argument, while GetLevelState above reads the current one, so the
        // two must agree once the rig is at that level.
        EXPECT_EQ(rig.lists->HardnessOf(c.level), c.hardness);
        EXPECT_EQ(rig.lists->IsLevelHard(c.level), c.hard);
        EXPECT_EQ(rig.lists->IsLevelSuperHard(c.level), c.superHard);
        EXPECT_EQ(rig.lists->IsCurrentLevelHard(), c.hard);
    }
}

TEST(HardLevelsTest, ListsEditedAfterConstructionAreNotSeen) {
    HardLevelsRig rig;
    // Reaches the public list but not what Construct took in, so level 11 stays normal.
    rig.lists->hardLevels._levelIndex.push_back(11);
    EXPECT_FALSE(rig.lists->IsLevelHard(11));
}

TEST(HardLevelsTest, EachVariantNamesThePopupOfTheState) {
    struct Names {
        std::string normal, hard, superHard;
    };
    HardLevelsRig rig;
    // The same object is passed through two interfaces, one for the level's flow and one for level
    // entry, so both sets of variants answer from the same lists.
    const std::shared_ptr<gl::HardLevelsBaseSO> flow = rig.lists;
    const std::shared_ptr<const levels::IHardLevels> entry = rig.lists;
    gl::HardLevelPlayVariant play(flow);
    gl::HardLevelPlayOnVariant playOn(flow);
    gl::HardLevelRetryVariant retry(flow);
    gl::HardLevelPrePlayAdsVariant prePlayAds(flow);
    gl::HardLevelPlayOnRewardedVariant rewarded(flow);
    levels::HardLevelCrownTutorialVariant crownTutorial(entry);
    levels::HardLevelPlayVariant entryPlay(entry);
    // Sets the current level first, because the flow variants read it from the lists when asked.
    // The entry variants get the same level as an argument. The variants are built once, so each
    // call has to work out its name anew.
    const auto namesAt = [&](int level) {
        rig.at(level);
        return std::vector<std::string>{play.SetLevelString("ignored"),  playOn.SetLevelString("Bar_GameLitePlayOn"),
                                        retry.SetLevelString("ignored"), prePlayAds.SetLevelString("ignored"),
                                        rewarded.SetLevelString(),       crownTutorial.SetLevelString(level),
                                        entryPlay.SetLevelString(level)};
    };
    // Level 10 is in both lists and gets the hard names throughout. The handed
    // "Bar_GameLitePlayOn" gives way to "Bar_PlayOn_Hard" like the ignored names.
    EXPECT_EQ(namesAt(10), (std::vector<std::string>{"Popup_LevelPlay_Hard", "Bar_PlayOn_Hard", "Popup_RetryLevel_Hard",
                                                     "Bar_PrePlayADS_Hard", "Bar_PlayOn_Rewarded_Hard",
                                                     "Popup_CrownHardTutorialLevelPlay", "Popup_LevelPlay_Hard"}));
    EXPECT_EQ(namesAt(20), (std::vector<std::string>{
                               "Popup_LevelPlay_SuperHard", "Bar_PlayOn_SuperHard", "Popup_RetryLevel_SuperHard",
                               "Bar_PrePlayADS_SuperHard", "Bar_PlayOn_Rewarded_SuperHard",
                               "Popup_CrownSuperHardTutorialLevelPlay", "Popup_LevelPlay_SuperHard"}));
    EXPECT_EQ(namesAt(11),
              (std::vector<std::string>{"Popup_LevelPlay", "Bar_PlayOn", "Popup_RetryLevel", "Bar_PrePlayADS",
                                        "Bar_PlayOn_Rewarded", "Popup_CrownTutorialLevelPlay", "Popup_LevelPlay"}));
}

TEST(HardLevelsTest, WithBothListsEmptyEveryLevelIsNormal) {
    HardLevelsRig rig(true);
    const std::shared_ptr<gl::HardLevelsBaseSO> flow = rig.lists;
    for (int level : {1, 10, 20}) {
        rig.at(level);
        // Lists that were read but are empty give the normal state 3.
        EXPECT_EQ(rig.lists->GetLevelState(), 3);
        // Not the light mode's bar it was handed.
        EXPECT_EQ(gl::HardLevelPlayOnVariant(flow).SetLevelString("Bar_GameLitePlayOn"), "Bar_PlayOn");
    }
}

TEST(HardLevelsTest, WinRewardsWeighTheLevelJustWon) {
    HardLevelsRig rig;
    // The win steps run after the current level has moved on to the next one.
    EXPECT_EQ(gl::WinDifficultyMultiplier(*rig.lists, *rig.at(11).core), 3);
    // 21 - 1 = 20 is super-hard and gives 5. The case above weighs level 10, where hard wins over
    // super-hard, so it gives 3.
    EXPECT_EQ(gl::WinDifficultyMultiplier(*rig.lists, *rig.at(21).core), 5);
    EXPECT_EQ(gl::WinDifficultyMultiplier(*rig.lists, *rig.at(31).core), 3);
    // Level 20 is super-hard itself, but the level just won is 19, which is in neither list, so
    // the multiplier is 1.
    EXPECT_EQ(gl::WinDifficultyMultiplier(*rig.lists, *rig.at(20).core), 1);
}

}  // namespace
}  // namespace velmora_test
