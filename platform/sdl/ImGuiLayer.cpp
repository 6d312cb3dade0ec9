/*
 * Runs a GUI context over the SDL renderer in one of two modes, fixed at construction by whether a
 * window was given. With a window, ImGui's SDL2 backend supplies input, display size and time;
 * without one, TakeInput and BeginFrame fill the same ImGuiIO fields by hand. Events go in through
 * ProcessEvent, then BeginFrame opens the frame and EndFrame closes and draws it.
 */
#include "platform/sdl/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <utility>

#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>

namespace platform::sdl {

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer), windowBackend_(window) {
    IMGUI_CHECKVERSION();
    // The context comes first: GetIO, the style and both backends work on the current context.
    ImGui::CreateContext();
    // The game keeps its own files; the GUI writes no layout file next to them.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    if (windowBackend_)
        ImGui_ImplSDL2_InitForSDLRenderer(window);
    else
        // Without the window's backend the keys a field edits with are mapped here.
        for (const auto& [key, scancode] :
             {std::pair{ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE}, std::pair{ImGuiKey_Delete, SDL_SCANCODE_DELETE},
              std::pair{ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT}, std::pair{ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
              std::pair{ImGuiKey_Enter, SDL_SCANCODE_RETURN}})
            ImGui::GetIO().KeyMap[key] = scancode;
    ImGui_ImplSDLRenderer_Init(renderer);
}

// Takes down in the reverse order of the constructor: the backends still reach into the context
// while they shut down.
ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplSDLRenderer_Shutdown();
    if (windowBackend_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::TakeInput(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            io.MousePos = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            // ImGui counts left 0, right 1, middle 2, while SDL has middle 2 and right 3. A side
            // button also lands on 2.
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
            io.MouseDown[button] = event.type == SDL_MOUSEBUTTONDOWN;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int scancode = static_cast<int>(event.key.keysym.scancode);
            // KeysDown is indexed by scancode, as the constructor's KeyMap entries expect; a code
            // beyond the array is dropped.
            if (scancode >= 0 && scancode < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)))
                io.KeysDown[scancode] = event.type == SDL_KEYDOWN;
            break;
        }
        case SDL_TEXTINPUT: io.AddInputCharactersUTF8(event.text.text); break;
        default: break;
    }
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    if (windowBackend_)
        ImGui_ImplSDL2_ProcessEvent(&event);
    else
        TakeInput(event);
    // The capture flags were worked out by the latest NewFrame, so the answer follows the windows
    // as they stood then.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplSDLRenderer_NewFrame();
    if (windowBackend_) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
        // A fixed step: GUI time advances by frames, not by the clock.
        io.DeltaTime = 1.0f / 60.0f;
    }
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform::sdl
