#include "apps/window/WindowGame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/leaving/LevelCommonScene.h"
#include "devtools/console/ConsoleLines.h"
#include "devtools/console/QConsole.h"
#include "devtools/debug_panel/DebugPanelUI.h"
#include "devtools/players/StatusLine.h"
#include "foundation/data/CoreDataModel.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/touch/MonkeyControlProvider.h"
#include "match3/runtime/touch/TouchControlProvider.h"
#include "platform/base/QuitRequest.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/DisplayMode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/sdl/FrameDigest.h"
#include "platform/sdl/WindowEvents.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"

namespace velmora::window {

using namespace ombrix::gameplay::match3;

namespace {

// The status text is a fortieth of the screen's height, never smaller than can be read.
constexpr int statusDivisor = 40;
constexpr int smallestText = 14;
// A sprite the atlas has no picture for is drawn as a grey quad with its name on it, in letters
// smaller than the status line's.
constexpr int labelDivisor = 60;
constexpr int smallestLabel = 9;
// The band above the board holds the status line and half a line of air.
constexpr float statusBandLines = 1.5f;
// Room around the board, in pixels, so that it never touches the window's edges.
constexpr float boardMargin = 8.0f;
// A display frame that took longer than this (the window was dragged, the machine stalled)
// counts as this long: the game catches up a little, never by a burst of steps.
constexpr double longestFrame = 0.1;
// The backdrop: a dark blue-grey no piece uses.
constexpr platform::sdl::Rgba backdrop{24, 28, 40, 255};
constexpr platform::sdl::Rgba statusColour{240, 240, 240, 255};

}  // namespace

const int& WindowGame::developerKey = platform::sdl::WindowKeys::f2;
const int& WindowGame::mapButtonPreviewKey = platform::sdl::WindowKeys::f3;
const int& WindowGame::rewardFlightPreviewKey = platform::sdl::WindowKeys::f4;
const int& WindowGame::livesPreviewKey = platform::sdl::WindowKeys::f5;
const int& WindowGame::consoleKey = platform::sdl::WindowKeys::f6;
const int& WindowGame::debugPanelKey = platform::sdl::WindowKeys::f7;

WindowGame::WindowGame(velmora::app::GameOptions options, std::unique_ptr<platform::sdl::Display> display,
                       Player player)
    : options_(options), display_(std::move(display)), player_(player), game_(std::move(options)) {
    // A quit asked for by an earlier game of this process is not this window's.
    platform::QuitRequest::Clear();
    scopedInput_ = std::make_unique<platform::ScopedInput>(input_);
    atlas_ = std::make_unique<platform::sdl::SpriteAtlas>(display_->renderer(), options_.assets / "sprites");
    testPanel_ = std::make_unique<TestPanelOverlay>(display_->window(), display_->renderer());
    Resize();
}

WindowGame::~WindowGame() = default;

const std::string& WindowGame::error() const { return game_.error(); }

void WindowGame::DrawBoot() {
    auto& scenes = game_.composition().root->Scenes();
    const platform::Scene* scene = scenes.activeScene();
    if (scenes.activeSceneName() != velmora::app::GameRoot::BootSceneName || !scene) {
        bootGraphics_.reset();
        bootScene_ = nullptr;
        return;
    }
    if (scene != bootScene_) {
        bootGraphics_ = std::make_unique<platform::CanvasRegistry>(*scenes.activeScene());
        bootScene_ = scene;
    }
    PollEvents();
    ClearFrame(*display_, backdrop);
    const auto& list = bootGraphics_->BuildDrawList();
    canvas_->Draw(list);
    canvas_->EndFrame();
    labels_->EndFrame();
    atlas_->EndFrame();
    display_->Present();
    ++bootFramesDrawn_;
    for (const auto& item : list)
        if (item.object && item.object->name() == "Fill") {
            ++bootBarsDrawn_;
            break;
        }
}

bool WindowGame::Load() {
    game_.OnBootFrame([this] { DrawBoot(); });
    if (!game_.Load()) return false;
    FollowRoot();
    FollowGameScene();
    return true;
}

bool WindowGame::LoadToMap() {
    game_.OnBootFrame([this] { DrawBoot(); });
    if (!game_.LoadToMap()) return false;
    FollowRoot();
    return true;
}

void WindowGame::FollowRoot() {
    auto& root = *game_.composition().root;
    persistentGraphics_ = std::make_unique<platform::CanvasRegistry>(root.Persistent());
    panelPointer_ = std::make_unique<platform::EventSystem>(root.Persistent());
    // A scene's canvas goes with it, before its objects do.
    sceneUnloading_ = root.Scenes().sceneUnloading.connect([this](const std::string& name) {
        if (name == velmora::app::GameRoot::GameSceneName || name == velmora::app::GameRoot::GameLiteSceneName) {
            ForgetGameScene();
            return;
        }
        if (pressedPointer_ == mapPointer_.get()) pressedPointer_ = nullptr;
        if (pressedPointer_ == nullptr) canvasPress_.reset();
        mapDeveloper_.reset();
        oneDayBarPreview_.reset();
        mapPointer_.reset();
        mapGraphics_.reset();
    });
}

// The level's scene as the window shows it: its camera, canvas and pointer, and the developer
// popup and the previews over it. Made again for every level played.
void WindowGame::FollowGameScene() {
    FollowGameSceneCanvas();
    if (player_ == Player::Person) {
        // The seeded player's provider stands down and the space's own pointer reader, which the
        // seeded player's reader switched off, takes the board back. Done once a level, at its start.
        for (const auto& provider : game_.space()->context()->GetAll<TouchControlProvider>())
            provider->SetEnabled(dynamic_cast<MonkeyControlProvider*>(provider.get()) == nullptr);
    }
}

void WindowGame::FollowGameSceneCanvas() {
    // A level entry still under way when its scene was unloaded (the map loaded over its first
    // steps) has no scene to follow.
    if (!game_.composition().scene) {
        if (canvasGraphics_) ForgetGameScene();
        return;
    }
    if (canvasGraphics_ && followedGameScene_ == game_.composition().scene.get()) return;
    followedGameScene_ = game_.composition().scene.get();
    camera_ = game_.composition().camera;
    pointer_ = std::make_unique<platform::EventSystem>(*game_.composition().scene);
    canvasGraphics_ = std::make_unique<platform::CanvasRegistry>(*game_.composition().scene);
    developer_ = std::make_unique<DeveloperPopup>(*game_.composition().popups, *game_.composition().popupCatalog,
                                                  &game_.composition().root->Project());
    mapButtonPreview_ = std::make_unique<MapButtonPreview>(*game_.composition().scene);
    rewardFlightPreview_ = std::make_unique<RewardFlightPreview>(*game_.composition().scene);
    livesPreview_ = std::make_unique<LivesPreview>(*game_.composition().scene);
    // The developer console stands in the scene the scene manager made active for the level.
    auto* active = game_.composition().root->Scenes().activeScene();
    levelToolsGraphics_.reset();
    if (active && active != game_.composition().scene.get())
        levelToolsGraphics_ = std::make_unique<platform::CanvasRegistry>(*active);
}

void WindowGame::ForgetGameScene() {
    followedGameScene_ = nullptr;
    if (pressedPointer_ == pointer_.get()) pressedPointer_ = nullptr;
    if (pressedPointer_ == nullptr) canvasPress_.reset();
    livesPreview_.reset();
    rewardFlightPreview_.reset();
    mapButtonPreview_.reset();
    developer_.reset();
    canvasGraphics_.reset();
    levelToolsGraphics_.reset();
    pointer_.reset();
    camera_ = nullptr;
}

void WindowGame::FollowMapScene() {
    if (mapGraphics_ || !persistentGraphics_) return;
    auto& scenes = game_.composition().root->Scenes();
    // The retry's scene holds the map's level entry and is shown as the map is.
    const std::string& name = scenes.activeSceneName();
    if ((name != velmora::app::GameRoot::MapSceneName && name != velmora::app::LevelCommonScene::SceneName) ||
        !scenes.activeScene())
        return;
    mapGraphics_ = std::make_unique<platform::CanvasRegistry>(*scenes.activeScene());
    mapPointer_ = std::make_unique<platform::EventSystem>(*scenes.activeScene());
    auto& root = *game_.composition().root;
    const auto container = root.SceneContainer();
    const auto popups = container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    const auto catalog = container ? container->tryResolve<ombrix::ui::popups::PopupCatalog>() : nullptr;
    if (name == velmora::app::GameRoot::MapSceneName && popups && catalog)
        mapDeveloper_ =
            std::make_unique<DeveloperPopup>(*popups, *catalog, &root.Project(), DeveloperPopup::Place::Map);
    if (name == velmora::app::GameRoot::MapSceneName && container)
        oneDayBarPreview_ = std::make_unique<OneDayBarPreview>(*scenes.activeScene(), root.Project(), *container);
}

void WindowGame::Resize() {
    const int pixelWidth = display_->width();
    const int pixelHeight = display_->height();
    int windowWidth = pixelWidth;
    int windowHeight = pixelHeight;
    WindowSize(*display_, windowWidth, windowHeight);
    input_.SetSizes(pixelWidth, pixelHeight, windowWidth, windowHeight);
    platform::ScreenInfo screen = platform::Screen::current();
    screen.width = pixelWidth;
    screen.height = pixelHeight;
    screen.orientation =
        pixelHeight >= pixelWidth ? platform::ScreenOrientation::Portrait : platform::ScreenOrientation::LandscapeLeft;
    platform::Screen::set(screen);
    status_ = std::make_unique<platform::sdl::TextPainter>(display_->renderer(),
                                                           std::max(smallestText, pixelHeight / statusDivisor));
    labels_ = std::make_unique<platform::sdl::TextPainter>(display_->renderer(),
                                                           std::max(smallestLabel, pixelHeight / labelDivisor));
    scopedCapture_.reset();
    drawer_ = std::make_unique<platform::sdl::SceneDrawer>(display_->renderer(), *atlas_, *labels_);
    if (keepPictures_) drawer_->KeepPictures(*keepPictures_);
    status_->CountInto(&drawer_->stats());
    labels_->CountInto(&drawer_->stats());
    capture_ = std::make_unique<platform::sdl::SdlCameraCapture>(display_->renderer(), *drawer_);
    scopedCapture_ = std::make_unique<platform::CameraCapture::Scoped>(platform::CameraCaptureRecord{capture_.get()});
    canvas_ = std::make_unique<platform::sdl::CanvasDrawer>(display_->renderer(), *drawer_, pixelHeight);
    sheets_ = std::make_unique<platform::sdl::SandboxSheetDrawer>(display_->renderer(), pixelHeight);
}

bool WindowGame::ToSheet(const platform::sdl::WindowEvent& event) {
    using Kind = platform::sdl::WindowEvent::Kind;
    using Sheets = platform::services::SandboxSheets;
    const Sheets::Sheet* sheet = Sheets::Open();
    if (!sheet || (event.kind != Kind::PointerDown && event.kind != Kind::PointerUp && event.kind != Kind::PointerMove))
        return false;
    if (!event.primary || event.pointer == platform::sdl::WindowEvent::Pointer::FingerMouse) return true;
    // The sheet is laid out from the top left, the pointer's point from the bottom left.
    const auto button = platform::sdl::SandboxSheetDrawer::ButtonAt(*sheet, display_->width(), display_->height(),
                                                                    static_cast<int>(event.at.x),
                                                                    display_->height() - static_cast<int>(event.at.y));
    if (event.kind == Kind::PointerDown) sheetPress_ = button;
    if (event.kind == Kind::PointerUp) {
        if (button && sheetPress_ == button) Sheets::Press(*button);
        sheetPress_.reset();
    }
    return true;
}

bool WindowGame::PressCanvas(CanvasPress pointer, platform::Vector2 screenPoint) {
    // The canvas follows one press at a time; a second pointer meanwhile plays on the board.
    FollowMapScene();
    const bool panel = !canvasPress_ && OnDebugPanel(screenPoint);
    platform::EventSystem* target = panel ? panelPointer_.get() : mapPointer_ ? mapPointer_.get() : pointer_.get();
    if (!target || canvasPress_ || target->Hit(screenPoint) == nullptr) return false;
    if (!panel && panelPointer_) panelPointer_->Deselect();
    // Counted before it is handled, so that what the press opens already knows it.
    input_.NoteUITouchBegan();
    if (pointer.mouse) input_.NoteUIPointerAt(screenPoint);
    target->PointerDown(screenPoint);
    canvasPress_ = pointer;
    pressedPointer_ = target;
    return true;
}

bool WindowGame::OnDebugPanel(platform::Vector2 screenPoint) const {
    const auto* panel = ombrix::gameplay::match3::DebugPanelUI::Instance();
    if (!panel || !panelPointer_) return false;
    for (const platform::GameObject* at = panelPointer_->Hit(screenPoint); at; at = at->parent())
        if (at == &panel->gameObject()) return true;
    return false;
}

void WindowGame::Type(const std::string& typed) {
    if (panelPointer_ && panelPointer_->Selected() && panelPointer_->Selected()->isFocused()) {
        panelPointer_->Type(typed);
        return;
    }
    for (platform::EventSystem* pointer : {mapPointer_.get(), pointer_.get()})
        if (pointer) pointer->Type(typed);
}

bool WindowGame::ReleaseCanvas(CanvasPress pointer, platform::Vector2 screenPoint) {
    if (canvasPress_ != pointer) return false;
    canvasPress_.reset();
    if (pointer.mouse) input_.NoteUIPointerAt(screenPoint);
    if (pressedPointer_) pressedPointer_->PointerUp(screenPoint);
    pressedPointer_ = nullptr;
    return true;
}

bool WindowGame::ToCanvas(const platform::sdl::WindowEvent& event) {
    // The mouse SDL makes of a finger is that finger: it follows the finger's fate.
    const bool fingerHeld = canvasPress_ && !canvasPress_->mouse;
    using Kind = platform::sdl::WindowEvent::Kind;
    using Pointer = platform::sdl::WindowEvent::Pointer;
    if (event.kind != Kind::PointerDown && event.kind != Kind::PointerUp && event.kind != Kind::PointerMove)
        return false;
    if (event.pointer == Pointer::FingerMouse) return fingerHeld;
    const CanvasPress pointer = event.pointer == Pointer::Mouse ? CanvasPress{} : CanvasPress{false, event.finger};
    if (event.kind == Kind::PointerMove) {
        if (canvasPress_ != pointer) return false;
        if (pressedPointer_) pressedPointer_->PointerMove(event.at);
        return true;
    }
    if (!event.primary) return false;
    return event.kind == Kind::PointerDown ? PressCanvas(pointer, event.at) : ReleaseCanvas(pointer, event.at);
}

bool WindowGame::Handle(const platform::sdl::WindowEvent& event) {
    // Whatever came (an uncovered window, a pointer over a button) may want the frame drawn anew.
    presentedDigest_.reset();
    switch (event.kind) {
        case platform::sdl::WindowEvent::Kind::Quit:
        case platform::sdl::WindowEvent::Kind::Closed: closed_ = true; return true;
        case platform::sdl::WindowEvent::Kind::Resized: Resize(); return true;
        // Out of sight the game is in the background: the application's pause, and its resume when
        // the window comes back (a restore from a maximized window is no resume).
        case platform::sdl::WindowEvent::Kind::Minimized:
            if (!backgrounded_) {
                backgrounded_ = true;
                game_.composition().root->ApplicationPause(true);
            }
            return true;
        case platform::sdl::WindowEvent::Kind::Restored:
            if (backgrounded_) {
                backgrounded_ = false;
                game_.composition().root->ApplicationPause(false);
            }
            return true;
        case platform::sdl::WindowEvent::Kind::KeyDown:
            // Escape is the device's back: it closes no popup and never quits a game under way,
            // on the map as in a level; the window's close box quits.
            if (event.key == developerKey) {
                if (developer_)
                    developer_->Open();
                else if (mapDeveloper_)
                    mapDeveloper_->Open();
            }
            if (event.key == mapButtonPreviewKey && mapButtonPreview_) mapButtonPreview_->Play();
            if (event.key == mapButtonPreviewKey && !mapButtonPreview_ && oneDayBarPreview_) oneDayBarPreview_->Play();
            if (event.key == rewardFlightPreviewKey && rewardFlightPreview_)
                rewardFlightPreview_->Play(RewardFlightPreview::StyleFor(event.shift, event.ctrl));
            if (event.key == livesPreviewKey && livesPreview_) livesPreview_->Press();
            if (event.key == consoleKey) ToggleConsole();
            if (event.key == debugPanelKey)
                if (auto* panel = ombrix::gameplay::match3::DebugPanelUI::Instance())
                    panel->MakeVisible(!panel->visible());
            return false;
        default: return ToSheet(event) || ToCanvas(event);
    }
}

void WindowGame::PollEvents() {
    // The game asked to end (a cheat that wiped the device): the window closes as on its button.
    if (platform::QuitRequest::Requested()) closed_ = true;
    PollWindowEvents(
        input_, [this](const SDL_Event& event) { return testPanel_ && testPanel_->ProcessEvent(event); },
        [this](const platform::sdl::WindowEvent& event) { return Handle(event); });
}

// Off the board (on the map between levels) the game's frames still run: the map's steps and
// flights play and the mouse reaches the map's buttons.
void WindowGame::Step() {
    // A test ad on screen runs with the game's steps.
    platform::services::SandboxSheets::Advance(static_cast<double>(velmora::app::GameComposition::frameMicros) / 1e6);
    // A level entered from the map plays on in the window, as the first did. Its first steps run
    // frame by frame in the window: what they open (the pre-level bar) is drawn and clicked.
    switch (game_.StartEnteredLevel(false)) {
        case velmora::app::HeadlessGame::Entered::Started: FollowGameScene(); break;
        case velmora::app::HeadlessGame::Entered::Starting:
            FollowGameSceneCanvas();
            input_.BeginFrame();
            game_.composition().Frame();
            return;
        case velmora::app::HeadlessGame::Entered::Failed:
            platform::Log::error("The window cannot play the level entered: " + game_.error());
            closed_ = true;
            return;
        case velmora::app::HeadlessGame::Entered::None: break;
    }
    if (!game_.board()) {
        // Between two levels (the map, the way into the next) nobody plays, but the game goes on.
        if (persistentGraphics_) {
            input_.BeginFrame();
            // A field on the map (the testers' tier, a name) takes what was typed too.
            GiveTyped(input_.inputString());
            ApplyDisplayMode();
            game_.composition().Frame();
        }
        return;
    }
    if (player_ == Player::Seeded) {
        game_.Step();
        return;
    }
    input_.BeginFrame();
    // What was typed goes to the field a press selected, on the map or in the level.
    GiveTyped(input_.inputString());
    ApplyDisplayMode();
    game_.composition().Frame();
}

// The developer console, while it is shown, takes the keyboard; else the debug panel's focused
// field or the field a press selected does.
void WindowGame::GiveTyped(const std::string& typed) {
    ombrix::devtools::QConsole* console = ConsoleShown();
    if (console && !typed.empty() && console->input) {
        console->input->AppendTyped(typed);
        return;
    }
    Type(typed);
}

ombrix::devtools::QConsole* WindowGame::ConsoleShown() const {
    // Asked every frame: only a console F6 already made counts.
    ombrix::devtools::QConsole* console = ombrix::devtools::QConsole::Current();
    return console && console->gameObject().activeInHierarchy() ? console : nullptr;
}

void WindowGame::ToggleConsole() {
    // A shown console always closes; only a development build or a test user opens one (the
    // lookup below would make it).
    if (ombrix::devtools::QConsole* shown = ConsoleShown()) {
        shown->gameObject().setActive(false);
        return;
    }
    const auto core = game_.composition().root->Project().tryResolve<ombrix::data::CoreDataModel>();
    if (!ombrix::devtools::DeveloperConsoleOpens(core && core->isTestUser())) return;
    ombrix::devtools::QConsole* console = ombrix::devtools::QConsole::Instance();
    if (!console) return;
    console->gameObject().setActive(!console->gameObject().activeSelf());
}

// A size or a vertical sync the game asked for (the console's "set") reaches the window.
void WindowGame::ApplyDisplayMode() {
    const platform::DisplayModeInfo& mode = platform::DisplayMode::current();
    if (mode.changes == displayChanges_) return;
    displayChanges_ = mode.changes;
    display_->ApplyMode(mode.width, mode.height, mode.vSyncCount);
}

platform::sdl::View WindowGame::view() const {
    return {camera_, display_->width(), display_->height(), platform::Vector2::zero()};
}

void WindowGame::FitCamera(platform::Rect board) {
    if (camera_ == nullptr) return;
    // The level's top bar holds the band above the board; the plain status line stands in only
    // before the game has one.
    const float band = game_.topBar()
                           ? static_cast<float>(display_->height()) * ombrix::economy::topbar::GameTopBar::barShare
                           : static_cast<float>(status_->lineHeight()) * statusBandLines;
    // The level's booster bar holds the band below it.
    const float bottom = game_.boosterBar()
                             ? static_cast<float>(display_->height()) * ombrix::economy::boosters::BoosterBar::barShare
                             : 0.0f;
    const platform::sdl::CameraFit fit{platform::Screen::safeArea(), band, boardMargin, bottom};
    fit.Apply(*camera_, board);
}

std::string WindowGame::Status() const {
    std::string text = devtools::StatusLine::Text(game_.level(), *game_.board(), game_.space());
    if (game_.Ended()) text += game_.Won() ? "   won" : "   lost";
    return text;
}

void WindowGame::Render() {
    drawer_->stats().Reset();
    // The first scene drawn clears the frame, so that a frame whose bottom stayed as it was can
    // be drawn from the picture kept of it.
    const bool board = game_.board() && canvasGraphics_;
    if (board) {
        DrawBoard();
        canvas_->Draw(canvasGraphics_->BuildDrawList());
    }
    FollowMapScene();
    const bool world = mapGraphics_ && DrawMapWorld(!board);
    if (!board && !world) ClearFrame(*display_, backdrop);
    // A level whose first steps run shows its interface before its board.
    if (!board && canvasGraphics_) canvas_->Draw(canvasGraphics_->BuildDrawList());
    if (mapGraphics_) canvas_->Draw(mapGraphics_->BuildDrawList());
    if (persistentGraphics_) canvas_->Draw(persistentGraphics_->BuildDrawList());
    if (levelToolsGraphics_ && !mapGraphics_) canvas_->Draw(levelToolsGraphics_->BuildDrawList());
    canvas_->EndFrame();
    drawer_->EndFrame();
    status_->EndFrame();
    labels_->EndFrame();
    atlas_->EndFrame();
    // A store's or an ad's sheet lies over the game, as the phone's own does.
    sheets_->Draw(display_->width(), display_->height());
    sheets_->EndFrame();
    // The testers' panel over everything the game drew.
    if (testPanel_) testPanel_->Draw();
}

std::optional<uint64_t> WindowGame::FrameDigest() {
    platform::sdl::FrameDigest digest;
    if (!TestPanelOverlay::Digest(digest)) return std::nullopt;
    digest.Add(display_->width());
    digest.Add(display_->height());
    const bool board = game_.board() && canvasGraphics_;
    digest.Add(board);
    if (board) {
        const platform::Rect bounds = devtools::BoardSketch::Bounds(*game_.board());
        FitCamera(bounds);
        drawer_->Digest(*game_.composition().scene, view(), digest);
        if (!game_.topBar()) digest.Text(Status());
    }
    FollowMapScene();
    if (mapGraphics_) {
        auto& root = *game_.composition().root;
        auto* container = root.SceneContainer();
        const auto exchanger = container ? container->tryResolve<ombrix::ui::UIAndWorldCameraPosExchanger>() : nullptr;
        const platform::Camera* camera = exchanger ? exchanger->GetMainCamera() : nullptr;
        if (auto* scene = root.Scenes().activeScene(); scene && camera)
            drawer_->Digest(*scene, {camera, display_->width(), display_->height(), platform::Vector2::zero()}, digest);
    }
    for (platform::CanvasRegistry* canvas : {canvasGraphics_.get(), mapGraphics_.get(), persistentGraphics_.get(),
                                             mapGraphics_ ? nullptr : levelToolsGraphics_.get()}) {
        digest.Add(canvas != nullptr);
        if (canvas) platform::sdl::CanvasDrawer::Digest(canvas->BuildDrawList(), digest);
    }
    return digest.value();
}

bool WindowGame::PresentIfChanged() {
    const std::optional<uint64_t> digest = FrameDigest();
    if (digest && presentedDigest_ == digest) return false;
    Render();
    display_->Present();
    presentedDigest_ = digest;
    return true;
}

void WindowGame::KeepPictures(bool keep) {
    keepPictures_ = keep;
    drawer_->KeepPictures(keep);
}

bool WindowGame::DrawMapWorld(bool clear) {
    // The map's world (the decoration room) lies behind its interface, seen by its main camera.
    auto& root = *game_.composition().root;
    auto* scene = root.Scenes().activeScene();
    auto* container = root.SceneContainer();
    const auto exchanger = container ? container->tryResolve<ombrix::ui::UIAndWorldCameraPosExchanger>() : nullptr;
    const platform::Camera* camera = exchanger ? exchanger->GetMainCamera() : nullptr;
    if (scene == nullptr || camera == nullptr) return false;
    const platform::sdl::View seen{camera, display_->width(), display_->height(), platform::Vector2::zero()};
    if (clear)
        drawer_->DrawOnClear(*scene, seen, backdrop);
    else
        drawer_->Draw(*scene, seen);
    return true;
}

void WindowGame::DrawBoard() {
    const platform::Rect board = devtools::BoardSketch::Bounds(*game_.board());
    FitCamera(board);
    const platform::sdl::View seen = view();
    drawer_->DrawOnClear(*game_.composition().scene, seen, backdrop);
    // The board is its scene: the cells, pieces and effects are the scene bodies the drawer draws.

    if (game_.topBar()) {
        statusArea_ = {
            0, 0, display_->width(),
            static_cast<int>(static_cast<float>(display_->height()) * ombrix::economy::topbar::GameTopBar::barShare)};
        return;
    }
    // The status line sits just above the board's top edge, centred over it.
    const platform::Vector2 topLeft = seen.ToPixel(platform::Vector3(board.x, board.y + board.height, 0.0f));
    const platform::Vector2 topRight =
        seen.ToPixel(platform::Vector3(board.x + board.width, board.y + board.height, 0.0f));
    const int line = status_->lineHeight();
    const int centreX = static_cast<int>((topLeft.x + topRight.x) * 0.5f);
    const int centreY = static_cast<int>(topLeft.y) - line;
    const std::string text = Status();
    status_->DrawCentred(text, centreX, centreY, statusColour);
    statusArea_ = {static_cast<int>(topLeft.x), centreY - line, static_cast<int>(topRight.x - topLeft.x), 2 * line};
}

int WindowGame::PlaySeededRun(const velmora::app::CommandLine& line, std::ostream& out, std::ostream& err) {
    sheetsShown_.reset();
    return velmora::app::PlayLevels(game_, line, out, err, [this] {
        if (!LoadToMap()) return false;
        // The boot was drawn by its own frames; from the map on every frame the run steps is.
        game_.composition().onFrame = [this] { ShowSteppedFrame(); };
        return true;
    });
}

void WindowGame::ShowSteppedFrame() {
    // Closed at any time, its boot among it: nothing more is drawn, and the run ends.
    if (!closed_) PollEvents();
    if (closed_) {
        // The run hears it between two levels; the window draws no more meanwhile.
        platform::QuitRequest::Request();
        return;
    }
    // Each level of the run is a game scene of its own: its canvas is followed once it is there.
    if (game_.composition().scene && followedGameScene_ != game_.composition().scene.get()) FollowGameSceneCanvas();
    PresentIfChanged();
}

void WindowGame::RunInRealTime() {
    const double frame = static_cast<double>(velmora::app::GameComposition::frameMicros) / 1e6;
    double last = platform::sdl::SecondsNow();
    double owed = 0.0;
    while (!closed_) {
        PollEvents();
        const double now = platform::sdl::SecondsNow();
        owed += std::min(now - last, longestFrame);
        last = now;
        bool stepped = false;
        while (owed >= frame && !closed_ && !platform::QuitRequest::Requested()) {
            Step();
            owed -= frame;
            stepped = true;
        }
        // Nothing changes between two game steps: without one the frame shown stands. A step
        // that changed nothing drawn (the map at rest, a dialogue waiting) is not drawn again.
        // The loop rests until the next step is due, or an event comes.
        if (stepped) PresentIfChanged();
        platform::sdl::RestFor(frame - (platform::sdl::SecondsNow() - last) - owed);
    }
}

}  // namespace velmora::window
