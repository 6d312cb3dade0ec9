/*
 * Runs typed lines as routines and shows their answers as rich text. A line goes from OnSubmit or
 * Submit, trimmed and echoed, into a coroutine on a separate updater object; that coroutine steps
 * the command's routine, whose texts come back through WriteLine into the buffer, the written
 * event and the output label. The console and the updater are found or made on demand and
 * remembered in two static references. Lines share the cancel flag and the running count, which
 * RunningLine ties to each coroutine's lifetime.
 */
#include "devtools/console/QConsole.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "devtools/console/Commands.h"
#include "devtools/console/ConsoleText.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/input/Input.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Application.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace ombrix::devtools {

namespace {

using consoletext::Lower;
using consoletext::Trimmed;

// The console known to Instance, and the object its lines run on.
platform::Ref<QConsole>& Known() {
    static platform::Ref<QConsole> known;
    return known;
}
platform::Ref<DebugConsoleUpdater>& KnownUpdater() {
    static platform::Ref<DebugConsoleUpdater> known;
    return known;
}

platform::Scene* ActiveScene() {
    platform::SceneManager* scenes = platform::SceneManager::main();
    return scenes ? scenes->activeScene() : nullptr;
}

template <class T>
T* FindInScene(const platform::Scene& scene) {
    for (size_t index = 0; index < scene.rootCount(); ++index)
        if (T* found = scene.root(index).getComponentInChildren<T>(true)) return found;
    return nullptr;
}

constexpr platform::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr platform::Color PanelColour{0.05f, 0.06f, 0.09f, 0.92f};
constexpr platform::Color FieldColour{0.16f, 0.18f, 0.24f, 1.0f};
constexpr platform::Color EnterColour{0.2f, 0.55f, 0.3f, 1.0f};
constexpr platform::Color CancelColour{0.7f, 0.25f, 0.2f, 1.0f};
// Over every popup and the testers' panel.
constexpr int ConsoleSortingOrder = 900;

platform::RectTransform& Area(platform::GameObject& object, platform::Vector2 min, platform::Vector2 max) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.sizeDelta = {0, 0};
    return rect;
}

platform::UIText& Label(platform::GameObject& object, const std::string& text, float size,
                        platform::TextAlignment alignment) {
    Area(object, {0, 0}, {1, 1});
    auto& label = object.addComponent<platform::UIText>();
    label.text = text;
    label.fontSize = size;
    label.alignment = alignment;
    label.raycastTarget = false;
    label.setColor(platform::Color::white());
    return label;
}

// Every button made here gets the same rectangle, so Enter and Cancel lie on top of each other;
// ShowRunning must keep just one of them active.
platform::Button& ConsoleButton(platform::GameObject& parent, const char* name, const char* text,
                                platform::Color colour) {
    platform::GameObject& object = parent.createChild(name);
    Area(object, {0.82f, 0.02f}, {0.98f, 0.12f});
    object.addComponent<platform::Image>().setColor(colour);
    auto& button = object.addComponent<platform::Button>();
    Label(object.createChild("Label"), text, 24.0f, platform::TextAlignment::Center);
    return button;
}

std::unique_ptr<platform::GameObject> MakeTemplate() {
    auto root = platform::GameObject::createDetached(QConsole::TemplateName);
    Area(*root, {0, 0}, {1, 0.5f});
    root->addComponent<platform::UICanvas>().sortingOrder = ConsoleSortingOrder;
    root->addComponent<platform::Image>().setColor(PanelColour);
    auto& console = root->addComponent<QConsole>();
    platform::GameObject& output = root->createChild("Output");
    console.output = &Label(output, "", 20.0f, platform::TextAlignment::Left);
    output.getComponent<platform::RectTransform>()->anchorMin = {0.02f, 0.15f};
    output.getComponent<platform::RectTransform>()->anchorMax = {0.98f, 0.98f};
    platform::GameObject& field = root->createChild("Input");
    Area(field, {0.02f, 0.02f}, {0.8f, 0.12f});
    field.addComponent<platform::Image>().setColor(FieldColour);
    auto& input = field.addComponent<platform::InputField>();
    input.characterLimit = 512;
    input.textComponent = &Label(field.createChild("Text"), "", 22.0f, platform::TextAlignment::Left);
    console.input = &input;
    console.enter = &ConsoleButton(*root, "Enter", "Enter", EnterColour);
    console.cancel = &ConsoleButton(*root, "Cancel", "Cancel", CancelColour);
    // Made inactive, so that the console wakes and greets only when it is first shown.
    root->setActive(false);
    return root;
}

}  // namespace

const platform::GameObject& QConsoleTemplate() {
    static const std::unique_ptr<platform::GameObject> shipped = MakeTemplate();
    return *shipped;
}

// Copies the four references alone: the buffer, the flags, the running count and the written event
// start fresh in the copy. The references still point into the source's objects until onCloned
// maps them to the clone's own.
QConsole::QConsole(const QConsole& other)
    : Cloneable<QConsole>(other), output(other.output), input(other.input), enter(other.enter), cancel(other.cancel) {}

void QConsole::onCloned(const platform::CloneMap& map) {
    output = map.map(output);
    input = map.map(input);
    enter = map.map(enter);
    cancel = map.map(cancel);
}

QConsole* QConsole::Instance() {
    platform::Ref<QConsole>& known = Known();
    if (known || !platform::Application::isPlaying()) return known.get();
    platform::Scene* scene = ActiveScene();
    if (!scene) return nullptr;
    if (QConsole* found = FindInScene<QConsole>(*scene)) {
        known = found;
        return found;
    }
    platform::GameObject& made = scene->instantiate(QConsoleTemplate());
    made.setName(TemplateName);
    made.transform().setLocalPosition({0, 0, 0});
    made.transform().setLocalScale({1, 1, 1});
    // The copy is inactive and has not woken, so awake has not registered it; without this line
    // the next call would have to search the scene again.
    known = made.getComponent<QConsole>();
    return known.get();
}

QConsole* QConsole::Current() { return Known().get(); }

DebugConsoleUpdater* QConsole::Updater() {
    platform::Ref<DebugConsoleUpdater>& known = KnownUpdater();
    if (known || !platform::Application::isPlaying()) return known.get();
    platform::Scene* scene = ActiveScene();
    if (!scene) return nullptr;
    if (auto* found = FindInScene<DebugConsoleUpdater>(*scene)) {
        known = found;
        return found;
    }
    known = &scene->createGameObject(UpdaterName).addComponent<DebugConsoleUpdater>();
    return known.get();
}

// The first console to wake becomes the known one; a later one leaves a living one in place.
// wired_ keeps the listeners from being added twice, since a second listener would submit or
// cancel twice per click.
void QConsole::awake() {
    if (!Known()) Known() = this;
    if (enter && !wired_) enter->onClick.AddListener([this] { OnSubmit(); });
    if (cancel && !wired_) cancel->onClick.AddListener([this] { OnCancel(); });
    wired_ = true;
    if (output) output->text.clear();
    if (input) input->setText("");
}

// running_ is left as it is: lines begun before a hide may still be going on the updater, and each
// counts itself out when it ends.
void QConsole::onEnable() {
    ShowRunning(false);
    cancelRequest_ = false;
    // The lines run on the updater; nothing of the console's own outlives a hide.
    platform::ComponentRoutines::StopAllCoroutines(*this);
    Hello();
}

// Only the known console clears the reference, so destroying a second one does not lose the first.
void QConsole::onDestroy() {
    if (Known().get() == this) Known() = nullptr;
}

void QConsole::update() {
    // Focus is taken from the previous update, so a Return seen on the console's very first update
    // submits nothing.
    if (wasFocused_ && platform::Input::inputString().find('\n') != std::string::npos) OnSubmit();
    wasFocused_ = InputFocused();
}

bool QConsole::InputFocused() const { return isActiveAndEnabled() && input && input->isActiveAndEnabled(); }

void QConsole::Hello() {
    WriteLine(ColorizeText("Write 'help' to see the command list.", Grey));
    WriteLine(ColorizeText("Write 'hide' to close the console.", Grey));
}

void QConsole::ShowRunning(bool running) {
    if (enter) enter->gameObject().setActive(!running);
    if (cancel) cancel->gameObject().setActive(running);
}

void QConsole::OnSubmit() {
    if (!input) return;
    const std::string text = input->text();
    input->setText("");
    Submit(text);
}

// Blank lines end here without an echo. The echo comes before the updater is looked up, so without
// an updater the line is shown but not run. For example, "  help " is echoed as "> help" in
// italics.
void QConsole::Submit(const std::string& line) {
    const std::string text = Trimmed(line);
    if (text.empty()) return;
    WriteLine("<i>> " + text + "</i>");
    DebugConsoleUpdater* updater = Updater();
    if (!updater) return;
    updater->StartCoroutine(Execute(platform::Ref<QConsole>(this), text));
}

class QConsole::RunningLine {
public:
    explicit RunningLine(platform::Ref<QConsole> console) : console_(std::move(console)) {
        console_->ShowRunning(true);
        console_->cancelRequest_ = false;
        // A count, not a flag, because lines can overlap: with two going it is 2, and running()
        // stays true until both have ended.
        ++console_->running_;
    }
    RunningLine(const RunningLine&) = delete;
    RunningLine& operator=(const RunningLine&) = delete;
    // Runs on a normal end, on a cancel and when the coroutine frame is destroyed midway. The
    // console may be gone by then, hence the check.
    ~RunningLine() {
        QConsole* console = console_.get();
        if (!console) return;
        console->cancelRequest_ = false;
        --console->running_;
        console->ShowRunning(false);
    }

private:
    platform::Ref<QConsole> console_;
};

// Static, with both parameters by value: the coroutine frame outlives the call in Submit and may
// outlive the console, so it must hold its own text and a reference it can test instead of a bare
// this.
platform::Routine QConsole::Execute(platform::Ref<QConsole> console, std::string text) {
    if (!console) co_return;
    const RunningLine running(console);
    auto routine = Commands::Execute(text, [console](const std::string& line) {
        if (console) console->WriteLine(line);
    });
    const std::shared_ptr<platform::IEnumerator> body = routine.share();
    while (body->MoveNext()) {
        // Tested after the step and before the yield, so on a cancel the wait that step asked for
        // is dropped.
        if (!console || console->cancelRequest_) break;
        platform::Instruction current = body->Current();
        co_yield current;
    }
}

void QConsole::WriteLine(const std::string& text) {
    builder_ += text;
    builder_ += '\n';
    written.raise(text);
    if (!output) return;
    // The tail that fits the output; the buffer keeps every line until it is cleared.
    const std::string shown = Trimmed(builder_);
    size_t from = shown.size();
    for (size_t lines = 0; from > 0 && lines < ShownLines; ++lines) {
        // Starting at from - 1 skips the break found last; from is above 0 here, so the
        // subtraction cannot wrap.
        const size_t breakAt = shown.rfind('\n', from - 1);
        if (breakAt == std::string::npos) {
            from = 0;
            break;
        }
        from = breakAt;
    }
    output->text = from == 0 ? shown : shown.substr(from + 1);
}

void QConsole::Clear() {
    builder_.clear();
    if (output) output->text.clear();
    Hello();
}

// Tags nest as colour, bold, italic and close in reverse. The text goes in as it is, so tags
// inside it remain tags.
std::string QConsole::ColorizeText(const std::string& text, std::optional<platform::Color> color, bool bold,
                                   bool italic) {
    std::string out;
    if (color) {
        // Each channel times 255, cut to a whole number, as two upper-case hex digits.
        const auto channel = [](float value) {
            // 0.5 gives 127.5, cut to 127 and printed as 7F. The mask holds values outside 0 to 1
            // to two digits by wrapping them: 1.5 gives 382, printed as 7E.
            return static_cast<unsigned>(static_cast<int>(value * 255.0f)) & 0xFFu;
        };
        char tag[24];
        std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X%02X>", channel(color->r), channel(color->g),
                      channel(color->b), channel(color->a));
        out += tag;
    }
    if (bold) out += "<b>";
    if (italic) out += "<i>";
    out += text;
    if (italic) out += "</i>";
    if (bold) out += "</b>";
    if (color) out += "</color>";
    return out;
}

std::string QConsole::Success(const std::string& text) { return ColorizeText(text, platform::Color{0, 1, 0, 1}, true); }
std::string QConsole::Error(const std::string& text) {
    return ColorizeText(text, platform::Color{1, 0, 0, 1}, false, true);
}
std::string QConsole::Warning(const std::string& text) {
    return ColorizeText(text, platform::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}, false, true);
}
std::string QConsole::Alias(const std::string& text) { return ColorizeText(text, platform::Color{0, 1, 1, 1}); }

}  // namespace ombrix::devtools
