#pragma once
// The developer's text console: a line typed into its field is echoed, run as the matching
// command's routine and answered in rich text. The console is reached through Instance, which
// finds one in the active scene or makes one from the "QConsole" template, inactive; showing it
// writes the two hints. A line's routine runs on the hidden "DebugConsoleUpdater" object, so a
// command goes on while the console is hidden, and
//   1. a line's routine is stepped once a turn while no cancel is asked;
//   2. a cancel is noticed after the next step, so that step's text is still printed;
//   3. a new line while one runs starts a second routine beside it.
#include <optional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class Button;
class GameObject;
class InputField;
class UIText;
}  // namespace platform

namespace ombrix::devtools {

// The routines of the console's lines run on this object's component.
class DebugConsoleUpdater final : public platform::Cloneable<DebugConsoleUpdater, platform::RoutineBehaviour> {};

class QConsole final : public platform::Cloneable<QConsole> {
public:
    static constexpr const char* TemplateName = "QConsole";
    static constexpr const char* UpdaterName = "DebugConsoleUpdater";
    // How many of the buffer's last lines the output shows; the buffer itself keeps them all.
    static constexpr size_t ShownLines = 30;

    QConsole() = default;
    QConsole(const QConsole& other);
    void onCloned(const platform::CloneMap& map) override;

    // The console of the active scene, made from the template when the scene has none; none
    // while nothing plays or there is no scene.
    static QConsole* Instance();
    // The console Instance last found or made, while it lives; it neither looks nor makes one.
    static QConsole* Current();
    static DebugConsoleUpdater* Updater();

    platform::Ref<platform::UIText> output;
    platform::Ref<platform::InputField> input;
    platform::Ref<platform::Button> enter;
    platform::Ref<platform::Button> cancel;

    // Takes the field's text as a line (Return in the focused field does the same).
    void OnSubmit();
    void OnCancel() { cancelRequest_ = true; }
    // Runs the text as a line, as OnSubmit does with the field's text.
    void Submit(const std::string& text);
    void WriteLine(const std::string& text);
    // Empties the buffer and writes the hints again.
    void Clear();
    const std::string& buffer() const { return builder_; }
    // Raised with every line written, as it is written.
    platform::Event<const std::string&> written;
    bool running() const { return running_ > 0; }
    // The field takes the keyboard while the console is shown.
    bool InputFocused() const;

    static std::string ColorizeText(const std::string& text, std::optional<platform::Color> color = std::nullopt,
                                    bool bold = false, bool italic = false);
    static std::string Success(const std::string& text);
    static std::string Error(const std::string& text);
    static std::string Warning(const std::string& text);
    static std::string Alias(const std::string& text);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void update() override;
    void Hello();
    void ShowRunning(bool running);
    static platform::Routine Execute(platform::Ref<QConsole> console, std::string text);
    // Held by a line's routine while it runs: the routine may end early, its object destroyed
    // under it (a "scene destroy" of the updater it runs on), and the console still learns
    // that the line is over.
    class RunningLine;

    std::string builder_;
    bool wasFocused_ = false;
    bool cancelRequest_ = false;
    int running_ = 0;
    bool wired_ = false;
};

// The console's template: a canvas over the screen's lower half with the output, the field and
// the enter and cancel buttons.
const platform::GameObject& QConsoleTemplate();

}  // namespace ombrix::devtools
