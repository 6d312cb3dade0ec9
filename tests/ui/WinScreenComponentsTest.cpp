// The win screen's components on a fake-timed scene: the coin count it shows, the one handler
// its continue button gets, the map handler's order behind the loading curtain, the next-level
// handler's early steps, and the next button's language choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/ConsumableItem.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"
#include "ui/screens/GameWinScreenUI.h"
#include "ui/screens/TutorialScreenUI.h"

namespace velmora_test {

namespace {

namespace screens = ombrix::ui::screens;
namespace data = ombrix::data;

// Stands in for the real loading screen: both animations only note their name and return a
// finished task, so the curtain itself costs no frames.
class RecordedCurtain final : public screens::LoadingScreenController {
public:
    explicit RecordedCurtain(std::vector<std::string>& order) : order_(order) {}
    platform::Task<> CloseAnimationAsync() override {
        order_.push_back("close");
        return platform::completedTask();
    }
    platform::Task<> OpenAnimationAsync() override {
        order_.push_back("open");
        return platform::completedTask();
    }

private:
    // Refers to the fixture's list rather than a copy, so curtain calls, scene loads and the lives
    // change land in one sequence.
    std::vector<std::string>& order_;
};

// Builds a player whose only consumable is "Energy"; the amount goes in through the constructor,
// the last consume time through its setter.
std::shared_ptr<data::PlayerData> WinScreenPlayer(int64_t lives, int64_t lastConsume) {
    auto player = std::make_shared<data::PlayerData>();
    auto items = std::make_shared<data::ConsumableData>();
    auto energy = std::make_shared<data::ConsumableItem>("Energy", lives);
    energy->SetLastConsumeTime(lastConsume);
    items->ConsumableItems.push_back(energy);
    player->SetConsumableData(items);
    return player;
}

class WinScreenParts : public ::testing::Test {
protected:
    // The real player starts with 4 lives consumed at 1234 and the UI's player with 1 and 0, so a
    // copy between them has to change both values. The scenes build nothing; their callbacks only
    // record that they were loaded.
    WinScreenParts() {
        scenes.registerScene("Map", [this](platform::Scene&) { order.push_back("Map"); });
        scenes.registerScene("LevelCommon", [this](platform::Scene&) { order.push_back("LevelCommon"); });
        services.sceneLoader = loader;
        services.loadingScreen = std::make_shared<RecordedCurtain>(order);
        services.playerData = WinScreenPlayer(4, 1234);
        services.uiPlayerData = WinScreenPlayer(1, 0);
        services.synchronizer = std::make_shared<data::PlayerDataSynchronizer>();
        // Connected after both players are filled in, so setting them up leaves no "lives" entry;
        // from here a change of the UI player's Energy adds one.
        livesCopied = (*services.uiPlayerData->consumableData())["Energy"]->OnChanged().connect(
            [this](data::ConsumableItem&, const data::ConsumableItem&) { order.push_back("lives"); });
    }
    // The win screen's panel: its coin text and a continue button that already had a listener.
    screens::GameWinScreenUI& Screen(bool nextLevel) {
        auto& panel = ui.Rect("Screen_GameWin");
        auto& coins = ui.Rect("Coins", &panel);
        auto& button = ui.Rect("Continue", &panel);
        auto& click = button.addComponent<platform::Button>();
        // Counts taps that still reach the listener the button had before Construct; the tests
        // expect it to stay at 0.
        click.onClick.AddListener([this] { ++templateListener; });
        auto& screen = panel.addComponent<screens::GameWinScreenUI>();
        // Set before Construct, because the tests look for the chosen handler component straight
        // after that call.
        screen.shouldLoadNextLevel = nextLevel;
        screen.tapToSkipButton = platform::Ref<platform::Button>(&click);
        screen.gameWinCoinCountText = platform::Ref<platform::UIText>(&coins.addComponent<platform::UIText>());
        return screen;
    }
    void RunLoad() {
        // Waiting while the order is empty covers the frames before the loader reports that it is
        // loading; without it the loop could end before the load began. The cap of 100 frames lets
        // a stuck load end in a failed comparison instead of a hang.
        for (int i = 0; i < 100 && (loader->IsLoading() || order.empty()); ++i) ui.Step();
    }

    // Declaration order matters: the tasks and scenes take the UI's loop and the loader takes both
    // of them, so each is built after what it uses and destroyed before it.
    UiScene ui;
    platform::FrameTasks tasks{ui.loop};
    platform::SceneManager scenes{ui.loop};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, tasks);
    std::vector<std::string> order;
    screens::LevelLeaveServices services;
    platform::Connection livesCopied;
    int templateListener = 0;
};

// Covers 25 coins, a bundle without the currency and a null bundle; the last two both read "0". No
// frame is stepped, so the text must be written within Construct.
TEST_F(WinScreenParts, TheCoinTextShowsTheBundlesCoinsAndZeroWithoutThem) {
    auto bundle = SharedInventory({{"VirtualCurrency", 25}});
    auto& paid = Screen(false);
    paid.Construct(bundle, services);
    EXPECT_EQ(paid.gameWinCoinCountText->text, "25");
    auto& unpaid = Screen(false);
    unpaid.Construct(std::make_shared<data::ConsumableData>(), services);
    EXPECT_EQ(unpaid.gameWinCoinCountText->text, "0");
    auto& none = Screen(false);
    none.Construct(nullptr, services);
    EXPECT_EQ(none.gameWinCoinCountText->text, "0");
}

TEST_F(WinScreenParts, TheMapHandlerClosesTheCurtainCopiesTheLivesLoadsTheMapThenOpensAndIgnoresASecondTap) {
    auto& screen = Screen(false);
    screen.Construct(nullptr, services);
    auto& button = *screen.tapToSkipButton;
    // With the flag false the button gets the map handler and not the next-level one.
    EXPECT_TRUE(button.gameObject().getComponent<screens::GameWinScreenLoadMapButton>());
    EXPECT_FALSE(button.gameObject().getComponent<screens::GameWinScreenLoadNextLevelButton>());
    EXPECT_TRUE(order.empty()) << "nothing is queued before the tap";

    platform::LogCapture log;
    // The second tap comes one frame after the first. A handler that ran twice would add entries
    // to the order and fail the exact comparison below.
    button.onClick.Invoke();
    ui.Step();
    button.onClick.Invoke();
    RunLoad();
    EXPECT_EQ(templateListener, 0) << "the template's listener is gone";
    // Comparing the whole list checks count as well as sequence: the lives are copied once, after
    // the curtain closes and before the map loads.
    EXPECT_EQ(order, (std::vector<std::string>{"close", "lives", "Map", "open"}));
    const auto& shown = *(*services.uiPlayerData->consumableData())["Energy"];
    EXPECT_EQ(shown.amount(), 4);
    EXPECT_EQ(shown.lastConsumeTime(), 1234);
    EXPECT_EQ(scenes.activeSceneName(), "Map");
}

TEST_F(WinScreenParts, TheNextLevelHandlerQueuesItsCurtainAtOnceAndATapOnlyLoadsTheNextLevel) {
    auto& screen = Screen(true);
    screen.Construct(nullptr, services);
    EXPECT_TRUE(screen.tapToSkipButton->gameObject().getComponent<screens::GameWinScreenLoadNextLevelButton>());
    // No frame has been stepped since Construct, so nothing may be recorded yet.
    EXPECT_TRUE(order.empty());
    screen.tapToSkipButton->onClick.Invoke();
    RunLoad();
    EXPECT_EQ(templateListener, 0);
    // The UI player keeps its own lives on this path, so the list goes from "close" straight to
    // the scene.
    EXPECT_EQ(order, (std::vector<std::string>{"close", "LevelCommon", "open"})) << "no lives copied";
}

// Without an animator the length is 0. "Show" is added first and is the state playing, giving
// 1.25; after Play("Idle") the answer is 3.0 at once, with no frame stepped.
TEST(PreWinScreen, ItsLengthIsTheStateLayerZeroPlaysNowAndNoneWithoutAnAnimator) {
    UiScene ui;
    auto& object = ui.Rect("Screen_PreGameWin");
    auto& screen = object.addComponent<screens::PreWinScreenUI>();
    EXPECT_EQ(screen.GetAnimLength(), 0.0f);
    auto& animator = object.addComponent<platform::Animator>();
    animator.addState("Show", 1.25f);
    animator.addState("Idle", 3.0f);
    screen.animator = platform::Ref<platform::Animator>(&animator);
    EXPECT_EQ(screen.GetAnimLength(), 1.25f);
    animator.Play("Idle");
    EXPECT_EQ(screen.GetAnimLength(), 3.0f);
}

// Replaces the process's locale variables for its lifetime and then puts them back. The
// environment is shared by the whole process, so other threads must not read it meanwhile.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* lang) {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so an inherited value would hide the
        // case under test. Values are copied into strings because the pointer from getenv may not
        // survive later changes to the environment.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // A null language leaves all three variables unset, which is the case of a system without
        // a locale.
        if (lang) setenv("LANG", lang, 1);
    }
    ~ScopedLocale() {
        // Must list the names in the constructor's order, since saved values are matched to them
        // by index.
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(names[i]);
        }
    }

private:
    // nullopt marks a variable that was not set, as distinct from one set to an empty text.
    std::vector<std::optional<std::string>> saved_;
};

TEST(NextButtonLanguage, AnEnglishSystemShowsTheTextAndAnyOtherThePicture) {
    struct Case {
        const char* lang;
        bool text;
    };
    // "C" and no locale at all count as English; "fr" checks a language given without region or
    // encoding.
    for (const Case c : {Case{"de_DE.UTF-8", false}, Case{"en_GB.UTF-8", true}, Case{"C", true}, Case{nullptr, true},
                         Case{"fr", false}}) {
        SCOPED_TRACE(c.lang ? c.lang : "(none)");
        // Set before the scene exists and, being declared first, restored only after the scene is
        // destroyed.
        ScopedLocale locale(c.lang);
        UiScene ui;
        auto& button = ui.Rect("Next");
        auto& caption = ui.Rect("Text", &button);
        auto& picture = ui.Rect("Picture", &button);
        auto& choice = button.addComponent<screens::GameWinNextButtonLocalizationUI>();
        choice.buttonText = platform::Ref<platform::UIText>(&caption.addComponent<platform::UIText>());
        choice.nextImage = platform::Ref<platform::GameObject>(&picture);
        // Nothing calls the component directly, so its choice must be in place after this one
        // frame.
        ui.Step();
        EXPECT_EQ(caption.activeSelf(), c.text);
        EXPECT_EQ(picture.activeSelf(), !c.text);
    }
}

// Seconds since the screen was constructed; -1 means the event was not seen.
struct TutorialTimes {
    float text = -1.0f;
    float unlocked = -1.0f;
    float closeAsked = -1.0f;
};

// Opens "Popup_Tutorial" (text after `textDelay`, closing after `wait`), optionally with another
// popup above it from 0.5 s on, and notes when each of its three timers acted.
TutorialTimes RunTutorial(float textDelay, float wait, bool popupAbove, bool* stillOpen) {
    PopupStack stack;
    stack.Add("Popup_Above");
    auto popup = std::make_shared<ombrix::ui::popups::Popup>("Popup_Tutorial");
    std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content_Popup_Tutorial");
    content->addComponent<platform::RectTransform>();
    auto& text = content->createChild("TapToContinue");
    text.addComponent<platform::RectTransform>();
    auto& label = text.addComponent<platform::UIText>();
    // Starts hidden, so the first frame that finds it active marks the end of the text delay.
    text.setActive(false);
    auto& close = content->createChild("Close");
    close.addComponent<platform::RectTransform>();
    auto& button = close.addComponent<platform::Button>();
    auto& screen = content->addComponent<screens::TutorialScreenUI>();
    screen.textDelayDuration = textDelay;
    screen.waitDuration = wait;
    screen.tapToContinueText = platform::Ref<platform::UIText>(&label);
    screen.closeButton = platform::Ref<platform::Button>(&button);
    popup->SetContentTemplate(content);
    stack.catalog->Add(popup);

    platform::LogCapture log;
    stack.manager->OpenPopup("Popup_Tutorial", false);
    auto* window = stack.manager->ActivePopupObjectInScene();
    auto* shown = window ? window->getComponentInChildren<screens::TutorialScreenUI>() : nullptr;
    TutorialTimes times;
    // With no screen in the window the times all stay at -1 and *stillOpen keeps the caller's
    // value.
    if (!shown) return times;
    shown->Construct(stack.manager);
    EXPECT_FALSE(shown->closeButton->interactable);
    // Closing the popup can destroy the screen, so this reference is tested each frame before the
    // raw pointer is used.
    const platform::Ref<screens::TutorialScreenUI> alive(shown);
    const double start = stack.ui.Now();
    // 360 frames are 6 s, longer than the longest wait used here (4 s), so a close that is due has
    // time to happen.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        // Frame 30 is 0.5 s in, before any of the three timers is due.
        if (popupAbove && frame == 30) stack.manager->OpenPopupAdditively("Popup_Above", false);
        stack.ui.Step();
        const float now = static_cast<float>(stack.ui.Now() - start);
        if (popupAbove || !alive) continue;
        // Each time is taken once, after the step in which the change first shows, which is why
        // the callers allow two frames of tolerance.
        if (times.text < 0 && shown->tapToContinueText->gameObject().activeSelf()) times.text = now;
        if (times.unlocked < 0 && shown->closeButton->interactable) times.unlocked = now;
        // The close request is recognised by its log line, so this depends on the exact wording of
        // that message.
        if (times.closeAsked < 0 && log.countAny("popup close request : Popup_Tutorial") > 0) times.closeAsked = now;
    }
    *stillOpen = stack.InStack("Popup_Tutorial");
    return times;
}

TEST(TutorialScreen, ItsTextUnlockAndCloseComeAtTheirTimesAndAPopupAboveKeepsItOpen) {
    constexpr float frame = 1.0f / 60.0f;
    bool open = true;
    const TutorialTimes four = RunTutorial(1.0f, 4.0f, false, &open);
    EXPECT_NEAR(four.text, 1.0f, 2 * frame);
    EXPECT_NEAR(four.unlocked, 2.5f, 2 * frame);
    EXPECT_NEAR(four.closeAsked, 4.0f, 2 * frame);
    EXPECT_FALSE(open);

    const TutorialTimes two = RunTutorial(1.0f, 2.0f, false, &open);
    EXPECT_NEAR(two.closeAsked, 2.0f, 2 * frame);
    // An unlock that was never seen counts as 99 s, so the comparison holds whether the unlock
    // came late or not at all.
    EXPECT_LT(two.closeAsked, two.unlocked < 0 ? 99.0f : two.unlocked) << "it closes before the unlock";
    EXPECT_FALSE(open);

    // The 4 s wait runs out well within the 6 s run, yet the popup must remain in the stack
    // because another one lies above it.
    RunTutorial(1.0f, 4.0f, true, &open);
    EXPECT_TRUE(open) << "the stack closes only its top popup";
}

}  // namespace

}  // namespace velmora_test
