/*
 * Finds the console's commands through reflection and runs typed lines against them. The registry
 * is a function-local static, built on first use and read-only after that; its accessors, the help
 * listing and the line runner all reach it through one function, which throws if the set-up
 * failed. The runner turns such a failure, like one from a command, into a printed error, so it
 * doesn't escape to whoever drives the routine.
 */
#include "devtools/console/Commands.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/utilities/Utils.h"
#include "devtools/console/ConsoleModule.h"
#include "devtools/console/ConsoleText.h"
#include "devtools/console/QConsole.h"
#include "match3/runtime/behaviours/UnityUtils.h"

namespace ombrix::devtools {

namespace {

using consoletext::Lower;
using consoletext::Trimmed;

// The command keys are in lower case, and lookups must lower their word too. A non-empty failure
// marks the whole registry as unusable, whatever was gathered before it.
struct Registry {
    std::map<std::string, std::shared_ptr<ICommand>> commands;
    std::vector<std::shared_ptr<const QuickCommand>> quickCommands;
    std::string failure;
};

// Splits at white space with no quoting: "  scene  select @2 " gives "scene", "select" and "@2".
// An argument therefore can't contain a space.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(std::move(word));
            // Needed after the move, which leaves the string in an unspecified state.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

Registry Build() {
    namespace bu = brintel::utilities;
    // Must come first: the searches below can find only types that are already registered.
    RegisterConsoleModules();
    Registry registry;
    try {
        for (const bu::TypeInfo* type : bu::Utils::FindInheritorTypes<ICommand>(true, true)) {
            if (!bu::Utils::IsInstanceReadyType(type)) continue;
            if (auto command = bu::Utils::Emit<ICommand>(*type)) registry.commands[Lower(command->GetName())] = command;
        }
        using gameplay::match3::UnityUtils;
        const auto flags = bu::BindingFlags::Static | bu::BindingFlags::Public | bu::BindingFlags::NonPublic;
        for (const auto& marked : UnityUtils::GetAllMethodsWithAttribute<QuickCommand>(flags)) {
            // The method is bound to a copy, so the attribute held by the type registry is left as
            // it was.
            auto bound = std::make_shared<QuickCommand>(*marked.attribute);
            bound->SetMethod(marked.method->name);
            registry.quickCommands.push_back(std::move(bound));
        }
    } catch (const std::exception& error) {
        // Kept as text and not thrown on. An exception leaving the static's initializer would
        // leave it uninitialized, and the next use would run the whole build again.
        registry.failure = error.what();
    }
    return registry;
}

const Registry& Built() {
    static const Registry registry = Build();
    if (!registry.failure.empty()) throw std::invalid_argument(registry.failure);
    return registry;
}

}  // namespace

const std::map<std::string, std::shared_ptr<ICommand>>& Commands::commands() { return Built().commands; }

const std::vector<std::shared_ptr<const QuickCommand>>& Commands::quickCommands() { return Built().quickCommands; }

std::vector<std::string> Commands::HelpLines() {
    std::vector<std::string> helps;
    for (const auto& [word, command] : commands())
        if (auto help = command->Help()) helps.push_back(*help);
    for (const auto& quick : quickCommands())
        if (auto help = quick->Help()) helps.push_back(*help);
    std::vector<std::string> lines;
    for (const auto& help : helps) {
        size_t from = 0;
        // "<=" does no harm for an empty help or a trailing break: the extra pass yields an empty
        // piece, which is dropped.
        while (from <= help.size()) {
            const size_t end = std::min(help.find('\n', from), help.size());
            if (std::string line = Trimmed(help.substr(from, end - from)); !line.empty()) lines.push_back(line);
            from = end + 1;
        }
    }
    // Sorting mixes both kinds of command into one list, so the order in which they were gathered
    // doesn't show.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The line and the output are taken by value, since the routine goes on using them after the
// caller has returned.
platform::Routine Commands::Execute(std::string line, Output output) {
    std::optional<platform::Routine> routine;
    std::string failure;
    try {
        std::vector<std::string> words = Words(line);
        if (words.empty()) co_return;
        const auto& known = commands();
        if (const auto found = known.find(Lower(words.front())); found != known.end()) {
            // The command word is removed, so "scene select @2" reaches the command as {"select",
            // "@2"}. Quick commands get the untouched line instead.
            words.erase(words.begin());
            routine = found->second->Execute(std::move(words));
        } else {
            for (const auto& quick : quickCommands())
                if ((routine = quick->TryExecute(line))) break;
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        output(QConsole::Error(failure));
        co_return;
    }
    if (!routine) {
        output("This command is not found");
        co_return;
    }
    const std::shared_ptr<platform::IEnumerator> body = routine->share();
    for (;;) {
        bool stepped = false;
        try {
            // Just the step is guarded here. The failure is carried out as text and printed below,
            // after which the line ends.
            stepped = body->MoveNext();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            output(QConsole::Error(failure));
            co_return;
        }
        if (!stepped) co_return;
        platform::Instruction item = body->Current();
        // The cast matches only an item that holds exactly a std::string; waits and nulls are
        // yielded on without being printed.
        if (const auto* text = std::any_cast<std::string>(&item.value)) output(*text);
        co_yield item;
    }
}

}  // namespace ombrix::devtools
