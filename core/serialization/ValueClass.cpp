#include "core/serialization/ValueClass.h"

#include <cstdlib>
#include <cxxabi.h>

namespace brintel::serialization::detail {

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace brintel::serialization::detail
