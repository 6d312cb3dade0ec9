// The crown's views on a fake-timed loop: the bar animates the last stage change and marks it
// shown, the map object fills its ring to the stage, the game's object animates from the stage
// before a change, and the info popup ticks the stages reached and shows the ones to reach.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/challenges/crown/CrownDataModel.h"
#include "features/challenges/crown/CrownManager.h"
#include "features/challenges/crown/CrownScreens.h"
#include "features/challenges/crown/CrownTutorial.h"
#include "features/challenges/crown/CrownViews.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/NamedObject.h"

namespace velmora_test {
namespace {

namespace ch = ombrix::features::challenges;

// The bar, the map object and the info popup are built as detached templates, wired to a shared
// model and manager, then instantiated into a scene whose loop is stepped by hand. Instantiating
// is what shows a view: start values are read right after it, and later ones after a chosen number
// of frames. Whether a view animates depends on the model's Change or on the static
// CrownMapObjectUI::crownChanged. That flag outlives a single rig, so the rig clears it at both
// ends.
constexpr float kCrownViewFrame = 1.0f / 60.0f;

// A scene of the given name on its own loop, with the crown at a stage and a player at a level.
struct CrownViewRig {
    explicit CrownViewRig(const char* sceneName, int level = 20) : scene(sceneName) {
        scene.attach(loop);
        core->SetCurrentLevel(level);
        // No bus is passed, so quit signals play no part here. The manager gets the same model the
        // views read.
        crown->Construct(core, nullptr, model, nullptr);
        ch::CrownMapObjectUI::crownChanged = false;
    }
    ~CrownViewRig() {
        // Runs before the members are destroyed, so no tween is left running on objects of a scene
        // that is gone.
        platform::TweenManager::main().killAll();
        ch::CrownMapObjectUI::crownChanged = false;
    }
    // Steps whole frames of 1/60 s, rounded to the nearest: 0.25 s is 15 frames and 1.05 s is 63.
    // The added 0.5 keeps the cast from dropping a frame when the division lands just under a
    // whole number.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kCrownViewFrame + 0.5f); ++i) loop.step(kCrownViewFrame);
    }
    // Returns the copy in the scene, and checks must read that copy. The template stays detached
    // and can be shown again.
    platform::GameObject& Shown(const platform::GameObject& made) { return scene.instantiate(made); }

    platform::FrameLoop loop;
    // Holds a reference to loop, so it has to come after it; the scene follows both and is
    // destroyed before them.
    platform::ScopedMainLoop main{loop};
    platform::Scene scene;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ch::CrownDataModel> model = std::make_shared<ch::CrownDataModel>();
    // The gift list is empty because no case here places gifts.
    std::shared_ptr<ch::CrownManager> crown = std::make_shared<ch::CrownManager>(std::vector<std::string>{});
};

// The crown object's parts, on a detached template as the screens build it.
template <class View>
struct CrownObjectTemplate {
    std::unique_ptr<platform::GameObject> root = platform::GameObject::createDetached("Crown");
    // Points at a component owned by root, so it is valid only while the template lives.
    View* view = nullptr;

    explicit CrownObjectTemplate(CrownViewRig& rig) {
        root->addComponent<platform::RectTransform>();
        auto& animator = root->addComponent<platform::Animator>();
        view = &root->addComponent<View>();
        // Done once on the template; the copies shown later start with these objects already set.
        view->Construct(rig.crown, rig.model, rig.core);
        // Stages 1 to 3 get a trigger and a base object each, so the base of a stage is at index
        // stage - 1. Stage 0 has neither.
        for (int stage = 1; stage <= 3; ++stage) {
            animator.addTrigger("Stage" + std::to_string(stage));
            view->_crownAnimationDatas.push_back({stage, "Stage" + std::to_string(stage)});
            view->crownBaseObjects.emplace_back(&root->createChild("Base" + std::to_string(stage)));
        }
        // The sprites include stage 0, so here the index is the stage itself and there are four of
        // them.
        for (int stage = 0; stage <= 3; ++stage)
            view->crownStageSprites.push_back(platform::Sprite{"Crown_" + std::to_string(stage)});
        view->crownStageImg = &root->createChild("StageImage").template addComponent<platform::Image>();
        view->_fillBar = &root->createChild("Fill").template addComponent<platform::Image>();
        view->crownStageText = &root->createChild("Text").template addComponent<platform::UIText>();
        view->infoButtonGameObject = &root->createChild("Info");
    }
};

// Looks on the shown object itself and dereferences without a check, so the view must have been
// added to the template's root.
template <class View>
View& ViewOf(platform::GameObject& shown) {
    return *shown.getComponent<View>();
}
// Adds the slider and its own text to the common parts. The fill is a child of the slider, and the
// slider moves it through fillRect.
struct CrownBarTemplate : CrownObjectTemplate<ch::CrownBarUI> {
    explicit CrownBarTemplate(CrownViewRig& rig) : CrownObjectTemplate(rig) {
        auto& slider = root->createChild("Slider");
        auto& fill = slider.createChild("Fill").addComponent<platform::RectTransform>();
        auto& bar = slider.addComponent<platform::Slider>();
        bar.fillRect = &fill;
        view->stageSlider = &bar;
        view->stageText = &root->createChild("StageText").addComponent<platform::UIText>();
    }
};

TEST(CrownViewsTest, TheBarFillsTheLastChangeAndMarksItShown) {
    CrownViewRig rig("Map");
    // Stage 2 with Change 2 means the stage before was 2 - 2 = 0, which is why the bar starts at
    // "0 / 3".
    rig.model->UpdateModel(2, 2);
    CrownBarTemplate made(rig);
    auto& bar = ViewOf<ch::CrownBarUI>(rig.Shown(*made.root));
    EXPECT_FLOAT_EQ(bar.stageSlider->value(), 0.0f);
    EXPECT_EQ(bar.stageText->text, "0 / 3");
    // A quarter of a second falls inside the fill, so the value must lie strictly between the
    // start and 2/3.
    rig.Seconds(0.25f);
    EXPECT_GT(bar.stageSlider->value(), 0.0f);
    EXPECT_LT(bar.stageSlider->value(), 2.0f / 3.0f);
    // The change stays in the model while the fill runs and is cleared only when it ends.
    EXPECT_EQ(rig.model->Change, 2);
    // 0.55 s have now passed in all, by which time the fill is complete.
    rig.Seconds(0.3f);
    EXPECT_NEAR(bar.stageSlider->value(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(bar.stageText->text, "2 / 3");
    EXPECT_EQ(rig.model->Stage, 2);
    // A Change of 0 is the mark that it was shown; the stage itself is left alone.
    EXPECT_EQ(rig.model->Change, 0);
}

TEST(CrownViewsTest, WithoutAChangeTheBarShowsTheStageAndWritesNothing) {
    CrownViewRig rig("Map");
    rig.model->UpdateModel(2, 0);
    int writes = 0;
    // Connected after the setup write, so the count holds only what the bar writes.
    auto watch = rig.model->OnChanged().connect([&](ch::CrownDataModel&, const ch::CrownDataModel&) { ++writes; });
    CrownBarTemplate made(rig);
    auto& bar = ViewOf<ch::CrownBarUI>(rig.Shown(*made.root));
    EXPECT_NEAR(bar.stageSlider->value(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(bar.stageText->text, "2 / 3");
    // Much longer than the 0.55 s after which an animated bar is done, so a late write would be
    // counted too.
    rig.Seconds(1.5f);
    EXPECT_EQ(writes, 0);
}

TEST(CrownViewsTest, TheMapObjectAtStageZeroFillsToNothingWithoutATrigger) {
    CrownViewRig rig("Map");
    CrownObjectTemplate<ch::CrownMapObjectUI> made(rig);
    auto& shown = rig.Shown(*made.root);
    auto& crown = ViewOf<ch::CrownMapObjectUI>(shown);
    EXPECT_TRUE(crown.crownStageImg->gameObject().activeSelf());
    // Stage 0 has no base object of its own, so all three stay hidden while the stage image is
    // still shown.
    for (const auto& base : crown.crownBaseObjects) EXPECT_FALSE(base->activeSelf());
    rig.Seconds(1.05f);
    EXPECT_FLOAT_EQ(crown._fillBar->fillAmount(), 0.0f);
    EXPECT_EQ(crown.crownStageText->text, "0/3");
    auto* animator = shown.getComponent<platform::Animator>();
    for (int stage = 1; stage <= 3; ++stage) EXPECT_FALSE(animator->IsTriggerSet("Stage" + std::to_string(stage)));
}

TEST(CrownViewsTest, TheCrownObjectHidesBelowItsLevel) {
    struct Case {
        const char* scene;
        int level;
        bool shown;
    };
    // The crown's opening level is 15 without a record; the game shows it only after it.
    const Case cases[] = {{"Map", 14, false}, {"Map", 15, true}, {"Game", 15, false}, {"Game", 16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.level));
        CrownViewRig rig(c.scene, c.level);
        CrownObjectTemplate<ch::CrownMapObjectUI> made(rig);
        auto& shown = rig.Shown(*made.root);
        EXPECT_EQ(shown.activeSelf(), c.shown);
        // The info button is never shown in a level.
        EXPECT_EQ(ViewOf<ch::CrownMapObjectUI>(shown).infoButtonGameObject->activeSelf(),
                  std::string(c.scene) != "Game");
    }
}

TEST(CrownViewsTest, InTheGameAChangeAnimatesFromTheStageBefore) {
    CrownViewRig rig("Game");
    // Stands for an earlier win, so that the next write goes from 1 to 2.
    rig.model->UpdateModel(1, 1);
    CrownObjectTemplate<ch::CrownMapObjectUI> made(rig);
    // Shown once before the change, so its handler hears the win's write.
    auto& before = rig.Shown(*made.root);
    // Stage 2 with Change 1 gives the stage before, 2 - 1 = 1, from which the next object starts.
    rig.model->UpdateModel(2, 1);
    EXPECT_TRUE(ch::CrownMapObjectUI::crownChanged);
    // The object that heard the write is gone, so only the static flag and the model carry the
    // change to the next one.
    before.destroy();

    auto& shown = rig.Shown(*made.root);
    auto& crown = ViewOf<ch::CrownMapObjectUI>(shown);
    EXPECT_EQ(crown.crownStageText->text, "1/3");
    // Stage 1 starts from the object's table value 0.3, not from 1/3; the animated fill below ends
    // on the exact 2/3.
    EXPECT_FLOAT_EQ(crown._fillBar->fillAmount(), 0.3f);
    rig.Seconds(0.5f);
    EXPECT_GT(crown._fillBar->fillAmount(), 0.3f);
    // The trigger waits for the end of the fill and is not yet set halfway.
    EXPECT_FALSE(shown.getComponent<platform::Animator>()->IsTriggerSet("Stage2"));
    rig.Seconds(0.55f);
    EXPECT_NEAR(crown._fillBar->fillAmount(), 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(crown.crownStageText->text, "2/3");
    EXPECT_TRUE(shown.getComponent<platform::Animator>()->IsTriggerSet("Stage2"));
    // The animation uses up the flag, so the same change is not played a second time.
    EXPECT_FALSE(ch::CrownMapObjectUI::crownChanged);

    // Without a change since, the stage shows at once from the object's own table.
    auto& again = rig.Shown(*made.root);
    EXPECT_EQ(ViewOf<ch::CrownMapObjectUI>(again).crownStageText->text, "2/3");
    // The table's 0.66 differs from the animated 2/3 by more than this comparison allows, which
    // shows that no animation set it.
    EXPECT_FLOAT_EQ(ViewOf<ch::CrownMapObjectUI>(again)._fillBar->fillAmount(), 0.66f);
}

// The crown object the game scene carries under its top bar: hidden on the opening level itself,
// and after a win that raised the stage to 2 it fills from the stage before and plays stage 2.
TEST(CrownViewsTest, TheLevelsTopBarCarriesTheCrownObject) {
    // The container is local and gone when the bar is returned, so the crown object has to keep
    // what it needs from the time it is added. The bar belongs to the scene.
    const auto barOf = [](CrownViewRig& rig) -> platform::GameObject& {
        platform::DiContainer project;
        project.bindInstance(rig.crown);
        project.bindInstance(rig.model);
        project.bindInstance(rig.core);
        auto& bar = rig.scene.createGameObject("TopBar");
        bar.addComponent<platform::RectTransform>();
        ch::AddCrownGameObject(bar, project);
        return bar;
    };
    {
        // The inner scope ends this rig before the next begins; its destructor stops all tweens
        // and clears the shared flag, which would disturb a second rig living beside it.
        CrownViewRig rig("Game", 15);
        EXPECT_EQ(FindActiveNamedObject(barOf(rig), "Crowns"), nullptr);
    }
    CrownViewRig rig("Game", 16);
    rig.model->UpdateModel(1, 1);
    // Set by hand, because no crown object is alive yet to hear the write that follows.
    ch::CrownMapObjectUI::crownChanged = true;
    rig.model->UpdateModel(2, 1);
    // With no active crown object under the bar, at(0) throws instead of reading past the end.
    auto& crown = *barOf(rig).getComponentsInChildren<ch::CrownMapObjectUI>(false).at(0);
    EXPECT_EQ(crown.crownStageText->text, "1/3");
    EXPECT_FLOAT_EQ(crown._fillBar->fillAmount(), 0.3f);
    rig.Seconds(1.05f);
    EXPECT_EQ(crown.crownStageText->text, "2/3");
    EXPECT_TRUE(crown.gameObject().getComponent<platform::Animator>()->IsTriggerSet("Stage2"));
}

// The info popup's three stages: a tick, a target text and a crown place each.
struct CrownInfoTemplate {
    std::unique_ptr<platform::GameObject> root = platform::GameObject::createDetached("Popup_CrownInfo");
    std::shared_ptr<platform::GameObject> effect = platform::GameObject::createDetached("Effect");

    explicit CrownInfoTemplate(CrownViewRig& rig) {
        auto& popup = root->addComponent<ch::CrownInfoPopup>();
        popup.Construct(rig.model, rig.crown);
        popup._fillBar = &root->createChild("Ring").addComponent<platform::Image>();
        auto& effects = root->createChild("Effects");
        // A sibling already in place, so the position of the spawned effect among the children can
        // be checked.
        effects.createChild("Glow");
        popup.particleSpawnPos = &effects.transform();
        popup.particle = effect;
        for (int stage = 1; stage <= 3; ++stage) {
            auto& place = root->createChild("Crown" + std::to_string(stage));
            // Each place has its stage number as x, so an effect's position tells which stage it
            // was put on.
            place.transform().setPosition({static_cast<float>(stage), 0.0f, 0.0f});
            // Added in stage order, so index 0 is stage 1.
            popup.crownDatas.push_back({&place.createChild("Tick"), &place.createChild("Target"), &place.transform()});
        }
    }
};

TEST(CrownViewsTest, TheInfoPopupTicksTheStagesReached) {
    CrownViewRig rig("Map");
    rig.model->UpdateModel(2, 0);
    CrownInfoTemplate made(rig);
    auto& shown = rig.Shown(*made.root);
    auto& popup = *shown.getComponent<ch::CrownInfoPopup>();
    EXPECT_FALSE(popup.crownDatas[0].TickImage->activeSelf()) << "the ticks wait for the fill";
    rig.Seconds(1.05f);
    // The popup's ring has its own scale: stage 2 stands at 0.5 here, not at the map object's 2/3.
    EXPECT_FLOAT_EQ(popup._fillBar->fillAmount(), 0.5f);
    const bool ticks[] = {true, true, false};
    const bool targets[] = {false, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popup.crownDatas[i].TickImage->activeSelf(), ticks[i]) << i;
        EXPECT_EQ(popup.crownDatas[i].TargetText->activeSelf(), targets[i]) << i;
    }
    auto& effects = popup.particleSpawnPos->gameObject();
    // The Glow and one effect: a single effect appears although two stages are ticked.
    ASSERT_EQ(effects.childCount(), 2u);
    // Tests only how the name begins, so a suffix on the copy's name does not matter.
    EXPECT_EQ(effects.child(0).name().rfind("Effect", 0), 0u) << "drawn behind its siblings";
    // x is 2, the place of the stage last reached.
    EXPECT_FLOAT_EQ(effects.child(0).transform().position().x, 2.0f);
}

TEST(CrownViewsTest, TheInfoPopupAtStageZeroShowsEveryTarget) {
    CrownViewRig rig("Map");
    CrownInfoTemplate made(rig);
    auto& popup = *rig.Shown(*made.root).getComponent<ch::CrownInfoPopup>();
    rig.Seconds(1.05f);
    for (const auto& data : popup.crownDatas) {
        EXPECT_FALSE(data.TickImage->activeSelf());
        EXPECT_TRUE(data.TargetText->activeSelf());
    }
    // Only the Glow is left, as no stage was reached for an effect to mark.
    EXPECT_EQ(popup.particleSpawnPos->gameObject().childCount(), 1u);
}

TEST(CrownViewsTest, TheTutorialShowsOnceOnTheOpeningLevel) {
    struct Case {
        const char* name;
        int level;
        bool shownBefore;
        bool activeBefore;
        bool activeAfter;
        bool shownAfter;
    };
    // On level 15 the action decides the banner: shown and recorded the first time, hidden once it
    // is on record. On level 16 it touches neither the banner nor the record, which is why that
    // level is tried from both starting states.
    const Case cases[] = {
        {"opening level, not yet shown", 15, false, false, true, true},
        {"shown before", 15, true, true, false, true},
        {"another level, not yet shown (hidden)", 16, false, false, false, false},
        {"another level, not yet shown (showing)", 16, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrownViewRig rig("Map", c.level);
        if (c.shownBefore) rig.model->SetTutorialShown(true);
        auto& banner = rig.scene.createGameObject("CrownTutorial");
        // Set before the action runs, so the rows can tell a banner left alone from one that was
        // switched.
        banner.setActive(c.activeBefore);
        auto& tutorial = banner.addComponent<ch::CrownTutorial>();
        tutorial.Construct(rig.crown, rig.core, rig.model);
        tutorial.TutorialAction();
        EXPECT_EQ(banner.activeSelf(), c.activeAfter);
        EXPECT_EQ(rig.model->TutorialShown(), c.shownAfter);
    }
}

}  // namespace
}  // namespace velmora_test
