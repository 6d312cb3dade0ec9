/*
 * Demangles run-time type names through the C++ ABI library and, for dottedTypeName, rewrites the
 * result in one pass with dots and capitalised namespaces.
 */
#include "platform/base/TypeName.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

namespace {

std::string demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with
    // std::free, not delete.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

std::string readableTypeName(const std::type_info& type) { return demangle(type.name()); }

std::string readableTypeName(std::type_index type) { return demangle(type.name()); }

std::string dottedTypeName(const std::type_info& type) {
    const std::string name = readableTypeName(type);
    std::string dotted;
    bool segmentStart = true;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Together with the loop's own step this passes both colons.
            ++i;
            segmentStart = true;
            continue;
        }
        // Only namespaces are lower-cased in the code; the class name keeps its own spelling.
        const bool inNamespace = name.find("::", i) != std::string::npos;
        const char c = name[i];
        // The cast matters because toupper is undefined for negative char values.
        dotted += segmentStart && inNamespace ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        segmentStart = false;
    }
    return dotted;
}

}  // namespace platform
