// The popup stack in play: the written order of animations and events for opening over,
// beside and after other popups, the refusals and their log lines, the timing on the fake
// clock, and the two faults of the stack that are mended here (a close that destroyed the
// wrong popup, and an open whose failed first step left its popup pushed).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupContainer.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"

namespace velmora_test {
namespace {

using namespace ombrix::ui::popups;
using ombrix::ui::tweens::TweenData;
using ombrix::ui::tweens::TweenType;
using platform::LogCapture;
using platform::LogLevel;

using Log = std::vector<std::string>;

// An animation of `seconds` that notes "<name> <what>" in the log the moment it is played.
std::shared_ptr<PopupAnimation> NotingAnimation(Log& log, const std::string& note, float seconds) {
    auto animation = std::make_shared<PopupAnimation>();
    TweenData mark;
    mark.tweenType = TweenType::Scale;
    mark.targetVector = platform::Vector3::one();
    mark.duration = 0.0f;
    mark.callback = true;
    mark.unityEvent = std::make_shared<platform::UnityEvent<>>();
    mark.unityEvent->AddListener([&log, note] { log.push_back(note); });
    TweenData body = mark;
    body.duration = seconds;
    body.callback = false;
    body.unityEvent = nullptr;
    animation->tweenAnimation.TweenDatas = {mark, body};
    return animation;
}

std::shared_ptr<const platform::GameObject> Content(const std::string& name) {
    std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached(name);
    content->addComponent<platform::RectTransform>();
    content->createChild("Popup_Container").addComponent<platform::RectTransform>();
    return content;
}

class PopupStackTest : public ::testing::Test {
protected:
    PopupStackTest() {
        runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        background.addComponent<platform::Image>();
        manager = std::make_unique<PopupManager>(
            layer.transform(), &background.transform(),
            *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
        opened = manager->PopupOpened.connect(
            [this](PopupManager::PopupPtr p) { log.push_back("PopupOpened(" + Name(p) + ")"); });
        closed = manager->PopupClosed.connect(
            [this](PopupManager::PopupPtr p) { log.push_back("PopupClosed(" + Name(p) + ")"); });
        allClosed = manager->AllPopupClosed.connect([this] { log.push_back("AllPopupClosed"); });
    }

    static std::string Name(const PopupManager::PopupPtr& popup) { return popup ? popup->name() : "none"; }

    // A popup with 0.5 s pop-in and pop-out animations, registered by name.
    std::shared_ptr<Popup> Add(const std::string& name, float seconds = 0.5f) {
        auto popup = std::make_shared<Popup>(name);
        popup->SetContentTemplate(Content("Content_" + name));
        if (seconds > 0.0f) {
            popup->popInAnimation = NotingAnimation(log, name + " in", seconds);
            popup->popOutAnimation = NotingAnimation(log, name + " out", seconds);
        }
        catalog->Add(popup);
        return popup;
    }
    // Steps until every routine of the stack has ended (bounded).
    void Settle(const PopupManager::Handle& handle) {
        for (int frame = 0; frame < 600 && handle && !handle->done(); ++frame) ui.Step();
        ui.Step(2);
    }
    Log Take() {
        Log taken = log;
        log.clear();
        return taken;
    }
    size_t BackgroundIndex() const { return background.siblingIndex(); }

    Log log;
    UiScene ui;
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    std::shared_ptr<PopupCatalog> catalog = std::make_shared<PopupCatalog>();
    std::unique_ptr<PopupManager> manager;
    platform::Connection opened, closed, allClosed;
};

TEST_F(PopupStackTest, OpeningOverAnotherHidesItAndClosingShowsItAgainInTheWrittenOrder) {
    auto a = Add("Popup_A");
    auto b = Add("Popup_B");
    Settle(manager->OpenPopup("Popup_A"));
    EXPECT_EQ(Take(), (Log{"Popup_A in", "PopupOpened(Popup_A)"}));
    platform::GameObject* windowA = a->ObjectInScene.get();
    ASSERT_NE(windowA, nullptr);
    EXPECT_EQ(windowA->name(), "Content_Popup_A Container");

    Settle(manager->OpenPopup("Popup_B"));
    EXPECT_EQ(Take(), (Log{"Popup_A out", "Popup_B in", "PopupOpened(Popup_B)"}));
    EXPECT_FALSE(windowA->activeSelf());
    EXPECT_TRUE(background.activeSelf());
    EXPECT_EQ(BackgroundIndex(), layer.childCount() - 2);
    EXPECT_EQ(&layer.child(layer.childCount() - 1), b->ObjectInScene.get());
    EXPECT_EQ(manager->ActivePopupSubContainerInScene()->name(), "Popup_Container");

    Settle(manager->ClosePopup(b));
    EXPECT_EQ(Take(), (Log{"Popup_B out", "PopupClosed(Popup_B)", "Popup_A in", "PopupOpened(Popup_A)"}));
    EXPECT_EQ(a->ObjectInScene.get(), windowA);  // the same window shows again
    EXPECT_TRUE(windowA->activeSelf());
    EXPECT_EQ(b->ObjectInScene.get(), nullptr);
    EXPECT_EQ(BackgroundIndex(), layer.childCount() - 2);
}

TEST_F(PopupStackTest, AnAdditivePopupLeavesTheOneBeneathShownAndItsCloseRaisesNoSecondOpen) {
    auto a = Add("Popup_A");
    auto b = Add("Popup_B");
    Settle(manager->OpenPopup(a));
    Take();
    Settle(manager->OpenPopupAdditively("Popup_B"));
    EXPECT_EQ(Take(), (Log{"Popup_B in", "PopupOpened(Popup_B)"}));
    EXPECT_TRUE(a->ObjectInScene->activeSelf());
    Settle(manager->ClosePopup("Popup_B"));
    EXPECT_EQ(Take(), (Log{"Popup_B out", "PopupClosed(Popup_B)"}));
}

TEST_F(PopupStackTest, RefusalsAreLoggedAndChangeNothing) {
    auto a = Add("Popup_A");
    Add("Popup_B");
    Settle(manager->OpenPopup(a));
    Take();
    LogCapture captured;

    Settle(manager->OpenPopup(a));
    EXPECT_EQ(captured.count(LogLevel::Info, "PopupManager | Exception: Popup stack contains Popup_A already!"), 1u);
    EXPECT_EQ(manager->PopupStack().size(), 1u);

    EXPECT_EQ(manager->ClosePopup("Popup_B"), nullptr);
    EXPECT_EQ(captured.count(LogLevel::Info,
                             "PopupManager | You tried to close 'Popup_B' but open popups name is 'Popup_A'."),
              1u);
    EXPECT_EQ(manager->ClosePopup(PopupManager::PopupPtr()), nullptr);
    EXPECT_EQ(captured.count(LogLevel::Info, "PopupManager | You tried to close 'null'"), 1u);

    // A name nothing has: none, and the push says why.
    EXPECT_EQ(manager->OpenPopupAdditively("Popup_Missing"), nullptr);
    EXPECT_EQ(captured.count(LogLevel::Info, "PopupManager | Exception: null popup object sent to manager!"), 1u);
    EXPECT_EQ(manager->PopupStack().size(), 1u);
    ui.Step(40);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(PopupStackTest, ALoadThatFailsIsLoggedWithoutThePrefix) {
    class Failing final : public IPopupAssets {
    public:
        std::shared_ptr<Popup> LoadPopup(const std::string&) override { throw std::runtime_error("no such key"); }
    };
    PopupManager failing(layer.transform(), nullptr,
                         *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container,
                         std::make_shared<Failing>());
    LogCapture captured;
    EXPECT_EQ(failing.GetPopupWithGiveName("Popup_A"), nullptr);
    EXPECT_EQ(captured.count(LogLevel::Info, "Popup cant found. no such key"), 1u);
    EXPECT_EQ(captured.count(LogLevel::Info, "PopupManager | Popup cant found."), 0u);
}

TEST_F(PopupStackTest, CloseAllClosesTopFirstAndAnnouncesTheEmptyStackOnce) {
    for (const char* name : {"Popup_A", "Popup_B", "Popup_C"}) Settle(manager->OpenPopup(Add(name)));
    Take();
    Settle(manager->CloseAllPopups());
    EXPECT_EQ(Take(), (Log{"Popup_C out", "PopupClosed(Popup_C)", "Popup_B out", "PopupClosed(Popup_B)", "Popup_A out",
                           "PopupClosed(Popup_A)", "AllPopupClosed"}));
    EXPECT_FALSE(background.activeSelf());
    EXPECT_TRUE(manager->PopupStack().empty());

    Settle(manager->CloseAllPopups());
    EXPECT_EQ(Take(), Log{"AllPopupClosed"});
    // A close request on the empty stack announces it too, and starts nothing.
    EXPECT_EQ(manager->ClosePopup("Popup_A"), nullptr);
    EXPECT_EQ(Take(), Log{"AllPopupClosed"});
}

TEST_F(PopupStackTest, CloseThenOpenFromALonePopupPassesThroughAnEmptyStack) {
    Add("Popup_A");
    Add("Popup_B");
    Settle(manager->OpenPopup("Popup_A"));
    Take();
    Settle(manager->CloseThenOpenPopup("Popup_A", "Popup_B"));
    EXPECT_EQ(Take(),
              (Log{"Popup_A out", "PopupClosed(Popup_A)", "AllPopupClosed", "Popup_B in", "PopupOpened(Popup_B)"}));
}

TEST_F(PopupStackTest, BackgroundFollowsTheOpenFlagOfTheNewestOpen) {
    Add("Popup_A");
    Add("Popup_B");
    Settle(manager->OpenPopup("Popup_A", false));
    EXPECT_FALSE(background.activeSelf());
    Settle(manager->OpenPopup("Popup_B"));
    EXPECT_TRUE(background.activeSelf());
    Settle(manager->ClosePopup("Popup_B"));
    EXPECT_TRUE(background.activeSelf());
    EXPECT_EQ(BackgroundIndex(), layer.childCount() - 2);
}

TEST_F(PopupStackTest, APopInOfHalfASecondAnnouncesTheOpenAtHalfASecondNotBefore) {
    Add("Popup_A", 0.5f);
    const double start = ui.Now();
    double openedAt = -1.0;
    auto noted = manager->PopupOpened.connect([&](PopupManager::PopupPtr) { openedAt = ui.Now() - start; });
    auto handle = manager->OpenPopup("Popup_A");
    for (int frame = 0; frame < 120 && openedAt < 0.0; ++frame) {
        ui.Step();
        if (openedAt < 0.0) {
            EXPECT_LT(ui.Now() - start, 0.5 + 1e-6);
        }
    }
    EXPECT_GE(openedAt, 0.5 - 1e-6);
    EXPECT_LT(openedAt, 0.5 + kFrame);
    ui.Step();
    EXPECT_TRUE(handle->done());  // the open's handle ends after the announcement
}

TEST_F(PopupStackTest, WithoutAnimationsTheCloseStillWaitsForTheEndOfTheFrame) {
    auto a = Add("Popup_A", 0.0f);
    auto open = manager->OpenPopup(a);
    ui.Step();
    EXPECT_EQ(Take(), Log{"PopupOpened(Popup_A)"});  // one frame, no visible delay
    auto lateInUpdate = ui.loop.insertStep(
        platform::LoopPhase::Update, [this] { log.push_back("frame updates done"); }, 5000);
    manager->ClosePopup(a);
    EXPECT_EQ(Take(), Log{});
    // The zero pop-out lasts until the next frame; the window goes in its update, and the close
    // is announced only after every update of that frame.
    ui.Step(2);
    EXPECT_EQ(Take(), (Log{"frame updates done", "PopupClosed(Popup_A)", "AllPopupClosed", "frame updates done"}));
}

TEST_F(PopupStackTest, APopupReopenedAfterItsCloseGetsANewWindow) {
    auto a = Add("Popup_A", 0.0f);
    Settle(manager->OpenPopup(a));
    platform::Ref<platform::GameObject> first = a->ObjectInScene;
    Settle(manager->ClosePopup(a));
    EXPECT_FALSE(first);
    Settle(manager->OpenPopup(a));
    ASSERT_TRUE(a->ObjectInScene);
    EXPECT_TRUE(a->ObjectInScene->activeSelf());
    catalog->OnApplicationQuit();
    EXPECT_FALSE(a->ObjectInScene);
}

// The close routine used to close whatever was on top after its pop-out wait, so a popup
// opened meanwhile was destroyed in its place and PopupClosed of the requested one never came.
TEST_F(PopupStackTest, ACloseRemovesTheRequestedPopupEvenWhenAnotherOpenedDuringItsPopOut) {
    auto a = Add("Popup_A");
    auto b = Add("Popup_B", 0.0f);
    Settle(manager->OpenPopup(a));
    Take();
    LogCapture captured;
    auto close = manager->ClosePopup(a);
    ui.Step(3);  // A is in its pop-out
    auto open = manager->OpenPopupAdditively(b);
    Settle(close);
    Settle(open);
    EXPECT_EQ(Take(), (Log{"Popup_A out", "PopupOpened(Popup_B)", "PopupClosed(Popup_A)"}));
    ASSERT_EQ(manager->PopupStack().size(), 1u);
    EXPECT_EQ(manager->ActivePopup(), b);
    ASSERT_TRUE(b->ObjectInScene);
    EXPECT_TRUE(b->ObjectInScene->activeSelf());
    EXPECT_FALSE(a->ObjectInScene);
    EXPECT_EQ(captured.count(LogLevel::Info, "possibly a race condition"), 1u);
}

// A failed first step of an open used to leave the popup pushed without a window, and every
// later open of it was refused as "already in the stack".
TEST_F(PopupStackTest, AnOpenWhoseWindowCannotBeBuiltLeavesTheStackAsItWas) {
    auto broken = std::make_shared<Popup>("Popup_Broken");  // no content template
    catalog->Add(broken);
    LogCapture captured;
    EXPECT_EQ(manager->OpenPopup(broken), nullptr);
    EXPECT_TRUE(manager->PopupStack().empty());
    EXPECT_FALSE(broken->ObjectInScene);
    EXPECT_GE(captured.count(LogLevel::Error, "has no content template"), 1u);
    EXPECT_THROW(manager->OpenPopupAdditively(broken), std::invalid_argument);
    EXPECT_TRUE(manager->PopupStack().empty());

    broken->SetContentTemplate(Content("Content_Fixed"));
    Settle(manager->OpenPopup(broken));
    EXPECT_EQ(manager->ActivePopup(), broken);
    EXPECT_EQ(captured.count(LogLevel::Info, "already!"), 0u);
}

// What the window draws of an open popup, read headless: the title and the button above the
// board and the dimming background, and a click on the button that closes the popup.
TEST_F(PopupStackTest, APopupIsDrawnOverTheBoardWithItsTextsAndClosesOnAClickOfItsButton) {
    platform::GameObject& board = ui.Rect("Board");
    board.addComponent<platform::Image>().sprite.name = "board";
    board.setSiblingIndex(0);  // beneath the popup layer
    background.getComponent<platform::Image>()->setColor({0.0f, 0.0f, 0.0f, 0.6f});

    ombrix::ui::popups::TitledPopupSpec spec;
    spec.name = "Popup_Quit";
    spec.contentName = "Content_Quit";
    spec.title = "Quit level?";
    spec.panelSize = {400, 300};
    spec.titleAt = {0, 100};
    spec.titleSize = {300, 60};
    spec.buttonAt = {0, -80};
    spec.buttonSize = {160, 60};
    auto quit = ombrix::ui::popups::MakeTitledPopup(spec);
    catalog->Add(quit);

    Settle(manager->OpenPopup("Popup_Quit"));
    std::vector<std::string> drawn;
    for (const auto& item : platform::CanvasSystem::BuildDrawList(ui.scene))
        drawn.push_back(item.object->name() + (item.text.empty() ? "" : ": " + item.text));
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"Board", "Background", "Content_Quit(Clone)", "Title: Quit level?", "Ok"}));

    platform::GameObject* window = quit->ObjectInScene.get();
    ASSERT_NE(window, nullptr);
    auto* button = window->getComponentInChildren<platform::Button>();
    button->onClick.AddListener([this] { manager->ClosePopup("Popup_Quit"); });
    platform::EventSystem pointer(ui.scene);
    pointer.Tap({400.0f, 300.0f + 100.0f});  // on the title: no button there
    ui.Step(3);
    EXPECT_TRUE(manager->IsPopupInStack(quit));
    pointer.Tap({400.0f, 300.0f - 80.0f});
    ui.Step(3);
    EXPECT_FALSE(manager->IsPopupInStack(quit));
    drawn.clear();
    for (const auto& item : platform::CanvasSystem::BuildDrawList(ui.scene)) drawn.push_back(item.object->name());
    EXPECT_EQ(drawn, std::vector<std::string>{"Board"});
}

// A popup laid out in pixels that must fit across the window opens smaller, whole and centred, on
// a layer narrower than it; one as wide as the layer or narrower, or one without the mark (its
// backdrop meant to run past the edges), keeps its size.
TEST_F(PopupStackTest, APopupMarkedToFitAcrossTheWindowOpensSmallerOnALayerNarrowerThanIt) {
    const float across = layer.getComponent<platform::RectTransform>()->rect().width;
    ASSERT_GT(across, 40.0f);
    struct Case {
        const char* name;
        float width;
        bool fits;
        float scale;
    };
    const float wide = across + 80.0f;
    for (const Case& c :
         {Case{"Popup_Wide", wide, true, (across - 16.0f) / wide}, Case{"Popup_WideUnmarked", wide, false, 1.0f},
          Case{"Popup_Exact", across, true, 1.0f}, Case{"Popup_Narrow", across - 20.0f, true, 1.0f}}) {
        SCOPED_TRACE(c.name);
        auto popup = std::make_shared<Popup>(c.name);
        std::shared_ptr<platform::GameObject> content =
            platform::GameObject::createDetached(std::string("Content_") + c.name);
        content->addComponent<platform::RectTransform>().sizeDelta = {c.width, 200.0f};
        if (c.fits) content->addComponent<FitsAcrossWindow>();
        popup->SetContentTemplate(content);
        catalog->Add(popup);
        Settle(manager->OpenPopup(popup));
        ASSERT_TRUE(popup->ObjectInScene);
        const auto* holder = popup->ObjectInScene->getComponent<PopupContainer>();
        ASSERT_TRUE(holder && holder->Popup);
        EXPECT_NEAR(holder->Popup->transform().localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(holder->Popup->transform().localScale().y, c.scale, 1e-4f);
        Settle(manager->ClosePopup(popup));
    }
}

}  // namespace
}  // namespace velmora_test
