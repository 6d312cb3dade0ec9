#include "apps/window/TestPanelOverlay.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <imgui.h>

#include "devtools/test_panel/CheatCommand.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/ImGuiLayer.h"

namespace velmora::window {

namespace {

using ombrix::devtools::TestPopupManager;

constexpr size_t FieldBytes = 128;

// A text field over a string of the panel: the string is the model, the buffer only this frame's.
bool TextField(const char* label, std::string& text, ImGuiInputTextFlags flags = 0) {
    std::array<char, FieldBytes> buffer{};
    std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    if (!ImGui::InputText(label, buffer.data(), buffer.size(), flags)) return false;
    text = buffer.data();
    return true;
}

}  // namespace

// The log's last lines for the console; a sink must not log, and it keeps a bounded tail.
class TestPanelOverlay::ConsoleSink final : public platform::LogSink {
public:
    ConsoleSink() { platform::Log::addSink(this); }
    ~ConsoleSink() override { platform::Log::removeSink(this); }
    ConsoleSink(const ConsoleSink&) = delete;
    ConsoleSink& operator=(const ConsoleSink&) = delete;

    void write(platform::LogLevel level, std::string_view text) override {
        const std::lock_guard lock(mutex_);
        lines_.push_back(std::string(platform::toString(level)) + ": " + std::string(text));
        while (lines_.size() > ConsoleLines) lines_.pop_front();
    }
    std::deque<std::string> lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

TestPanelOverlay::TestPanelOverlay(SDL_Window* window, SDL_Renderer* renderer)
    : gui_(std::make_unique<platform::sdl::ImGuiLayer>(window, renderer)), console_(std::make_unique<ConsoleSink>()) {}

TestPanelOverlay::~TestPanelOverlay() = default;

bool TestPanelOverlay::ProcessEvent(const SDL_Event& event) { return gui_->ProcessEvent(event); }

void TestPanelOverlay::Draw() {
    gui_->BeginFrame();
    openButtonDrawn_ = false;
    panelDrawn_ = false;
    if (TestPopupManager* panel = TestPopupManager::Instance(); panel && panel->gameObject().activeInHierarchy()) {
        if (panel->IsOpenButtonShown()) {
            ImGui::SetNextWindowPos(ImVec2(OpenButtonX, OpenButtonY));
            ImGui::Begin("##TestOpen", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
            if (ImGui::Button(TestPopupManager::OpenButtonLabel,
                              ImVec2(static_cast<float>(TestPopupManager::OpenButtonWidth),
                                     static_cast<float>(TestPopupManager::OpenButtonHeight))))
                panel->OpenPopup();
            ImGui::End();
            openButtonDrawn_ = true;
        }
        if (panel->mainPanelShown) DrawPanel();
        DrawOverlays();
    }
    gui_->EndFrame();
}

void TestPanelOverlay::DrawPanel() {
    TestPopupManager& panel = *TestPopupManager::Instance();
    panelDrawn_ = true;
    ImGui::SetNextWindowSize(ImVec2(460.0f, 520.0f), ImGuiCond_FirstUseEver);
    bool open = true;
    ImGui::Begin("Ombrix Test", &open, ImGuiWindowFlags_NoSavedSettings);
    if (panel.lockPasswordShown) {
        TextField("Password", panel.passwordInput, ImGuiInputTextFlags_Password);
        if (ImGui::Button("Enter")) panel.ActiveTest();
        if (!panel.lockStatusText.empty()) ImGui::TextWrapped("%s", panel.lockStatusText.c_str());
    }
    if (panel.testPanelShown) {
        ImGui::Text("Clock: %s   %s", panel.timeToggleLabel.c_str(), panel.testAdsLabel.c_str());
        ImGui::Text("Difficulty: %s", panel.difficultyLevelText.c_str());
        if (ImGui::Button("FPS monitor")) panel.ToggleFrameRateMonitor();
        ImGui::SameLine();
        if (ImGui::Button("Log console")) panel.OpenLogConsole();
        ImGui::Separator();
        for (size_t area = 0; area < panel.featureAreas.size(); ++area) {
            if (area % 3 != 0) ImGui::SameLine();
            const bool shown = panel.visibleFeatureArea == area;
            if (ImGui::RadioButton(panel.featureAreas[area].c_str(), shown)) {
                if (shown)
                    panel.CloseAllFeatureArea();
                else
                    panel.OpenGivenFeatureActionsArea(area);
            }
        }
        ImGui::Separator();
        for (const auto& control : ombrix::devtools::CheatControls()) {
            if (control.area != panel.visibleFeatureArea) continue;
            ImGui::PushID(control.name);
            if (control.field) {
                ImGui::SetNextItemWidth(140.0f);
                TextField("##field", panel.*(control.field));
                ImGui::SameLine();
            }
            if (ImGui::Button(control.name)) (panel.*(control.handler))();
            ImGui::PopID();
        }
    }
    ImGui::End();
    if (!open) panel.ClosePopup();
}

void TestPanelOverlay::DrawOverlays() {
    TestPopupManager& panel = *TestPopupManager::Instance();
    if (panel.frameRateMonitorShown) {
        ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
        ImGui::Begin("FPS", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
        ImGui::Text("%.1f fps", static_cast<double>(ImGui::GetIO().Framerate));
        ImGui::End();
    }
    if (panel.logConsoleShown && panel.logConsoleOpen) {
        ImGui::SetNextWindowSize(ImVec2(560.0f, 260.0f), ImGuiCond_FirstUseEver);
        bool open = true;
        ImGui::Begin("Log console", &open, ImGuiWindowFlags_NoSavedSettings);
        for (const std::string& line : console_->lines()) ImGui::TextUnformatted(line.c_str());
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
        ImGui::End();
        if (!open) panel.logConsoleOpen = false;
    }
}

}  // namespace velmora::window
