#pragma once
// A type's name as a person reads it in a log line or an error: the compiler's run-time name
// demangled ("ombrix::signals::OmbSignalOnFieldGameplayStart", not
// "N6ombrix7signals29OmbSignalOnFieldGameplayStartE"). Every line that names a type goes
// through here, so one fix of the spelling reaches all of them.
#include <string>
#include <typeindex>
#include <typeinfo>

namespace platform {

// The demangled name; the compiler's own name when it cannot be demangled.
std::string readableTypeName(const std::type_info& type);
std::string readableTypeName(std::type_index type);

// The name as the game's records and log lines spell a class: its namespaces and name joined by
// dots, each namespace capitalised ("ombrix::config::PathData" reads "Ombrix.Config.PathData").
std::string dottedTypeName(const std::type_info& type);

template <class T>
std::string readableTypeName() {
    return readableTypeName(typeid(T));
}

}  // namespace platform
