// Button handlers (the handler, then the click sound, and nothing while switched off), the
// child switcher, and the two animated texts: the floating message that shows one at a time
// inside the screen, and the flying word that grows, shrinks and goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "foundation/localization/Localization.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Camera.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/buttons/SceneHelpers.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/texts/FloatingText.h"
#include "ui/texts/FlyText.h"

namespace velmora_test {
namespace {

using namespace ombrix::ui;
using Log = std::vector<std::string>;

// Puts UI components into a UiScene, moves its time on with Step() and Seconds(), and checks what
// a player would see or hear. Handlers and the recording audio write to one Log, so comparing it
// checks their order as well as their number. The floating message tests share a fixture whose
// provider makes each message from a template object. The child switcher and the flying word build
// their own scenes.
class CountingButton final : public platform::Cloneable<CountingButton, AbstractButtonListener> {
public:
    void OnClickListener() override { log->push_back("handler"); }
    // Must be set before the start-up runs, as both overrides write through it without a check.
    Log* log = nullptr;

protected:
    // Overrides the start-up as a dozen real handlers do, calling the base.
    void start() override {
        log->push_back("started");
        AbstractButtonListener::start();
    }
};

class ButtonListenerTest : public ::testing::Test {
protected:
    ButtonListenerTest() {
        platform::GameObject& object = ui.Rect("Play", nullptr, {200, 80}, false);
        object.addComponent<platform::Image>();
        button = &object.addComponent<platform::Button>();
        listener = &object.addComponent<CountingButton>();
        listener->log = &log;
        listener->Construct(std::make_shared<RecordingGameAudio>(log));
        // The step lets the start-up run, with the log and the audio already in place. Clearing
        // the log then drops its "started" entry, so the tests compare only what their taps cause.
        ui.Step();
        log.clear();
    }
    // The middle of the 800 by 600 screen, where the tap has to meet the Play button.
    void Tap() { events.Tap({400, 300}); }

    // Declared first so that it outlives the scene, whose components keep a pointer to it.
    Log log;
    UiScene ui;
    platform::EventSystem events{ui.scene};
    platform::Button* button = nullptr;
    CountingButton* listener = nullptr;
};

TEST_F(ButtonListenerTest, ATapRunsTheHandlerThenAsksForTheClickSoundOnce) {
    Tap();
    EXPECT_EQ(log, (Log{"handler", "sound UISounds/buttonSound"}));
    // Running the wiring a second time would raise this count.
    EXPECT_EQ(button->onClick.ListenerCount(), 2u);  // wired once despite the overriding start-up
}

TEST_F(ButtonListenerTest, ASwitchedOffButtonNeitherHandlesNorSounds) {
    listener->TryDeActivateButton();
    EXPECT_FALSE(listener->GetInteractable());
    Tap();
    EXPECT_EQ(log, Log{});
    listener->TryActivateButton();
    Tap();
    // Just one pair of entries: the tap made while the button was off was dropped, not kept for
    // later.
    EXPECT_EQ(log, (Log{"handler", "sound UISounds/buttonSound"}));
    EXPECT_TRUE(listener->Scenes().empty());
}

TEST(ParentTransformTest, EnableSingleChildLeavesExactlyThatChildActive) {
    UiScene ui;
    platform::GameObject& panels = ui.Rect("Panels");
    auto& switcher = panels.addComponent<ParentTransform>();
    platform::GameObject& first = ui.Rect("First", &panels);
    platform::GameObject& second = ui.Rect("Second", &panels);
    // The panels start as the first call wants them, so that call must leave them alone, while the
    // second has to switch both.
    second.setActive(false);
    switcher.EnableSingleChild(first);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    switcher.EnableSingleChild(second);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
}

class FloatingTextTest : public ::testing::Test {
protected:
    FloatingTextTest() {
        // The UI camera sees the screen's pixels: centred on them, half the height tall.
        uiCamera.transform().setPosition({400.0f, 300.0f, -10.0f});
        uiCamera.setOrthographicSize(300.0f);
        // The message class, the audio and the camera exchanger are registered before the provider
        // gets the container from which it makes messages.
        container.instantiator().registerClass<texts::FloatingTextUI>();
        container.bindInstance<ombrix::audio::AudioController>(std::make_shared<RecordingGameAudio>(sounds));
        container.bindInstance<UIAndWorldCameraPosExchanger>(exchanger);

        // The template stays outside the scene, so Messages() finds the copies under the parent
        // and never the template.
        std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("Message");
        auto& rect = label->addComponent<platform::RectTransform>();
        rect.sizeDelta = {200, 50};
        label->addComponent<platform::UIText>();
        label->addComponent<texts::FloatingTextUI>();
        settings->text = label;
        provider = std::make_unique<texts::FloatingTextProvider>(settings, parent.transform(), container);
    }
    // Searched afresh on each call, since a pointer kept from an earlier search dangles once its
    // message is destroyed.
    std::vector<platform::UIText*> Messages() const { return parent.getComponentsInChildren<platform::UIText>(true); }

    Log sounds;
    UiScene ui;
    platform::GameObject& parent = ui.Rect("Texts");
    platform::Camera& uiCamera = ui.scene.createGameObject("UICamera").addComponent<platform::Camera>();
    std::shared_ptr<UIAndWorldCameraPosExchanger> exchanger =
        std::make_shared<UIAndWorldCameraPosExchanger>(nullptr, &uiCamera);
    // Declared before the provider, which is therefore destroyed first and never outlives the
    // container it was given.
    platform::DiContainer container;
    std::shared_ptr<texts::FloatingTextSettings> settings = std::make_shared<texts::FloatingTextSettings>();
    std::unique_ptr<texts::FloatingTextProvider> provider;
};

TEST_F(FloatingTextTest, ASecondMessageIsIgnoredWhileTheFirstShowsAndShowsAfterIt) {
    int completed = 0;
    auto done = provider->FloatingTextAnimationComplete.connect([&] { ++completed; });
    provider->GenerateText("Not yet!");
    provider->GenerateText("Ignored");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->text, "Not yet!");
    ui.Seconds(2.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Messages().empty());  // destroyed at its end
    // An empty text is not shown blank: a built-in default message takes its place.
    provider->GenerateText("");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->text, "Floating Text - Mesaj ayarlanmamış!");
}

TEST_F(FloatingTextTest, AMessageDestroyedEarlyOrKeptAtItsEndNoLongerBlocksTheProvider) {
    provider->GenerateText("first");
    // Destroyed from outside, the message never reaches its own end, so the provider has to notice
    // by itself that it is gone. Otherwise "second" would be ignored like any message sent while
    // another shows.
    provider->CurrentText()->gameObject().destroy();
    ui.Step();
    provider->GenerateText("second");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->text, "second");
    ui.Seconds(2.2f);

    // A copy, so the changes apply to this one message and not to the provider's own settings. The
    // copy still points to the same template object.
    auto kept = std::make_shared<texts::FloatingTextSettings>(*settings);
    kept->destroyOnComplete = false;
    kept->useAudio = true;
    kept->startSoundKey = "notice";
    provider->GenerateText("kept", kept);
    // The key "notice" is played as "UISounds/notice". As the whole log is compared, it also shows
    // that the two earlier messages, made with the default settings, asked for no sound.
    EXPECT_EQ(sounds, Log{"sound UISounds/notice"});
    ui.Seconds(2.2f);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NEAR(Messages()[0]->color().a, 0.0f, 1e-4f);  // faded out, still there
    // The object remains, but the provider has let go of it, so a kept message does not block the
    // next one.
    EXPECT_EQ(provider->CurrentText(), nullptr);
}

TEST_F(FloatingTextTest, AMessagePastTheRightEdgeMovesLeftByExactlyTheOverhang) {
    // Without movement or scaling, the corners can be measured right after the message is made.
    // The provider shares this settings object, so changes made after its construction still
    // count.
    settings->moveDirection = texts::Direction::Static;
    settings->useScale = false;
    // 200 wide, centred 380 right of the screen's centre: its right edge is at 880 of 800,
    // 10 % of the width outside.
    auto& rect = *const_cast<platform::GameObject&>(*settings->text).getComponent<platform::RectTransform>();
    // This moves the template itself, so the next message copied from it starts at this position.
    rect.anchoredPosition = {380.0f, 0.0f};
    provider->GenerateText("edge");
    const auto corners = Messages()[0]->gameObject().getComponent<platform::RectTransform>()->GetWorldCorners();
    // Corner 2 is on the right and corner 0 on the left. The edges at 880 and 680 both move by 80,
    // to 800 and 600, so the message is shifted and not squeezed.
    EXPECT_NEAR(corners[2].x, 800.0f, 1e-3f);
    EXPECT_NEAR(corners[0].x, 600.0f, 1e-3f);
    // The first message has to end before the next is asked for, or "inside" would be ignored.
    ui.Seconds(2.2f);

    rect.anchoredPosition = {100.0f, 0.0f};
    provider->GenerateText("inside");
    const auto inside = Messages()[0]->gameObject().getComponent<platform::RectTransform>()->GetWorldCorners();
    // Centred at 500 and 200 wide, it spans 400 to 600, fits the screen and is not moved.
    EXPECT_NEAR(inside[0].x, 400.0f, 1e-3f);
}

TEST(FlyTextTest, TheWordGrowsShrinksToNothingAndGoes) {
    EnglishTexts texts({{std::string("lastMove"), std::string("Last move!")}});
    UiScene ui;
    platform::GameObject& anchor = ui.Rect("Moves", nullptr, {100, 100}, false);
    std::shared_ptr<platform::GameObject> word = platform::GameObject::createDetached("Word");
    word->addComponent<platform::RectTransform>();
    word->addComponent<platform::UIText>();
    word->addComponent<ombrix::localization::Localization>();
    word->addComponent<texts::FlyText>();
    platform::DiContainer container;
    texts::FlyTextProvider provider(word, container);

    // The second argument is a localization key, not the text to show; the word on the screen
    // comes from the table above.
    provider.InstantiateAnimationText(anchor.transform(), "lastMove");
    ASSERT_EQ(anchor.childCount(), 1u);
    platform::GameObject& shown = anchor.child(0);
    EXPECT_EQ(shown.getComponent<platform::UIText>()->text, "Last move!");
    ui.Seconds(0.8f);
    EXPECT_NEAR(shown.transform().localScale().x, 1.5f, 0.05f);
    ui.Seconds(0.25f);  // half the shrink; the default ease (out-quad) has covered three quarters
    // A quarter of the full size is left: 1.5 times 0.25 is 0.375.
    EXPECT_NEAR(shown.transform().localScale().x, 0.375f, 0.07f);
    ui.Seconds(0.35f);
    // Asks the anchor and not the word, because the reference to the word is no longer valid once
    // it is destroyed.
    EXPECT_EQ(anchor.childCount(), 0u);
}

}  // namespace
}  // namespace velmora_test
