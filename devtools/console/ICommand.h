#pragma once
// One console command: a word, the routine that runs it and the lines of its help. The console
// finds every command class through the class registry once, the first time a line is run, and
// keeps one instance of each under its word in lower case.
#include <optional>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"

namespace ombrix::devtools {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::string GetName() const = 0;
    // Every text the routine yields is printed as one line; anything else it yields is a wait
    // the routine runner honours.
    virtual platform::Routine Execute(std::vector<std::string> args) = 0;
    // Lines separated by line breaks; none for a command that explains nothing.
    virtual std::optional<std::string> Help() const { return std::nullopt; }
};

}  // namespace ombrix::devtools
