/*
 * Resolves a class name to its registry entry once and remembers the outcome, found or not.
 */
#include "match3/runtime/context/TypeSelector.h"

namespace ombrix::gameplay::match3 {

const brintel::utilities::TypeInfo* TypeSelector::GetSelectedType() {
    if (type || className == nullClassName) return type;
    const auto& registry = brintel::utilities::TypeRegistry::Instance();
    if (assemblyName.empty()) {
        type = registry.FindType(className);
    } else if (const brintel::utilities::Assembly* module = registry.FindModule(assemblyName)) {
        type = module->GetType(className);
    }
    // An unknown module name ends here too. From then on the first test answers null, even if the
    // class is registered later.
    if (!type) className = nullClassName;
    return type;
}

std::string TypeSelector::ToString() {
    const brintel::utilities::TypeInfo* selected = GetSelectedType();
    return selected ? std::string(selected->Name()) : std::string(nullClassName);
}

}  // namespace ombrix::gameplay::match3
