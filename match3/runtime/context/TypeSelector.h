#pragma once
// A class chosen by name in designer data: its full name and, optionally, the module that
// declares it, resolved through the class registry on first use. A name that cannot be resolved
// is replaced by "<null>" so it is not looked up again.
#include <memory>
#include <string>

#include "core/utilities/TypeRegistry.h"

namespace ombrix::gameplay::match3 {

class TypeSelector {
public:
    static constexpr const char* nullClassName = "<null>";

    std::string className;
    std::string assemblyName;

    const brintel::utilities::TypeInfo* GetSelectedType();
    // A new object of the selected class by its parameterless constructor, when it is a T; null
    // when there is no such class, it cannot be made or it is not a T.
    template <class T>
    std::shared_ptr<T> Emit() {
        const brintel::utilities::TypeInfo* selected = GetSelectedType();
        if (!selected || !selected->HasFactory()) return nullptr;
        return selected->Create<T>();
    }
    // The selected class's name, or "<null>".
    std::string ToString();

private:
    const brintel::utilities::TypeInfo* type = nullptr;
};

}  // namespace ombrix::gameplay::match3
