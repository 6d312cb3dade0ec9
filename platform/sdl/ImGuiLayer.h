#pragma once
// The immediate-mode GUI on the SDL renderer, for developer windows drawn over the game. One at a
// time: it owns the GUI's context. With a window the GUI's SDL backend reads the window; without
// one (an off-screen display) the pointer events are handed to the GUI here, in renderer pixels.
// Between BeginFrame and EndFrame the caller builds its windows with the GUI's own calls.
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace platform::sdl {

class ImGuiLayer final {
public:
    ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // True when the GUI takes the event (the pointer over its windows, typing into its fields).
    bool ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    // Draws the frame's windows onto the renderer.
    void EndFrame();

private:
    // Without the window's backend: the pointer, the editing keys and the typed text.
    void TakeInput(const SDL_Event& event);

    SDL_Renderer* renderer_;
    bool windowBackend_;
};

}  // namespace platform::sdl
