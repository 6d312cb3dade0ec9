/*
 * Builds the scene a retry plays from and can also drive it without a player. Build installs the
 * map's level entry before it resolves the opener from the same scene container, then adds two
 * components that share the project's scene loader. One polls each frame until loading is over and
 * asks for the level popup, the other waits for a click and loads the map; each keeps a flag so
 * that it acts once. EnterLevelFromLevelCommon works from outside, through the scene manager and
 * the wired play button.
 */
#include "app/leaving/LevelCommonScene.h"

#include <utility>

#include "app/map/MapLevelEntry.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/SceneNames.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "ui/layout/ScreenParts.h"

namespace velmora::app {

namespace {

constexpr platform::Color LevelCommonMapColor{0.55f, 0.55f, 0.6f, 1.0f};
constexpr float LevelCommonMapFont = 28.0f;

// The button of an active level-play listener once it has wired its click.
platform::Button* LevelCommonPlayButton(platform::Scene& scene) {
    // Unwired buttons are passed over because invoking one would do nothing, while the caller
    // would still count its single tap as spent.
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* play : scene.root(i).getComponentsInChildren<ombrix::systems::levels::LevelPlayButtonListener>()) {
            auto* button = play->gameObject().getComponent<platform::Button>();
            if (play->gameObject().activeInHierarchy() && button && button->onClick.ListenerCount() > 0) return button;
        }
    return nullptr;
}

}  // namespace

void LevelCommonEntry::Construct(std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
                                 std::shared_ptr<ombrix::systems::levels::ILevelPlayOpener> opener) {
    sceneLoader_ = std::move(sceneLoader);
    opener_ = std::move(opener);
}

void LevelCommonEntry::update() {
    // A missing loader counts as no load in progress, whereas a missing opener leaves the
    // component idle.
    if (opened_ || !opener_ || (sceneLoader_ && sceneLoader_->IsLoading())) return;
    // Latched before the call, whose outcome is not read, so the popup is not asked for again on
    // later frames.
    opened_ = true;
    opener_->TryOpenLevelPlay();
}

void LevelCommonMapButtonListener::Construct(std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
                                             ombrix::systems::levels::LoadingScreenController* loadingScreen) {
    sceneLoader_ = std::move(sceneLoader);
    loadingScreen_ = loadingScreen;
}

void LevelCommonMapButtonListener::OnClickListener() {
    // Ignores further clicks once a load has begun, so a double click cannot start a second one;
    // without a loader the click does nothing.
    if (loading_ || !sceneLoader_) return;
    loading_ = true;
    ombrix::systems::levels::LoadSceneBehindCover(*sceneLoader_, loadingScreen_, ombrix::systems::SceneNames::Map);
}

void LevelCommonScene::Build(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                             platform::DiContainer& sceneContainer) {
    MapLevelEntry::Install(scene, project, tasks, sceneContainer);
    const auto loader = project.tryResolve<ombrix::systems::SceneLoader>();
    const auto cover = project.tryResolve<ombrix::systems::levels::LoadingScreenController>();
    scene.createGameObject("LevelCommonEntry")
        .addComponent<LevelCommonEntry>()
        .Construct(loader, sceneContainer.resolve<ombrix::systems::levels::ILevelPlayOpener>());

    auto& canvas = scene.createGameObject("LevelCommonCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = MapButtonSortingOrder;
    // The two pairs are opposite corners as fractions of the canvas: 0.2 of its width by 0.08 of
    // its height, or 200 by 160 on a canvas of 1000 by 2000. The listener only borrows the loading
    // screen, so another owner must keep it alive after cover goes out of scope.
    ombrix::ui::AnchoredScreenButton(canvas, MapButtonName, {0.02f, 0.9f}, {0.22f, 0.98f}, LevelCommonMapColor, "Map",
                                     LevelCommonMapFont)
        .addComponent<LevelCommonMapButtonListener>()
        .Construct(loader, cover.get());
}

bool EnterLevelFromLevelCommon(platform::SceneManager& scenes, const std::function<void()>& frame, int64_t maxFrames) {
    bool tapped = false;
    for (int64_t i = 0; i < maxFrames && scenes.activeSceneName() != ombrix::systems::SceneNames::Game; ++i) {
        auto* scene = scenes.activeScene();
        // The scene's name is checked as well, so a play button in another scene, such as the one
        // being left, is not pressed.
        if (!tapped && scene && scenes.activeSceneName() == LevelCommonScene::SceneName)
            if (auto* button = LevelCommonPlayButton(*scene)) {
                button->onClick.Invoke();
                tapped = true;
            }
        frame();
    }
    // Read again after the loop, so a switch made by the last frame still counts; with maxFrames 0
    // no frame is stepped and this is the whole answer.
    return scenes.activeSceneName() == ombrix::systems::SceneNames::Game;
}

}  // namespace velmora::app
