#pragma once
// The game drawn: the headless game's composition stepped at its fixed 20 ms game step and drawn
// through SDL after every display frame. A person plays with the pointer (the space's own pointer
// reader takes the board back from the seeded player), or the seeded player plays on while the
// frames are drawn off-screen for a screenshot. The camera is fitted to the board inside the
// screen's safe area below the level's top bar, every frame, so a resized window keeps the board
// whole. The UI canvas of the game's scene is drawn over the board, and gets the pointer first:
// a press on one of its raycast targets belongs to the UI until its release and never reaches
// the board. Closing the window ends the game (Escape, the device's back, leaves everything as it
// is); the developer key (F2) opens the
// developer popup over the board, and the map-button key (F3) plays a map button's reward pop-in
// (on the map, the one-day tournament's map-button bar). In a development build the debug panel
// lies over every scene: the debug-panel key (F7) shows or hides it, and a press on it is its own.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/composition/CommandLine.h"
#include "app/headless/HeadlessGame.h"
#include "apps/window/DeveloperPopup.h"
#include "apps/window/LivesPreview.h"
#include "apps/window/MapButtonPreview.h"
#include "apps/window/OneDayBarPreview.h"
#include "apps/window/RewardFlightPreview.h"
#include "apps/window/TestPanelOverlay.h"
#include "apps/window/WindowSound.h"
#include "devtools/players/BoardSketch.h"
#include "platform/base/Event.h"
#include "platform/base/Rect.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/sdl/CanvasDrawer.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SandboxSheetDrawer.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlCameraCapture.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/sdl/View.h"
#include "platform/sdl/WindowEvents.h"
#include "platform/services/SandboxSheets.h"

namespace ombrix::devtools {
class QConsole;
}

namespace velmora::window {

class WindowGame {
public:
    enum class Player { Person, Seeded };

    WindowGame(velmora::app::GameOptions options, std::unique_ptr<platform::sdl::Display> display, Player player);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Boots to the map and enters the level from it as the headless player does, ready to play;
    // false with the reason in error().
    bool Load();
    // Boots to the map and shows it, as the game opens for a person: the map's run plays, its
    // level button opens the level-play popup, whose Play starts the level. False with the
    // reason in error().
    bool LoadToMap();
    const std::string& error() const;

    // Takes one event: a close ends the game (Escape changes nothing), the developer key opens the developer
    // popup, a resize refits, pointer events go to the UI canvas; false for an event the game's
    // input should have.
    bool Handle(const platform::sdl::WindowEvent& event);
    // Takes every event the window has waiting.
    void PollEvents();
    // One game step of 20 ms.
    void Step();
    // Draws the current state (without presenting it).
    void Render();
    // Draws and presents the current state when it would show something else than the frame
    // presented last (or the window may have lost it: an event came, the window was resized);
    // false when the frame shown stands, drawn again by nobody.
    bool PresentIfChanged();
    // The renderer calls of the last Render.
    const platform::sdl::DrawStats& drawStats() const { return drawer_->stats(); }
    // Whether unchanged drawings come from kept pictures (the software renderer's default);
    // off, every frame is drawn afresh.
    void KeepPictures(bool keep);
    bool closed() const { return closed_; }
    // The key that opens the developer popup (F2).
    static const int& developerKey;
    // Null before the level is loaded.
    DeveloperPopup* developerPopup() { return developer_.get(); }
    // The map's developer popup, with its campaign test; null away from the map.
    DeveloperPopup* mapDeveloperPopup() { return mapDeveloper_.get(); }
    // The key that plays the map button's pop-in preview (F3).
    static const int& mapButtonPreviewKey;
    // Null before the level is loaded.
    MapButtonPreview* mapButtonPreview() { return mapButtonPreview_.get(); }
    // On the map the same key plays the one-day tournament's map-button bar; null away from it.
    OneDayBarPreview* oneDayBarPreview() { return oneDayBarPreview_.get(); }
    // The key that flies a reward of coins and a star into a top bar's counters (F4); with Shift the
    // claim screen shows the reward first, with Ctrl a chest does.
    static const int& rewardFlightPreviewKey;
    // The key that shows the lives widget on a test map, then grants a rewarded life that flies
    // into it (F5).
    static const int& livesPreviewKey;
    // Null before the level is loaded.
    // The key that opens and closes the developer console (F6).
    static const int& consoleKey;
    // The console when it is shown, else null.
    ombrix::devtools::QConsole* ConsoleShown() const;
    RewardFlightPreview* rewardFlightPreview() { return rewardFlightPreview_.get(); }
    // The key that shows or hides the debug panel (F7).
    static const int& debugPanelKey;
    LivesPreview* livesPreview() { return livesPreview_.get(); }

    // Plays in real time until the window is closed: fixed game steps as the wall clock allows,
    // one drawing per display frame.
    void RunInRealTime();
    // Plays the line's seeded run of levels (velmora::app::PlayLevels) as the headless game plays
    // it, the same lines and exit status, with every frame the game steps drawn in the window as
    // fast as it goes (a frame that shows nothing new is not drawn again). Closing the window
    // ends the run once the level in play has ended. For a game made with the Seeded player.
    int PlaySeededRun(const velmora::app::CommandLine& line, std::ostream& out, std::ostream& err);

    velmora::app::HeadlessGame& game() { return game_; }
    platform::sdl::Display& display() { return *display_; }
    const WindowSound& sound() const { return sound_; }
    // Boot frames drawn, and how many of them showed the content download's bar.
    int bootFramesDrawn() const { return bootFramesDrawn_; }
    int bootBarsDrawn() const { return bootBarsDrawn_; }
    platform::sdl::View view() const;
    // Where the level's top bar (the status line before it has one) was last drawn, in renderer
    // pixels (top-left origin).
    const platform::sdl::PixelRect& statusArea() const { return statusArea_; }
    // The testers' panel as the window draws it.
    const TestPanelOverlay* testPanel() const { return testPanel_.get(); }
    // The sandbox store's and ads' sheets, drawn over everything the game draws.
    const platform::sdl::SandboxSheetDrawer& sheets() const { return *sheets_; }

private:
    // One frame of the seeded run, after the game stepped it: the window's events, then the
    // frame drawn and shown.
    void ShowSteppedFrame();
    void GiveTyped(const std::string& typed);
    void ToggleConsole();
    void ApplyDisplayMode();
    // The pointer of a press the UI canvas took: the mouse, or one finger.
    struct CanvasPress {
        bool mouse = true;
        int64_t finger = 0;
        bool operator==(const CanvasPress&) const = default;
    };
    // True when the event is the canvas's: a press on a raycast target, or a move or release
    // of the pointer the canvas holds.
    bool ToCanvas(const platform::sdl::WindowEvent& event);
    // True when the event is the open sandbox sheet's: while one is open it takes every press,
    // and a release on the button it was pressed on answers it.
    bool ToSheet(const platform::sdl::WindowEvent& event);
    bool PressCanvas(CanvasPress pointer, platform::Vector2 screenPoint);
    // Whether a press at the point lands on the debug panel.
    bool OnDebugPanel(platform::Vector2 screenPoint) const;
    // What was typed: to the panel's field while it has the focus, else to the scene's.
    void Type(const std::string& typed);
    bool ReleaseCanvas(CanvasPress pointer, platform::Vector2 screenPoint);
    void Resize();
    // The run's objects that outlive the scenes, and the end of each scene's canvas.
    void FollowRoot();
    // The map scene's canvas and pointer while the map (or the retry's "LevelCommon") is the active scene.
    void FollowMapScene();
    // The map's world, over the frame or on a cleared one; false when there is none to draw.
    bool DrawMapWorld(bool clear);
    void FollowGameScene();
    // The level's interface, drawn and clicked from the level's first steps on, before its board.
    void FollowGameSceneCanvas();
    void ForgetGameScene();
    // The board's scene (its cells, pieces and effects) and the status line above it.
    void DrawBoard();
    void FitCamera(platform::Rect board);
    // One frame of the boot scene (its bar of the content download), drawn and shown; the
    // window's events are read meanwhile, so it answers while the content comes.
    void DrawBoot();
    std::string Status() const;
    // What the frame would draw, as a digest; none when it cannot be told (the testers' panel
    // draws windows of its own).
    std::optional<uint64_t> FrameDigest();

    velmora::app::GameOptions options_;
    std::unique_ptr<platform::sdl::Display> display_;
    Player player_;
    // Before the game, which plays through it, and gone after it.
    WindowSound sound_;
    velmora::app::HeadlessGame game_;
    platform::sdl::SdlInput input_;
    std::unique_ptr<platform::ScopedInput> scopedInput_;
    // Texts fitted in the window measure as its font draws them.
    platform::sdl::TtfTextMeasurer textMeasurer_;
    platform::ScopedTextMeasurer scopedTextMeasurer_{textMeasurer_};
    std::unique_ptr<platform::sdl::SpriteAtlas> atlas_;
    std::unique_ptr<platform::CanvasRegistry> bootGraphics_;
    const platform::Scene* bootScene_ = nullptr;
    int bootFramesDrawn_ = 0;
    int bootBarsDrawn_ = 0;
    std::unique_ptr<platform::sdl::TextPainter> status_;
    std::unique_ptr<platform::sdl::TextPainter> labels_;
    std::unique_ptr<platform::sdl::SceneDrawer> drawer_;
    std::unique_ptr<platform::sdl::CanvasDrawer> canvas_;
    // While the window lives, the sandbox store and ads show their sheets in it (not in a seeded
    // run, which nobody answers: its store and ads answer at once, as headless).
    std::optional<platform::services::SandboxSheets::Presenter> sheetsShown_{std::in_place};
    std::unique_ptr<platform::sdl::SandboxSheetDrawer> sheets_;
    // The sheet's button a press went down on.
    std::optional<platform::services::SandboxSheets::Answer> sheetPress_;
    // The engine's camera capture (room photos, the share picture) draws with the scene drawer.
    std::unique_ptr<platform::sdl::SdlCameraCapture> capture_;
    std::unique_ptr<platform::CameraCapture::Scoped> scopedCapture_;
    // What the UI canvas draws, kept between frames, once the level is loaded.
    std::unique_ptr<platform::CanvasRegistry> canvasGraphics_;
    // The game scene the canvas above follows.
    const platform::Scene* followedGameScene_ = nullptr;
    // The UI canvas's pointer, once the level is loaded.
    std::unique_ptr<platform::EventSystem> pointer_;
    std::unique_ptr<DeveloperPopup> developer_;
    // The testers' panel over the map or the level.
    std::unique_ptr<TestPanelOverlay> testPanel_;
    std::unique_ptr<MapButtonPreview> mapButtonPreview_;
    std::unique_ptr<RewardFlightPreview> rewardFlightPreview_;
    std::unique_ptr<LivesPreview> livesPreview_;
    std::optional<CanvasPress> canvasPress_;
    // The level cover and the transition, over every scene.
    std::unique_ptr<platform::CanvasRegistry> persistentGraphics_;
    // The map's canvas and pointer; made again for each map scene.
    std::unique_ptr<platform::CanvasRegistry> mapGraphics_;
    // The level's own scene of the scene manager, where the developer console stands.
    std::unique_ptr<platform::CanvasRegistry> levelToolsGraphics_;
    std::unique_ptr<platform::EventSystem> mapPointer_;
    std::unique_ptr<DeveloperPopup> mapDeveloper_;
    std::unique_ptr<OneDayBarPreview> oneDayBarPreview_;
    // The debug panel's pointer, on the run's own scene; only presses on the panel go to it.
    std::unique_ptr<platform::EventSystem> panelPointer_;
    // The pointer that took the press being followed.
    platform::EventSystem* pressedPointer_ = nullptr;
    platform::Connection sceneUnloading_;
    // The game's camera, once the level is loaded.
    platform::Camera* camera_ = nullptr;
    platform::sdl::PixelRect statusArea_;
    bool closed_ = false;
    // The display requests already applied to the window.
    uint64_t displayChanges_ = 0;
    std::optional<bool> keepPictures_;
    // Minimized: the game is in the background.
    bool backgrounded_ = false;
    // The digest of the frame presented last; none once it may no longer stand.
    std::optional<uint64_t> presentedDigest_;
};

}  // namespace velmora::window
