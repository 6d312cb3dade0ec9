/*
 * Draws the testers' panel with imgui from the state held in TestPopupManager, and passes clicks
 * and typing back to it. Draw runs once a frame between BeginFrame and EndFrame: it forgets the
 * last frame's rectangles, then draws the open button, the main panel and the small overlays as
 * the manager's flags say. DrawnControl answers from the rectangles noted on the way. Digest reads
 * the same flags without drawing, so a new kind of window must be made known to both. ConsoleSink
 * gathers log lines all the while, whether or not the console is shown.
 */
#include "apps/window/TestPanelOverlay.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <imgui.h>

#include "devtools/test_panel/CheatCommand.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/FrameDigest.h"
#include "platform/sdl/ImGuiLayer.h"

namespace velmora::window {

namespace {

using ombrix::devtools::TestPopupManager;

// Counts the closing zero, so a field holds at most 127 bytes.
constexpr size_t FieldBytes = 128;

// A text field over a string of the panel: the string is the model, the buffer only this frame's.
bool TextField(const char* label, std::string& text, ImGuiInputTextFlags flags = 0) {
    // The zero-filled buffer and the copy of one byte less than its size keep the text terminated,
    // however long the string is.
    std::array<char, FieldBytes> buffer{};
    std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    // InputText returns true only when the text was edited, so an untouched string is never
    // written back. With the EnterReturnsTrue flag it would mean something else.
    if (!ImGui::InputText(label, buffer.data(), buffer.size(), flags)) return false;
    text = buffer.data();
    return true;
}

// The rectangle of the item just drawn.
TestPanelOverlay::DrawnRect LastItem() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// A label written with the game's colour tags, as imgui shows text: the tags left out.
std::string PlainLabel(const std::string& tagged) {
    std::string plain;
    bool inTag = false;
    for (const char c : tagged) {
        if (c == '<') inTag = true;
        // Stands between the two tests so that both brackets are dropped: at '<' inTag is already
        // true, at '>' it is not yet false. "<b>On</b>" becomes "On".
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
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
        // The lock covers both the append and the trimming, so a reader never sees more than
        // ConsoleLines lines; the 201st line pushes out the oldest.
        const std::lock_guard lock(mutex_);
        lines_.push_back(std::string(platform::toString(level)) + ": " + std::string(text));
        while (lines_.size() > ConsoleLines) lines_.pop_front();
    }
    // Returns a copy, so the lock is not held while the console draws the lines.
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

// Defined here, where ImGuiLayer and ConsoleSink are complete types; the header only declares
// them, and unique_ptr needs the whole type to delete.
TestPanelOverlay::~TestPanelOverlay() = default;

bool TestPanelOverlay::ProcessEvent(const SDL_Event& event) { return gui_->ProcessEvent(event); }

std::optional<TestPanelOverlay::DrawnRect> TestPanelOverlay::DrawnControl(const std::string& name) const {
    const auto found = drawn_.find(name);
    if (found == drawn_.end()) return std::nullopt;
    return found->second;
}

bool TestPanelOverlay::Digest(platform::sdl::FrameDigest& digest) {
    const TestPopupManager* panel = TestPopupManager::Instance();
    const bool shown = panel && panel->gameObject().activeInHierarchy();
    // Added even when false, so that a panel that appears or goes changes the digest.
    digest.Add(shown);
    if (!shown) return true;
    digest.Add(panel->IsOpenButtonShown());
    // The console counts only with both flags set, the same test DrawOverlays makes. On false
    // WindowGame has no digest to compare and draws the frame anew.
    return !panel->mainPanelShown && !panel->addPowerupTextShown && !panel->frameRateMonitorShown &&
           !(panel->logConsoleShown && panel->logConsoleOpen);
}

void TestPanelOverlay::Draw() {
    // Begun and ended even when there is no panel, so the GUI's frames stay paired.
    gui_->BeginFrame();
    drawn_.clear();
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
        // Read after the button was handled, so a click that sets the flag shows the panel in the
        // same frame.
        if (panel->mainPanelShown) DrawPanel();
        DrawOverlays();
    }
    gui_->EndFrame();
}

void TestPanelOverlay::DrawPanel() {
    // Draw calls this only after it found the manager, so the instance is there.
    TestPopupManager& panel = *TestPopupManager::Instance();
    panelDrawn_ = true;
    // Beside the open button, as tall as the window lets every area's controls stand in it.
    ImGui::SetNextWindowPos(ImVec2(150.0f, 12.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(480.0f, 776.0f), ImGuiCond_FirstUseEver);
    // The window's close box sets this to false; it is acted on after End, when the window is
    // finished.
    bool open = true;
    ImGui::Begin("Ombrix Test", &open, ImGuiWindowFlags_NoSavedSettings);
    if (panel.lockPasswordShown) {
        TextField("Password", panel.passwordInput, ImGuiInputTextFlags_Password);
        drawn_["Password"] = LastItem();
        const bool enter = ImGui::Button("Enter");
        // The rectangle is noted before the click is acted on, as LastItem knows only the latest
        // item. The area tabs and cheat buttons below keep the same order.
        drawn_["Enter"] = LastItem();
        if (enter) panel.ActiveTest();
        if (!panel.lockStatusText.empty()) ImGui::TextWrapped("%s", panel.lockStatusText.c_str());
    }
    if (panel.testPanelShown) {
        ImGui::Text("Clock: %s   %s", panel.timeToggleLabel.c_str(), panel.testAdsLabel.c_str());
        ImGui::Text("Difficulty: %s", panel.difficultyLevelText.c_str());
        const auto& ink = panel.tutorialsEnabledColour;
        ImGui::TextColored(ImVec4(ink[0], ink[1], ink[2], 1.0f), "Tutorials: %s", panel.tutorialsEnabledText.c_str());
        ImGui::SameLine();
        ImGui::Text("  Camera: %s", panel.zoomButtonLabel.c_str());
        ImGui::TextUnformatted(PlainLabel(panel.debugClickerLabel).c_str());
        if (ImGui::Button("FPS monitor")) panel.ToggleFrameRateMonitor();
        ImGui::SameLine();
        if (ImGui::Button("Log console")) panel.OpenLogConsole();
        ImGui::Separator();
        for (size_t area = 0; area < panel.featureAreas.size(); ++area) {
            // Three tabs to a row: areas 0, 3 and 6 start a new line, the others join the one
            // before.
            if (area % 3 != 0) ImGui::SameLine();
            const bool shown = panel.visibleFeatureArea == area;
            const bool pressed = ImGui::RadioButton(panel.featureAreas[area].c_str(), shown);
            drawn_[panel.featureAreas[area]] = LastItem();
            if (pressed) {
                // A click on the tab already open closes it, so no area needs to be open.
                if (shown)
                    panel.CloseAllFeatureArea();
                else
                    panel.OpenGivenFeatureActionsArea(area);
            }
        }
        ImGui::Separator();
        for (const auto& control : ombrix::devtools::CheatControls()) {
            if (control.area != panel.visibleFeatureArea) continue;
            // The fields of all cheats share the label "##field"; the cheat's name on the ID stack
            // keeps imgui from taking them for one widget.
            ImGui::PushID(control.name);
            if (control.field) {
                ImGui::SetNextItemWidth(140.0f);
                // The field is a pointer to a member of the panel, so typing goes straight into
                // the panel's own string.
                TextField("##field", panel.*(control.field));
                drawn_[std::string(control.name) + "/field"] = LastItem();
                ImGui::SameLine();
            }
            for (size_t more = 0; more < control.moreFields.size(); ++more) {
                // The index tells apart the "##more" fields of one cheat.
                ImGui::PushID(static_cast<int>(more));
                ImGui::SetNextItemWidth(80.0f);
                TextField("##more", panel.*(control.moreFields[more]));
                ImGui::SameLine();
                ImGui::PopID();
            }
            const bool used = ImGui::Button(control.name);
            drawn_[control.name] = LastItem();
            // Runs after the cheat's fields were drawn, so the handler finds this frame's typing
            // already in the panel.
            if (used) control.handler(panel);
            ImGui::PopID();
        }
    }
    ImGui::End();
    if (!open) panel.ClosePopup();
}

void TestPanelOverlay::DrawOverlays() {
    TestPopupManager& panel = *TestPopupManager::Instance();
    if (panel.addPowerupTextShown) {
        ImGui::SetNextWindowPos(ImVec2(8.0f, 60.0f), ImGuiCond_Always);
        // NoInputs lets the pointer through the hint, so a release over it is not taken by this
        // window.
        ImGui::Begin("##PlacingHint", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs);
        ImGui::TextUnformatted("Release on a slot to place the piece");
        ImGui::End();
    }
    if (panel.frameRateMonitorShown) {
        ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
        ImGui::Begin("FPS", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
        // imgui's figure is an average over recent frames, not the last frame alone.
        ImGui::Text("%.1f fps", static_cast<double>(ImGui::GetIO().Framerate));
        ImGui::End();
    }
    if (panel.logConsoleShown && panel.logConsoleOpen) {
        ImGui::SetNextWindowSize(ImVec2(560.0f, 260.0f), ImGuiCond_FirstUseEver);
        bool open = true;
        ImGui::Begin("Log console", &open, ImGuiWindowFlags_NoSavedSettings);
        // Unformatted, so a percent sign in a log line is printed as it is.
        for (const std::string& line : console_->lines()) ImGui::TextUnformatted(line.c_str());
        // Follows new lines only while the view is at the bottom; a tester who scrolled up keeps
        // the place.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
        ImGui::End();
        // Only the open flag is cleared; logConsoleShown stays as it was.
        if (!open) panel.logConsoleOpen = false;
    }
}

}  // namespace velmora::window
