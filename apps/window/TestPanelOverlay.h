#pragma once
// The testers' panel drawn in the window with the immediate-mode GUI, over the map or the level:
// 1. while the scene's panel shows its open button, "Show Ombrix Test" (200 x 100) is drawn in
//    the top left corner; a click opens the panel;
// 2. the open panel is a window: locked, a password field and Enter; unlocked, the feature
//    areas as tabs, each with its cheats (a field where the cheat reads one, then its button),
//    the clock option, test-ads and difficulty labels, Close and Close tests;
// 3. once unlocked, the frame-rate monitor and the log console (the last lines of the log) are
//    windows of their own.
// Events the GUI wants (a click on its windows, typing into its fields) do not reach the game.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/Log.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace platform::sdl {
class FrameDigest;
class ImGuiLayer;
}  // namespace platform::sdl

namespace velmora::window {

class TestPanelOverlay final {
public:
    static constexpr size_t ConsoleLines = 200;

    // Without a window (an off-screen display) the pointer events are read here.
    TestPanelOverlay(SDL_Window* window, SDL_Renderer* renderer);
    ~TestPanelOverlay();
    TestPanelOverlay(const TestPanelOverlay&) = delete;
    TestPanelOverlay& operator=(const TestPanelOverlay&) = delete;

    // True when the GUI takes the event.
    bool ProcessEvent(const SDL_Event& event);
    // Builds and draws this frame's windows onto the renderer.
    void Draw();
    // Adds to the digest what Draw would draw while it draws only what stays as it is (nothing,
    // or the open button, which changes only with an event); false when it draws windows that
    // change on their own (the open panel, the frame-rate monitor, the log).
    static bool Digest(platform::sdl::FrameDigest& digest);

    // Where the open button's window stands, in renderer pixels (top-left origin).
    static constexpr float OpenButtonX = 8.0f;
    static constexpr float OpenButtonY = 80.0f;
    // What the last Draw drew.
    bool openButtonDrawn() const { return openButtonDrawn_; }
    bool panelDrawn() const { return panelDrawn_; }
    // Where the last Draw drew a control of the open panel, in renderer pixels: a cheat's button
    // by the cheat's name, its field by the name and "/field", an area's tab by the area's name,
    // "Password" and "Enter". None when it was not drawn.
    struct DrawnRect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    std::optional<DrawnRect> DrawnControl(const std::string& name) const;

private:
    class ConsoleSink;
    void DrawPanel();
    void DrawOverlays();

    std::unique_ptr<platform::sdl::ImGuiLayer> gui_;

    bool openButtonDrawn_ = false;
    bool panelDrawn_ = false;
    bool frameRateShown_ = true;
    bool consoleShown_ = false;
    size_t selectedArea_ = 0;
    std::string password_;
    std::unique_ptr<ConsoleSink> console_;
    std::map<std::string, DrawnRect> drawn_;
};

}  // namespace velmora::window
