// The shipped soft map tutorial of level 2: back on the map after a level it runs as the last step
// of the list "Map", its popup shows the tutorial's localized title and description with a
// continue button, a click ends it, and once recorded in the shown-tutorial record it is never
// offered again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "map/sequence/MapSequenceController.h"
#include "map/tutorials/MapTutorialPopup.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "store/shop_rewards/ShopRewards.h"
#include "store/shop_rewards/ShopRewardsTutorialPopups.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

using velmora::app::GameRoot;
using MapTutorialParts = ombrix::map::tutorials::MapTutorialPopupParts;
// Drives the real game root frame by frame through two tutorials that the map's sequence offers
// after a level. A test boots to the map, sets the current level, makes a round trip through the
// game scene so that the map loads anew, then waits for the tutorial's popup and presses its
// buttons. Progress is read from the popup stack, the sequence controller and the shown-tutorial
// record. Every step advances the loop by this same amount, so a bound in steps is also one in
// loop time: 1500 steps make 1500 × 0.02 = 30.
constexpr float MapTutorialFrame = 0.02f;

// The root works on the loop by reference, so the loop and its registration as the main loop are
// declared first and outlive it. Popups and the sequence controller belong to a scene's container
// and are looked up anew after each load.
struct MapTutorialRoot : ::testing::Test {
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    GameRoot root{loop};

    // Plays a level's round trip: the game scene, then the map again.
    bool BackFromALevel() {
        // Taken from the project's container, not the scene's, because the same loader has to
        // serve both loads while the scenes change beneath it.
        const auto loader = root.Project().resolve<ombrix::systems::SceneLoader>();
        loader->LoadScene(GameRoot::GameSceneName);
        // The second load is asked for only after this wait for the game scene, which may take up
        // to 200 steps; the result tells whether the map was reached at the end.
        for (int i = 0; i < 200 && !root.InGameScene(); ++i) loop.step(MapTutorialFrame);
        loader->LoadScene(GameRoot::MapSceneName);
        for (int i = 0; i < 200 && !root.InMapScene(); ++i) loop.step(MapTutorialFrame);
        return root.InMapScene();
    }
    // Gives null while the scene's container has no popup manager, which TutorialOpen reads as no
    // tutorial being open.
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() const {
        return root.SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>();
    }
    bool TutorialOpen() const {
        const auto active = Popups() ? Popups()->ActivePopup() : nullptr;
        return active && active->name() == MapTutorialParts::Popup;
    }
    // Steps until the tutorial's popup is on top, within a bound.
    bool AwaitTutorial(int frames) {
        // The popup is looked for before each step, so one that is already open costs no steps; a
        // false result means it was not on top at any check within the bound.
        for (int i = 0; i < frames && !TutorialOpen(); ++i) loop.step(MapTutorialFrame);
        return TutorialOpen();
    }
    // Needs a scene with a popup manager, so call it once a popup is known to be open. Without a
    // window in the scene it gives null, as it does for an unknown name.
    platform::GameObject* Part(const char* name) const {
        platform::GameObject* window = Popups()->ActivePopupObjectInScene();
        return window ? FindNamedObject(*window, name) : nullptr;
    }
};

TEST_F(MapTutorialRoot, TheMapTutorialOfLevelTwoShowsItsTextsEndsAtTheClickAndIsNotOfferedAgain) {
    root.StartBoot();
    for (int i = 0; i < 1000 && !root.InMapScene(); ++i) loop.step(MapTutorialFrame);
    ASSERT_TRUE(root.InMapScene());
    // Gives the first map 300 steps, 6 in loop time, to offer something, so that the check below
    // does not pass merely by looking too early.
    for (int i = 0; i < 300; ++i) loop.step(MapTutorialFrame);
    EXPECT_FALSE(TutorialOpen()) << "level 1 has no map tutorial";
    // Changed only after the level 1 map has been observed; the round trip below then loads a map
    // that starts with level 2.
    root.Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(2);
    const auto record = root.Project().resolve<ombrix::map::tutorials::TutorialDataModel>();

    ASSERT_TRUE(BackFromALevel());
    ASSERT_TRUE(AwaitTutorial(1500));
    // Asked afresh each time: a controller held past its scene would still hear the next load.
    const auto running = [this] {
        const auto controller = root.SceneContainer()->tryResolve<ombrix::map::sequence::MapSequenceController>();
        return controller && controller->IsRunning();
    };
    EXPECT_TRUE(running()) << "the tutorial is the list's last step and holds it";
    ASSERT_NE(Part(MapTutorialParts::Title), nullptr);
    EXPECT_EQ(Part(MapTutorialParts::Title)->getComponent<platform::UIText>()->text, "Welcome to the map!");
    EXPECT_NE(Part(MapTutorialParts::Description)->getComponent<platform::UIText>()->text.find("decorating"),
              std::string::npos);
    platform::Button* button = Part(MapTutorialParts::Continue)->getComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    // Nothing is pressed for 50 steps: the popup has to stay, and the record has to remain
    // unwritten until the click.
    for (int i = 0; i < 50; ++i) loop.step(MapTutorialFrame);
    EXPECT_TRUE(TutorialOpen()) << "it waits for the click";
    EXPECT_FALSE(record->HasShownGivenTutorial("MapIntro"));
    button->OnPointerClick({});
    // Stops as soon as the sequence has ended, so the popup, the controller and the record are all
    // checked after the same click.
    for (int i = 0; i < 100 && running(); ++i) loop.step(MapTutorialFrame);
    EXPECT_FALSE(TutorialOpen());
    EXPECT_FALSE(running());
    EXPECT_TRUE(record->HasShownGivenTutorial("MapIntro"));

    // The level is still 2 on this second trip, so the record written by the click is what keeps
    // the tutorial away.
    ASSERT_TRUE(BackFromALevel());
    EXPECT_FALSE(AwaitTutorial(800)) << "recorded, it is not offered again";
}

TEST_F(MapTutorialRoot, TheStoreWalkThroughHasTheFirstRewardClaimedInItsPopupAndEndsBackOnTheMap) {
    using Names = ombrix::store::shoprewards::ShopRewardsTutorialNames;
    root.StartBoot();
    for (int i = 0; i < 1000 && !root.InMapScene(); ++i) loop.step(MapTutorialFrame);
    ASSERT_TRUE(root.InMapScene());
    root.Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(12);
    const auto record = root.Project().resolve<ombrix::map::tutorials::TutorialDataModel>();
    const auto track = root.Project().resolve<ombrix::store::shoprewards::ShopRewardsDataModel>();
    ASSERT_TRUE(BackFromALevel());
    const auto onTop = [this](const char* name) {
        const auto active = Popups() ? Popups()->ActivePopup() : nullptr;
        return active && active->name() == name;
    };
    // The map's other steps come first; their popups are closed as the player would.
    for (int i = 0; i < 3000 && !onTop(Names::StepOne); ++i) {
        // The loop's condition is tested first, so the walk-through's own popup is never closed
        // here. Whatever else is on top is closed on every 25th step, which gives at most 120
        // closings in 3000 steps and leaves each popup some frames to settle.
        if (const auto active = Popups()->ActivePopup(); active && i % 25 == 0) Popups()->ClosePopup(active);
        loop.step(MapTutorialFrame);
    }
    ASSERT_TRUE(onTop(Names::StepOne));
    // Resolved after the round trip, so this is the slider of the map now showing; it must still
    // rest on its default page before Continue moves it.
    const auto slider = root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>();
    EXPECT_EQ(slider->CurrentPage(), slider->DefaultPage());
    for (int i = 0; i < 30; ++i) loop.step(MapTutorialFrame);
    ASSERT_NE(Part(Names::Continue), nullptr);
    Part(Names::Continue)->getComponent<platform::Button>()->OnPointerClick({});
    for (int i = 0; i < 200 && !onTop(Names::StepTwo); ++i) loop.step(MapTutorialFrame);
    ASSERT_TRUE(onTop(Names::StepTwo));
    EXPECT_EQ(slider->CurrentPage(), Names::StorePage) << "the Continue slid the menu to the store";

    // The window placed its own container; the template's stays where it was made.
    const auto asset = Popups()->GetPopupWithGiveName(Names::StepTwo);
    ASSERT_TRUE(asset && asset->ContentTemplate());
    // The cast only satisfies the finder's parameter type; the template is read, not changed.
    const auto* authored =
        FindNamedObject(const_cast<platform::GameObject&>(*asset->ContentTemplate()), Names::Container);
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->getComponent<platform::RectTransform>()->anchoredPosition.y, 0.0f);

    // The popup's step is the track's first, claimable.
    for (int i = 0; i < 30; ++i) loop.step(MapTutorialFrame);
    platform::GameObject* step = Part(Names::Step);
    ASSERT_NE(step, nullptr);
    platform::GameObject* claim = FindNamedObject(*step, "ClaimButton");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->activeInHierarchy());
    // The state before the claim, to set against the one after it: the track goes from step 1 to
    // 2, and the record from not shown to shown.
    EXPECT_EQ(track->CurrentStep(), 1);
    EXPECT_FALSE(record->HasShownGivenTutorial("ShopRewards"));
    claim->getComponent<platform::Button>()->OnPointerClick({});
    for (int i = 0; i < 300 && onTop(Names::StepTwo); ++i) loop.step(MapTutorialFrame);
    // Asks about the whole stack, because the wait above would also end if another popup merely
    // covered this one.
    EXPECT_FALSE(Popups()->IsPopupInStack(Popups()->GetPopupWithGiveName(Names::StepTwo)))
        << "the claim closes its popup";
    EXPECT_EQ(track->CurrentStep(), 2);
    EXPECT_TRUE(record->HasShownGivenTutorial("ShopRewards"));

    const auto running = [this] {
        const auto controller = root.SceneContainer()->tryResolve<ombrix::map::sequence::MapSequenceController>();
        return controller && controller->IsRunning();
    };
    // The tutorial is already recorded by now, yet the sequence must keep running through 100 idle
    // steps. Only the slide back to the default page below lets it finish.
    for (int i = 0; i < 100; ++i) loop.step(MapTutorialFrame);
    EXPECT_TRUE(running()) << "the walk-through waits for the way back to the map";
    slider->SlideScreen(slider->DefaultPage());
    for (int i = 0; i < 300 && running(); ++i) loop.step(MapTutorialFrame);
    EXPECT_FALSE(running());
}

}  // namespace
}  // namespace velmora_test
