#pragma once
// The written and read form of class names in a "type" entry: full names, and closed generic
// classes as "Ns.Name<Ns.Arg,Ns.Other>".
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/TypeRegistry.h"

namespace brintel::serialization {

class TypeNamePacker {
public:
    static std::string PackType(const utilities::TypeInfo& type);
    // The registered class of that name (a closed generic only when that instantiation is
    // registered); null otherwise.
    static const utilities::TypeInfo* UnpackType(std::string_view text);
    // Splits a generic argument list at its top-level commas.
    static std::vector<std::string> ParseArgumentNames(std::string_view arguments);
    // Asks every module in order for the exact full name; counted, so callers can tell that a
    // name was answered from a table instead.
    static const utilities::TypeInfo* FindType(std::string_view name);
    static uint64_t FindTypeScans() { return scans_.load(); }

private:
    static std::atomic<uint64_t> scans_;
};

}  // namespace brintel::serialization
