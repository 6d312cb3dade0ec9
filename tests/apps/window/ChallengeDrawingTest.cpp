// The seven-level challenge as the window draws it, off-screen, reached as a player reaches it: a
// player in a run sees the challenge's button on the map with the stage drawn as its fill, and a
// click on it opens the main screen, whose platforms ahead and avatars on the stage are drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "features/challenges/challenge/C7L1DData.h"
#include "features/challenges/challenge/C7L1DMap.h"
#include "features/challenges/challenge/C7L1DScreens.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace ch = ombrix::features::challenges;

// The game is opened by the test, once its challenge's run is saved.
struct ChallengeDrawing : OffScreenGameTest {
    // A skip raised in SetUp also keeps the test body from running, so the body can count on an
    // open session.
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
    }
    // Input is polled before the step, so a click already queued is acted on and drawn within the
    // same frame.
    void Frame() {
        game->PollEvents();
        game->Step();
        game->Render();
    }
    // The condition is tested before each frame and once more at the end: one that already holds
    // costs no frame, and one that never holds ends after the given number of frames with false.
    // It can be called twice on the same frame, so it should only look and change nothing.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    platform::CanvasDrawList DrawList() {
        return platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    }
    // Only images count, and any one image whose object has exactly this name is enough; a text of
    // that name is passed over.
    static bool Drawn(const platform::CanvasDrawList& list, const std::string& name) {
        for (const auto& item : list)
            if (item.kind == platform::CanvasDrawKind::Image && item.object && item.object->name() == name) return true;
        return false;
    }
    // Null while the scene has no container, so callers that poll during loading must test the
    // result.
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        auto* container = Root().SceneContainer();
        return container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    }
    void ClickAt(platform::Vector2 pixel) {
        ClickOnDisplay(pixel, [this] { Frame(); });
    }

    // Built with the fixture, so it is in place before the test body saves the run.
    TempDataFolder data;
};

TEST_F(ChallengeDrawing, TheMapButtonShowsTheStageAndOpensTheMainScreenWithItsStage) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    {
        // A run at stage 3 that the screens have already shown, with most of its day ahead.
        ch::C7L1DDataProvider provider;
        auto& model = *provider.Model;
        // Eight counts serve seven levels: the start and one after each level. Counted from zero,
        // entry 3 is 50.
        model.SetCurrentChallengeStageRemainingUserCounts(
            std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{100, 85, 70, 50, 40, 25, 15, 7}));
        // Both ends lie 72000 seconds ahead of now, so the run cannot end while the test plays.
        model.SetCurrentChallengeFinishUtcUnixSeconds(now + 20 * 3600);
        model.SetCurrentUserFinishUtcUnixSeconds(now + 20 * 3600);
        // The fill of 3/7 and the platforms expected further down all follow from this 3.
        model.SetCurrentStage(3);
        model.SetCurrentUIStage(3);
        model.SetCurrentState(ch::C7L1DState::Playing);
        model.SetCurrentUIState(ch::C7L1DState::Playing);
        model.SetHasShownMapButtonNotification(true);
    }
    AtLevel(12, {"DailyReward", "MapIntro", "Decoration", "Level1"});
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    auto* scene = Root().Scenes().activeScene();
    ASSERT_TRUE(scene);
    // An open popup could take the click meant for the map's button.
    CloseMapPopupsUntilQuiet();
    auto* button = FindActiveNamedObject(*scene, ch::C7L1DMapNames::Button);
    ASSERT_NE(button, nullptr) << "the challenge's button shows during a run";
    ASSERT_TRUE(RunUntil([&] { return Drawn(DrawList(), ch::C7L1DMapNames::Progress); }, 300));
    auto* fill = FindActiveNamedObject(*button, ch::C7L1DMapNames::Progress);
    ASSERT_NE(fill, nullptr);
    // Stage 3 of seven gives about 0.43.
    EXPECT_FLOAT_EQ(fill->getComponent<platform::Image>()->fillAmount(), 3.0f / 7.0f);

    ClickAt(CentreOf(*button));
    const auto names = ch::C7L1DPopupNamesSO::Shipped();
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto top = Popups() ? Popups()->ActivePopup() : nullptr;
            // The name alone is not enough: the popup must also have its object in the scene,
            // carrying the main screen's component.
            return top && top->name() == names.MainScreeName && top->ObjectInScene &&
                   top->ObjectInScene->getComponent<ch::C7L1DMainScreenUI>();
        },
        600))
        << "the click did not open the main screen";
    for (int f = 0; f < 60; ++f) Frame();
    // One list taken after the 60 frames, so the checks that read it all describe the same frame.
    const auto list = DrawList();
    const std::string platform = ch::C7L1DScreenNames::Platform;
    EXPECT_TRUE(Drawn(list, platform + "0")) << "the start platform";
    EXPECT_FALSE(Drawn(list, platform + "1")) << "a platform left behind";
    // Platforms 3 to 7 run from the player's stage to the last; platform 2 is left unchecked.
    for (int i = 3; i < 8; ++i) EXPECT_TRUE(Drawn(list, platform + std::to_string(i))) << i;
    EXPECT_TRUE(Drawn(list, std::string(ch::C7L1DScreenNames::Avatar) + "0")) << "the player";
    EXPECT_TRUE(Drawn(list, std::string(ch::C7L1DScreenNames::Avatar) + "9")) << "the crowd";
    EXPECT_TRUE(Drawn(list, ch::C7L1DScreenNames::Backdrop)) << "the run's backdrop";
    EXPECT_TRUE(Drawn(list, ch::C7L1DScreenNames::Prize)) << "the pot over the last platform";

    // A click on the prize opens its bubble, drawn over the stage.
    auto* top = Popups()->ActivePopup()->ObjectInScene.get();
    auto* prize = FindActiveNamedObject(*top, ch::C7L1DScreenNames::Prize);
    ASSERT_NE(prize, nullptr);
    const auto bubbleDrawn = [&] {
        // Each image's parents are climbed, so an image at any depth under the anchor counts, as
        // does one on the anchor itself.
        for (const auto& item : DrawList())
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at->name() == ch::C7L1DScreenNames::BubbleAnchor && item.kind == platform::CanvasDrawKind::Image)
                    return true;
        return false;
    };
    // Without this check, a bubble already showing would let the last expectation pass with no
    // click at all.
    EXPECT_FALSE(bubbleDrawn());
    ClickAt(CentreOf(*prize));
    EXPECT_TRUE(RunUntil(bubbleDrawn, 60)) << "the prize's bubble";
}

}  // namespace
}  // namespace velmora_test
