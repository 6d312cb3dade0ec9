// The daily event's bar on the map as the window draws it, off-screen: a return to the map with
// items the bar has not shown yet draws the type's icon flying in with its "+N", then the bar's
// "{0}/{1}" counting up to the stored progress, which the player's file then holds.
#include <gtest/gtest.h>

#include <string>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventMapInOut.h"
#include "features/live_events/daily_event/DailyEventPopups.h"
#include "features/live_events/daily_event/DailyEventProgressBarUI.h"
#include "features/live_events/daily_event/DailyEventSceneInstallers.h"
#include "features/live_events/daily_event/DailyEventStageList.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;

struct DailyEventDrawing : OffScreenGameTest {
    // The drawn text or sprite of the first active object of that name on the map, empty when none.
    std::string DrawnOnMap(const std::string& name, platform::CanvasDrawKind kind) {
        auto* scene = Root().Scenes().activeScene();
        platform::GameObject* part = scene ? FindActiveNamedObject(*scene, name) : nullptr;
        if (!part) return {};
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*scene))
            if (item.object == part && item.kind == kind)
                return kind == platform::CanvasDrawKind::Text ? item.text : item.sprite.name;
        return {};
    }
    // Any popup the map's run opens that is not the event's own is closed, as a player would.
    void CloseOthers() {
        const auto popups =
            Root().InMapScene() ? Root().SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
        const auto top = popups ? popups->ActivePopup() : nullptr;
        if (top && top->name().rfind("Popup_DailyEvent", 0) != 0) popups->ClosePopup(top->name());
    }
};

TEST_F(DailyEventDrawing, ItemsNotYetShownFlyIntoTheBarWhichCountsUpToTheSavedProgress) {
    auto& project = Root().Project();
    project.resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(20);
    const auto manager = project.resolve<live::DailyEventManager>();
    auto& rules = manager->DailyEventController();
    ASSERT_TRUE(rules.IsEventAvailable());
    const auto type = rules.CurrentEventType();
    ASSERT_TRUE(type);
    // A won level's save: seven items stored, the bar still showing none.
    rules.PlayerData.hasPopupViewed = 1;
    rules.PlayerData.currentProgress = 7;
    rules.SaveData();
    ASSERT_EQ(rules.TempPlayerData.currentProgress, 0);
    Root().Project().resolve<ombrix::systems::SceneLoader>()->LoadScene(velmora::app::GameRoot::MapSceneName);

    bool flewIn = false;
    ASSERT_TRUE(WaitFor([&] {
        CloseOthers();
        if (DrawnOnMap(live::DailyEventMapInOutController::FlyingObjectName, platform::CanvasDrawKind::Image) ==
                type->MapInOutObject &&
            DrawnOnMap("Count", platform::CanvasDrawKind::Text) == "+7")
            flewIn = true;
        return flewIn;
    })) << "no fly-in drawn";
    const std::string target = "7/" + std::to_string(rules.CurrentTarget());
    ASSERT_TRUE(WaitFor([&] { return DrawnOnMap("ProgressText", platform::CanvasDrawKind::Text) == target; }))
        << "the bar reads " << DrawnOnMap("ProgressText", platform::CanvasDrawKind::Text);
    EXPECT_EQ(DrawnOnMap("TargetImage", platform::CanvasDrawKind::Image), type->EventIcon);
    EXPECT_FALSE(DrawnOnMap("RemainingTime", platform::CanvasDrawKind::Text).empty());
    // The count reaches its end from half the fill on; the bar then takes it as shown and saves.
    EXPECT_TRUE(WaitFor([&] { return rules.TempPlayerData.currentProgress == 7; }));
    EXPECT_EQ(project.resolve<live::DailyEventDataModel>()->EventProgress(), 7);
}

TEST_F(DailyEventDrawing, TheBarsButtonOpensTheStepsWhoseLockedRowFloatsItsHint) {
    auto& project = Root().Project();
    project.resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(20);
    auto& rules = project.resolve<live::DailyEventManager>()->DailyEventController();
    rules.PlayerData.hasPopupViewed = 1;
    rules.PlayerData.currentStep = 1;
    rules.SaveData();
    rules.ResetTempData();
    Root().Project().resolve<ombrix::systems::SceneLoader>()->LoadScene(velmora::app::GameRoot::MapSceneName);
    ASSERT_TRUE(WaitFor([&] {
        CloseOthers();
        return Root().InMapScene() && !DrawnOnMap("ProgressText", platform::CanvasDrawKind::Text).empty();
    }));
    auto* scene = Root().Scenes().activeScene();
    auto* bar = FindActiveNamedObject(*scene, "DailyEventBar");
    ASSERT_TRUE(bar && bar->getComponent<platform::Button>());
    // The map's buttons are free once its run has shown what it had, and a button hears clicks
    // from its first frame on.
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    auto* button = bar->getComponent<platform::Button>();
    ASSERT_TRUE(WaitFor([&] {
        CloseOthers();
        return button->interactable && button->onClick.ListenerCount() > 0 && popups->PopupStack().empty();
    }));
    bar->getComponent<platform::Button>()->onClick.Invoke();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == live::DailyEventPopupNames::Steps &&
               DrawnOnMap("StepNumber", platform::CanvasDrawKind::Text) == "3";
    })) << "the steps popup is not drawn";
    auto* locked = FindActiveNamedObject(*FindActiveNamedObject(*scene, "Step3"), "LockButton");
    ASSERT_TRUE(locked) << "step 3 is locked at step 2";
    EXPECT_FALSE(FindActiveNamedObject(*FindActiveNamedObject(*scene, "Step2"), "LockButton"));
    // The row's button hears clicks once its listener has started.
    ASSERT_TRUE(WaitFor([&] { return locked->getComponent<platform::Button>()->onClick.ListenerCount() > 0; }));
    locked->getComponent<platform::Button>()->onClick.Invoke();
    const std::string hint =
        ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(live::DailyEventStageView::HintKey);
    EXPECT_TRUE(WaitFor([&] {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*scene))
            if (item.kind == platform::CanvasDrawKind::Text && item.text == hint) return true;
        return false;
    })) << "no hint drawn";
}

}  // namespace
}  // namespace velmora_test
