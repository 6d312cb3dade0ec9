/*
 * Turns class names into registered classes and back. UnpackType sends a plain name straight to
 * FindType; for a generic it splits the argument list, resolves each argument by calling itself,
 * and then asks the registry to close the definition over them. One unresolved argument makes the
 * whole name null.
 */
#include "core/serialization/TypeNamePacker.h"

#include <cstddef>

namespace brintel::serialization {

using utilities::TypeInfo;
using utilities::TypeRegistry;

std::atomic<uint64_t> TypeNamePacker::scans_{0};

std::string TypeNamePacker::PackType(const TypeInfo& type) { return utilities::Assembly::PackedName(type); }

const TypeInfo* TypeNamePacker::UnpackType(std::string_view text) {
    const size_t open = text.find('<');
    if (open == std::string_view::npos) return FindType(text);
    const std::string_view base = text.substr(0, open);
    // Leaves out both brackets: in "Ns.A<Ns.B>" open is 4 and the size 10, so 4 characters from
    // index 5 give "Ns.B".
    const std::string_view list = text.substr(open + 1, text.size() - open - 2);
    const std::vector<std::string> names = ParseArgumentNames(list);
    if (names.empty()) return FindType(base);
    std::vector<const TypeInfo*> arguments;
    for (const std::string& name : names) {
        const TypeInfo* argument = UnpackType(name);
        if (!argument) return nullptr;
        arguments.push_back(argument);
    }
    // Definitions are registered with their argument count, so "Ns.Name" with two arguments is
    // sought as "Ns.Name`2".
    const TypeInfo* definition = FindType(std::string(base) + "`" + std::to_string(names.size()));
    return definition ? TypeRegistry::Instance().MakeGenericType(*definition, arguments) : nullptr;
}

std::vector<std::string> TypeNamePacker::ParseArgumentNames(std::string_view arguments) {
    std::vector<std::string> names;
    int level = 0;
    size_t start = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const char c = arguments[i];
        if (c == '<') {
            ++level;
        } else if (c == '>') {
            if (--level == 0) {
                names.emplace_back(arguments.substr(start, i + 1 - start));
                // Skips the comma after the bracket as well. In "A.B<C.D>,E.F" the bracket is at 7
                // and start becomes 9; at the comma the signed difference is -1, so no empty name
                // is added.
                start = i + 2;
                continue;
            }
        } else if (c == ',' && level == 0 && static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(start) > 1) {
            // A one-character name is not split off here: it runs on.
            names.emplace_back(arguments.substr(start, i - start));
            start = i + 1;
            continue;
        }
        if (i + 1 == arguments.size() && start <= i) names.emplace_back(arguments.substr(start));
    }
    return names;
}

const TypeInfo* TypeNamePacker::FindType(std::string_view name) {
    ++scans_;
    return TypeRegistry::Instance().FindType(name);
}

}  // namespace brintel::serialization
