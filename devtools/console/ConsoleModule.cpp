/*
 * Builds one registry module that lists the console's command types and the pool monitor, then
 * hands out that same module on later calls. Commands become known by being declared here with
 * their base type, while the pool monitor's function is declared through an attribute on its
 * method entry.
 */
#include "devtools/console/ConsoleModule.h"

#include <memory>
#include <utility>

#include "core/utilities/TypeRegistry.h"
#include "devtools/console/BuiltInCommands.h"
#include "devtools/console/ICommand.h"
#include "devtools/console/QuickCommand.h"
#include "devtools/pool_monitor/ObjectPoolingDebugger.h"

namespace ombrix::devtools {

namespace {

namespace bu = brintel::utilities;

// Declaration order: commands of the same word, the later one wins.
const bu::Assembly& Register(bu::TypeRegistry& registry) {
    bu::Assembly& module = registry.AddModule(ConsoleModuleName, {"Brintel.Core"});
    module.Add<QuickCommand>("Ombrix.Gameplay.Match3.QuickCommand");
    // ICommand has pure virtual members, so no instance of it can be made; it is declared for the
    // commands below to name as their base.
    module.Add<ICommand>("Ombrix.Gameplay.Match3.ICommand").Abstract();
    module.Add<HelloWorld>("Ombrix.Gameplay.Match3.HelloWorld").Base<ICommand>();
    module.Add<SceneResearch>("Ombrix.Gameplay.Match3.SceneResearch").Base<ICommand>();
    module.Add<SetCommands>("Ombrix.Gameplay.Match3.SetCommands").Base<ICommand>();
    module.Add<ClearCommand>("Ombrix.Gameplay.Match3.ClearCommand").Base<ICommand>();
    module.Add<HideCommand>("Ombrix.Gameplay.Match3.HideCommand").Base<ICommand>();
    module.Add<HelpCommand>("Ombrix.Gameplay.Match3.HelpCommand").Base<ICommand>();
    // The one marked function: the pool monitor's threshold.
    bu::MethodInfo pools;
    pools.name = "SetPoolsThreshold";
    pools.isStatic = true;
    pools.attributes.push_back(std::make_shared<QuickCommand>(
        "pools", "5", "report each frame in which the board's pools create more than 5 objects",
        QuickMethod::Of<&ObjectPoolingDebugger::SetPoolsThreshold>()));
    module.Add<ObjectPoolingDebugger>("Ombrix.Gameplay.Match3.ObjectPoolingDebugger").Method(std::move(pools));
    return module;
}

}  // namespace

const bu::Assembly& RegisterConsoleModules() {
    // The static local is initialised once, even when several threads call at the same moment, so
    // the module is added to the registry a single time.
    static const bu::Assembly& module = Register(bu::TypeRegistry::Instance());
    return module;
}

}  // namespace ombrix::devtools
