/*
 * Runs the typed console commands, each as a routine that hands back its output and waits one item
 * at a time. "scene" and "set" read their first argument as a sub-command, start the matching
 * private routine with the remaining arguments and pass its items on unchanged. The "scene"
 * sub-commands share one selection, kept between lines, where null stands for the scene's root;
 * listing and selecting both go through the same child lookup, so their indexes agree. "set"
 * changes process-wide display settings and remembers the screen size found at construction for
 * its "default" form. The remaining commands act on the console itself or print text.
 */
#include "devtools/console/BuiltInCommands.h"

#include <charconv>
#include <memory>
#include <typeinfo>
#include <utility>

#include "devtools/console/Commands.h"
#include "devtools/console/ConsoleText.h"
#include "devtools/console/QConsole.h"
#include "platform/base/SystemInfo.h"
#include "platform/base/TypeName.h"
#include "platform/canvas/CanvasComponentMembers.h"
#include "platform/routine/YieldInstructions.h"
#include "platform/scene/ComponentMembers.h"
#include "platform/scene/DisplayMode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace ombrix::devtools {

namespace {

using consoletext::Lower;
using consoletext::Trimmed;

// The name printed when nothing is selected; the root is the absence of a selection, not an object
// in the scene.
constexpr const char* RootName = "@Root";

// Accepts a text only if the whole of it is one int: "480" gives 480 and "-1" gives -1, while
// "480px" stops at the 'p' and gives nothing. Empty text, a leading '+' or space, and a number too
// big for int give nothing too. The sign is let through, so callers must check the range
// themselves.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Builds one help entry, for example "scene list - show list of child objects". Entries are joined
// with line breaks and split again by whoever prints them.
std::string HelpLine(const std::string& word, const std::string& usage, const std::string& description) {
    return word + " " + usage + " - " + description;
}

// Drops the sub-command word: {"select", "@1"} becomes {"@1"}. An empty list stays empty, as
// erasing from it would be undefined.
std::vector<std::string> Rest(std::vector<std::string> args) {
    if (!args.empty()) args.erase(args.begin());
    return args;
}

}  // namespace

// The arguments are taken by value because the routine outlives the call that made it; they must
// live in its own frame while it is suspended.
platform::Routine HelloWorld::Execute(std::vector<std::string> args) {
    {
        std::string yielded = std::string("Hello buddy! :)");
        co_yield yielded;
    }
    for (const auto& arg : args) {
        {
            std::string yielded = std::string(arg);
            co_yield yielded;
        }
        // The wait comes after each argument, the last included: "hello a b" gives the greeting
        // and "a" at once, "b" a second later, and ends a further second after that.
        auto wait = std::make_shared<platform::WaitForSeconds>(1.0f);
        co_yield wait;
    }
}

std::optional<std::string> SceneResearch::Help() const {
    const std::string word = GetName();
    return HelpLine(word, "list", "show list of child objects") + "\n" +
           HelpLine(word, "select @3", "select third child object") + "\n" +
           HelpLine(word, "select @root", "select root of the scene") + "\n" +
           HelpLine(word, "select @parent", "select parent object") + "\n" +
           HelpLine(word, "select ABC", "select child object with ABC name") + "\n" +
           HelpLine(word, "details", "show details of selected object") + "\n" +
           HelpLine(word, "destroy", "destroy selected object");
}

// The one source of child indexes for listing and selecting. Objects already marked for
// destruction are skipped and take no number: with A being destroyed before B and C, "@0" means B
// and "@1" means C.
std::vector<platform::GameObject*> SceneResearch::Children() const {
    std::vector<platform::GameObject*> children;
    if (platform::GameObject* selected = currentObject_.get()) {
        for (size_t index = 0; index < selected->childCount(); ++index) {
            platform::GameObject& child = selected->child(index);
            if (!child.isDestroying()) children.push_back(&child);
        }
        return children;
    }
    // Reached when nothing is selected, and also when the selected object has since been
    // destroyed, because the reference then yields null. No scene manager or no active scene gives
    // an empty list.
    platform::SceneManager* scenes = platform::SceneManager::main();
    const platform::Scene* scene = scenes ? scenes->activeScene() : nullptr;
    if (!scene) return children;
    for (size_t index = 0; index < scene->rootCount(); ++index) {
        platform::GameObject& root = scene->root(index);
        if (!root.isDestroying()) children.push_back(&root);
    }
    return children;
}

// The sub-command is compared exactly, so "List" is not "list" and falls through to the help text.
platform::Routine SceneResearch::Execute(std::vector<std::string> args) {
    // Copied out before the arguments are moved away on the next line; the order matters.
    const std::string sublogic = args.empty() ? std::string() : args.front();
    auto rest = Rest(std::move(args));
    platform::Routine routine;
    if (sublogic == "list")
        routine = List(std::move(rest));
    else if (sublogic == "select")
        routine = Select(std::move(rest));
    else if (sublogic == "details")
        routine = Details(std::move(rest));
    else if (sublogic == "destroy")
        routine = Destroy(std::move(rest));
    if (routine) {
        // The sub-command's items go out as its own, so that the line prints its texts.
        const std::shared_ptr<platform::IEnumerator> body = routine.share();
        // The body is stepped by hand, so a wait yielded by a sub-command would reach the outer
        // runner just as a text does.
        while (body->MoveNext()) {
            platform::Instruction item = body->Current();
            co_yield item;
        }
        co_return;
    }
    // No sub-command or an unknown one: the command explains itself.
    const std::string help = *Help();
    // Yields the help one line at a time. For "a\nb" the first pass takes "a" (0 to 1) and moves
    // to 2; the second finds no break, so the end is clamped to the size 3, takes "b" and moves to
    // 4, which ends the loop.
    size_t from = 0;
    while (from < help.size()) {
        const size_t end = std::min(help.find('\n', from), help.size());
        {
            std::string yielded = help.substr(from, end - from);
            co_yield yielded;
        }
        from = end + 1;
    }
}

platform::Routine SceneResearch::List(std::vector<std::string>) {
    const platform::GameObject* selected = currentObject_.get();
    {
        std::string yielded = QConsole::Success("Childs of " + (selected ? selected->name() : std::string(RootName)));
        co_yield yielded;
    }
    // Taken when the routine is resumed after the heading, so the list reflects the scene at that
    // moment.
    const auto children = Children();
    if (children.empty()) {
        {
            std::string yielded = std::string("None...");
            co_yield yielded;
        }
        co_return;
    }
    // Numbers start at 0 and are the ones "select @n" takes.
    for (size_t index = 0; index < children.size(); ++index) {
        std::string yielded = std::to_string(index) + ". " + children[index]->name();
        co_yield yielded;
    }
}

// Walks a path, one step per argument, each from where the last one ended: "scene select @root UI
// @0" clears the selection, picks the top-level object UI, then its first child. A step that fails
// ends the walk, and the selection stays where the steps before it led.
platform::Routine SceneResearch::Select(std::vector<std::string> args) {
    if (args.empty()) {
        {
            std::string yielded = QConsole::Error(
                "scene select @1 - to select a child with index # 1\nscene select @root - to select the root\nscene "
                "select "
                "@parent - to select a parent\nscene select ABC - to select a child with ABC name");
            co_yield yielded;
        }
        co_return;
    }
    for (const auto& arg : args) {
        // Looked up afresh for each argument, since the step before has changed the selection and
        // with it the children.
        const auto children = Children();
        // Going up needs no children: a selected leaf would otherwise be a dead end that not even
        // "@root" leaves.
        const std::string asked = !arg.empty() && arg.front() == '@' ? Lower(arg.substr(1)) : std::string();
        // "@parent" counts as climbing only with a selection; from an empty root it ends in the
        // "no childs" error below.
        const bool climbs = asked == "root" || (asked == "parent" && currentObject_);
        if (children.empty() && !climbs) {
            {
                std::string yielded = QConsole::Error("Current object doesn't have any childs");
                co_yield yielded;
            }
            co_return;
        }
        // The '@' forms ignore case, so "@ROOT" works. A child whose own name begins with '@' can
        // be reached by its index but not by its name.
        if (!arg.empty() && arg.front() == '@') {
            const std::string what = Lower(arg.substr(1));
            if (what == "root") {
                currentObject_ = nullptr;
                {
                    std::string yielded = QConsole::Success(std::string(RootName) + " is selected");
                    co_yield yielded;
                }
            } else if (what == "parent") {
                platform::GameObject* selected = currentObject_.get();
                if (!selected || !selected->parent()) {
                    {
                        std::string yielded = QConsole::Error("@Root is already selected");
                        co_yield yielded;
                    }
                    co_return;
                }
                currentObject_ = selected->parent();
                {
                    std::string yielded = QConsole::Success(currentObject_->name() + " is selected");
                    co_yield yielded;
                }
            } else if (const auto index = WholeNumber(what)) {
                // The negative check must come before the cast to an unsigned type. With three
                // children 0 to 2 pass, while "@3" and "@-1" are refused.
                if (*index < 0 || static_cast<size_t>(*index) >= children.size()) {
                    {
                        std::string yielded = QConsole::Error("Out or range!");
                        co_yield yielded;
                    }
                    co_return;
                }
                currentObject_ = children[static_cast<size_t>(*index)];
                {
                    std::string yielded = QConsole::Success(currentObject_->name() + " is selected");
                    co_yield yielded;
                }
            } else {
                {
                    std::string yielded = QConsole::Error("Wrong format!");
                    co_yield yielded;
                }
                co_return;
            }
            continue;
        }
        // Names must match exactly, case included. Among children of the same name the first one
        // wins; the others are reached by index.
        platform::GameObject* named = nullptr;
        for (platform::GameObject* child : children)
            if (child->name() == arg) {
                named = child;
                break;
            }
        if (!named) {
            {
                std::string yielded = QConsole::Error("The child is not found");
                co_yield yielded;
            }
            co_return;
        }
        currentObject_ = named;
        {
            std::string yielded = QConsole::Success(named->name() + " is selected");
            co_yield yielded;
        }
    }
}

namespace {

// A member read without a value is shown as "null", for example "   name: null".
std::string MemberLine(const platform::ComponentMember& member, const platform::Component& component) {
    const std::optional<std::string> value = member.read(component);
    return "   " + member.name + ": " + (value ? *value : std::string("null"));
}

// The block under a component's type: its public fields, then its readable properties, the
// base's `enabled` among them, from the classes' member tables.
std::string MemberBlock(const platform::Component& component) {
    // The table is looked up by the component's runtime type. A type without a table still gets
    // its "enabled" line, so the block is never empty.
    std::vector<std::string> lines;
    const platform::ComponentMemberTable* table = platform::ComponentMembers::Find(typeid(component));
    if (table)
        for (const auto& field : table->fields) lines.push_back(MemberLine(field, component));
    lines.push_back(std::string("   enabled: ") + (component.enabled() ? "True" : "False"));
    if (table)
        for (const auto& property : table->properties) {
            // A property that cannot be read is left out, as a failed read is.
            try {
                // The catch is inside the loop, so one property that throws costs its own line and
                // the rest are still shown. Fields are read outside any such guard.
                lines.push_back(MemberLine(property, component));
            } catch (const std::exception&) {
            }
        }
    std::string block;
    // The break goes before each line but the first, so the block has none at its end.
    for (const std::string& line : lines) block += (block.empty() ? "" : "\n") + line;
    return block;
}

}  // namespace

// The member tables are registered here so that they are in place before "details" looks a
// component's type up.
SceneResearch::SceneResearch() {
    platform::RegisterSceneComponentMembers();
    platform::RegisterCanvasComponentMembers();
}

platform::Routine SceneResearch::Details(std::vector<std::string>) {
    // A reference of its own, apart from the selection: another command may select something else
    // while this routine is suspended, and the details must go on describing the object they began
    // with.
    const platform::Ref<platform::GameObject> held = currentObject_;
    const platform::GameObject* selected = held.get();
    if (!selected) {
        {
            std::string yielded = QConsole::Error("Can't show details of @Root");
            co_yield yielded;
        }
        co_return;
    }
    {
        std::string yielded = QConsole::Success("Details of " + selected->name());
        co_yield yielded;
    }
    for (size_t index = 0; index < selected->componentCount(); ++index) {
        // The object may be destroyed between two lines; what is left is not read.
        if (!held.get() || index >= selected->componentCount()) co_return;
        const platform::Component& component = selected->component(index);
        {
            std::string yielded = QConsole::Alias(platform::readableTypeName(typeid(component)));
            co_yield yielded;
        }
        // Checked again after the type name was yielded, because the component belongs to the
        // object and must not be read once the object is gone.
        if (!held.get()) co_return;
        {
            std::string yielded = MemberBlock(component);
            co_yield yielded;
        }
    }
}

platform::Routine SceneResearch::Destroy(std::vector<std::string>) {
    platform::GameObject* selected = currentObject_.get();
    if (!selected) {
        {
            std::string yielded = QConsole::Error("@Root can't be removed");
            co_yield yielded;
        }
        co_return;
    }
    // The parent and the name are read before the object is destroyed, since both are needed for
    // the messages and the new selection. For a top-level object the parent is null, which selects
    // the root.
    platform::GameObject* parent = selected->parent();
    const std::string name = selected->name();
    selected->destroy();
    {
        std::string yielded = QConsole::Success(name + " is removed");
        co_yield yielded;
    }
    currentObject_ = parent;
    {
        std::string yielded = QConsole::Success((parent ? parent->name() : std::string(RootName)) + " is selected");
        co_yield yielded;
    }
}

// The size is captured once, at construction, so "resolution default" returns to it however often
// the resolution was changed in between.
SetCommands::SetCommands() : defaultWidth_(platform::Screen::width()), defaultHeight_(platform::Screen::height()) {}

std::optional<std::string> SetCommands::Help() const {
    const std::string word = GetName();
    return HelpLine(word, "resolution default", "change screen resolution to default") + "\n" +
           HelpLine(word, "resolution 480 600", "change screen resolution to 480x600") + "\n" +
           HelpLine(word, "framerate default", "change target FPS to default (60)") + "\n" +
           HelpLine(word, "framerate 20", "change target FPS to 20") + "\n" +
           HelpLine(word, "vsync 1", "change VSycn settings to 1 (variants: 0, 1 or 2)");
}

// Unlike "scene", a missing or unknown sub-command yields nothing at all here.
platform::Routine SetCommands::Execute(std::vector<std::string> args) {
    const std::string sublogic = args.empty() ? std::string() : args.front();
    auto rest = Rest(std::move(args));
    platform::Routine routine;
    if (sublogic == "resolution")
        routine = Resolution(std::move(rest), defaultWidth_, defaultHeight_);
    else if (sublogic == "framerate")
        routine = FrameRate(std::move(rest));
    else if (sublogic == "vsync")
        routine = VSync(std::move(rest));
    if (!routine) co_return;
    const std::shared_ptr<platform::IEnumerator> body = routine.share();
    while (body->MoveNext()) {
        platform::Instruction item = body->Current();
        co_yield item;
    }
}

// Static, so the remembered size comes in as parameters. The word "default" is tested first and
// anything after it is ignored; otherwise exactly two whole numbers are needed. "480 600" passes
// the count, the parsing and the minimum size before it is applied; "480" fails the count, "480 x"
// the parsing and "0 600" the minimum.
platform::Routine SetCommands::Resolution(std::vector<std::string> args, int defaultWidth, int defaultHeight) {
    if (!args.empty() && args.front() == "default") {
        platform::DisplayMode::SetResolution(defaultWidth, defaultHeight, true);
        {
            std::string yielded =
                "Resolution is set to " + std::to_string(defaultWidth) + "x" + std::to_string(defaultHeight);
            co_yield yielded;
        }
        co_return;
    }
    if (args.size() != 2) {
        {
            std::string yielded = QConsole::Error("set resolution 480 600 (example)");
            co_yield yielded;
        }
        co_return;
    }
    const auto width = WholeNumber(args[0]);
    const auto height = WholeNumber(args[1]);
    if (!width || !height) {
        {
            std::string yielded = QConsole::Error("Error of parsing. Use only integer values.");
            co_yield yielded;
        }
        co_return;
    }
    // A window has a size of at least one pixel each way; a size below it is not passed on.
    if (*width < 1 || *height < 1) {
        {
            std::string yielded = QConsole::Error("The resolution must be at least 1x1.");
            co_yield yielded;
        }
        co_return;
    }
    platform::DisplayMode::SetResolution(*width, *height, true);
    {
        std::string yielded = "Resolution is set to " + std::to_string(*width) + "x" + std::to_string(*height);
        co_yield yielded;
    }
}

platform::Routine SetCommands::FrameRate(std::vector<std::string> args) {
    if (!args.empty() && args.front() == "default") {
        platform::SystemInfo::setTargetFrameRate(DefaultFrameRate);
        {
            // The rate is read back from the platform for the message, so the line shows the value
            // in force and not the one typed.
            std::string yielded = "Frame rate is set to " + std::to_string(platform::SystemInfo::targetFrameRate());
            co_yield yielded;
        }
        co_return;
    }
    if (args.size() != 1) {
        {
            std::string yielded = QConsole::Error("set framerate 30 (example)");
            co_yield yielded;
        }
        co_return;
    }
    const auto rate = WholeNumber(args[0]);
    if (!rate) {
        {
            std::string yielded = QConsole::Error("Error of parsing. Use only integer values.");
            co_yield yielded;
        }
        co_return;
    }
    platform::SystemInfo::setTargetFrameRate(*rate);
    {
        std::string yielded = "Frame rate is set to " + std::to_string(platform::SystemInfo::targetFrameRate());
        co_yield yielded;
    }
}

platform::Routine SetCommands::VSync(std::vector<std::string> args) {
    if (args.size() != 1) {
        {
            std::string yielded = QConsole::Error("set vsync 1 (example)");
            co_yield yielded;
        }
        co_return;
    }
    const auto count = WholeNumber(args[0]);
    if (!count) {
        {
            std::string yielded = QConsole::Error("Error of parsing. Use only 0, 1 and 2 values.");
            co_yield yielded;
        }
        co_return;
    }
    platform::DisplayMode::SetVSyncCount(*count);
    {
        // As with the frame rate, the number shown is the platform's own after the change.
        std::string yielded = "VSync is set to " + std::to_string(platform::DisplayMode::vSyncCount());
        co_yield yielded;
    }
}

// The yielded null carries no text, so nothing is printed for the command; it also makes the
// function a coroutine, which its return type needs.
platform::Routine ClearCommand::Execute(std::vector<std::string>) {
    if (QConsole* console = QConsole::Instance()) console->Clear();
    co_yield nullptr;
}

platform::Routine HideCommand::Execute(std::vector<std::string>) {
    // Deactivates the console's whole game object. Without a console the command quietly does
    // nothing.
    if (QConsole* console = QConsole::Instance()) console->gameObject().setActive(false);
    co_yield nullptr;
}

platform::Routine HelpCommand::Execute(std::vector<std::string>) {
    // The list returned by the call is kept alive by the loop for as long as the routine runs, so
    // its lines stay valid across the yields.
    for (auto& line : Commands::HelpLines()) co_yield line;
}

}  // namespace ombrix::devtools
