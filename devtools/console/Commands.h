#pragma once
// The console's registry and line runner. The registry is built once, on first use: one instance
// of every concrete command class the class registry knows (ICommand's module and the modules
// that use it), under its word in lower case, a later class of the same word replacing an
// earlier one; then every static method marked as a quick command, in the registry's order.
// Running a line:
//   1. split it at runs of white space; no words, nothing to do;
//   2. a first word that names a command (in lower case) runs it with the other words;
//   3. else the first quick command whose expression matches the line runs; none: "This
//      command is not found";
//   4. every text the routine yields is printed, every item is yielded on; a failure of a step
//      is printed as an error line and ends the line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/console/ICommand.h"
#include "devtools/console/QuickCommand.h"
#include "platform/routine/Routine.h"

namespace ombrix::devtools {

class Commands {
public:
    using Output = std::function<void(const std::string&)>;

    static platform::Routine Execute(std::string line, Output output);

    // The registry; a set-up that failed (a quick command of unsupported parameters) raises its
    // failure on every use.
    static const std::map<std::string, std::shared_ptr<ICommand>>& commands();
    static const std::vector<std::shared_ptr<const QuickCommand>>& quickCommands();
    // Every command's and quick command's help, split at line breaks, trimmed, without empty
    // lines, sorted.
    static std::vector<std::string> HelpLines();
};

}  // namespace ombrix::devtools
