#pragma once
// The game without a window: one frame loop on a fake clock and the game's composition root on
// it, over the given assets and seed (the boot scene runs first and hands over to the map, from
// which the headless player enters a level). The root's installers compose the whole game; this
// drives its frames and offers views of the match-3 scene the root's game-scene installer builds.
// One composition at a time: the puzzle space, the shared scheduler and the shared random
// generator are process-wide and are put back when it goes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/composition/GameSceneInstaller.h"
#include "devtools/players/MapPlayer.h"
#include "platform/base/Clock.h"
#include "platform/content/ContentStore.h"
#include "platform/loop/FrameLoop.h"

namespace velmora::app {

namespace m3 = ombrix::gameplay::match3;

class GameComposition {
public:
    // One frame of the headless game: 20 ms, in whole microseconds so that the clock and the
    // loop never drift apart.
    static constexpr int64_t frameMicros = 20000;
    static constexpr float frameSeconds = static_cast<float>(frameMicros) / 1e6f;

    // The clock's start when none is given: 2026-01-01 00:00 UTC, a Thursday.
    static constexpr int64_t DefaultUtcNowUnixSeconds = 1'767'225'600;

    // `seed` fixes the shared random generator that boards and colour choices draw from.
    // `utcNowUnixSeconds` starts the fake clock there; the run then keeps to that clock (a time
    // server's answer would move every weekly feature off the chosen day). Without it the clock
    // starts at `startUnixSeconds` (or the default) and a time server may correct it. With a
    // `clockRecord` the clock is written there every few seconds of game time and at the end.
    GameComposition(const std::filesystem::path& assets, int64_t seed,
                    std::optional<int64_t> utcNowUnixSeconds = std::nullopt,
                    std::optional<int64_t> startUnixSeconds = std::nullopt,
                    std::optional<std::filesystem::path> clockRecord = std::nullopt);
    ~GameComposition();
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // The gameplay templates; none when the assets hold no readable container.
    const std::shared_ptr<m3::GameplayPrefabsContainer>& container() const { return root->Templates(); }
    const platform::ContentStore& store() const { return *root->Assets(); }

    // Runs the boot until the map scene is active; false when it is not within the bound.
    // `onBootFrame`, when set, runs after each of its frames (the window draws the boot scene).
    bool BootToMap();
    std::function<void()> onBootFrame;
    // On the map: enters the current level from it as the headless player does (the map's run
    // of steps to its end, its level button, then the level-play popup's Play), until the match-3
    // scene is active; false when it is not within the bound. The frame count starts again there:
    // frames() counts the match-3 scene's frames.
    bool EnterLevelFromMap();
    // BootToMap, then EnterLevelFromMap.
    bool Boot();
    void Frame();
    // When set, runs after every frame (the boot's, the map's, the level's): the window's seeded
    // run draws each frame the game steps through it.
    std::function<void()> onFrame;
    int64_t frames() const { return frames_; }

    // The clock and the loop come first and go last: everything below may read them.
    platform::FakeClock clock{DefaultUtcNowUnixSeconds * 1'000'000};
    platform::ScopedClock scopedClock{clock};
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop{loop};
    std::unique_ptr<GameRoot> root;
    // The headless player on the map, after the boot and at every return from a level.
    devtools::MapPlayer mapPlayer{*root};

    // Views of the match-3 scene as the root's game-scene installer holds it (see
    // GameSceneInstaller for what each is).
    GameSceneInstaller& gameScene = root->GameScene();
    std::shared_ptr<platform::Scene>& scene = gameScene.scene;
    std::shared_ptr<platform::Instantiator>& instantiator = gameScene.instantiator;
    int& gameScenesBuilt = gameScene.gameScenesBuilt;
    int& gameScenesDisposed = gameScene.gameScenesDisposed;
    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>>& carrier = gameScene.carrier;
    std::shared_ptr<m3::RecordingAudio>& audio = gameScene.audio;
    std::shared_ptr<m3::EffectCreator>& effects = gameScene.effects;
    platform::Camera*& camera = gameScene.camera;
    platform::Transform*& cameraRig = gameScene.cameraRig;
    std::shared_ptr<ombrix::gameplay::integration::GameStateManager>& gameState = gameScene.gameState;
    std::shared_ptr<ombrix::gameplay::integration::GameInputManager>& input = gameScene.input;
    std::shared_ptr<ombrix::gameplay::integration::InteractionManager>& interactions = gameScene.interactions;
    std::shared_ptr<ombrix::gameplay::integration::Match3GameplayDataController>& gameplayData = gameScene.gameplayData;
    std::shared_ptr<ombrix::gameplay::integration::NoPossibleMovesController>& refund = gameScene.refund;
    std::shared_ptr<ombrix::gameplay::integration::GravityHintsManager>& gravityHints = gameScene.gravityHints;
    std::shared_ptr<ombrix::gameplay::loop::OnLevelExitTrySpendLife>& levelExit = gameScene.levelExit;
    std::shared_ptr<ombrix::gameplay::integration::Match3LevelInitializer>& levelInitializer =
        gameScene.levelInitializer;
    std::shared_ptr<ombrix::gameplay::loop::GameLooperManager>& gameLoop = gameScene.gameLoop;
    std::shared_ptr<ombrix::gameplay::integration::GPBoosterDecrementMiddleMan>& boosterDecrement =
        gameScene.boosterDecrement;
    m3::Controller& controller = gameScene.controller;
    std::unique_ptr<ombrix::playon::LevelEndServices>& levelEnd = gameScene.levelEnd;
    std::unique_ptr<ombrix::economy::topbar::GameTopBar>& topBar = gameScene.topBar;
    std::string& sceneBuildError = gameScene.sceneBuildError;
    std::unique_ptr<ombrix::systems::levels::SettingsScreens>& settingsScreens = gameScene.settingsScreens;
    std::unique_ptr<ombrix::ui::support::SupportScreens>& supportScreens = gameScene.supportScreens;
    GameplayHapticControllerInstaller& haptics = gameScene.haptics;
    static constexpr int popupSortingOrder = GameSceneInstaller::popupSortingOrder;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog>& popupCatalog = gameScene.popupCatalog;
    std::shared_ptr<ombrix::ui::popups::PopupManager>& popups = gameScene.popups;
    ombrix::map::tutorials::GameTutorialController*& tutorials = gameScene.tutorials;

    static constexpr const char* GameSceneDisposedLine = GameSceneInstaller::GameSceneDisposedLine;
    static constexpr const char* BottomBoostersBarPositionId = GameSceneInstaller::BottomBoostersBarPositionId;

private:
    // One frame of the boot and the map it leads to.
    void BootFrame();

    // Writes the clock to its record when it has run far enough since the last write.
    void KeepClock(bool now);

    int64_t frames_ = 0;
    std::optional<std::filesystem::path> clockRecord_;
    int64_t clockWritten_ = 0;
};

}  // namespace velmora::app
