// The challenge's small views on their own and on the screens that carry them: an avatar's and a
// platform's picture hidden by its mask, the top block's ease by its option, the start popup's
// view and buttons (joining into the lobby, the rules over the popup), the waiting popup's texts,
// and the testers' stage field.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/challenges/challenge/C7L1DPopupViews.h"
#include "features/challenges/challenge/C7L1DScreens.h"
#include "features/challenges/challenge/C7L1DStageViews.h"
#include "features/challenges/challenge/C7L1DTestPopupScript.h"
#include "features/challenges/challenge/C7L1DTimers.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIParticle.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/tween/TweenManager.h"
#include "tests/features/challenges/challenge/ChallengeRig.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using State = ch::C7L1DState;
using Mask = ch::C7L1DMaskNames;

// The tests take popup names from here and not from literals, so they open the same names the
// shipped settings hold.
const ch::C7L1DPopupNamesSO kShippedPopupNames = ch::C7L1DPopupNamesSO::Shipped();

// A player with a name and a picture. The player's own sprite and the one in the avatar list have
// different names, so the two cannot be mixed up.
class NamedProfile final : public ch::ChallengeProfile {
public:
    bool HasDisplayName() const override { return true; }
    platform::Sprite GetUserSprite() const override { return {"Avatar_Me"}; }
    std::vector<platform::Sprite> ProfileAvatar() const override { return {platform::Sprite{"Avatar_A"}}; }
};

// Reads the mask value of an image's material. An image without a material gives -1, since 0 is a
// real value: the picture fully shown.
float MaskOf(const platform::Image& image) { return image.material ? image.material->GetFloat(Mask::Mask) : -1.0f; }

// The challenge's popups over a stack at 09:00, for a named player at level 10.
struct ViewsRig {
    ViewsRig() {
        // The services are filled before AddC7L1DScreens is called, as the screens are made from
        // them.
        services.controller = rig.controller;
        services.profile = std::make_shared<NamedProfile>();
        services.random = rig.random;
        services.popups = stack.manager;
        ch::AddC7L1DScreens(*stack.catalog, stack.ui.scene.createGameObject("Challenge"), services);
        // Eight counts, from 100 at index 0 down to 7 at index 7, one more than the seven
        // platforms of the main screen.
        rig.model->SetCurrentChallengeStageRemainingUserCounts(
            std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{100, 85, 70, 50, 40, 25, 15, 7}));
    }
    // The tween manager is shared by the whole process. This body runs before the members are
    // destroyed, so no tween is left to reach into objects of a rig that is gone.
    ~ViewsRig() { platform::TweenManager::main().killAll(); }
    // The popup's object in the scene, or null when the catalog has no such popup or the popup has
    // no object there.
    platform::GameObject* Window(const std::string& name) {
        const auto popup = stack.catalog->LoadPopup(name);
        return popup ? popup->ObjectInScene.get() : nullptr;
    }
    // Looks through the popup's rects, inactive ones included, and returns the first with this
    // name. Null means either no window or no such part.
    platform::GameObject* Part(const std::string& popup, const std::string& name) {
        auto* window = Window(popup);
        if (!window) return nullptr;
        for (auto* rect : window->getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    }
    // Clicks a button as a player could. It returns false when the part is missing, has no Button
    // or is hidden by itself or a parent, so asserting the result also checks that the button can
    // be seen.
    bool Press(const std::string& popup, const std::string& name) {
        auto* part = Part(popup, name);
        auto* button = part ? part->getComponent<platform::Button>() : nullptr;
        if (!button || !part->activeInHierarchy()) return false;
        button->OnPointerClick({});
        return true;
    }
    void Open(const std::string& name) {
        stack.manager->OpenPopup(name, true);
        stack.ui.Step(30);
    }

    // Members are destroyed in reverse order, so the rig with the model and controller outlives
    // the stack whose screens use them.
    ChallengeRig rig{ChallengeUtc(2027, 1, 6, 9)};
    PopupStack stack;
    ch::C7L1DScreenServices services;
};

// An avatar alone: a picture in a scene, an effect that the fade hides and a splash.
struct AvatarRig {
    AvatarRig() {
        auto& object = stack.ui.Rect("Avatar");
        image = &object.addComponent<platform::Image>();
        effect = &stack.ui.Rect("Glow", &object);
        splash = &stack.ui.Rect("Splash", &object);
        splash->addComponent<platform::UIParticle>();
        // The splash starts hidden, so that finding it active later shows that the view turned it
        // on.
        splash->setActive(false);
        view = &object.addComponent<ch::C7L1DAvatarUI>();
        view->avatarImage = image;
        view->avatarParticle = effect;
        view->fallParticle = splash;
    }
    ~AvatarRig() { platform::TweenManager::main().killAll(); }

    // Declared first and so destroyed last: the pointers below lead to objects that live in this
    // stack.
    PopupStack stack;
    platform::Image* image = nullptr;
    platform::GameObject* effect = nullptr;
    platform::GameObject* splash = nullptr;
    ch::C7L1DAvatarUI* view = nullptr;
};

TEST(C7L1DStageViewsTest, AnAvatarsMaskHidesItsPictureAndItsEffectAndItFadesBackInWhenShownAgain) {
    AvatarRig avatar;
    avatar.view->SetAvatar({});
    EXPECT_EQ(avatar.image->material, nullptr) << "no sprite, no material";
    // A sprite packed at (64, 0) of a 256 x 128 atlas, 64 x 64 big: only its own area is shown.
    platform::Sprite sprite{"Avatar_A", {64.0f, 64.0f}, {0.5f, 0.5f}, "Avatars", {256.0f, 128.0f}, {64.0f, 0.0f}};
    // The material's offset and scale are the sprite's place and size over the atlas size: 64 /
    // 256 = 0.25 across for the offset, 64 / 128 = 0.5 down for the scale.
    avatar.view->SetAvatar(sprite);
    ASSERT_NE(avatar.image->material, nullptr);
    EXPECT_EQ(avatar.image->material->mainTexture, "Avatars");
    EXPECT_FLOAT_EQ(avatar.image->material->getTextureOffset(Mask::MainTexture).x, 0.25f);
    EXPECT_FLOAT_EQ(avatar.image->material->getTextureScale(Mask::MainTexture).y, 0.5f);

    // AnimateMask hands back a tween, which is given to the manager to run. The mask rises evenly,
    // so half of one second gives 0.6 of 1.2, and the picture's alpha is what remains of 1: 0.4.
    platform::TweenManager::main().add(avatar.view->AnimateMask(1.2f, 1.0f));
    avatar.stack.ui.Seconds(0.5f);
    EXPECT_FALSE(avatar.effect->activeSelf()) << "the effect goes as the fade starts";
    EXPECT_NEAR(MaskOf(*avatar.image), 0.6f, 0.05f);
    EXPECT_NEAR(avatar.image->color().a, 0.4f, 0.05f);
    // 1.1 s in all, past the end of the fade. The mask stops at 1.2, where 1 - 1.2 would be below
    // zero, and the alpha is held at 0.
    avatar.stack.ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(MaskOf(*avatar.image), 1.2f);
    EXPECT_NEAR(avatar.image->color().a, 0.0f, 1e-4f) << "a mask beyond 1 stays hidden";

    // More than a getter: the call turns the splash on and plays it once.
    avatar.view->GetParticle();
    EXPECT_TRUE(avatar.splash->activeSelf());
    EXPECT_EQ(avatar.splash->getComponent<platform::UIParticle>()->playCount(), 1);

    // Shown again, the masked picture fades back to full.
    avatar.view->gameObject().setActive(false);
    // No tween is added here. Turning the object on again is what makes the view start the fade
    // back from 1.2 to 0.
    avatar.view->gameObject().setActive(true);
    avatar.stack.ui.Seconds(1.1f);
    EXPECT_FLOAT_EQ(MaskOf(*avatar.image), 0.0f);
    EXPECT_FLOAT_EQ(avatar.image->color().a, 1.0f);
}

TEST(C7L1DStageViewsTest, APlatformFadesInQuadThroughOneMaterialOfItsOwn) {
    PopupStack stack;
    auto& object = stack.ui.Rect("Platform");
    auto& image = object.addComponent<platform::Image>();
    image.sprite = platform::Sprite{"C7L1DPlatform"};
    auto& view = object.addComponent<ch::C7L1DStepUI>();
    view.stepImage = &image;
    view.SetStepUI(image.sprite);
    // Kept to compare by identity: a second SetStepUI must leave this very material on the image,
    // not an equal one.
    const auto made = image.material;
    ASSERT_NE(made, nullptr);
    view.SetStepUI(image.sprite);
    EXPECT_EQ(image.material, made) << "a second call makes no second material";
    // Unlike the avatar's even fade, this one squares the time: 0.5 * 0.5 = 0.25 halfway through.
    platform::TweenManager::main().add(view.AnimateMask(1.0f, 1.0f));
    stack.ui.Seconds(0.5f);
    EXPECT_NEAR(MaskOf(image), 0.25f, 0.03f) << "in-quad: a quarter at half time";
    stack.ui.Seconds(0.6f);
    EXPECT_NEAR(image.color().a, 0.0f, 1e-4f);
    // This test has no rig to clear the shared tween manager, so it does so itself while the stack
    // still exists.
    platform::TweenManager::main().killAll();
}

// On the main screen a loss from stage 2 drops the player, whose splash shows and whose mask
// hides it, and sinks platform 2 through its view.
TEST(C7L1DStageViewsTest, TheMainScreensLossFadesTheLosersAndTheirPlatformThroughTheirViews) {
    ViewsRig views;
    views.rig.PlayTo(2);
    views.rig.model->SetCurrentUIState(State::Playing);
    // The shown stage is set to 2 before the loss, and the screen opens only after it, so the
    // screen has to play the drop from platform 2 itself.
    views.rig.model->SetCurrentUIStage(2);
    views.rig.controller->LoseChallenge();
    views.Open(kShippedPopupNames.MainScreeName);
    auto* main = views.Window(kShippedPopupNames.MainScreeName)->getComponent<ch::C7L1DMainScreenUI>();
    ASSERT_NE(main, nullptr);
    // Seven platforms, counted from 0 in the list: platform 2 is stepsUI[1] and platform 1 is
    // stepsUI[0].
    ASSERT_EQ(main->stepsUI.size(), 7u);
    // The player's avatar is the first in the list.
    auto* player = main->avatars[0]->getComponent<ch::C7L1DAvatarUI>();
    ASSERT_NE(player, nullptr);
    platform::GameObject* splash = player->fallParticle.get();
    ASSERT_NE(splash, nullptr);
    // Checked right after the opening, so that the splash seen later belongs to the fall and was
    // not there from the start.
    EXPECT_FALSE(splash->activeSelf());
    views.stack.ui.Seconds(3.5f);
    EXPECT_TRUE(splash->activeSelf()) << "the player has hit the water";
    views.stack.ui.Seconds(3.0f);
    // The end values differ by view: the avatar's mask goes beyond 1 to 1.2, the platform's stops
    // at 1.
    EXPECT_FLOAT_EQ(MaskOf(*player->avatarImage), 1.2f);
    EXPECT_FLOAT_EQ(MaskOf(*main->stepsUI[1]->stepImage), 1.0f);
    EXPECT_TRUE(main->stepsUI[1]->fallParticle->activeSelf());
    EXPECT_EQ(main->stepsUI[0]->stepImage->material, nullptr) << "platform 1 was left before and does not sink";
}

// Plays the same opening once with the preset ease and once with the curve. At half time the two
// give different heights, which shows which one the screen used, and both must end at rest.
TEST(C7L1DStageViewsTest, TheTopBlockFollowsItsEaseOption) {
    for (const auto option : {ch::C7L1DAnimationSettings::EaseOption::UsePresetEase,
                              ch::C7L1DAnimationSettings::EaseOption::UseAnimationCurve}) {
        SCOPED_TRACE(static_cast<int>(option));
        ViewsRig views;
        auto& stack = views.stack;
        auto& window = stack.ui.Rect("Main");
        auto& top = stack.ui.Rect("Top", &window);
        auto* rect = top.getComponent<platform::RectTransform>();
        // The resting place, set before Open. The screen lifts the block by 200 to 300 and brings
        // it back to 100.
        rect->anchoredPosition = {0.0f, 100.0f};
        auto& screen = window.addComponent<ch::C7L1DMainScreenUI>();
        screen.Construct(views.services);
        // A bare window with only the top block, so the block's movement is tested without the
        // other parts of the screen.
        screen.topContentGroup = &top;
        screen.animationSettings.topContentEaseOption = option;
        screen.animationSettings.topContentPresetEase = platform::Ease::Linear;
        // A curve that stays at the offset until the very end.
        screen.animationSettings.topContentEaseCurve =
            platform::AnimationCurve{{{0.0f, 0.0f}, {0.9f, 0.0f}, {1.0f, 1.0f}}};
        screen.Open();
        // Read before any step: Open itself puts the block at its start, so no frame shows it at
        // rest first.
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 300.0f);
        stack.ui.Seconds(0.4f);
        if (option == ch::C7L1DAnimationSettings::EaseOption::UsePresetEase)
            EXPECT_NEAR(rect->anchoredPosition.y, 200.0f, 5.0f) << "linear: half way at half time";
        else
            EXPECT_NEAR(rect->anchoredPosition.y, 300.0f, 5.0f) << "the curve holds it back";
        // 0.9 s in all. With 0.4 s as the half, the movement lasts 0.8 s and is over by now.
        stack.ui.Seconds(0.5f);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 100.0f);
        platform::TweenManager::main().killAll();
    }
}

TEST(C7L1DPopupViewsTest, TheStartPopupsViewUsesUpItsOpeningAndItsButtonsJoinAndShowTheRules) {
    ViewsRig views;
    // Makes the automatic opening available. The assert below confirms it, so that the false read
    // after the opening can only come from the opening.
    views.rig.model->PopupAutomaticallyShown(true);
    ASSERT_TRUE(views.rig.model->CanStartPopupOpenAutomatically());
    views.Open(kShippedPopupNames.StartPopupName);
    auto* window = views.Window(kShippedPopupNames.StartPopupName);
    ASSERT_NE(window, nullptr);
    auto* start = window->getComponent<ch::C7L1DStartPopupUI>();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->titleText->text.empty());
    EXPECT_FALSE(views.rig.model->CanStartPopupOpenAutomatically());
    // Opening the popup also marks the map button's notification as shown.
    EXPECT_TRUE(views.rig.model->HasShownMapButtonNotification());
    // Press works through the plain Button, so the listener's type is checked separately, here and
    // for the start button below.
    ASSERT_NE(views.Part(kShippedPopupNames.StartPopupName, ch::C7L1DScreenNames::InfoButton)
                  ->getComponent<ch::C7L1DInfoButtonListener>(),
              nullptr);

    ASSERT_TRUE(views.Press(kShippedPopupNames.StartPopupName, ch::C7L1DScreenNames::InfoButton));
    views.stack.ui.Step(30);
    EXPECT_EQ(views.stack.Names(), kShippedPopupNames.StartPopupName + " " + kShippedPopupNames.InfoScreenName)
        << "over the start popup";
    // The rules are closed first, so that the start popup is on top again when its start button is
    // pressed.
    views.stack.manager->ClosePopup(kShippedPopupNames.InfoScreenName);
    views.stack.ui.Step(30);

    ASSERT_NE(views.Part(kShippedPopupNames.StartPopupName, ch::C7L1DScreenNames::StartButton)
                  ->getComponent<ch::C7L1DStartButtonListener>(),
              nullptr);
    ASSERT_TRUE(views.Press(kShippedPopupNames.StartPopupName, ch::C7L1DScreenNames::StartButton));
    // Twice the usual steps, as one popup leaves and another comes. The lobby must then be the
    // only name: joining closes the start popup too.
    views.stack.ui.Step(60);
    EXPECT_EQ(views.rig.model->CurrentState(), State::Playing);
    EXPECT_EQ(views.stack.Names(), kShippedPopupNames.LobbyScreenName);
}

TEST(C7L1DPopupViewsTest, TheWaitingPopupsViewWritesItsTextsAndKeepsTheCountdown) {
    ViewsRig views;
    views.Open(kShippedPopupNames.WaitingPopupName);
    auto* waiting = views.Window(kShippedPopupNames.WaitingPopupName)->getComponent<ch::C7L1DWaitingPopupUI>();
    ASSERT_NE(waiting, nullptr);
    const auto& keys = ch::C7L1DLocalizationKeySO::Shipped();
    // Without tables a text shows its key.
    EXPECT_EQ(waiting->titleText->text, keys.Challenge7Level1DHeaderText);
    EXPECT_EQ(waiting->descriptionText->text, keys.WaitingPopupDescriptionText);
    // The countdown's own view must sit on the same object as the text it keeps up to date, beside
    // the popup's view on the window.
    ASSERT_NE(waiting->countdownTimerText, nullptr);
    EXPECT_NE(waiting->countdownTimerText->gameObject().getComponent<ch::C7L1DWaitingTimerUI>(), nullptr);
}

// Types texts into the testers' field one after another and checks the stage, the field and the
// log after each.
TEST(C7L1DTestPopupScriptTest, AWholeNumberSetsTheStageAndAnythingElseChangesNothing) {
    ChallengeRig rig(ChallengeUtc(2027, 1, 6, 9));
    PopupStack stack;
    auto& object = stack.ui.Rect("Tester");
    auto& field = object.addComponent<platform::InputField>();
    auto& script = object.addComponent<ch::C7L1DTestPopupScript>();
    script.Construct(rig.model);
    script.c7L1DStageInputField = &field;
    struct Case {
        const char* typed;
        int stage;
        const char* after;
    };
    // The cases run on one model, so a refused text must keep the stage of the case before: "6x"
    // leaves the 5 that " +5 " set. Blanks around the number and a plus sign are accepted; a
    // letter after it refuses the whole text.
    for (const Case c : {Case{"four", 0, "four"}, Case{"4", 4, "Done"}, Case{" +5 ", 5, "Done"}, Case{"6x", 5, "6x"}}) {
        SCOPED_TRACE(c.typed);
        field.setText(c.typed);
        // A new capture for each case, so that the count below covers only this case's lines.
        platform::LogCapture log;
        script.SetC7L1DStage();
        EXPECT_EQ(rig.model->CurrentStage(), c.stage);
        EXPECT_EQ(field.text(), c.after);
        // An accepted number writes exactly one line, with the new stage in it; a refused text
        // writes none, not even for the stage that stays.
        EXPECT_EQ(log.count(platform::LogLevel::Info, "C7L1D state " + std::to_string(c.stage) + " olarak ayarlandı."),
                  std::string(c.after) == "Done" ? 1u : 0u);
    }
    // The reset starts from a state in play with stage 5 left by the loop, so the 0 below is the
    // reset's work.
    rig.model->SetCurrentState(State::Playing);
    script.ResetC7L1D();
    EXPECT_EQ(rig.model->CurrentStage(), 0);
}

}  // namespace
}  // namespace velmora_test
