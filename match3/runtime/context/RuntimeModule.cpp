/*
 * Enters the job interfaces and the concrete SpaceLinkerJob in the class registry under their full
 * names, then hands the filled module to callers through a function-local static.
 */
#include "match3/runtime/context/RuntimeModule.h"

#include "match3/runtime/context/Job.h"
#include "match3/runtime/space/SpaceLinkerJob.h"

namespace ombrix::gameplay::match3 {

namespace {

// Declaration order: a scan answers classes in this order.
const brintel::utilities::Assembly& Register(brintel::utilities::TypeRegistry& registry) {
    brintel::utilities::Assembly& module = registry.AddModule(kRuntimeModuleName, {"Brintel.Core"});
    module.Add<IJob>("Ombrix.Gameplay.Match3.IJob").Interface();
    module.Add<IUpdateJob>("Ombrix.Gameplay.Match3.IUpdateJob").Interface();
    module.Add<ISpaceJob>("Ombrix.Gameplay.Match3.ISpaceJob").Interface();
    module.Add<ICatchJob>("Ombrix.Gameplay.Match3.ICatchJob").Interface().Implements<IJob>();
    module.Add<IJobFiltered>("Ombrix.Gameplay.Match3.IJobFiltered").Interface();
    module.Add<SpaceLinkerJob>("Ombrix.Gameplay.Match3.SpaceLinkerJob")
        .Implements<IJob>()
        .Implements<IUpdateJob>()
        .Implements<ISpaceJob>();
    return module;
}

}  // namespace

const brintel::utilities::Assembly& RuntimeModule() {
    // The initializer runs once, even when several threads make the first call together, so later
    // calls skip Register and answer the same module. Nothing is registered from here until that
    // first call.
    static const brintel::utilities::Assembly& module = Register(brintel::utilities::TypeRegistry::Instance());
    return module;
}

}  // namespace ombrix::gameplay::match3
