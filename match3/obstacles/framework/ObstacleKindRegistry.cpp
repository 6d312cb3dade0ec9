/*
 * Creates the obstacles' registry module on first use and returns the same one afterwards.
 */
#include "match3/obstacles/framework/ObstacleKindRegistry.h"

#include "match3/model/contents/SlotContentFamilies.h"

namespace ombrix::gameplay::match3 {

brintel::utilities::Assembly& ObstacleKindRegistry::Module() {
    static brintel::utilities::Assembly& module = []() -> brintel::utilities::Assembly& {
        // The contents module is named as a dependency below, so it is set up first.
        SlotContentFamilies::Module();
        return brintel::utilities::TypeRegistry::Instance().AddModule(ModuleName, {SlotContentFamilies::ModuleName});
    }();
    return module;
}

}  // namespace ombrix::gameplay::match3
