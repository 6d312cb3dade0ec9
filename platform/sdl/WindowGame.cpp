#include "platform/sdl/WindowGame.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <utility>

#include "app/StatusLine.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/touch/MonkeyControlProvider.h"
#include "match3/runtime/touch/TouchControlProvider.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace platform::sdl {

using namespace ombrix::gameplay::match3;

namespace {

// The status text is a fortieth of the screen's height, never smaller than can be read.
constexpr int statusDivisor = 40;
constexpr int smallestText = 14;
// Piece labels (placeholders only) are smaller than the status line.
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
constexpr Rgba backdrop{24, 28, 40, 255};
constexpr Rgba statusColour{240, 240, 240, 255};

}  // namespace

const int WindowGame::developerKey = SDLK_F2;
const int WindowGame::mapButtonPreviewKey = SDLK_F3;
const int WindowGame::rewardFlightPreviewKey = SDLK_F4;
const int WindowGame::livesPreviewKey = SDLK_F5;

WindowGame::WindowGame(velmora::app::GameOptions options, std::unique_ptr<Display> display, Player player)
    : options_(options), display_(std::move(display)), player_(player), game_(std::move(options)) {
    scopedInput_ = std::make_unique<ScopedInput>(input_);
    atlas_ = std::make_unique<SpriteAtlas>(display_->renderer(), options_.assets / "sprites");
    Resize();
}

WindowGame::~WindowGame() = default;

const std::string& WindowGame::error() const { return game_.error(); }

bool WindowGame::Load() {
    if (!game_.Load()) return false;
    camera_ = game_.composition().camera;
    pointer_ = std::make_unique<EventSystem>(*game_.composition().scene);
    canvasGraphics_ = std::make_unique<CanvasRegistry>(*game_.composition().scene);
    developer_ = std::make_unique<DeveloperPopup>(*game_.composition().popups, *game_.composition().popupCatalog);
    mapButtonPreview_ = std::make_unique<MapButtonPreview>(*game_.composition().scene);
    rewardFlightPreview_ = std::make_unique<RewardFlightPreview>(*game_.composition().scene);
    auto& root = *game_.composition().root;
    persistentGraphics_ = std::make_unique<CanvasRegistry>(root.Persistent());
    // A map scene's canvas goes with it, before its objects do.
    sceneUnloading_ = root.Scenes().sceneUnloading.connect([this](const std::string&) {
        if (pressedPointer_ == mapPointer_.get()) pressedPointer_ = nullptr;
        if (pressedPointer_ == nullptr) canvasPress_.reset();
        mapPointer_.reset();
        mapGraphics_.reset();
    });
    livesPreview_ = std::make_unique<LivesPreview>(*game_.composition().scene);
    if (player_ == Player::Person) {
        // The seeded player's provider stands down and the space's own pointer reader, which the
        // seeded player's reader switched off, takes the board back. Done once, at the start.
        for (const auto& provider : game_.space()->context()->GetAll<TouchControlProvider>())
            provider->SetEnabled(dynamic_cast<MonkeyControlProvider*>(provider.get()) == nullptr);
    }
    return true;
}

void WindowGame::FollowMapScene() {
    if (mapGraphics_ || !persistentGraphics_) return;
    auto& scenes = game_.composition().root->Scenes();
    if (scenes.activeSceneName() != velmora::app::GameRoot::MapSceneName || !scenes.activeScene()) return;
    mapGraphics_ = std::make_unique<CanvasRegistry>(*scenes.activeScene());
    mapPointer_ = std::make_unique<EventSystem>(*scenes.activeScene());
}

void WindowGame::Resize() {
    const int pixelWidth = display_->width();
    const int pixelHeight = display_->height();
    int windowWidth = pixelWidth;
    int windowHeight = pixelHeight;
    if (display_->window() != nullptr) SDL_GetWindowSize(display_->window(), &windowWidth, &windowHeight);
    input_.SetSizes(pixelWidth, pixelHeight, windowWidth, windowHeight);
    ScreenInfo screen = Screen::current();
    screen.width = pixelWidth;
    screen.height = pixelHeight;
    screen.orientation = pixelHeight >= pixelWidth ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    Screen::set(screen);
    status_ = std::make_unique<TextPainter>(display_->renderer(), std::max(smallestText, pixelHeight / statusDivisor));
    labels_ = std::make_unique<TextPainter>(display_->renderer(), std::max(smallestLabel, pixelHeight / labelDivisor));
    drawer_ = std::make_unique<SceneDrawer>(display_->renderer(), *atlas_, *labels_);
    canvas_ = std::make_unique<CanvasDrawer>(display_->renderer(), *drawer_, pixelHeight);
}

bool WindowGame::PressCanvas(CanvasPress pointer, Vector2 screenPoint) {
    // The canvas follows one press at a time; a second pointer meanwhile plays on the board.
    FollowMapScene();
    EventSystem* target = mapPointer_ ? mapPointer_.get() : pointer_.get();
    if (!target || canvasPress_ || target->Hit(screenPoint) == nullptr) return false;
    target->PointerDown(screenPoint);
    canvasPress_ = pointer;
    pressedPointer_ = target;
    return true;
}

bool WindowGame::ReleaseCanvas(CanvasPress pointer, Vector2 screenPoint) {
    if (canvasPress_ != pointer) return false;
    canvasPress_.reset();
    if (pressedPointer_) pressedPointer_->PointerUp(screenPoint);
    pressedPointer_ = nullptr;
    return true;
}

bool WindowGame::ToCanvas(const SDL_Event& event) {
    // The mouse SDL makes of a finger is that finger: it follows the finger's fate.
    const bool fingerHeld = canvasPress_ && !canvasPress_->mouse;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return fingerHeld;
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            const Vector2 at =
                input_.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return event.type == SDL_MOUSEBUTTONDOWN ? PressCanvas({}, at) : ReleaseCanvas({}, at);
        }
        case SDL_MOUSEMOTION:
            return event.motion.which == SDL_TOUCH_MOUSEID ? fingerHeld : canvasPress_ == CanvasPress{};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            const CanvasPress finger{false, static_cast<int64_t>(event.tfinger.fingerId)};
            const Vector2 at = input_.FromFinger(event.tfinger.x, event.tfinger.y);
            return event.type == SDL_FINGERDOWN ? PressCanvas(finger, at) : ReleaseCanvas(finger, at);
        }
        case SDL_FINGERMOTION: return canvasPress_ == CanvasPress{false, static_cast<int64_t>(event.tfinger.fingerId)};
        default: return false;
    }
}

void WindowGame::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resize();
            return;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) closed_ = true;
            if (event.key.keysym.sym == developerKey && developer_) developer_->Open();
            if (event.key.keysym.sym == mapButtonPreviewKey && mapButtonPreview_) mapButtonPreview_->Play();
            if (event.key.keysym.sym == rewardFlightPreviewKey && rewardFlightPreview_)
                rewardFlightPreview_->Play(RewardFlightPreview::StyleFor(event.key.keysym.mod));
            if (event.key.keysym.sym == livesPreviewKey && livesPreview_) livesPreview_->Press();
            break;
        default: break;
    }
    if (ToCanvas(event)) return;
    input_.Push(event);
}

void WindowGame::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

void WindowGame::Step() {
    if (!game_.board()) return;
    if (player_ == Player::Seeded) {
        game_.Step();
        return;
    }
    input_.BeginFrame();
    // What was typed goes to the field a press selected, on the map or in the level.
    const std::string typed = input_.inputString();
    for (EventSystem* pointer : {mapPointer_.get(), pointer_.get()})
        if (pointer) pointer->Type(typed);
    game_.composition().Frame();
}

View WindowGame::view() const { return {camera_, display_->width(), display_->height(), Vector2::zero()}; }

void WindowGame::FitCamera(Rect board) {
    if (camera_ == nullptr) return;
    // The level's top bar holds the band above the board; the plain status line stands in only
    // before the game has one.
    const float band = game_.topBar() ? static_cast<float>(display_->height()) * velmora::app::GameTopBar::barShare
                                      : static_cast<float>(status_->lineHeight()) * statusBandLines;
    // The level's booster bar holds the band below it.
    const float bottom =
        game_.boosterBar() ? static_cast<float>(display_->height()) * velmora::app::BoosterBar::barShare : 0.0f;
    const CameraFit fit{Screen::safeArea(), band, boardMargin, bottom};
    fit.Apply(*camera_, board);
}

std::string WindowGame::Status() const {
    std::string text = velmora::app::StatusLine::Text(options_.level, *game_.board(), game_.space());
    if (game_.Ended()) text += game_.Won() ? "   won" : "   lost";
    return text;
}

void WindowGame::Render() {
    SDL_Renderer* renderer = display_->renderer();
    SDL_SetRenderDrawColor(renderer, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    SDL_RenderClear(renderer);
    if (game_.board()) {
        DrawBoard();
        canvas_->Draw(canvasGraphics_->BuildDrawList());
    }
    FollowMapScene();
    if (mapGraphics_) canvas_->Draw(mapGraphics_->BuildDrawList());
    if (persistentGraphics_) canvas_->Draw(persistentGraphics_->BuildDrawList());
    canvas_->EndFrame();
    status_->EndFrame();
    labels_->EndFrame();
    atlas_->EndFrame();
}

void WindowGame::DrawBoard() {
    const Rect board = velmora::app::BoardSketch::Bounds(*game_.board());
    FitCamera(board);
    const View seen = view();
    drawer_->Draw(*game_.composition().scene, seen);
    // The board is its scene: the cells, pieces and effects are the scene bodies the drawer draws.

    if (game_.topBar()) {
        statusArea_ = {0, 0, display_->width(),
                       static_cast<int>(static_cast<float>(display_->height()) * velmora::app::GameTopBar::barShare)};
        return;
    }
    // The status line sits just above the board's top edge, centred over it.
    const Vector2 topLeft = seen.ToPixel(Vector3(board.x, board.y + board.height, 0.0f));
    const Vector2 topRight = seen.ToPixel(Vector3(board.x + board.width, board.y + board.height, 0.0f));
    const int line = status_->lineHeight();
    const int centreX = static_cast<int>((topLeft.x + topRight.x) * 0.5f);
    const int centreY = static_cast<int>(topLeft.y) - line;
    const std::string text = Status();
    status_->DrawCentred(text, centreX, centreY, statusColour);
    statusArea_ = {static_cast<int>(topLeft.x), centreY - line, static_cast<int>(topRight.x - topLeft.x), 2 * line};
}

void WindowGame::RunInRealTime() {
    const double frame = static_cast<double>(velmora::app::GameComposition::frameMicros) / 1e6;
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0.0;
    while (!closed_) {
        PollEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        owed += std::min(static_cast<double>(now - last) / ticks, longestFrame);
        last = now;
        bool stepped = false;
        while (owed >= frame && !closed_) {
            Step();
            owed -= frame;
            stepped = true;
        }
        // Nothing changes between two game steps: without one the frame shown stands, and a
        // millisecond's rest keeps the loop from spinning where the display has no vsync.
        if (!stepped) {
            SDL_Delay(1);
            continue;
        }
        Render();
        display_->Present();
    }
}

}  // namespace platform::sdl
