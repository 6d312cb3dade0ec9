// The tutorial controllers on a scene object: which tutorial of the level is pending, what
// starting it does, the meta controller's fall-back to missed tutorials, the configured levels,
// and the popup components that follow the running tutorial.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "map/tutorials/TutorialControllerInstaller.h"
#include "map/tutorials/TutorialControllers.h"
#include "map/tutorials/TutorialPopupComponents.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/UICanvas.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace tut = ombrix::map::tutorials;

// A step that waits for its close callback, as a popup step waits for a tap.
class ControllerTestStep final : public tut::TutorialStepAbstract {
public:
    // The flag is cleared when the routine begins, so a step can be shown again and a close that
    // came earlier does not count. Each yield gives up control, and the step ends at the first
    // resume after CloseTutorialStep.
    platform::Routine ShowTutorialStep(std::shared_ptr<tut::TutorialReferences>) override {
        isTutorialStepFinished = false;
        while (!isTutorialStepFinished) co_yield nullptr;
    }
    void CloseTutorialStep() override { isTutorialStepFinished = true; }
};

// Without waits the tutorial has no steps, so starting it runs to its end inside the call. With
// waits it has one step that holds it open until the test closes that step.
template <class Kind>
std::shared_ptr<Kind> MakeControllerTestTutorial(const std::string& name, bool waits = false) {
    auto tutorial = std::make_shared<Kind>();
    tutorial->tutorialName = name;
    if (waits) tutorial->tutorialSteps.push_back(std::make_shared<ControllerTestStep>());
    return tutorial;
}

// controller is a bare pointer because the scene owns the object. The core model, record and game
// container are shared with it, so a test can change them after Construct and the next question
// takes the change into account.
struct TutorialControllers : ::testing::Test {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture log;
    platform::Scene scene;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<tut::TutorialDataModel> record = std::make_shared<tut::TutorialDataModel>();
    std::shared_ptr<tut::TutorialReferences> references = std::make_shared<tut::TutorialReferences>();
    std::shared_ptr<tut::GameTutorialsContainer> game = std::make_shared<tut::GameTutorialsContainer>();
    tut::GameTutorialController* controller = nullptr;

    TutorialControllers() {
        scene.attach(loop);
        references->TutorialDataModel = record;
        core->SetCurrentLevel(4);
        controller = &scene.createGameObject("TutorialController").addComponent<tut::GameTutorialController>();
        controller->Construct(core, record, references, game);
    }
    void Level(int level, std::vector<std::shared_ptr<tut::TutorialAbstract>> tutorials) {
        auto list = std::make_shared<tut::TutorialList>();
        list->Tutorials = std::move(tutorials);
        // Appends without looking for the key, so a second call for the same level leaves two
        // entries. Clear the container first to replace a level's list.
        game->tutorials.emplace_back(level, std::move(list));
    }
    std::string Pending(tut::TutorialKindFilter kind) const {
        std::shared_ptr<tut::TutorialAbstract> tutorial;
        const bool pending = controller->WillShowTutorial(kind, tutorial);
        EXPECT_EQ(pending, tutorial != nullptr);
        return pending ? tutorial->tutorialName : "none";
    }
};

TEST_F(TutorialControllers, TheGameControllerPicksTheFirstUnshownTutorialOfTheKindAsked) {
    using Kind = tut::TutorialKindFilter;
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<tut::TutorialAbstract>> level;
        std::vector<std::string> shown;
        bool disabled;
        std::string any, hard, soft;
    };
    const auto hard = MakeControllerTestTutorial<tut::TutorialMultiStepsHard>("Hard");
    const auto soft = MakeControllerTestTutorial<tut::TutorialMultiStepsSoft>("Soft");
    // In the first row Soft is listed first but recorded as shown, so Any moves on to Hard and the
    // soft question finds nothing. The null in the second row is passed over and does not end the
    // search.
    const std::vector<Case> cases{
        {"shown soft, unshown hard", {soft, hard}, {"Soft"}, false, "Hard", "Hard", "none"},
        {"unshown hard, unshown soft", {nullptr, hard, soft}, {}, false, "Hard", "Hard", "Soft"},
        {"everything shown", {hard, soft}, {"Hard", "Soft"}, false, "none", "none", "none"},
        {"tutorials disabled", {hard, soft}, {}, true, "none", "none", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Container, record and disabled flag are set anew for each row because the controller is
        // shared and an earlier row may have started a tutorial, which put its name in the record.
        game->tutorials.clear();
        Level(4, c.level);
        record->ShownTutorialsClear();
        for (const auto& name : c.shown) record->ShownTutorialsAdd(name);
        controller->DisableTutorials(c.disabled);
        EXPECT_EQ(Pending(Kind::Any), c.any);
        EXPECT_EQ(Pending(Kind::Hard), c.hard);
        EXPECT_EQ(Pending(Kind::Soft), c.soft);
        EXPECT_EQ(controller->IsCurrentTutorialHard(), c.hard != "none");
        EXPECT_EQ(controller->WillShowTutorial(), c.any != "none") << "the board's question";
        // Starting has to come after the questions, because it records the tutorial as shown and
        // would change what they find.
        EXPECT_EQ(controller->TryShowCurrentLevelTutorial(), c.any != "none");
        EXPECT_EQ(record->HasShownGivenTutorial(c.any), c.any != "none") << "steps that never wait end in the call";
    }
}

TEST_F(TutorialControllers, StartingRaisesStartedInTheCallAndFinishedOnceRecorded) {
    const auto waiting = MakeControllerTestTutorial<tut::TutorialMultiStepsHard>("Waiting", true);
    const auto next = MakeControllerTestTutorial<tut::TutorialMultiStepsSoft>("Next");
    Level(4, {waiting, next});
    std::vector<std::string> journal;
    const auto started = controller->OnTutorialStarted.connect([&] { journal.push_back("started"); });
    const auto finished = controller->OnTutorialFinished.connect([&] {
        std::shared_ptr<tut::TutorialAbstract> after;
        // Asking from inside the handler and getting Next, not Waiting, shows that the finished
        // tutorial is recorded before the event is raised. A listener can therefore look for the
        // next one at once.
        controller->WillShowTutorial(tut::TutorialKindFilter::Any, after);
        journal.push_back("finished, next " + (after ? after->tutorialName : std::string("none")));
    });
    ASSERT_TRUE(controller->TryShowCurrentLevelTutorial());
    EXPECT_EQ(journal, (std::vector<std::string>{"started"}));
    EXPECT_EQ(controller->GetCurrentTutorial(), waiting);
    EXPECT_EQ(log.countAny("Tutorial Controller | Current Tutorial Started: Waiting"), 1u);

    waiting->tutorialSteps.front()->CloseTutorialStep();
    // Closing only sets a flag that the routine reads when it is next resumed, so the end needs
    // the loop. It stops at the second entry or after 3 frames, leaving a failure to the check
    // below.
    for (int frame = 0; frame < 3 && journal.size() < 2; ++frame) loop.step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "finished, next Next"}));
    EXPECT_EQ(controller->GetCurrentTutorial(), nullptr);
    EXPECT_EQ(log.countAny("Tutorial Controller | Current Tutorial Finished: Waiting"), 1u);
    EXPECT_FALSE(waiting->OnTutorialFinished) << "the controller's handlers leave the asset";
}

TEST_F(TutorialControllers, WithoutAContainerNothingIsPendingAndTheGameLevelOfKeyZeroIsNotALevel) {
    const auto zero = MakeControllerTestTutorial<tut::TutorialMultiStepsHard>("AtZero");
    Level(0, {zero});
    int level = 5;
    // Key 0 answers false although the tutorial is found there and level is overwritten with 0. A
    // caller has to go by the result and not by the number, since a null tutorial writes -1 as
    // well.
    EXPECT_FALSE(controller->TryGetTutorialLevel(zero.get(), level));
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(controller->TryGetTutorialLevel(nullptr, level));
    EXPECT_EQ(level, -1);

    // Construct replaces what the fixture set up, and with a null container the questions answer
    // no instead of failing.
    controller->Construct(core, record, references, nullptr);
    EXPECT_FALSE(controller->WillShowTutorial());
    EXPECT_FALSE(controller->TryShowCurrentLevelTutorial());
}

TEST_F(TutorialControllers, TheInstallerBindsTheSceneControllerUnderEachQuestionAndTheReferencesOnce) {
    platform::DiContainer container;
    container.bindInstance(record);
    tut::TutorialControllerInstaller installer(*controller);
    container.install(installer);
    container.start();
    const auto bound = container.resolve<tut::TutorialControllerBase>();
    EXPECT_EQ(bound.get(), controller);
    // Each cast gives the address of that base within the controller, so equal addresses show one
    // object behind all the bindings and not a second controller.
    EXPECT_EQ(container.resolve<tut::IGetCurrentTutorial>().get(), static_cast<tut::IGetCurrentTutorial*>(controller));
    EXPECT_EQ(container.resolve<ombrix::gameplay::match3::TutorialControllerAbstract>().get(),
              static_cast<ombrix::gameplay::match3::TutorialControllerAbstract*>(controller));
    const auto made = container.resolve<tut::TutorialReferences>();
    EXPECT_EQ(made, container.resolve<tut::TutorialReferences>());
    EXPECT_EQ(made->TutorialDataModel, record);
    EXPECT_EQ(made->instantiator, &container.instantiator());
    EXPECT_EQ(made->popupManager, nullptr) << "what the container lacks stays none";
}

// The meta controller over a schedule given as the shipped resource.
struct MetaTutorialControllers : TutorialControllers {
    TempDataFolder folder;
    platform::FrameTasks timers{loop};
    // The levels run 2, 4, 6 and then 1, so the last entry stands behind higher ones, and the
    // search follows this stored order. NotInContainer has no tutorial in meta.
    std::string schedule = R"({"version": 1, "tutorialsRemoteData": [
        {"level": 2, "tutorials": ["Missed", "OnlyItsLevel"]},
        {"level": 4, "tutorials": ["Own", "NotInContainer"]},
        {"level": 6, "tutorials": ["Later"]},
        {"level": 1, "tutorials": ["AfterAHigherEntry"]}]})";
    // The lambda reads schedule through this at each lookup, so schedule is declared ahead of
    // resources and outlives it. Any other path gets null.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        return path == "TutorialsContainerRemote" ? std::make_shared<platform::TextAsset>(schedule) : nullptr;
    }}};
    std::shared_ptr<tut::MetaTutorialsContainer> meta = std::make_shared<tut::MetaTutorialsContainer>();
    tut::MetaTutorialController* metaController = nullptr;

    MetaTutorialControllers() {
        auto missed = MakeControllerTestTutorial<tut::TutorialMultiSteps>("Missed");
        // Clearing this flag is what lets a tutorial be offered at later levels. OnlyItsLevel
        // keeps the default and shows the opposite.
        missed->shouldOnlyBeShownOnItsLevel = false;
        auto after = MakeControllerTestTutorial<tut::TutorialMultiSteps>("AfterAHigherEntry");
        after->shouldOnlyBeShownOnItsLevel = false;
        meta->tutorials = {{"Missed", missed},
                           {"OnlyItsLevel", MakeControllerTestTutorial<tut::TutorialMultiSteps>("OnlyItsLevel")},
                           {"Own", MakeControllerTestTutorial<tut::TutorialMultiSteps>("Own")},
                           {"AfterAHigherEntry", after},
                           {"Unscheduled", MakeControllerTestTutorial<tut::TutorialMultiSteps>("Unscheduled")}};
        auto remote = std::make_shared<FakeRemoteConfig>();
        // The remote config has already ended, with false, before InitializeAsync runs, so the
        // schedule comes from the resource and is ready for the controller without a step of the
        // loop.
        remote->finish(false);
        auto initializer = std::make_shared<tut::TutorialsContainerRemoteInitializer>(
            timers,
            ombrix::config::PathData{"tutorialsContainerRemote", "TutorialsContainerRemote",
                                     "TutorialsContainerRemote"},
            remote);
        initializer->InitializeAsync();
        metaController = &scene.createGameObject("MetaTutorialController").addComponent<tut::MetaTutorialController>();
        metaController->Construct(core, record, references, initializer, meta);
    }
    std::string MetaPending() const {
        std::shared_ptr<tut::TutorialAbstract> tutorial;
        return metaController->WillShowTutorial(tut::TutorialKindFilter::Any, tutorial) ? tutorial->tutorialName
                                                                                        : "none";
    }
};

TEST_F(MetaTutorialControllers, ALevelsOwnEntryComesFirstAndMissedTutorialsFillInWithoutOne) {
    EXPECT_EQ(MetaPending(), "Own") << "a name the container lacks is passed over";
    record->ShownTutorialsAdd("Own");
    // Missed is still unshown here, but level 4 has an entry of its own, so earlier levels are not
    // searched.
    EXPECT_EQ(MetaPending(), "none") << "the level's own entry, all shown, offers nothing";

    // No entry has level 3, so the search walks the stored ones: the entry for 2 lies below and
    // offers Missed, and the entry for 4 lies above and stops it.
    core->SetCurrentLevel(3);
    EXPECT_EQ(MetaPending(), "Missed") << "a level without an entry offers a missed tutorial";
    record->ShownTutorialsAdd("Missed");
    EXPECT_EQ(MetaPending(), "none") << "one shown only on its level is not offered later";

    // At 5 the entries for 2 and 4 have nothing left to offer and the one for 6 ends the walk.
    // AfterAHigherEntry, at level 1 and not tied to its level, would otherwise qualify.
    core->SetCurrentLevel(5);
    EXPECT_EQ(MetaPending(), "none")
        << "an entry above the level ends the search: the one stored after it is never reached";
}

TEST_F(MetaTutorialControllers, TheMetaLevelOfAnUnscheduledTutorialIsZeroAndStillAnAnswer) {
    std::shared_ptr<tut::TutorialAbstract> tutorial;
    ASSERT_TRUE(meta->TryGetTutorial("Unscheduled", tutorial));
    // Starting at -1 shows that the 0 is written by the call. Here 0 comes with true and means no
    // schedule entry, whereas the game controller answers false for it.
    int level = -1;
    EXPECT_TRUE(metaController->TryGetTutorialLevel(tutorial.get(), level));
    EXPECT_EQ(level, 0);
    ASSERT_TRUE(meta->TryGetTutorial("Own", tutorial));
    EXPECT_TRUE(metaController->TryGetTutorialLevel(tutorial.get(), level));
    EXPECT_EQ(level, 4);
    EXPECT_FALSE(metaController->TryGetTutorialLevel(nullptr, level));
}

TEST_F(TutorialControllers, APopupShowsASoftTutorialsTextsAndHidesItselfAtEveryTutorialEnd) {
    auto soft = MakeControllerTestTutorial<tut::TutorialMultiStepsSoft>("Soft", true);
    soft->titleKey = "tutorial_title_key";
    soft->descriptionKey = "tutorial_description_key";
    const auto hard = MakeControllerTestTutorial<tut::TutorialMultiStepsHard>("Hard", true);

    platform::ScopedScreen screen(platform::ScreenInfo{800, 600});
    auto& canvas = scene.createGameObject("Canvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>();
    auto& popup = scene.createGameObject("Popup", &canvas);
    popup.addComponent<platform::RectTransform>();
    // The popup is hidden while its components are added and wired, so they are first enabled with
    // their texts and controller in place.
    popup.setActive(false);
    // The return type is spelled out because the lambda would otherwise deduce a value and copy
    // the component instead of handing back the one in the scene.
    const auto text = [&](const char* name) -> platform::UIText& {
        auto& object = scene.createGameObject(name, &popup);
        object.addComponent<platform::RectTransform>().sizeDelta = {200.0f, 40.0f};
        return object.addComponent<platform::UIText>();
    };
    auto& title = text("Title");
    auto& description = text("Description");
    platform::CanvasRegistry drawn(scene);
    const auto drawnTexts = [&] {
        std::vector<std::string> texts;
        for (const auto& item : drawn.BuildDrawList())
            if (item.kind == platform::CanvasDrawKind::Text) texts.push_back(item.text);
        return texts;
    };
    title.text = "authored title";
    description.text = "authored description";
    auto& texts = popup.addComponent<tut::TutorialPopupDescriptionText>();
    texts.titleText = &title;
    texts.descriptionText = &description;
    // This shared_ptr has an empty owner: it points at the controller but neither counts nor
    // deletes it, because the scene owns it. The controller therefore has to outlive the pointer's
    // use.
    texts.Construct(std::shared_ptr<const tut::IGetCurrentTutorial>(std::shared_ptr<void>(), controller));
    popup.addComponent<tut::OnTutorialFinishedCloseSelf>().Construct(*controller);

    popup.setActive(true);
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"authored title", "authored description"})) << "no tutorial runs";
    popup.setActive(false);

    // Hard is listed first and so starts first. Once it is recorded as shown, the same call
    // further down moves on to Soft.
    Level(4, {hard, soft});
    ASSERT_TRUE(controller->TryShowCurrentLevelTutorial());
    popup.setActive(true);
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"authored title", "authored description"}))
        << "a hard tutorial runs";
    hard->tutorialSteps.front()->CloseTutorialStep();
    // The loop resumes the step's routine, the controller reports the end and the component hides
    // the popup, all within 3 frames.
    for (int frame = 0; frame < 3 && popup.activeSelf(); ++frame) loop.step(0.02f);
    EXPECT_FALSE(popup.activeSelf()) << "the tutorial's end hides the popup";

    ASSERT_TRUE(controller->TryShowCurrentLevelTutorial());
    popup.setActive(true);
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"tutorial_title_key", "tutorial_description_key"}))
        << "a key without a text shows itself";
    // The second end shows that the component still reacts after it has hidden its own object
    // once.
    soft->tutorialSteps.front()->CloseTutorialStep();
    for (int frame = 0; frame < 3 && popup.activeSelf(); ++frame) loop.step(0.02f);
    EXPECT_FALSE(popup.activeSelf());
}

}  // namespace
}  // namespace velmora_test
