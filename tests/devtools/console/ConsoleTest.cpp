// The developer console as a developer meets it: lines typed and answered on the fake clock,
// the colour markup, the six commands on a small scene tree, quick commands matched by their
// expressions, and a command that fails without breaking the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utilities/TypeRegistry.h"
#include "devtools/console/Commands.h"
#include "devtools/console/ConsoleLines.h"
#include "devtools/console/ConsoleModule.h"
#include "devtools/console/ICommand.h"
#include "devtools/console/QConsole.h"
#include "devtools/console/QuickCommand.h"
#include "platform/base/SystemInfo.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIText.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/scene/DisplayMode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace {

using ombrix::devtools::Commands;
using ombrix::devtools::QConsole;
using ombrix::devtools::QuickCommand;
using ombrix::devtools::QuickMethod;

// A command whose routine fails after its first line.
class FailingCommand final : public ombrix::devtools::ICommand {
public:
    std::string GetName() const override { return "fail"; }
    // The first step yields a line and the next one throws, so the text is already printed when
    // the failure reaches the console.
    platform::Routine Execute(std::vector<std::string>) override {
        std::string first = "before the failure";
        co_yield first;
        throw std::runtime_error("the command broke");
    }
};

// `std::to_string` writes a float with six decimals, so 7, 2.5 and "word" give "7|2.500000|word".
std::string Marked(int count, float share, std::string word) {
    return std::to_string(count) + "|" + std::to_string(share) + "|" + word;
}
// Takes a bool, which quick commands refuse. It serves only the tests of that refusal and of the
// help text.
std::string WithBool(bool) { return {}; }

// The test module uses the console's, so the registry's scan finds its command and its marked
// function. Registered before any test builds the registry.
const bool registered = [] {
    // Comes first because the test module names the console's module as its dependency. All of
    // this runs while the program's statics are initialised, ahead of `main`.
    ombrix::devtools::RegisterConsoleModules();
    auto& module = brintel::utilities::TypeRegistry::Instance().AddModule("Velmora.Tests.Console",
                                                                          {ombrix::devtools::ConsoleModuleName});
    module.Add<FailingCommand>("Velmora.Tests.FailingCommand").Base<ombrix::devtools::ICommand>();
    brintel::utilities::MethodInfo marked;
    marked.name = "Marked";
    marked.isStatic = true;
    // Marked as not public, and the tests still find and run it, so the scan is not limited to
    // public functions.
    marked.isPublic = false;
    // The blanks and the tab around the word are deliberate: the command must come out as "mark".
    // The second text is the example shown in the help, the third the description.
    marked.attributes.push_back(
        std::make_shared<QuickCommand>("  mark \t ", "1 2.5 a", "marks three values", QuickMethod::Of<&Marked>()));
    // An empty type that only gives the marked function an owner in the registry.
    struct MarkedHolder {};
    module.Add<MarkedHolder>("Velmora.Tests.MarkedHolder").Method(std::move(marked));
    return true;
}();

// Members are built in the order they are declared: the main loop, the scoped input and the scene
// manager each take an object declared above them, so the order must hold.
struct Console : ::testing::Test {
    // Sixty steps make one second of the fake clock, and the frame counts in the tests rest on
    // that.
    static constexpr float Frame = 1.0f / 60.0f;

    Console() {
        input.attach(loop);
        // A scene must be active before any test runs, since `scene()` dereferences it unchecked.
        scenes.registerScene("Console");
        scenes.setActiveScene("Console");
    }

    platform::Scene& scene() { return *scenes.activeScene(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.step(Frame);
    }
    // The lines of a line run straight, without the console: every item stepped in turn.
    static std::vector<std::string> Run(const std::string& line) {
        std::vector<std::string> out;
        auto routine = Commands::Execute(line, [&out](const std::string& text) { out.push_back(text); });
        for (int steps = 0; steps < 1000 && routine.MoveNext(); ++steps) {
        }
        return out;
    }
    // The buffer's lines.
    static std::vector<std::string> Lines(const QConsole& console) {
        // Counts on a newline after every line, the last included. For "a\nb\n" it takes "a" from
        // 0, then "b" from 2, and stops at 4, the buffer's size.
        std::vector<std::string> lines;
        size_t from = 0;
        const std::string& buffer = console.buffer();
        while (from < buffer.size()) {
            const size_t end = buffer.find('\n', from);
            lines.push_back(buffer.substr(from, end - from));
            from = end + 1;
        }
        return lines;
    }
    // Showing the console prints the two hints, so in these tests the first typed line is found at
    // index 2. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    QConsole& Shown() {
        QConsole* console = QConsole::Instance();
        EXPECT_NE(console, nullptr);
        console->gameObject().setActive(true);
        return *console;
    }

    platform::ScopedScreen screen{platform::ScreenInfo{800, 600}};
    platform::ScopedDisplayMode mode{platform::DisplayModeInfo{}};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::ScriptedInput input;
    platform::ScopedInput scopedInput{input};
    platform::SceneManager scenes{loop};
};

// Compared with their markup. They are printed when the console is shown and again after a clear.
const std::string Hint1 = "<color=#7F7F7FFF>Write 'help' to see the command list.</color>";
const std::string Hint2 = "<color=#7F7F7FFF>Write 'hide' to close the console.</color>";

TEST(ConsoleColours, WrapTheTextInTheirColourAndStyle) {
    EXPECT_EQ(QConsole::Success("ok"), "<color=#00FF00FF><b>ok</b></color>");
    EXPECT_EQ(QConsole::Error("no"), "<color=#FF0000FF><i>no</i></color>");
    EXPECT_EQ(QConsole::Warning("hm"), "<color=#FFEB04FF><i>hm</i></color>");
    EXPECT_EQ(QConsole::Alias("Type"), "<color=#00FFFFFF>Type</color>");
    // With no colour and no style the text comes back unchanged.
    EXPECT_EQ(QConsole::ColorizeText("plain"), "plain");
    // With no colour given the colour tag is left out, and bold goes outside italic.
    EXPECT_EQ(QConsole::ColorizeText("x", std::nullopt, true, true), "<b><i>x</i></b>");
}

TEST_F(Console, IsMadeFromItsTemplateInactiveAndGreetsWhenShown) {
    QConsole* console = QConsole::Instance();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->gameObject().name(), "QConsole");
    EXPECT_FALSE(console->gameObject().activeSelf());
    // The instance is made on the first call and kept, so a later call returns the same console
    // even while it is inactive.
    EXPECT_EQ(QConsole::Instance(), console);
    console->gameObject().setActive(true);
    EXPECT_EQ(Lines(*console), (std::vector<std::string>{Hint1, Hint2}));
    // The two buttons take turns: enter shows while the console is idle, cancel while a line is
    // running.
    EXPECT_TRUE(console->enter->gameObject().activeSelf());
    EXPECT_FALSE(console->cancel->gameObject().activeSelf());
}

TEST_F(Console, EchoesALineAndPrintsHelloArgumentsASecondApart) {
    QConsole& console = Shown();
    // The blanks at both ends are dropped and the command is found whatever its case, yet the echo
    // keeps the capitals as typed.
    console.input->setText("  HELLO a b ");
    console.OnSubmit();
    // The field is emptied and the buttons swapped within the submit itself, before any frame has
    // run.
    EXPECT_EQ(console.input->text(), "");
    EXPECT_TRUE(console.cancel->gameObject().activeSelf());
    EXPECT_FALSE(console.enter->gameObject().activeSelf());
    Step();
    EXPECT_EQ(Lines(console), (std::vector<std::string>{Hint1, Hint2, "<i>> HELLO a b</i>", "Hello buddy! :)", "a"}));
    // 54 frames are 0.9 of a second, just short of the wait between two arguments.
    Step(54);
    EXPECT_EQ(Lines(console).size(), 5u) << "b waits a second after a";
    // Now 62 frames have passed since "a", about 1.03 seconds, so "b" is out.
    Step(8);
    EXPECT_EQ(Lines(console).back(), "b");
    // 70 frames outlast one more second, so a wait after the last argument is over too and the
    // line has ended.
    Step(70);
    EXPECT_FALSE(console.running());
    EXPECT_TRUE(console.enter->gameObject().activeSelf());
    EXPECT_FALSE(console.cancel->gameObject().activeSelf());
}

TEST_F(Console, CancelStopsHelloAfterAtMostOneMoreLine) {
    QConsole& console = Shown();
    console.Submit("hello x y z");
    Step();
    // Five lines so far: two hints, the echo, the greeting and "x". That puts "x" at index `before
    // - 1`.
    const size_t before = Lines(console).size();
    console.cancel->onClick.Invoke();
    // Five seconds would be ample for both "y" and "z", so at most one more line means that the
    // cancel took effect.
    Step(60 * 5);
    EXPECT_LE(Lines(console).size(), before + 1);
    EXPECT_EQ(Lines(console)[before - 1], "x");
    EXPECT_FALSE(console.running());
    EXPECT_TRUE(console.enter->gameObject().activeSelf());
}

TEST_F(Console, ReturnInTheFocusedFieldSubmits) {
    QConsole& console = Shown();
    console.input->setText("help");
    // The field gets a frame before the key arrives; the newline typed next is then read by the
    // following step.
    Step();
    input.type("\n");
    Step();
    EXPECT_EQ(Lines(console)[2], "<i>> help</i>");
}

TEST_F(Console, AnUnknownWordAndAFailingCommandLeaveTheConsoleUsable) {
    QConsole& console = Shown();
    console.Submit("nosuchthing 1");
    // Submitted before the first line has had a frame. The output below shows the two taken in
    // turn, each echo followed by its own answer.
    console.Submit("fail");
    Step(3);
    console.Submit("hello");
    Step(3);
    // The failing command keeps the line it printed, then its message follows in the error style.
    // The later "hello" is answered as usual, so the exception did not stop the console.
    const auto lines = Lines(console);
    EXPECT_EQ(lines, (std::vector<std::string>{Hint1, Hint2, "<i>> nosuchthing 1</i>", "This command is not found",
                                               "<i>> fail</i>", "before the failure",
                                               "<color=#FF0000FF><i>the command broke</i></color>", "<i>> hello</i>",
                                               "Hello buddy! :)"}));
    EXPECT_FALSE(console.running());
}

TEST_F(Console, ClearEmptiesTheBufferAndHideClosesTheConsole) {
    QConsole& console = Shown();
    console.Submit("hello");
    // Wipes the greeting's output along with both echoes, then prints the hints afresh, which is
    // why exactly two lines remain.
    console.Submit("clear");
    Step(2);
    EXPECT_EQ(Lines(console), (std::vector<std::string>{Hint1, Hint2}));
    console.Submit("hide");
    Step(2);
    EXPECT_FALSE(console.gameObject().activeSelf());
    // Hiding only switches the object off; the same console is returned afterwards.
    EXPECT_EQ(QConsole::Instance(), &console);
}

TEST_F(Console, SetChangesTheDisplayAndReportsIt) {
    struct Case {
        const char* line;
        std::vector<std::string> out;
    };
    // Vsync is clamped to 0 to 2, so 5 becomes 2 and -3 becomes 0, while a resolution below 1 is
    // refused. A wrong number of values answers with an example, an unreadable one with a parsing
    // error, and an unknown setting with nothing. The frame rate goes to 20 before "default", so
    // its return to 60 is a real change.
    const Case cases[] = {
        {"set vsync 5", {"VSync is set to 2"}},
        {"set vsync -3", {"VSync is set to 0"}},
        {"set vsync", {"<color=#FF0000FF><i>set vsync 1 (example)</i></color>"}},
        {"set vsync a", {"<color=#FF0000FF><i>Error of parsing. Use only 0, 1 and 2 values.</i></color>"}},
        {"set resolution 480", {"<color=#FF0000FF><i>set resolution 480 600 (example)</i></color>"}},
        {"set resolution 480 y", {"<color=#FF0000FF><i>Error of parsing. Use only integer values.</i></color>"}},
        {"set resolution 480 600", {"Resolution is set to 480x600"}},
        {"set resolution -5 -5", {"<color=#FF0000FF><i>The resolution must be at least 1x1.</i></color>"}},
        {"set resolution 480 0", {"<color=#FF0000FF><i>The resolution must be at least 1x1.</i></color>"}},
        {"set framerate x", {"<color=#FF0000FF><i>Error of parsing. Use only integer values.</i></color>"}},
        {"set framerate 1 2", {"<color=#FF0000FF><i>set framerate 30 (example)</i></color>"}},
        {"set framerate 20", {"Frame rate is set to 20"}},
        {"set framerate default", {"Frame rate is set to 60"}},
        {"set nothing", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.line), c.out) << c.line;
    EXPECT_EQ(platform::SystemInfo::targetFrameRate(), 60);
    Run("set resolution 480 600");
    // The width is read from the display mode and the height from the screen, so both must have
    // followed the command.
    EXPECT_EQ(platform::DisplayMode::current().width, 480);
    EXPECT_EQ(platform::Screen::height(), 600);
    EXPECT_TRUE(platform::DisplayMode::current().fullScreen);
    // The default is the screen's size when the registry was built.
    const auto back = Run("set resolution default");
    ASSERT_EQ(back.size(), 1u);
    // `rfind` with position 0 can match only at the start, so this checks the beginning of the
    // line and leaves the default size open.
    EXPECT_EQ(back[0].rfind("Resolution is set to ", 0), 0u);
    EXPECT_NE(back[0], "Resolution is set to 480x600");
}

TEST_F(Console, SceneWalksAndEditsTheTree) {
    // Run while the scene is still empty. The selection is kept from one run to the next, so the
    // lines of this test depend on their order.
    EXPECT_EQ(Run("scene select @parent"),
              (std::vector<std::string>{"<color=#FF0000FF><i>Current object doesn't have any childs</i></color>"}));
    auto& a = scene().createGameObject("A");
    // `createChild` returns the new child, so A00 lands under A0, while A1 below is a second child
    // of A.
    a.createChild("A0").createChild("A00");
    a.createChild("A1");
    scene().createGameObject("B");
    const auto ok = [](const std::string& text) { return QConsole::Success(text); };
    const auto error = [](const std::string& text) { return QConsole::Error(text); };
    EXPECT_EQ(Run("scene select @root"), (std::vector<std::string>{ok("@Root is selected")}));
    EXPECT_EQ(Run("scene select @parent"), (std::vector<std::string>{error("@Root is already selected")}));
    EXPECT_EQ(Run("scene destroy"), (std::vector<std::string>{error("@Root can't be removed")}));
    EXPECT_EQ(Run("scene details"), (std::vector<std::string>{error("Can't show details of @Root")}));
    EXPECT_EQ(Run("scene list"), (std::vector<std::string>{ok("Childs of @Root"), "0. A", "1. B"}));
    // The steps of one line are taken from left to right and each reports itself: the first @0 is
    // A under the root, the second is A0 under A.
    EXPECT_EQ(Run("scene select @0 @0"), (std::vector<std::string>{ok("A is selected"), ok("A0 is selected")}));
    EXPECT_EQ(Run("scene select @parent A1"), (std::vector<std::string>{ok("A is selected"), ok("A1 is selected")}));
    EXPECT_EQ(Run("scene list"), (std::vector<std::string>{ok("Childs of A1"), "None..."}));
    // A selection without children picks none, but it can still go up.
    EXPECT_EQ(Run("scene select @0"), (std::vector<std::string>{error("Current object doesn't have any childs")}));
    // A stands at the top of the scene, so the second step up is refused and A stays selected. The
    // next run shows it: @1 gives A1, where from the root it would give B.
    EXPECT_EQ(Run("scene select @parent @parent"),
              (std::vector<std::string>{ok("A is selected"), error("@Root is already selected")}));
    EXPECT_EQ(Run("scene select @1 @ROOT @0 @7"),
              (std::vector<std::string>{ok("A1 is selected"), ok("@Root is selected"), ok("A is selected"),
                                        error("Out or range!")}));
    // A failed step leaves the selection alone. A is still selected after this error and the ones
    // around it, so A0 can be picked by name further down.
    EXPECT_EQ(Run("scene select @x"), (std::vector<std::string>{error("Wrong format!")}));
    EXPECT_EQ(Run("scene select C"), (std::vector<std::string>{error("The child is not found")}));
    EXPECT_EQ(
        Run("scene select"),
        (std::vector<std::string>{error("scene select @1 - to select a child with index # 1\nscene select @root - "
                                        "to select the root\nscene select @parent - to select a parent\nscene "
                                        "select ABC - to select a child with ABC name")}));
    EXPECT_EQ(Run("scene select A0"), (std::vector<std::string>{ok("A0 is selected")}));
    // With its object gone, the selection moves up to the parent, so the next list is that of A.
    EXPECT_EQ(Run("scene destroy"), (std::vector<std::string>{ok("A0 is removed"), ok("A is selected")}));
    // Gives the destroy a frame to finish before the children are counted.
    Step();
    EXPECT_EQ(a.childCount(), 1u);
    EXPECT_EQ(Run("scene list"), (std::vector<std::string>{ok("Childs of A"), "0. A1"}));
    EXPECT_EQ(Run("scene nothing").size(), 7u) << "the command's own help";
}

TEST_F(Console, DetailsListEachComponentsFieldsThenPropertiesWithTheirValues) {
    auto& label = scene().createGameObject("Label");
    auto& text = label.addComponent<platform::UIText>();
    text.text = "Play";
    text.fontSize = 24.0f;
    label.addComponent<platform::Image>();
    label.transform().setLocalPosition({1.0f, 2.5f, 0.0f});
    EXPECT_EQ(Run("scene select Label"), (std::vector<std::string>{QConsole::Success("Label is selected")}));
    const auto lines = Run("scene details");
    // One heading, then two items a component: its type name and a single text with all its
    // values.
    ASSERT_EQ(lines.size(), 1u + 2u * label.componentCount());
    EXPECT_EQ(lines[0], QConsole::Success("Details of Label"));
    // Returns the item after the type's name. A missing type gives "(no block)", so a failed
    // comparison reads clearly and nothing past the end is touched.
    const auto block = [&](const std::string& type) {
        const auto at = std::find(lines.begin(), lines.end(), QConsole::Alias(type));
        return at == lines.end() || at + 1 == lines.end() ? std::string("(no block)") : *(at + 1);
    };
    // Booleans read True or False, a whole float has no decimals, and colours have two.
    EXPECT_EQ(block("platform::UIText"),
              "   text: Play\n   fontSize: 24\n   enableAutoSizing: False\n   fontSizeMin: 18\n   fontSizeMax: 72\n"
              "   maxVisibleCharacters: -1\n   enabled: True\n   color: RGBA(1.00, 1.00, 1.00, 1.00)");
    // A null reference reads "null"; the fields come before the properties.
    EXPECT_EQ(block("platform::Image"),
              "   sprite: null\n   enabled: True\n   color: RGBA(1.00, 1.00, 1.00, 1.00)\n   fillAmount: 1");
    // Only the position is checked here; the transform's other values are left open.
    EXPECT_NE(block("platform::Transform").find("   localPosition: (1.00, 2.50, 0.00)"), std::string::npos);
}

// The console's lines run on its updater object; a line that destroys that object ends there,
// and the next line finds a new updater and ends as any line does.
TEST_F(Console, ALineOutlivesTheDestroyOfTheUpdaterItRunsOn) {
    // The third line destroys the object that is running it, and the last needs a replacement. The
    // step function passed in lets the helper move the fake clock.
    const auto out = ombrix::devtools::RunConsoleLines(
        {"hello", "scene select DebugConsoleUpdater", "scene destroy", "hello"}, [this] { Step(); }, 100);
    // A line that never ended would show up in the output as "still running".
    for (const std::string& line : out) EXPECT_EQ(line.find("still running"), std::string::npos) << line;
    ASSERT_FALSE(out.empty());
    // The greeting as the last line proves that the final "hello" ran after the updater was
    // destroyed.
    EXPECT_EQ(out.back(), "Hello buddy! :)");
    EXPECT_FALSE(QConsole::Instance()->running());
}

TEST_F(Console, HelpListsEveryHelpLineSorted) {
    const auto lines = Run("help");
    // The count covers the whole list, while the loop below pins the wording of only a few lines.
    // An added or removed help line therefore has to be matched here.
    ASSERT_EQ(lines.size(), 7u + 5u + 3u + 2u);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    for (const char* expected :
         {"clear - clear the console", "hide - close the console", "help - show the list of commands",
          "scene list - show list of child objects", "set vsync 1 - change VSycn settings to 1 (variants: 0, 1 or 2)",
          "mark 1 2.5 a - marks three values"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

TEST_F(Console, QuickCommandsMatchTheirExpressionAnywhereInTheLine) {
    const auto& quick = Commands::quickCommands();
    const auto mark =
        std::find_if(quick.begin(), quick.end(), [](const auto& q) { return q->commandBody() == "mark"; });
    // Asserted because the iterator is dereferenced right below.
    ASSERT_NE(mark, quick.end());
    // One named group for each parameter, by its type: digits for an int, digits with dots and
    // commas for a float, anything without blanks for a string. Single blanks stand between them.
    EXPECT_EQ((*mark)->pattern(), "mark (?<arg0>\\d+) (?<arg1>[\\d\\.\\,]+) (?<arg2>\\S+)");
    // The words before and after the match are ignored.
    EXPECT_EQ(Run("please mark 7 2.5 word now"), (std::vector<std::string>{"7|2.500000|word"}));
    // The comma is dropped as a thousands mark, so "1,250.5" is read as 1250.5.
    EXPECT_EQ(Run("mark 7 1,250.5 w"), (std::vector<std::string>{"7|1250.500000|w"}));
    EXPECT_EQ(Run("mark x 2.5 word"), (std::vector<std::string>{"This command is not found"}));
    EXPECT_EQ(Run("mark 7  2.5 word"), (std::vector<std::string>{"This command is not found"})) << "one blank each";
    // Eleven digits satisfy the expression but do not fit an int, so it is the conversion that
    // fails. The failure comes back as an output line, not as an exception.
    const auto overflow = Run("mark 99999999999 1 w");
    ASSERT_EQ(overflow.size(), 1u);
    EXPECT_NE(overflow[0].find("is not an int"), std::string::npos);
}

TEST(ConsoleQuickCommand, AnUnsupportedParameterStopsTheSetUp) {
    // The constructor accepts the function; its parameters are checked only in `SetMethod`.
    QuickCommand marker("flag", "", "", QuickMethod::Of<&WithBool>());
    try {
        marker.SetMethod("WithBool");
        FAIL() << "a bool parameter was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "WithBool has parameters with unsupported types. You can use only int, float and string.");
    }
    // Without a description there is no help line at all. With one, the double blank inside the
    // command shrinks to one, and an empty example leaves no gap before the dash.
    EXPECT_FALSE(QuickCommand("quiet", "", "", QuickMethod::Of<&WithBool>()).Help());
    EXPECT_EQ(QuickCommand("a  b", "", "does", QuickMethod::Of<&WithBool>()).Help(), "a b - does");
}

TEST_F(Console, LinesRunAsTypedComeBackInOrder) {
    // What comes back is gathered as it is printed, not read from the buffer at the end: the lines
    // wiped by "clear" are still there, followed by the fresh hints.
    const auto out = ombrix::devtools::RunConsoleLines({"hello a", "clear", "set vsync 0"}, [this] { Step(); });
    EXPECT_EQ(out, (std::vector<std::string>{Hint1, Hint2, "<i>> hello a</i>", "Hello buddy! :)", "a", "<i>> clear</i>",
                                             Hint1, Hint2, "<i>> set vsync 0</i>", "VSync is set to 0"}));
}

}  // namespace
